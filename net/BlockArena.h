#ifndef NET_BLOCKARENA_H
#define NET_BLOCKARENA_H

#include <cstddef>

// Memory that lives until the arena is destroyed: requests are cut from fixed-size blocks,
// larger ones come from the heap and are tracked. There is no single free.
class BlockArena
{
public:
    static BlockArena* create(size_t blockSize);
    static void destroy(BlockArena* arena);

    void* alloc(size_t size);

    size_t blockCount() const;
    size_t largeCount() const;

private:
    struct Block
    {
        unsigned char* next;
        unsigned char* end;
        Block* nextBlock;
        unsigned failures;
    };
    struct Large
    {
        Large* next;
        void* memory;
    };

    BlockArena() = default;
    ~BlockArena() = default;

    void* allocFromBlocks(size_t size);
    void* allocLarge(size_t size);
    Block* newBlock();

    Block* m_first = nullptr;
    Block* m_current = nullptr;
    Large* m_large = nullptr;
    size_t m_blockSize = 0;
    size_t m_maxFromBlocks = 0;
};

#endif
