/*
 * Keeps queued blocks and timers behind one mutex and runs them outside that mutex, on the thread
 * that calls pump(). pump() first takes the whole block queue, then the timers that are due.
 * Timers sit in two maps that change together: m_timers finds one by id, m_timerOrder sorts them
 * by firing time. The shared instance has its own lock, so replacing it does not involve the
 * queue's mutex. Blocks go through runGuarded(), which logs an exception instead of letting it end
 * the pump.
 */
#include "host/foundation/MainQueue.h"

#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "base/Log.h"

#include <exception>
#include <future>
#include <memory>
#include <vector>

namespace host {

namespace {
std::mutex s_sharedMutex;
MainQueue* s_shared = nullptr;

// Smallest step of a repeating timer, so that a zero interval cannot spin a pump.
const double kMinimumTimerInterval = 0.0001;
}

MainQueue* MainQueue::shared()
{
    // The constructor records the calling thread as the main thread, so the thread that makes the
    // first call here decides what isMainThread() answers until bindToCurrentThread() changes it.
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (!s_shared)
    {
        s_shared = new MainQueue();
    }
    return s_shared;
}

void MainQueue::purge()
{
    // The pointer is detached under the lock but deleted after it is released: destroying the
    // dropped blocks can run destructors of whatever they captured, and one that calls shared()
    // would otherwise deadlock.
    MainQueue* queue = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_sharedMutex);
        queue = s_shared;
        s_shared = nullptr;
    }
    delete queue;
}

MainQueue::MainQueue()
    : m_mainThread(std::this_thread::get_id())
{}

void MainQueue::async(DispatchBlock block)
{
    if (!block)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks.push_back(std::move(block));
}

void MainQueue::sync(DispatchBlock block)
{
    if (!block)
    {
        return;
    }
    if (isMainThread())
    {
        runGuarded(block);
        return;
    }
    // The promise lives in the queued block: when the queue is purged before the block runs,
    // destroying it breaks the promise and releases the waiting thread.
    auto done = std::make_shared<std::promise<void>>();
    // The future is taken before `done` moves into the block. After the move the caller holds no
    // reference of its own, which would keep a dropped promise alive and the wait endless.
    std::future<void> finished = done->get_future();
    async([block = std::move(block), done = std::move(done)]() {
        // runGuarded() swallows exceptions, so set_value() is reached even when the block throws:
        // the caller then returns normally and the failure shows only in the log.
        runGuarded(block);
        done->set_value();
    });
    try
    {
        finished.get();
    }
    catch (const std::future_error&)
    {
        base::Log::write("host: a synchronous main-queue block was dropped unrun");
    }
}

void MainQueue::after(double seconds, DispatchBlock block)
{
    performAfterDelay(seconds, std::move(block));
}

MainQueue::TimerId MainQueue::performAfterDelay(double seconds, DispatchBlock block)
{
    return scheduleTimer(base::Clock::now() + (seconds > 0 ? seconds : 0), 0, std::move(block));
}

void MainQueue::cancelPerform(TimerId id)
{
    cancelTimer(id);
}

MainQueue::TimerId MainQueue::scheduleTimer(double fireAt, double interval, DispatchBlock block)
{
    if (!block)
    {
        // Real ids start at 1, so 0 can stand for "no timer"; cancelTimer() ignores it like any
        // unknown id.
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    TimerId id = m_nextTimerId++;
    if (interval > 0 && interval < kMinimumTimerInterval)
    {
        interval = kMinimumTimerInterval;
    }
    m_timers[id] = Timer{fireAt, interval > 0 ? interval : 0, std::move(block)};
    // The id in the key keeps timers with equal firing times apart and fires them in the order
    // they were scheduled.
    m_timerOrder[{fireAt, id}] = id;
    return id;
}

void MainQueue::cancelTimer(TimerId id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_timers.find(id);
    if (found == m_timers.end())
    {
        return;
    }
    // The order key is rebuilt from the stored fireAt, so fireAt may change only together with its
    // entry in m_timerOrder; otherwise this erase would miss it.
    m_timerOrder.erase({found->second.fireAt, id});
    m_timers.erase(found);
}

bool MainQueue::isTimerScheduled(TimerId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timers.count(id) != 0;
}

double MainQueue::fireTimeOfTimer(TimerId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_timers.find(id);
    return found == m_timers.end() ? -1.0 : found->second.fireAt;
}

int MainQueue::pump()
{
    int ran = runQueuedBlocks();
    ran += runDueTimers();
    return ran;
}

int MainQueue::runQueuedBlocks()
{
    std::deque<DispatchBlock> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping under the lock and running after it lets a block call async() without
        // deadlocking; what it adds lands in the emptied m_blocks.
        batch.swap(m_blocks);
    }
    for (DispatchBlock& block : batch)
    {
        runGuarded(block);
    }
    return static_cast<int>(batch.size());
}

int MainQueue::runDueTimers()
{
    // The time is read once, so a timer that falls due while the others run waits for the next
    // pump.
    const double now = base::Clock::now();
    std::vector<TimerId> due;
    TimerId newestAtStart = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        newestAtStart = m_nextTimerId;
        for (const auto& entry : m_timerOrder)
        {
            if (entry.first.first > now)
            {
                break;
            }
            due.push_back(entry.second);
        }
    }
    int ran = 0;
    for (TimerId id : due)
    {
        DispatchBlock block;
        {
            // A timer cancelled by an earlier firing of this pump must not fire.
            std::lock_guard<std::mutex> lock(m_mutex);
            auto found = m_timers.find(id);
            if (found == m_timers.end() || id >= newestAtStart)
            {
                continue;
            }
            Timer& timer = found->second;
            // The block is copied because it runs without the lock and may cancel its own timer,
            // which destroys the stored one.
            block = timer.block;
            m_timerOrder.erase({timer.fireAt, id});
            if (timer.interval > 0)
            {
                double next = timer.fireAt + timer.interval;
                if (next <= now)
                {
                    // Jumps over the missed grid points to the first one after now. With fireAt
                    // 1.0, interval 0.5 and now 2.2, next is 1.5, (2.2 - 1.5) / 0.5 truncates to
                    // 1, skipped is 2 and the timer moves to 2.5.
                    double skipped =
                        static_cast<double>(static_cast<long long>((now - next) / timer.interval)) +
                        1;
                    next += skipped * timer.interval;
                }
                timer.fireAt = next;
                m_timerOrder[{next, id}] = id;
            }
            else
            {
                // A one-shot timer is gone before its block runs, so isTimerScheduled() already
                // says false inside it.
                m_timers.erase(found);
            }
        }
        runGuarded(block);
        ++ran;
    }
    return ran;
}

void MainQueue::runGuarded(const DispatchBlock& block)
{
    try
    {
        block();
    }
    catch (const std::exception& error)
    {
        base::Log::write(std::string("host: a main-queue block failed: ") + error.what());
    }
    catch (...)
    {
        base::Log::write("host: a main-queue block failed");
    }
}

int MainQueue::addToFrameLoop(base::FrameLoop* loop)
{
    // Once per loop, whichever queue is the shared one now: the program and the UI kit both
    // make sure the run loop is pumped, and a second pump would run next turn's work early.
    static base::FrameLoop* s_loop = nullptr;
    static int s_stage = 0;
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (s_loop == loop && loop->hasStage(s_stage))
    {
        return s_stage;
    }
    s_loop = loop;
    // The stage looks up shared() on each run instead of capturing this, so it still pumps the
    // current queue after purge() has replaced the old one.
    s_stage = loop->addStage(base::FrameLoop::kHostRunLoop, "host run loop",
                             [] { MainQueue::shared()->pump(); });
    return s_stage;
}

bool MainQueue::isMainThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::this_thread::get_id() == m_mainThread;
}

void MainQueue::bindToCurrentThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mainThread = std::this_thread::get_id();
}

std::size_t MainQueue::pendingBlockCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks.size();
}

std::size_t MainQueue::timerCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timers.size();
}

double MainQueue::nextTimerFireTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timerOrder.empty() ? -1.0 : m_timerOrder.begin()->first.first;
}

} // namespace host
