/*
 * Tests texts for blankness, reads integers and stamps the local time, working on UTF-8 bytes.
 * whiteSpaceLength() is the shared base: isBlankString() and intValue() step over a text by the
 * lengths it returns. The default card choice takes the price of the order now in VXPayInfo, so
 * that order must be filled first.
 */
#include "sdk/core/VXStringTool.h"

#include "sdk/core/VXPayInfo.h"

#include "base/Clock.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
// Length of the white-space character (as the platform's set has it) at `at`, 0 for any other.
std::size_t whiteSpaceLength(const std::string& text, std::size_t at)
{
    // Reads past the end give 0, which equals no byte tested below, so a sequence cut off at the
    // end of the text is simply not white space.
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned char first = byte(at);
    if (first == ' ' || first == '\t')
    {
        return 1;
    }
    if (first == 0xC2 && byte(at + 1) == 0xA0)
    { // no-break space
        return 2;
    }
    if (first == 0xE1 && byte(at + 1) == 0x9A && byte(at + 2) == 0x80)
    { // ogham space mark
        return 3;
    }
    if (first == 0xE2 && byte(at + 1) == 0x80)
    { // en quad .. hair space, narrow no-break space
        // The bytes E2 80 83 (em space) give 3, while E2 80 A8 (line separator) gives 0 and so
        // counts as text.
        const unsigned char third = byte(at + 2);
        return (third >= 0x80 && third <= 0x8A) || third == 0xAF ? 3 : 0;
    }
    if (first == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) == 0x9F)
    { // medium mathematical space
        return 3;
    }
    if (first == 0xE3 && byte(at + 1) == 0x80 && byte(at + 2) == 0x80)
    { // ideographic space
        return 3;
    }
    return 0;
}
}

bool VXStringTool::isBlankString(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        std::size_t length = whiteSpaceLength(text, at);
        if (length == 0)
        {
            return false;
        }
        at += length;
    }
    return true;
}

bool VXStringTool::isBlankString(const char* text)
{
    return !text || isBlankString(std::string(text));
}

bool VXStringTool::isBlankString(const Json::Value& value)
{
    if (value.isNull())
    {
        return true;
    }
    return value.isString() && isBlankString(value.asString());
}

int VXStringTool::intValue(const std::string& text)
{
    std::size_t at = 0;
    for (std::size_t blank; at < text.size() && (blank = whiteSpaceLength(text, at)) > 0;)
    {
        at += blank;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
    {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    {
        value = value * 10 + (text[at] - '0');
        // Capping after each digit keeps the product far inside long long however many digits
        // follow; one above INT_MAX is kept because it is the magnitude of INT_MIN. "2147483648"
        // thus ends as 2147483647 and "-2147483648" as itself.
        if (value > static_cast<long long>(INT_MAX) + 1)
        {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative)
    {
        return static_cast<int>(-value < INT_MIN ? INT_MIN : -value);
    }
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

int VXStringTool::getShenzhoufuDefaultSelectedPrice()
{
    return cardValueCoveringPrice(VXPayInfo::getInstance()->priceValue());
}

int VXStringTool::cardValueCoveringPrice(int priceInFen)
{
    // Card face values in yuan, and the price (fen) above which the next one is needed.
    static const struct
    {
        int above;
        int value;
    } kCards[] = {{10000, 300}, {5000, 100}, {3000, 50}, {2000, 30}, {1000, 20}};
    // The dearest card comes first, so the first limit exceeded decides: 5000 fen gives 50, 5001
    // gives 100, and 1000 or less falls through to 10.
    for (const auto& card : kCards)
    {
        if (priceInFen > card.above)
        {
            return card.value;
        }
    }
    return 10;
}

std::string VXStringTool::getCurDateTime()
{
    // Rounding once before the split lets the carry reach the seconds: 12.9996 becomes 13000
    // milliseconds, so second 13 and "000"; rounding the fraction alone could give a four-digit
    // 1000.
    const long long milliseconds = std::llround(base::Clock::now() * 1000.0);
    const std::time_t whole = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&whole, &local);
    // The calendar year (%Y), not the week-based one, which is a year off around New Year.
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &local);
    char fraction[16];
    std::snprintf(fraction, sizeof(fraction), "%03d", static_cast<int>(milliseconds % 1000));
    return std::string(text) + fraction;
}
