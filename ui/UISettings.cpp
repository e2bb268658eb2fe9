/*
 * Keeps one font name for the whole process.
 */
#include "ui/UISettings.h"

#include <string>

namespace QZRM {

static const char* const kDefaultFontName = "\xe9\xbb\x91\xe4\xbd\x93"; // 黑体

static std::string& currentFontName()
{
    static std::string name = kDefaultFontName;
    return name;
}

// The pointer holds only until the next setFontName, which may reallocate the string.
const char* UISettings::fontName()
{
    return currentFontName().c_str();
}

void UISettings::setFontName(const char* fontName)
{
    currentFontName() = fontName && fontName[0] ? fontName : kDefaultFontName;
}

} // namespace QZRM
