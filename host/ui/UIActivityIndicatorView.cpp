/*
 * Draws a ring of dots whose brightness runs around the circle. No timer or frame counter is kept:
 * starting stores a clock time, and each draw works out the leading dot from the time passed since
 * then. Starting and stopping also show and hide the view, the latter only if m_hidesWhenStopped
 * is set.
 */
#include "host/ui/UIActivityIndicatorView.h"

#include <cmath>

#include "base/Clock.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

namespace {

const int kDots = 12;
const double kTurnSeconds = 1.0;

} // namespace

std::shared_ptr<UIActivityIndicatorView>
UIActivityIndicatorView::create(UIActivityIndicatorViewStyle style)
{
    std::shared_ptr<UIActivityIndicatorView> view = alloc<UIActivityIndicatorView>();
    view->initWithActivityIndicatorStyle(style);
    return view;
}

UIActivityIndicatorView::UIActivityIndicatorView()
{
    m_userInteractionEnabled = false;
}

// The view starts out stopped, hence hidden when it hides while stopped.
void UIActivityIndicatorView::initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle style)
{
    m_style = style;
    const double side = style == UIActivityIndicatorViewStyleWhiteLarge ? 37 : 20;
    m_color =
        style == UIActivityIndicatorViewStyleGray ? UIColor::grayColor() : UIColor::whiteColor();
    initWithFrame(CGRectMake(0, 0, side, side));
    setHidden(m_hidesWhenStopped);
}

// A repeated start keeps the first start time, so the wheel does not jump back to its first dot.
void UIActivityIndicatorView::startAnimating()
{
    if (!m_animating)
    {
        m_animating = true;
        m_startedAt = base::Clock::now();
    }
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating()
{
    m_animating = false;
    if (m_hidesWhenStopped)
    {
        setHidden(true);
    }
}

// The ring is drawn in by half a dot, so the dots just reach the edge of the box.
void UIActivityIndicatorView::drawContent(UIDrawContext& context)
{
    const CGRect box = bounds();
    const double radius = std::min(box.size.width, box.size.height) / 2;
    const double dot = radius * 0.34;
    const double ring = radius - dot / 2;
    const double turned =
        m_animating ? std::fmod(base::Clock::now() - m_startedAt, kTurnSeconds) / kTurnSeconds : 0;
    // Half a second into a turn gives 0.5 * 12, so dot 6 leads. A stopped wheel has dot 0 in the
    // lead.
    const int lead = (int)std::floor(turned * kDots);
    const double cx = box.origin.x + box.size.width / 2;
    const double cy = box.origin.y + box.size.height / 2;
    for (int i = 0; i < kDots; i++)
    {
        // The quarter turn taken off puts dot 0 at the top.
        const double angle = 2 * M_PI * i / kDots - M_PI / 2;
        // the dot at the lead is brightest, the ones behind it fade
        const int behind = (lead - i + kDots) % kDots;
        // With dot 6 in the lead, dot 5 is 1 behind and has strength of about 0.93; dot 7 is 11
        // behind, the dimmest at 0.25. Adding kDots above keeps the remainder from going negative.
        const double strength = 1.0 - 0.75 * behind / (kDots - 1);
        const double x = cx + ring * std::cos(angle) - dot / 2;
        const double y = cy + ring * std::sin(angle) - dot / 2;
        context.fillRect(CGRectMake(x, y, dot, dot), m_color.fadedBy(strength), dot / 2);
    }
}

} // namespace host
