#ifndef __CC_UTF8_H__
#define __CC_UTF8_H__

#include <vector>

#include "CCPlatformMacros.h"

NS_CC_BEGIN

/** The code points of a NUL-terminated UTF-8 text (NULL reads as empty). A byte that
 *  cannot start a character, or a character cut short, becomes U+FFFD rather than
 *  ending the text, so one bad byte from a file or the server costs one glyph. */
CC_DLL std::vector<unsigned int> cc_utf8_to_code_points(const char* text);

NS_CC_END

#endif
