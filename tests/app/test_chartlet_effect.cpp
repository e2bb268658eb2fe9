// The scrolling texture effect: its tiles from the settings file, their moves on the scheduler,
// the clip box (pixels read back), the enclosing clip kept during and after the draw, and
// settings or pictures that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CCGL.h"
#include "services/ChartletEffect.h"
#include "app/support/AppTestSupport.h"
#include "cocos2d.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingGL.h"
#include "engine/support/RunningRootTest.h"
#include "ui/UIClipRects.h"

// Builds scrolling texture effects from settings files written on the fly and checks how they
// tile, move, clip and cope with bad input. The fixture sets up a small stage and scratch folders
// and puts a plain orange picture into the package folder; a helper then writes a settings file
// and creates an effect from it. Tests read the tile positions directly, or hang the effect under
// the root, tick or draw, and read pixels back. The clip functions are set on the class and so are
// shared by its effects, which is why teardown resets them after each test.
USING_NS_CC;
using namespace QZRM;
using enginetest::Pixel;

namespace {

const int kStageWidth = 200;
const int kStageHeight = 150;
const Pixel kOrange = {255, 128, 0, 255};

struct Settings
{
    float width;
    float height;
    float intervalTime;
    int speedX;
    int speedY;
};

// An empty texture leaves the textureFileName key out altogether, which is how a test gets
// settings that name no picture. The name goes into the XML unescaped, so it must not contain
// characters such as & or <.
std::string settingsText(const Settings& s, const std::string& texture)
{
    char text[1024];
    // The temporary string behind c_str() lives until the end of this full expression, so its
    // pointer is still valid while snprintf copies it. Text beyond 1023 characters would be cut
    // off, so long picture names do not fit.
    snprintf(text, sizeof(text),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
             "<key>width</key><real>%g</real><key>height</key><real>%g</real>\n"
             "<key>intervalTime</key><real>%g</real>\n"
             "<key>speedX</key><integer>%d</integer><key>speedY</key><integer>%d</integer>\n"
             "%s</dict></plist>\n",
             s.width, s.height, s.intervalTime, s.speedX, s.speedY,
             texture.empty()
                 ? ""
                 : ("<key>textureFileName</key><string>" + texture + "</string>\n").c_str());
    return text;
}

class ChartletEffectTest : public enginetest::RunningRootTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(kStageWidth, kStageHeight));
        RunningRootTest::SetUp();
        apptest::useFolders(m_package.path(), m_documents.path());
        ASSERT_TRUE(writePicture("effects/pictures/tile.png"));
    }

    void TearDown() override
    {
        // googletest runs TearDown even when an assertion in SetUp or in the test body has failed,
        // so the clip functions and the scissor test are reset here and not at the end of the
        // tests that change them.
        ChartletEffect::setClipFunctions(NULL, NULL);
        glDisable(GL_SCISSOR_TEST);
        RunningRootTest::TearDown();
    }

    // The picture is generated elsewhere first and its bytes are then copied into the package
    // folder. An empty path from the generator counts as failure, so false means either step went
    // wrong.
    bool writePicture(const std::string& relative)
    {
        std::string written = enginetest::writeSolidPng("tile.png", 4, 4, kOrange);
        return !written.empty() &&
               gctest::writeFile(m_package.file(relative), gctest::readBytes(written));
    }

    // An effect of these settings, its picture beside the settings file in "pictures/".
    ChartletEffect* effect(const Settings& settings,
                           const std::string& texture = "pictures/tile.png")
    {
        // The counter gives each call its own file (effect1.plist, effect2.plist), so one test can
        // hold several effects with different settings. The files lie in effects/, so the default
        // texture pictures/tile.png resolves to the effects/pictures/tile.png written in SetUp.
        const std::string name = "effects/effect" + std::to_string(++m_files) + ".plist";
        // EXPECT is needed here because the ASSERT macros return without a value and do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(gctest::writeFile(m_package.file(name), settingsText(settings, texture)));
        return ChartletEffect::create(name.c_str());
    }

    // Positions come back in child order, relative to the batch, so index 0 is the same tile
    // before and after a move. The effect must have a batch; one without a picture returns null
    // from getBatch().
    static std::vector<CCPoint> tilePositions(ChartletEffect* effect)
    {
        std::vector<CCPoint> positions;
        CCObject* child = NULL;
        CCARRAY_FOREACH(effect->getBatch()->getChildren(), child)
        {
            positions.push_back(((CCNode*)child)->getPosition());
        }
        return positions;
    }

    // One pixel of the frame in scene points (origin bottom left).
    static Pixel pixel(int x, int y) { return enginetest::pixelAt(x, kStageHeight - 1 - y); }
    static bool drawnAt(int x, int y) { return enginetest::near(pixel(x, y), kOrange); }
    // Tests the alpha alone, so it relies on the frame having been cleared to transparent before
    // the draw.
    static bool emptyAt(int x, int y) { return pixel(x, y).a == 0; }

    gctest::ScratchFolder m_package{"effect-package"};
    gctest::ScratchFolder m_documents{"effect-documents"};
    int m_files = 0;
};

TEST_F(ChartletEffectTest, SettingsGiveTheRectangleTheSpeedsAndOneTileForEveryMovingAxis)
{
    struct Case
    {
        int speedX, speedY;
        std::vector<std::pair<float, float>> tiles;
    } cases[] = {
        {0, 0, {{0, 0}}},
        {2, 0, {{0, 0}, {-100, 0}, {-200, 0}}},
        {0, -3, {{0, 0}, {0, 50}, {0, 100}}},
    };
    // The waiting tiles lie on the side the movement comes from. Speed 2 moves right, so with
    // width 100 they start at -100 and -200; speed -3 moves down, so with height 50 they start at
    // 50 and 100.
    for (const Case& c : cases)
    {
        ChartletEffect* e = effect({100, 50, 0, c.speedX, c.speedY});
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->getBatch(), nullptr);
        EXPECT_EQ(e->getSpeedX(), c.speedX);
        EXPECT_EQ(e->getSpeedY(), c.speedY);
        EXPECT_EQ(e->getContentSize().width, 100);
        EXPECT_EQ(e->getContentSize().height, 50);
        std::vector<CCPoint> tiles = tilePositions(e);
        // The size has to match before the loop, which indexes the expected tiles with the same i.
        ASSERT_EQ(tiles.size(), c.tiles.size()) << c.speedX << "," << c.speedY;
        for (size_t i = 0; i < tiles.size(); ++i)
        {
            EXPECT_EQ(tiles[i].x, c.tiles[i].first) << "tile " << i;
            EXPECT_EQ(tiles[i].y, c.tiles[i].second) << "tile " << i;
        }
        // every tile covers the rectangle: a 4 x 4 picture scaled to 100 x 50
        CCSprite* first = (CCSprite*)e->getBatch()->getChildren()->objectAtIndex(0);
        EXPECT_FLOAT_EQ(first->getScaleX(), 25.0f);
        EXPECT_FLOAT_EQ(first->getScaleY(), 12.5f);
    }
}

TEST_F(ChartletEffectTest, BothAxesMovingFillTheThreeByThreeGrid)
{
    ChartletEffect* e = effect({10, 20, 0, -1, -1});
    std::vector<CCPoint> tiles = tilePositions(e);
    ASSERT_EQ(tiles.size(), 9u);
    std::set<std::pair<int, int>> cells;
    for (const CCPoint& p : tiles)
    {
        // Folds each position into a cell from 0 to 2 per axis. The added 3 is needed because %
        // keeps the sign in C++: x = -10 gives -1, then 2, the same cell as x = 20, which is one
        // full period of 30 away. Nine distinct cells therefore mean no gap and no overlap,
        // whichever side the tiles start on.
        cells.insert({(((int)p.x / 10) % 3 + 3) % 3, (((int)p.y / 20) % 3 + 3) % 3});
    }
    EXPECT_EQ(cells.size(), 9u);
}

TEST_F(ChartletEffectTest, TilesMoveEveryUpdateAndWrapThroughThreeLengths)
{
    ChartletEffect* e = effect({100, 50, 0, 2, 0});
    root->addChild(e);
    for (int i = 0; i < 51; ++i)
    {
        // Calling update by hand with a zero time step shows that the distance depends on the
        // number of updates and not on the elapsed time: 51 updates at speed 2 give 102.
        e->update(0);
    }
    std::vector<CCPoint> tiles = tilePositions(e);
    // At 102 the first tile is past the width of 100, so it has jumped back by three widths to
    // -198, behind the tile that started at -200 and now stands at -98.
    EXPECT_EQ(tiles[0].x, 102 - 300);
    EXPECT_EQ(tiles[1].x, -100 + 102);
    EXPECT_EQ(tiles[2].x, -200 + 102);

    // down-left: the first tile leaves through the left and bottom edges and comes back at the
    // right and the top once it has passed one rectangle length
    ChartletEffect* diagonal = effect({10, 10, 0, -1, -1});
    for (int i = 0; i < 10; ++i)
    {
        diagonal->update(0);
    }
    // Exactly one length out is still allowed. The next step reaches -11, and adding three lengths
    // of 10 gives the 19 expected below.
    EXPECT_EQ(tilePositions(diagonal)[0].x, -10);
    EXPECT_EQ(tilePositions(diagonal)[0].y, -10);
    diagonal->update(0);
    EXPECT_EQ(tilePositions(diagonal)[0].x, 19);
    EXPECT_EQ(tilePositions(diagonal)[0].y, 19);
}

TEST_F(ChartletEffectTest, TheSchedulerMovesTheTilesOnTheSettingsInterval)
{
    ChartletEffect* everyFrame = effect({100, 50, 0, 1, 0});
    ChartletEffect* twiceASecond = effect({100, 50, 0.5f, 1, 0});
    root->addChild(everyFrame);
    root->addChild(twiceASecond);
    // the scheduler's first tick starts the timers
    enginetest::tick(0.25f);
    // Measured after the starting tick, so the differences below count just the eight ticks that
    // follow, whatever the first one did.
    const float startEvery = tilePositions(everyFrame)[0].x;
    const float startTwice = tilePositions(twiceASecond)[0].x;
    for (int i = 0; i < 8; ++i)
    {
        enginetest::tick(0.25f);
    }
    // two seconds
    EXPECT_EQ(tilePositions(everyFrame)[0].x - startEvery, 8);
    // Eight ticks of 0.25 make two seconds, which hold four intervals of 0.5, while the effect
    // with interval 0 moved on each of the eight ticks.
    EXPECT_EQ(tilePositions(twiceASecond)[0].x - startTwice, 4);
}

TEST_F(ChartletEffectTest, DrawsOnlyInsideItsBox)
{
    // The box spans x 20 to 60 and y 10 to 40. A horizontal speed is used so that further tiles
    // wait at -40 and -80 from the effect; without clipping they would colour the points at x = 18
    // and x = 0.
    ChartletEffect* e = effect({40, 30, 0, 2, 0});
    e->setPosition(ccp(20, 10));
    root->addChild(e);
    enginetest::drawFrame(root);
    EXPECT_TRUE(drawnAt(21, 11));
    EXPECT_TRUE(drawnAt(58, 38));
    // the tiles waiting left of the rectangle are clipped away
    EXPECT_TRUE(emptyAt(18, 20));
    EXPECT_TRUE(emptyAt(0, 20));
    EXPECT_TRUE(emptyAt(61, 20));
    EXPECT_TRUE(emptyAt(30, 41));
    // no clip is left behind
    EXPECT_FALSE(enginetest::currentScissor().enabled);
}

TEST_F(ChartletEffectTest, TheBoxStartsAtTheWorldPositionAndScalesWithTheEffectAlone)
{
    // under a parent scaled by 2 the tiles grow, the box keeps the content size
    CCNode* parent = CCNode::create();
    parent->setScale(2);
    root->addChild(parent);
    ChartletEffect* inScaledParent = effect({40, 30, 0, 0, 0});
    inScaledParent->setPosition(ccp(10, 5));
    parent->addChild(inScaledParent);
    EXPECT_TRUE(inScaledParent->clipBox().equals(CCRectMake(20, 10, 40, 30)));
    enginetest::drawFrame(root);
    EXPECT_TRUE(drawnAt(21, 11));
    EXPECT_TRUE(drawnAt(58, 38));
    // The doubled tile reaches from (20, 10) to (100, 70) and would cover this point, but the box
    // ends at (60, 40). Speed 0 keeps it to a single tile, so no neighbour can blur the result.
    EXPECT_TRUE(emptyAt(70, 50)) << "tile drawn outside the box";

    // scaled itself: the box grows from the effect's position, which stays where it is
    root->removeAllChildrenWithCleanup(true);
    ChartletEffect* scaled = effect({40, 30, 0, 0, 0});
    scaled->setPosition(ccp(20, 10));
    scaled->setScale(2);
    root->addChild(scaled);
    EXPECT_TRUE(scaled->clipBox().equals(CCRectMake(20, 10, 80, 60)));
    enginetest::drawFrame(root);
    EXPECT_TRUE(drawnAt(21, 11));
    EXPECT_TRUE(drawnAt(98, 68));
    EXPECT_TRUE(emptyAt(101, 20));
}

TEST_F(ChartletEffectTest, AnEnclosingScissorStaysInForceDuringAndAfterTheDraw)
{
    ChartletEffect* e = effect({40, 30, 0, 1, 1});
    e->setPosition(ccp(20, 10));
    root->addChild(e);
    glClearColor(0, 0, 0, 0);
    // The clear must come before the scissor test is enabled, because glClear obeys it and would
    // leave old pixels to the right of x = 30.
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 30, kStageHeight);
    root->visit();
    glFinish();
    EXPECT_TRUE(enginetest::clipsTo(0, 0, 30, kStageHeight)) << "the enclosing clip is back";
    glDisable(GL_SCISSOR_TEST);
    // The clip ends at x = 30 and the effect's box starts at x = 20, so the overlap is the strip
    // from 20 to 30: x = 25 is drawn, while x = 35 is in the box but outside the clip.
    EXPECT_TRUE(drawnAt(25, 20));
    EXPECT_TRUE(emptyAt(35, 20)) << "drawn outside the enclosing clip";
}

TEST_F(ChartletEffectTest, WithTheClipRectStackAnEffectInAClippedWindowStaysClipped)
{
    ChartletEffect::setClipFunctions(pushClipRect, popClipRect);
    initClipRects();
    ChartletEffect* e = effect({40, 30, 0, 1, 0});
    e->setPosition(ccp(20, 10));
    root->addChild(e);

    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    pushClipRect(CCRectMake(0, 0, 30, kStageHeight));
    root->visit();
    glFinish();
    // One entry left means the effect popped exactly what it pushed; the remaining one belongs to
    // the test and is popped below.
    EXPECT_EQ(clipRectCount(), 1u);
    EXPECT_TRUE(enginetest::clipsTo(0, 0, 30, kStageHeight)) << "the window's clip is back";
    popClipRect();
    EXPECT_FALSE(enginetest::currentScissor().enabled);
    EXPECT_TRUE(drawnAt(25, 20));
    EXPECT_TRUE(emptyAt(35, 20));
    clearClipRects();
}

TEST_F(ChartletEffectTest, ClipFunctionsReceiveTheBoxOfEveryDraw)
{
    // Static locals can be used by lambdas that capture nothing. They outlive the test body, so
    // they are emptied before use in case the test is repeated in one process.
    static std::vector<CCRect> pushed;
    static int pops;
    pushed.clear();
    pops = 0;
    ChartletEffect::setClipFunctions([](const CCRect& box) { pushed.push_back(box); },
                                     [] { ++pops; });
    ChartletEffect* e = effect({40, 30, 0, 1, 0});
    e->setPosition(ccp(7, 9));
    root->addChild(e);
    enginetest::drawFrame(root);
    e->setVisible(false);
    enginetest::drawFrame(root);
    ASSERT_EQ(pushed.size(), 1u) << "a hidden effect does not clip";
    EXPECT_TRUE(pushed[0].equals(CCRectMake(7, 9, 40, 30)));
    EXPECT_EQ(pops, 1);
}

TEST_F(ChartletEffectTest, UnreadableSettingsOrPicturesGiveAnEffectThatDrawsNothing)
{
    gctest::LogCapture log;
    ASSERT_TRUE(gctest::writeFile(m_package.file("effects/damaged.plist"),
                                  std::string("<plist><dict><key>wid")));
    struct Case
    {
        std::string file;
        const char* logged;
    } cases[] = {
        {"effects/missing.plist", "ChartletEffect: no settings in"},
        {"effects/damaged.plist", "ChartletEffect: no settings in"},
    };
    std::vector<ChartletEffect*> effects;
    for (const Case& c : cases)
    {
        // Both cases expect the same message, so the log is emptied each time; otherwise the first
        // file's line would satisfy the check for the second.
        log.clear();
        ChartletEffect* e = ChartletEffect::create(c.file.c_str());
        ASSERT_NE(e, nullptr) << c.file;
        EXPECT_TRUE(log.contains(c.logged)) << c.file << "\n" << log.text();
        EXPECT_EQ(e->getContentSize().width, 0) << c.file;
        EXPECT_EQ(e->getBatch(), nullptr) << c.file;
        effects.push_back(e);
    }
    log.clear();
    effects.push_back(effect({40, 30, 0, 1, 1}, "pictures/none.png"));
    EXPECT_TRUE(log.contains("ChartletEffect: cannot load the picture \"pictures/none.png\""))
        << log.text();
    effects.push_back(effect({40, 30, 0, 1, 1}, ""));
    EXPECT_TRUE(log.contains("ChartletEffect: no picture named in")) << log.text();
    for (ChartletEffect* e : effects)
    {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getBatch(), nullptr);
        root->addChild(e);
    }
    enginetest::tick(0.1f);
    enginetest::drawFrame(root);
    // The effects sit at the origin, and two of them have 40 x 30 settings, so a tile drawn by
    // either would cover this point. Reaching this line also shows that ticking and drawing cope
    // with a null batch.
    EXPECT_TRUE(emptyAt(25, 20));
}

TEST_F(ChartletEffectTest, DownloadedSettingsWinAndTheirPictureIsFoundBesideThem)
{
    // The texture is named without a folder, and the package holds its picture under
    // effects/pictures/. A batch can therefore be expected just because a copy lies next to the
    // settings in the documents folder.
    const std::string settings = settingsText({30, 20, 0, 0, 0}, "tile.png");
    ASSERT_TRUE(gctest::writeFile(m_documents.file("assets/effects/clouds.plist"), settings));
    ASSERT_TRUE(gctest::writeFile(m_documents.file("assets/effects/tile.png"),
                                  gctest::readBytes(m_package.file("effects/pictures/tile.png"))));
    ChartletEffect* e = ChartletEffect::create("effects/clouds.plist");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getSettingsFile(), m_documents.file("assets/effects/clouds.plist"));
    ASSERT_NE(e->getBatch(), nullptr);
    EXPECT_EQ(e->getContentSize().width, 30);
}

} // namespace
