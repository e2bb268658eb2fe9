/*
 * Wraps nettle's incremental MD5 state, which takes its bytes in any number of updates before the
 * digest is drawn.
 */
#include "services/MD5Context.h"

#include "host/crypto/MD5.h"

namespace QZRM {

MD5Context::MD5Context()
{
    reset();
}

void MD5Context::reset()
{
    md5_init(&m_context);
}

void MD5Context::update(const void* bytes, size_t length)
{
    md5_update(&m_context, length, static_cast<const uint8_t*>(bytes));
}

void MD5Context::final(uint8_t digest[kDigestLength])
{
    // md5_digest also resets the context, so a second final without an update gives the digest of
    // empty input.
    md5_digest(&m_context, kDigestLength, digest);
}

std::string MD5Context::hexFinal()
{
    uint8_t digest[kDigestLength];
    final(digest);
    return host::MD5::toHex(digest, kDigestLength);
}

std::string MD5Context::hexDigest(const std::string& bytes)
{
    return host::MD5::hexDigest(bytes);
}

} // namespace QZRM
