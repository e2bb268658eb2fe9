#ifndef TESTS_COMMON_DEFLATE_H
#define TESTS_COMMON_DEFLATE_H

#include "base/Deflater.h"

namespace gctest {

// The bytes as one zlib (or gzip) stream at the best compression, as the game server and the
// resource tools pack them. Bytes is std::string or std::vector<unsigned char>.
template <class Bytes>
Bytes deflated(const Bytes& bytes, bool gzip)
{
    const std::string packed = base::Deflater::deflate(bytes.data(), bytes.size(),
                                                       gzip ? base::Deflater::Framing::Gzip
                                                            : base::Deflater::Framing::Zlib);
    return Bytes(packed.begin(), packed.end());
}

} // namespace gctest

#endif
