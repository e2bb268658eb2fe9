/*
 * Appends C strings and decimal 64-bit numbers to one std::string; a null string adds nothing, and
 * returning the object lets calls be chained.
 */
#include "net/BufferString.h"

#include <cinttypes>
#include <cstdio>

BufferString& BufferString::append(const char* text)
{
    if (text)
    {
        m_text += text;
    }
    return *this;
}

BufferString& BufferString::append(uint64_t number)
{
    char scratch[128];
    std::snprintf(scratch, sizeof scratch, "%" PRIu64, number);
    m_text += scratch;
    return *this;
}

BufferString& BufferString::append(int64_t number)
{
    char scratch[128];
    std::snprintf(scratch, sizeof scratch, "%" PRId64, number);
    m_text += scratch;
    return *this;
}
