// The cover-flow view: card scales and depths by the distance from the middle, drags through
// the touch dispatcher that snap the nearest card to the middle, taps on side cards that scroll
// them there and on the middle card that call the handler with its index; tags that tell the
// cards apart, refused spacings and clamped scales, a view that keeps its cards when it leaves
// the scene and its handler released with it.
#include <string>
#include <vector>

#include "engine/support/CoreTestSupport.h"
#include "ui/CoverView.h"
#include "ui/support/UITestSupport.h"

// Builds cover-flow views from plain nodes, drives them with simulated touches and clock ticks,
// and checks where the strip, the cards and the current index end up. Scrolling is animated, so a
// test that expects a final position has to let time pass with settle after a touch or an index
// change. Card indexes and default tags count from 1, while the card array counts from 0. Handler
// calls are recorded by a Lua function as text such as "chosen(3)", 3 being the card's index.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

class CoverViewTest : public uitest::UITest
{
protected:
    // A view 400 x 200 at the origin (its middle at x = 200) with cards 100 x 100.
    CoverView* coverView(int cards, float distance, float scale, float width = 400)
    {
        CoverView* view =
            CoverView::create(CCRect(0, 0, width, 200), CCSize(2000, 200), distance, scale);
        view->setContentSize(CCSize(width, 200));
        root->addChild(view);
        for (int i = 0; i < cards; ++i)
        {
            view->addCard(card());
        }
        // Until this call the cards keep the depths addCard gave them, one less per card; here
        // scale and depth are set by distance from the middle.
        view->updateCards();
        return view;
    }

    static CCNode* card()
    {
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(100, 100));
        // With the anchor in the centre, a card's position is its middle, so it compares directly
        // with the middle of the view.
        node->setAnchorPoint(ccp(0.5f, 0.5f));
        return node;
    }

    CCNode* cardAt(CoverView* view, unsigned int i)
    {
        return (CCNode*)view->getCards()->objectAtIndex(i);
    }
    float stripX(CoverView* view) { return view->getContainer()->getPositionX(); }

    void settle(float seconds)
    {
        // Runs whole frames of 1/60 second plus two spare ones, so that truncating the product or
        // an action's first tick, which only starts its clock, does not leave an animation short:
        // 0.1 seconds gives 6 + 2 = 8 ticks.
        for (int i = 0; i < (int)(seconds * 60) + 2; ++i)
        {
            enginetest::tick(1.0f / 60);
        }
    }
};

TEST_F(CoverViewTest, CardsShrinkAndSinkWithTheirDistanceFromTheMiddle)
{
    CoverView* view = coverView(3, 200, 0.25f);
    // The cards are 0, 200 and 400 from the middle at spacing 200, so the scale is 1 - 0.25 per
    // step and the depth drops by 20 per step.
    const float scales[] = {1, 0.75f, 0.5f};
    const int depths[] = {1000, 980, 960};
    for (unsigned int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(cardAt(view, i)->getPositionX(), 200 + 200 * i);
        EXPECT_FLOAT_EQ(cardAt(view, i)->getScale(), scales[i]) << i;
        EXPECT_EQ(cardAt(view, i)->getZOrder(), depths[i]) << i;
    }
    EXPECT_EQ(view->getCurCardIndex(), 1);

    CoverView* far = coverView(4, 100, 0.5f);
    // The last card is 300 away at spacing 100, so the plain formula gives 1 - 3 * 0.5 = -0.5, and
    // a negative scale would flip the card.
    EXPECT_FLOAT_EQ(cardAt(far, 3)->getScale(), 0)
        << "three steps away: shrunk to nothing, not mirrored";
}

TEST_F(CoverViewTest, CardsAddedWithoutATagAreTaggedWithTheirIndex)
{
    CoverView* view = CoverView::create(CCRect(0, 0, 400, 200), CCSize(2000, 200), 200, 0.25f);
    root->addChild(view);
    for (int i = 0; i < 3; ++i)
    {
        view->addCard(card());
    }
    for (unsigned int i = 0; i < 3; ++i)
    {
        // updateCards is not called in this test, so these are the depths from addCard itself.
        EXPECT_EQ(cardAt(view, i)->getZOrder(), 1000 - (int)i);
        EXPECT_EQ(cardAt(view, i)->getTag(), (int)i + 1);
    }
    CCNode* tagged = card();
    view->addCard(tagged, 5, 42);
    EXPECT_EQ(tagged->getTag(), 42);
    EXPECT_EQ(tagged->getZOrder(), 5);
    CCNode* ordered = card();
    view->addCard(ordered, 7);
    // The default tag is the card's place in the view, here the fifth; the explicit tag 42 before
    // it does not shift the count.
    EXPECT_EQ(ordered->getTag(), 5);
}

TEST_F(CoverViewTest, AReleasedDragSnapsTheNearestCardToTheMiddle)
{
    CoverView* view = coverView(3, 200, 0.25f);
    down(300, 100);
    move(160, 100);
    // The finger went from 300 to 160 and the strip follows it one to one. The cards now stand at
    // 60, 260 and 460, so the second is nearest to the middle at 200.
    EXPECT_FLOAT_EQ(stripX(view), -140);
    EXPECT_TRUE(view->isMoved());
    up(160, 100);
    settle(0.1f);
    EXPECT_GT(stripX(view), -200) << "still moving";
    EXPECT_LT(stripX(view), -140);
    settle(0.2f);
    EXPECT_FLOAT_EQ(stripX(view), -200) << "the second card, 60 right of the middle, moved 60 left";
    EXPECT_FLOAT_EQ(cardAt(view, 1)->getScale(), 1);
    EXPECT_FLOAT_EQ(cardAt(view, 0)->getScale(), 0.75f);
    EXPECT_EQ(cardAt(view, 1)->getZOrder(), 1000);
    EXPECT_EQ(view->getCurCardIndex(), 2);
}

TEST_F(CoverViewTest, ATapOnASideCardScrollsItToTheMiddleAndOnTheMiddleCardCallsTheHandler)
{
    // In a view 600 wide the middle is at 300 and the cards stand at 300, 400 and 500, so the tap
    // at 500 hits the third one, 200 from the middle.
    CoverView* view = coverView(3, 100, 0.25f, 600);
    view->setCallBack(handler("record('chosen')"));
    tap(500, 100);
    EXPECT_EQ(calls(), Calls{}) << "a side card scrolls first";
    settle(0.25f);
    // At constant speed the strip would be at about -100 by now, half of its 200.
    EXPECT_LT(stripX(view), -100) << "ease-out: most of the way in half the time";
    settle(0.5f);
    EXPECT_FLOAT_EQ(stripX(view), -200);
    EXPECT_EQ(view->getCurCardIndex(), 3);

    tap(300, 100);
    EXPECT_EQ(calls(), Calls{"chosen(3)"});
    settle(0.5f);
    EXPECT_FLOAT_EQ(stripX(view), -200) << "the middle card does not scroll";
}

TEST_F(CoverViewTest, AReleaseNearTheStartCountsAsATapAndMovesOutsideTheViewDoNotScroll)
{
    CoverView* view = coverView(3, 100, 0.25f, 600);
    view->setCallBack(handler("record('chosen')"));
    down(300, 100);
    move(303, 100);
    up(303, 100);
    EXPECT_EQ(calls(), Calls{"chosen(1)"}) << "the strip stayed within 5 points of its start";

    down(300, 100);
    move(250, 250);
    // The 3 points are left over from the first touch: a tap on the middle card does not scroll
    // the strip back.
    EXPECT_FLOAT_EQ(stripX(view), 3) << "outside the view rectangle nothing scrolls";
    EXPECT_TRUE(view->isMoved()) << "but the touch has moved";
    up(250, 250);
    EXPECT_FALSE(view->isMoved());
}

TEST_F(CoverViewTest, CardIndexesOutsideTheCardsAndBadLayoutsAreRefused)
{
    CoverView* view = coverView(3, 100, 0.25f, 600);
    // With three cards the valid indexes are 1 to 3, so both 0 and 4 fall just outside and the
    // target offset stays at the middle, 300.
    view->setCurCardIndex(0);
    view->setCurCardIndex(4);
    EXPECT_FLOAT_EQ(view->getOffsetPosition().x, 300);
    view->setCurCardIndex(2);
    settle(0.3f);
    EXPECT_EQ(view->getCurCardIndex(), 2);

    uitest::LogCapture log;
    EXPECT_EQ(CoverView::create(CCRect(0, 0, 400, 200), CCSize(100, 100), 0, 0.2f), nullptr);
    EXPECT_TRUE(log.contains("CoverView: card spacing 0 refused"));
    // The two setters treat bad values differently: a spacing of -5 is ignored and 100 stays,
    // while a scale step of -1 is clamped to 0.
    view->setDisDistance(-5);
    EXPECT_FLOAT_EQ(view->getDisDistance(), 100);
    view->setDisScale(-1);
    EXPECT_FLOAT_EQ(view->getDisScale(), 0);
    view->updateCards();
    EXPECT_FLOAT_EQ(cardAt(view, 2)->getScale(), 1) << "no scale step: every card full size";

    CoverView* empty = coverView(0, 100, 0.25f);
    empty->snap();
    settle(0.3f);
    EXPECT_FLOAT_EQ(stripX(empty), 0) << "no card, no snap";
}

TEST_F(CoverViewTest, AViewThatLeftTheSceneKeepsItsCardsForWhenItComesBack)
{
    CoverView* view = coverView(3, 100, 0.25f, 600);
    // The root's reference goes with the removal, so this one keeps the view alive through the
    // pool drain until it is added again.
    view->retain();
    view->setCallBack(handler("record('chosen')"));
    view->removeFromParentAndCleanup(false);
    enginetest::drainPool();
    root->addChild(view);
    view->release();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 3u);
    tap(300, 100);
    EXPECT_EQ(calls(), Calls{"chosen(1)"});
}

TEST_F(CoverViewTest, TheHandlerGoesWithTheView)
{
    CoverView* view = CoverView::create(CCRect(0, 0, 400, 200), CCSize(100, 100), 100, 0.2f);
    view->retain();
    const int id = handler("record('chosen')");
    view->setCallBack(id);
    // The view was never added to a parent, so after this release only the autorelease pool still
    // holds it, and draining the pool destroys it.
    view->release();
    enginetest::drainPool();
    lua_State* L = engine->getLuaState();
    // Pushes the function registered under the id, or nil once the id has been released; the stack
    // is emptied at the end because the Lua state is shared with the fixture.
    toluafix_get_function_by_refid(L, id);
    EXPECT_TRUE(lua_isnil(L, -1)) << "released";
    lua_settop(L, 0);
}

TEST_F(CoverViewTest, ACopyOfADescribedViewHasAStripOverItsBox)
{
    GameUI* described =
        build("{\"class\": \"CoverView\", \"layout\": {\"layoutW\": 300, \"layoutH\": 150}}");
    CoverView* prototype = dynamic_cast<CoverView*>(described);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->getScrollView(), nullptr) << "no strip until it is initialised";
    CoverView* copy = dynamic_cast<CoverView*>(prototype->copy());
    ASSERT_NE(copy, nullptr);
    copy->autorelease();
    ASSERT_NE(copy->getScrollView(), nullptr);
    EXPECT_TRUE(copy->getViewSize().equals(CCSize(300, 150)));
    // The description names neither spacing nor scale step, so the copy has the defaults, 100 and
    // 0.2.
    EXPECT_FLOAT_EQ(copy->getDisDistance(), 100);
    EXPECT_FLOAT_EQ(copy->getDisScale(), 0.2f);
    EXPECT_TRUE(copy->getContentSize().equals(CCSize(300, 150)));
}

} // namespace
