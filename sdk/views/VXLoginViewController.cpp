/*
 * Shows the SDK's account views in a modal container over the application's key window and takes
 * it away again on a notification. presentOverKeyWindow builds the container and hands it to the
 * root controller; viewDidLoad puts in the account login view and subscribes to the close
 * notification, whose handler runs dismissLoginVC.
 */
#include "sdk/views/VXLoginViewController.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXFormView.h"
#include "sdk/views/VXMultiVersionTool.h"

#include "sdk/core/vxsdk.h"

#include "base/Log.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIView.h"
#include "host/ui/UIWindow.h"

void VXLoginViewController::presentOverKeyWindow()
{
    host::UIWindow* window = host::UIApplication::sharedApplication()->keyWindow();
    host::UIViewController* root = window ? window->rootViewController() : nullptr;
    if (!root)
    {
        base::Log::write("sdk: no key window to present the login views over");
        return;
    }
    std::shared_ptr<VXLoginViewController> container = host::alloc<VXLoginViewController>();
    container->init();
    container->view()->setBackgroundColor(host::UIColor::clearColor());
    // The style belongs to the presenting root before system version 8 and to the presented
    // container from 8 on. Either way the application's own views stay visible behind the clear
    // background.
    if (VXMultiVersionTool::systemVersion() < 8.0)
    {
        root->setModalPresentationStyle(host::UIModalPresentationCurrentContext);
    }
    else
    {
        container->setModalPresentationStyle(host::UIModalPresentationOverFullScreen);
    }
    root->presentViewController(container, true);
}

VXLoginViewController::~VXLoginViewController()
{
    // The observer's block holds this as a raw pointer, so the registration must end before the
    // object does.
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void VXLoginViewController::viewDidLoad()
{
    host::UIViewController::viewDidLoad();
    view()->addSubview(host::makeView<VXAccountLoginUIView>());
    host::NSNotificationCenter::defaultCenter()->addObserver(
        this, VXFormView::kCloseLoginViewControllerNotification,
        [this](const host::NSNotification&) { dismissLoginVC(); });
}

void VXLoginViewController::dismissLoginVC()
{
    vxsdk::getInstance()->setIsDisplay(false);
    dismissViewControllerAnimated(false);
}

host::UIInterfaceOrientationMask VXLoginViewController::supportedInterfaceOrientations() const
{
    return host::UIInterfaceOrientationMaskLandscape;
}

bool VXLoginViewController::shouldAutorotateToInterfaceOrientation(
    host::UIInterfaceOrientation orientation) const
{
    return host::UIInterfaceOrientationIsLandscape(orientation);
}
