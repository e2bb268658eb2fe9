#include "host/foundation/NSTimer.h"

#include "base/Clock.h"

namespace host {

std::shared_ptr<NSTimer> NSTimer::scheduledTimer(double interval, bool repeats, Block block)
{
    std::shared_ptr<NSTimer> timer(new NSTimer(interval, repeats, std::move(block)));
    timer->scheduleOn(MainQueue::shared());
    return timer;
}

NSTimer::NSTimer(double interval, bool repeats, Block block)
    : m_interval(interval > 0 ? interval : 0), m_repeats(repeats), m_block(std::move(block))
{
}

NSTimer::~NSTimer()
{
    if (m_timerId != 0) {
        MainQueue::shared()->cancelTimer(m_timerId);
    }
}

void NSTimer::scheduleOn(MainQueue* queue)
{
    m_keepAlive = shared_from_this();
    std::weak_ptr<NSTimer> weak = m_keepAlive;
    m_timerId = queue->scheduleTimer(base::Clock::now() + m_interval, m_repeats ? m_interval : 0, [weak]() {
        std::shared_ptr<NSTimer> timer = weak.lock();
        if (!timer || !timer->m_valid) {
            return;
        }
        if (!timer->m_repeats) {
            timer->m_valid = false;
            timer->m_timerId = 0;
        }
        if (timer->m_block) {
            timer->m_block(*timer);
        }
        if (!timer->m_valid) {
            timer->m_keepAlive.reset();
        }
    });
}

void NSTimer::invalidate()
{
    if (!m_valid) {
        return;
    }
    m_valid = false;
    if (m_timerId != 0) {
        MainQueue::shared()->cancelTimer(m_timerId);
        m_timerId = 0;
    }
    // The caller may hold the last reference only through this member; release it last.
    std::shared_ptr<NSTimer> keep = std::move(m_keepAlive);
}

bool NSTimer::isValid() const
{
    return m_valid;
}

void NSTimer::fire()
{
    if (!m_valid) {
        return;
    }
    std::shared_ptr<NSTimer> keep = shared_from_this();
    if (m_block) {
        m_block(*this);
    }
    if (!m_repeats) {
        invalidate();
    }
}

double NSTimer::fireDate() const
{
    if (!m_valid || m_timerId == 0) {
        return -1.0;
    }
    return MainQueue::shared()->fireTimeOfTimer(m_timerId);
}

} // namespace host
