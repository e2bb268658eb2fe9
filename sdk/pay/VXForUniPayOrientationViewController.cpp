/*
 * Runs one bank payment from a temporary root controller, then hands the window back to the root
 * it replaced. Loading the view arms the start and begins listening for the transaction number;
 * the view's appearance queues the start on the main queue, and the start disarms itself. The
 * number is read once, at that start, so it has to arrive after loading and before the queued
 * block runs. The plug-in's report and a missing number both end in the same restoring step.
 */
#include "sdk/pay/VXForUniPayOrientationViewController.h"

#include "sdk/pay/VXPayViewController.h"
#include "sdk/pay/VXSelectPayTypeUIView.h"

#include "base/Log.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIWindow.h"

VXForUniPayOrientationViewController::~VXForUniPayOrientationViewController()
{
    // The observer registered in viewDidLoad captures a bare this, so the registration must not
    // outlive the object.
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void VXForUniPayOrientationViewController::viewDidLoad()
{
    host::UIViewController::viewDidLoad();
    m_flag = true;
    host::NSNotificationCenter::defaultCenter()->addObserver(
        this, VXPayViewController::kSendUnionTNNotificationForIphone,
        [this](const host::NSNotification& notification) { redirectToUnionPay(notification); });
}

void VXForUniPayOrientationViewController::redirectToUnionPay(
    const host::NSNotification& notification)
{
    // A payload that is not an object leaves the number empty, which toUnionPay treats as having
    // no order.
    m_unionTN = notification.userInfo.isObject()
                    ? notification.userInfo[VXPayViewController::kUnionTNKey].asString()
                    : "";
}

void VXForUniPayOrientationViewController::viewDidAppear(bool animated)
{
    host::UIViewController::viewDidAppear(animated);
    // A view can appear again, for instance when a controller presented over it is dismissed; the
    // cleared flag keeps that from starting a second payment.
    if (!m_flag)
    {
        return;
    }
    // the plug-in starts once the appearance is over
    std::weak_ptr<VXForUniPayOrientationViewController> weak =
        retained<VXForUniPayOrientationViewController>();
    // The block holds only a weak reference: a host released before the queue reaches it is not
    // kept alive, and nothing starts.
    host::MainQueue::shared()->async([weak] {
        if (std::shared_ptr<VXForUniPayOrientationViewController> host = weak.lock())
        {
            host->toUnionPay();
        }
    });
}

void VXForUniPayOrientationViewController::toUnionPay()
{
    const bool hasNumber = !m_unionTN.empty();
    if (hasNumber)
    {
        host::UPPayPlugin::startPay(m_unionTN, host::UPPayPlugin::kModeProduction, this,
                                    weakAs<host::UPPayPluginDelegate>());
    }
    // Cleared with or without a number, so a later appearance repeats neither the payment nor the
    // alert below.
    m_flag = false;
    if (!hasNumber)
    {
        // nothing to pay and, in portrait, no way back for the player: back to the game at once
        base::Log::write(
            "sdk: the bank's plug-in host has no transaction number; the game's root comes back");
        restoreRootViewController();
        host::UIAlertView::create("", std::string(VXSelectPayTypeUIView::kNoOrderMessage),
                                  std::weak_ptr<host::UIAlertViewDelegate>(),
                                  std::string(VXPayViewController::kAlertButton))
            ->show();
    }
}

void VXForUniPayOrientationViewController::UPPayPluginResult(const std::string&)
{
    // Whatever this host still presents goes first, unanimated, so that the root is not swapped
    // underneath it.
    if (presentedViewController())
    {
        dismissViewControllerAnimated(false);
    }
    restoreRootViewController();
}

void VXForUniPayOrientationViewController::restoreRootViewController()
{
    // the window lets go of this host when the root changes: keep it to the end of this
    std::shared_ptr<VXForUniPayOrientationViewController> self =
        retained<VXForUniPayOrientationViewController>();
    // Asking isViewLoaded first avoids calling view() on a host whose view was never loaded; the
    // key window then serves instead.
    host::UIWindow* window = isViewLoaded() ? view()->window() : nullptr;
    if (!window)
    {
        window = host::UIApplication::sharedApplication()->keyWindow();
    }
    // A window whose root is no longer this host is left alone, so a late call cannot displace a
    // controller installed since.
    if (!window || !m_rootViewController || window->rootViewController() != this)
    {
        return;
    }
    // The move empties the member, so a repeated call stops at the check above.
    std::shared_ptr<host::UIViewController> root = std::move(m_rootViewController);
    window->setRootViewController(root);
}

host::UIInterfaceOrientationMask
VXForUniPayOrientationViewController::supportedInterfaceOrientations() const
{
    return host::UIInterfaceOrientationMaskPortrait;
}

bool VXForUniPayOrientationViewController::shouldAutorotateToInterfaceOrientation(
    host::UIInterfaceOrientation orientation) const
{
    return orientation == host::UIInterfaceOrientationPortrait ||
           orientation == host::UIInterfaceOrientationPortraitUpsideDown;
}
