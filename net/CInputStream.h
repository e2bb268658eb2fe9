#ifndef NET_CINPUTSTREAM_H
#define NET_CINPUTSTREAM_H

#include <cstdint>

// A source of big-endian values. Reads past the end give the documented "missing" values
// instead of failing, so packet readers never need to check lengths field by field.
class CInputStream
{
public:
    virtual ~CInputStream() {}

    virtual int available() const = 0;
    virtual void reset() = 0;
    virtual int read() = 0;
    virtual int readByte() = 0;
    virtual int readShort() = 0;
    virtual int readShortLE() = 0;
    virtual int readInt() = 0;
    virtual int64_t readLong() = 0;
    virtual int read(unsigned char* array, int count) = 0;
    virtual char* readString() = 0;
};

#endif
