/*
 * Scrolls by moving the origin of the view's own bounds, so no separate offset is stored that
 * could drift from it. Drags become scrollBy() calls, which clamp to the content and then go
 * through setContentOffset(); calling the latter directly does not clamp.
 */
#include "host/ui/UIScrollView.h"

#include <algorithm>
#include <cstdio>

namespace host {

std::shared_ptr<UIScrollView> UIScrollView::create(const CGRect& frame)
{
    return makeView<UIScrollView>(frame);
}

UIScrollView::UIScrollView()
{
    setClipsToBounds(true);
}

void UIScrollView::setContentOffset(const CGPoint& offset, bool animated)
{
    CGRect target = bounds();
    target.origin = offset;
    if (animated)
    {
        UIView::animateWithDuration(kScrollDuration, [this, target] { setBounds(target); });
    }
    else
    {
        setBounds(target);
    }
}

double UIScrollView::maxOffsetY() const
{
    // Content shorter than the view gives 0 rather than a negative limit, which also makes
    // canScroll() false.
    return std::max(0.0, m_contentSize.height - bounds().size.height);
}

bool UIScrollView::canScroll() const
{
    return m_scrollEnabled && m_contentSize.height > 0 && maxOffsetY() > 0;
}

void UIScrollView::scrollBy(double dy)
{
    if (!canScroll())
    {
        return;
    }
    CGPoint offset = contentOffset();
    // With a limit of 200, an offset of 180 moved by 50 stops at 200, and 20 moved by -50 stops at
    // 0.
    offset.y = std::min(maxOffsetY(), std::max(0.0, offset.y + dy));
    setContentOffset(offset, false);
}

void UIScrollView::dragBy(double dy)
{
    // the content follows the finger: dragging down shows what lies above
    scrollBy(-dy);
}

void UIScrollView::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIView::describe(facts);
    char text[64];
    std::snprintf(text, sizeof(text), "{%g,%g}", contentOffset().x, contentOffset().y);
    facts->push_back({"offset", text});
    if (m_contentSize.width > 0 || m_contentSize.height > 0)
    {
        std::snprintf(text, sizeof(text), "{%g,%g}", m_contentSize.width, m_contentSize.height);
        facts->push_back({"contentSize", text});
    }
}

} // namespace host
