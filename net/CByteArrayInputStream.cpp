/*
 * Walks a borrowed array with a position and an end, taking the most significant byte first except
 * in readShortLE(). The multi-byte readers build on the single-byte read(), which gives -1 at the
 * end. setBuffer() starts an array at position 0, and reset() lets go of it.
 */
#include "net/CByteArrayInputStream.h"

#include <cstring>

CByteArrayInputStream::CByteArrayInputStream(const unsigned char* data, int length)
    : m_data(nullptr)
    , m_position(0)
    , m_end(0)
{
    setBuffer(data, length);
}

void CByteArrayInputStream::setBuffer(const unsigned char* data, int length)
{
    if (!data)
    {
        return;
    }
    m_data = data;
    m_end = length < 0 ? 0 : length;
    m_position = 0;
}

int CByteArrayInputStream::available() const
{
    return m_end - m_position;
}

void CByteArrayInputStream::reset()
{
    m_data = nullptr;
    m_position = 0;
    m_end = 0;
}

int CByteArrayInputStream::read()
{
    if (!m_data || atEnd())
    {
        return -1;
    }
    return m_data[m_position++];
}

// A 0xFF byte reads as -1, the same as the end of the stream; available() tells them apart.
int CByteArrayInputStream::readByte()
{
    return static_cast<signed char>(read());
}

int CByteArrayInputStream::readShort()
{
    // Both bytes are fetched before the test, so a lone last byte is consumed although the result
    // is 0.
    int high = read();
    int low = read();
    if (high < 0 || low < 0)
    {
        return 0;
    }
    return static_cast<int16_t>((high << 8) | low);
}

int CByteArrayInputStream::readShortLE()
{
    int low = read();
    int high = read();
    if (high < 0 || low < 0)
    {
        return -1;
    }
    return static_cast<int16_t>((high << 8) | low);
}

int CByteArrayInputStream::readInt()
{
    uint32_t value = 0;
    bool missing = false;
    for (int i = 0; i < 4; ++i)
    {
        int byte = read();
        // Noted before the mask, which makes -1 look like a 0xFF byte.
        missing = missing || byte < 0;
        value = (value << 8) | static_cast<uint32_t>(byte & 0xFF);
    }
    return missing ? 0 : static_cast<int32_t>(value);
}

int64_t CByteArrayInputStream::readLong()
{
    if (!m_data)
    {
        return -1;
    }
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
    {
        value = (value << 8) | static_cast<uint64_t>(read() & 0xFF);
    }
    return static_cast<int64_t>(value);
}

int CByteArrayInputStream::read(unsigned char* array, int count)
{
    if (!array || count < 0 || !m_data || atEnd())
    {
        return -1;
    }
    if (count > m_end - m_position)
    {
        count = m_end - m_position;
    }
    if (count == 0)
    {
        return 0;
    }
    std::memcpy(array, m_data + m_position, static_cast<size_t>(count));
    m_position += count;
    return count;
}

char* CByteArrayInputStream::readString()
{
    // The mask undoes the sign extension: a length of 0x8000 arrives as -32768 and becomes 32768.
    // A missing length gives 0 and so an empty string.
    int length = readShort() & 0xFFFF;
    char* text = new char[length + 1]();
    int copied = read(reinterpret_cast<unsigned char*>(text), length);
    (void)copied;
    return text;
}
