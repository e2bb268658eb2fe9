#ifndef HOST_FOUNDATION_NSTIMER_H
#define HOST_FOUNDATION_NSTIMER_H

#include "host/foundation/MainQueue.h"

#include <functional>
#include <memory>

namespace host {

// A timer of the main run loop. The run loop keeps a scheduled timer alive until it is
// invalidated or, when it does not repeat, until it has fired.
class NSTimer : public std::enable_shared_from_this<NSTimer>
{
public:
    using Block = std::function<void(NSTimer& timer)>;

    static std::shared_ptr<NSTimer> scheduledTimer(double interval, bool repeats, Block block);
    ~NSTimer();

    void invalidate();
    bool isValid() const;
    // Runs the block now without changing the schedule (a non-repeating timer ends).
    void fire();

    double timeInterval() const { return m_interval; }
    // base::Clock seconds of the next firing, or a negative value when invalid.
    double fireDate() const;

private:
    NSTimer(double interval, bool repeats, Block block);
    void scheduleOn(MainQueue* queue);

    double m_interval;
    bool m_repeats;
    Block m_block;
    MainQueue::TimerId m_timerId = 0;
    bool m_valid = true;
};

} // namespace host

#endif
