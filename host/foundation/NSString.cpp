/*
 * Stateless text helpers that search by plain substring or go byte by byte, and return new
 * strings. No byte of a multi-byte UTF-8 character equals an ASCII character, so an ASCII
 * separator or target cannot match inside one.
 */
#include "host/foundation/NSString.h"

#include <cctype>

namespace host {

std::vector<std::string> NSString::componentsSeparatedByString(const std::string& text,
                                                               const std::string& separator)
{
    // An empty separator would be found at every start position without moving it on, and the loop
    // below would not end.
    if (separator.empty())
    {
        return {text};
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;)
    {
        // For "a;;b" the separator is found at 1 and 2, giving "a" and an empty part, and the
        // search from 3 finds none and gives "b". After a trailing separator the start equals the
        // size, which substr accepts and answers with an empty last part.
        std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
        {
            return parts;
        }
        start = at + separator.size();
    }
}

std::string NSString::stringByTrimmingWhitespaceAndNewlines(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    // The cast matters: isspace is undefined for negative values, which bytes of non-ASCII text
    // have where char is signed.
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
    {
        ++first;
    }
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
    {
        --last;
    }
    return text.substr(first, last - first);
}

std::string NSString::stringByReplacingOccurrencesOfString(const std::string& text,
                                                           const std::string& target,
                                                           const std::string& replacement)
{
    if (target.empty())
    {
        return text;
    }
    std::string result;
    std::size_t start = 0;
    // The search goes on behind the replaced target in the original text, so inserted text is not
    // searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at = text.find(target); at != std::string::npos; at = text.find(target, start))
    {
        result.append(text, start, at - start);
        result += replacement;
        start = at + target.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string NSString::stringByAddingPercentEncoding(const std::string& text)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned bytes keep the table index within 0 to 15. A character of several bytes becomes
    // several escapes, as C3 A9 becomes "%C3%A9".
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
        {
            encoded += static_cast<char>(c);
        }
        else
        {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

bool NSString::stringByRemovingPercentEncoding(const std::string& text, std::string* decoded)
{
    auto digit = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
               : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
               : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                           : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%4" has size 2, and 0 + 2 reaches it, so it fails, while "%41"
        // passes and gives "A".
        if (i + 2 >= text.size())
        {
            return false;
        }
        const int high = digit(text[i + 1]);
        const int low = digit(text[i + 2]);
        if (high < 0 || low < 0)
        {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the percent sign. A "+" is an ordinary
        // character here and does not turn into a space.
        i += 2;
    }
    *decoded = out;
    return true;
}

} // namespace host
