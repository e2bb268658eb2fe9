#ifndef NET_PACKETWRITER_H
#define NET_PACKETWRITER_H

#include "net/CByteArrayOutputStream.h"

#include <cstdint>

// Builds the game connection's outgoing frame, one at a time: the frame head with the packet
// id, the fields in order, then the finish (tail, length, transform). A frame is finished once,
// however often it is sent; the next prepare starts a new one.
class PacketWriter
{
public:
    explicit PacketWriter(uint32_t capacity);

    // No frame, nothing finished.
    void reset();
    void prepare(int packetId);
    // A big-endian number of 1, 2, 4 or 8 bytes; other sizes append nothing.
    void addNumber(int64_t value, int size);
    // A 2-byte length and the bytes; a null text, a negative length or one the length field
    // cannot carry (logged) appends nothing.
    void addString(const char* text, int length);
    // Finishes the frame unless that was done already. An unframed finish leaves the bytes as
    // they were built (the proxy mode that sends frames as they are).
    void finish(bool framed);

    const unsigned char* bytes() const { return m_frame.getBuffer(); }
    int size() const { return m_frame.size(); }

private:
    CByteArrayOutputStream m_frame;
    bool m_finished;
};

#endif
