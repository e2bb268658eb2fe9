/*
 * Converts byte strings to Base64 text and back. Both directions share one alphabet: encode
 * indexes kAlphabet with 6-bit values, and decode inverts that through valueOf(), after
 * isSkipped() has dropped padding and white space. Neither direction keeps state between calls.
 * Encoding cannot fail, while decoding returns nullopt at the first unusable character.
 */
#include "host/crypto/Base64.h"

#include <cstdint>

namespace host {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the index of c in kAlphabet, so the ranges and offsets here must stay in step with that
// string; -1 marks a character outside it.
int valueOf(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isSkipped(unsigned char c)
{
    return c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
}

std::string Base64::encode(const std::string& bytes)
{
    std::string out;
    // Every started group of three bytes becomes four characters: 4 bytes give (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3)
    {
        std::uint32_t n = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                          (static_cast<std::uint8_t>(bytes[i + 1]) << 8) |
                          static_cast<std::uint8_t>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t left = bytes.size() - i;
    // One byte fills 8 of the 12 bits in two characters, the rest being zero: 0x4D gives indexes
    // 19 and 16, "TQ==".
    if (left == 1)
    {
        std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    }
    else if (left == 2)
    {
        std::uint32_t n = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                          (static_cast<std::uint8_t>(bytes[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::decode(const std::string& text)
{
    std::string out;
    std::uint32_t accumulator = 0;
    int count = 0;
    for (unsigned char c : text)
    {
        if (c >= 0x80)
        {
            return std::nullopt;
        }
        if (isSkipped(c))
        {
            continue;
        }
        int value = valueOf(c);
        if (value < 0)
        {
            return std::nullopt;
        }
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
        // Four characters make 24 bits, exactly three bytes, so the accumulator can start again
        // from zero.
        if (++count == 4)
        {
            out += static_cast<char>((accumulator >> 16) & 0xFF);
            out += static_cast<char>((accumulator >> 8) & 0xFF);
            out += static_cast<char>(accumulator & 0xFF);
            accumulator = 0;
            count = 0;
        }
    }
    // A lone character carries 6 bits, too few for a byte.
    if (count == 1)
    {
        return std::nullopt;
    }
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ" gives 1232, and 1232 >> 4
    // is 0x4D. Three hold 18 bits with 2 of filler.
    if (count == 2)
    {
        out += static_cast<char>((accumulator >> 4) & 0xFF);
    }
    else if (count == 3)
    {
        out += static_cast<char>((accumulator >> 10) & 0xFF);
        out += static_cast<char>((accumulator >> 2) & 0xFF);
    }
    return out;
}

} // namespace host
