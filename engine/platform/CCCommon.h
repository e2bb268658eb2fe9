#ifndef __CC_COMMON_H__
#define __CC_COMMON_H__

#include "CCPlatformMacros.h"

NS_CC_BEGIN

/** The longest log line CCLog writes, terminator included. */
static const int kMaxLogLen = 16 * 1024;

/** Formats like printf and writes the result as one log line. */
void CC_DLL CCLog(const char* pszFormat, ...) CC_FORMAT_PRINTF(1, 2);

/** The device has no message box to show; the call is kept so callers stay unchanged. */
void CC_DLL CCMessageBox(const char* pszMsg, const char* pszTitle);

typedef enum LanguageType {
    kLanguageEnglish = 0,
    kLanguageChinese,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageGerman,
    kLanguageSpanish,
    kLanguageRussian,
    kLanguageKorean,
    kLanguageJapanese,
    kLanguageHungarian,
    kLanguagePortuguese,
    kLanguageArabic
} ccLanguageType;

NS_CC_END

#endif
