#ifndef NET_CYCLEPOOL_H
#define NET_CYCLEPOOL_H

#include "net/PooledBuffer.h"

#include <cstdint>
#include <list>
#include <mutex>

class BlockArena;

// A recycling set of equal buffers shared by a producer and a consumer thread: `get` takes
// from the take list and refills it from the return list when it runs dry; `put` only
// touches the return list, so the two sides rarely meet on a mutex. Making and destroying a
// pool logs "all pool size is N", N the kilobytes of every pooled buffer ever made.
class CyclePool
{
public:
    CyclePool(int count, uint32_t size);
    virtual ~CyclePool();

    CyclePool(const CyclePool&) = delete;
    CyclePool& operator=(const CyclePool&) = delete;

    // A pooled buffer (capacity = the pool's size, whatever length was asked), or one made
    // to measure when the pool has none left.
    PooledBuffer* get(uint32_t length);
    // As get, but never smaller than length: a pooled buffer that is too small goes back
    // and one made to measure takes its place, so a legal length is never refused.
    PooledBuffer* getAtLeast(uint32_t length);
    // Pooled buffers go back to the pool; one made to measure is freed.
    void put(PooledBuffer* buffer);

    int count() const { return m_count; }
    uint32_t size() const { return m_size; }

    static PooledBuffer* makeUnpooled(uint32_t length);
    static void freeUnpooled(PooledBuffer* buffer);

    // Process-wide statistics.
    static int poolCount();
    static int pooledBufferCount();
    static uint64_t pooledBytesEverMade();

private:
    BlockArena* m_arena;
    int m_count;
    uint32_t m_size;
    std::list<PooledBuffer*> m_take;
    std::mutex m_takeMutex;
    std::list<PooledBuffer*> m_return;
    std::mutex m_returnMutex;
};

#endif
