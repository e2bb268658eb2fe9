#ifndef HOST_CRYPTO_BASE64_H
#define HOST_CRYPTO_BASE64_H

#include <optional>
#include <string>

namespace host {

// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
class Base64
{
public:
    static std::string encode(const std::string& bytes);
    // Lenient in what the SDK's stored texts may hold: white space (line breaks included) and
    // "=" are skipped wherever they stand. None for a non-ASCII text, any other character
    // outside the alphabet, or a single character left over at the end.
    static std::optional<std::string> decode(const std::string& text);
};

} // namespace host

#endif
