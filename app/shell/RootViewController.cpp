/*
 * Makes the GL view at the size of the main screen's interface bounds and ties the director's run
 * state to that view's visibility. What viewWillDisappear stops, viewDidAppear starts again, so
 * the two have to stay a matching pair.
 */
#include "app/shell/RootViewController.h"

#include "app/host/EngineViewBridge.h"
#include "CCCommon.h"
#include "CCDirector.h"
#include "host/device/UIScreen.h"

USING_NS_CC;

void RootViewController::loadView()
{
    setView(EngineViewBridge::makeGLView(host::UIScreen::mainScreen()->interfaceBounds()));
}

void RootViewController::viewWillAppear(bool animated)
{
    CCLog("%s", "RootViewController::viewWillAppear");
}

void RootViewController::viewDidAppear(bool animated)
{
    CCLog("%s", "RootViewController::viewDidAppear");
    host::UIViewController::viewDidAppear(animated);
    // Goes before startAnimation, because resume restores the frame interval that pause lowered,
    // and the restarted loop should run at that one.
    CCDirector::sharedDirector()->resume();
    CCDirector::sharedDirector()->startAnimation();
}

void RootViewController::viewWillDisappear(bool animated)
{
    CCLog("%s", "RootViewController::viewWillDisappear");
    host::UIViewController::viewWillDisappear(animated);
    CCDirector::sharedDirector()->pause();
    CCDirector::sharedDirector()->stopAnimation();
}

host::UIInterfaceOrientationMask RootViewController::supportedInterfaceOrientations() const
{
    return host::UIInterfaceOrientationMaskLandscape;
}

bool RootViewController::shouldAutorotateToInterfaceOrientation(
    host::UIInterfaceOrientation orientation) const
{
    return host::UIInterfaceOrientationIsLandscape(orientation);
}
