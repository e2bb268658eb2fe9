#ifndef NET_PACKETREADER_H
#define NET_PACKETREADER_H

#include "net/CByteArrayInputStream.h"

#include <cstdint>
#include <string>
#include <vector>

// The received packet that the scripts read while its handler runs. Opening a body undoes the
// inbound transform in place and inflates the payload unless its flag says it is plain; the
// fields are then read in order, and nothing once the packet is closed or exhausted.
class PacketReader
{
public:
    // Opens the body (flag byte and payload) and reads the packet id: 0 when the payload
    // cannot be inflated. The body must outlive the packet.
    int open(unsigned char* body, uint32_t length);
    // Nothing can be read afterwards.
    void close();

    // A signed number of 1, 2, 4 or 8 bytes, widened; 0 for any other size.
    int64_t readNumber(int size);
    // A 2-byte length and that many bytes (fewer at the end), up to the first NUL; a negative
    // length is logged and gives the empty text.
    std::string readString();
    // The image field: a format byte (0 or 1) and a 4-byte length, then the bytes. False, with
    // its log line, for a format that is not an image or a length that is not in the packet.
    bool readImage(int& format, std::vector<unsigned char>& bytes);

private:
    CByteArrayInputStream m_input;
    std::vector<unsigned char> m_inflated;
};

#endif
