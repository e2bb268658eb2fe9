#ifndef BASE_DEFLATER_H
#define BASE_DEFLATER_H

#include <cstddef>
#include <string>

namespace base {

// Packs bytes into one zlib or gzip stream at the best compression, the way the game server
// and the resource tools pack what the client inflates (base::Inflater). The client itself
// never packs: the tools, the loopback services and the tests do.
class Deflater
{
public:
    enum class Framing {
        Zlib,
        Gzip
    };

    // The whole stream; empty only when zlib cannot get memory.
    static std::string deflate(const void* data, size_t length, Framing framing);
    static std::string deflate(const std::string& bytes, Framing framing)
    {
        return deflate(bytes.data(), bytes.size(), framing);
    }
};

} // namespace base

#endif
