#ifndef HOST_FOUNDATION_MAINQUEUE_H
#define HOST_FOUNDATION_MAINQUEUE_H

#include "host/foundation/DispatchQueue.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace base {
class FrameLoop;
}

namespace host {

// The main thread's run loop: a FIFO of blocks and a set of timers on base::Clock. Nothing
// runs by itself: the program's frame calls pump() once per frame (stage kHostRunLoop of
// base::FrameLoop, see addToFrameLoop), tests call it directly after advancing the clock.
//
// Any thread may queue work; the blocks and timers always run on the thread that pumps.
class MainQueue : public DispatchQueue
{
public:
    using TimerId = std::uint64_t;

    static MainQueue* shared();
    // Drops every queued block and timer (waiting sync callers are released) and forgets the
    // main thread. The next shared() starts afresh on the calling thread.
    static void purge();

    void async(DispatchBlock block) override;
    // On the main thread the block runs inline (waiting for itself would never end); from any
    // other thread the caller waits until the next pump has run it.
    void sync(DispatchBlock block) override;
    void after(double seconds, DispatchBlock block) override;

    // A delayed perform that can be taken back before it fires.
    TimerId performAfterDelay(double seconds, DispatchBlock block);
    void cancelPerform(TimerId id);

    // A timer that first fires at `fireAt` (base::Clock seconds) and then every `interval`
    // seconds when interval > 0. Missed firings are skipped, not caught up: a repeating timer
    // fires at most once per pump and keeps to its own grid of firing times.
    TimerId scheduleTimer(double fireAt, double interval, DispatchBlock block);
    void cancelTimer(TimerId id);
    bool isTimerScheduled(TimerId id) const;
    // base::Clock seconds of the timer's next firing, or a negative value when it is gone.
    double fireTimeOfTimer(TimerId id) const;

    // Runs the blocks queued before this call, in order, then the timers that are due, in
    // order of their firing times. Work queued meanwhile waits for the next pump, so a block
    // that queues itself again cannot hold the frame. Returns the number of blocks and timer
    // firings run.
    int pump();

    // The stage that pumps this queue once per frame; returns the stage id. Adding it to a
    // loop that has it already gives the same stage.
    int addToFrameLoop(base::FrameLoop* loop);

    bool isMainThread() const;
    // Makes the calling thread the main thread (the program's start-up, or a test fixture).
    void bindToCurrentThread();

    std::size_t pendingBlockCount() const;
    std::size_t timerCount() const;
    // The earliest firing time of any timer, or a negative value when there is none.
    double nextTimerFireTime() const;

private:
    MainQueue();
    struct Timer
    {
        double fireAt;
        double interval;
        DispatchBlock block;
    };
    using TimerKey = std::pair<double, TimerId>;

    static void runGuarded(const DispatchBlock& block);
    int runQueuedBlocks();
    int runDueTimers();

    mutable std::mutex m_mutex;
    std::deque<DispatchBlock> m_blocks;
    std::map<TimerId, Timer> m_timers;
    std::map<TimerKey, TimerId> m_timerOrder;
    TimerId m_nextTimerId = 1;
    std::thread::id m_mainThread;
};

} // namespace host

#endif
