#include "net/GameDecoder.h"

#include "net/RCSession.h"
#include "net/Session.h"
#include "net/WireSettings.h"

#include <cstdio>

namespace {

void closeSession(const Session& session)
{
    if (session) {
        session->close();
    }
}

void printLine(const char* format, uint32_t value)
{
    std::printf(format, static_cast<int>(value));
    std::fflush(stdout);
}

}

int GameDecoder::decode(const Session& session, const unsigned char* data, uint32_t size,
                        uint32_t& headerLength, uint32_t& bodyLength, uint32_t& frameLength)
{
    if (!data || size < WireSettings::kFrameOverhead + 1) {
        return 0;
    }
    if (data[0] != WireSettings::kFrameHead) {
        closeSession(session);
        printLine("[decoder]:packet head error,aBufferSize=%d\n", size);
        return 0;
    }
    uint32_t length = (static_cast<uint32_t>(data[1]) << 24) | (static_cast<uint32_t>(data[2]) << 16)
        | (static_cast<uint32_t>(data[3]) << 8) | static_cast<uint32_t>(data[4]);
    // The length is judged before anything is waited for or indexed with it: a length the
    // protocol never sends must not make us wait for bytes that cannot fit the buffer.
    if (length == 0 || length > WireSettings::kMaxBodyLength) {
        closeSession(session);
        printLine("[decoder]:too large packet,len=%d\n", length);
        return 0;
    }
    if (size - WireSettings::kFrameHeaderLength < length + 1) {
        std::printf("[decoder]:no more  data ,waiting...\n");
        std::fflush(stdout);
        return 0;
    }
    if (data[WireSettings::kFrameHeaderLength + length] != WireSettings::kFrameTail) {
        closeSession(session);
        std::printf("[decoder]:packet end error ...\n");
        std::fflush(stdout);
        return 0;
    }
    headerLength = WireSettings::kFrameHeaderLength;
    bodyLength = length;
    frameLength = length + WireSettings::kFrameOverhead;
    return 1;
}
