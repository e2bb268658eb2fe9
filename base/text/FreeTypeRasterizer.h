#ifndef BASE_TEXT_FREETYPERASTERIZER_H
#define BASE_TEXT_FREETYPERASTERIZER_H

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace base {

class TextLayout;

// The program's one text rasterizer: FreeType glyphs, fonts found through fontconfig.
// Characters missing from the chosen font come from a font fontconfig names for them, so
// Chinese text renders whatever Latin font was asked for. The engine's text pictures and the
// host's labels both draw here (the host's through TextLayout). Thread-safe.
class FreeTypeRasterizer
{
public:
    struct RenderedText
    {
        int width = 0;
        int height = 0;
        // width x height premultiplied RGBA: white, the glyph coverage as alpha.
        std::vector<unsigned char> pixels;
    };

    static FreeTypeRasterizer* shared();
    static void purgeShared();

    // One block of white text in one font, wrapped after the last space of a line (or before
    // the glyph that does not fit) when maxWidth > 0. maxWidth/maxHeight 0: the size of the
    // text. align: the high nibble is the vertical part (1 top, 2 bottom, 3 centre), the low
    // nibble the horizontal part (1 left, 2 right, 3 centre). fontName is a font file path or
    // a family name. False for an empty text or when no font could be loaded.
    bool renderText(const char* utf8, int maxWidth, int maxHeight, int align, const char* fontName,
                    int fontSize, RenderedText* out);

    // The font file fontName names: an existing file as it is, else fontconfig's best match
    // for the family ("Arial.ttf" that is not there stands for "Arial"). Empty when none.
    std::string fontFileForName(const char* fontName);

private:
    friend class TextLayout;
    struct Face;

    FreeTypeRasterizer();
    ~FreeTypeRasterizer();

    // The calls below expect m_mutex to be held.
    bool resolveFont(const char* fontName, std::string* file, int* index);
    Face* faceForFile(const std::string& file, int faceIndex);
    Face* faceForName(const char* fontName);
    Face* fallbackFaceFor(unsigned int codepoint);
    bool setSize(Face* face, int pixelSize);
    // The glyph of the code point in the face (0: the face lacks it).
    unsigned int glyphIndex(Face* face, unsigned int codepoint);
    // The glyph's advance in whole pixels (rounded up); false when it cannot be loaded.
    bool glyphAdvance(Face* face, unsigned int glyph, int pixelSize, bool bold, int* advance);
    // Ascender and descender (both positive) of the face at the size.
    void lineMetrics(Face* face, int pixelSize, int* ascent, int* descent);
    // Draws the glyph with its origin at (penX, baseline) into premultiplied RGBA rows.
    void drawGlyph(Face* face, unsigned int glyph, int pixelSize, bool bold, int penX, int baseline,
                   const unsigned char color[4], unsigned char* rgba, int width, int height);
    bool loadGlyph(Face* face, unsigned int glyph, int pixelSize, bool bold, bool render);

    std::mutex m_mutex;
    void* m_library;                            // FT_Library
    std::map<std::string, Face*> m_faces;       // by "file#index"
    std::map<std::string, Face*> m_facesByName; // by requested font name
    std::map<unsigned int, Face*> m_fallbacks;  // by code point; null: none has it
};

} // namespace base

#endif
