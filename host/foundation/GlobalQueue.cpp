/*
 * Runs blocks on a pool of threads that grows on demand up to a limit. async() appends to m_blocks
 * and wakes a worker, and workerLoop() takes blocks from the front, so they start in order but may
 * overlap and finish in another. m_mutex guards the blocks, the threads and the idle count, and is
 * released while a block runs. A separate mutex guards the shared instance, which purge() removes
 * and the next shared() call builds anew.
 */
#include "host/foundation/GlobalQueue.h"

#include "host/foundation/MainQueue.h"

#include "base/Log.h"

#include <algorithm>
#include <exception>

namespace host {

namespace {
std::mutex s_sharedMutex;
GlobalQueue* s_shared = nullptr;

// Enough workers for blocking work (synchronous fetches, downloads, unpacking) to overlap
// without starving the short jobs queued behind them.
const std::size_t kMinimumWorkers = 8;

// An exception that left a worker's thread function would end the whole process, so it is logged
// here and goes no further.
void runGuarded(const DispatchBlock& block)
{
    try
    {
        block();
    }
    catch (const std::exception& error)
    {
        base::Log::write(std::string("host: a background block failed: ") + error.what());
    }
    catch (...)
    {
        base::Log::write("host: a background block failed");
    }
}
}

// The priority is ignored: all callers get the same queue.
GlobalQueue* GlobalQueue::shared(Priority)
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (!s_shared)
    {
        std::size_t cores = std::thread::hardware_concurrency();
        // hardware_concurrency() may return 0 when the count is unknown; the maximum then gives 8,
        // while 16 cores give 16.
        s_shared = new GlobalQueue(std::max(kMinimumWorkers, cores));
    }
    return s_shared;
}

void GlobalQueue::purge()
{
    GlobalQueue* queue = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_sharedMutex);
        queue = s_shared;
        s_shared = nullptr;
    }
    // Deleted outside the lock because the destructor waits for running blocks, and one of them
    // may call shared(), which needs s_sharedMutex.
    delete queue;
}

GlobalQueue::GlobalQueue(std::size_t workers)
    : m_maxWorkers(workers)
{}

GlobalQueue::~GlobalQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Blocks not yet started are dropped; those already running are not interrupted.
        m_blocks.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
    {
        if (worker.get_id() == std::this_thread::get_id())
        {
            worker.detach();
        }
        else
        {
            worker.join();
        }
    }
}

void GlobalQueue::async(DispatchBlock block)
{
    if (!block)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
        {
            return;
        }
        m_blocks.push_back(std::move(block));
        // Threads start on demand: one more whenever every worker is busy.
        if (m_idle < m_blocks.size() && m_workers.size() < m_maxWorkers)
        {
            // With two idle workers and three blocks waiting, 2 < 3 starts another thread, unless
            // the limit is reached.
            m_workers.emplace_back([this] { workerLoop(); });
        }
    }
    m_wake.notify_one();
}

void GlobalQueue::sync(DispatchBlock block)
{
    if (block)
    {
        // Runs on the calling thread and waits for no worker, so a block on this queue can call
        // sync() even when the pool is full.
        runGuarded(block);
    }
}

void GlobalQueue::after(double seconds, DispatchBlock block)
{
    // The queue is looked up when the time comes instead of capturing this, since purge() may have
    // deleted this object by then.
    MainQueue::shared()->after(
        seconds, [block = std::move(block)]() { GlobalQueue::shared()->async(block); });
}

bool GlobalQueue::isIdle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A thread that was just started and has not reached its wait is not counted in m_idle, so the
    // queue still reads as busy.
    return m_blocks.empty() && m_idle == m_workers.size();
}

bool GlobalQueue::isWorkerThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::thread& worker : m_workers)
    {
        if (worker.get_id() == std::this_thread::get_id())
        {
            return true;
        }
    }
    return false;
}

void GlobalQueue::workerLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stopping || !m_blocks.empty(); });
        --m_idle;
        if (m_stopping)
        {
            return;
        }
        DispatchBlock block = std::move(m_blocks.front());
        m_blocks.pop_front();
        lock.unlock();
        runGuarded(block);
        // Destroys what the block captured while the lock is free; a captured object whose
        // destructor calls async() would otherwise deadlock.
        block = nullptr;
        lock.lock();
    }
}

} // namespace host
