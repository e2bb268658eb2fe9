#ifndef NET_GAMEDECODER_H
#define NET_GAMEDECODER_H

#include "net/RequestDecoder.h"

// The game protocol's frame decoder: head byte, 4-byte big-endian length, body, tail byte.
class GameDecoder : public RequestDecoder
{
public:
    int decode(const Session& session, const unsigned char* data, uint32_t size,
               uint32_t& headerLength, uint32_t& bodyLength, uint32_t& frameLength) override;
};

#endif
