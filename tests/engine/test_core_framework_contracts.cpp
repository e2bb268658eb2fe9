/*
 * Pins down engine behaviour in small cases: rectangles, dictionaries, the clock, child ordering,
 * actions, the scheduler and text file reading. The plain tests call the engine directly, while
 * those on the Contracts fixture hang nodes under its running root and advance time with frames().
 * Small probe actions and nodes count their own calls or deaths, and the tests compare those
 * counts after a known number of frames. Static and global counters are set to 0 by the test that
 * reads them, because they outlive the objects that raise them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "cocos2d.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/RunningRootTest.h"

USING_NS_CC;

namespace {

using Contracts = CoreTest::RunningRootTest;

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
        ++steps;
        if (m_pTarget && m_pTarget->getParent())
        {
            // Cleanup also stops the target's actions, this one included, so nothing here may
            // touch the target after the call.
            m_pTarget->getParent()->removeChild(m_pTarget, true);
        }
    }
    // Static because the action may already be freed when the test looks at the count.
    static int steps;
};
int RemoveSelf::steps = 0;

TEST(ContractsPlain, RectAssignmentKeepsTheTargetForANegativeSize)
{
    CCRect r;
    // r starts as the zero rectangle, so a refused assignment still compares equal to CCRectZero.
    // The third assignment shows that a valid size does go through.
    r = CCRect(1, 2, -5, 10);
    EXPECT_TRUE(r.equals(CCRectZero));
    r = CCRect(1, 2, 5, -10);
    EXPECT_TRUE(r.equals(CCRectZero));
    r = CCRect(1, 2, 5, 10);
    EXPECT_TRUE(r.equals(CCRect(1, 2, 5, 10)));
}

TEST(ContractsPlain, PointFromFormattedString)
{
    // The text becomes {-3.000000, 7.000000}, so the parser has to cope with a sign, decimals and
    // the space after the comma.
    CCString* s = CCString::createWithFormat("{%f, %f}", -3.0f, 7.0f);
    CCPoint p = CCPointFromString(s->getCString());
    EXPECT_FLOAT_EQ(p.x, -3);
    EXPECT_FLOAT_EQ(p.y, 7);
    CoreTest::drainPool();
}

TEST(ContractsPlain, IntegerKeyDictionary)
{
    CCDictionary* d = CCDictionary::create();
    d->retain();
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    d->setObject(a, 5);
    d->setObject(b, 7);
    // Key 7 already holds b, so this replaces the value and adds no entry: the count stays 2, with
    // a under both 5 and 7.
    d->setObject(a, 7);
    EXPECT_EQ(d->count(), 2u);
    EXPECT_EQ(d->objectForKey(7), a);
    CCArray* keys = d->allKeys();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->count(), 2u);
    // An absent key is ignored, so it is the removal of 5 that brings the count from 2 to 1.
    d->removeObjectForKey(99);
    d->removeObjectForKey(5);
    EXPECT_EQ(d->count(), 1u);
    d->release();
    CoreTest::drainPool();
}

TEST(ContractsPlain, TimeFollowsTheClock)
{
    // A quarter of a second is exact in binary, so 1000.25 splits into 1000 seconds and 250000
    // microseconds with no rounding error.
    base::Clock::drive(1000.25);
    cc_timeval tv;
    CCTime::gettimeofdayCocos2d(&tv, NULL);
    EXPECT_EQ(tv.tv_sec, 1000);
    EXPECT_EQ(tv.tv_usec, 250000);
    // The driven time is set through a static call and would otherwise carry over into later
    // tests.
    base::Clock::useRealTime();
}

TEST(ContractsPlain, DispatcherDispatchesByDefault)
{
    EXPECT_TRUE(CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
}

// Widgets read the script type of their own node to decide whether to raise script events.
class ScriptTyped : public CCNode
{
public:
    ccScriptType scriptType() const { return m_eScriptType; }
};

TEST(ContractsPlain, NodesMadeWithoutScriptEngineHaveNoScriptType)
{
    ScriptTyped n;
    EXPECT_EQ(n.scriptType(), kScriptTypeNone);
}

TEST_F(Contracts, ReorderOfANonChildKeepsTheZForALaterAddChild)
{
    CCNode* parent = CCNode::create();
    root->addChild(parent);
    CCNode* child = CCNode::create();
    child->setTag(42);
    // The child has no parent yet, so the call just records the z-order. The one-argument addChild
    // below then uses the stored 300 instead of resetting it.
    parent->reorderChild(child, 300);
    EXPECT_EQ(child->getZOrder(), 300);
    EXPECT_EQ(child->getParent(), (CCNode*)NULL);
    parent->addChild(child);
    EXPECT_EQ(child->getZOrder(), 300);
    EXPECT_EQ(parent->getChildByTag(42), child);
}

TEST_F(Contracts, ZeroDurationActionRemovingItsTargetRunsOnceAtTheFirstStep)
{
    RemoveSelf::steps = 0;
    CCNode* n = CCNode::create();
    root->addChild(n);
    n->runAction(RemoveSelf::create());
    frames(1);
    EXPECT_EQ(n->getParent(), (CCNode*)NULL);
    EXPECT_EQ(RemoveSelf::steps, 1);
    // Two further frames would raise the count if the action were still registered after removing
    // its node.
    frames(2);
    EXPECT_EQ(RemoveSelf::steps, 1);
}

TEST_F(Contracts, RemoveAtTheEndOfASequence)
{
    RemoveSelf::steps = 0;
    CCNode* n = CCNode::create();
    root->addChild(n);
    n->runAction(CCSequence::create(CCMoveBy::create(0.5f, ccp(10, 0)), RemoveSelf::create(), NULL));
    // The first step begins the move at zero elapsed time, so three frames end inside the half
    // second. After nine the move is over and the removal has run.
    frames(3);
    EXPECT_EQ(n->getParent(), root);
    frames(6);
    EXPECT_EQ(n->getParent(), (CCNode*)NULL);
    // The parent has let go of the node by now; the autorelease pool's reference from create is
    // what keeps it readable.
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
}

TEST_F(Contracts, CameraEyeOfANode)
{
    CCNode* n = CCNode::create();
    float x, y, z;
    n->getCamera()->getEyeXYZ(&x, &y, &z);
    // The setter takes all three coordinates, so x and y are written back as read and z alone
    // changes.
    n->getCamera()->setEyeXYZ(x, y, 1.0f);
    n->getCamera()->getEyeXYZ(&x, &y, &z);
    EXPECT_FLOAT_EQ(z, 1.0f);
}

} // namespace

namespace {

// A parent that counts the removals that go through its removeChild.
class CountingParent : public CCNode
{
public:
    virtual void removeChild(CCNode* child, bool cleanup)
    {
        ++removals;
        CCNode::removeChild(child, cleanup);
    }
    int removals = 0;
};

// Records the progress it is given.
class ProgressProbe : public CCActionInterval
{
public:
    static ProgressProbe* create(float d, std::vector<float>* seen)
    {
        ProgressProbe* a = new ProgressProbe();
        a->initWithDuration(d);
        // The vector is borrowed and must outlive the last update.
        a->seen = seen;
        a->autorelease();
        return a;
    }
    virtual void update(float t) { seen->push_back(t); }
    std::vector<float>* seen = NULL;
};

TEST_F(Contracts, RemovalFromParentGoesThroughTheParentsRemoveChildButRemoveAllDoesNot)
{
    CountingParent* parent = new CountingParent();
    parent->autorelease();
    root->addChild(parent);
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    CCNode* c = CCNode::create();
    c->setTag(3);
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);

    // a leaves by its own call (1) and c by its tag (2). b is left for the bulk removal, which
    // empties the parent without calling the override, so the count stays 2.
    a->removeFromParentAndCleanup(false);
    EXPECT_EQ(parent->removals, 1);
    parent->removeChildByTag(3, true);
    EXPECT_EQ(parent->removals, 2);
    parent->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(parent->removals, 2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(Contracts, EaseOutHandsTheEasedProgressToTheInnerAction)
{
    std::vector<float> seen;
    CCNode* n = CCNode::create();
    root->addChild(n);
    n->runAction(CCEaseOut::create(ProgressProbe::create(1.0f, &seen), 5.0f));
    // Twelve frames run past the one-second end, so the last recorded value is the final 1 and the
    // action no longer writes to the local vector.
    frames(12);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    // The first update reports 0, so index 5 is five steps later, halfway through the action. Rate
    // 5 turns 0.5 into 0.5 to the power 1/5, about 0.871.
    EXPECT_NEAR(seen[5], powf(0.5f, 1.0f / 5.0f), 1e-4);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

} // namespace

namespace {

// Counts the calls of its scheduled selector.
class Ticking : public CCNode
{
public:
    void step(float dt) { ++steps; }
    int steps = 0;
};

// A strip restarts its motion by pausing, dropping every selector and scheduling again.
TEST_F(Contracts, SchedulingAgainAfterPauseAndUnscheduleAllRunsTheNewSelector)
{
    Ticking* node = new Ticking();
    node->autorelease();
    root->addChild(node);
    // a new timer's first tick only starts it
    node->schedule(schedule_selector(Ticking::step), 0.0f);
    frames(2);
    EXPECT_EQ(node->steps, 1);

    node->pauseSchedulerAndActions();
    // Dropping the selectors also drops their paused state, so the new timer runs without a resume
    // call. Its first frame only starts it and the other two tick, taking steps from 1 to 3.
    node->unscheduleAllSelectors();
    node->schedule(schedule_selector(Ticking::step), 0.0f);
    frames(3);
    EXPECT_EQ(node->steps, 3);
}

// A node that is not in the running scene gets its selectors paused until it enters.
TEST_F(Contracts, SelectorsOfANodeOutsideTheSceneWaitForItsEntry)
{
    Ticking* node = new Ticking();
    node->autorelease();
    node->schedule(schedule_selector(Ticking::step), 0.0f);
    node->pauseSchedulerAndActions();
    frames(2);
    EXPECT_EQ(node->steps, 0);
    // Entering the running scene resumes the selectors. Of the next two frames the first starts
    // the timer and the second counts 1.
    root->addChild(node);
    frames(2);
    EXPECT_EQ(node->steps, 1);
}

} // namespace

namespace {

// UI and animation descriptions are read whole as text.
TEST(ContractsPlain, TextFilesAreReadWholeAndMissingOnesGiveNothing)
{
    std::string path = std::string(GC_BINARY_DIR) + "/contract-text.json";
    // Binary mode writes the line ends unchanged, which the byte comparison below depends on.
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const char text[] = "{ // comment\n \"a\": \"\xe4\xb8\xad\" }\n";
    // The array size includes the closing zero byte, which must not reach the file.
    fwrite(text, 1, sizeof(text) - 1, file);
    fclose(file);

    CCString* read = CCString::createWithContentsOfFile(path.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read->getCString()), std::string(text));
    EXPECT_EQ(CCString::createWithContentsOfFile((path + ".missing").c_str()), nullptr);
    remove(path.c_str());
    CoreTest::drainPool();
}

} // namespace

namespace {

// An inertia step that ends itself from inside its own call.
class Coasting : public CCNode
{
public:
    void step(float dt)
    {
        ++steps;
        if (steps == stopAt)
        {
            // With stopAt at 2 and six frames, the first frame starts the timer, the second and
            // third count, and the rest stay silent because the timer went away during its own
            // call.
            unschedule(schedule_selector(Coasting::step));
        }
    }
    int steps = 0;
    int stopAt = 2;
};

TEST_F(Contracts, ASelectorThatUnschedulesItselfStopsAndCanBeScheduledAgain)
{
    Coasting* node = new Coasting();
    node->autorelease();
    root->addChild(node);
    node->schedule(schedule_selector(Coasting::step));
    frames(6);
    EXPECT_EQ(node->steps, 2);

    // steps carries on from 2, so a limit of 4 allows the new timer two more calls.
    node->stopAt = 4;
    node->schedule(schedule_selector(Coasting::step));
    frames(6);
    EXPECT_EQ(node->steps, 4);
}

} // namespace

namespace {

int g_removerDeaths = 0;

// As RemoveSelf, counting its own destruction.
class CountedRemover : public RemoveSelf
{
public:
    // Hides RemoveSelf::create, which would build the base class and leave the death count
    // untouched.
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
TEST_F(Contracts, AnActionWhoseStepFreesItsTargetAndItselfEndsCleanly)
{
    g_removerDeaths = 0;
    int nodeDeaths = 0;
    struct Counted : CCNode { int* deaths; ~Counted() { ++*deaths; } };
    Counted* node = new Counted();
    // The destructor writes through this pointer, so it must be set before anything can free the
    // node.
    node->deaths = &nodeDeaths;
    root->addChild(node);
    node->release();  // the parent holds the only reference
    node->runAction(CountedRemover::create());
    CoreTest::drainPool();  // the action manager holds the only reference to the action

    // The step removes the node, and the node's cleanup drops the action in turn. From here on
    // node may not be used, so the checks read the counters and the root.
    frames(1);
    CoreTest::drainPool();
    EXPECT_EQ(nodeDeaths, 1);
    EXPECT_EQ(g_removerDeaths, 1);
    frames(2);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

} // namespace
