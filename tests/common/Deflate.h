#ifndef TESTS_COMMON_DEFLATE_H
#define TESTS_COMMON_DEFLATE_H

#include <gtest/gtest.h>
#include <zlib.h>

namespace gctest {

// The bytes as one zlib (or gzip) stream at the best compression, as the game server and the
// resource tools pack them. Bytes is std::string or std::vector<unsigned char>.
template <class Bytes>
Bytes deflated(const Bytes& bytes, bool gzip)
{
    z_stream stream = {};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&stream, bytes.size()) + 32, 0);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<typename Bytes::value_type*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

} // namespace gctest

#endif
