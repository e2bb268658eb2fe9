/*
 * Converts text between UTF-8 and GB18030, and checks UTF-8 by hand. Both directions yield either
 * the whole converted text or nothing, never a part. UTF-8 to UTF-8 needs no converter, only the
 * check; the rest goes through iconv, with a converter opened and closed within each call.
 */
#include "host/foundation/NSStringEncoding.h"

#include <cerrno>
#include <iconv.h>

namespace host {

namespace {
const char* iconvName(NSStringEncoding::Encoding encoding)
{
    return encoding == NSStringEncoding::kGB18030 ? "GB18030" : "UTF-8";
}

std::optional<std::string> convert(const std::string& bytes, const char* from, const char* to)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
    {
        return std::nullopt;
    }
    std::string out;
    char buffer[4096];
    char* input = const_cast<char*>(bytes.data());
    std::size_t inputLeft = bytes.size();
    bool ok = true;
    while (inputLeft > 0)
    {
        char* output = buffer;
        std::size_t outputLeft = sizeof(buffer);
        std::size_t done = iconv(converter, &input, &inputLeft, &output, &outputLeft);
        out.append(buffer, sizeof(buffer) - outputLeft);
        // E2BIG only means that the buffer is full. iconv has moved the input on past what it
        // converted, so the next round continues there: 10000 ASCII bytes take rounds of 4096,
        // 4096 and 1808.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG)
        {
            ok = false; // EILSEQ or EINVAL: bytes that are not text in this encoding
            break;
        }
    }
    if (ok)
    {
        char* output = buffer;
        std::size_t outputLeft = sizeof(buffer);
        // A null input makes iconv write out anything it still holds back and return to its
        // initial state.
        iconv(converter, nullptr, nullptr, &output, &outputLeft);
        out.append(buffer, sizeof(buffer) - outputLeft);
    }
    iconv_close(converter);
    if (!ok)
    {
        return std::nullopt;
    }
    return out;
}
}

bool NSStringEncoding::isValidUTF8(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        // The high bits of the lead byte give the length of the sequence; 0 stands for a byte that
        // cannot start one, such as a stray continuation byte.
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        // The size test keeps the loop below from reading past the end. C0 and C1 could only begin
        // overlong forms of ASCII, and lead bytes above F4 lie beyond U+10FFFF.
        if (length == 0 || i + length > bytes.size() || (length == 2 && c < 0xC2) ||
            (length == 4 && c > 0xF4))
        {
            return false;
        }
        // Keeps the payload bits of the lead byte, to which each continuation byte adds six: E2 82
        // AC goes from 0x2 to 0x82 to 0x20AC.
        unsigned code = length == 1 ? c : (c & (0xFF >> (length + 1)));
        for (std::size_t k = 1; k < length; ++k)
        {
            unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms and surrogates, whose bytes look well formed: E0 80 AF comes to
        // 0x2F, and ED A0 80 to 0xD800.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
        {
            return false;
        }
        i += length;
    }
    return true;
}

std::optional<std::string> NSStringEncoding::decode(const std::string& bytes, Encoding encoding)
{
    if (encoding == kUTF8)
    {
        return isValidUTF8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    }
    return convert(bytes, iconvName(encoding), "UTF-8");
}

std::optional<std::string> NSStringEncoding::encode(const std::string& text, Encoding encoding)
{
    if (!isValidUTF8(text))
    {
        return std::nullopt;
    }
    if (encoding == kUTF8)
    {
        return text;
    }
    return convert(text, "UTF-8", iconvName(encoding));
}

} // namespace host
