/*
 * Drives cocos2d actions frame by frame and checks where their targets end up, when the actions
 * leave the manager and who still owns what afterwards. A typical test attaches a node to the
 * running root, starts an action and calls frames(n): the first frame starts the action and later
 * ones add 0.1 s apiece, so n frames give (n - 1) * 0.1 s of progress. Small probe actions record
 * the progress they receive or remove their own target in mid-step. The table-driven easing test
 * and the spline and camera tests call the objects directly, without frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "common/CaseNames.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/RunningRootTest.h"
#include "common/LogCapture.h"

USING_NS_CC;
using enginetest::JournalNode;

namespace {

class Actions : public enginetest::RunningRootTest
{
protected:
    // Journal nodes write into it through its address, so their events can still be read once the
    // node itself is gone.
    std::vector<std::string> journal;
};

TEST_F(Actions, MoveToReachesItsEndOverItsDuration)
{
    CCNode* node = CCNode::create();
    root->addChild(node);
    node->runAction(CCMoveTo::create(1.0f, ccp(100, 0)));

    frames(6); // start + 0.5 s
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    // Five more frames bring the elapsed time to 1.0 s. The finished action must then leave the
    // manager by itself, hence the count of 0.
    frames(5);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, SequenceRunsItsActionsInTurn)
{
    CCNode* node = CCNode::create();
    root->addChild(node);
    node->runAction(CCSequence::create(CCMoveBy::create(0.5f, ccp(10, 0)),
                                       CCMoveBy::create(0.5f, ccp(0, 10)), NULL));

    // At 0.5 s the first move is complete and the second has made no visible progress, so x is 10
    // while y is still 0. Moves that overlapped in time would already show in y.
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    frames(5);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
}

TEST_F(Actions, AnActionThatRemovesItsOwnTargetEndsCleanly)
{
    JournalNode* node = JournalNode::create("node", &journal);
    root->addChild(node);
    node->runAction(CCSequence::create(CCDelayTime::create(0.2f), CCRemoveSelf::create(), NULL));
    // a second action on the same target, later in its list
    node->runAction(CCMoveBy::create(10.0f, ccp(100, 0)));
    // Draining the pool gives up the creation references first, so from here the tree and the
    // action manager decide when the node dies.
    enginetest::drainPool();

    // The starting frame plus 0.3 s covers the 0.2 s delay and the removal after it. The
    // ten-second move is far from finished and has to go with its target.
    frames(4);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "node:cleanup") != journal.end());

    // the manager let go of the node at the end of its update; nothing holds it now
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "node:deleted") != journal.end());
    // Further frames would touch the deleted node if the manager had kept an entry for it.
    frames(3);
}

TEST_F(Actions, AnInstantCallbackMayRemoveTheTarget)
{
    // The selector macro needs a CCObject method that takes the node. The count lives in the
    // object, so the test keeps its own reference to read it after the action is done.
    class Remover : public CCObject
    {
    public:
        void removeIt(CCNode* node)
        {
            node->removeFromParentAndCleanup(true);
            ++calls;
        }
        int calls = 0;
    };
    Remover* remover = new Remover();
    CCNode* node = CCNode::create();
    root->addChild(node);
    node->runAction(CCCallFuncN::create(remover, callfuncN_selector(Remover::removeIt)));
    frames(3);
    // The callback cleans up the node whose action is being stepped, and must still be counted
    // exactly once over three frames.
    EXPECT_EQ(remover->calls, 1);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // the action holds the remover until the pool lets the action go
    enginetest::drainPool();
    // The one reference left is the one from new. A higher count would mean that the action still
    // holds the remover.
    EXPECT_EQ(remover->retainCount(), 1u);
    remover->release();
}

TEST_F(Actions, ActionsOfANodeOutsideTheTreeWait)
{
    CCNode* node = CCNode::create();
    // The node is not running yet, so its action is added paused. Entering the running tree
    // resumes it.
    node->runAction(CCMoveBy::create(0.2f, ccp(10, 0)));
    frames(5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);

    root->addChild(node);
    // The earlier wait does not count as elapsed time. These five frames start the move and give
    // it 0.4 s, and since progress stops at 1 the node ends at 10, not beyond.
    frames(5);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
}

TEST_F(Actions, TheSameActionObjectRunsOnce)
{
    gctest::LogCapture log;
    CCNode* node = CCNode::create();
    root->addChild(node);
    CCAction* move = CCMoveBy::create(1.0f, ccp(10, 0));
    node->runAction(move);
    // The second call with the same object is refused with a log line instead of a second entry,
    // which would step one action twice per frame.
    node->runAction(move);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_TRUE(log.contains("already running"));
}

TEST_F(Actions, StopByTagAndGetByTag)
{
    CCNode* node = CCNode::create();
    root->addChild(node);
    CCAction* a = CCMoveBy::create(1.0f, ccp(10, 0));
    a->setTag(3);
    node->runAction(a);
    // The rotation keeps its default tag, so the lookup and the stop by tag 3 must leave it alone.
    node->runAction(CCRotateBy::create(1.0f, 90));
    EXPECT_EQ(node->getActionByTag(3), a);

    node->stopActionByTag(3);
    EXPECT_EQ(node->getActionByTag(3), (CCAction*)NULL);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatAndRepeatForever)
{
    CCNode* counted = CCNode::create();
    CCNode* forever = CCNode::create();
    root->addChild(counted);
    root->addChild(forever);
    counted->runAction(CCRepeat::create(CCMoveBy::create(0.2f, ccp(1, 0)), 3));
    forever->runAction(CCRepeatForever::create(CCMoveBy::create(0.2f, ccp(1, 0))));

    // Twelve frames give 1.1 s. Three passes of 0.2 s end at 0.6 s with x = 3, while the endless
    // repeat has made about 5.5 passes; the bound of 4.5 leaves it one pass of slack.
    frames(12);
    EXPECT_NEAR(counted->getPositionX(), 3, 1e-3);
    EXPECT_EQ(counted->numberOfRunningActions(), 0u);
    EXPECT_GT(forever->getPositionX(), 4.5f);
    EXPECT_EQ(forever->numberOfRunningActions(), 1u);
}

TEST_F(Actions, RepeatedInstantsRunTheGivenNumberOfTimes)
{
    class Counter : public CCObject
    {
    public:
        void count() { ++calls; }
        int calls = 0;
    };
    Counter* counter = new Counter();
    CCNode* node = CCNode::create();
    root->addChild(node);
    node->runAction(
        CCRepeat::create(CCCallFunc::create(counter, callfunc_selector(Counter::count)), 3));
    // An instant has no duration, so the repeat cannot tell its passes apart by elapsed time and
    // must still make exactly three calls.
    frames(5);
    EXPECT_EQ(counter->calls, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // The action holds the counter, so it has to be let go first; the release below then gives up
    // the test's own reference.
    enginetest::drainPool();
    counter->release();
}

TEST_F(Actions, SpeedAndSpawn)
{
    CCNode* node = CCNode::create();
    root->addChild(node);
    // The spawn lasts as long as its longer part, 1.0 s, and the speed wrapper feeds it twice the
    // frame time.
    node->runAction(
        CCSpeed::create(CCSpawn::createWithTwoActions(CCMoveBy::create(1.0f, ccp(10, 0)),
                                                      CCScaleTo::create(0.5f, 2.0f)),
                        2.0f));

    frames(4); // start + 0.3 s at double speed
    // 0.3 s at double speed is 0.6 s inside the spawn: the move is at 6 of 10, and the half-second
    // scaling has already reached 2.
    EXPECT_NEAR(node->getPositionX(), 6, 1e-3);
    EXPECT_NEAR(node->getScale(), 2, 1e-3);
    frames(3);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
}

TEST_F(Actions, ReverseUndoesTheMove)
{
    CCNode* node = CCNode::create();
    root->addChild(node);
    CCFiniteTimeAction* move = CCMoveBy::create(0.2f, ccp(5, 7));
    // The reversed move carries the offset (-5, -7), so the two offsets cancel. The sequence needs
    // 0.4 s and gets 0.7 s.
    node->runAction(CCSequence::create(move, move->reverse(), NULL));
    frames(8);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

TEST_F(Actions, CopyRunsIndependently)
{
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    root->addChild(a);
    root->addChild(b);
    CCAction* move = CCMoveBy::create(0.2f, ccp(4, 0));
    move->setTag(9);
    // copy() hands over an owned reference, which autorelease balances. The copy has its own
    // elapsed time and target, so both can run at once on different nodes.
    CCAction* copy = (CCAction*)move->copy()->autorelease();
    EXPECT_EQ(copy->getTag(), 9);
    a->runAction(move);
    b->runAction(copy);
    frames(4);
    EXPECT_NEAR(a->getPositionX(), 4, 1e-3);
    EXPECT_NEAR(b->getPositionX(), 4, 1e-3);
}

TEST_F(Actions, TheCameraEyeMovesAlongZ)
{
    // what a z-move action of the system does: read the eye at start, set it each update
    CCNode* node = CCNode::create();
    float x, y, z;
    node->getCamera()->getEyeXYZ(&x, &y, &z);
    EXPECT_FLOAT_EQ(z, CCCamera::getZEye());
    // Reading the eye must not mark the camera as changed; setting it does.
    EXPECT_FALSE(node->getCamera()->isDirty());
    node->getCamera()->setEyeXYZ(x, y, z + 5);
    EXPECT_TRUE(node->getCamera()->isDirty());
    node->getCamera()->getEyeXYZ(&x, &y, &z);
    EXPECT_FLOAT_EQ(z, CCCamera::getZEye() + 5);
}

// An interval action that records the progress values its update receives.
class ProgressProbe : public CCActionInterval
{
public:
    // Returns an autoreleased probe, as the library's own create functions do, so an easing that
    // wraps it has to retain it.
    static ProgressProbe* create(float d)
    {
        ProgressProbe* p = new ProgressProbe();
        p->initWithDuration(d);
        p->autorelease();
        return p;
    }
    virtual void update(float t) { last = t; }
    // Starts outside the range 0 to 1, so a progress of 0 that never arrives fails the check
    // instead of passing by default.
    float last = -1;
};

// A plain function pointer is enough because the lambdas in the table capture nothing.
typedef CCActionInterval* (*EaseMaker)(CCActionInterval*);

struct EaseCase
{
    const char* name;
    EaseMaker make;
};

// The first three easings take a rate, here 2; the others are made from the inner action alone. A
// new row becomes a new test through the instantiation below.
const EaseCase kEases[] = {
    {"in", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseIn::create(a, 2); }},
    {"out", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseOut::create(a, 2); }},
    {"in out", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseInOut::create(a, 2); }},
    {"exponential out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseExponentialOut::create(a); }},
    {"exponential in out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseExponentialInOut::create(a); }},
    {"sine in", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseSineIn::create(a); }},
    {"sine out", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseSineOut::create(a); }},
    {"sine in out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseSineInOut::create(a); }},
    {"elastic in",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseElasticIn::create(a); }},
    {"elastic out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseElasticOut::create(a); }},
    {"elastic in out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseElasticInOut::create(a); }},
    {"bounce in",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseBounceIn::create(a); }},
    {"bounce out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseBounceOut::create(a); }},
    {"bounce in out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseBounceInOut::create(a); }},
    {"back in", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseBackIn::create(a); }},
    {"back out", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseBackOut::create(a); }},
    {"back in out",
     [](CCActionInterval* a) -> CCActionInterval* { return CCEaseBackInOut::create(a); }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EaseCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* out)
{
    *out << c.name;
}

class Easing : public ::testing::TestWithParam<EaseCase>
{};

// Calls the easing by hand with progress 0 and 1 and reads what reaches the wrapped probe, so
// neither a manager nor a clock takes part.
TEST_P(Easing, StartsAtZeroAndEndsAtOne)
{
    const EaseCase& c = GetParam();
    ProgressProbe* probe = ProgressProbe::create(1.0f);
    CCActionInterval* ease = c.make(probe);
    CCNode* node = CCNode::create();
    ease->startWithTarget(node);
    ease->update(0);
    // The start gets the wider tolerance: a curve built on a power such as 2^-10 begins about
    // 0.00098 away from zero.
    EXPECT_NEAR(probe->last, 0, 2e-3) << c.name;
    ease->update(1);
    EXPECT_NEAR(probe->last, 1, 1e-3) << c.name;
    // an easing of a reversible action reverses
    EXPECT_NE(c.make(CCMoveBy::create(1.0f, ccp(1, 0)))->reverse(), (CCActionInterval*)NULL)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Easing, ::testing::ValuesIn(kEases), gctest::NamedAfterItsCase());

TEST(ActionCatmullRom, PassesThroughItsPoints)
{
    CCPointArray* points = CCPointArray::create(3);
    points->addControlPoint(ccp(0, 0));
    points->addControlPoint(ccp(10, 0));
    points->addControlPoint(ccp(10, 10));
    CCCatmullRomTo* spline = CCCatmullRomTo::create(1.0f, points);
    CCNode* node = CCNode::create();
    spline->startWithTarget(node);
    // Three control points make two segments of equal length in time, so progress 0.5 falls
    // exactly on the middle point (10, 0) and 1.0 on the last one.
    spline->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    spline->update(1.0f);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
}

// Takes its target out of its parent at its first step.
class RemoveSelf : public CCActionInterval
{
public:
    static RemoveSelf* create()
    {
        RemoveSelf* a = new RemoveSelf();
        a->initWithDuration(0);
        a->autorelease();
        return a;
    }
    virtual void update(float t)
    {
        // The step is counted before the removal, since removeChild may drop the last references
        // to the target and to this action. Nothing after that call may use a member.
        ++steps;
        // Once the target is detached it has no parent, so a repeated step would be counted but
        // would remove nothing.
        if (m_pTarget && m_pTarget->getParent())
        {
            m_pTarget->getParent()->removeChild(m_pTarget, true);
        }
    }
    // Static, so it can be read after the action is gone. It is shared by all instances, and a
    // test that reads it has to reset it first.
    static int steps;
};
int RemoveSelf::steps = 0;

TEST_F(Actions, ZeroDurationActionRemovingItsTargetRunsOnceAtTheFirstStep)
{
    RemoveSelf::steps = 0;
    CCNode* n = CCNode::create();
    root->addChild(n);
    n->runAction(RemoveSelf::create());
    // The starting frame already calls update with a zero duration. Cleanup on removal stops the
    // action, so the two frames further down add no step.
    frames(1);
    EXPECT_EQ(n->getParent(), (CCNode*)NULL);
    EXPECT_EQ(RemoveSelf::steps, 1);
    frames(2);
    EXPECT_EQ(RemoveSelf::steps, 1);
}

TEST_F(Actions, RemoveAtTheEndOfASequence)
{
    RemoveSelf::steps = 0;
    CCNode* n = CCNode::create();
    root->addChild(n);
    n->runAction(
        CCSequence::create(CCMoveBy::create(0.5f, ccp(10, 0)), RemoveSelf::create(), NULL));
    // After 0.2 s the half-second move is still running, so the zero-length remover behind it must
    // not have fired.
    frames(3);
    EXPECT_EQ(n->getParent(), root);
    frames(6);
    EXPECT_EQ(n->getParent(), (CCNode*)NULL);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
}

TEST(NodeCamera, TheEyeKeepsTheZItWasGiven)
{
    CCNode* n = CCNode::create();
    float x, y, z;
    n->getCamera()->getEyeXYZ(&x, &y, &z);
    n->getCamera()->setEyeXYZ(x, y, 1.0f);
    n->getCamera()->getEyeXYZ(&x, &y, &z);
    EXPECT_FLOAT_EQ(z, 1.0f);
}

// Records the progress it is given.
class ProgressRecorder : public CCActionInterval
{
public:
    // The vector is borrowed: it must outlive the last update of the action.
    static ProgressRecorder* create(float d, std::vector<float>* seen)
    {
        ProgressRecorder* a = new ProgressRecorder();
        a->initWithDuration(d);
        a->seen = seen;
        a->autorelease();
        return a;
    }
    virtual void update(float t) { seen->push_back(t); }
    std::vector<float>* seen = NULL;
};

TEST_F(Actions, EaseOutHandsTheEasedProgressToTheInnerAction)
{
    std::vector<float> seen;
    CCNode* n = CCNode::create();
    root->addChild(n);
    n->runAction(CCEaseOut::create(ProgressRecorder::create(1.0f, &seen), 5.0f));
    frames(12);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    // Entry 0 is the start, so entry 5 belongs to 0.5 s. Ease-out with rate 5 turns 0.5 into
    // 0.5^(1/5), about 0.871.
    EXPECT_NEAR(seen[5], powf(0.5f, 1.0f / 5.0f), 1e-4);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

int g_removerDeaths = 0;

// As RemoveSelf, counting its own destruction.
class CountedRemover : public RemoveSelf
{
public:
    // Hides the inherited create, which would build a plain RemoveSelf whose destruction is not
    // counted.
    static CountedRemover* create()
    {
        CountedRemover* a = new CountedRemover();
        a->initWithDuration(0);
        a->autorelease();
        return a;
    }
    ~CountedRemover() { ++g_removerDeaths; }
};

// The remove action may take away the last reference to its target while it runs.
TEST_F(Actions, AnActionWhoseStepFreesItsTargetAndItselfEndsCleanly)
{
    g_removerDeaths = 0;
    int nodeDeaths = 0;
    struct Counted : CCNode
    {
        // Has to be set before the last release, because the destructor writes through it.
        int* deaths;
        ~Counted() { ++*deaths; }
    };
    Counted* node = new Counted();
    node->deaths = &nodeDeaths;
    root->addChild(node);
    node->release(); // the parent holds the only reference
    node->runAction(CountedRemover::create());
    enginetest::drainPool(); // the action manager holds the only reference to the action

    // The single step removes the node, which stops its actions while this one is still inside
    // update. The manager must keep both alive until the step returns.
    frames(1);
    enginetest::drainPool();
    EXPECT_EQ(nodeDeaths, 1);
    EXPECT_EQ(g_removerDeaths, 1);
    frames(2);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

} // namespace
