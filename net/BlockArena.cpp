/*
 * Cuts small requests from a chain of equal blocks and sends those above m_maxFromBlocks to
 * malloc, with a Large record through which destroy() frees the memory. create() comes first and
 * makes the first block; alloc() then picks the path by size. m_first holds the whole chain for
 * destroying and counting, while m_current marks where a search starts. When malloc or a new block
 * fails, the request returns null.
 */
#include "net/BlockArena.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

const size_t kBlockAlignment = 16;
const size_t kAllocAlignment = alignof(std::max_align_t);

// The alignment must be a power of two for the mask to work: 0x1009 with 16 becomes 0x1018 & ~0xF
// = 0x1010, and an aligned pointer stays put.
unsigned char* alignUp(unsigned char* pointer, size_t alignment)
{
    uintptr_t value = reinterpret_cast<uintptr_t>(pointer);
    value = (value + alignment - 1) & ~(static_cast<uintptr_t>(alignment) - 1);
    return reinterpret_cast<unsigned char*>(value);
}

size_t roundUp(size_t value, size_t alignment)
{
    return (value + alignment - 1) & ~(alignment - 1);
}

}

BlockArena* BlockArena::create(size_t blockSize)
{
    // A Large record must itself fit in a block, as allocLarge() takes it from there.
    if (blockSize < sizeof(Large))
    {
        blockSize = sizeof(Large);
    }
    BlockArena* arena = new BlockArena();
    // The header comes on top, so a fresh block can hold a request of blockSize. aligned_alloc
    // wants a multiple of the alignment: 100 with a 32-byte Block gives 132, rounded to 144.
    arena->m_blockSize = roundUp(blockSize + sizeof(Block), kBlockAlignment);
    arena->m_maxFromBlocks = blockSize;
    arena->m_first = arena->newBlock();
    if (!arena->m_first)
    {
        delete arena;
        return nullptr;
    }
    arena->m_current = arena->m_first;
    return arena;
}

void BlockArena::destroy(BlockArena* arena)
{
    if (!arena)
    {
        return;
    }
    // The Large records lie inside the blocks, so this walk has to end before the blocks are
    // freed.
    for (Large* large = arena->m_large; large; large = large->next)
    {
        std::free(large->memory);
        large->memory = nullptr;
    }
    Block* block = arena->m_first;
    while (block)
    {
        Block* next = block->nextBlock;
        std::free(block);
        block = next;
    }
    delete arena;
}

BlockArena::Block* BlockArena::newBlock()
{
    void* memory = std::aligned_alloc(kBlockAlignment, m_blockSize);
    if (!memory)
    {
        return nullptr;
    }
    Block* block = static_cast<Block*>(memory);
    unsigned char* start = static_cast<unsigned char*>(memory);
    block->next = alignUp(start + sizeof(Block), kAllocAlignment);
    block->end = start + m_blockSize;
    block->nextBlock = nullptr;
    block->failures = 0;
    return block;
}

void* BlockArena::alloc(size_t size)
{
    if (size > m_maxFromBlocks)
    {
        return allocLarge(size);
    }
    return allocFromBlocks(size);
}

void* BlockArena::allocFromBlocks(size_t size)
{
    for (Block* block = m_current; block; block = block->nextBlock)
    {
        unsigned char* start = alignUp(block->next, kAllocAlignment);
        if (static_cast<size_t>(block->end - start) >= size)
        {
            block->next = start + size;
            return start;
        }
    }
    Block* fresh = newBlock();
    if (!fresh)
    {
        return nullptr;
    }
    unsigned char* start = fresh->next;
    fresh->next = start + size;
    // Blocks that keep failing to serve are no longer searched first.
    Block* last = m_current;
    // Every block from m_current on gains a failure, except the last. The test reads the count
    // before adding, so the sixth failure moves m_current past the block.
    for (Block* block = m_current; block->nextBlock; block = block->nextBlock)
    {
        if (block->failures++ > 4 && block->nextBlock)
        {
            m_current = block->nextBlock;
        }
        last = block->nextBlock;
    }
    last->nextBlock = fresh;
    return start;
}

void* BlockArena::allocLarge(size_t size)
{
    void* memory = std::malloc(size);
    if (!memory)
    {
        return nullptr;
    }
    int looked = 0;
    for (Large* large = m_large; large && looked < 5; large = large->next, ++looked)
    {
        if (!large->memory)
        {
            large->memory = memory;
            return memory;
        }
    }
    Large* entry = static_cast<Large*>(allocFromBlocks(sizeof(Large)));
    if (!entry)
    {
        // Without a record, nothing would free this memory later.
        std::free(memory);
        return nullptr;
    }
    entry->memory = memory;
    entry->next = m_large;
    m_large = entry;
    return memory;
}

// Counts from m_first, so blocks that searches now skip are included.
size_t BlockArena::blockCount() const
{
    size_t count = 0;
    for (Block* block = m_first; block; block = block->nextBlock)
    {
        ++count;
    }
    return count;
}

size_t BlockArena::largeCount() const
{
    size_t count = 0;
    for (Large* large = m_large; large; large = large->next)
    {
        count += large->memory ? 1 : 0;
    }
    return count;
}
