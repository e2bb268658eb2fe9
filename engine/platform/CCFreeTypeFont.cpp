/*
 * Puts file-name resolution in front of the shared base::FreeTypeRasterizer, which does the
 * loading and drawing. Both renderText and fontFileForName run the font name through resolvedName
 * first, so they agree on the font. The class has no state of its own.
 */
#include "CCFreeTypeFont.h"

#include <ctype.h>
#include "CCFileUtils.h"

NS_CC_BEGIN

static bool looksLikeFontFile(const std::string& name)
{
    if (name.find('/') != std::string::npos)
    {
        return true;
    }
    size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    for (size_t i = 0; i < ext.size(); i++)
    {
        // The cast matters because tolower is undefined for negative values, which bytes of UTF-8
        // names can be. "Arial.TTF" is recognised this way.
        ext[i] = (char)tolower((unsigned char)ext[i]);
    }
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

CCFreeTypeFont* CCFreeTypeFont::sharedFont()
{
    static CCFreeTypeFont s_font;
    return &s_font;
}

void CCFreeTypeFont::purgeSharedFont()
{
    base::FreeTypeRasterizer::purgeShared();
}

std::string CCFreeTypeFont::resolvedName(const char* fontName)
{
    std::string name = fontName ? fontName : "";
    // family names ("黑体") are fontconfig's; only what looks like a file goes through the file layer
    if (name.empty() || name[0] == '/' || !looksLikeFontFile(name))
    {
        return name;
    }
    std::string path = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(name.c_str());
    return CCFileUtils::existsAtPath(path) ? path : name;
}

bool CCFreeTypeFont::renderText(const char* utf8, int maxWidth, int maxHeight, int align,
                                const char* fontName, int fontSize, RenderedText* out)
{
    std::string name = resolvedName(fontName);
    // A NULL font name is passed on as NULL rather than as the empty string resolvedName makes of
    // it.
    return base::FreeTypeRasterizer::shared()->renderText(
        utf8, maxWidth, maxHeight, align, fontName ? name.c_str() : NULL, fontSize, out);
}

std::string CCFreeTypeFont::fontFileForName(const char* fontName)
{
    std::string name = resolvedName(fontName);
    return base::FreeTypeRasterizer::shared()->fontFileForName(fontName ? name.c_str() : NULL);
}

NS_CC_END
