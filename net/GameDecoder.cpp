/*
 * Checks whether the received bytes start with one whole frame, testing size, head byte, length
 * and tail in that order, so that each test reads only bytes already known to be present. Input
 * that is merely short returns 0 and leaves the session open, while a wrong head, length or tail
 * also returns 0 but closes the session first. The three output lengths are written only on
 * success.
 */
#include "net/GameDecoder.h"

#include "net/RCSession.h"
#include "net/Session.h"
#include "net/WireSettings.h"

#include "base/Log.h"

#include <string>

namespace {

void closeSession(const Session& session)
{
    if (session)
    {
        session->close();
    }
}

}

int GameDecoder::decode(const Session& session, const unsigned char* data, uint32_t size,
                        uint32_t& headerLength, uint32_t& bodyLength, uint32_t& frameLength)
{
    if (!data || size < WireSettings::kFrameOverhead + 1)
    {
        return 0;
    }
    if (data[0] != WireSettings::kFrameHead)
    {
        closeSession(session);
        base::Log::write("[decoder]:packet head error,aBufferSize=" +
                         std::to_string(static_cast<int>(size)));
        return 0;
    }
    // Big-endian: data[1] to data[4] holding 00 00 01 02 give 258.
    uint32_t length = (static_cast<uint32_t>(data[1]) << 24) |
                      (static_cast<uint32_t>(data[2]) << 16) |
                      (static_cast<uint32_t>(data[3]) << 8) | static_cast<uint32_t>(data[4]);
    // The length is judged before anything is waited for or indexed with it: a length the
    // protocol never sends must not make us wait for bytes that cannot fit the buffer.
    if (length == 0 || length > WireSettings::kMaxBodyLength)
    {
        closeSession(session);
        base::Log::write("[decoder]:too large packet,len=" +
                         std::to_string(static_cast<int>(length)));
        return 0;
    }
    // The size check at the top keeps this subtraction from wrapping. The extra 1 is the tail, so
    // a 10-byte body needs 11 bytes after the header.
    if (size - WireSettings::kFrameHeaderLength < length + 1)
    {
        base::Log::write("[decoder]:no more  data ,waiting...");
        return 0;
    }
    if (data[WireSettings::kFrameHeaderLength + length] != WireSettings::kFrameTail)
    {
        closeSession(session);
        base::Log::write("[decoder]:packet end error ...");
        return 0;
    }
    headerLength = WireSettings::kFrameHeaderLength;
    bodyLength = length;
    frameLength = length + WireSettings::kFrameOverhead;
    return 1;
}
