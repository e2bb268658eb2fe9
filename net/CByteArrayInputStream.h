#ifndef NET_CBYTEARRAYINPUTSTREAM_H
#define NET_CBYTEARRAYINPUTSTREAM_H

#include "net/CInputStream.h"

// Reads big-endian values from a byte array it borrows: the caller keeps the bytes alive
// while the stream is read.
class CByteArrayInputStream : public CInputStream
{
public:
    CByteArrayInputStream(const unsigned char* data = nullptr, int length = 0);

    // Null data leaves the stream as it was.
    void setBuffer(const unsigned char* data, int length);

    int available() const override;
    void reset() override;
    int read() override;
    int readByte() override;
    int readShort() override;
    int readShortLE() override;
    int readInt() override;
    int64_t readLong() override;
    int read(unsigned char* array, int count) override;
    // A new NUL-terminated array of the announced length (missing bytes are 0); the
    // caller frees it with delete[].
    char* readString() override;

private:
    bool atEnd() const { return static_cast<uint32_t>(m_position) >= static_cast<uint32_t>(m_end); }

    const unsigned char* m_data;
    int m_position;
    int m_end;
};

#endif
