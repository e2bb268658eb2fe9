#ifndef HOST_UI_UISCROLLVIEW_H
#define HOST_UI_UISCROLLVIEW_H

#include "host/ui/UIView.h"

namespace host {

// A view whose content is larger than itself: the bounds' origin is the content offset,
// subviews are clipped to the bounds, and a finger dragging across it scrolls vertically
// within the content (no dragging while the content size is zero, as the SDK's forms rely on).
class UIScrollView : public UIView
{
public:
    static constexpr double kScrollDuration = 0.3;

    static std::shared_ptr<UIScrollView> create(const CGRect& frame = CGRectZero);

    UIScrollView();

    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(const CGPoint& offset) { setContentOffset(offset, false); }
    void setContentOffset(const CGPoint& offset, bool animated);
    CGSize contentSize() const { return m_contentSize; }
    void setContentSize(const CGSize& size) { m_contentSize = size; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool showsVerticalScrollIndicator() const { return m_showsIndicator; }
    void setShowsVerticalScrollIndicator(bool shows) { m_showsIndicator = shows; }
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }

    // Whether a drag would move the content (it is taller than the view).
    virtual bool canScroll() const;
    // The touch routing's calls: a drag moved by dy points; the drag ended; a tap (in this
    // view's coordinates) that nothing else took.
    void dragBy(double dy);
    void endDrag() {}
    virtual void handleTap(const CGPoint& point) {}
    // Scrolls by dy (clamped), as a drag would.
    void scrollBy(double dy);

    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

protected:
    double maxOffsetY() const;

private:
    CGSize m_contentSize;
    bool m_scrollEnabled = true;
    bool m_showsIndicator = true;
    bool m_bounces = true;
};

} // namespace host

#endif
