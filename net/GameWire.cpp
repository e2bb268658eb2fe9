#include "net/GameWire.h"

#include "net/CByteArrayOutputStream.h"
#include "net/WireSettings.h"

#include <zlib.h>

void GameWire::finishFrame(CByteArrayOutputStream& frame)
{
    frame.write(WireSettings::kFrameTail);
    uint32_t size = static_cast<uint32_t>(frame.size());
    if (size < WireSettings::kFrameOverhead) {
        return;
    }
    uint32_t bodyLength = size - WireSettings::kFrameOverhead;
    unsigned char* bytes = frame.getBuffer();
    bytes[1] = static_cast<unsigned char>(bodyLength >> 24);
    bytes[2] = static_cast<unsigned char>(bodyLength >> 16);
    bytes[3] = static_cast<unsigned char>(bodyLength >> 8);
    bytes[4] = static_cast<unsigned char>(bodyLength);
    transformOutbound(bytes + WireSettings::kFrameHeaderLength, bodyLength);
}

void GameWire::transformOutbound(unsigned char* body, uint32_t length)
{
    const uint64_t a = WireSettings::kOutboundOffsetA;
    const uint64_t b = WireSettings::kOutboundOffsetB;
    const uint64_t m = WireSettings::kOutboundModulus;
    for (uint32_t j = 0; j < length; ++j) {
        uint64_t addend = ((j + a) * (j + b)) % m;
        body[j] = static_cast<unsigned char>(body[j] + addend);
    }
}

void GameWire::transformInbound(unsigned char* payload, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i) {
        uint64_t p = static_cast<uint64_t>(i) + 1;
        int addend;
        if (p % WireSettings::kInboundFirstModulus == 0) {
            addend = WireSettings::kInboundFirstAddend;
        } else if (p % WireSettings::kInboundSecondModulus == 0) {
            addend = WireSettings::kInboundSecondAddend;
        } else {
            addend = -static_cast<int>((WireSettings::kInboundMultiplier * p) % WireSettings::kInboundModulus);
        }
        payload[i] = static_cast<unsigned char>(payload[i] + addend);
    }
}

bool GameWire::inflate(const unsigned char* data, uint32_t length, std::vector<unsigned char>& out)
{
    out.clear();
    if (!data || length == 0) {
        return false;
    }
    z_stream stream = {};
    // 15 + 32: a zlib or a gzip header, whichever the stream has.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = length;
    const uint32_t limit = WireSettings::kMaxInflatedLength;
    uint32_t guess = WireSettings::kInflateGuess;
    out.resize(guess < limit ? guess : limit);
    int status = Z_OK;
    while (true) {
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR) {
            break;
        }
        if (stream.avail_out != 0) {
            // No progress possible: the input ended before the stream did.
            status = Z_DATA_ERROR;
            break;
        }
        if (out.size() >= limit) {
            status = Z_MEM_ERROR;
            break;
        }
        size_t grown = out.size() * 2;
        out.resize(grown < limit ? grown : limit);
    }
    size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        out.clear();
        return false;
    }
    out.resize(produced);
    return true;
}
