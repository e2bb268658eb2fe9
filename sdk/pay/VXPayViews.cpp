/*
 * Gives the facade three callbacks, leading to the payment container, the Alipay service and the
 * Ipaynow plug-in, and can take them away again. They are stored in the facade object, so install
 * has to run again after vxsdk::purge.
 */
#include "sdk/pay/VXPayViews.h"

#include "sdk/pay/VXPayViewController.h"

#include "sdk/core/vxsdk.h"

#include "host/plugins/AlipayService.h"
#include "host/plugins/IpaynowPlugin.h"

void VXPayViews::install()
{
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setPaymentPresenter(&VXPayViewController::presentOverKeyWindow);
    sdk->setAlipayResultHandler([](vxsdk::AlipayResultKind kind, const std::string& url) {
        // The completion is deliberately empty: results arriving through a URL are passed to the
        // service and reported nowhere from here.
        const host::AlipayService::CompletionBlock ignored = [](const Json::Value&) {};
        if (kind == vxsdk::AlipayResultKind::kOrderPayment)
        {
            host::AlipayService::defaultService()->processOrderWithPaymentResult(url, ignored);
        }
        else
        {
            host::AlipayService::defaultService()->processAuthResult(url, ignored);
        }
    });
    sdk->setIpaynowForegroundHandler(
        [] { host::IpaynowPlugin::sharedPlugin()->willEnterForeground(); });
}

void VXPayViews::uninstall()
{
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setPaymentPresenter(nullptr);
    sdk->setAlipayResultHandler(nullptr);
    sdk->setIpaynowForegroundHandler(nullptr);
}
