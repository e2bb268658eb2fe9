/*
 * Appends values, most significant byte first, to a heap buffer that grows on demand. The writers
 * call reserveFor() before they store, directly or through another writer, and then advance
 * m_size.
 */
#include "net/CByteArrayOutputStream.h"

#include <cstring>

CByteArrayOutputStream::CByteArrayOutputStream()
    : CByteArrayOutputStream(32)
{}

CByteArrayOutputStream::CByteArrayOutputStream(uint32_t capacity)
    : m_buffer(new unsigned char[capacity])
    , m_capacity(capacity)
    , m_size(0)
{}

CByteArrayOutputStream::~CByteArrayOutputStream()
{
    delete[] m_buffer;
}

void CByteArrayOutputStream::reserveFor(uint32_t count)
{
    uint64_t needed = static_cast<uint64_t>(m_size) + count;
    if (needed <= m_capacity)
    {
        return;
    }
    // Takes the larger of twice the capacity and the need: capacity 32 with 30 bytes used and 4
    // more gives 64, while a capacity of 0 gives just 4.
    uint64_t doubled = static_cast<uint64_t>(m_capacity) * 2;
    uint32_t capacity = static_cast<uint32_t>(doubled > needed ? doubled : needed);
    unsigned char* grown = new unsigned char[capacity];
    if (m_size > 0)
    {
        std::memcpy(grown, m_buffer, static_cast<size_t>(m_size));
    }
    delete[] m_buffer;
    m_buffer = grown;
    m_capacity = capacity;
}

void CByteArrayOutputStream::write(int value)
{
    reserveFor(1);
    m_buffer[m_size++] = static_cast<unsigned char>(value & 0xFF);
}

void CByteArrayOutputStream::writeByte(int value)
{
    write(value);
}

void CByteArrayOutputStream::writeShort(int value)
{
    reserveFor(2);
    m_buffer[m_size++] = static_cast<unsigned char>((value >> 8) & 0xFF);
    m_buffer[m_size++] = static_cast<unsigned char>(value & 0xFF);
}

void CByteArrayOutputStream::writeInt(int value)
{
    // Reserved once, so the loop can store directly; 0x01020304 goes out as 01 02 03 04.
    reserveFor(4);
    uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        m_buffer[m_size++] = static_cast<unsigned char>((bits >> shift) & 0xFF);
    }
}

void CByteArrayOutputStream::writeLong(int64_t value)
{
    uint64_t bits = static_cast<uint64_t>(value);
    // The high half goes first, which keeps big-endian order across all eight bytes.
    writeInt(static_cast<int>(static_cast<uint32_t>(bits >> 32)));
    writeInt(static_cast<int>(static_cast<uint32_t>(bits & 0xFFFFFFFFu)));
}

void CByteArrayOutputStream::writeBytes(const unsigned char* source, int sourceLength, int offset,
                                        int count)
{
    uint32_t length = static_cast<uint32_t>(sourceLength);
    uint32_t start = static_cast<uint32_t>(offset);
    uint32_t n = static_cast<uint32_t>(count);
    // Negative arguments arrive as large unsigned values. The last test catches a sum that wraps:
    // with 10 source bytes, offset 4 and count -1 add up to 3, below the offset, and nothing is
    // written.
    if (!source || n == 0 || start > length || start + n > length || start + n < start)
    {
        return;
    }
    reserveFor(n);
    std::memcpy(m_buffer + m_size, source + start, n);
    m_size += static_cast<int>(n);
}

void CByteArrayOutputStream::writeString(const char* text, int length)
{
    if (length < 0)
    {
        return;
    }
    // A length of 0 writes just these two bytes, since writeBytes() ignores an empty range.
    writeShort(length);
    writeBytes(reinterpret_cast<const unsigned char*>(text), length, 0, length);
}
