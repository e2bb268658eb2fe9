#include "CCCommon.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <string>

#include "base/Log.h"

NS_CC_BEGIN

// The length of text once an incomplete UTF-8 character at its end is dropped, so a line cut
// at the buffer's end never ends inside a character.
static size_t completeUtf8Length(const char* text, size_t length)
{
    size_t start = length;
    // the start of the last character: at most three continuation bytes back
    while (start > 0 && length - start < 4 && ((unsigned char)text[start - 1] & 0xC0) == 0x80)
    {
        --start;
    }
    if (start == 0)
    {
        return length;
    }
    unsigned char lead = (unsigned char)text[start - 1];
    size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t present = length - start + 1;
    return present < expected ? start - 1 : length;
}

void CCLog(const char* pszFormat, ...)
{
    if (!pszFormat)
    {
        return;
    }
    // vsnprintf cuts longer output at kMaxLogLen - 1 bytes and always terminates.
    char szBuf[kMaxLogLen];
    va_list ap;
    va_start(ap, pszFormat);
    int written = vsnprintf(szBuf, kMaxLogLen, pszFormat, ap);
    va_end(ap);
    if (written < 0)
    {
        return;
    }
    size_t length = strlen(szBuf);
    if ((size_t)written > length)
    {
        length = completeUtf8Length(szBuf, length);
    }
    base::Log::write(std::string(szBuf, length));
}

void CCMessageBox(const char* pszMsg, const char* pszTitle)
{
    CC_UNUSED_PARAM(pszMsg);
    CC_UNUSED_PARAM(pszTitle);
}

NS_CC_END
