/*
 * Ties the director's running state to the view's presence on screen and supplies the engine's GL
 * view, sized to the screen's interface bounds, as the controller's view.
 */
#include "app/host/GameViewController.h"

#include "app/host/EngineViewBridge.h"
#include "CCDirector.h"
#include "host/device/UIScreen.h"

USING_NS_CC;

void GameViewController::loadView()
{
    setView(EngineViewBridge::makeGLView(host::UIScreen::mainScreen()->interfaceBounds()));
}

void GameViewController::viewDidAppear(bool animated)
{
    CCDirector::sharedDirector()->resume();
    CCDirector::sharedDirector()->startAnimation();
}

void GameViewController::viewWillDisappear(bool animated)
{
    CCDirector::sharedDirector()->pause();
    // Pausing alone freezes the scene but keeps drawing it; stopping the animation ends the frames
    // too, which is why viewDidAppear has to undo both.
    CCDirector::sharedDirector()->stopAnimation();
}

host::UIInterfaceOrientationMask GameViewController::supportedInterfaceOrientations() const
{
    return host::UIInterfaceOrientationMaskLandscape;
}

bool GameViewController::shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientation orientation) const
{
    return host::UIInterfaceOrientationIsLandscape(orientation);
}
