/*
 * Computes MD5 digests of strings and files through Nettle and writes them as hex. Strings are
 * hashed in one update, files in chunks so that their size does not matter to memory use; both end
 * in toHex().
 */
#include "host/crypto/MD5.h"

#include <nettle/md5.h>

#include <fstream>

namespace host {

MD5::Digest MD5::digest(const std::string& bytes)
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Digest out{};
    md5_digest(&context, out.size(), out.data());
    return out;
}

std::string MD5::hexDigest(const std::string& bytes)
{
    Digest out = digest(bytes);
    return toHex(out.data(), out.size());
}

bool MD5::hexDigestOfFile(const std::string& path, std::string& hex)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return false;
    }
    md5_ctx context;
    md5_init(&context);
    char buffer[64 * 1024];
    while (in)
    {
        // The last read usually comes up short and sets the fail state, yet gcount() still tells
        // how many bytes to hash: 100000 bytes arrive as 65536 and then 34464.
        in.read(buffer, sizeof(buffer));
        std::streamsize got = in.gcount();
        if (got > 0)
        {
            md5_update(&context, static_cast<std::size_t>(got),
                       reinterpret_cast<const std::uint8_t*>(buffer));
        }
    }
    // Reaching the end of the file is not bad(), only a real read error is; hex is then left
    // untouched.
    if (in.bad())
    {
        return false;
    }
    Digest out{};
    md5_digest(&context, out.size(), out.data());
    hex = toHex(out.data(), out.size());
    return true;
}

std::string MD5::toHex(const std::uint8_t* bytes, std::size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i)
    {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0x0F];
    }
    return hex;
}

} // namespace host
