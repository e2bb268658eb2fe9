// Background and foreground: the director's animation and the audio follow the application.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "services/Persistent.h"
#include "app/support/AppTestSupport.h"
#include "CCDirector.h"
#include "RecordingAudioBackend.h"
#include "SimpleAudioEngine.h"
#include "common/ScratchFolder.h"
#include "common/LogCapture.h"

// Runs an AppDelegate for a frame or two, then calls its background and foreground handlers
// directly or runs it a second time. The director, the audio engine and the persistent store are
// shared by the process, so each test prepares its own client in a scratch folder, and the audio
// tests clear the recorded calls before they count. The recording backend notes each pause and
// resume by name, which is what the counts rest on.
USING_NS_CC;
using namespace CocosDenshion;

TEST(AppLifeCycle, BackgroundStopsAnimationAndPausesAudioForegroundResumesThem)
{
    gctest::ScratchFolder scratch("app");
    ASSERT_TRUE(apptest::prepareQuietClient(scratch, 960, 640));

    AppDelegate app;
    // One frame is enough to start the animation, and it is still running when run has returned.
    app.setFrameLimit(1);
    ASSERT_EQ(app.run(), 0);
    CCDisplayLinkDirector* director =
        static_cast<CCDisplayLinkDirector*>(CCDirector::sharedDirector());
    ASSERT_TRUE(director->isAnimationRunning());

    RecordingAudioBackend* audio =
        dynamic_cast<RecordingAudioBackend*>(SimpleAudioEngine::sharedEngine()->getBackend());
    ASSERT_NE(audio, nullptr);
    // Drops whatever the launch recorded, so the counts below belong to the two handlers alone.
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

TEST(AppLifeCycle, TheForegroundLeavesTheAudioPausedWhileTheSoundIsOff)
{
    gctest::ScratchFolder scratch("app");
    ASSERT_TRUE(apptest::prepareQuietClient(scratch, 960, 640));

    AppDelegate app;
    app.setFrameLimit(1);
    ASSERT_EQ(app.run(), 0);
    CCDisplayLinkDirector* director =
        static_cast<CCDisplayLinkDirector*>(CCDirector::sharedDirector());
    RecordingAudioBackend* audio =
        dynamic_cast<RecordingAudioBackend*>(SimpleAudioEngine::sharedEngine()->getBackend());
    ASSERT_NE(audio, nullptr);

    // Only "2" keeps the sound paused; "1", an empty value and no entry at all let it resume.
    const struct
    {
        const char* soundType; // null: no entry
        bool resumed;
    } cases[] = {{"2", false}, {"1", true}, {"", true}, {nullptr, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.soundType ? c.soundType : "(no entry)");
        // Purging between the cases keeps the value of one from reaching the next.
        QZRM::Persistent::purge();
        if (c.soundType)
        {
            QZRM::sharedPersistent()->writeExtraData(QZRM::Persistent::kSoundTypeKey, c.soundType);
        }
        app.applicationDidEnterBackground();
        // Cleared after the pause, so only this case's resume calls are counted.
        audio->clearCalls();
        app.applicationWillEnterForeground();
        EXPECT_TRUE(director->isAnimationRunning()) << "the animation restarts either way";
        EXPECT_EQ(audio->countCalls("resumeMusic"), c.resumed ? 1 : 0);
        EXPECT_EQ(audio->countCalls("resumeAllEffects"), c.resumed ? 1 : 0);
    }
    QZRM::Persistent::purge();
}

TEST(AppLifeCycle, ASecondRunAfterANewLoginKeepsTheSceneAndStartsNoScriptAgain)
{
    gctest::ScratchFolder scratch("app");
    ASSERT_TRUE(apptest::prepareQuietClient(scratch, 960, 640));

    AppDelegate app;
    app.setFrameLimit(2);
    ASSERT_EQ(app.run(), 0);
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // The director's total goes on across runs: with a limit of 2, the second run must add exactly
    // 2 frames.
    const unsigned int framesBefore = CCDirector::sharedDirector()->getTotalFrames();

    // The capture starts after the first run, so a start line found in it could only come from the
    // second.
    gctest::LogCapture log;
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), scene);
    EXPECT_FALSE(log.contains("start main game"));
    EXPECT_EQ(CCDirector::sharedDirector()->getTotalFrames(), framesBefore + 2);
}
