/*
 * Feeds window touches to a headless CCEGLView and checks the points that come out at a touch
 * delegate. tap() calls the view's touch handlers, the director's dispatcher passes the touches to
 * a Spot, and Spot stores them as GL coordinates for the test to compare.
 */
#include <gtest/gtest.h>
#include <vector>
#include "cocos2d.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;

namespace {

// Where the touches arrived, in the GL coordinates nodes use.
class Spot : public CCObject, public CCTouchDelegate
{
public:
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override
    {
        began.push_back(touch->getLocation());
        // Claiming the touch is what gets a targeted delegate the moves and the end that follow.
        return true;
    }
    void ccTouchMoved(CCTouch* touch, CCEvent*) override { delta = touch->getDelta(); }
    void ccTouchEnded(CCTouch* touch, CCEvent*) override { ended.push_back(touch->getLocation()); }

    std::vector<CCPoint> began, ended;
    CCPoint delta;
};

class ViewToSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = enginetest::headlessView(200, 100);
        ASSERT_NE(view, nullptr);
        director = CCDirector::sharedDirector();
        director->setOpenGLView(view);
        spot = new Spot();
        director->getTouchDispatcher()->addTargetedDelegate(spot, 0, true);
    }
    void TearDown() override
    {
        // director and spot are still null if SetUp stopped at its ASSERT.
        if (director)
            director->getTouchDispatcher()->removeDelegate(spot);
        if (spot)
            spot->release();
    }

    void tap(float x, float y, float x2, float y2)
    {
        // One finger, passed as arrays of length one; the shared id ties the three events into one
        // touch.
        int id = 1;
        view->handleTouchesBegin(1, &id, &x, &y);
        view->handleTouchesMove(1, &id, &x2, &y2);
        view->handleTouchesEnd(1, &id, &x2, &y2);
    }

    CCEGLView* view = nullptr;
    CCDirector* director = nullptr;
    Spot* spot = nullptr;
};

} // namespace

TEST_F(ViewToSceneTest, WindowPointsBecomeSceneCoordinatesWithTheOriginBottomLeft)
{
    // y is flipped in a window 100 high: 100 - 30 = 70 at the start and 100 - 20 = 80 at the end.
    // Moving up the window therefore gives a positive delta of 10.
    tap(50, 30, 60, 20);
    ASSERT_EQ(spot->began.size(), 1u);
    EXPECT_FLOAT_EQ(spot->began[0].x, 50);
    EXPECT_FLOAT_EQ(spot->began[0].y, 70);
    EXPECT_FLOAT_EQ(spot->delta.x, 10);
    EXPECT_FLOAT_EQ(spot->delta.y, 10);
    ASSERT_EQ(spot->ended.size(), 1u);
    EXPECT_FLOAT_EQ(spot->ended[0].y, 80);
}

TEST_F(ViewToSceneTest, DesignResolutionScalesTouchesIntoDesignPoints)
{
    // 400x200 design points shown whole in a 200x100 frame: one pixel is two points
    view->setDesignResolutionSize(400, 200, kResolutionShowAll);
    EXPECT_FLOAT_EQ(director->getWinSize().width, 400);
    // Scaled by two and flipped in design points: x is 50 * 2 = 100, y is 200 - 30 * 2 = 140.
    tap(50, 30, 50, 30);
    ASSERT_EQ(spot->began.size(), 1u);
    EXPECT_FLOAT_EQ(spot->began[0].x, 100);
    EXPECT_FLOAT_EQ(spot->began[0].y, 140);
}
