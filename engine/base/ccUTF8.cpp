/*
 * Hands the text to the base library's UTF-8 decoder, so engine code can use a free function
 * without including the base header.
 */
#include "ccUTF8.h"
#include "base/text/UTF8.h"

NS_CC_BEGIN

std::vector<unsigned int> cc_utf8_to_code_points(const char* text)
{
    return base::UTF8::toCodePoints(text);
}

NS_CC_END
