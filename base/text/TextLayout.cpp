/*
 * Turns styled code points into lines of glyphs and paints them through the shared rasterizer.
 * Text has to be set first, since the layout step reads the first style; setting it again drops
 * the old lines, so layout must run once more before sizes, caret positions or drawing mean
 * anything. Layout and drawing hold the rasterizer's mutex, and the private helpers that fetch
 * glyphs and metrics rely on their caller holding it. The size and caret queries read the finished
 * lines alone and take no lock.
 */
#include "base/text/TextLayout.h"

#include <algorithm>

#include "base/text/FreeTypeRasterizer.h"
#include "base/text/UTF8.h"

namespace base {

namespace {

const unsigned int kEllipsis = 0x2026;

// Ideographs, kana, hangul, and full-width forms: a line may break on either side of them.
bool isWide(unsigned int c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not begin a line (it stays with what it closes).
bool closesText(unsigned int c)
{
    static const unsigned int closers[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A,
                                           0xFF1B, 0xFF09, 0x300B, 0x300D, 0x300F, 0x3011, 0xFF3D,
                                           0xFF5D, 0x2019, 0x201D, ',',    '.',    '!',    '?',
                                           ':',    ';',    ')',    ']',    '}'};
    return std::find(std::begin(closers), std::end(closers), c) != std::end(closers);
}

// Punctuation that must not end a line (it stays with what it opens).
bool opensText(unsigned int c)
{
    static const unsigned int openers[] = {0xFF08, 0x300A, 0x300C, 0x300E, 0x3010, 0xFF3B,
                                           0xFF5B, 0x2018, 0x201C, '(',    '[',    '{'};
    return std::find(std::begin(openers), std::end(openers), c) != std::end(openers);
}

FreeTypeRasterizer* rasterizer()
{
    return FreeTypeRasterizer::shared();
}

} // namespace

// The empty index list is padded with zeros by the other overload, which gives every character the
// one style.
void TextLayout::setText(const std::string& utf8, const Style& style)
{
    setText(UTF8::toCodePoints(utf8), std::vector<int>(), std::vector<Style>{style});
}

void TextLayout::setText(const std::vector<unsigned int>& text, const std::vector<int>& styleOfChar,
                         const std::vector<Style>& styles)
{
    m_text = text;
    // At least one style is always kept, so index 0 stays a valid fallback below and in layout().
    m_styles = styles.empty() ? std::vector<Style>{Style()} : styles;
    m_styleOfChar = styleOfChar;
    // Pads missing indexes with style 0 and drops surplus ones: 5 characters with 3 indexes leave
    // the last two in style 0.
    m_styleOfChar.resize(m_text.size(), 0);
    for (int& style : m_styleOfChar)
    {
        // Out-of-range indexes are settled here, because glyphFor, measureLine and drawLines index
        // m_styles without a check.
        if (style < 0 || style >= (int)m_styles.size())
        {
            style = 0;
        }
    }
    // The old glyphs hold source indexes into the previous text, so they cannot outlive it.
    m_lines.clear();
    m_truncated = false;
}

bool TextLayout::breaksBetween(unsigned int before, unsigned int after, Wrap wrap)
{
    switch (wrap)
    {
    case kWrapCharacters:
        return true;
    case kWrapAtSpaces:
        return before == ' ';
    case kWrapWords:
        // The space is tested before the punctuation rules, so a break after a space is allowed
        // even when a closing mark follows.
        if (before == ' ')
        {
            return true;
        }
        // Must precede the wide test: the ideographic full stop 0x3002 is itself in the wide
        // range, so an ideograph followed by it would otherwise count as a break.
        if (closesText(after) || opensText(before))
        {
            return false;
        }
        return isWide(before) || isWide(after);
    default:
        return false;
    }
}

// Expects the rasterizer's mutex to be held. Writes to out only on success, so a caller can simply
// skip a character that fails.
bool TextLayout::glyphFor(unsigned int codepoint, int style, size_t source, Glyph* out) const
{
    FreeTypeRasterizer* r = rasterizer();
    const Style& s = m_styles[(size_t)style];
    FreeTypeRasterizer::Face* face = r->faceForName(s.font.empty() ? nullptr : s.font.c_str());
    if (!face)
    {
        return false;
    }
    unsigned int index = r->glyphIndex(face, codepoint);
    // When no fallback has the character either, index stays 0 and the style's own face supplies
    // its missing-glyph shape, so the character still takes up room.
    if (index == 0)
    {
        if (FreeTypeRasterizer::Face* fallback = r->fallbackFaceFor(codepoint))
        {
            face = fallback;
            // Glyph indexes belong to one face, so the fallback has to be asked for its own.
            index = r->glyphIndex(face, codepoint);
        }
    }
    int advance = 0;
    if (!r->glyphAdvance(face, index, s.pixelSize, s.bold, &advance))
    {
        return false;
    }
    out->face = face;
    out->index = index;
    out->codepoint = codepoint;
    out->advance = advance;
    out->style = style;
    out->source = source;
    return true;
}

void TextLayout::measureLine(Line* line) const
{
    FreeTypeRasterizer* r = rasterizer();
    line->width = 0;
    line->ascent = 0;
    line->descent = 0;
    auto include = [&](int style) {
        const Style& s = m_styles[(size_t)style];
        int ascent = 0, descent = 0;
        r->lineMetrics(r->faceForName(s.font.empty() ? nullptr : s.font.c_str()), s.pixelSize,
                       &ascent, &descent);
        line->ascent = std::max(line->ascent, ascent);
        line->descent = std::max(line->descent, descent);
    };
    for (const Glyph& glyph : line->glyphs)
    {
        line->width += glyph.advance;
        include(glyph.style);
    }
    if (line->glyphs.empty())
    {
        // an empty line is as tall as the text around it
        size_t at = std::min(line->start, m_text.empty() ? 0 : m_text.size() - 1);
        // The clamp matters after a final line feed: for "a\n" the second line starts at 2, which
        // becomes 1, the last valid index.
        include(m_text.empty() ? 0 : m_styleOfChar[at]);
    }
}

// Cuts glyphs off the end until the ellipsis fits. With maxWidth 50, five glyphs of 10 and an
// ellipsis of 12, the totals go 62, 52, 42, so three glyphs stay. An ellipsis wider than maxWidth
// ends up alone on the line.
void TextLayout::addEllipsis(Line* line, int maxWidth) const
{
    int style = line->glyphs.empty()
                    ? m_styleOfChar.empty()
                          ? 0
                          : m_styleOfChar[std::min(line->start, m_styleOfChar.size() - 1)]
                    : line->glyphs.back().style;
    Glyph ellipsis;
    // The source is taken before any glyph is cut, so offsetOfCharacter places the cut characters
    // just before the ellipsis.
    if (!glyphFor(kEllipsis, style,
                  line->glyphs.empty() ? line->start : line->glyphs.back().source + 1, &ellipsis))
    {
        return;
    }
    int width = 0;
    for (const Glyph& glyph : line->glyphs)
    {
        width += glyph.advance;
    }
    while (!line->glyphs.empty() && maxWidth > 0 && width + ellipsis.advance > maxWidth)
    {
        width -= line->glyphs.back().advance;
        line->glyphs.pop_back();
    }
    // Keeps a gap from showing before the ellipsis; width is not adjusted, as measureLine adds the
    // line up afresh later.
    while (!line->glyphs.empty() && line->glyphs.back().codepoint == ' ')
    {
        line->glyphs.pop_back();
    }
    line->glyphs.push_back(ellipsis);
}

bool TextLayout::layout(const Options& options)
{
    FreeTypeRasterizer* r = rasterizer();
    // The mutex is not recursive, so nothing called from here may lock it again.
    std::lock_guard<std::mutex> lock(r->m_mutex);
    m_lines.clear();
    m_truncated = false;
    const Style& first = m_styles[0];
    // Only the first style's font decides failure; characters of other styles that yield no glyph
    // are skipped one by one below.
    if (!r->faceForName(first.font.empty() ? nullptr : first.font.c_str()))
    {
        return false;
    }
    // Zero switches off breaking only; the tail cut further down still goes by options.maxWidth,
    // so an unwrapped line can get an ellipsis.
    const int maxWidth = options.wrap == kNoWrap ? 0 : options.maxWidth;
    // Starting with one line gives an empty text the height of a line.
    std::vector<Line> lines(1);
    lines[0].start = 0;
    for (size_t i = 0; i < m_text.size(); i++)
    {
        unsigned int c = m_text[i];
        // Dropped so that "\r\n" breaks the line once and draws nothing extra.
        if (c == '\r')
        {
            continue;
        }
        if (c == '\n')
        {
            lines.push_back(Line());
            lines.back().start = i + 1;
            continue;
        }
        Glyph glyph;
        if (!glyphFor(c, m_styleOfChar[i], i, &glyph))
        {
            continue;
        }
        Line* line = &lines.back();
        int width = 0;
        for (const Glyph& g : line->glyphs)
        {
            width += g.advance;
        }
        // A space never starts a new line but hangs past the edge. The first glyph of a line is
        // always accepted, so one wider than maxWidth still gets placed.
        if (maxWidth > 0 && !line->glyphs.empty() && width + glyph.advance > maxWidth && c != ' ')
        {
            // Break at the last opportunity of the line when there is one, else before this glyph.
            size_t breakAt = line->glyphs.size();
            // Searches backwards, first between the last glyph and c. With maxWidth 50, glyphs of
            // 10 and "ab cdef" wrapped at spaces, e does not fit; the search stops at j = 3, "cd"
            // moves to the next line and the old one is trimmed to "ab".
            for (size_t j = line->glyphs.size(); j > 0; j--)
            {
                unsigned int after = j < line->glyphs.size() ? line->glyphs[j].codepoint : c;
                if (breaksBetween(line->glyphs[j - 1].codepoint, after, options.wrap))
                {
                    breakAt = j;
                    break;
                }
            }
            Line next;
            next.glyphs.assign(line->glyphs.begin() + (long)breakAt, line->glyphs.end());
            next.start = next.glyphs.empty() ? i : next.glyphs.front().source;
            line->glyphs.resize(breakAt);
            while (!line->glyphs.empty() && line->glyphs.back().codepoint == ' ')
            {
                line->glyphs.pop_back();
            }
            lines.push_back(next);
            // The push_back may have moved the lines in memory, so the old pointer must not be
            // used any more.
            line = &lines.back();
        }
        line->glyphs.push_back(glyph);
    }
    if (options.maxLines > 0 && lines.size() > (size_t)options.maxLines)
    {
        lines.resize((size_t)options.maxLines);
        m_truncated = true;
    }
    if (options.truncateTail && options.maxWidth > 0 && !lines.empty())
    {
        // a single line that runs past the width is cut too
        int width = 0;
        for (const Glyph& g : lines.back().glyphs)
        {
            width += g.advance;
        }
        if (width > options.maxWidth)
        {
            m_truncated = true;
        }
    }
    if (m_truncated && options.truncateTail)
    {
        addEllipsis(&lines.back(), options.maxWidth);
    }
    // Measured only now, so that widths include the ellipsis and leave out trimmed spaces.
    for (Line& line : lines)
    {
        measureLine(&line);
    }
    m_lines.swap(lines);
    return true;
}

int TextLayout::width() const
{
    int widest = 0;
    for (const Line& line : m_lines)
    {
        widest = std::max(widest, line.width);
    }
    return widest;
}

int TextLayout::height() const
{
    int total = 0;
    for (const Line& line : m_lines)
    {
        total += line.ascent + line.descent;
    }
    return total;
}

int TextLayout::lineWidth(size_t line) const
{
    return line < m_lines.size() ? m_lines[line].width : 0;
}

int TextLayout::lineHeight(size_t line) const
{
    return line < m_lines.size() ? m_lines[line].ascent + m_lines[line].descent : 0;
}

int TextLayout::lineAscent(size_t line) const
{
    return line < m_lines.size() ? m_lines[line].ascent : 0;
}

// The offset restarts at 0 on each line. A character without a glyph takes the place of the next
// one: in "a\nb", index 1 gives 0, the start of the second line.
int TextLayout::offsetOfCharacter(size_t index) const
{
    int x = 0;
    for (const Line& line : m_lines)
    {
        x = 0;
        for (const Glyph& glyph : line.glyphs)
        {
            if (glyph.source >= index)
            {
                return x;
            }
            x += glyph.advance;
        }
    }
    return x;
}

size_t TextLayout::characterNearest(int x) const
{
    if (m_lines.empty())
    {
        return 0;
    }
    int pen = 0;
    for (const Glyph& glyph : m_lines[0].glyphs)
    {
        // The caret switches at the glyph's middle: for an advance of 10 at pen 20, x = 24 picks
        // this glyph and x = 25 the next.
        if (x < pen + glyph.advance / 2)
        {
            return glyph.source;
        }
        pen += glyph.advance;
    }
    return m_text.size();
}

void TextLayout::draw(unsigned char* rgba, int width, int height, int originX, int originY,
                      int boxWidth, Align align) const
{
    // No lock is taken here, since drawLines takes it itself.
    drawLines(rgba, width, height, originX, originY, boxWidth, align, 0, m_lines.size());
}

// An index past the last line gives the height of the whole text.
int TextLayout::lineTop(size_t line) const
{
    int top = 0;
    for (size_t i = 0; i < line && i < m_lines.size(); i++)
    {
        top += m_lines[i].ascent + m_lines[i].descent;
    }
    return top;
}

void TextLayout::drawLines(unsigned char* rgba, int width, int height, int originX, int originY,
                           int boxWidth, Align align, size_t first, size_t end) const
{
    FreeTypeRasterizer* r = rasterizer();
    std::lock_guard<std::mutex> lock(r->m_mutex);
    int top = originY;
    for (size_t i = first; i < end && i < m_lines.size(); i++)
    {
        const Line& line = m_lines[i];
        int x = originX;
        if (align == kAlignRight)
        {
            // A line wider than the box gets a negative shift here and starts left of originX.
            x = originX + boxWidth - line.width;
        }
        else if (align == kAlignCenter)
        {
            x = originX + (boxWidth - line.width) / 2;
        }
        // All glyphs of the line share this baseline, so mixed sizes stand on one level.
        int baseline = top + line.ascent;
        for (const Glyph& glyph : line.glyphs)
        {
            const Style& style = m_styles[(size_t)glyph.style];
            r->drawGlyph((FreeTypeRasterizer::Face*)glyph.face, glyph.index, style.pixelSize,
                         style.bold, x, baseline, style.color, rgba, width, height);
            x += glyph.advance;
        }
        top += line.ascent + line.descent;
        // Later lines lie lower still, so none of them could reach the buffer.
        if (top > height)
        {
            break;
        }
    }
}

} // namespace base
