#ifndef BASE_TEXT_FREETYPERASTERIZER_H
#define BASE_TEXT_FREETYPERASTERIZER_H

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace base {

// The program's one text rasterizer: FreeType glyphs, fonts found through fontconfig.
// Characters missing from the chosen font come from a font fontconfig names for them, so
// Chinese text renders whatever Latin font was asked for. The engine's text pictures and the
// host's labels both draw here. Thread-safe.
class FreeTypeRasterizer {
public:
    struct RenderedText {
        int width = 0;
        int height = 0;
        // width x height premultiplied RGBA: white, the glyph coverage as alpha.
        std::vector<unsigned char> pixels;
    };

    // align: the high nibble is the vertical part (1 top, 2 bottom, 3 centre), the low nibble
    // the horizontal part (1 left, 2 right, 3 centre).
    static const int kAlignCenter = 0x33;

    static FreeTypeRasterizer* shared();
    static void purgeShared();

    // One block of text in one font, wrapped after the last space of a line (or before the
    // glyph that does not fit) when maxWidth > 0. maxWidth/maxHeight 0: the size of the text.
    // fontName is a font file path or a family name. False for an empty text or when no font
    // could be loaded.
    bool renderText(const char* utf8, int maxWidth, int maxHeight, int align, const char* fontName, int fontSize,
                    RenderedText* out);

    // The font file fontName names: an existing file as it is, else fontconfig's best match
    // for the family ("Arial.ttf" that is not there stands for "Arial"). Empty when none.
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

    FreeTypeRasterizer();
    ~FreeTypeRasterizer();

    bool resolveFont(const char* fontName, std::string* file, int* index);
    Face* faceForFile(const std::string& file, int faceIndex);
    Face* faceForName(const char* fontName);
    Face* fallbackFaceFor(unsigned int codepoint);
    void layout(const std::vector<unsigned int>& text, Face* primary, int pixelSize, int maxWidth,
                std::vector<Line>* lines);
    void drawLine(const Line& line, int penX, int baseline, int pixelSize, RenderedText* out);
    bool setSize(Face* face, int pixelSize);

    std::mutex m_mutex;
    void* m_library; // FT_Library
    std::map<std::string, Face*> m_faces;           // by "file#index"
    std::map<std::string, Face*> m_facesByName;     // by requested font name
    std::map<unsigned int, Face*> m_fallbacks;      // by code point; null: none has it
};

} // namespace base

#endif
