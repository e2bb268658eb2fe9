/*
 * Checks the memory helpers and the counted session handles of the net layer. CyclePool lends
 * buffers that go back through put, and a buffer's pooled flag tells whether it belongs to the
 * pool or was made for one request. BlockArena hands out pieces that are given up together when
 * the arena is destroyed. Session shares one counted object among its copies, which
 * RecordingSession makes visible by counting deletions. The pool statistics are shared by the
 * whole process, so tests compare them with earlier readings instead of fixed numbers.
 */
#include "net/BlockArena.h"
#include "net/BufferString.h"
#include "net/CyclePool.h"
#include "net/Session.h"
#include "net/SocketSession.h"
#include "net/support/RecordingSession.h"

#include "common/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

using nettest::RecordingSession;

TEST(CyclePool, PooledBuffersHaveThePoolsSizeWhateverIsAsked)
{
    CyclePool pool(2, 4096);
    PooledBuffer* buffer = pool.get(100);
    EXPECT_EQ(4096u, buffer->capacity);
    EXPECT_EQ(1, buffer->pooled);
    pool.put(buffer);
}

TEST(CyclePool, AnExhaustedPoolMakesBuffersToMeasure)
{
    // A pool made with 1 lends two pooled buffers before it runs out, so the third request is the
    // first to be made to measure: 100 bytes, although the pool's own size is 64.
    CyclePool pool(1, 64);
    std::vector<PooledBuffer*> taken;
    for (int i = 0; i < 2; ++i)
    {
        taken.push_back(pool.get(10));
        EXPECT_EQ(1, taken.back()->pooled);
    }
    PooledBuffer* extra = pool.get(100);
    EXPECT_EQ(0, extra->pooled);
    EXPECT_EQ(100u, extra->capacity);
    pool.put(extra); // freed, not pooled
    for (PooledBuffer* buffer : taken)
    {
        pool.put(buffer);
    }
    // Returned buffers come back once the take list runs dry, oldest first.
    PooledBuffer* again = pool.get(10);
    // taken[0] was put back first, so it is the first to be lent again; the extra buffer never
    // joined the queue.
    EXPECT_EQ(taken[0], again);
    pool.put(again);
}

TEST(CyclePool, GetAtLeastNeverHandsOutLessThanAsked)
{
    CyclePool pool(4, 15360);
    PooledBuffer* fits = pool.getAtLeast(15360);
    EXPECT_EQ(1, fits->pooled);
    // 30720 is twice the pool's size, so a pooled buffer would be too small and one outside the
    // pool is made. The memset then writes its whole length, which shows up a short allocation
    // under a memory checker.
    PooledBuffer* large = pool.getAtLeast(30720);
    EXPECT_EQ(0, large->pooled);
    EXPECT_EQ(30720u, large->capacity);
    std::memset(large->data, 0x5A, 30720);
    pool.put(large);
    pool.put(fits);
}

TEST(CyclePool, Statistics)
{
    int pools = CyclePool::poolCount();
    int buffers = CyclePool::pooledBufferCount();
    uint64_t bytes = CyclePool::pooledBytesEverMade();
    {
        CyclePool pool(4, 15360);
        EXPECT_EQ(pools + 1, CyclePool::poolCount());
        // A count of 4 makes 8 buffers, and 8 * 15360 = 122880 bytes is exactly 120 KiB.
        EXPECT_EQ(buffers + 8, CyclePool::pooledBufferCount());
        EXPECT_GE((CyclePool::pooledBytesEverMade() - bytes) / 1024, 120u);
    }
    EXPECT_EQ(pools, CyclePool::poolCount());
    EXPECT_EQ(buffers, CyclePool::pooledBufferCount());
    EXPECT_GE(CyclePool::pooledBytesEverMade(), bytes + 8 * 15360) << "never decreased";
}

TEST(CyclePool, MakingAndDestroyingAPoolLogsTheSizeOfEveryPoolEverMade)
{
    gctest::LogCapture log;
    std::string size;
    {
        CyclePool pool(4, 15360);
        // Read after the pool is made, since the total already includes its buffers by then.
        // Destroying the pool does not lower the total, so the second line repeats the same
        // number.
        size = "all pool size is " + std::to_string(CyclePool::pooledBytesEverMade() / 1024);
        EXPECT_EQ(log.lines(), std::vector<std::string>{size});
    }
    EXPECT_EQ(log.lines(), (std::vector<std::string>{size, size}));
}

TEST(BlockArena, SmallRequestsShareBlocksAndLargeOnesComeFromTheHeap)
{
    BlockArena* arena = BlockArena::create(1024);
    std::vector<unsigned char*> pieces;
    for (int i = 0; i < 40; ++i)
    {
        unsigned char* piece = static_cast<unsigned char*>(arena->alloc(100));
        ASSERT_NE(nullptr, piece);
        std::memset(piece, i, 100);
        pieces.push_back(piece);
    }
    // 40 pieces of 100 bytes need 4000 bytes, more than one block of 1024 can hold.
    EXPECT_GT(arena->blockCount(), 1u);
    for (int i = 0; i < 40; ++i)
    {
        // Checked only after all pieces are written: an overlap would have let a later piece
        // overwrite the last byte of an earlier one.
        EXPECT_EQ(i, pieces[static_cast<size_t>(i)][99]) << "pieces never overlap";
    }
    void* large = arena->alloc(5000);
    ASSERT_NE(nullptr, large);
    std::memset(large, 1, 5000);
    EXPECT_EQ(1u, arena->largeCount());
    BlockArena::destroy(arena);
}

TEST(BufferString, ComposesTextAndNumbers)
{
    BufferString line;
    line.append("a").append(42u).append("|").append(-7).append(std::string("z"));
    EXPECT_EQ("a42|-7z", line.text());
}

TEST(SessionHandle, CopiesRetainAndTheLastReleaseDeletes)
{
    std::atomic<int> deletions{0};
    RecordingSession* raw = new RecordingSession(&deletions);
    {
        Session first(raw);
        EXPECT_EQ(1, raw->count());
        {
            Session copy(first);
            EXPECT_EQ(2, raw->count());
        }
        EXPECT_EQ(1, raw->count());
        Session assigned;
        assigned = first;
        assigned = first; // the same session again: no change
        EXPECT_EQ(2, raw->count());
        assigned.reset();
        EXPECT_FALSE(assigned);
        EXPECT_EQ(1, raw->count());
        EXPECT_EQ(0, deletions.load());
    }
    EXPECT_EQ(1, deletions.load());
}

TEST(SessionHandle, AssigningAnotherSessionReleasesTheOld)
{
    std::atomic<int> deletions{0};
    Session handle(new RecordingSession(&deletions));
    // The temporary handle is gone at the end of this statement, yet only the old session is
    // deleted, because the handle keeps its own count on the new one.
    handle = Session(new RecordingSession(&deletions));
    EXPECT_EQ(1, deletions.load());
    handle = Session();
    EXPECT_EQ(2, deletions.load());
}

TEST(SocketSession, IdsCountUpAndTheNameIsTheOneGiven)
{
    SocketSession* named = new SocketSession(nullptr, nullptr);
    Session first(named);
    Session second(new SocketSession(nullptr, nullptr));
    EXPECT_GE(first->getId(), 1);
    // Only the step between two ids is fixed, as sessions made earlier in the process may have
    // used up lower ones.
    EXPECT_EQ(first->getId() + 1, second->getId());
    named->setName("127.0.0.1:4321");
    EXPECT_EQ("127.0.0.1:4321", first->getName());
    EXPECT_EQ(1, first->isConnected());
    first->close();
    EXPECT_EQ(0, first->isConnected());
}
