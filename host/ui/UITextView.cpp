/*
 * Shows and edits a long text inside a scroll view, caching both the line layout and the pixels
 * around the visible part. Changing the text raises m_revision; layoutIsCurrent compares it, the
 * scale and the width with those of the last relayout. Drawing, updateContentSize and canScroll
 * lay the text out again when they differ, which also sets the content size and drops the drawn
 * band. Scrolling alone keeps the layout and at most draws a new band.
 */
#include "host/ui/UITextView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/text/UTF8.h"
#include "host/device/UIScreen.h"
#include "host/ui/UIWindow.h"
#include "host/ui/render/GLTexture.h"
#include "host/ui/render/TextPicture.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

std::shared_ptr<UITextView> UITextView::create(const CGRect& frame)
{
    return makeView<UITextView>(frame);
}

UITextView::UITextView()
{
    setBackgroundColor(UIColor::whiteColor());
}

std::string UITextView::text() const
{
    return m_attributed ? m_attributed->string() : m_text;
}

void UITextView::setText(const std::string& text)
{
    m_text = text;
    m_attributed.reset();
    m_revision++;
}

void UITextView::setAttributedText(const NSAttributedString& text)
{
    m_attributed = text;
    // The plain copy follows the attributed text, which text() and relayout prefer while it is
    // set.
    m_text = text.string();
    m_revision++;
}

bool UITextView::layoutIsCurrent(double scale) const
{
    return m_layoutRevision == m_revision && m_layoutScale == scale &&
           m_layoutWidth == bounds().size.width;
}

void UITextView::relayout(double scale)
{
    TextStyle style;
    style.text = m_attributed ? *m_attributed : NSAttributedString(m_text);
    style.font = m_font;
    style.color = m_textColor;
    style.alignment = m_alignment;
    style.numberOfLines = 0;
    style.lineBreakMode = NSLineBreakByWordWrapping;
    // Keeps the wrapping width positive in a view narrower than its two side insets.
    style.maxWidth = std::max(1.0, bounds().size.width - 2 * kInsetSide);
    TextPicture::layOut(style, scale, 1, &m_layout);
    m_layoutScale = scale;
    m_layoutWidth = bounds().size.width;
    m_layoutRevision = m_revision;
    // The band's pixels show the old layout, so they must not outlive it.
    m_band.reset();
    // The layout measures in pixels and the content size in points: 400 pixels at scale 2 give
    // 200, plus the top inset twice.
    setContentSize(CGSizeMake(bounds().size.width, m_layout.height() / scale + 2 * kInsetTop));
}

void UITextView::updateContentSize()
{
    double scale = UIScreen::mainScreen()->scale();
    if (!layoutIsCurrent(scale))
    {
        relayout(scale);
    }
}

bool UITextView::canScroll() const
{
    // Brings the content size up to date first, so the base class does not answer for an earlier
    // text or width.
    const_cast<UITextView*>(this)->updateContentSize();
    return UIScrollView::canScroll();
}

void UITextView::handleTap(const CGPoint&)
{
    if (!m_editable || isFirstResponder())
    {
        return;
    }
    // Holds the view through the delegate's call, in case the delegate releases it.
    std::shared_ptr<UITextView> keep = retained<UITextView>();
    if (std::shared_ptr<UITextViewDelegate> d = m_delegate.lock())
    {
        if (!d->textViewShouldBeginEditing(this))
        {
            return;
        }
    }
    becomeFirstResponder();
}

void UITextView::didBecomeFirstResponder()
{
    if (std::shared_ptr<UITextViewDelegate> d = m_delegate.lock())
    {
        d->textViewDidBeginEditing(this);
    }
}

void UITextView::didResignFirstResponder()
{
    if (std::shared_ptr<UITextViewDelegate> d = m_delegate.lock())
    {
        d->textViewDidEndEditing(this);
    }
}

void UITextView::insertText(const std::string& text)
{
    // New text goes at the end. Both copies are updated before the delegate is told, so it reads
    // the new text.
    if (m_attributed)
    {
        m_attributed->appendString(text);
        m_text = m_attributed->string();
    }
    else
    {
        m_text += text;
    }
    m_revision++;
    if (std::shared_ptr<UITextViewDelegate> d = m_delegate.lock())
    {
        d->textViewDidChange(this);
    }
}

void UITextView::deleteBackward()
{
    // Works on code points, so a character of several bytes is removed whole.
    std::vector<unsigned int> chars = base::UTF8::toCodePoints(text());
    if (chars.empty())
    {
        return;
    }
    chars.pop_back();
    setText(base::UTF8::fromCodePoints(chars));
}

void UITextView::drawContent(UIDrawContext& context)
{
    const double scale = context.scale();
    if (!layoutIsCurrent(scale))
    {
        relayout(scale);
    }
    if (m_layout.lineCount() == 0 || m_layout.width() <= 0)
    {
        return;
    }
    // A long text is drawn a band at a time: twice the view's height around what shows.
    const double offset = bounds().origin.y;
    // Pixels from the top of the text, not of the view; negative while the top inset is in sight.
    const int visibleTop = (int)std::floor((offset - kInsetTop) * scale);
    const int visibleHeight = (int)std::ceil(bounds().size.height * scale);
    // The band is reused while the visible strip lies wholly inside it.
    if (!m_band || !m_band->isCurrent() || visibleTop < m_bandTop ||
        visibleTop + visibleHeight > m_bandTop + m_bandHeight)
    {
        size_t first = 0;
        // Finds the last line starting at least half a view above the visible top. With visibleTop
        // 1000, a view 400 high and lines of 50, the band starts at 800 and is at most 1000 high,
        // leaving 200 spare above and 400 below.
        while (first + 1 < m_layout.lineCount() &&
               m_layout.lineTop(first + 1) <= visibleTop - visibleHeight / 2)
        {
            first++;
        }
        m_bandTop = m_layout.lineTop(first);
        m_bandHeight =
            std::min(m_layout.height() - m_bandTop, visibleHeight * 2 + visibleHeight / 2);
        const int width =
            std::max(1, (int)std::ceil((bounds().size.width - 2 * kInsetSide) * scale));
        if (m_bandHeight <= 0)
        {
            return;
        }
        // Four bytes a pixel, zeroed so that the parts without glyphs stay transparent. The cast
        // makes the product size_t, beyond the range of int.
        std::vector<unsigned char> pixels((size_t)width * m_bandHeight * 4, 0);
        base::TextLayout::Align align =
            m_alignment == NSTextAlignmentCenter  ? base::TextLayout::kAlignCenter
            : m_alignment == NSTextAlignmentRight ? base::TextLayout::kAlignRight
                                                  : base::TextLayout::kAlignLeft;
        m_layout.drawLines(pixels.data(), width, m_bandHeight, 0, 0, width, align, first,
                           m_layout.lineCount());
        m_band = GLTexture::create(pixels.data(), width, m_bandHeight, 4);
    }
    if (m_band)
    {
        // Turns the band's pixel position back into points within the scrolled content.
        CGRect rect = CGRectMake(kInsetSide, kInsetTop + m_bandTop / scale, m_band->width() / scale,
                                 m_band->height() / scale);
        context.pushClip(bounds());
        context.drawTexture(*m_band, context.pixelAligned(rect));
        context.popClip();
    }
}

} // namespace host
