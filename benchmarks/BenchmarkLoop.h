#ifndef BENCHMARKS_BENCHMARKLOOP_H
#define BENCHMARKS_BENCHMARKLOOP_H

#include <functional>

#include "base/Clock.h"

namespace benchmarks {

// Runs the step once to warm up, then again and again until the seconds are used up (and at
// least minimumRuns times); answers the seconds one run took on average.
inline double secondsPerRun(double seconds, const std::function<void()>& step, long minimumRuns = 1)
{
    step();
    long runs = 0;
    const double start = base::Clock::now();
    double elapsed = 0;
    do
    {
        step();
        ++runs;
        elapsed = base::Clock::now() - start;
    } while (elapsed < seconds || runs < minimumRuns);
    return elapsed / static_cast<double>(runs);
}

} // namespace benchmarks

#endif
