/*
 * Wraps a timer entry of the main queue in an object that can be fired early, asked for its time
 * and cancelled. The validity flag decides whether the block may still run, and a timer id of 0
 * means there is no entry to cancel.
 */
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
    : m_interval(interval > 0 ? interval : 0)
    , m_repeats(repeats)
    , m_block(std::move(block))
{}

NSTimer::~NSTimer() = default;

void NSTimer::scheduleOn(MainQueue* queue)
{
    // The run loop's entry owns the timer: invalidating it, or purging the loop, lets it go.
    std::shared_ptr<NSTimer> self = shared_from_this();
    m_timerId =
        queue->scheduleTimer(base::Clock::now() + m_interval, m_repeats ? m_interval : 0, [self]() {
            if (!self->m_valid)
            {
                return;
            }
            // Done before the block runs, so that inside it the timer already counts as invalid
            // and invalidate() returns at once.
            if (!self->m_repeats)
            {
                self->m_valid = false;
                self->m_timerId = 0;
            }
            if (self->m_block)
            {
                self->m_block(*self);
            }
        });
}

void NSTimer::invalidate()
{
    if (!m_valid)
    {
        return;
    }
    m_valid = false;
    if (m_timerId != 0)
    {
        // Cancelling may release the last reference to this timer, so the id is cleared first and
        // no member is touched afterwards.
        MainQueue::TimerId id = m_timerId;
        m_timerId = 0;
        MainQueue::shared()->cancelTimer(id);
    }
}

bool NSTimer::isValid() const
{
    return m_valid;
}

void NSTimer::fire()
{
    if (!m_valid)
    {
        return;
    }
    // The block may invalidate the timer, which drops the queue's reference while this method
    // still needs the object.
    std::shared_ptr<NSTimer> keep = shared_from_this();
    if (m_block)
    {
        m_block(*this);
    }
    // A one-shot fired early still has its entry in the queue; removing it keeps the block from
    // running again at the set time.
    if (!m_repeats)
    {
        invalidate();
    }
}

double NSTimer::fireDate() const
{
    if (!m_valid || m_timerId == 0)
    {
        return -1.0;
    }
    return MainQueue::shared()->fireTimeOfTimer(m_timerId);
}

} // namespace host
