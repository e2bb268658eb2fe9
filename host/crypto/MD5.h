#ifndef HOST_CRYPTO_MD5_H
#define HOST_CRYPTO_MD5_H

#include <array>
#include <cstdint>
#include <string>

namespace host {

// MD5 digests (RFC 1321) of byte strings: the request signs of the account service and the
// package digest of the updater.
class MD5
{
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest digest(const std::string& bytes);
    // 32 lower-case hex digits, two per byte.
    static std::string hexDigest(const std::string& bytes);
    // The digest of a file's bytes; false when it cannot be read.
    static bool hexDigestOfFile(const std::string& path, std::string& hex);

    static std::string toHex(const std::uint8_t* bytes, std::size_t length);
};

} // namespace host

#endif
