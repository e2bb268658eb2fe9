/*
 * Lays out styled text, measures it and turns it into a cached texture. layOut translates a
 * TextStyle into the layout engine's styles and options; measure runs it, several times when a
 * line must shrink, and finds the font scale. texture calls measure, lays the text out again at
 * that scale, draws it into a pixel buffer and uploads it. Layout works in pixels while sizes go
 * in and out in points. Measuring needs no GL, but texture needs the context current.
 */
#include "host/ui/render/TextPicture.h"

#include <cmath>
#include <map>
#include <vector>

#include "host/ui/render/GLTexture.h"

namespace host {

namespace {

// Orders styles field by field so that they can key a map. Two keys that differ in no field count
// as the same style; a field left out of the comparison would merge styles that look different.
struct StyleKey
{
    std::string font;
    double size;
    UIColor color;
    bool operator<(const StyleKey& other) const
    {
        if (font != other.font)
            return font < other.font;
        if (size != other.size)
            return size < other.size;
        if (color.red != other.color.red)
            return color.red < other.color.red;
        if (color.green != other.color.green)
            return color.green < other.color.green;
        if (color.blue != other.color.blue)
            return color.blue < other.color.blue;
        return color.alpha < other.color.alpha;
    }
};

// Clamps before scaling, since a value beyond 0 to 1 would wrap in the byte. 0.5 gives 127.5,
// rounded to 128.
unsigned char channel(float value)
{
    return (unsigned char)std::lround(std::min(1.0f, std::max(0.0f, value)) * 255);
}

} // namespace

// Decides whether texture may reuse its picture, so every field of TextStyle takes part. A new
// field must be added here too, or a change to it would go on showing the old picture.
bool TextStyle::operator==(const TextStyle& other) const
{
    return text == other.text && font == other.font && color == other.color &&
           alignment == other.alignment && numberOfLines == other.numberOfLines &&
           lineBreakMode == other.lineBreakMode && shrinksToFit == other.shrinksToFit &&
           minimumScaleFactor == other.minimumScaleFactor && maxWidth == other.maxWidth;
}

bool TextPicture::layOut(const TextStyle& style, double scale, double fontScale,
                         base::TextLayout* layout)
{
    const NSAttributedString& text = style.text;
    const std::vector<unsigned int>& chars = text.codePoints();
    std::vector<base::TextLayout::Style> styles;
    std::map<StyleKey, int> index;
    std::vector<int> styleOfChar(chars.size(), 0);
    // Gives the index of a font and colour pair, adding it at first sight, so that characters that
    // look alike share one style. The key holds the unscaled size, which is enough because
    // fontScale is the same for the whole call.
    auto styleFor = [&](const UIFont& font, const UIColor& color) {
        StyleKey key{font.name, font.pointSize, color};
        auto found = index.find(key);
        if (found != index.end())
        {
            return found->second;
        }
        base::TextLayout::Style s =
            font.fontWithSize(font.pointSize * fontScale).styleForScale(scale);
        s.color[0] = channel(color.red);
        s.color[1] = channel(color.green);
        s.color[2] = channel(color.blue);
        s.color[3] = channel(color.alpha);
        styles.push_back(s);
        index[key] = (int)styles.size() - 1;
        return (int)styles.size() - 1;
    };
    // The default style goes in first and becomes index 0, so the list has an entry even for an
    // empty text.
    styleFor(style.font, style.color);
    for (size_t i = 0; i < chars.size(); i++)
    {
        styleOfChar[i] = styleFor(text.fontAt(i) ? *text.fontAt(i) : style.font,
                                  text.colorAt(i) ? *text.colorAt(i) : style.color);
    }
    layout->setText(chars, styleOfChar, styles);

    base::TextLayout::Options options;
    // Rounded down so that the pixel limit does not exceed the width given: 33.3 points at scale 2
    // is 66.6, so 66 pixels.
    options.maxWidth = style.maxWidth > 0 ? (int)std::floor(style.maxWidth * scale) : 0;
    options.maxLines = style.numberOfLines;
    switch (style.lineBreakMode)
    {
    case NSLineBreakByCharWrapping:
        options.wrap = base::TextLayout::kWrapCharacters;
        break;
    case NSLineBreakByClipping:
        options.wrap = base::TextLayout::kWrapWords;
        break;
    default:
        options.wrap = base::TextLayout::kWrapWords;
        break;
    }
    // A single line that clips or truncates must not break at a word, or the rest would move to a
    // second line that is not shown instead of running up to the edge.
    if (style.numberOfLines == 1 && style.lineBreakMode != NSLineBreakByCharWrapping &&
        style.lineBreakMode != NSLineBreakByWordWrapping)
    {
        options.wrap = base::TextLayout::kNoWrap;
    }
    // The three truncating modes share the one flag, so head and middle truncation also cut at the
    // tail.
    options.truncateTail = style.lineBreakMode == NSLineBreakByTruncatingTail ||
                           style.lineBreakMode == NSLineBreakByTruncatingMiddle ||
                           style.lineBreakMode == NSLineBreakByTruncatingHead;
    return layout->layout(options);
}

TextPicture::Measure TextPicture::measure(const TextStyle& style, double scale)
{
    Measure result;
    if (scale <= 0)
    {
        scale = 1;
    }
    base::TextLayout layout;
    double fontScale = 1;
    if (!layOut(style, scale, fontScale, &layout))
    {
        return result;
    }
    if (style.shrinksToFit && style.numberOfLines == 1 && style.maxWidth > 0)
    {
        // shrink until the line fits (advances grow about linearly with the size)
        const double limit = style.maxWidth * scale;
        const double smallest =
            style.minimumScaleFactor > 0 ? style.minimumScaleFactor : kDefaultMinimumScale;
        // The probe must not truncate: its width has to be that of the whole line to be compared
        // with the limit.
        TextStyle untruncated = style;
        untruncated.lineBreakMode = NSLineBreakByClipping;
        base::TextLayout probe;
        layOut(untruncated, scale, 1, &probe);
        // Stops when the line fits, at the smallest scale or after 8 steps. With a limit of 100
        // and a width of 160 the scale becomes 0.625; if the line then measures 101, the cap of
        // 0.97 forces a real step to about 0.606 instead of a tiny one.
        for (int step = 0; step < 8 && probe.width() > limit && fontScale > smallest; step++)
        {
            fontScale = std::max(smallest, fontScale * std::min(0.97, limit / probe.width()));
            layOut(untruncated, scale, fontScale, &probe);
        }
        // Laid out once more with the caller's own break mode, so a line still too wide at the
        // smallest scale is truncated as asked.
        layOut(style, scale, fontScale, &layout);
    }
    result.fontScale = fontScale;
    result.size = CGSizeMake(std::ceil((double)layout.width()) / scale,
                             std::ceil((double)layout.height()) / scale);
    result.lines = layout.lineCount();
    result.truncated = layout.truncated();
    return result;
}

// The picture keeps ownership: the pointer holds until the style, scale or context changes at a
// later call, or until clear.
GLTexture* TextPicture::texture(const TextStyle& style, double scale, CGSize* size)
{
    // No texture counts as alive, so an empty text is remembered as null and not measured again at
    // each draw. A texture of a replaced context fails the test and is made anew.
    const bool textureLives = !m_texture || m_texture->isCurrent();
    if (m_valid && textureLives && m_scale == scale && m_style == style)
    {
        if (size)
        {
            *size = m_measure.size;
        }
        return m_texture.get();
    }
    m_style = style;
    m_scale = scale;
    m_valid = true;
    m_texture.reset();
    m_measure = measure(style, scale);
    if (size)
    {
        *size = m_measure.size;
    }
    if (style.text.length() == 0)
    {
        return nullptr;
    }
    base::TextLayout layout;
    if (!layOut(style, scale, m_measure.fontScale, &layout) || layout.width() <= 0 ||
        layout.height() <= 0)
    {
        return nullptr;
    }
    const int width = layout.width();
    const int height = layout.height();
    // Zeroed, so what the glyphs leave uncovered stays transparent.
    std::vector<unsigned char> pixels((size_t)width * height * 4, 0);
    base::TextLayout::Align align =
        style.alignment == NSTextAlignmentCenter  ? base::TextLayout::kAlignCenter
        : style.alignment == NSTextAlignmentRight ? base::TextLayout::kAlignRight
                                                  : base::TextLayout::kAlignLeft;
    layout.draw(pixels.data(), width, height, 0, 0, width, align);
    m_texture = GLTexture::create(pixels.data(), width, height, 4);
    return m_texture.get();
}

// The next call to texture starts afresh; lastMeasure keeps its old value until then.
void TextPicture::clear()
{
    m_valid = false;
    m_texture.reset();
}

} // namespace host
