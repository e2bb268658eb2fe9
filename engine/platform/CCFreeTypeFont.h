#ifndef __CC_FREETYPE_FONT_H__
#define __CC_FREETYPE_FONT_H__

#include <string>
#include "base/text/FreeTypeRasterizer.h"
#include "CCPlatformMacros.h"

NS_CC_BEGIN

// Text rendering for CCImage::initWithString over the program's one rasterizer
// (base::FreeTypeRasterizer); font file names are resolved through CCFileUtils first, so
// package-relative font files work. Thread-safe.
class CC_DLL CCFreeTypeFont
{
public:
    typedef base::FreeTypeRasterizer::RenderedText RenderedText;

    static CCFreeTypeFont* sharedFont();
    static void purgeSharedFont();

    // maxWidth/maxHeight 0: the size of the text. align as CCImage::ETextAlign.
    // False for an empty text or when no font could be loaded.
    bool renderText(const char* utf8, int maxWidth, int maxHeight, int align, const char* fontName,
                    int fontSize, RenderedText* out);

    // The font file fontName names: an existing file path as it is (relative paths through
    // CCFileUtils), else fontconfig's best match for the family. Empty when none.
    std::string fontFileForName(const char* fontName);

private:
    CCFreeTypeFont() {}
    // A relative font file the file layer finds becomes its full path; anything else as given.
    static std::string resolvedName(const char* fontName);
};

NS_CC_END

#endif
