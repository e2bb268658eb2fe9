/*
 * Completes outgoing frames and applies the byte transforms of both directions. Each transform
 * adds a table value chosen by position to every byte, modulo 256, so it works in place and keeps
 * the length. The tables are built on first use and shared by later calls. Finishing a frame
 * applies the outbound transform itself, whereas a received payload has to pass through
 * transformInbound before it is inflated.
 */
#include "net/GameWire.h"

#include "net/CByteArrayOutputStream.h"
#include "net/WireSettings.h"

#include "base/Inflater.h"

void GameWire::finishFrame(CByteArrayOutputStream& frame)
{
    // Appended first, so that the size below counts it and the buffer pointer is taken after the
    // last write.
    frame.write(WireSettings::kFrameTail);
    uint32_t size = static_cast<uint32_t>(frame.size());
    if (size < WireSettings::kFrameOverhead)
    {
        return;
    }
    uint32_t bodyLength = size - WireSettings::kFrameOverhead;
    unsigned char* bytes = frame.getBuffer();
    bytes[1] = static_cast<unsigned char>(bodyLength >> 24);
    bytes[2] = static_cast<unsigned char>(bodyLength >> 16);
    bytes[3] = static_cast<unsigned char>(bodyLength >> 8);
    bytes[4] = static_cast<unsigned char>(bodyLength);
    // Head, length and tail stay untransformed; the packet id is the start of the body and is
    // transformed with it.
    transformOutbound(bytes + WireSettings::kFrameHeaderLength, bodyLength);
}

namespace {

// Euclid's algorithm: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0, which gives 6.
uint64_t greatestCommonDivisor(uint64_t a, uint64_t b)
{
    while (b != 0)
    {
        uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

uint64_t leastCommonMultiple(uint64_t a, uint64_t b)
{
    // Dividing before multiplying keeps the intermediate value small: 12 / 6 * 18 = 36.
    return a / greatestCommonDivisor(a, b) * b;
}

// Both addends repeat: the outbound one with its modulus, the inbound one with the least
// common multiple of its three moduli. One period is computed once, so the transforms
// cost a table look-up per byte instead of a multiplication and a division.
const std::vector<unsigned char>& outboundAddends()
{
    static const std::vector<unsigned char> table = []() {
        const uint64_t a = WireSettings::kOutboundOffsetA;
        const uint64_t b = WireSettings::kOutboundOffsetB;
        const uint64_t m = WireSettings::kOutboundModulus;
        std::vector<unsigned char> addends(m);
        for (uint64_t j = 0; j < m; ++j)
        {
            addends[j] = static_cast<unsigned char>(((j + a) * (j + b)) % m);
        }
        return addends;
    }();
    return table;
}

int inboundAddend(uint64_t p)
{
    // The order of the tests matters: a position divisible by both moduli gets the first addend.
    if (p % WireSettings::kInboundFirstModulus == 0)
    {
        return WireSettings::kInboundFirstAddend;
    }
    if (p % WireSettings::kInboundSecondModulus == 0)
    {
        return WireSettings::kInboundSecondAddend;
    }
    // The cast in the table wraps this negative result modulo 256: -3 is stored as 253, and adding
    // 253 to a byte subtracts 3.
    return -static_cast<int>((WireSettings::kInboundMultiplier * p) %
                             WireSettings::kInboundModulus);
}

const std::vector<unsigned char>& inboundAddends()
{
    static const std::vector<unsigned char> table = []() {
        uint64_t period =
            leastCommonMultiple(leastCommonMultiple(WireSettings::kInboundFirstModulus,
                                                    WireSettings::kInboundSecondModulus),
                                WireSettings::kInboundModulus);
        std::vector<unsigned char> addends(period);
        for (uint64_t i = 0; i < period; ++i)
        {
            // The rule counts positions from 1, so entry 0 holds the addend of position 1.
            addends[i] = static_cast<unsigned char>(inboundAddend(i + 1));
        }
        return addends;
    }();
    return table;
}

void addPeriodic(unsigned char* bytes, uint32_t length, const std::vector<unsigned char>& addends)
{
    const size_t period = addends.size();
    const unsigned char* addend = addends.data();
    // With a period of 10, 25 bytes are handled as chunks of 10, 10 and 5. The table must not be
    // empty, or start would never advance.
    for (size_t start = 0; start < length; start += period)
    {
        size_t count = length - start < period ? length - start : period;
        unsigned char* chunk = bytes + start;
        // One period at a time, so the compiler can add many bytes per instruction.
        for (size_t i = 0; i < count; ++i)
        {
            chunk[i] = static_cast<unsigned char>(chunk[i] + addend[i]);
        }
    }
}

}

void GameWire::transformOutbound(unsigned char* body, uint32_t length)
{
    addPeriodic(body, length, outboundAddends());
}

void GameWire::transformInbound(unsigned char* payload, uint32_t length)
{
    addPeriodic(payload, length, inboundAddends());
}

bool GameWire::inflate(const unsigned char* data, uint32_t length, std::vector<unsigned char>& out)
{
    return base::Inflater::inflate(data, length, WireSettings::kMaxInflatedLength, out,
                                   WireSettings::kInflateGuess) == base::Inflater::Result::Ok;
}
