/*
 * Exercises the main queue and what works with it: delayed blocks, repeating timers, timer
 * sources, the global queue and dispatch groups. Two things stand still until a test moves them:
 * the clock, which is driven by hand, and the main queue, whose blocks run when it is pumped. A
 * timer therefore needs both an advance of the clock and a pump to fire. Where a worker thread
 * takes part, the tests pump until a condition holds, because the moment the worker runs is not
 * under their control.
 */
#include "host/foundation/DispatchGroup.h"
#include "host/foundation/DispatchTimer.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSTimer.h"
#include "host/support/HostTestSupport.h"

#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using host::MainQueue;

namespace {

class RunLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hosttest::isolateHostServices(m_folder.path());
        // Fire times are absolute on this clock, so a timer due five seconds into a test reports
        // 1005.0.
        base::Clock::drive(1000.0);
    }
    void TearDown() override { hosttest::restoreHostServices(); }

    MainQueue* main() { return MainQueue::shared(); }

    gctest::ScratchFolder m_folder;
    std::vector<std::string> m_log;
};

TEST_F(RunLoopTest, BlocksRunInOrderOnlyWhenPumped)
{
    main()->async([this] { m_log.push_back("a"); });
    main()->async([this] { m_log.push_back("b"); });
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(2, main()->pump());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), m_log);
}

TEST_F(RunLoopTest, BlockQueuedWhilePumpingWaitsForTheNextPump)
{
    // A pump takes only the blocks that were waiting when it began. A block that queues itself
    // again therefore cannot hold a frame forever.
    main()->async([this] {
        m_log.push_back("first");
        main()->async([this] { m_log.push_back("requeued"); });
    });
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"first"}), m_log);
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"first", "requeued"}), m_log);
}

TEST_F(RunLoopTest, SyncOnTheMainThreadRunsInline)
{
    bool ran = false;
    // Waiting for the queue here would never end, since the thread that pumps it would be the one
    // waiting.
    main()->sync([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(0u, main()->pendingBlockCount());
}

TEST_F(RunLoopTest, SyncFromAnotherThreadWaitsForThePumpAndKeepsOrder)
{
    // Queued before the worker starts, so it is certain to be ahead of the sync block.
    main()->async([this] { m_log.push_back("queued before"); });
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        main()->sync([this] { m_log.push_back("sync"); });
        returned = true;
    });
    // Pumping has to come before the join: the worker is blocked in sync until this thread runs
    // its block.
    ASSERT_TRUE(hosttest::pumpUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_EQ((std::vector<std::string>{"queued before", "sync"}), m_log);
}

TEST_F(RunLoopTest, SyncCallerIsReleasedWhenTheQueueIsPurged)
{
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        main()->sync([] {});
        returned = true;
    });
    // Waits until the worker's block is really in the queue. Purging earlier would miss it and
    // leave the case untested.
    while (main()->pendingBlockCount() == 0)
    {
        std::this_thread::yield();
    }
    MainQueue::purge();
    worker.join();
    EXPECT_TRUE(returned);
    // The purge dropped the queue together with its tie to this thread, so the new shared one is
    // bound again before anything else uses it.
    MainQueue::shared()->bindToCurrentThread();
}

TEST_F(RunLoopTest, DelayedPerformsFireInTimeOrderOnTheDrivenClock)
{
    main()->after(2.0, [this] { m_log.push_back("2s"); });
    main()->after(0.8, [this] { m_log.push_back("0.8s"); });
    main()->after(0.0, [this] { m_log.push_back("now"); });
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"now"}), m_log);
    // Stops just short of the 0.8 second timer; the next advance of 0.01 makes it due. The timers
    // were added longest first, so the order comes from time and not from registration.
    base::Clock::advance(0.79);
    main()->pump();
    EXPECT_EQ(1u, m_log.size());
    base::Clock::advance(0.01);
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"now", "0.8s"}), m_log);
    base::Clock::advance(5.0);
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"now", "0.8s", "2s"}), m_log);
    EXPECT_EQ(0u, main()->timerCount());
}

TEST_F(RunLoopTest, CancelledPerformNeverFires)
{
    MainQueue::TimerId id = main()->performAfterDelay(1.0, [this] { m_log.push_back("fired"); });
    main()->cancelPerform(id);
    base::Clock::advance(2.0);
    main()->pump();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(RunLoopTest, TimerCancelledByAnEarlierTimerOfTheSamePumpDoesNotFire)
{
    // Captured by reference, because the id is known only after the first timer has been set. At
    // +2.0 both timers are due in one pump, and the cancellation must still count.
    MainQueue::TimerId later = 0;
    main()->after(1.0, [&] {
        main()->cancelTimer(later);
        m_log.push_back("first");
    });
    later = main()->performAfterDelay(1.5, [this] { m_log.push_back("second"); });
    base::Clock::advance(2.0);
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"first"}), m_log);
}

TEST_F(RunLoopTest, RepeatingTimerSkipsMissedFiringsAndKeepsItsGrid)
{
    int fired = 0;
    auto timer = host::NSTimer::scheduledTimer(1.0, true, [&](host::NSTimer&) { ++fired; });
    timer.reset(); // the run loop keeps a scheduled timer alive
    base::Clock::advance(1.0);
    main()->pump();
    EXPECT_EQ(1, fired);
    base::Clock::advance(3.5); // three firings missed: one fire, next on the grid at +5
    main()->pump();
    EXPECT_EQ(2, fired);
    // The clock is at 1004.5 after one firing at 1001. Counting from the late firing would give
    // 1005.5; the grid gives 1005.
    EXPECT_DOUBLE_EQ(1005.0, main()->nextTimerFireTime());
}

TEST_F(RunLoopTest, TimerInvalidatedInsideItsBlockStops)
{
    int fired = 0;
    host::NSTimer::scheduledTimer(0.5, true, [&](host::NSTimer& timer) {
        if (++fired == 3)
        {
            timer.invalidate();
        }
    });
    // Ten half-second steps for three firings: the other seven prove that the timer stays silent.
    for (int i = 0; i < 10; ++i)
    {
        base::Clock::advance(0.5);
        main()->pump();
    }
    EXPECT_EQ(3, fired);
    EXPECT_EQ(0u, main()->timerCount());
}

TEST_F(RunLoopTest, CountdownTimerSourceTicksOnTheGlobalQueueAndReportsToTheMainQueue)
{
    // The SDK's code button: ticks every second on a worker, each change handed to the main queue.
    auto timer = host::DispatchTimer::create(host::GlobalQueue::shared());
    std::atomic<int> counter{3};
    std::vector<std::string> titles;
    // The handler belongs to the timer, so holding it strongly there would make the timer keep
    // itself alive.
    std::weak_ptr<host::DispatchTimer> weak = timer;
    timer->setTimer(0, 1.0);
    timer->setEventHandler([&, weak] {
        EXPECT_FALSE(main()->isMainThread());
        if (counter <= 0)
        {
            if (auto self = weak.lock())
            {
                self->cancel();
            }
            main()->async([&] { titles.push_back("reset"); });
            return;
        }
        // Copied before the count goes down, so the queued block shows the value of its own tick:
        // 3, 2, 1, and then reset once the counter is 0.
        std::string text = std::to_string(counter.load());
        main()->async([&, text] { titles.push_back(text); });
        --counter;
    });
    timer->resume();
    // Waits for one new title before moving the clock on, so no tick is skipped. The limit of six
    // rounds ends the loop if reset never comes.
    for (int second = 0; second < 6 && (titles.empty() || titles.back() != "reset"); ++second)
    {
        std::size_t before = titles.size();
        ASSERT_TRUE(hosttest::pumpUntil([&] { return titles.size() > before; }));
        base::Clock::advance(1.0);
    }
    // Five more seconds after the cancel must add no title.
    base::Clock::advance(5.0);
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"3", "2", "1", "reset"}), titles);
    EXPECT_TRUE(timer->isCancelled());
}

TEST_F(RunLoopTest, GroupNotifiesOnTheMainQueueWhenAllJobsEnded)
{
    auto group = host::DispatchGroup::create();
    // The jobs may run on several workers at once, so the count is guarded by a lock.
    std::mutex mutex;
    int done = 0;
    for (int i = 0; i < 5; ++i)
    {
        group->async(host::GlobalQueue::shared(), [&] {
            std::lock_guard<std::mutex> lock(mutex);
            ++done;
        });
    }
    bool notified = false;
    int seen = -1;
    // Set after all five jobs have been added. The value read inside the block shows whether it
    // ran too early: anything below 5 fails.
    group->notify(main(), [&] {
        EXPECT_TRUE(main()->isMainThread());
        std::lock_guard<std::mutex> lock(mutex);
        seen = done;
        notified = true;
    });
    ASSERT_TRUE(hosttest::pumpUntil([&] { return notified; }));
    EXPECT_EQ(5, seen);
    EXPECT_EQ(0, group->outstanding());
}

TEST_F(RunLoopTest, GroupWithoutJobsNotifiesAtTheNextPump)
{
    auto group = host::DispatchGroup::create();
    bool notified = false;
    // Even with nothing to wait for, the block is queued and not run inside the call.
    group->notify(main(), [&] { notified = true; });
    EXPECT_FALSE(notified);
    main()->pump();
    EXPECT_TRUE(notified);
}

TEST_F(RunLoopTest, GlobalQueueDelayedWorkRunsOffTheMainThreadAfterTheDelay)
{
    std::atomic<bool> ran{false};
    // Starts as true, so the check at the end can pass only if the work really ran and found
    // itself on another thread.
    std::atomic<bool> onMain{true};
    host::GlobalQueue::shared()->after(0.8, [&] {
        onMain = MainQueue::shared()->isMainThread();
        ran = true;
    });
    main()->pump();
    EXPECT_FALSE(ran);
    base::Clock::advance(0.8);
    ASSERT_TRUE(hosttest::pumpUntil([&] { return ran.load(); }));
    EXPECT_FALSE(onMain);
}

TEST_F(RunLoopTest, FrameLoopStagePumpsTheQueue)
{
    base::FrameLoop loop;
    int id = main()->addToFrameLoop(&loop);
    bool ran = false;
    main()->async([&] { ran = true; });
    // The queue is never pumped directly here; running one frame has to do it.
    loop.runFrame();
    EXPECT_TRUE(ran);
    loop.removeStage(id);
}

TEST_F(RunLoopTest, FailingBlockDoesNotStopTheOthers)
{
    // The exception has to be caught inside the pump. If it escaped, the second block would not
    // run in this pump and the test would end here.
    main()->async([] { throw std::runtime_error("bad block"); });
    main()->async([this] { m_log.push_back("after"); });
    main()->pump();
    EXPECT_EQ((std::vector<std::string>{"after"}), m_log);
}

} // namespace
