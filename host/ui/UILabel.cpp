/*
 * Shows a text by gathering the label's settings into one TextStyle, which both measuring and
 * drawing are based on. Plain and attributed text share the slot, the attributed one winning while
 * it is set. Measuring keeps its last result and compares whole styles, so setters have nothing to
 * invalidate. Drawing takes a texture of the text and places it in the bounds by alignment.
 */
#include "host/ui/UILabel.h"

#include <cmath>
#include <cstdio>

#include "host/device/UIScreen.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

std::shared_ptr<UILabel> UILabel::create(const CGRect& frame)
{
    return makeView<UILabel>(frame);
}

UILabel::UILabel()
{
    m_userInteractionEnabled = false;
}

std::string UILabel::text() const
{
    return m_attributed ? m_attributed->string() : m_text;
}

void UILabel::setText(const std::string& text)
{
    m_text = text;
    // Without this the old attributed text would keep winning in text() and textStyle().
    m_attributed.reset();
}

void UILabel::setAttributedText(const NSAttributedString& text)
{
    m_attributed = text;
    m_text = text.string();
}

TextStyle UILabel::textStyle(double width) const
{
    TextStyle style;
    style.text = m_attributed ? *m_attributed : NSAttributedString(m_text);
    style.font = m_font;
    style.color = m_textColor;
    style.alignment = m_alignment;
    style.numberOfLines = m_lines;
    style.lineBreakMode = m_lineBreak;
    // Shrinking applies to a single line only; with 0 or several lines the flag is ignored.
    style.shrinksToFit = m_shrinks && m_lines == 1;
    style.minimumScaleFactor = m_minimumScale;
    style.maxWidth = width;
    return style;
}

double UILabel::displayedPointSize() const
{
    TextPicture::Measure measure =
        TextPicture::measure(textStyle(bounds().size.width), UIScreen::mainScreen()->scale());
    return m_font.pointSize * measure.fontScale;
}

CGSize UILabel::sizeThatFits(const CGSize& size) const
{
    // A single line is measured with width 0 in place of the offered one, so its size does not
    // depend on the caller's width.
    TextStyle style = textStyle(m_lines == 1 ? 0 : size.width);
    style.shrinksToFit = false;
    const double scale = UIScreen::mainScreen()->scale();
    if (m_fittedScale == scale && m_fittedStyle == style)
    {
        return m_fittedSize;
    }
    CGSize fitted = TextPicture::measure(style, scale).size;
    // A text that measures no height, such as an empty one, still takes one line, so layouts do
    // not collapse.
    if (fitted.height <= 0)
    {
        fitted.height = m_font.lineHeight();
    }
    m_fittedStyle = style;
    m_fittedScale = scale;
    m_fittedSize = fitted;
    return fitted;
}

void UILabel::drawContent(UIDrawContext& context)
{
    const CGRect box = bounds();
    CGSize size;
    GLTexture* picture = m_picture.texture(textStyle(box.size.width), context.scale(), &size);
    if (!picture)
    {
        return;
    }
    double x = box.origin.x;
    if (m_alignment == NSTextAlignmentCenter)
    {
        // A picture 60 wide in a box of 100 moves right by 20.
        x += (box.size.width - size.width) / 2;
    }
    else if (m_alignment == NSTextAlignmentRight)
    {
        x += box.size.width - size.width;
    }
    double y = m_alignsTop ? box.origin.y : box.origin.y + (box.size.height - size.height) / 2;
    context.drawTexture(*picture, context.pixelAligned(CGRectMake(x, y, size.width, size.height)));
}

void UILabel::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIView::describe(facts);
    char size[32];
    // Rounded to hundredths, and %g drops trailing zeros: 16.4567 prints as 16.46 and 17 as 17.
    std::snprintf(size, sizeof(size), "%g", std::round(displayedPointSize() * 100) / 100);
    facts->push_back({"font", m_font.name + " " + size});
    facts->push_back({"color", m_textColor.description()});
    if (m_attributed)
    {
        facts->push_back({"attributed", "YES"});
    }
}

} // namespace host
