#ifndef BASE_TEXT_TEXTLAYOUT_H
#define BASE_TEXT_TEXTLAYOUT_H

#include <cstddef>
#include <string>
#include <vector>

namespace base {

// A block of styled text laid out in lines for drawing, in pixels: each character carries a
// style (font, size, weight, colour); lines break at a width by one of the wrap rules, up to a
// number of lines, with an ellipsis at the end when asked. Layout goes by glyph advances (no
// shaping); characters the style's font lacks come from a fallback font (through
// FreeTypeRasterizer), so Chinese text shows whatever Latin font a style names.
class TextLayout
{
public:
    struct Style
    {
        std::string font; // a font file or a family name; empty: the default family
        int pixelSize = 12;
        bool bold = false; // emboldened when the font has no bold face of its own
        unsigned char color[4] = {0, 0, 0, 255}; // straight (not premultiplied) RGBA
    };

    enum Wrap {
        kWrapAtSpaces, // after the last space of a line, else before the glyph that does not fit
        kWrapWords,    // at spaces and between ideographs, else before the glyph that does not fit
        kWrapCharacters, // before any glyph that does not fit
        kNoWrap,         // only at line feeds
    };
    enum Align {
        kAlignLeft,
        kAlignCenter,
        kAlignRight
    };

    struct Options
    {
        int maxWidth = 0; // 0: no limit
        int maxLines = 0; // 0: any number
        Wrap wrap = kWrapWords;
        bool truncateTail = false; // the last line kept ends in "…" when text was cut
    };

    // Every character of `text` in `style`.
    void setText(const std::string& utf8, const Style& style);
    // Code points with a style index each (styleOfChar empty: style 0 throughout).
    void setText(const std::vector<unsigned int>& text, const std::vector<int>& styleOfChar,
                 const std::vector<Style>& styles);

    // False when no font can be loaded for the first style.
    bool layout(const Options& options);

    int width() const;  // the widest line
    int height() const; // the lines' heights together
    size_t lineCount() const { return m_lines.size(); }
    int lineWidth(size_t line) const;
    int lineHeight(size_t line) const;
    int lineAscent(size_t line) const;
    bool truncated() const { return m_truncated; }
    // Pixels from the line's start to before the character (the end for an index past it).
    int offsetOfCharacter(size_t index) const;
    // The character nearest to x on a single-line layout (for a caret).
    size_t characterNearest(int x) const;

    // Draws the lines into premultiplied RGBA rows (top first) of width x height pixels, the
    // first line's top at originY, each line aligned in [originX, originX + boxWidth). A
    // pixel takes a glyph's colour where the glyph covers more of it than what is there.
    void draw(unsigned char* rgba, int width, int height, int originX, int originY, int boxWidth,
              Align align) const;
    // Only the lines [first, end), the first of them with its top at originY (a band of a long
    // text that scrolls).
    void drawLines(unsigned char* rgba, int width, int height, int originX, int originY,
                   int boxWidth, Align align, size_t first, size_t end) const;
    // The top of the line, from the first line's top.
    int lineTop(size_t line) const;

private:
    struct Glyph
    {
        void* face; // FreeTypeRasterizer::Face, valid while the rasterizer lives
        unsigned int index;
        unsigned int codepoint;
        int advance;
        int style;
        size_t source; // index into the text
    };
    struct Line
    {
        std::vector<Glyph> glyphs;
        int width = 0;
        int ascent = 0;
        int descent = 0;
        size_t start = 0; // index into the text of the line's first character
    };

    static bool breaksBetween(unsigned int before, unsigned int after, Wrap wrap);
    void measureLine(Line* line) const;
    bool glyphFor(unsigned int codepoint, int style, size_t source, Glyph* out) const;
    void addEllipsis(Line* line, int maxWidth) const;

    std::vector<unsigned int> m_text;
    std::vector<int> m_styleOfChar;
    std::vector<Style> m_styles;
    std::vector<Line> m_lines;
    bool m_truncated = false;
};

} // namespace base

#endif
