/*
 * Brings the cocos2d-x director and GL view up at launch, settles the size the game lays itself
 * out in and runs the root scene. Later calls stop and restart frames and sound as the application
 * leaves and returns to the foreground. The director and the audio engine are shared singletons,
 * so the handlers keep no state of their own.
 */
#include "app/AppDelegate.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "SimpleAudioEngine.h"
#include "app/MainGame.h"
#include "services/Persistent.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

AppDelegate::AppDelegate() {}

AppDelegate::~AppDelegate()
{
    SimpleAudioEngine::end();
}

bool AppDelegate::designResolutionForFrame(const CCSize& frameSize, CCSize* designSize)
{
    if (frameSize.width <= 0)
    {
        // a view without a width has no proportion to keep
        return false;
    }
    if (frameSize.width > 1024)
    {
        *designSize = CCSize(1024, frameSize.height * 1024 / frameSize.width);
        return true;
    }
    // A 320 by 480 frame is laid out as 960 by 1440: both sides grow by the same factor, so the
    // picture is not stretched.
    if (frameSize.width <= 480)
    {
        *designSize = CCSize(960, frameSize.height * 960 / frameSize.width);
        return true;
    }
    // designSize stays unwritten here, so callers test the result first.
    return false;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    CCSize designSize;
    if (designResolutionForFrame(view->getFrameSize(), &designSize))
    {
        view->setDesignResolutionSize(designSize.width, designSize.height, kResolutionShowAll);
    }
    // Set after the design resolution, because the 2D projection is built from the window size in
    // points.
    director->setProjection(kCCDirectorProjection2D);

    // The first script runs while the scene is built, before the first frame.
    director->runWithScene(QZRM::MainGame::sharedMainGame());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    CCLog("AppDelegate::applicationDidEnterBackground");
    CCDirector::sharedDirector()->stopAnimation();
    SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
    SimpleAudioEngine::sharedEngine()->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground()
{
    CCLog("AppDelegate::applicationWillEnterForeground");
    CCDirector::sharedDirector()->startAnimation();
    // the player's sound switch holds over the return: with sound off both stay paused
    if (QZRM::sharedPersistent()->isSoundOn())
    {
        SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
        SimpleAudioEngine::sharedEngine()->resumeAllEffects();
    }
}
