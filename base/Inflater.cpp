#include "base/Inflater.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

namespace base {

namespace {

// 15 window bits plus 32: zlib or gzip framing, whichever the header announces.
const int kWindowBitsAnyHeader = 15 + 32;

// zlib counts input in uInt; longer inputs go in pieces of this size.
const size_t kMaxInputPiece = 0x40000000u;

Inflater::Result resultOfInit(int status)
{
    switch (status)
    {
    case Z_MEM_ERROR:
        return Inflater::Result::OutOfMemory;
    case Z_VERSION_ERROR:
        return Inflater::Result::VersionMismatch;
    default:
        return Inflater::Result::Corrupt;
    }
}

// Points the output at the free part of out, growing out by doubling up to the limit when
// it is full. False when it is full at the limit.
bool makeRoom(z_stream& stream, std::vector<unsigned char>& out, size_t produced, size_t limit)
{
    if (produced == out.size())
    {
        if (out.size() >= limit)
        {
            return false;
        }
        out.resize(out.size() > limit / 2 ? limit : std::max<size_t>(out.size() * 2, 1));
    }
    stream.next_out = out.data() + produced;
    stream.avail_out = static_cast<uInt>(
        std::min<size_t>(out.size() - produced, std::numeric_limits<uInt>::max()));
    return true;
}

Inflater::Result runStream(z_stream& stream, const unsigned char* data, size_t length, size_t limit,
                           size_t firstGuess, std::vector<unsigned char>& out)
{
    unsigned char spare = 0; // zlib refuses a null output pointer, even with no room behind it
    size_t remaining = length;
    size_t produced = 0;
    stream.next_in = const_cast<Bytef*>(data);
    stream.next_out = &spare;
    out.resize(std::min(firstGuess, limit));
    if (!out.empty())
    {
        makeRoom(stream, out, produced, limit);
    }
    for (;;)
    {
        if (stream.avail_in == 0 && remaining > 0)
        {
            stream.avail_in = static_cast<uInt>(std::min(remaining, kMaxInputPiece));
            remaining -= stream.avail_in;
        }
        const uInt room = stream.avail_out;
        const int status = ::inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (status == Z_STREAM_END)
        {
            out.resize(produced);
            return Inflater::Result::Ok;
        }
        if (status == Z_MEM_ERROR)
        {
            return Inflater::Result::OutOfMemory;
        }
        if (status != Z_OK && status != Z_BUF_ERROR)
        {
            return Inflater::Result::Corrupt;
        }
        if (stream.avail_out != 0)
        {
            if (stream.avail_in == 0 && remaining == 0)
            {
                return Inflater::Result::Corrupt; // the input ended before the stream did
            }
            continue;
        }
        if (!makeRoom(stream, out, produced, limit))
        {
            return Inflater::Result::TooLarge;
        }
    }
}

} // namespace

Inflater::Result Inflater::inflate(const unsigned char* data, size_t length, size_t limit,
                                   std::vector<unsigned char>& out, size_t firstGuess)
{
    out.clear();
    if (!data || length == 0)
    {
        return Result::Corrupt;
    }
    z_stream stream = {};
    const int init = inflateInit2(&stream, kWindowBitsAnyHeader);
    if (init != Z_OK)
    {
        return resultOfInit(init);
    }
    Result result = Result::OutOfMemory;
    try
    {
        result = runStream(stream, data, length, limit,
                           firstGuess ? firstGuess : kDefaultFirstGuess, out);
    }
    catch (const std::bad_alloc&)
    {
        result = Result::OutOfMemory;
    }
    inflateEnd(&stream);
    if (result != Result::Ok)
    {
        out.clear();
        out.shrink_to_fit();
    }
    return result;
}

const char* Inflater::describe(Result result)
{
    switch (result)
    {
    case Result::Ok:
        return "ok";
    case Result::Corrupt:
        return "not a whole zlib or gzip stream";
    case Result::TooLarge:
        return "inflates past the limit";
    case Result::OutOfMemory:
        return "out of memory";
    case Result::VersionMismatch:
        return "incompatible zlib version";
    }
    return "unknown inflate result";
}

} // namespace base
