/*
 * Turns a printf-style call into one string for base::Log::write, and accepts message box requests
 * without showing anything.
 */
#include "CCCommon.h"

#include <stdarg.h>
#include <stdio.h>

#include "base/Log.h"

NS_CC_BEGIN

void CCLog(const char* pszFormat, ...)
{
    // A null format logs nothing, as vsnprintf needs a valid one.
    if (!pszFormat)
    {
        return;
    }
    // vsnprintf cuts longer output at kMaxLogLen - 1 bytes and always terminates.
    char szBuf[kMaxLogLen];
    va_list ap;
    va_start(ap, pszFormat);
    vsnprintf(szBuf, kMaxLogLen, pszFormat, ap);
    va_end(ap);
    base::Log::write(szBuf);
}

void CCMessageBox(const char* pszMsg, const char* pszTitle)
{
    CC_UNUSED_PARAM(pszMsg);
    CC_UNUSED_PARAM(pszTitle);
}

NS_CC_END
