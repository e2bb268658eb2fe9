#ifndef NET_REQUESTDECODER_H
#define NET_REQUESTDECODER_H

#include <cstdint>

class Session;

// Finds one complete frame at the start of a session's received bytes.
class RequestDecoder
{
public:
    virtual ~RequestDecoder() {}

    // 1 when data starts with a complete valid frame (the lengths are set), 0 when more
    // bytes are needed or the bytes are invalid; invalid bytes close the session.
    virtual int decode(const Session& session, const unsigned char* data, uint32_t size,
                       uint32_t& headerLength, uint32_t& bodyLength, uint32_t& frameLength) = 0;
};

#endif
