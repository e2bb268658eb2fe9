// What the scheduler adds to a per-frame selector: one tick of a scheduler holding 10000
// targets, each with one selector at interval 0, beside a loop calling the same member function
// of the same targets. Both add the frame's delta to each target's own sum, and the sums are
// compared at the end. Prints one line; takes a few seconds.
//
//   scheduler_bench [TARGETS]     (default 10000)

#include "CCScheduler.h"

#include <time.h>

#include <algorithm>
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
// least disturbed of many short rounds, the two ways taking turns.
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
    return same ? 0 : 1;
}
