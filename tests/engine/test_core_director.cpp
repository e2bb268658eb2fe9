/*
 * Runs the cocos2d director against a headless view and checks scene changes, timing, projection
 * and the pixels that end up in the frame. The Director fixture drives the clock by hand: a test
 * queues a scene or a change, and frame() advances the time by one animation interval and runs the
 * main loop, where the change takes effect. JournalScene writes its life cycle into a shared
 * journal, so the order of events can be compared as a list. The fixture ends the director after
 * each test, because it is a singleton that would carry its scenes over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "cocos2d.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;
using enginetest::JournalNode;

namespace {

const int kWidth = 64;
const int kHeight = 48;

// A scene that notes its life cycle and its per-frame updates with their delta times.
class JournalScene : public CCScene
{
public:
    // The name and journal must be set before the director gets the scene, since note() writes
    // through the journal pointer as soon as the scene enters.
    static JournalScene* create(const std::string& name, std::vector<std::string>* journal)
    {
        JournalScene* scene = new JournalScene();
        scene->init();
        scene->m_name = name;
        scene->m_journal = journal;
        scene->autorelease();
        return scene;
    }
    virtual void onEnter()
    {
        // The base class runs first here and in the two methods below, so an entry means that the
        // step has been carried out and not just begun.
        CCScene::onEnter();
        note("enter");
    }
    virtual void onExit()
    {
        CCScene::onExit();
        note("exit");
    }
    virtual void cleanup()
    {
        CCScene::cleanup();
        note("cleanup");
    }
    // Called once per frame, but only after a test has called scheduleUpdate, so the number of
    // deltas is the number of frames since then.
    virtual void update(float dt) { deltas.push_back(dt); }
    void note(const std::string& event) { m_journal->push_back(m_name + ":" + event); }

    std::vector<float> deltas;
    std::string m_name;
    // Borrowed from the fixture. Ending the director in TearDown still writes exit and cleanup
    // entries, so the journal must live longer than that.
    std::vector<std::string>* m_journal = NULL;
};

class Director : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is driven before the director is used, so no real time gets into the first
        // delta.
        base::Clock::drive(1000.0);
        view = enginetest::headlessView(kWidth, kHeight);
        ASSERT_NE(view, (CCEGLView*)NULL);
        // Ending the director in an earlier test leaves an end request on the view, which has to
        // be cleared for this run.
        view->clearEndRequest();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(view);
    }

    void TearDown() override
    {
        // end the run so each test starts with a fresh director
        if (director)
        {
            // end() only makes the request; the purge happens in the next pass of the main loop.
            // The check above covers a SetUp that stopped before it had a director.
            director->end();
            director->mainLoop();
        }
        base::Clock::useRealTime();
    }

    // one frame of the program's loop: the clock advances by the animation interval
    void frame()
    {
        // The time moves first, so the main loop measures exactly one interval since the previous
        // frame.
        base::Clock::advance(director->getAnimationInterval());
        director->mainLoop();
    }

    CCEGLView* view = NULL;
    CCDirector* director = NULL;
    std::vector<std::string> journal;
};

TEST_F(Director, TheWindowSizeIsTheViews)
{
    CCSize size = director->getWinSize();
    EXPECT_FLOAT_EQ(size.width, kWidth);
    EXPECT_FLOAT_EQ(size.height, kHeight);
    // Window coordinates start at the top and GL coordinates at the bottom, so y = 0 becomes 48 -
    // 0 = 48 while x stays.
    CCPoint gl = director->convertToGL(ccp(10, 0));
    EXPECT_FLOAT_EQ(gl.x, 10);
    EXPECT_FLOAT_EQ(gl.y, kHeight);
}

TEST_F(Director, TheFirstSceneEntersOnTheFirstFrame)
{
    JournalScene* scene = JournalScene::create("a", &journal);
    director->runWithScene(scene);
    // runWithScene only queues the scene. It enters in the main loop, so nothing has been noted
    // before the first frame.
    EXPECT_TRUE(journal.empty());
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter"}));
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
}

TEST_F(Director, UpdatesGetTheAnimationIntervalOfADrivenClock)
{
    JournalScene* scene = JournalScene::create("a", &journal);
    director->runWithScene(scene);
    frame();
    // Scheduled after the entering frame, so the three frames that follow give exactly three
    // deltas.
    scene->scheduleUpdate();
    for (int i = 0; i < 3; i++)
    {
        frame();
    }
    ASSERT_EQ(scene->deltas.size(), 3u);
    for (float dt : scene->deltas)
    {
        EXPECT_NEAR(dt, 1.0 / 60, 1e-5);
    }
    EXPECT_NEAR(director->getDeltaTime(), 1.0 / 60, 1e-5);
}

TEST_F(Director, PauseStopsTimeAndResumeStartsItWithoutAJump)
{
    JournalScene* scene = JournalScene::create("a", &journal);
    director->runWithScene(scene);
    frame();
    scene->scheduleUpdate();
    director->pause();
    EXPECT_TRUE(director->isPaused());
    frame();
    frame();
    EXPECT_TRUE(scene->deltas.empty());

    // Time that passes during the pause must not reach the scene: resume takes a new starting
    // point, and the next delta is one interval and not 30 s.
    base::Clock::advance(30.0); // a long pause
    director->resume();
    // Sets the interval explicitly, because frame() advances the clock by it and pausing may have
    // changed it.
    director->setAnimationInterval(1.0 / 60);
    frame();
    ASSERT_EQ(scene->deltas.size(), 1u);
    EXPECT_NEAR(scene->deltas[0], 1.0 / 60, 1e-5);
}

TEST_F(Director, ReplaceCleansUpTheOldScene)
{
    director->runWithScene(JournalScene::create("a", &journal));
    frame();
    director->replaceScene(JournalScene::create("b", &journal));
    frame();
    // The old scene is finished, cleanup included, before the new one enters, all within one
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter", "a:exit", "a:cleanup", "b:enter"}));
}

TEST_F(Director, PushKeepsTheSceneBelowAndPopReturnsToIt)
{
    JournalScene* a = JournalScene::create("a", &journal);
    director->runWithScene(a);
    frame();
    director->pushScene(JournalScene::create("b", &journal));
    frame();
    // The covered scene exits but gets no cleanup, which would have stopped its actions and
    // schedules for good.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter", "a:exit", "b:enter"}));

    journal.clear();
    director->popScene();
    frame();
    // The popped scene is not coming back, so it is cleaned up as well, and the scene below enters
    // again as the same object.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:exit", "b:cleanup", "a:enter"}));
    EXPECT_EQ(director->getRunningScene(), a);
}

TEST_F(Director, PopToRootExitsTheRunningSceneOnce)
{
    director->runWithScene(JournalScene::create("a", &journal));
    frame();
    director->pushScene(JournalScene::create("b", &journal));
    frame();
    director->pushScene(JournalScene::create("c", &journal));
    frame();
    journal.clear();

    director->popToRootScene();
    frame();
    // Scene b left the stage when c was pushed, so only its cleanup is still due. The order
    // between b and c is left open; only the entry of the root has to come last.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:exit"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:cleanup"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:cleanup"), 1);
    EXPECT_EQ(journal.back(), "a:enter");
}

TEST_F(Director, RunningTheRunningSceneAgainKeepsIt)
{
    JournalScene* scene = JournalScene::create("a", &journal);
    // The extra reference keeps the scene valid for the checks, even if the director were to drop
    // its own while it is handed the same scene again.
    scene->retain();
    director->runWithScene(scene);
    frame();
    scene->scheduleUpdate();

    director->runWithScene(scene);
    frame();
    frame();
    // it neither exits nor enters again, and its schedule keeps running
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter"}));
    EXPECT_EQ(director->getRunningScene(), scene);
    // Two frames have passed since the update was scheduled. A cleanup in between would have
    // removed the schedule and left fewer deltas.
    EXPECT_EQ(scene->deltas.size(), 2u);
    scene->release();
}

TEST_F(Director, EndPurgesOnTheNextFrameAndAFreshDirectorFollows)
{
    JournalScene* scene = JournalScene::create("a", &journal);
    director->runWithScene(scene);
    frame();
    journal.clear();

    director->end();
    // Asking for the end changes nothing yet; the running scene exits in the next frame.
    EXPECT_TRUE(journal.empty());
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:exit", "a:cleanup"}));
    EXPECT_TRUE(view->isEndRequested());

    // the next run gets a new director with its own scheduler
    director = CCDirector::sharedDirector();
    // The fixture's pointer now refers to the new director, so frame() and TearDown work on the
    // live one. It needs the view again before it can run a scene.
    director->setOpenGLView(view);
    director->runWithScene(JournalScene::create("b", &journal));
    frame();
    EXPECT_EQ(journal.back(), "b:enter");
}

TEST_F(Director, ALayerColorFillsTheFrame)
{
    CCScene* scene = CCScene::create();
    scene->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255)));
    // 32 of the 64 pixels wide and placed at z order 1, so it is drawn over the left half of the
    // red layer. The samples at x = 16 and x = 48 fall into the middle of the two halves.
    CCLayerColor* half = CCLayerColor::create(ccc4(0, 0, 255, 255), kWidth / 2, kHeight);
    scene->addChild(half, 1);
    director->setProjection(kCCDirectorProjection2D);
    director->runWithScene(scene);
    frame();

    enginetest::Pixel left = enginetest::pixelAt(kWidth / 4, kHeight / 2);
    enginetest::Pixel right = enginetest::pixelAt(kWidth * 3 / 4, kHeight / 2);
    EXPECT_EQ(left, (enginetest::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(right, (enginetest::Pixel{255, 0, 0, 255}));
}

TEST_F(Director, EveryFrameShowsTheSceneAsItIsThen)
{
    CCLayerColor* layer = CCLayerColor::create(ccc4(0, 0, 0, 255));
    CCScene* scene = CCScene::create();
    scene->addChild(layer);
    director->setProjection(kCCDirectorProjection2D);
    director->runWithScene(scene);

    const ccColor3B colours[] = {
        {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {255, 0, 0}};
    for (const ccColor3B& colour : colours)
    {
        // The colour changes between frames without any other call to the director, so an outdated
        // picture would show the previous colour.
        layer->setColor(colour);
        frame();
        EXPECT_EQ(enginetest::pixelAt(kWidth / 2, kHeight / 2),
                  (enginetest::Pixel{colour.r, colour.g, colour.b, 255}));
    }
}

TEST_F(Director, TheThreeDimensionalProjectionShowsTheWindowAtZeroDepth)
{
    CCScene* scene = CCScene::create();
    CCLayerColor* quarter = CCLayerColor::create(ccc4(0, 255, 0, 255), kWidth / 2, kHeight / 2);
    scene->addChild(quarter);
    director->setProjection(kCCDirectorProjection3D);
    director->runWithScene(scene);
    frame();

    // bottom-left quarter in GL coordinates is the lower left of the frame read top first
    EXPECT_EQ(enginetest::pixelAt(kWidth / 4, kHeight * 3 / 4),
              (enginetest::Pixel{0, 255, 0, 255}));
    // The opposite quarter holds no layer and shows the cleared background, opaque black.
    EXPECT_EQ(enginetest::pixelAt(kWidth * 3 / 4, kHeight / 4), (enginetest::Pixel{0, 0, 0, 255}));
}

// The depth buffer is cleared only after frames that may have written it; a frame drawn with
// the depth test on never sees what an earlier one left there.
TEST_F(Director, AFrameWithTheDepthTestOnStartsFromAClearedDepthBuffer)
{
    const enginetest::Pixel red{255, 0, 0, 255};
    const enginetest::Pixel green{0, 255, 0, 255};
    CCScene* scene = CCScene::create();
    scene->addChild(CCLayerColor::create(ccc4(0, 255, 0, 255)));
    CCLayerColor* nearer = CCLayerColor::create(ccc4(255, 0, 0, 255));
    // Nearer to the viewer than the green layer and also drawn after it, so it covers the green
    // with or without the depth test.
    nearer->setVertexZ(10);
    scene->addChild(nearer, 1);
    director->setProjection(kCCDirectorProjection2D);
    director->runWithScene(scene);

    struct Frame
    {
        bool depthTest;
        bool nearerShown;
        enginetest::Pixel expected;
    };
    // The fourth frame is the telling one: the third has written the depth of the nearer layer,
    // and without a clear the green layer behind it would fail the test and stay hidden. The last
    // two frames repeat this with an undrawn depth buffer in between.
    const Frame frames[] = {
        {false, true, red},   {false, false, green}, {true, true, red},
        {true, false, green}, {false, true, red},    {true, false, green},
    };
    for (const Frame& f : frames)
    {
        director->setDepthTest(f.depthTest);
        nearer->setVisible(f.nearerShown);
        frame();
        EXPECT_EQ(enginetest::pixelAt(kWidth / 2, kHeight / 2), f.expected)
            << "depth test " << f.depthTest << ", nearer layer shown " << f.nearerShown;
    }
    // Switches the test off again, so the depth setting does not reach the tests that follow.
    director->setDepthTest(false);
}

} // namespace

TEST(DirectorMemoryWarning, PurgeCachedDataDropsTheBitmapFontConfigurations)
{
    gctest::ScratchFolder folder("director");
    const std::string path = folder.file("purge-font.fnt");
    // A minimal font description with one character. The atlas image it names is not written here,
    // as only the configuration is loaded.
    ASSERT_TRUE(gctest::writeFile(
        path,
        "info face=\"Test\" size=16\r\n"
        "common lineHeight=16 base=13 scaleW=16 scaleH=16 pages=1 packed=0\r\n"
        "page id=0 file=\"purge-atlas.png\"\r\n"
        "chars count=1\r\n"
        "char id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\r\n"));

    CCBMFontConfiguration* before = FNTConfigLoadFile(path.c_str());
    ASSERT_NE(before, nullptr);
    // Keeps the old configuration alive over the purge. If it were freed, the new one could get
    // the same address and the pointers would compare equal.
    before->retain();
    // A second load of the same path comes from the cache, which is what makes the different
    // pointer after the purge meaningful.
    EXPECT_EQ(FNTConfigLoadFile(path.c_str()), before);

    CCDirector::sharedDirector()->purgeCachedData();
    CCBMFontConfiguration* after = FNTConfigLoadFile(path.c_str());
    EXPECT_NE(after, before);
    before->release();
    // Drops the entry that the last load put into the cache, so it does not stay behind for other
    // tests.
    CCLabelBMFont::purgeCachedData();
    enginetest::drainPool();
}
