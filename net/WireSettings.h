#ifndef NET_WIRESETTINGS_H
#define NET_WIRESETTINGS_H

#include <cstdint>

// The constants of the game wire protocol. The transform constants are shared with the
// game server: change them only together with the server (the loopback test peer reads
// them from here too).
struct WireSettings
{
    // Frame: head byte, 4-byte big-endian body length, body, tail byte.
    static constexpr unsigned char kFrameHead = 0xAE;
    static constexpr unsigned char kFrameTail = 0xAF;
    static constexpr uint32_t kFrameHeaderLength = 5;
    static constexpr uint32_t kFrameOverhead = 6;
    static constexpr uint32_t kMaxBodyLength = 30720;

    // Text fields: a 2-byte big-endian length, which the reader takes as signed, then the
    // bytes; a longer text has no length the field can carry.
    static constexpr int kMaxTextLength = 0x7FFF;

    // Incoming bodies: a flag byte; this value says the payload is not compressed.
    static constexpr unsigned char kFlagPlain = 2;

    // Outbound transform: body byte j gets ((j + a) * (j + b)) mod m added.
    static constexpr uint32_t kOutboundOffsetA = 7;
    static constexpr uint32_t kOutboundOffsetB = 19;
    static constexpr uint32_t kOutboundModulus = 241;

    // Inbound transform, for payload position p = i + 1: a multiple of the first modulus
    // gets the first addend, else a multiple of the second modulus the second addend,
    // else -((k * p) mod n) is added.
    static constexpr uint32_t kInboundFirstModulus = 11;
    static constexpr int kInboundFirstAddend = 0x5B;
    static constexpr uint32_t kInboundSecondModulus = 5;
    static constexpr int kInboundSecondAddend = 0x2D;
    static constexpr uint32_t kInboundMultiplier = 131;
    static constexpr uint32_t kInboundModulus = 239;

    // Inflated packets larger than this are refused as corrupt, so a small hostile body
    // cannot make the client allocate without bound.
    static constexpr uint32_t kMaxInflatedLength = 8u * 1024u * 1024u;
    // The first output guess of the inflater.
    static constexpr uint32_t kInflateGuess = 256u * 1024u;

    // Received bodies wait for the frame step, which hands the scripts one a frame, so a
    // peer that sends faster than that would grow the queue without bound. Past this many
    // queued bytes the session ends with the exception state; every body received until
    // then is still handed on. A body counts its length and what its bookkeeping costs.
    static constexpr uint64_t kMaxQueuedReceiveBytes = 16u * 1024u * 1024u;
    static constexpr uint32_t kQueuedBodyOverhead = 128;
};

#endif
