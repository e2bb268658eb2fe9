#ifndef HOST_FOUNDATION_DISPATCHTIMER_H
#define HOST_FOUNDATION_DISPATCHTIMER_H

#include "host/foundation/DispatchQueue.h"
#include "host/foundation/MainQueue.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace host {

// A timer source whose handler runs on a chosen queue (the main queue or the global queue).
// The time is kept by the main run loop on base::Clock. A tick that falls due while the
// previous one still runs on a concurrent queue follows it, so ticks never overlap; ticks
// missed while the loop was not pumped are skipped, as the run loop's timers do.
class DispatchTimer : public std::enable_shared_from_this<DispatchTimer>
{
public:
    static std::shared_ptr<DispatchTimer> create(DispatchQueue* queue);
    ~DispatchTimer();

    // First tick `startDelay` seconds after resume(), then every `interval` seconds
    // (interval <= 0: one tick only). The platform's leeway has no use on a driven clock.
    void setTimer(double startDelay, double interval);
    void setEventHandler(DispatchBlock handler);
    void resume();
    // No tick starts after cancel() returns; a running one finishes.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

private:
    explicit DispatchTimer(DispatchQueue* queue);
    void tick();
    void runHandler();

    DispatchQueue* m_queue;
    double m_startDelay = 0;
    double m_interval = 0;
    std::mutex m_mutex;
    DispatchBlock m_handler;
    MainQueue::TimerId m_timerId = 0;
    std::atomic<bool> m_cancelled{false};
    bool m_running = false;
    bool m_pending = false;
    bool m_resumed = false;
};

} // namespace host

#endif
