/*
 * Carves a pool's buffers out of one arena and moves them between two lists, each under its own
 * mutex. A buffer leaves through get or getAtLeast, belongs to the caller meanwhile and comes back
 * through put. When both lists are empty a heap buffer stands in, and its pooled flag of 0 tells
 * put to free it. The atomic counters are shared by all pools of the process.
 */
#include "net/CyclePool.h"

#include "net/BlockArena.h"

#include "base/Log.h"

#include <atomic>
#include <string>

namespace {

std::atomic<int> s_pools{0};
std::atomic<int> s_buffers{0};
std::atomic<uint64_t> s_bytesEverMade{0};

// in kilobytes of every pooled buffer ever made: what the sessions' pools have cost the process
void logPooledSize()
{
    base::Log::write("all pool size is " + std::to_string(s_bytesEverMade.load() / 1024));
}

}

// Each list starts with count buffers, so a count of 50 makes 100, and the 101st out at the same
// time comes from the heap. A negative count is taken as 0.
CyclePool::CyclePool(int count, uint32_t size)
    : m_arena(nullptr)
    , m_count(count < 0 ? 0 : count)
    , m_size(size)
{
    size_t total = static_cast<size_t>(m_count) * size;
    m_arena = BlockArena::create(total > 0 ? total : 1);
    for (int list = 0; list < 2; ++list)
    {
        std::list<PooledBuffer*>& target = list == 0 ? m_return : m_take;
        for (int i = 0; i < m_count; ++i)
        {
            PooledBuffer* buffer = new PooledBuffer();
            buffer->data = static_cast<unsigned char*>(m_arena->alloc(size));
            buffer->capacity = size;
            buffer->used = 0;
            buffer->pooled = 1;
            target.push_back(buffer);
        }
    }
    s_pools += 1;
    s_buffers += 2 * m_count;
    s_bytesEverMade += 2ull * static_cast<uint64_t>(m_count) * size;
    logPooledSize();
}

CyclePool::~CyclePool()
{
    s_pools -= 1;
    for (std::list<PooledBuffer*>* list : {&m_take, &m_return})
    {
        // Only the records are deleted, since the data lies in the arena; a buffer has to be back
        // in a list before its pool goes.
        for (PooledBuffer* buffer : *list)
        {
            s_buffers -= 1;
            delete buffer;
        }
        list->clear();
    }
    BlockArena::destroy(m_arena);
    logPooledSize();
}

PooledBuffer* CyclePool::get(uint32_t length)
{
    std::lock_guard<std::mutex> takeLock(m_takeMutex);
    if (m_take.empty())
    {
        // Locked while the take mutex is held. No deadlock follows, because put locks only this
        // one.
        std::lock_guard<std::mutex> returnLock(m_returnMutex);
        m_take.splice(m_take.end(), m_return);
    }
    if (m_take.empty())
    {
        return makeUnpooled(length);
    }
    PooledBuffer* buffer = m_take.front();
    m_take.pop_front();
    buffer->used = 0;
    return buffer;
}

PooledBuffer* CyclePool::getAtLeast(uint32_t length)
{
    PooledBuffer* buffer = get(length);
    if (buffer->capacity >= length)
    {
        return buffer;
    }
    put(buffer);
    return makeUnpooled(length);
}

void CyclePool::put(PooledBuffer* buffer)
{
    if (!buffer)
    {
        return;
    }
    if (!buffer->pooled)
    {
        freeUnpooled(buffer);
        return;
    }
    std::lock_guard<std::mutex> lock(m_returnMutex);
    m_return.push_back(buffer);
}

PooledBuffer* CyclePool::makeUnpooled(uint32_t length)
{
    PooledBuffer* buffer = new PooledBuffer();
    buffer->data = new unsigned char[length > 0 ? length : 1];
    // A length of 0 gives capacity 0, although one byte is allocated.
    buffer->capacity = length;
    buffer->used = 0;
    buffer->pooled = 0;
    return buffer;
}

void CyclePool::freeUnpooled(PooledBuffer* buffer)
{
    delete[] buffer->data;
    delete buffer;
}

int CyclePool::poolCount()
{
    return s_pools.load();
}

int CyclePool::pooledBufferCount()
{
    return s_buffers.load();
}

uint64_t CyclePool::pooledBytesEverMade()
{
    return s_bytesEverMade.load();
}
