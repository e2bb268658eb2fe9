/*
 * Drives CCScheduler by hand, one update call per frame, and compares the calls that come out with
 * the expected order or number. Recorder targets write to one shared log and can change the
 * schedule from inside their own callbacks, which is how removal, addition and nested ticks during
 * a pass are tested. Later tests go through CCNode, whose selectors wait while the node is outside
 * the running scene. Nearly all the expected numbers rest on one rule: a new selector's first
 * frame only starts its count, while a per-frame update runs from its first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "common/CaseNames.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/RecordingScriptEngine.h"
#include "engine/support/RunningRootTest.h"

USING_NS_CC;

namespace {

// One log for all recorders, so that the order between different targets can be checked. It
// outlives a test, so whoever uses it has to clear it first.
std::vector<std::string> g_calls;

// A scheduler target that records its calls.
class Recorder : public CCObject
{
public:
    explicit Recorder(const std::string& name)
        : m_name(name)
    {}

    // The newcomer gets priority 10, behind an adder at 0, so a pass that walked straight on would
    // still reach it. Clearing the pointer keeps the registration to a single time.
    virtual void update(float dt)
    {
        g_calls.push_back(m_name + ":update");
        if (newcomer)
        {
            scheduler->scheduleUpdateForTarget(newcomer, 10, false);
            newcomer = NULL;
        }
    }
    // The call is logged before anything is changed, so it counts even when it removes its own
    // timer. The branches do nothing by default; a test that switches one on must also set
    // scheduler, which starts out NULL.
    void tick(float dt)
    {
        g_calls.push_back(m_name + ":tick");
        lastDt = dt;
        if (unscheduleSelfOnTick)
        {
            scheduler->unscheduleSelector(schedule_selector(Recorder::tick), this);
        }
        // The victim stays set, so later ticks ask again to unschedule a target that has already
        // gone.
        if (victim)
        {
            scheduler->unscheduleAllSelectorsForTarget(victim);
        }
        if (unscheduleAllOnTick)
        {
            scheduler->unscheduleAll();
        }
        if (tickAgainOnTick)
        {
            // Cleared before the nested update, because that update calls tick again and would
            // otherwise recurse without end.
            tickAgainOnTick = false;
            scheduler->update(dt);
        }
        if (addOtherOnTick)
        {
            scheduler->scheduleSelector(schedule_selector(Recorder::other), this, 0, false);
            addOtherOnTick = false;
        }
    }
    void other(float dt)
    {
        g_calls.push_back(m_name + ":other");
        if (unscheduleTickOnOther)
        {
            scheduler->unscheduleSelector(schedule_selector(Recorder::tick), this);
        }
    }
    void third(float dt) { g_calls.push_back(m_name + ":third"); }

    std::string m_name;
    float lastDt = 0;
    bool unscheduleSelfOnTick = false;
    bool unscheduleAllOnTick = false;
    bool addOtherOnTick = false;
    bool tickAgainOnTick = false;
    bool unscheduleTickOnOther = false;
    // These pointers are not retained here; the test keeps the objects alive for as long as they
    // may be used.
    CCObject* victim = NULL;
    CCObject* newcomer = NULL;
    CCScheduler* scheduler = NULL;
};

class Scheduler : public ::testing::Test
{
protected:
    // Entries left by an earlier test would otherwise be counted in this one.
    void SetUp() override { g_calls.clear(); }

    int count(const std::string& call)
    {
        int n = 0;
        for (const std::string& c : g_calls)
        {
            n += (c == call);
        }
        return n;
    }

    // A new scheduler for each test, apart from the director's, so time passes only when the test
    // calls update.
    CCScheduler scheduler;
};

// Lower priorities run first and equal ones in order of registration: b at -3, c at 0, then a
// before d at 5. The selector of e was registered first and still comes after all the updates.
TEST_F(Scheduler, UpdatesRunByPriorityThenTheSelectors)
{
    Recorder a("a"), b("b"), c("c"), d("d"), e("e");
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &e, 0, false);
    scheduler.scheduleUpdateForTarget(&a, 5, false);
    scheduler.scheduleUpdateForTarget(&b, -3, false);
    scheduler.scheduleUpdateForTarget(&c, 0, false);
    scheduler.scheduleUpdateForTarget(&d, 5, false);

    scheduler.update(0.1f); // the selector's first tick starts its count
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"b:update", "c:update", "a:update", "d:update", "e:tick"}));
}

// The second call must not add a second entry. The test does not say which of the two priorities
// holds.
TEST_F(Scheduler, ATargetHasOneUpdate)
{
    Recorder a("a");
    scheduler.scheduleUpdateForTarget(&a, 0, false);
    scheduler.scheduleUpdateForTarget(&a, 3, false);
    scheduler.update(0.1f);
    EXPECT_EQ(count("a:update"), 1);
}

// Paused frames do not even start a timer's count. After the resume, two frames therefore give two
// updates but only one tick.
TEST_F(Scheduler, PausedRegistrationWaitsForResume)
{
    Recorder a("a");
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, true);
    scheduler.scheduleUpdateForTarget(&a, 0, true);
    EXPECT_TRUE(scheduler.isTargetPaused(&a));

    for (int i = 0; i < 3; i++)
    {
        scheduler.update(0.1f);
    }
    EXPECT_TRUE(g_calls.empty());

    scheduler.resumeTarget(&a);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(count("a:update"), 2);
    EXPECT_EQ(count("a:tick"), 1);
}

TEST_F(Scheduler, PauseAllAndResumeTargets)
{
    Recorder a("a"), b("b");
    scheduler.scheduleUpdateForTarget(&a, 0, false);
    scheduler.scheduleUpdateForTarget(&b, kCCPrioritySystem, false);

    // b has the system priority, which lies below the given minimum, so only a is paused. The
    // returned set is autoreleased, so it is retained until its targets have been resumed.
    CCSet* paused = scheduler.pauseAllTargetsWithMinPriority(kCCPriorityNonSystemMin);
    paused->retain();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:update"}));

    scheduler.resumeTargets(paused);
    paused->release();
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(count("a:update"), 1);
    // the set holds the targets, which live on this stack
    enginetest::drainPool();
}

struct TimerCase
{
    const char* name;
    float interval;
    // Counts the calls after the first one, so 2 means three calls in all and 0 means one.
    unsigned int repeat;
    float delay;
    int frames;
    int expectedCalls;
};

// The quarter-second row has 10 counting frames after the starting one. The count reaches 0.3 on
// the third, fires and goes back to zero, so calls come on counting frames 3, 6 and 9. Carrying
// the 0.05 s left over would give a fourth call. The 0.35 s delay likewise ends on a whole frame,
// at 0.4 s.
const TimerCase kTimerCases[] = {
    // the first frame only starts the count; frames are 0.1 s
    {"every frame", 0.0f, kCCRepeatForever, 0.0f, 5, 4},
    {"every quarter second", 0.25f, kCCRepeatForever, 0.0f, 11, 3},
    {"once after a delay", 0.0f, 0, 0.35f, 10, 1},
    {"three times", 0.0f, 2, 0.0f, 10, 3},
    {"delay then repeats", 0.2f, 1, 0.3f, 12, 2},
};

void PrintTo(const TimerCase& c, std::ostream* out)
{
    *out << c.name;
}

class SchedulerTimers : public ::testing::TestWithParam<TimerCase>
{};

TEST_P(SchedulerTimers, FireAsScheduled)
{
    const TimerCase& c = GetParam();
    // This fixture does not derive from Scheduler, so it has to clear the log itself.
    g_calls.clear();
    CCScheduler scheduler;
    Recorder a("a");
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, c.interval, c.repeat, c.delay,
                               false);
    for (int i = 0; i < c.frames; i++)
    {
        scheduler.update(0.1f);
    }
    EXPECT_EQ((int)g_calls.size(), c.expectedCalls) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SchedulerTimers, ::testing::ValuesIn(kTimerCases),
                         gctest::NamedAfterItsCase());

TEST_F(Scheduler, TheOlderArgumentOrderMeansTheSame)
{
    Recorder a("a");
    // The bool in fourth place picks the overload that takes paused before repeat and delay. A
    // repeat of 2 gives three calls, as in the table.
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0.0f, false, 2u, 0.0f);
    for (int i = 0; i < 10; i++)
    {
        scheduler.update(0.1f);
    }
    EXPECT_EQ(count("a:tick"), 3);
}

// The first frame starts the count and the next three bring it to 0.3, past the interval. The
// selector receives that real sum, not the 0.25 it asked for.
TEST_F(Scheduler, TheSelectorGetsTheElapsedTime)
{
    Recorder a("a");
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0.25f, false);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_NEAR(a.lastDt, 0.3f, 1e-5);
}

// The second call finds the existing timer and replaces its interval of 0 with 10. Five frames
// stay far below that, so nothing fires, yet the selector remains registered.
TEST_F(Scheduler, SchedulingAgainChangesOnlyTheInterval)
{
    Recorder a("a");
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 10, false);
    for (int i = 0; i < 5; i++)
    {
        scheduler.update(0.1f);
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(scheduler.isScheduledForTarget(schedule_selector(Recorder::tick), &a));
}

// Frame 1 starts both counts. In frame 2 tick fires and removes itself, and other must still get
// its turn in that same frame, which makes three calls over frames 2 to 4.
TEST_F(Scheduler, ASelectorMayUnscheduleItself)
{
    Recorder a("a");
    a.scheduler = &scheduler;
    a.unscheduleSelfOnTick = true;
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::other), &a, 0, false);
    for (int i = 0; i < 4; i++)
    {
        scheduler.update(0.1f);
    }
    EXPECT_EQ(count("a:tick"), 1);
    EXPECT_EQ(count("a:other"), 3);
    EXPECT_FALSE(scheduler.isScheduledForTarget(schedule_selector(Recorder::tick), &a));
}

// When other runs, tick lies before it in the target's list. Taking tick out moves third one place
// forward, so a loop that did not adjust its index would step over third in that frame.
TEST_F(Scheduler, UnschedulingAnEarlierSelectorOfTheTargetSkipsNoLaterOne)
{
    Recorder a("a");
    a.scheduler = &scheduler;
    a.unscheduleTickOnOther = true;
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::other), &a, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::third), &a, 0, false);
    scheduler.update(0.1f); // starts the counts
    scheduler.update(0.1f); // other takes tick out, before it
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:tick", "a:other", "a:third"}));
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:other", "a:third"}));
}

// The new selector joins the list behind the running one and is reached in the same pass, but that
// pass only starts its count. Its first call comes one frame later.
TEST_F(Scheduler, ASelectorAddedToItsOwnTargetDuringATickFiresFromTheNext)
{
    Recorder a("a");
    a.scheduler = &scheduler;
    a.addOtherOnTick = true;
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, false);
    scheduler.update(0.1f);
    scheduler.update(0.1f); // adds other, whose count starts in this tick
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:tick"}));
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:tick", "a:other"}));
}

// The update of second has already run when first:tick clears the schedule, because updates come
// before selectors. The tick of second would have been next and must not happen.
TEST_F(Scheduler, UnscheduleAllDuringATickStopsEverythingAfterTheCaller)
{
    Recorder first("first"), second("second"), later("later");
    first.scheduler = &scheduler;
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &first, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &second, 0, false);
    scheduler.scheduleUpdateForTarget(&second, 5, false);
    scheduler.update(0.1f);
    first.unscheduleAllOnTick = true;
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second:update", "first:tick"}));
    EXPECT_FALSE(scheduler.isScheduledForTarget(schedule_selector(Recorder::tick), &second));

    // what is scheduled afterwards runs as usual
    g_calls.clear();
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &later, 0, false);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"later:tick"}));
}

TEST_F(Scheduler, ATargetUnscheduledByAnotherIsNotCalledAgain)
{
    Recorder killer("killer"), victim("victim");
    killer.scheduler = &scheduler;
    killer.victim = &victim;
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &killer, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &victim, 0, false);
    scheduler.scheduleUpdateForTarget(&victim, 10, false);

    scheduler.update(0.1f);
    scheduler.update(0.1f); // the killer runs first and takes the victim out
    // Only ticks are counted here, since the victim's update runs before the killer's selector and
    // is still logged in both frames.
    EXPECT_EQ(count("victim:tick"), 0);
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"killer:tick"}));
}

// A selector added to an earlier target goes among that target's, and the later targets keep
// theirs: pausing, asking and unscheduling reach the right ones.
TEST_F(Scheduler, ASelectorAddedToAnEarlierTargetLeavesTheLaterOnesTheirOwn)
{
    Recorder a("a"), b("b"), c("c");
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &b, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &c, 0, false);
    // Targets a, b and c are all registered by now, so this selector has to be placed between
    // those of a and b. If the later targets' ranges did not move along, the calls below would act
    // on the wrong target.
    scheduler.scheduleSelector(schedule_selector(Recorder::other), &a, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::other), &b, 0, false);
    scheduler.pauseTarget(&b);
    scheduler.unscheduleSelector(schedule_selector(Recorder::tick), &c);
    EXPECT_TRUE(scheduler.isScheduledForTarget(schedule_selector(Recorder::other), &b));
    EXPECT_FALSE(scheduler.isScheduledForTarget(schedule_selector(Recorder::other), &c));
    // c lost its only selector above, so this registers it afresh with a count of its own.
    scheduler.scheduleSelector(schedule_selector(Recorder::third), &c, 0, false);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:tick", "a:other", "c:third"}));
    g_calls.clear();
    scheduler.resumeTarget(&b);
    scheduler.update(0.1f); // starts b's counts
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a:tick", "a:other", "b:tick", "b:other", "c:third"}));
}

// The inner tick drops what it saw removed only when the outer one is done with its lists.
TEST_F(Scheduler, ATickRunFromASelectorLeavesTheOuterTickWhole)
{
    Recorder killer("killer"), victim("victim"), last("last");
    killer.scheduler = &scheduler;
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &killer, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &victim, 0, false);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &last, 0, false);
    scheduler.update(0.1f);

    killer.victim = &victim;
    killer.tickAgainOnTick = true;
    // The outer pass calls killer:tick, which removes the victim and runs a whole inner pass:
    // killer:tick, then last:tick. Back in the outer pass the victim is skipped and last ticks
    // once more, giving the four calls below.
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"killer:tick", "killer:tick", "last:tick", "last:tick"}));
    g_calls.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"killer:tick", "last:tick"}));
}

// Updates have no starting frame, so late is called in the very next pass, which makes its count
// exactly 1.
TEST_F(Scheduler, AnUpdateAddedDuringATickStartsWithTheNext)
{
    Recorder adder("adder"), late("late");
    adder.scheduler = &scheduler;
    adder.newcomer = &late;
    scheduler.scheduleUpdateForTarget(&adder, 0, false);
    scheduler.update(0.1f); // adds the update of late, after the adder's
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder:update"}));
    scheduler.update(0.1f);
    EXPECT_EQ(count("late:update"), 1);
}

TEST_F(Scheduler, TimeScaleScalesTheDelta)
{
    Recorder a("a");
    scheduler.setTimeScale(2.0f);
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, false);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    // The selector sees scaled time: 0.1 s times 2.
    EXPECT_NEAR(a.lastDt, 0.2f, 1e-6);
}

// System priority gives no protection here, unlike in pauseAllTargetsWithMinPriority: the update
// of b goes too.
TEST_F(Scheduler, UnscheduleAllLeavesNothing)
{
    Recorder a("a"), b("b");
    scheduler.scheduleSelector(schedule_selector(Recorder::tick), &a, 0, false);
    scheduler.scheduleUpdateForTarget(&b, kCCPrioritySystem, false);
    scheduler.unscheduleAll();
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Scheduler, ScriptFunctionsRunUntilUnscheduled)
{
    enginetest::RecordingScriptEngine* engine = new enginetest::RecordingScriptEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);

    // The returned id names the schedule entry, while 42 is the script handler. Unscheduling takes
    // the id; the engine is called with the handler.
    unsigned int id = scheduler.scheduleScriptFunc(42, 0, false);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(engine->scheduled, (std::vector<int>{42, 42}));

    scheduler.unscheduleScriptEntry(id);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(engine->scheduled.size(), 2u);
    // the entry gives its handler back once the last reference goes
    enginetest::drainPool();
    EXPECT_EQ(engine->removed, (std::vector<int>{42}));

    // The manager is shared by the whole process, so the engine is taken out before other tests
    // run. This has to come after the last look at engine->removed.
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

class NodeScheduling : public ::testing::Test
{
protected:
    // Nodes write to the journal when they are deleted, so the pool is drained here, while the
    // journal member still exists.
    void TearDown() override { enginetest::drainPool(); }
    std::vector<std::string> journal;
};

TEST_F(NodeScheduling, ANodeOutsideTheTreeIsScheduledPaused)
{
    enginetest::JournalNode* node = enginetest::JournalNode::create("n", &journal);
    node->scheduleUpdate();
    node->schedule(schedule_selector(enginetest::JournalNode::tick));
    enginetest::tick(0.1f);
    enginetest::tick(0.1f);
    EXPECT_TRUE(journal.empty());

    CCNode* root = enginetest::runningRoot();
    // Entering the running tree resumes the node. Of the two frames that follow, update gets both,
    // and tick only the second.
    root->addChild(node);
    journal.clear();
    enginetest::tick(0.1f);
    enginetest::tick(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "n:update"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "n:tick"), 1);

    // cleanup on removal unschedules everything
    node->removeFromParentAndCleanup(true);
    // Drops whatever the removal itself wrote, so that only calls made by the scheduler afterwards
    // would show. The deletion entry is allowed below because the node may be freed during that
    // frame.
    journal.clear();
    enginetest::tick(0.1f);
    EXPECT_TRUE(journal.empty() || journal == (std::vector<std::string>{"n:deleted"}));
    enginetest::releaseRunningRoot();
}

// The cases whose nodes must run in a scene.
class RunningNodeScheduling : public enginetest::RunningRootTest
{};

// Counts the calls of its scheduled selector.
class Ticking : public CCNode
{
public:
    void step(float dt) { ++steps; }
    int steps = 0;
};

// A strip restarts its motion by pausing, dropping every selector and scheduling again.
TEST_F(RunningNodeScheduling, SchedulingAgainAfterPauseAndUnscheduleAllRunsTheNewSelector)
{
    Ticking* node = new Ticking();
    // Gives up the reference from new; addChild takes its own, so the root then keeps the node
    // alive.
    node->autorelease();
    root->addChild(node);
    // a new timer's first tick only starts it
    node->schedule(schedule_selector(Ticking::step), 0.0f);
    frames(2);
    EXPECT_EQ(node->steps, 1);

    // The pause has to vanish with the dropped selectors, because nothing resumes the node
    // afterwards. If it stuck to the target, the new selector would never run. Of the three
    // frames, one starts the count and two step: 1 + 2 = 3.
    node->pauseSchedulerAndActions();
    node->unscheduleAllSelectors();
    node->schedule(schedule_selector(Ticking::step), 0.0f);
    frames(3);
    EXPECT_EQ(node->steps, 3);
}

// A node that is not in the running scene gets its selectors paused until it enters.
TEST_F(RunningNodeScheduling, SelectorsOfANodeOutsideTheSceneWaitForItsEntry)
{
    Ticking* node = new Ticking();
    node->autorelease();
    node->schedule(schedule_selector(Ticking::step), 0.0f);
    // An explicit pause on top of the one from being outside the scene. Entering must lift both,
    // after which two frames give a start and one step.
    node->pauseSchedulerAndActions();
    frames(2);
    EXPECT_EQ(node->steps, 0);
    root->addChild(node);
    frames(2);
    EXPECT_EQ(node->steps, 1);
}

// An inertia step that ends itself from inside its own call.
class Coasting : public CCNode
{
public:
    // The test is for equality after counting, so stopAt must lie above the current steps when the
    // selector is scheduled; otherwise it is passed by and the node never stops.
    void step(float dt)
    {
        ++steps;
        if (steps == stopAt)
        {
            unschedule(schedule_selector(Coasting::step));
        }
    }
    int steps = 0;
    int stopAt = 2;
};

TEST_F(RunningNodeScheduling, ASelectorThatUnschedulesItselfStopsAndCanBeScheduledAgain)
{
    Coasting* node = new Coasting();
    node->autorelease();
    root->addChild(node);
    node->schedule(schedule_selector(Coasting::step));
    // One frame starts the count and two bring steps to stopAt; the other three must add nothing.
    frames(6);
    EXPECT_EQ(node->steps, 2);

    // steps keeps its value of 2, so the limit is raised to allow two more calls. The new timer
    // needs a starting frame again.
    node->stopAt = 4;
    node->schedule(schedule_selector(Coasting::step));
    frames(6);
    EXPECT_EQ(node->steps, 4);
}

} // namespace
