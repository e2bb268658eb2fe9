/*
 * Links an entry in the main run loop to a handler on another queue. resume() schedules the entry,
 * each due tick() either starts runHandler() on the queue or marks one more run as pending, and
 * cancel() removes the entry. m_running and m_pending, guarded by m_mutex, keep runs from
 * overlapping; m_cancelled is atomic so it can be checked without the lock. Set the times before
 * resume(), which passes them to the run loop once.
 */
#include "host/foundation/DispatchTimer.h"

#include "base/Clock.h"

namespace host {

std::shared_ptr<DispatchTimer> DispatchTimer::create(DispatchQueue* queue)
{
    return std::shared_ptr<DispatchTimer>(new DispatchTimer(queue));
}

DispatchTimer::DispatchTimer(DispatchQueue* queue)
    : m_queue(queue)
{}

DispatchTimer::~DispatchTimer() = default;

void DispatchTimer::setTimer(double startDelay, double interval)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startDelay = startDelay > 0 ? startDelay : 0;
    m_interval = interval > 0 ? interval : 0;
}

void DispatchTimer::setEventHandler(DispatchBlock handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

void DispatchTimer::resume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second resume() would schedule a second entry, and a cancelled timer cannot be started
    // again.
    if (m_resumed || m_cancelled)
    {
        return;
    }
    m_resumed = true;
    // Like the platform's sources, a resumed timer lives until it is cancelled: the run loop's
    // entry owns it.
    std::shared_ptr<DispatchTimer> self = shared_from_this();
    // The lock is held until the id is stored, so a one-shot tick on another thread cannot clear
    // m_timerId before it is written.
    m_timerId = MainQueue::shared()->scheduleTimer(base::Clock::now() + m_startDelay, m_interval,
                                                   [self]() { self->tick(); });
}

void DispatchTimer::tick()
{
    if (m_cancelled)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_interval <= 0)
        {
            // A one-shot entry is used up by this tick, so cancel() must find no id to remove.
            m_timerId = 0;
        }
        if (m_running)
        {
            // The previous tick is still running: this one follows it instead of overlapping.
            m_pending = true;
            return;
        }
        m_running = true;
    }
    runHandler();
}

void DispatchTimer::runHandler()
{
    std::shared_ptr<DispatchTimer> self = shared_from_this();
    m_queue->async([self]() {
        for (;;)
        {
            DispatchBlock handler;
            {
                std::lock_guard<std::mutex> lock(self->m_mutex);
                // The handler is copied and then called without the lock, so it may itself call
                // cancel() or setEventHandler(); a new handler applies from the next run.
                handler = self->m_handler;
            }
            if (!self->m_cancelled && handler)
            {
                handler();
            }
            std::lock_guard<std::mutex> lock(self->m_mutex);
            // Checked under the same lock as in tick(): a new tick either marks itself pending
            // before this test or finds m_running false and starts its own run. Three ticks during
            // one long run leave a single follow-up, as m_pending is a flag.
            if (!self->m_pending || self->m_cancelled)
            {
                self->m_pending = false;
                self->m_running = false;
                return;
            }
            self->m_pending = false;
        }
    });
}

void DispatchTimer::cancel()
{
    // The exchange lets only the first caller go on, so the entry is removed once.
    if (m_cancelled.exchange(true))
    {
        return;
    }
    // The run loop's entry may hold the last reference; keep this object until we return.
    std::shared_ptr<DispatchTimer> keep = shared_from_this();
    MainQueue::TimerId id = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = m_timerId;
        m_timerId = 0;
    }
    if (id != 0)
    {
        MainQueue::shared()->cancelTimer(id);
    }
}

} // namespace host
