// Background and foreground: the director's animation and the audio follow the application.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/support/AppTestSupport.h"
#include "base/Clock.h"
#include "CCDirector.h"
#include "RecordingAudioBackend.h"
#include "SimpleAudioEngine.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;
using namespace CocosDenshion;

TEST(AppLifeCycle, BackgroundStopsAnimationAndPausesAudioForegroundResumesThem)
{
    gctest::ScratchFolder scratch("app");
    const std::string package = scratch.folder("package");
    gctest::writeFile(package + "/script/10.dt", "-- nothing to do\n");
    apptest::useFolders(package, scratch.folder("documents"));
    ASSERT_NE(enginetest::headlessView(960, 640), nullptr);
    base::Clock::drive();

    AppDelegate app;
    app.setFrameLimit(1);
    ASSERT_EQ(app.run(), 0);
    CCDisplayLinkDirector* director = static_cast<CCDisplayLinkDirector*>(CCDirector::sharedDirector());
    ASSERT_TRUE(director->isAnimationRunning());

    RecordingAudioBackend* audio = dynamic_cast<RecordingAudioBackend*>(SimpleAudioEngine::sharedEngine()->getBackend());
    ASSERT_NE(audio, nullptr);
    audio->clearCalls();

    gctest::LogCapture log;
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimationRunning());
    EXPECT_EQ(audio->countCalls("pauseMusic"), 1);
    EXPECT_EQ(audio->countCalls("pauseAllEffects"), 1);
    EXPECT_TRUE(log.contains("AppDelegate::applicationDidEnterBackground"));

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimationRunning());
    EXPECT_EQ(audio->countCalls("resumeMusic"), 1);
    EXPECT_EQ(audio->countCalls("resumeAllEffects"), 1);
    EXPECT_TRUE(log.contains("AppDelegate::applicationWillEnterForeground"));
}

TEST(AppLifeCycle, ASecondRunAfterANewLoginKeepsTheSceneAndStartsNoScriptAgain)
{
    gctest::ScratchFolder scratch("app");
    const std::string package = scratch.folder("relaunch-package");
    gctest::writeFile(package + "/script/10.dt", "-- nothing to do\n");
    apptest::useFolders(package, scratch.folder("relaunch-documents"));
    ASSERT_NE(enginetest::headlessView(960, 640), nullptr);
    base::Clock::drive();

    AppDelegate app;
    app.setFrameLimit(2);
    ASSERT_EQ(app.run(), 0);
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    const unsigned int framesBefore = CCDirector::sharedDirector()->getTotalFrames();

    gctest::LogCapture log;
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), scene);
    EXPECT_FALSE(log.contains("start main game"));
    EXPECT_EQ(CCDirector::sharedDirector()->getTotalFrames(), framesBefore + 2);
}
