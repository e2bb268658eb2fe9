#ifndef __CC_FREETYPE_FONT_H__
#define __CC_FREETYPE_FONT_H__

#include <map>
#include <mutex>
#include <string>
#include <vector>
#include "CCPlatformMacros.h"

NS_CC_BEGIN

// Text rendering for CCImage::initWithString: FreeType glyphs, fonts found through
// fontconfig. Characters missing from the chosen font come from a font fontconfig names
// for them, so Chinese text renders whatever Latin font was asked for. Thread-safe.
class CC_DLL CCFreeTypeFont
{
public:
    struct RenderedText {
        int width;
        int height;
        // width x height premultiplied RGBA: white, the glyph coverage as alpha.
        std::vector<unsigned char> pixels;
    };

    static CCFreeTypeFont* sharedFont();
    static void purgeSharedFont();

    // maxWidth/maxHeight 0: the size of the text. align as CCImage::ETextAlign.
    // False for an empty text or when no font could be loaded.
    bool renderText(const char* utf8, int maxWidth, int maxHeight, int align, const char* fontName, int fontSize,
                    RenderedText* out);

    // The font file fontName names: an existing file path as it is (relative paths through
    // CCFileUtils), else fontconfig's best match for the family. Empty when none.
    std::string fontFileForName(const char* fontName);

private:
    struct Face;
    struct Glyph {
        Face* face;
        unsigned int index;
        int advance;
        unsigned int codepoint;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int width;
    };

    CCFreeTypeFont();
    ~CCFreeTypeFont();

    bool resolveFont(const char* fontName, std::string* file, int* index);
    Face* faceForFile(const std::string& file, int faceIndex);
    Face* faceForName(const char* fontName);
    Face* fallbackFaceFor(unsigned int codepoint, int pixelSize);
    bool layout(const std::vector<unsigned int>& text, Face* primary, int pixelSize, int maxWidth,
                std::vector<Line>* lines);
    void drawLine(const Line& line, int penX, int baseline, int pixelSize, RenderedText* out);
    bool setSize(Face* face, int pixelSize);

    std::mutex m_mutex;
    void* m_library; // FT_Library
    std::map<std::string, Face*> m_faces;           // by "file#index"
    std::map<std::string, Face*> m_facesByName;     // by requested font name
    std::map<unsigned int, Face*> m_fallbacks;      // by code point; null: none has it
};

NS_CC_END

#endif
