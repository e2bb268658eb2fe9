// What the scheduler adds to a per-frame selector, and the action manager to an action.
//
// Selectors: one tick of a scheduler holding 10000 targets, each with one selector at interval
// 0, beside a loop calling the same member function of the same targets. Both add the frame's
// delta to each target's own sum, and the sums are compared at the end.
//
// Actions: one update of an action manager running one CCMoveBy on each of 10000 nodes, beside a
// plain loop over 10000 other nodes stepping a CCMoveBy of the same move each, which stops and
// drops an action once it is done: the difference is the manager's own share. A third loop
// moves 10000 more nodes by the rules written out, as the check of both: the first step starts
// the move and counts no time, later steps add the frame's delta, the progress is the elapsed
// time over the duration held between 0 and 1, the node goes to its start plus the progress
// times the move, and a move is over once its time has run. Every node must end where its
// twins do, to the bit, halfway and after the last move is over.
//
// Prints a line for each; takes a few seconds.
//
//   scheduler_bench [TARGETS]     (default 10000)

#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCNode.h"
#include "CCScheduler.h"

#include <time.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

USING_NS_CC;

namespace {

int kTargets = 10000; // the command line may ask for another count
const int kRounds = 40;
const int kTicksPerRound = 20;
const float kDelta = 1.0f / 64; // exact in binary, so both sums agree to the bit

class Counter : public CCObject
{
public:
    // out of line, as a selector is: the plain loop may not fold it into itself
    __attribute__((noinline)) void tick(float dt) { m_sum += dt; }
    double sum() const { return m_sum; }

private:
    double m_sum = 0;
};

// The machine may be shared: time is the thread's own processor time, and each figure the
// least disturbed of many short rounds, the ways taking turns.
double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double nanosecondsPerCall(const std::function<void()>& tick)
{
    double start = threadSeconds();
    for (int i = 0; i < kTicksPerRound; ++i)
    {
        tick();
    }
    return (threadSeconds() - start) * 1e9 / (kTicksPerRound * kTargets);
}

bool measureSelectors()
{
    std::vector<Counter> scheduled(kTargets);
    std::vector<Counter> plain(kTargets);
    std::vector<Counter*> plainTargets;
    CCScheduler* scheduler = new CCScheduler();
    for (int i = 0; i < kTargets; ++i)
    {
        scheduler->scheduleSelector(schedule_selector(Counter::tick), &scheduled[i], 0, false);
        plainTargets.push_back(&plain[i]);
    }

    auto bySchedule = [&]() { scheduler->update(kDelta); };
    auto byPlainCalls = [&]() {
        for (Counter* target : plainTargets)
        {
            target->tick(kDelta);
        }
    };

    // the scheduler's first tick only starts its timers' count
    bySchedule();
    byPlainCalls();
    bySchedule();
    double bestScheduled = 1e30;
    double bestPlain = 1e30;
    for (int round = 0; round < kRounds; ++round)
    {
        bestScheduled = std::min(bestScheduled, nanosecondsPerCall(bySchedule));
        bestPlain = std::min(bestPlain, nanosecondsPerCall(byPlainCalls));
    }

    bool same = true;
    for (int i = 0; i < kTargets; ++i)
    {
        same = same && scheduled[i].sum() == plain[i].sum();
    }
    std::printf("%d targets, one selector each at interval 0, per target and tick:\n", kTargets);
    std::printf("scheduler update %6.2f ns   plain member-function calls %6.2f ns   ratio %.2f   "
                "(goal <= 3)   sums %s\n",
                bestScheduled, bestPlain, bestScheduled / bestPlain, same ? "equal" : "DIFFER");

    scheduler->unscheduleAll();
    scheduler->release();
    return same;
}

// A move written out by the rules a CCMoveBy follows.
struct PlainMove
{
    CCNode* node;
    CCPoint start;
    CCPoint delta;
    float duration;
    float elapsed;
    bool firstStep;
    bool over;

    void step(float dt)
    {
        if (firstStep)
        {
            firstStep = false;
            elapsed = 0;
        }
        else
        {
            elapsed += dt;
        }
        const float progress =
            std::max(0.0f, std::min(1.0f, elapsed / std::max(duration, FLT_EPSILON)));
        node->setPosition(ccp(start.x + delta.x * progress, start.y + delta.y * progress));
        over = elapsed >= duration;
    }
};

// Moves of a few lengths and durations, all longer than the measured ticks.
float durationOf(int i)
{
    return 16.0f + static_cast<float>(i % 9);
}

CCPoint moveOf(int i)
{
    return ccp(static_cast<float>(i % 13) * 7.5f - 40, static_cast<float>(i % 5) * 3.25f + 1);
}

CCPoint startOf(int i)
{
    return ccp(static_cast<float>(i % 101), static_cast<float>(i % 37) * 2);
}

std::vector<CCNode*> makeNodes()
{
    std::vector<CCNode*> nodes;
    for (int i = 0; i < kTargets; ++i)
    {
        CCNode* node = new CCNode();
        node->setPosition(startOf(i));
        nodes.push_back(node);
    }
    return nodes;
}

bool samePlaces(const std::vector<CCNode*>& a, const std::vector<CCNode*>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
    {
        const CCPoint& p = a[i]->getPosition();
        const CCPoint& q = b[i]->getPosition();
        if (p.x != q.x || p.y != q.y)
        {
            return false;
        }
    }
    return true;
}

bool measureActions()
{
    std::vector<CCNode*> managed = makeNodes();
    std::vector<CCNode*> stepped = makeNodes();
    std::vector<CCNode*> plain = makeNodes();
    CCActionManager* manager = new CCActionManager();
    std::vector<CCMoveBy*> steppedActions;
    std::vector<PlainMove> plainMoves;
    for (int i = 0; i < kTargets; ++i)
    {
        manager->addAction(CCMoveBy::create(durationOf(i), moveOf(i)), managed[i], false);
        CCMoveBy* action = CCMoveBy::create(durationOf(i), moveOf(i));
        action->retain();
        action->startWithTarget(stepped[i]);
        steppedActions.push_back(action);
        plainMoves.push_back(
            PlainMove{plain[i], startOf(i), moveOf(i), durationOf(i), 0, true, false});
    }

    auto byManager = [&]() { manager->update(kDelta); };
    auto bySteppingActions = [&]() {
        for (CCMoveBy*& action : steppedActions)
        {
            if (action)
            {
                action->step(kDelta);
                if (action->isDone())
                {
                    action->stop();
                    action->release();
                    action = NULL;
                }
            }
        }
    };
    auto byPlainLoop = [&]() {
        for (PlainMove& move : plainMoves)
        {
            if (!move.over)
            {
                move.step(kDelta);
            }
        }
    };

    double bestManaged = 1e30;
    double bestStepped = 1e30;
    double bestPlain = 1e30;
    for (int round = 0; round < kRounds; ++round)
    {
        bestManaged = std::min(bestManaged, nanosecondsPerCall(byManager));
        bestStepped = std::min(bestStepped, nanosecondsPerCall(bySteppingActions));
        bestPlain = std::min(bestPlain, nanosecondsPerCall(byPlainLoop));
    }
    bool same = samePlaces(managed, plain) && samePlaces(stepped, plain);
    // on to the end of the longest move, and a tick more
    const int ticksLeft = static_cast<int>(durationOf(8) / kDelta) + 1 - kRounds * kTicksPerRound;
    for (int tick = 0; tick < ticksLeft; ++tick)
    {
        byManager();
        bySteppingActions();
        byPlainLoop();
    }
    same = same && samePlaces(managed, plain) && samePlaces(stepped, plain);
    same = same && manager->numberOfRunningActionsInTarget(managed[0]) == 0;

    std::printf("%d nodes, one CCMoveBy each, per action and tick:\n", kTargets);
    std::printf("action manager update %6.2f ns   the actions stepped in a plain loop %6.2f ns   "
                "ratio %.2f   (goal <= 2)   the moves written out %6.2f ns   places %s\n",
                bestManaged, bestStepped, bestManaged / bestStepped, bestPlain,
                same ? "equal" : "DIFFER");

    manager->release();
    for (std::vector<CCNode*>* nodes : {&managed, &stepped, &plain})
    {
        for (CCNode* node : *nodes)
        {
            node->release();
        }
    }
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
    {
        kTargets = std::atoi(argv[1]);
    }
    if (kTargets <= 0)
    {
        std::fprintf(stderr, "usage: scheduler_bench [TARGETS]\n");
        return 2;
    }
    const bool selectorsAgree = measureSelectors();
    const bool actionsAgree = measureActions();
    return selectorsAgree && actionsAgree ? 0 : 1;
}
