#ifndef HOST_FOUNDATION_NSSTRINGENCODING_H
#define HOST_FOUNDATION_NSSTRINGENCODING_H

#include <optional>
#include <string>

namespace host {

// Conversions between the text encodings the services receive and UTF-8, the encoding of
// every text inside the program (through the C library's iconv).
class NSStringEncoding
{
public:
    enum Encoding {
        kUTF8,
        kGB18030
    };

    // The bytes as UTF-8 text; none when they are not valid in that encoding (as the
    // platform gives no text for such data).
    static std::optional<std::string> decode(const std::string& bytes, Encoding encoding);
    // UTF-8 text in that encoding; none when the text is not valid UTF-8 or cannot be written.
    static std::optional<std::string> encode(const std::string& text, Encoding encoding);

    static bool isValidUTF8(const std::string& bytes);
};

} // namespace host

#endif
