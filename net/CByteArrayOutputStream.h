#ifndef NET_CBYTEARRAYOUTPUTSTREAM_H
#define NET_CBYTEARRAYOUTPUTSTREAM_H

#include <cstdint>

// Appends big-endian values to a byte array that it owns and grows.
class CByteArrayOutputStream
{
public:
    CByteArrayOutputStream();
    explicit CByteArrayOutputStream(uint32_t capacity);
    virtual ~CByteArrayOutputStream();

    CByteArrayOutputStream(const CByteArrayOutputStream&) = delete;
    CByteArrayOutputStream& operator=(const CByteArrayOutputStream&) = delete;

    void write(int value);
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(int value);
    void writeLong(int64_t value);
    // Appends source[offset, offset + count); nothing when that range is not inside the source.
    void writeBytes(const unsigned char* source, int sourceLength, int offset, int count);
    // A 2-byte length, then the bytes; callers keep the length below 32768.
    void writeString(const char* text, int length);

    // Valid until the next append.
    unsigned char* getBuffer() { return m_buffer; }
    const unsigned char* getBuffer() const { return m_buffer; }
    int size() const { return m_size; }
    uint32_t capacity() const { return m_capacity; }
    // Forgets the bytes; keeps the buffer.
    void reset() { m_size = 0; }

private:
    void reserveFor(uint32_t count);

    unsigned char* m_buffer;
    uint32_t m_capacity;
    int m_size;
};

#endif
