#ifndef HOST_FOUNDATION_GLOBALQUEUE_H
#define HOST_FOUNDATION_GLOBALQUEUE_H

#include "host/foundation/DispatchQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

// The concurrent background queue: a pool of worker threads taking blocks in FIFO order.
// Blocks run in parallel and may finish in any order. Priorities of the platform's global
// queues all map to this one pool.
class GlobalQueue : public DispatchQueue
{
public:
    enum Priority {
        kPriorityHigh = 2,
        kPriorityDefault = 0,
        kPriorityLow = -2,
        kPriorityBackground = -32768
    };

    static GlobalQueue* shared(Priority priority = kPriorityDefault);
    // Lets the running blocks finish, drops the queued ones and joins the workers.
    static void purge();

    void async(DispatchBlock block) override;
    // Runs the block on the calling thread, as the platform does for a concurrent queue.
    void sync(DispatchBlock block) override;
    // The delay is kept by the main run loop; when it fires the block is queued here.
    void after(double seconds, DispatchBlock block) override;

    std::size_t workerCount() const { return m_workers.size(); }
    // No block queued or running (a test's way to let background work finish between frames).
    bool isIdle() const;
    bool isWorkerThread() const;

private:
    explicit GlobalQueue(std::size_t workers);
    ~GlobalQueue() override;
    void workerLoop();

    std::size_t m_maxWorkers;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<DispatchBlock> m_blocks;
    std::vector<std::thread> m_workers;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

} // namespace host

#endif
