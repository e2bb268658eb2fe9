// CCScrollView: offsets and bounds, dragging through the touch dispatcher, deceleration and
// bounce-back through the scheduler, and the clip it draws with.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>
#include <vector>

#include "cocos2d.h"
#include "CCScrollView.h"
#include "support/HeadlessGL.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Length of one scheduler step at 60 frames per second, in seconds.
const float kFrame = 1.0f / 60.0f;

// Counts the delegate calls, so a test can tell whether a move was reported as well as made.
class ScrollWatcher : public CCScrollViewDelegate
{
public:
    int scrolls = 0;
    int zooms = 0;
    void scrollViewDidScroll(CCScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(CCScrollView*) override { ++zooms; }
};

// Records the scissor state in force while it draws.
class ScissorProbe : public CCNode
{
public:
    bool enabled = false;
    GLint box[4] = {0, 0, 0, 0};
    void draw() override
    {
        // Read during the draw because the view puts the earlier scissor state back once its visit
        // is over.
        enabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glGetIntegerv(GL_SCISSOR_BOX, box);
    }
};

// Holds a 300 x 200 view on 600 x 800 content, so offsets within bounds run from -300 to 0 across
// and from -600 to 0 up. Time and touches come only from the helpers: tick steps the scheduler,
// and send passes touches to the dispatcher.
class ScrollViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCEGLView* glView = enginetest::headlessView(960, 640);
        ASSERT_NE(glView, nullptr);
        director = CCDirector::sharedDirector();
        director->setOpenGLView(glView);

        content = CCLayer::create();
        content->setContentSize(CCSizeMake(600, 800));
        view = CCScrollView::create(CCSizeMake(300, 200), content);
        ASSERT_NE(view, nullptr);
        // create returns an autoreleased view; this reference keeps it for the whole test and is
        // given back in TearDown.
        view->retain();
        view->setDelegate(&watcher);
    }
    void TearDown() override
    {
        // Leaving takes the view's schedules and touch registration out of the director, which
        // later tests share. Tests that did not enter the view have nothing to undo.
        if (view->isRunning())
            view->onExit();
        view->release();
        for (CCTouch* touch : touches)
            touch->release();
    }

    // The view must be running for its schedules and touch registration to be live.
    void enter() { view->onEnter(); }

    // Advances time without a clock, so 60 frames are one second however fast the test runs.
    void tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            director->getScheduler()->update(kFrame);
    }

    // Touches in GL coordinates (origin bottom left), sent through the director's dispatcher.
    void send(int phase, CCTouch* touch, float x, float y)
    {
        // CCTouch stores view coordinates, whose y runs downwards: in the 640 high window, y 100
        // becomes 540.
        float viewY = director->getWinSize().height - y;
        // Also moves the touch's former point into its previous location, from which the distance
        // of a move is taken. That is why one touch object serves a whole drag.
        touch->setTouchInfo(touch->getID(), x, viewY);
        CCSet set;
        set.addObject(touch);
        CCEvent event;
        CCTouchDispatcher* dispatcher = director->getTouchDispatcher();
        switch (phase)
        {
        case 0:
            dispatcher->touchesBegan(&set, &event);
            break;
        case 1:
            dispatcher->touchesMoved(&set, &event);
            break;
        default:
            dispatcher->touchesEnded(&set, &event);
            break;
        }
    }
    CCTouch* newTouch(int id)
    {
        // The vector owns this reference, so the touch outlives the sets it is put into; TearDown
        // releases it.
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(id, 0, 0);
        touches.push_back(touch);
        return touch;
    }
    // The touch ends where it last moved to, so lifting it adds no distance, and the single move
    // decides the speed of what follows. Each drag takes a new id from the number of touches made
    // so far.
    void drag(float x0, float y0, float x1, float y1)
    {
        CCTouch* touch = newTouch((int)touches.size() + 1);
        send(0, touch, x0, y0);
        send(1, touch, x1, y1);
        send(2, touch, x1, y1);
    }

    CCDirector* director = nullptr;
    CCLayer* content = nullptr;
    CCScrollView* view = nullptr;
    ScrollWatcher watcher;
    std::vector<CCTouch*> touches;
};

TEST_F(ScrollViewTest, TheContainerSitsAtTheOriginWithTheViewsSizes)
{
    EXPECT_EQ(view->getContainer(), content);
    EXPECT_EQ(content->getParent(), view);
    EXPECT_TRUE(content->getAnchorPoint().equals(CCPointZero));
    EXPECT_TRUE(view->getContentOffset().equals(CCPointZero));
    EXPECT_TRUE(view->getViewSize().equals(CCSizeMake(300, 200)));
    EXPECT_TRUE(view->getContentSize().equals(CCSizeMake(600, 800)))
        << "the content size is the container's";
    // The lower bound is view size minus content size: 300 - 600 = -300 and 200 - 800 = -600.
    EXPECT_TRUE(view->minContainerOffset().equals(ccp(-300, -600)));
    EXPECT_TRUE(view->maxContainerOffset().equals(CCPointZero));
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_EQ(view->getDirection(), kCCScrollViewDirectionBoth);

    CCScrollView* own = CCScrollView::create(CCSizeMake(50, 50));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->getContainer(), nullptr) << "without a container the view makes an empty layer";
}

TEST_F(ScrollViewTest, OffsetsAreKeptInBoundsOnlyWithoutBouncing)
{
    view->setContentOffset(ccp(50, -1000));
    EXPECT_TRUE(view->getContentOffset().equals(ccp(50, -1000)))
        << "a bounceable view takes any offset";
    EXPECT_EQ(watcher.scrolls, 1);

    view->setBounceable(false);
    struct Case
    {
        CCPoint given;
        CCPoint kept;
    };
    // Each axis is clamped separately: the first case exceeds both bounds, the second the lower
    // one across and the upper one up, and the third lies inside and stays as given.
    const Case cases[] = {{ccp(50, -1000), ccp(0, -600)},
                          {ccp(-400, 10), ccp(-300, 0)},
                          {ccp(-120, -300), ccp(-120, -300)}};
    for (const Case& c : cases)
    {
        view->setContentOffset(c.given);
        EXPECT_TRUE(view->getContentOffset().equals(c.kept)) << c.given.x << "," << c.given.y;
    }
}

TEST_F(ScrollViewTest, AVerticalDragMovesTheContentAndThenDecelerates)
{
    enter();
    view->setDirection(kCCScrollViewDirectionVertical);
    view->setContentOffset(ccp(0, -300));

    // The drag covers 30 across and 40 up; only the 40 counts, and -300 + 40 = -260.
    drag(150, 100, 180, 140);
    EXPECT_TRUE(view->getContentOffset().equals(ccp(0, -260)))
        << "only the vertical part of the drag counts";

    // The last move's distance keeps going, shrinking each frame. (A new schedule may wait a
    // frame before its first step, so the steps are found rather than counted.)
    std::vector<float> steps;
    float previous = view->getContentOffset().y;
    for (int i = 0; i < 5; ++i)
    {
        tick();
        float now = view->getContentOffset().y;
        if (now != previous)
            steps.push_back(now - previous);
        previous = now;
    }
    ASSERT_GE(steps.size(), 2u);
    EXPECT_FLOAT_EQ(steps[0], 40.0f);
    EXPECT_FLOAT_EQ(steps[1], 40.0f * 0.95f);
    // Steps shrinking by 0.95 from 40 would add up to 40 / 0.05 = 800, far beyond the 260 left to
    // the upper bound. So the checks below also show that the bound holds the motion.
    tick(200);
    float settled = view->getContentOffset().y;
    tick(10);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, settled) << "the motion dies out";
    EXPECT_LE(settled, 0.0f);
    EXPECT_GE(settled, -600.0f);
}

TEST_F(ScrollViewTest, AHorizontalViewIgnoresVerticalDrags)
{
    enter();
    view->setDirection(kCCScrollViewDirectionHorizontal);
    // The first drag must leave the offset at zero, because the second is measured from there.
    drag(150, 100, 150, 160);
    EXPECT_TRUE(view->getContentOffset().equals(CCPointZero));
    drag(150, 100, 100, 100);
    EXPECT_TRUE(view->getContentOffset().equals(ccp(-50, 0)));
}

TEST_F(ScrollViewTest, DraggingPastTheBoundsStopsAtTheInsetAndSpringsBack)
{
    enter();
    // From the origin, 100 points up would pull the content 100 past its top; the inset is a
    // fifth of the view height.
    drag(150, 50, 150, 150);
    // The inset is 200 / 5 = 40, so the drag of 100 is cut off there.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 40.0f);

    // Two seconds of frames, to let the return finish.
    tick(120);
    EXPECT_NEAR(view->getContentOffset().y, 0.0f, 0.01f) << "the content returns inside its bounds";
    EXPECT_NEAR(view->getContentOffset().x, 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotTaken)
{
    enter();
    // x 400 lies to the right of the view, which covers 0 to 300, although the content is 600
    // wide.
    drag(400, 100, 400, 150);
    EXPECT_TRUE(view->getContentOffset().equals(CCPointZero));
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, AViewWithTouchesSwitchedOffOnlyMovesWhenTold)
{
    // Switched off before entering, so the view is already without touches when it starts running.
    view->setTouchEnabled(false);
    enter();
    drag(150, 100, 150, 150);
    EXPECT_TRUE(view->getContentOffset().equals(CCPointZero));
    view->setContentOffset(ccp(-10, 0));
    EXPECT_TRUE(view->getContentOffset().equals(ccp(-10, 0)));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetArrivesAfterItsDuration)
{
    enter();
    view->setContentOffsetInDuration(ccp(-200, -100), 0.5f);
    // 15 frames are 0.25 of the 0.5 seconds. The offset is only required to be on its way, since
    // the start may lag a frame; the next 30 frames go well past the end.
    tick(15);
    CCPoint halfway = view->getContentOffset();
    EXPECT_LT(halfway.x, 0.0f);
    EXPECT_GT(halfway.x, -200.0f);
    tick(30);
    EXPECT_NEAR(view->getContentOffset().x, -200.0f, 0.01f);
    EXPECT_NEAR(view->getContentOffset().y, -100.0f, 0.01f);
    EXPECT_GT(watcher.scrolls, 1) << "the delegate hears the steps of the move";
}

TEST_F(ScrollViewTest, NodesAreVisibleWhileTheyOverlapTheView)
{
    CCNode* far = CCNode::create();
    far->setContentSize(CCSizeMake(10, 10));
    far->setAnchorPoint(CCPointZero);
    far->setPosition(ccp(400, 0));
    content->addChild(far);

    EXPECT_FALSE(view->isNodeVisible(far));
    // The node covers 400 to 410 of the content. The view first shows 0 to 300, and at offset -150
    // it shows 150 to 450.
    view->setContentOffset(ccp(-150, 0));
    EXPECT_TRUE(view->isNodeVisible(far));
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainer)
{
    CCNode* child = CCNode::create();
    view->addChild(child, 3, 7);
    EXPECT_EQ(child->getParent(), content);
    EXPECT_EQ(content->getChildByTag(7), child);
}

TEST_F(ScrollViewTest, ZoomStaysWithinItsLimits)
{
    // The view's zoom limits are both 1: pinches and calls cannot change the scale.
    view->setZoomScale(2.0f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.0f);
}

TEST_F(ScrollViewTest, TheClipIsTheViewsScreenRectangleInsideAnyEnclosingClip)
{
    ScissorProbe* probe = new ScissorProbe();
    probe->autorelease();
    content->addChild(probe);
    view->setPosition(ccp(50, 30));

    // GL state outlasts a test, so the scissor test is switched off to give the first visit a
    // known start.
    glDisable(GL_SCISSOR_TEST);
    view->visit();
    EXPECT_TRUE(probe->enabled);
    EXPECT_EQ(std::vector<GLint>(probe->box, probe->box + 4),
              (std::vector<GLint>{50, 30, 300, 200}));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "no clip before, none after";

    glEnable(GL_SCISSOR_TEST);
    glScissor(10, 20, 100, 50);
    view->visit();
    // The clip is the overlap of both rectangles: across from 50 to min(350, 110) = 60 wide, up
    // from 30 to min(230, 70) = 40 high.
    EXPECT_EQ(std::vector<GLint>(probe->box, probe->box + 4), (std::vector<GLint>{50, 30, 60, 40}));
    GLint after[4];
    glGetIntegerv(GL_SCISSOR_BOX, after);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(std::vector<GLint>(after, after + 4), (std::vector<GLint>{10, 20, 100, 50}))
        << "the enclosing clip survives";
    glDisable(GL_SCISSOR_TEST);

    view->setClippingToBounds(false);
    view->visit();
    // The probe still held true from the visit before, so false proves that it was drawn again,
    // this time without a clip.
    EXPECT_FALSE(probe->enabled);
}

} // namespace
