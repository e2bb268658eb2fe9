#include "host/foundation/NSString.h"

#include <cctype>

namespace host {

std::vector<std::string> NSString::componentsSeparatedByString(const std::string& text, const std::string& separator)
{
    if (separator.empty()) {
        return {text};
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + separator.size();
    }
}

std::string NSString::stringByTrimmingWhitespaceAndNewlines(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) {
        --last;
    }
    return text.substr(first, last - first);
}

std::string NSString::stringByReplacingOccurrencesOfString(const std::string& text, const std::string& target,
                                                           const std::string& replacement)
{
    if (target.empty()) {
        return text;
    }
    std::string result;
    std::size_t start = 0;
    for (std::size_t at = text.find(target); at != std::string::npos; at = text.find(target, start)) {
        result.append(text, start, at - start);
        result += replacement;
        start = at + target.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

} // namespace host
