/*
 * Feeds touches to CCTouchDispatcher and checks which delegates hear them and in what order.
 * Recorders append their calls to one global log, which the tests compare with an expected list.
 * Targeted delegates are asked about each touch on its own and may claim or swallow it; standard
 * delegates then get the touches left over as one set. Several tests change the registrations from
 * a recorder's hook while a dispatch is running. The two view tests start one step earlier, with
 * raw finger ids and pixel positions that a PlainView turns into touches for the dispatcher.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "CCDirector.h"
#include "CCEGLViewProtocol.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCTouchHandler.h"
#include "engine/support/PlainView.h"

using namespace cocos2d;

namespace {

// Shared by all recorders, so the list shows the order of calls across delegates. It outlives a
// test, which is why SetUp clears it.
std::vector<std::string> g_calls;

// A delegate that writes "<name>:<event>" for every call it gets.
class Recorder : public CCObject, public CCTouchDelegate
{
public:
    // claims is the answer that ccTouchBegan gives: true takes the touch, false declines it.
    Recorder(const std::string& name, bool claims = true)
        : m_name(name)
        , m_claims(claims)
    {}

    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        // Logged before the hook runs, so the entry is there whatever the hook does to the
        // dispatcher.
        g_calls.push_back(m_name + ":began");
        if (onBegan)
            onBegan();
        return m_claims;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { g_calls.push_back(m_name + ":moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { g_calls.push_back(m_name + ":ended"); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { g_calls.push_back(m_name + ":cancelled"); }

    void ccTouchesBegan(CCSet* touches, CCEvent*) override { record("touchesBegan", touches); }
    void ccTouchesMoved(CCSet* touches, CCEvent*) override { record("touchesMoved", touches); }
    void ccTouchesEnded(CCSet* touches, CCEvent*) override { record("touchesEnded", touches); }
    void ccTouchesCancelled(CCSet* touches, CCEvent*) override
    {
        record("touchesCancelled", touches);
    }

    // Runs inside ccTouchBegan, that is, in the middle of a dispatch; tests use it to add or
    // remove delegates there. An empty function means no hook.
    std::function<void()> onBegan;
    // Positions from the latest set event alone, in the set's order, so a test can tell which
    // touches arrived and not just how many.
    std::vector<CCPoint> lastInView;

private:
    // Writes the set's size into the entry, for example "layer:touchesBegan(1)".
    void record(const char* what, CCSet* touches)
    {
        g_calls.push_back(m_name + ":" + what + "(" + std::to_string(touches->count()) + ")");
        lastInView.clear();
        for (CCSetIterator it = touches->begin(); it != touches->end(); ++it)
        {
            lastInView.push_back(((CCTouch*)*it)->getLocationInView());
        }
    }

    std::string m_name;
    bool m_claims;
};

// Gives each test a new dispatcher and a set holding one touch, and keeps the creating reference
// of each recorder until TearDown. A delegate therefore stays alive even when the dispatcher drops
// it in mid-dispatch.
class TouchDispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        dispatcher = new CCTouchDispatcher();
        dispatcher->init();
        touch = new CCTouch();
        // Touch id 0 at (10, 20); one test recognises the touch by this x.
        touch->setTouchInfo(0, 10, 20);
        touches = new CCSet();
        // The set retains the touch, so the fixture's own reference still needs its release in
        // TearDown.
        touches->addObject(touch);
    }
    void TearDown() override
    {
        dispatcher->release();
        touches->release();
        touch->release();
        for (Recorder* r : recorders)
            r->release();
    }

    // The fixture owns the result; tests must not release it.
    Recorder* make(const std::string& name, bool claims = true)
    {
        Recorder* r = new Recorder(name, claims);
        recorders.push_back(r);
        return r;
    }

    // Passes the fixture's whole set straight to touches() with the kind of event.
    void send(unsigned int kind) { dispatcher->touches(touches, &event, kind); }

    CCTouchDispatcher* dispatcher = nullptr;
    CCTouch* touch = nullptr;
    CCSet* touches = nullptr;
    CCEvent event;
    std::vector<Recorder*> recorders;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(TouchDispatcherTest, TargetedDelegatesAreAskedLowestPriorityNumberFirst)
{
    // All three decline, so the touch travels through the whole list, and -5, 0, 10 comes out
    // although they were added as 10, -5, 0.
    dispatcher->addTargetedDelegate(make("late", false), 10, false);
    dispatcher->addTargetedDelegate(make("early", false), -5, false);
    dispatcher->addTargetedDelegate(make("middle", false), 0, false);
    send(CCTOUCHBEGAN);
    EXPECT_EQ(g_calls, (Calls{"early:began", "middle:began", "late:began"}));
}

TEST_F(TouchDispatcherTest, AmongEqualPrioritiesTheOneAddedLastIsAskedFirst)
{
    dispatcher->addTargetedDelegate(make("first", false), 1, false);
    dispatcher->addTargetedDelegate(make("second", false), 1, false);
    send(CCTOUCHBEGAN);
    EXPECT_EQ(g_calls, (Calls{"second:began", "first:began"}));
}

TEST_F(TouchDispatcherTest, SwallowedTouchReachesNoLaterDelegate)
{
    dispatcher->addTargetedDelegate(make("button"), 1, true);
    dispatcher->addTargetedDelegate(make("scroll"), 2, false);
    // Priority 0 is lower than the button's 1, yet the layer hears nothing: targeted delegates
    // come before standard ones whatever the numbers.
    dispatcher->addStandardDelegate(make("layer"), 0);
    send(CCTOUCHBEGAN);
    send(CCTOUCHMOVED);
    send(CCTOUCHENDED);
    EXPECT_EQ(g_calls, (Calls{"button:began", "button:moved", "button:ended"}));
}

TEST_F(TouchDispatcherTest, ClaimWithoutSwallowingLeavesTheTouchToOthers)
{
    // Third argument false: the claim lets scroll hear the touch end but does not stop cover or
    // the layer from getting it.
    dispatcher->addTargetedDelegate(make("scroll"), 0, false);
    dispatcher->addTargetedDelegate(make("cover"), 5, false);
    dispatcher->addStandardDelegate(make("layer"), 0);
    send(CCTOUCHBEGAN);
    send(CCTOUCHENDED);
    EXPECT_EQ(g_calls, (Calls{"scroll:began", "cover:began", "layer:touchesBegan(1)",
                              "scroll:ended", "cover:ended", "layer:touchesEnded(1)"}));
}

TEST_F(TouchDispatcherTest, OnlyTheDelegatesThatClaimedATouchHearItMoveAndEnd)
{
    // Registered as swallowing, but it declines. Swallowing takes effect with a claim, so the next
    // delegate is still asked.
    dispatcher->addTargetedDelegate(make("declines", false), 0, true);
    dispatcher->addTargetedDelegate(make("claims"), 1, true);
    send(CCTOUCHBEGAN);
    send(CCTOUCHMOVED);
    send(CCTOUCHCANCELLED);
    send(CCTOUCHMOVED); // the touch is no longer claimed by anyone
    EXPECT_EQ(g_calls,
              (Calls{"declines:began", "claims:began", "claims:moved", "claims:cancelled"}));
}

TEST_F(TouchDispatcherTest, StandardDelegatesGetOnlyTheTouchesNobodySwallowed)
{
    CCTouch* other = new CCTouch();
    other->setTouchInfo(1, 5, 5);
    touches->addObject(other);
    // The set holds the touch now, so it goes away with the set.
    other->release();

    // claims exactly one of the two touches
    class OneTouch : public Recorder
    {
    public:
        OneTouch(CCTouch* wanted)
            : Recorder("one")
            , m_wanted(wanted)
        {}
        bool ccTouchBegan(CCTouch* t, CCEvent* e) override
        {
            // Keeps the log entry but replaces the base class's answer with the comparison below.
            Recorder::ccTouchBegan(t, e);
            return t == m_wanted;
        }
        // Compared by address, not retained; the set keeps the touch alive.
        CCTouch* m_wanted;
    };
    OneTouch* one = new OneTouch(other);
    // make() builds plain recorders, so this one is handed to the fixture by hand to be released
    // in TearDown.
    recorders.push_back(one);
    dispatcher->addTargetedDelegate(one, 1, true);
    Recorder* layer = make("layer");
    dispatcher->addStandardDelegate(layer, 0);
    send(CCTOUCHBEGAN);
    ASSERT_EQ(layer->lastInView.size(), 1u);
    // x is 10, so the touch left over is the fixture's at (10, 20); the swallowed one was at (5,
    // 5).
    EXPECT_EQ(layer->lastInView[0].x, 10);
    EXPECT_EQ(g_calls.back(), "layer:touchesBegan(1)");
}

TEST_F(TouchDispatcherTest, DelegateRemovedDuringDispatchHearsNothingMore)
{
    Recorder* closer = make("closer", false);
    Recorder* victim = make("victim", false);
    // victim comes right after closer in the list being walked, so the removal has to count at
    // once and not just from the next dispatch.
    closer->onBegan = [&] { dispatcher->removeDelegate(victim); };
    dispatcher->addTargetedDelegate(closer, 0, false);
    dispatcher->addTargetedDelegate(victim, 1, false);
    send(CCTOUCHBEGAN);
    // The hook runs again and removes a delegate that is already gone, which changes nothing.
    send(CCTOUCHBEGAN);
    EXPECT_EQ(g_calls, (Calls{"closer:began", "closer:began"}));
    EXPECT_EQ(dispatcher->findHandler(victim), nullptr);
}

TEST_F(TouchDispatcherTest, DelegateAddedDuringDispatchJoinsFromTheNextTouch)
{
    Recorder* opener = make("opener", false);
    Recorder* window = make("window", false);
    opener->onBegan = [&] {
        // The hook also runs in the second dispatch, when window is registered already.
        if (!dispatcher->findHandler(window))
            dispatcher->addTargetedDelegate(window, -1, true);
    };
    dispatcher->addTargetedDelegate(opener, 0, false);
    send(CCTOUCHBEGAN);
    // window's -1 would put it before opener, but it joins once the running dispatch is over.
    EXPECT_EQ(g_calls, (Calls{"opener:began"}));
    g_calls.clear();
    send(CCTOUCHBEGAN);
    EXPECT_EQ(g_calls, (Calls{"window:began", "opener:began"}));
}

TEST_F(TouchDispatcherTest, SetPriorityReordersAndRemoveAllEmpties)
{
    Recorder* a = make("a", false);
    Recorder* b = make("b", false);
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(b, 1, false);
    // Moves a from 0 to 2, past b at 1.
    dispatcher->setPriority(2, a);
    send(CCTOUCHBEGAN);
    EXPECT_EQ(g_calls, (Calls{"b:began", "a:began"}));
    dispatcher->removeAllDelegates();
    g_calls.clear();
    send(CCTOUCHBEGAN);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(TouchDispatcherTest, DelegatesAreRetainedOnceWhileRegistered)
{
    Recorder* r = make("r");
    // Compared as a difference, so the check does not depend on how many references exist already.
    unsigned int before = r->retainCount();
    dispatcher->addTargetedDelegate(r, 0, true);
    dispatcher->addTargetedDelegate(r, 3, true); // a second registration is ignored
    EXPECT_EQ(r->retainCount(), before + 1);
    // One call for one touch shows that the second registration added no second handler.
    send(CCTOUCHBEGAN);
    EXPECT_EQ(g_calls.size(), 1u);
    dispatcher->removeDelegate(r);
    EXPECT_EQ(r->retainCount(), before);
}

TEST_F(TouchDispatcherTest, NothingIsDispatchedWhileDispatchIsOff)
{
    dispatcher->addStandardDelegate(make("layer"), 0);
    dispatcher->setDispatchEvents(false);
    // Goes through touchesBegan, where the switch takes effect, and not through send(), which
    // calls touches() directly.
    dispatcher->touchesBegan(touches, &event);
    EXPECT_TRUE(g_calls.empty());
    dispatcher->setDispatchEvents(true);
    dispatcher->touchesBegan(touches, &event);
    // One entry: the touch that came while dispatch was off was dropped, not saved up.
    EXPECT_EQ(g_calls, (Calls{"layer:touchesBegan(1)"}));
}

TEST_F(TouchDispatcherTest, ViewTurnsFramePixelsIntoDesignPointsAndKeepsOneTouchPerFinger)
{
    enginetest::PlainView view;
    view.setFrameSize(200, 100);
    view.setTouchDelegate(dispatcher);
    Recorder* layer = make("layer");
    dispatcher->addStandardDelegate(layer, 0);

    // The platform's finger id can be any number; the view maps it to a touch of its own.
    int id = 7;
    float x = 50, y = 30;
    view.handleTouchesBegin(1, &id, &x, &y);
    ASSERT_EQ(layer->lastInView.size(), 1u);
    // With just a frame size set, a pixel is a design point: (50, 30) arrives as (50, 30), with y
    // not flipped.
    EXPECT_EQ(layer->lastInView[0].x, 50);
    EXPECT_EQ(layer->lastInView[0].y, 30);

    x = 60;
    view.handleTouchesMove(1, &id, &x, &y);
    int unknown = 8;
    view.handleTouchesMove(1, &unknown, &x, &y); // a finger that is not down: dropped
    // Lifting the finger frees its id, so the second end below finds no touch for it.
    view.handleTouchesEnd(1, &id, &x, &y);
    view.handleTouchesEnd(1, &id, &x, &y); // already up: dropped
    EXPECT_EQ(g_calls,
              (Calls{"layer:touchesBegan(1)", "layer:touchesMoved(1)", "layer:touchesEnded(1)"}));
    view.setTouchDelegate(nullptr);
}

TEST_F(TouchDispatcherTest, ViewRefusesMoreFingersThanItHasTouches)
{
    enginetest::PlainView view;
    view.setFrameSize(200, 100);
    view.setTouchDelegate(dispatcher);
    Recorder* layer = make("layer");
    dispatcher->addStandardDelegate(layer, 0);

    // Two fingers more than the view can hold.
    int ids[CC_MAX_TOUCHES + 2];
    float xs[CC_MAX_TOUCHES + 2], ys[CC_MAX_TOUCHES + 2];
    for (int i = 0; i < CC_MAX_TOUCHES + 2; ++i)
    {
        // Distinct ids, so each counts as a finger of its own.
        ids[i] = 100 + i;
        xs[i] = (float)i;
        ys[i] = 1;
    }
    view.handleTouchesBegin(CC_MAX_TOUCHES + 2, ids, xs, ys);
    // The surplus two are dropped, and the rest still arrive as a single set.
    EXPECT_EQ(g_calls, (Calls{"layer:touchesBegan(" + std::to_string(CC_MAX_TOUCHES) + ")"}));
    // Cancels the held touches together, in one set of the same size.
    view.cancelAllTouches();
    EXPECT_EQ(g_calls.back(), "layer:touchesCancelled(" + std::to_string(CC_MAX_TOUCHES) + ")");
    view.setTouchDelegate(nullptr);
}

// A window stack rebuilds its children while a button's touch is being dispatched: the button
// leaves (its delegate is removed) and comes back (added again) inside one dispatch.
TEST_F(TouchDispatcherTest, DelegateRemovedAndAddedAgainDuringDispatchStaysOnce)
{
    Recorder* button = make("button", false);
    // Both changes are asked for during a dispatch, so the dispatcher has to honour their order:
    // the later add must win over the earlier removal.
    button->onBegan = [&] {
        dispatcher->removeDelegate(button);
        dispatcher->addTargetedDelegate(button, 1, true);
    };
    dispatcher->addTargetedDelegate(button, 1, true);
    send(CCTOUCHBEGAN);
    g_calls.clear();
    // Without the hook the second dispatch changes nothing and shows what the first one left
    // behind.
    button->onBegan = nullptr;
    send(CCTOUCHBEGAN);
    // Exactly one entry: the button was neither lost nor registered twice.
    EXPECT_EQ(g_calls, (Calls{"button:began"}));
    EXPECT_NE(dispatcher->findHandler(button), nullptr);
}

TEST_F(TouchDispatcherTest, DelegateAddedAndRemovedAgainDuringDispatchIsGone)
{
    Recorder* opener = make("opener", false);
    Recorder* window = make("window", false);
    // The reverse order: the removal comes while the add may still be waiting for the dispatch to
    // end, and it must cancel that add.
    opener->onBegan = [&] {
        dispatcher->addTargetedDelegate(window, -1, true);
        dispatcher->removeDelegate(window);
    };
    dispatcher->addTargetedDelegate(opener, 0, false);
    send(CCTOUCHBEGAN);
    g_calls.clear();
    opener->onBegan = nullptr;
    send(CCTOUCHBEGAN);
    EXPECT_EQ(g_calls, (Calls{"opener:began"}));
    EXPECT_EQ(dispatcher->findHandler(window), nullptr);
}

TEST(TouchDispatcherDefaults, DispatchesEvents)
{
    // Asks the director's shared dispatcher, with no call that switches dispatch on.
    EXPECT_TRUE(CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
}
