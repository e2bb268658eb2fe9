/*
 * Makes repeatable test data and tells whether one chosen array has been released. The replaced
 * delete[] operators report each address to noteArrayDelete before freeing it, and a match with
 * the address set by watchArray raises a flag that watchedArrayFreed reads. Only one array is
 * watched at a time, and the flag stays up until the next watchArray.
 */
#include "resources/support/ResourceTestSupport.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace resourcestest {

Bytes sampleBytes(size_t size, unsigned seed, bool repetitive)
{
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i)
    {
        state = state * 1664525u + 1013904223u;
        // The top four bits of the state shift the position by 0 to 15 within the 21-character
        // text: at i = 20 with a shift of 3, 23 % 21 = 2 picks 's'.
        bytes[i] =
            repetitive
                ? static_cast<unsigned char>("resource sample text "[(i + (state >> 28)) % 21])
                : static_cast<unsigned char>(state >> 24);
    }
    return bytes;
}

unsigned char* newArrayOf(const Bytes& bytes)
{
    unsigned char* array = new unsigned char[bytes.empty() ? 1 : bytes.size()];
    std::copy(bytes.begin(), bytes.end(), array);
    return array;
}

namespace {
std::atomic<const void*> g_watchedArray{nullptr};
std::atomic<bool> g_watchedFreed{false};

void noteArrayDelete(void* array)
{
    if (array && array == g_watchedArray.load())
    {
        g_watchedFreed = true;
    }
}
} // namespace

void watchArray(const void* array)
{
    // Cleared before the address is set, so that a delete[] of the new array cannot be wiped out.
    g_watchedFreed = false;
    g_watchedArray = array;
}

bool watchedArrayFreed()
{
    return g_watchedFreed;
}

} // namespace resourcestest

// Array allocation goes through malloc and free here so that delete[] can be watched; the
// watch functions above live in the same object file, which makes the linker take these too.
void* operator new[](std::size_t size)
{
    // malloc(0) may return null, which would look like a failure here, so an empty array takes one
    // byte.
    if (void* memory = std::malloc(size ? size : 1))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}

void operator delete[](void* array) noexcept
{
    resourcestest::noteArrayDelete(array);
    std::free(array);
}

void operator delete[](void* array, std::size_t) noexcept
{
    resourcestest::noteArrayDelete(array);
    std::free(array);
}

void operator delete[](void* array, const std::nothrow_t&) noexcept
{
    resourcestest::noteArrayDelete(array);
    std::free(array);
}
