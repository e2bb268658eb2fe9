#ifndef TESTS_COMMON_WAIT_H
#define TESTS_COMMON_WAIT_H

#include <functional>

namespace gctest {

// Polls until ready() answers true or the seconds of real time have passed, and returns
// ready(). The time is a bound against a hung test, never a pace a test relies on.
bool waitUntil(const std::function<bool()>& ready, double seconds = 10.0);
// The same, with step() between the looks instead of the short sleep: what moves the test's
// world on (a frame, a pump of a queue).
bool waitUntil(const std::function<bool()>& ready, const std::function<void()>& step,
               double seconds);

} // namespace gctest

#endif
