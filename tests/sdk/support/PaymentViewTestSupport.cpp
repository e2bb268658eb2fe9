/*
 * Opens and closes the SDK's payment views for tests built on PaymentViewTest. SetUp installs the
 * views and puts a landscape root and the relaying delegate in place; openPayment then enters
 * through the vxsdk facade and runs frames until the channel selection can be used. The helpers
 * look up the container and the alert anew at each call instead of keeping pointers. Scripted
 * outcomes, plug-ins and payment data live outside the fixture, so TearDown has to clear them.
 */
#include "sdk/support/PaymentViewTestSupport.h"

#include "sdk/pay/VXPayViewController.h"
#include "sdk/pay/VXPayViews.h"
#include "sdk/pay/VXSelectPayTypeUIView.h"

#include "sdk/core/VXPayInfo.h"
#include "sdk/core/vxsdk.h"

#include "host/plugins/AlipayService.h"
#include "host/plugins/IpaynowPlugin.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/plugins/UPPayPlugin.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIWindow.h"

namespace sdktest {

void RelayingAppDelegate::applicationWillEnterForeground(host::UIApplication*)
{
    vxsdk::getInstance()->weiXinPayWillEnterForeground();
}

bool RelayingAppDelegate::applicationOpenURL(host::UIApplication*, const std::string& url,
                                             const std::string& sourceApplication,
                                             const Json::Value&)
{
    // The URL counts as handled whatever the facade makes of it.
    vxsdk::getInstance()->parseAlipayResultWithApplication(url, sourceApplication);
    return true;
}

namespace {

// The game's root controller as the shell has it: landscape only.
class LandscapeRoot : public host::UIViewController
{
public:
    host::UIInterfaceOrientationMask supportedInterfaceOrientations() const override
    {
        return host::UIInterfaceOrientationMaskLandscape;
    }
};

} // namespace

// appDelegate must exist before this call. The one frame at the end lets the new root take effect
// before a test goes on.
void PaymentViewTest::useGameRoot()
{
    std::shared_ptr<LandscapeRoot> game = host::alloc<LandscapeRoot>();
    game->init();
    root = game;
    window->setRootViewController(root);
    host::UIApplication::sharedApplication()->setDelegate(appDelegate);
    frames(1);
}

void PaymentViewTest::SetUp()
{
    SDKViewTest::SetUp();
    VXPayViews::install();
    appDelegate = std::make_shared<RelayingAppDelegate>();
    useGameRoot();
}

void PaymentViewTest::TearDown()
{
    for (const char* plugin :
         {host::PaymentPluginSettings::kAlipay, host::PaymentPluginSettings::kUnionPay,
          host::PaymentPluginSettings::kIpaynow})
    {
        host::PaymentPluginSettings::setScriptedOutcome(plugin, "");
    }
    host::AlipayService::purge();
    host::UPPayPlugin::purge();
    host::IpaynowPlugin::purge();
    // The payment views go before the base teardown, while the delegate is released after it and
    // so still exists while the base takes its own views down.
    VXPayViews::uninstall();
    SDKViewTest::TearDown();
    appDelegate.reset();
    VXPayInfo::purge();
}

void PaymentViewTest::useDevice(const std::string& profile, const std::string& systemVersion)
{
    SDKViewTest::useDevice(profile, systemVersion);
    // The device change is followed by a new game root and delegate, so the test continues under
    // the same landscape conditions as after SetUp.
    useGameRoot();
}

VXSelectPayTypeUIView* PaymentViewTest::openPayment(const std::string& price)
{
    vxsdk::getInstance()->payWithCpOrderId(kOrderId, kUserId, kGoods, price, kGame, kScheme);
    VXSelectPayTypeUIView* view = nullptr;
    // Finding the view is not enough: while the container is still sliding in, the wait goes on.
    // The view is written at each poll, so after a timeout the last one found is returned, or
    // null.
    runUntil([&] {
        view = find<VXSelectPayTypeUIView>();
        VXPayViewController* shown = container();
        return view && shown && !shown->isTransitioning();
    });
    return view;
}

VXPayViewController* PaymentViewTest::container() const
{
    host::UIWindow* key = host::UIApplication::sharedApplication()->keyWindow();
    // This local root comes from the key window and hides the fixture's member of that name. A
    // missing window, a missing root or another kind of presented controller all end in null.
    host::UIViewController* root = key ? key->rootViewController() : nullptr;
    return root ? dynamic_cast<VXPayViewController*>(root->presentedViewController()) : nullptr;
}

void PaymentViewTest::script(const std::string& plugin, const std::string& outcome)
{
    host::PaymentPluginSettings::setScriptedOutcome(plugin, outcome);
}

host::UIAlertView* PaymentViewTest::waitForAlert()
{
    runUntil([] { return host::UIAlertView::topAlert() != nullptr; });
    return host::UIAlertView::topAlert();
}

void PaymentViewTest::dismissAlert()
{
    // The assertions leave only this helper, not the calling test, which continues after a
    // failure.
    host::UIAlertView* alert = host::UIAlertView::topAlert();
    ASSERT_NE(alert, nullptr) << "no alert to dismiss";
    tapText(alert->buttonTitleAtIndex(0));
    ASSERT_TRUE(runUntil([] { return !host::UIAlertView::anyOnScreen(); }));
}

bool PaymentViewTest::paymentClosed() const
{
    // All three must agree, since the container, the facade's display flag and the selection view
    // are separate signs of an open payment.
    return !container() && !vxsdk::getInstance()->isDisplay() && !find<VXSelectPayTypeUIView>();
}

} // namespace sdktest
