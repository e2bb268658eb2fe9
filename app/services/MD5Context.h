#ifndef APP_SERVICES_MD5CONTEXT_H
#define APP_SERVICES_MD5CONTEXT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace QZRM {

// MD5 as RFC 1321 defines it, fed incrementally: reset, update with bytes as they come, then
// the final digest. The resource digests of MD5FileUtil carry their own computation, so that a
// digest the scripts report never depends on which crypto library the platform ships.
class MD5Context
{
public:
    static const size_t kDigestLength = 16;

    MD5Context();

    void reset();
    void update(const void* bytes, size_t length);
    void update(const std::string& bytes) { update(bytes.data(), bytes.size()); }
    // The 16 digest bytes; the context is spent afterwards (reset starts a new digest).
    void final(uint8_t digest[kDigestLength]);
    // The digest as 32 lower-case hexadecimal digits, most significant nibble first.
    std::string hexFinal();

    // The hexadecimal digest of one byte string.
    static std::string hexDigest(const std::string& bytes);

private:
    void transform(const uint8_t block[64]);

    uint32_t m_state[4];
    uint64_t m_bitCount;
    uint8_t m_buffer[64];
};

} // namespace QZRM

#endif
