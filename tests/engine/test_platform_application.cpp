#include <gtest/gtest.h>
#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "cocos2d.h"
#include "CCApplication.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;

namespace {

class CountingApplication : public CCApplication
{
public:
    bool applicationDidFinishLaunching() override
    {
        ++launches;
        if (!launchSucceeds)
            return false;
        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        director->setAnimationInterval(1.0 / 60.0);
        CCScene* scene = CCScene::create();
        if (topHalfRed)
        {
            CCSize size = director->getWinSize();
            CCLayerColor* layer =
                CCLayerColor::create(ccc4(255, 0, 0, 255), size.width, size.height / 2);
            layer->setPosition(ccp(0, size.height / 2));
            scene->addChild(layer);
        }
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    int launches = 0;
    bool launchSucceeds = true;
    bool topHalfRed = false;
};

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(enginetest::headlessView(64, 64), nullptr);
        base::Clock::drive(5000.0);
    }
    void TearDown() override { base::Clock::useRealTime(); }
};

} // namespace

TEST_F(ApplicationTest, EveryRunLaunchesAndTheClockMovesOneIntervalAFrame)
{
    CountingApplication app;
    EXPECT_EQ(CCApplication::sharedApplication(), &app);
    app.setFrameLimit(3);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.launches, 1);
    EXPECT_EQ(app.getFramesRun(), 3u);
    EXPECT_NEAR(base::Clock::now(), 5000.0 + 3.0 / 60.0, 1e-9);

    // Going on with the launched game runs frames only.
    app.setFrameLimit(2);
    app.runFrames();
    EXPECT_EQ(app.launches, 1);
    EXPECT_EQ(app.getFramesRun(), 2u);
    EXPECT_NEAR(base::Clock::now(), 5000.0 + 5.0 / 60.0, 1e-9);

    // A second run (a new login) launches again.
    app.setFrameLimit(1);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.launches, 2);
    EXPECT_NEAR(base::Clock::now(), 5000.0 + 6.0 / 60.0, 1e-9);
}

TEST_F(ApplicationTest, StagesOfTheRunAreGoneAfterIt)
{
    CountingApplication app;
    app.setFrameLimit(1);
    int engineFramesSeen = 0;
    base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
    int probe = loop->addStage(base::FrameLoop::kAfterFrame, "probe", [&] { ++engineFramesSeen; });
    app.run();
    EXPECT_EQ(engineFramesSeen, 1);
    // Between runs the loop can still be pumped (e.g. by a shell) without drawing the engine.
    unsigned long before = CCDirector::sharedDirector()->getTotalFrames();
    loop->runFrame();
    EXPECT_EQ(CCDirector::sharedDirector()->getTotalFrames(), before);
    loop->removeStage(probe);
}

TEST_F(ApplicationTest, FailedLaunchReturnsOneAndRunsNoFrame)
{
    CountingApplication app;
    app.launchSucceeds = false;
    app.setFrameLimit(5);
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(app.getFramesRun(), 0u);
}

TEST_F(ApplicationTest, DirectorEndStopsTheRun)
{
    CountingApplication app;
    app.setFrameLimit(50);
    base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
    int frames = 0;
    int stopper = loop->addStage(base::FrameLoop::kAfterFrame, "stopper", [&] {
        if (++frames == 2)
            CCDirector::sharedDirector()->end();
    });
    EXPECT_EQ(app.run(), 0);
    loop->removeStage(stopper);
    // the director purges itself at the frame after end()
    EXPECT_LE(app.getFramesRun(), 3u);
    EXPECT_GE(app.getFramesRun(), 2u);
}

TEST_F(ApplicationTest, DrawnFrameReadsBackTheRightWayUp)
{
    CountingApplication app;
    app.topHalfRed = true;
    app.setFrameLimit(1);
    ASSERT_EQ(app.run(), 0);
    // GL's y runs up: the layer in the upper half of the scene is the top of the picture
    EXPECT_EQ(enginetest::pixelAt(10, 2), (enginetest::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(10, 61), (enginetest::Pixel{0, 0, 0, 255}));
}

TEST_F(ApplicationTest, ARunFromInsideTheRunningLoopJoinsItOnceAndReturns)
{
    // the host drives the frames and starts the game from one of them, twice (a new login)
    CountingApplication app;
    base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
    std::vector<int> results;
    int frame = 0;
    int starter = loop->addStage(base::FrameLoop::kHostRunLoop, "starter", [&] {
        if (++frame == 1 || frame == 4)
        {
            results.push_back(app.run());
        }
    });
    unsigned long before = CCDirector::sharedDirector()->getTotalFrames();
    unsigned long frames = loop->run(
        6, [] { return 1.0 / 60.0; }, true, [] { return true; });
    loop->removeStage(starter);
    EXPECT_EQ(frames, 6u);
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    EXPECT_EQ(app.launches, 2);
    // the director drew from the frame of the first start on, once a frame
    EXPECT_EQ(CCDirector::sharedDirector()->getTotalFrames() - before, 6u);
    EXPECT_EQ(app.getFramesRun(), 0u) << "the host's loop ran the frames, not the application";
}
