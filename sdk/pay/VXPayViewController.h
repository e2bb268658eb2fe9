#ifndef SDK_PAY_VXPAYVIEWCONTROLLER_H
#define SDK_PAY_VXPAYVIEWCONTROLLER_H

#include "sdk/core/vxsdk.h"

#include "host/plugins/IpaynowPlugin.h"
#include "host/plugins/UPPayPlugin.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIViewController.h"

#include <optional>
#include <string>

namespace host {
struct NSNotification;
}

// The modal container of one payment, landscape only, over the game. It shows the channel
// selection first (and the card form in its place when the player pays by card), starts the
// plug-ins the channel selection hands it (the bank's plug-in on a tablet, Ipaynow for WeChat
// on every device), shows each plug-in's outcome in an alert and closes itself. The payment
// views reach it only through the notifications below; the game hears nothing of any outcome.
// A new container is made for every order and it stops observing when it goes, so a later
// order's container is the only one that listens.
class VXPayViewController : public host::UIViewController,
                            public host::UPPayPluginDelegate,
                            public host::IpaynowPluginDelegate,
                            public host::UIAlertViewDelegate
{
public:
    // The payment views' notifications (any sender).
    static constexpr const char* kClosePayViewControllerNotification = "closePayViewController";
    static constexpr const char* kSendUnionTNNotification = "sendUnionTNNotification";
    static constexpr const char* kSendUnionTNNotificationForIphone =
        "sendUnionTNNotificationForIphone";
    static constexpr const char* kSendWeiXinTNNotification = "sendWeiXinTNNotification";
    static constexpr const char* kUnionTNKey = "unionTN";
    static constexpr const char* kPayDataKey = "payData";

    // An outcome alert whose dismissal closes the container.
    static constexpr int kClosingAlertTag = 200;
    static constexpr const char* kAlertTitle = "提示";
    static constexpr const char* kAlertButton = vxsdk::kAlertButton;
    static constexpr const char* kPaidMessage = "支付成功";
    static constexpr const char* kUnionPayFailedMessage = "支付失败";
    static constexpr const char* kIpaynowFailedFormat = "支付失败:";
    static constexpr const char* kIpaynowCancelledMessage = "支付被取消";
    // Ipaynow could not tell how the payment ended: it may still be paid, so the player is
    // asked not to pay again rather than told it failed.
    static constexpr const char* kIpaynowUndeterminedMessage =
        "支付结果尚未确定，请稍后查看是否到账，切勿重复支付";

    // What the facade's payment entry does once it has filled the order: a new container with a
    // clear view, presented animated by the key window's root controller in its own style.
    // Nothing (logged) without a root, or while the root presents another controller.
    static void presentOverKeyWindow();

    ~VXPayViewController() override;

    void viewDidLoad() override;
    void dismissPayVC();

    void redirectToUnionPay(const host::NSNotification& notification);
    void UPPayPluginResult(const std::string& result) override;
    void redirectToWeiXinPay(const host::NSNotification& notification);
    void IpaynowPluginResult(int result, const std::string& errorCode,
                             const std::string& errorInfo) override;
    void alertViewDidDismissWithButtonIndex(host::UIAlertView* alert, int index) override;

    host::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }
    bool
    shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientation orientation) const override;

private:
    void showOutcome(const std::optional<std::string>& message, bool closes);
};

#endif
