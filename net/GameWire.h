#ifndef NET_GAMEWIRE_H
#define NET_GAMEWIRE_H

#include <cstdint>
#include <vector>

class CByteArrayOutputStream;

// The byte rules of the game protocol that both directions share: finishing an outgoing
// frame, the two position-dependent body transforms and inflating compressed payloads.
class GameWire
{
public:
    // Appends the tail, writes the body length into the head and transforms the body.
    static void finishFrame(CByteArrayOutputStream& frame);

    // Body byte j (0 = high byte of the packet id) as the server expects it.
    static void transformOutbound(unsigned char* body, uint32_t length);
    // Payload byte i (0 = the byte after the flag) as the client reads it; in place.
    static void transformInbound(unsigned char* payload, uint32_t length);

    // Inflates a zlib or gzip stream into out. False (and out empty) for a corrupt stream or
    // one whose packet would exceed the inflate limit of the wire settings.
    static bool inflate(const unsigned char* data, uint32_t length,
                        std::vector<unsigned char>& out);
};

#endif
