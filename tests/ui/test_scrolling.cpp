// The scroll view and the text strip: drags through the touch dispatcher move the content only
// along the scrolling axis and within its bounds, a flick coasts on the driven scheduler with a
// decaying speed, positions and container sizes follow their rules, the bar shows only over
// taller content, a hidden view claims nothing, the clip box follows every ancestor's scale;
// the strip takes its queued lines in turn and hides when the last has left.
#include <cmath>
#include <string>

#include "CCScale9Sprite.h"
#include "engine/support/CoreTestSupport.h"
#include "ui/GameScrollStrip.h"
#include "ui/GameScrollView.h"
#include "ui/TypesetUI.h"
#include "ui/UIClipRects.h"
#include "ui/UISettings.h"
#include "ui/support/UITestSupport.h"

// Drives GameScrollView and GameScrollStrip with simulated touches and hand-fed time steps and
// compares positions after each one. In the scroll view tests a vertical container's y is the
// scroll offset: it equals the view's height at the start of the content and the content's height
// at the end. Touches move it at once, while coasting happens only when enginetest::tick runs the
// scheduler, so a drag without ticks shows the drag alone. The strip tests mostly call update()
// themselves and follow a line from the waiting queue to the strip's children and out again.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace QZRM;

namespace {

// The length of one scheduler step in the coasting and ticker tests.
const float kFrame = 1.0f / 60;

class ScrollViewTest : public uitest::UITest
{
protected:
    // The pictures are provided before a view is created, since the scroll bar's track and thumb
    // are made from them.
    void SetUp() override
    {
        UITest::SetUp();
        provideToolkitPictures();
    }

    // A vertical view 200 x 300 at the origin over content of that height, showing its start.
    GameScrollView* verticalView(float contentHeight)
    {
        // The container hangs from its top: y 300, the view's height, shows the start, and a
        // larger y brings up what lies further down. For content of 1000 the offset therefore runs
        // from 300 to 1000.
        CCNode* container = CCNode::create();
        container->setContentSize(CCSize(200, contentHeight));
        container->setPosition(ccp(0, 300));
        GameScrollView* view = GameScrollView::create(CCSize(200, 300), container);
        root->addChild(view);
        return view;
    }

    float offsetY(GameScrollView* view) { return view->getContainer()->getPositionY(); }

    // A drag from (x, y) by the steps, one move each.
    void drag(float x, float y, float dx, float dy, int steps)
    {
        // The finger is lifted where the last move ended, so the release adds no distance. No time
        // passes here either, so the view does not coast.
        down(x, y);
        for (int i = 1; i <= steps; ++i)
        {
            move(x + dx * i, y + dy * i);
        }
        up(x + dx * steps, y + dy * steps);
    }
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithinItsBoundsAndAStepBeyondThemIsNotTaken)
{
    GameScrollView* view = verticalView(1000);
    drag(100, 100, 0, 20, 3);
    EXPECT_FLOAT_EQ(offsetY(view), 360) << "three moves of 20 points up";

    // A step that would leave the range is refused whole, not shortened: 960 + 50 = 1010 is past
    // 1000, so the offset stays at 960 and does not go to 1000.
    view->getContainer()->setPositionY(960);
    drag(100, 100, 0, 50, 1);
    EXPECT_FLOAT_EQ(offsetY(view), 960) << "1010 lies past the end: the content stays";

    // The same holds at the other end: 300 - 10 = 290 is less than the view's height.
    view->getContainer()->setPositionY(300);
    drag(100, 200, 0, -10, 1);
    EXPECT_FLOAT_EQ(offsetY(view), 300) << "nothing lies above the start";
}

TEST_F(ScrollViewTest, OnlyTheLargerWholeDeltaOfADiagonalCountsAndOnlyAlongTheScrollingAxis)
{
    GameScrollView* view = verticalView(1000);
    struct Case
    {
        float dx, dy, expected;
    } cases[] = {
        {10, 10, 300},    // equal whole parts: nothing
        {10.9f, 10, 300}, // 10 and 10 once truncated
        {5, 12, 312},     // mostly vertical: the vertical part alone
        {30, 12, 300},    // mostly horizontal: a vertical view does not move
    };
    for (const Case& c : cases)
    {
        // The offset is put back to the start for each case, so the expected values do not build
        // on one another.
        view->getContainer()->setPositionY(300);
        drag(100, 100, c.dx, c.dy, 1);
        EXPECT_FLOAT_EQ(offsetY(view), c.expected) << c.dx << ", " << c.dy;
    }

    // The second view stands at x 250, clear of the first one, which covers x 0 to 200, so the
    // touches at x 300 reach only this one.
    GameScrollView* horizontal = verticalView(300);
    horizontal->setDirection(GameScrollView::kHorizontal);
    horizontal->getContainer()->setContentSize(CCSize(600, 300));
    horizontal->getContainer()->setPosition(ccp(0, 300));
    horizontal->setPosition(ccp(250, 0));
    // With content 600 wide in a view of 200, x runs from 0 at the start down to negative values.
    // The drag of -30 is taken; the next would lead to -30 + 40 = 10, beyond the start, and is
    // refused.
    drag(300, 100, -30, 4, 1);
    EXPECT_FLOAT_EQ(horizontal->getContainer()->getPositionX(), -30);
    drag(300, 100, 40, 0, 1);
    EXPECT_FLOAT_EQ(horizontal->getContainer()->getPositionX(), -30)
        << "x = 10 lies before the start";
}

TEST_F(ScrollViewTest, AFlickCoastsFrameByFrameWithADecayingSpeedUntilItStops)
{
    // The content is so tall that the end is out of reach, which leaves the decay as the only
    // thing that stops the coasting.
    GameScrollView* view = verticalView(100000);
    down(100, 100);
    move(100, 140);
    up(100, 140);
    EXPECT_FLOAT_EQ(offsetY(view), 340);
    enginetest::tick(kFrame); // the scheduler starts the step's timer
    enginetest::tick(kFrame);
    EXPECT_FLOAT_EQ(offsetY(view), 380) << "the first step moves by the last delta";
    enginetest::tick(kFrame);
    // Only the step is cut to whole points, the speed keeps its fraction: 38.8 * 0.97 = 37.636
    // moves 37, giving 455. Carrying on from the cut 38 would give 36.86 and end at 454.
    EXPECT_FLOAT_EQ(offsetY(view), 418) << "then 40 x 0.97 = 38.8, in whole points";
    enginetest::tick(kFrame);
    EXPECT_FLOAT_EQ(offsetY(view), 455) << "37.636";

    float last = offsetY(view);
    int frames = 0;
    // isDragging() stays true while the view coasts. A speed of 40 falling by 3 percent a frame
    // drops below 1 after about 122 frames, so the limit of 1000 only keeps a failing test from
    // looping for ever.
    while (frames < 1000 && view->isDragging())
    {
        enginetest::tick(kFrame);
        EXPECT_GE(offsetY(view), last);
        last = offsetY(view);
        ++frames;
    }
    EXPECT_FALSE(view->isDragging()) << "the speed decays below a point";
    EXPECT_TRUE(view->getVelocity().equals(CCPointZero));
    enginetest::tick(kFrame);
    EXPECT_FLOAT_EQ(offsetY(view), last) << "and the content rests";

    // a new touch stops the coasting at once
    view->getContainer()->setPositionY(300);
    down(100, 100);
    move(100, 140);
    up(100, 140);
    // The second touch lands before a single tick has run, so the offset is still the 340 of the
    // drag, and the tick must leave it there.
    down(100, 100);
    enginetest::tick(kFrame);
    EXPECT_FLOAT_EQ(offsetY(view), 340);
    up(100, 100);
}

TEST_F(ScrollViewTest, CoastingEndsAtTheBoundWithoutCrossingIt)
{
    GameScrollView* view = verticalView(1000);
    // The drag leads from 900 to 940 and the first coasting step to 980. The next would reach
    // 1018, so it is refused and the coasting ends, leaving the content 20 points short of its
    // bound.
    view->getContainer()->setPositionY(900);
    down(100, 100);
    move(100, 140);
    up(100, 140);
    for (int i = 0; i < 20; ++i)
    {
        enginetest::tick(kFrame);
        EXPECT_LE(offsetY(view), 1000);
    }
    EXPECT_FLOAT_EQ(offsetY(view), 980) << "940, then 980; 980 + 38.8 would cross 1000";
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, ScrollPositionsAndContainerSizesFollowTheirRules)
{
    GameScrollView* view = verticalView(1000);
    struct Case
    {
        // The offset is 300 minus the position, held between 300 and 1000: -100 gives 400 and -700
        // gives 1000. A position of 5 would give 295 and is held at 300, and -5000 is held at
        // 1000.
        float position, expected;
    } cases[] = {{0, 300}, {5, 300}, {-100, 400}, {-700, 1000}, {-5000, 1000}};
    for (const Case& c : cases)
    {
        view->scrollToPos(c.position);
        EXPECT_FLOAT_EQ(offsetY(view), c.expected) << c.position;
    }

    // content shorter than the view, the end in view (mode 0): the content's own height
    view->setContainerSize(CCSize(200, 100));
    // Mode 0 sets the offset to the new content height, 100, which is less than the view's 300.
    // The next scrollToPos brings it back to 300, because for short content the start is the only
    // position.
    EXPECT_FLOAT_EQ(offsetY(view), 100);
    view->scrollToPos(-50);
    EXPECT_FLOAT_EQ(offsetY(view), 300) << "short content has only its start";

    // mode 1 shows the start of the new content, other modes keep the offset
    view->setAutoDown(1);
    // The offset is moved away from both ends first, so that a jump to the start (300) can be told
    // from an offset left alone (500).
    view->getContainer()->setPositionY(500);
    view->setContainerSize(CCSize(200, 2000));
    EXPECT_FLOAT_EQ(offsetY(view), 300);
    view->setAutoDown(5);
    view->getContainer()->setPositionY(500);
    view->setContainerSize(CCSize(200, 3000));
    EXPECT_FLOAT_EQ(offsetY(view), 500);
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().width, 200)
        << "only the scrolling extent changes";
}

TEST_F(ScrollViewTest, TheBarShowsOnlyOverTallerContentAndTheThumbIsTheViewsShare)
{
    GameScrollView* view = verticalView(900);
    ASSERT_NE(view->getTrack(), nullptr) << "the bar's pictures load";
    EXPECT_FALSE(view->getTrack()->isVisible()) << "the bar is off until switched on";
    view->setShowScrollBar(true);
    view->layoutScrollBar();
    EXPECT_TRUE(view->getTrack()->isVisible());
    EXPECT_FLOAT_EQ(view->getTrack()->getPreferredSize().height, 300);
    // The thumb's height is the view's share of the content: 300 * 300 / 900 = 100. It then
    // travels over the remaining 200 points, from y 200 at the start to y 0 at the end.
    EXPECT_FLOAT_EQ(view->getThumb()->getPreferredSize().height, 100) << "content three views high";
    EXPECT_FLOAT_EQ(view->getThumb()->getPositionY(), 200)
        << "at the start the thumb touches the top";
    view->scrollToPos(-5000);
    EXPECT_FLOAT_EQ(view->getThumb()->getPositionY(), 0) << "at the end the bottom";

    view->setContainerSize(CCSize(200, 300));
    EXPECT_FALSE(view->getTrack()->isVisible()) << "content as high as the view";
    // With a content height of 0 the share would be a division by zero, so the thumb's numbers are
    // checked for NaN and the view is drawn once in that state.
    view->setContainerSize(CCSize(200, 0));
    EXPECT_FALSE(view->getTrack()->isVisible()) << "empty content: no bar";
    EXPECT_FALSE(std::isnan(view->getThumb()->getPositionY()));
    EXPECT_FALSE(std::isnan(view->getThumb()->getPreferredSize().height));
    drawRoot();
}

TEST_F(ScrollViewTest, AViewThatIsNotShownClaimsNoTouch)
{
    CCNode* parent = CCNode::create();
    root->addChild(parent);
    CCNode* container = CCNode::create();
    container->setContentSize(CCSize(200, 1000));
    container->setPosition(ccp(0, 300));
    GameScrollView* view = GameScrollView::create(CCSize(200, 300), container);
    parent->addChild(view);
    // Hiding the parent leaves the view's own flag set, so this fails if the view looks only at
    // itself. The same drag after showing the parent moves 2 * 20 points, which proves that the
    // touches do hit the view.
    parent->setVisible(false);
    drag(100, 100, 0, 20, 2);
    EXPECT_FLOAT_EQ(container->getPositionY(), 300);
    parent->setVisible(true);
    drag(100, 100, 0, 20, 2);
    EXPECT_FLOAT_EQ(container->getPositionY(), 340);
}

TEST_F(ScrollViewTest, TheClipBoxIsTheViewsBoxThroughEveryAncestorsScale)
{
    // The window puts the view at 10 + 2 * 5 = 20 and doubles its 50 x 40 to 100 x 80, so the clip
    // box spans x 20 to 120 and y 20 to 100.
    CCNode* window = CCNode::create();
    window->setScale(2);
    window->setPosition(ccp(10, 10));
    root->addChild(window);
    // content larger than the view, from its lower left corner
    CCLayerColor* content = CCLayerColor::create(ccc4(255, 0, 0, 255), 80, 60);
    GameScrollView* view = GameScrollView::create(CCSize(50, 40), content);
    view->setPosition(ccp(5, 5));
    window->addChild(view);

    const CCRect clip = clipRectOf(view);
    EXPECT_FLOAT_EQ(clip.origin.x, 20);
    EXPECT_FLOAT_EQ(clip.origin.y, 20);
    EXPECT_FLOAT_EQ(clip.size.width, 100);
    EXPECT_FLOAT_EQ(clip.size.height, 80);

    drawRoot();
    EXPECT_EQ(pixelAt(110, 90).r, 255) << "the far corner of the scaled view shows its content";
    // Without clipping, the doubled content would reach x 180 and y 140, so this point and the
    // next would both be red. They lie on the content but outside the box.
    EXPECT_EQ(pixelAt(130, 50).r, 0) << "the content right of the box is cut";
    EXPECT_EQ(pixelAt(60, 110).r, 0) << "and above it";
    // The clip stack is shared by everything drawn, so a rectangle left on it would cut whatever
    // comes next.
    EXPECT_EQ(clipRectCount(), 0u) << "every push is popped";
}

// -- the text strip

class ScrollStripTest : public uitest::UITest
{
protected:
    GameScrollStrip* strip(float width = 500)
    {
        // The strip is built from a layout description, as in a real window, with its width
        // written into the JSON text.
        GameScrollStrip* made = dynamic_cast<GameScrollStrip*>(build(
            "{\"class\": \"AutoScrollStrip\", \"layout\": {\"layoutW\": " + std::to_string(width) +
            ", \"layoutH\": 30}}"));
        root->addChild(made);
        return made;
    }

    // The lines on the strip, in child order.
    std::vector<TypesetUI*> shown(GameScrollStrip* strip)
    {
        // The strip may have other children, so only the typeset lines are collected.
        std::vector<TypesetUI*> lines;
        CCObject* child = NULL;
        CCARRAY_FOREACH(strip->getChildren(), child)
        {
            if (TypesetUI* line = dynamic_cast<TypesetUI*>(child))
            {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Reads a line still waiting to enter. It leaves the queue once it does, so tests fetch its
    // width before the first update.
    TypesetUI* queued(GameScrollStrip* strip, unsigned int i)
    {
        return (TypesetUI*)strip->getWaitingLines()->objectAtIndex(i);
    }
};

TEST_F(ScrollStripTest, LinesEnterOneAfterAnotherOnceTheLastLeavesTheSpacingFree)
{
    GameScrollStrip* s = strip();
    s->appendText("first line of the news", 18, 0xFFFFFF);
    s->appendText("second", 18, 0xFFFFFF);
    const float firstWidth = queued(s, 0)->getTextSize().width;
    ASSERT_GT(firstWidth, 50);
    EXPECT_FLOAT_EQ(queued(s, 0)->getPositionX(), 500) << "a line waits at the right edge";

    // The step that lets a line in does not move it yet: it stands at 500 after this one and at
    // 498 after the next.
    s->update(0.01f);
    ASSERT_EQ(shown(s).size(), 1u) << "an empty strip takes the first line at once";
    EXPECT_FLOAT_EQ(shown(s)[0]->getPositionX(), 500);
    s->update(0.01f);
    EXPECT_FLOAT_EQ(shown(s)[0]->getPositionX(), 498) << "two points a step";

    TypesetUI* first = shown(s)[0];
    int steps = 0;
    while (shown(s).size() == 1 && steps < 2000)
    {
        s->update(0.01f);
        ++steps;
    }
    ASSERT_EQ(shown(s).size(), 2u);
    // The strip is 500 wide and the spacing 40, so the first line's right end must be left of 460.
    // Adding back the two points of the last step shows that the second line did not come a step
    // late or early.
    EXPECT_LT(first->getPositionX() + firstWidth, 460)
        << "the second enters once the first leaves 40 points";
    EXPECT_GE(first->getPositionX() + firstWidth + 2, 460) << "and not before";
}

TEST_F(ScrollStripTest, TheStripHidesWhenTheLastLineHasLeftAndAppendingShowsItAgain)
{
    GameScrollStrip* s = strip();
    s->appendText("news", 18, 0xFFFFFF);
    const float width = queued(s, 0)->getTextSize().width;
    int steps = 0;
    while (s->isVisible() && steps < 2000)
    {
        s->update(0.01f);
        ++steps;
    }
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(shown(s).empty());
    // enters at 500, then 2 points a step until its right end is left of -20
    EXPECT_EQ(steps, 1 + (int)std::floor((500 + width + 20) / 2) + 1);
    // Appending shows the strip at once, before any update has let the new line in.
    s->appendText("more", 18, 0xFFFFFF);
    EXPECT_TRUE(s->isVisible());
}

TEST_F(ScrollStripTest, ARepeatingStripRunsItsLinesAgainAndStaysShown)
{
    GameScrollStrip* s = strip();
    s->setRepeat(true);
    s->appendText("again and again", 18, 0xFFFFFF);
    for (int i = 0; i < 2000; ++i)
    {
        s->update(0.01f);
        ASSERT_TRUE(s->isVisible()) << "step " << i;
    }
    // After leaving, the line goes back to the queue, so it is either on the strip or waiting. A
    // sum of 2 would mean it was doubled, 0 that it was lost.
    EXPECT_EQ(shown(s).size() + s->getWaitingLines()->count(), 1u) << "the one line goes round";
}

TEST_F(ScrollStripTest, AnEmptyLineDoesNotHoldBackTheLinesBehindIt)
{
    GameScrollStrip* s = strip();
    s->appendText("", 18, 0xFFFFFF);
    s->appendText("after the empty one", 18, 0xFFFFFF);
    // A single update has to get past the empty line and let in the one behind it, so the line on
    // the strip has a width.
    s->update(0.01f);
    ASSERT_EQ(shown(s).size(), 1u);
    EXPECT_GT(shown(s)[0]->getTextSize().width, 0);
}

TEST_F(ScrollStripTest, ACopyMovesOnTheSchedulerFromItsFirstLine)
{
    GameScrollStrip* prototype = dynamic_cast<GameScrollStrip*>(
        build("{\"class\": \"AutoScrollStrip\", \"layout\": {\"layoutW\": 300, \"layoutH\": 30}}"));
    GameScrollStrip* copy = dynamic_cast<GameScrollStrip*>(prototype->copy());
    ASSERT_NE(copy, nullptr);
    // copy() hands over a reference, which autorelease gives up; root holds the strip from then
    // on.
    copy->autorelease();
    root->addChild(copy);
    copy->appendText("ticker", 18, 0xFFFFFF);
    // Nothing calls update() here, so the copy must have scheduled itself. The first tick starts
    // the timer, the second lets the line in at the right edge of 300, and the third moves it by
    // two points to 298.
    enginetest::tick(kFrame); // the scheduler starts the timer
    enginetest::tick(kFrame); // the line enters
    enginetest::tick(kFrame);
    ASSERT_EQ(shown(copy).size(), 1u);
    EXPECT_FLOAT_EQ(shown(copy)[0]->getPositionX(), 298);

    // drawn within its box
    drawRoot();
    EXPECT_EQ(clipRectCount(), 0u);
}

} // namespace
