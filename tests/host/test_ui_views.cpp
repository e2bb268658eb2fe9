// The view tree: order, tags, hit testing, coordinates, transitions and animations on the
// driven clock, and lifetimes (a view that goes stops hearing notifications).
#include <gtest/gtest.h>

#include <thread>

#include "base/Clock.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/support/UITestSupport.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

using namespace host;

namespace {

// The tests build small trees through add(), which hangs a new view under the given parent or,
// without one, under the root controller's view. Time moves when a test calls frames() or
// seconds(), so what is checked before such a call is the immediate effect and what is checked
// after it is the deferred one.
class Views : public hosttest::UIKitTest
{
protected:
    std::shared_ptr<UIView> add(const CGRect& frame, UIView* parent = nullptr)
    {
        std::shared_ptr<UIView> view = UIView::create(frame);
        (parent ? parent : root->view())->addSubview(view);
        return view;
    }
};

TEST_F(Views, SubviewOrderAndIndexInsertion)
{
    std::shared_ptr<UIView> a = add(CGRectMake(0, 0, 10, 10));
    std::shared_ptr<UIView> b = add(CGRectMake(0, 0, 10, 10));
    std::shared_ptr<UIView> c = UIView::create();
    root->view()->insertSubviewAtIndex(c, 0);
    std::shared_ptr<UIView> d = UIView::create();
    // Inserting c at 0 gave c, a, b; placing d directly below b makes it c, a, d, b. Later in the
    // list means nearer the front.
    root->view()->insertSubviewBelowSubview(d, b.get());
    const auto& list = root->view()->subviews();
    // ASSERT and not EXPECT, because the indexing below needs the four entries to be there.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], c);
    EXPECT_EQ(list[1], a);
    EXPECT_EQ(list[2], d);
    EXPECT_EQ(list[3], b);
    // adding to another superview leaves the first; removing twice does nothing
    a->addSubview(b);
    EXPECT_EQ(b->superview(), a.get());
    // Left are c, a and d: b moved under a without an explicit removal from its old parent.
    EXPECT_EQ(root->view()->subviews().size(), 3u);
    b->removeFromSuperview();
    b->removeFromSuperview();
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(b->window(), nullptr);
    EXPECT_EQ(a->window(), window);
}

TEST_F(Views, ViewWithTagSearchesTheSubtreeAndMayFindNothing)
{
    std::shared_ptr<UIView> panel = add(CGRectMake(0, 0, 100, 100));
    std::shared_ptr<UIView> bar = add(CGRectMake(0, 0, 10, 10), panel.get());
    bar->setTag(8888);
    // The tagged bar is a grandchild of the view searched, so looking through direct subviews
    // alone would miss it.
    EXPECT_EQ(root->view()->viewWithTag(8888), bar);
    EXPECT_EQ(root->view()->viewWithTag(112), nullptr);
}

TEST_F(Views, HitTestingSkipsHiddenFadedAndRefusingViews)
{
    std::shared_ptr<UIView> back = add(CGRectMake(0, 0, 200, 200));
    std::shared_ptr<UIView> clear = add(CGRectMake(0, 0, 200, 200), back.get());
    // The four views tile the top row in steps of 50: hidden from 0, faded from 50, refusing from
    // 100 and the label from 150. The x values 25, 75, 125 and 175 below hit the middle of each.
    std::shared_ptr<UIView> hidden = add(CGRectMake(0, 0, 50, 50), clear.get());
    hidden->setHidden(true);
    std::shared_ptr<UIView> faded = add(CGRectMake(50, 0, 50, 50), clear.get());
    // Small but not zero: a view this faint counts as gone for touches, so comparing alpha with
    // exactly 0 would not be enough.
    faded->setAlpha(0.005);
    std::shared_ptr<UIView> refusing = add(CGRectMake(100, 0, 50, 50), clear.get());
    refusing->setUserInteractionEnabled(false);
    // Accepts touches itself, yet its parent refuses them. A refusing view must take its whole
    // subtree out of the search, not just itself.
    std::shared_ptr<UIView> insideRefusing = add(CGRectMake(0, 0, 50, 50), refusing.get());
    std::shared_ptr<UILabel> label = UILabel::create(CGRectMake(150, 0, 50, 50));
    clear->addSubview(label);

    // clear views still take touches; the others let them through to what lies under them
    for (double x : {25.0, 75.0, 125.0, 175.0})
    {
        EXPECT_EQ(window->hitTest(CGPointMake(x, 25)), clear.get()) << "at x " << x;
    }
    std::shared_ptr<UIView> shown = add(CGRectMake(10, 100, 20, 20), clear.get());
    EXPECT_EQ(window->hitTest(CGPointMake(15, 105)), shown.get());
    // a subview sticking out of its parent takes no touch outside the parent
    std::shared_ptr<UIView> small = add(CGRectMake(300, 0, 10, 10));
    // In the window it spans x 320 to 350 while its parent ends at 310, so the point 330,5 lies on
    // it but outside the parent.
    std::shared_ptr<UIView> outside = add(CGRectMake(20, 0, 30, 10), small.get());
    EXPECT_NE(window->hitTest(CGPointMake(330, 5)), outside.get());
}

TEST_F(Views, CoordinatesFollowFramesAndScrollOffsets)
{
    std::shared_ptr<UIView> panel = add(CGRectMake(100, 50, 200, 200));
    std::shared_ptr<UIView> inner = add(CGRectMake(10, 20, 50, 50), panel.get());
    CGRect inWindow = inner->frameInWindow();
    EXPECT_DOUBLE_EQ(inWindow.origin.x, 110);
    EXPECT_DOUBLE_EQ(inWindow.origin.y, 70);
    // A bounds origin of 15 scrolls the content up by 15: the inner view moves from 50 + 20 = 70
    // to 55 in the window, with its frame unchanged.
    panel->setBounds(CGRectMake(0, 15, 200, 200));
    EXPECT_DOUBLE_EQ(inner->frameInWindow().origin.y, 55);
    // The way back subtracts the same offsets: 115 - 110 = 5 across and 60 - 55 = 5 down.
    CGPoint local = inner->convertPointFromWindow(CGPointMake(115, 60));
    EXPECT_DOUBLE_EQ(local.x, 5);
    EXPECT_DOUBLE_EQ(local.y, 5);
}

TEST_F(Views, TransitionTakesThePlaceAtOnceAndCompletesOnALaterTurn)
{
    std::shared_ptr<UIView> container = add(CGRectMake(0, 0, 300, 200));
    std::shared_ptr<UIView> first = add(CGRectMake(0, 0, 10, 10), container.get());
    std::shared_ptr<UIView> current = add(CGRectMake(0, 0, 10, 10), container.get());
    std::shared_ptr<UIView> last = add(CGRectMake(0, 0, 10, 10), container.get());
    std::shared_ptr<UIView> next = UIView::create();
    // A weak pointer lets the callback reach the old view without owning it. A captured shared_ptr
    // would keep the view alive and spoil the expiry checks below.
    std::weak_ptr<UIView> weakCurrent = current;
    bool finished = false;
    // Even with a duration of 0 the completion waits for a later turn, so callers may finish their
    // own set-up after this call returns.
    UIView::transitionFromView(current, next, 0, 0, [&, weakCurrent](bool done) {
        finished = done;
        // the callers remove the old view themselves: it is gone already
        if (std::shared_ptr<UIView> old = weakCurrent.lock())
        {
            old->removeFromSuperview();
        }
    });
    // Drops the test's own reference, so if the view still lives after this it is the transition
    // that holds it.
    current.reset();
    // The new view takes index 1, between first and last, so what lay above and below the old view
    // keeps its order.
    EXPECT_EQ(container->subviews()[1], next);
    EXPECT_EQ(container->subviews().size(), 3u);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(weakCurrent.expired()) << "kept until the transition ends";
    frames(1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(weakCurrent.expired());
}

TEST_F(Views, AnimationsRunOnTheClockAndCompleteWhenTheyEnd)
{
    std::shared_ptr<UIView> card = add(CGRectMake(0, 100, 50, 50));
    bool done = false;
    // The block runs inside this call, so its captures by reference are in order here. The
    // completion runs later and needs done to be still in scope, which it is until the test ends.
    UIView::animateWithDuration(
        0.3, [&] { card->setFrame(CGRectMake(0, 0, 50, 50)); }, [&](bool) { done = true; });
    EXPECT_DOUBLE_EQ(card->frame().origin.y, 0) << "the model value changes at once";
    EXPECT_DOUBLE_EQ(card->presentationFrame().origin.y, 100);
    seconds(0.15);
    double midway = card->presentationFrame().origin.y;
    // Half of the 0.3 seconds has passed, which would be 50 on a straight line from 100 to 0. The
    // range 20 to 80 leaves room for an easing curve.
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 80);
    EXPECT_FALSE(done);
    // Together with the first wait this makes 0.35 seconds, past the end at 0.3.
    seconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(card->presentationFrame().origin.y, 0);

    // without animations the values jump and the completion still comes a turn later
    UIView::setAnimationsEnabled(false);
    done = false;
    UIView::animateWithDuration(
        0.3, [&] { card->setAlpha(0.5); }, [&](bool) { done = true; });
    // With animations on, the presentation value was still the old one right after the call; here
    // it has the new value before a frame has run.
    EXPECT_DOUBLE_EQ(card->presentationAlpha(), 0.5);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
}

// A view of the SDK's kind: it hears a notification while it lives.
class ObservingView : public UIView
{
public:
    // The registered callback holds a bare this, so it has to be taken out before the object is
    // gone.
    ~ObservingView() override { NSNotificationCenter::defaultCenter()->removeObserver(this); }
    void initWithFrame(const CGRect& frame) override
    {
        UIView::initWithFrame(frame);
        // Registered here and not in a constructor, so a second call of initWithFrame would
        // register again and count a notification twice.
        NSNotificationCenter::defaultCenter()->addObserver(
            this, "getBoundInfoNotification", [this](const NSNotification&) { heard++; });
    }
    // Static so that the count can still be read after the view has been destroyed.
    static int heard;
};
int ObservingView::heard = 0;

TEST_F(Views, AViewThatGoesStopsHearingNotifications)
{
    // A static outlives a single test, so a repeated run in the same process would otherwise start
    // from the old count.
    ObservingView::heard = 0;
    std::shared_ptr<ObservingView> view = makeView<ObservingView>(CGRectMake(0, 0, 10, 10));
    root->view()->addSubview(view);
    std::weak_ptr<ObservingView> weak = view;
    // From here on the superview is the view's owner; the weak pointer observes without adding to
    // the count.
    view.reset();
    NSNotificationCenter::defaultCenter()->postNotificationName("getBoundInfoNotification");
    EXPECT_EQ(ObservingView::heard, 1);
    // its superview was its last owner: removing it releases it at once
    weak.lock()->removeFromSuperview();
    EXPECT_TRUE(weak.expired());
    NSNotificationCenter::defaultCenter()->postNotificationName("getBoundInfoNotification");
    EXPECT_EQ(ObservingView::heard, 1);
}

TEST_F(Views, TargetsAndRecognizersThatWentAreNeverCalled)
{
    auto receiver = std::make_shared<int>(0);
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(10, 10, 100, 40));
    root->view()->addSubview(button);
    // A bare pointer into the receiver, valid while that lives. The callback writes through it, so
    // a call after the reset below would touch freed memory; the button must check the weak target
    // first.
    int* count = receiver.get();
    int calls = 0;
    // The weak pointer serves as a sign of life for the target and does not keep it alive. As it
    // points to const void, an object of another type can stand as target, here a plain int.
    button->addTarget(
        std::weak_ptr<const void>(receiver),
        [&calls, count](UIControl*) {
            calls++;
            (*count)++;
        },
        UIControlEventTouchUpInside);
    tapView(button.get());
    EXPECT_EQ(calls, 1);
    receiver.reset();
    tapView(button.get());
    EXPECT_EQ(calls, 1);

    auto target = std::make_shared<int>(0);
    int recognized = 0;
    std::shared_ptr<UIView> area = add(CGRectMake(200, 10, 100, 100));
    area->addGestureRecognizer(UITapGestureRecognizer::create(
        std::weak_ptr<const void>(target), [&](UIGestureRecognizer*) { recognized++; }));
    tap(250, 50);
    // The recognizer stays on its view; with its target gone the second tap is no longer reported,
    // so the count remains 1.
    target.reset();
    tap(250, 50);
    EXPECT_EQ(recognized, 1);
}

TEST_F(Views, ControlsWinOverRecognizersAboveThemAndDeeperRecognizersWin)
{
    std::shared_ptr<UIView> form = add(CGRectMake(0, 0, 400, 300));
    int formTaps = 0, buttonTaps = 0, backTaps = 0;
    // An empty target means no owner to watch, and the callback does run. That must be told apart
    // from a target that has died, since expired() is true for both.
    form->addGestureRecognizer(
        UITapGestureRecognizer::create({}, [&](UIGestureRecognizer*) { formTaps++; }));
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeSystem);
    button->setFrame(CGRectMake(10, 10, 100, 40));
    button->addTarget(
        {}, [&](UIControl*) { buttonTaps++; }, UIControlEventTouchUpInside);
    form->addSubview(button);
    std::shared_ptr<UIView> back = add(CGRectMake(200, 10, 80, 40), form.get());
    back->addGestureRecognizer(
        UITapGestureRecognizer::create({}, [&](UIGestureRecognizer*) { backTaps++; }));
    std::shared_ptr<UIImageView> icon = UIImageView::create(CGRectMake(0, 0, 20, 20));
    back->addSubview(icon);

    tapView(button.get());
    // The button lies inside the form, whose recognizer would also match this tap; the control
    // takes it and the form hears nothing.
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(formTaps, 0);
    // The back area starts at 200,10, so this point is 5,5 within its 20 x 20 icon. The touch
    // falls through to the area, whose recognizer wins over the form's.
    tap(205, 15); // on the back area's image, which takes no touches itself
    EXPECT_EQ(backTaps, 1);
    EXPECT_EQ(formTaps, 0);
    tap(300, 200);
    EXPECT_EQ(formTaps, 1);
    // a touch that travels is no tap
    drag(300, 200, 40);
    EXPECT_EQ(formTaps, 1);
}

TEST_F(Views, TreeChangesFromAnotherThreadHappenOnTheMainQueue)
{
    std::shared_ptr<UIView> view = UIView::create(CGRectMake(0, 0, 10, 10));
    std::thread worker([&] { root->view()->addSubview(view); });
    // Joining first means the worker's call has returned, so a superview still empty afterwards
    // shows that the change was put off and not merely slow. It also keeps the lambda's references
    // valid.
    worker.join();
    EXPECT_EQ(view->superview(), nullptr) << "not touched from the other thread";
    // A driven frame runs the main queue, and the waiting change is made there.
    frames(1);
    EXPECT_EQ(view->superview(), root->view());
    // a view that is in no window may be built anywhere
    std::shared_ptr<UIView> offscreen = UIView::create();
    std::shared_ptr<UIView> child = UIView::create();
    std::thread builder([&] { offscreen->addSubview(child); });
    builder.join();
    // No frame runs before this check: in a tree outside a window the change is made directly on
    // the calling thread.
    EXPECT_EQ(child->superview(), offscreen.get());
}

} // namespace
