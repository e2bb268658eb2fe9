#ifndef SERVICES_MD5CONTEXT_H
#define SERVICES_MD5CONTEXT_H

#include <nettle/md5.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace QZRM {

// MD5 as RFC 1321 defines it, fed incrementally: reset, update with bytes as they come, then
// the final digest. The computation is the host's crypto library's, the one the account
// service's signs and the updater's package digests use.
class MD5Context
{
public:
    static const size_t kDigestLength = MD5_DIGEST_SIZE;

    MD5Context();

    void reset();
    void update(const void* bytes, size_t length);
    void update(const std::string& bytes) { update(bytes.data(), bytes.size()); }
    // The 16 digest bytes; the context then starts a new digest, as after reset.
    void final(uint8_t digest[kDigestLength]);
    // The digest as 32 lower-case hexadecimal digits, most significant nibble first.
    std::string hexFinal();

    // The hexadecimal digest of one byte string.
    static std::string hexDigest(const std::string& bytes);

private:
    md5_ctx m_context;
};

} // namespace QZRM

#endif
