/*
 * Answers with the system time or with a stored time that moves only when told to. An atomic flag
 * picks the source and a mutex guards the stored value.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace base {

namespace {
std::atomic<bool> s_driven{false};
std::mutex s_mutex;
double s_drivenNow = 0.0;

double systemNow()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}

double Clock::now()
{
    if (!s_driven.load(std::memory_order_acquire))
    {
        return systemNow();
    }
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_drivenNow;
}

void Clock::drive(double startSeconds)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_drivenNow = startSeconds;
    // Raised after the value is stored, so a reader that sees it finds the new time.
    s_driven.store(true, std::memory_order_release);
}

void Clock::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    // Zero and negative steps change nothing.
    if (seconds > 0)
    {
        s_drivenNow += seconds;
    }
}

bool Clock::isDriven()
{
    return s_driven.load(std::memory_order_acquire);
}

void Clock::useRealTime()
{
    s_driven.store(false, std::memory_order_release);
}

} // namespace base
