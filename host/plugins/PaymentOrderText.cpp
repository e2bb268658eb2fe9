/*
 * Stateless helpers that make order text fit for display.
 */
#include "host/plugins/PaymentOrderText.h"

#include "host/foundation/NSString.h"

#include "base/text/UTF8.h"

#include <cstdio>

namespace host {

std::map<std::string, std::string> PaymentOrderText::fields(const std::string& text)
{
    std::map<std::string, std::string> found;
    for (const std::string& pair : NSString::componentsSeparatedByString(text, "&"))
    {
        const size_t equals = pair.find('=');
        // Only the first '=' separates, so values may contain more. One pair without a key or '='
        // discards everything: "a=1&b" gives no fields.
        if (equals == std::string::npos || equals == 0)
        {
            return {};
        }
        std::string value = pair.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        {
            value = value.substr(1, value.size() - 2);
        }
        found[pair.substr(0, equals)] = value;
    }
    return found;
}

std::string PaymentOrderText::yuanOfFen(const std::string& fen)
{
    // Fifteen digits fit a long long, so stoll cannot overflow.
    if (fen.empty() || fen.size() > 15 || fen.find_first_not_of("0123456789") != std::string::npos)
    {
        return fen;
    }
    const long long value = std::stoll(fen);
    char text[32];
    // Zero padding keeps small amounts right: "5" becomes "0.05".
    std::snprintf(text, sizeof(text), "%lld.%02lld", value / 100, value % 100);
    return text;
}

std::string PaymentOrderText::shortened(const std::string& text, size_t limit)
{
    // Counts code points, not bytes, so no UTF-8 sequence is cut. The ellipsis comes on top of the
    // limit: "abcde" with limit 3 gives "abc…".
    std::vector<unsigned int> characters = base::UTF8::toCodePoints(text);
    if (characters.size() <= limit)
    {
        return text;
    }
    characters.resize(limit);
    return base::UTF8::fromCodePoints(characters) + "…";
}

} // namespace host
