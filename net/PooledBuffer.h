#ifndef NET_POOLEDBUFFER_H
#define NET_POOLEDBUFFER_H

#include <cstdint>

// A buffer handed out by a CyclePool. A pooled buffer's data belongs to the pool and goes
// back with CyclePool::put; one made to measure (pooled 0) belongs to its record.
struct PooledBuffer
{
    unsigned char* data;
    uint32_t capacity;
    int used;
    unsigned char pooled;
};

#endif
