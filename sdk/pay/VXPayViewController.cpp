/*
 * Turns the payment views' notifications into plug-in calls and the plug-ins' reports into alerts.
 * The decision to close travels on the alert itself, as a tag that the dismissal callback reads,
 * so the container keeps no outcome state of its own. The facade's display flag is the state it
 * shares with the rest of the SDK: it is cleared when presentation is refused and again when the
 * container closes.
 */
#include "sdk/pay/VXPayViewController.h"

#include "sdk/pay/VXSelectPayTypeUIView.h"

#include "sdk/core/VXPayInfo.h"
#include "sdk/core/vxsdk.h"

#include "base/Log.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIWindow.h"

void VXPayViewController::presentOverKeyWindow()
{
    host::UIWindow* window = host::UIApplication::sharedApplication()->keyWindow();
    host::UIViewController* root = window ? window->rootViewController() : nullptr;
    // A UIKit controller presents one other controller at a time, so a busy root is refused just
    // like a missing one.
    if (!root || root->presentedViewController())
    {
        base::Log::write(
            root ? "sdk: the key window's root already presents " +
                       root->presentedViewController()->className() + "; no payment container"
                 : std::string("sdk: no key window to present the payment views over"));
        // nothing shows, so the facade shows nothing either
        vxsdk::getInstance()->setIsDisplay(false);
        return;
    }
    std::shared_ptr<VXPayViewController> container = host::alloc<VXPayViewController>();
    container->init();
    container->view()->setBackgroundColor(host::UIColor::clearColor());
    root->presentViewController(container, true);
}

VXPayViewController::~VXPayViewController()
{
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void VXPayViewController::viewDidLoad()
{
    host::UIViewController::viewDidLoad();
    std::shared_ptr<VXSelectPayTypeUIView> channels = host::makeView<VXSelectPayTypeUIView>();
    channels->setBackgroundColor(host::UIColor::whiteColor());
    view()->addSubview(channels);
    host::NSNotificationCenter* center = host::NSNotificationCenter::defaultCenter();
    // All three handlers capture a bare this and are registered under it as observer, so the
    // single removal in the destructor drops them together.
    center->addObserver(this, kClosePayViewControllerNotification,
                        [this](const host::NSNotification&) { dismissPayVC(); });
    center->addObserver(
        this, kSendUnionTNNotification,
        [this](const host::NSNotification& notification) { redirectToUnionPay(notification); });
    center->addObserver(
        this, kSendWeiXinTNNotification,
        [this](const host::NSNotification& notification) { redirectToWeiXinPay(notification); });
}

void VXPayViewController::dismissPayVC()
{
    vxsdk::getInstance()->setIsDisplay(false);
    // Without a presenter there is nothing to dismiss. A second close, say a closing alert
    // dismissed after the close notification, then merely clears the flag again.
    if (presentingViewController())
    {
        dismissViewControllerAnimated(false);
    }
}

void VXPayViewController::redirectToUnionPay(const host::NSNotification& notification)
{
    const std::string tn =
        notification.userInfo.isObject() ? notification.userInfo[kUnionTNKey].asString() : "";
    // The container serves both as the controller passed to the plug-in and as its delegate; the
    // delegate reference is weak, so it does not keep the container alive.
    host::UPPayPlugin::startPay(tn, host::UPPayPlugin::kModeProduction, this,
                                weakAs<host::UPPayPluginDelegate>());
}

void VXPayViewController::UPPayPluginResult(const std::string& result)
{
    // A cancelled bank payment shows no alert and leaves the container open, so the player is back
    // at the payment views.
    if (result == host::UPPayPlugin::kCancel)
    {
        return;
    }
    // A result that is neither failure nor success leaves the message unset; the alert then has
    // only its title and button, and still closes the container.
    std::optional<std::string> message;
    if (result == host::UPPayPlugin::kFail)
    {
        message = kUnionPayFailedMessage;
    }
    else if (result == host::UPPayPlugin::kSuccess)
    {
        message = kPaidMessage;
    }
    showOutcome(message, true);
}

void VXPayViewController::redirectToWeiXinPay(const host::NSNotification& notification)
{
    const std::string payData =
        notification.userInfo.isObject() ? notification.userInfo[kPayDataKey].asString() : "";
    host::IpaynowPlugin* plugin = host::IpaynowPlugin::sharedPlugin();
    plugin->setLogoTextHidden(true);
    // The URL scheme comes from the order record, so the order must be filled in before this
    // notification is posted.
    plugin->pay(payData, VXPayInfo::getInstance()->urlScheme(), this,
                weakAs<host::IpaynowPluginDelegate>());
}

void VXPayViewController::IpaynowPluginResult(int result, const std::string&,
                                              const std::string& errorInfo)
{
    // Failure and success close the container once the alert is dismissed; cancelled, undetermined
    // and unlisted results leave it open.
    switch (result)
    {
    case host::IpaynowPlugin::kResultFail:
        // The constant is a plain prefix, not a format string: an errorInfo of "timeout" shows as
        // "支付失败:timeout", and a percent sign in it stays literal.
        showOutcome(kIpaynowFailedFormat + errorInfo, true);
        break;
    case host::IpaynowPlugin::kResultSuccess:
        showOutcome(std::string(kPaidMessage), true);
        break;
    case host::IpaynowPlugin::kResultCancel:
        showOutcome(std::string(kIpaynowCancelledMessage), false);
        break;
    case host::IpaynowPlugin::kResultUnknown:
        showOutcome(std::string(kIpaynowUndeterminedMessage), false);
        break;
    default:
        showOutcome(std::nullopt, false);
        break;
    }
}

void VXPayViewController::showOutcome(const std::optional<std::string>& message, bool closes)
{
    std::shared_ptr<host::UIAlertView> alert = host::UIAlertView::create(
        kAlertTitle, message, weakAs<host::UIAlertViewDelegate>(), std::string(kAlertButton));
    if (closes)
    {
        // The tag is the only difference between a closing alert and an informing one.
        alert->setTag(kClosingAlertTag);
    }
    alert->show();
}

void VXPayViewController::alertViewDidDismissWithButtonIndex(host::UIAlertView* alert, int)
{
    // The button index is ignored, since the alert is created with a single button. Acting on the
    // finished dismissal means the container goes only after the player has acknowledged the
    // outcome.
    if (alert->tag() == kClosingAlertTag)
    {
        dismissPayVC();
    }
}

host::UIInterfaceOrientationMask VXPayViewController::supportedInterfaceOrientations() const
{
    // Both landscape directions are allowed, in agreement with the per-orientation query below.
    return host::UIInterfaceOrientationMaskLandscape;
}

bool VXPayViewController::shouldAutorotateToInterfaceOrientation(
    host::UIInterfaceOrientation orientation) const
{
    return host::UIInterfaceOrientationIsLandscape(orientation);
}
