/*
 * Keeps one process-wide observer pointer and calls it at each pass; the release and acquire pair
 * shows other threads a fully built observer.
 */
#include "updater/UpdaterHaltPoint.h"

#include <atomic>

namespace {

std::atomic<UpdaterHaltPoint::Observer*> s_observer{nullptr};

} // namespace

void UpdaterHaltPoint::setObserver(Observer* observer)
{
    s_observer.store(observer, std::memory_order_release);
}

void UpdaterHaltPoint::pass(const std::string& name)
{
    if (Observer* observer = s_observer.load(std::memory_order_acquire))
    {
        observer->passed(name);
    }
}
