/*
 * Runs zlib over the input and collects its output through a fixed 64 KB buffer, looping until the
 * stream reports its end.
 */
#include "base/Deflater.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace base {

std::string Deflater::deflate(const void* data, size_t length, Framing framing)
{
    // 15 window bits, plus 16 for gzip framing.
    const int windowBits = framing == Framing::Gzip ? 15 + 16 : 15;
    // Zeroed allocator fields make zlib use its default ones.
    z_stream stream = {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
    {
        return std::string();
    }
    std::string out;
    const unsigned char* next = static_cast<const unsigned char*>(data);
    size_t remaining = length;
    char buffer[64 * 1024];
    int status = Z_OK;
    while (status != Z_STREAM_END)
    {
        // Refills only after zlib has used up the previous piece. Empty input never enters here
        // and still gives a complete stream.
        if (stream.avail_in == 0 && remaining > 0)
        {
            // zlib counts input in uInt; longer inputs go in pieces.
            const size_t piece = std::min<size_t>(remaining, std::numeric_limits<uInt>::max());
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = static_cast<uInt>(piece);
            next += piece;
            remaining -= piece;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        // Z_FINISH is repeated until Z_STREAM_END, since one buffer may not hold the rest.
        status = ::deflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR)
        {
            deflateEnd(&stream);
            return std::string();
        }
        // With 1000 bytes left unused, 65536 - 1000 = 64536 are appended.
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    deflateEnd(&stream);
    return out;
}

} // namespace base
