#ifndef SDK_CORE_VXSTRINGTOOL_H
#define SDK_CORE_VXSTRINGTOOL_H

#include <json/value.h>

#include <string>

// The small text operations every SDK form and request builder shares.
class VXStringTool
{
public:
    // True for an absent value (the empty text, a JSON null) or a text of white space only.
    // White space is the platform's set: spaces (the Unicode space separators included, such
    // as the ideographic space) and tabs, not line breaks. A JSON value that is neither null
    // nor a text is not blank.
    static bool isBlankString(const std::string& text);
    static bool isBlankString(const char* text);
    static bool isBlankString(const Json::Value& value);

    // The text read as an integer the way the platform reads one: leading blanks, an optional
    // sign, then digits; 0 when there are none; clamped to the int range.
    static int intValue(const std::string& text);

    // The prepaid-card face value (yuan) preselected for the current order: the smallest card
    // that covers its price (fen), 300 above 100 yuan.
    static int getShenzhoufuDefaultSelectedPrice();
    static int cardValueCoveringPrice(int priceInFen);

    // The local time on base::Clock as 17 digits: calendar year, month, day, 24-hour hour,
    // minute, second, milliseconds ("yyyyMMddHHmmssSSS").
    static std::string getCurDateTime();
};

#endif
