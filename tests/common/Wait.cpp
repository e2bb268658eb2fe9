/*
 * Polls a condition up to a steady-clock deadline; the sleeping form passes a 2 ms sleep as the
 * step.
 */
#include "common/Wait.h"

#include <chrono>
#include <thread>

namespace gctest {

bool waitUntil(const std::function<bool()>& ready, double seconds)
{
    return waitUntil(
        ready, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }, seconds);
}

bool waitUntil(const std::function<bool()>& ready, const std::function<void()>& step,
               double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ready())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            // Looks once more, since the condition may have come true after the loop's check.
            return ready();
        }
        step();
    }
    return true;
}

} // namespace gctest
