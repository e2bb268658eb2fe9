/*
 * Puts a progress panel over a view, hides it again and finds the overlays in place. The overlay
 * is an ordinary subview that covers its parent and tracks its size; the panel, spinner and label
 * are placed inside it at each draw. Showing and hiding turn on one flag, m_showing, which is
 * cleared when a hide starts and not when the fade ends, so an overlay that is fading out already
 * counts as hidden. Whether a hidden overlay then leaves its parent or just stays there hidden
 * depends on m_removeOnHide, read at the end of the fade.
 */
#include "host/ui/ProgressHUD.h"

#include <algorithm>
#include <functional>

#include "host/foundation/MainQueue.h"
#include "host/ui/UIActivityIndicatorView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIWindow.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

namespace {

const double kMargin = 20;
const double kPadding = 4;
const double kCornerRadius = 10;
const double kLabelSize = 16;

} // namespace

// The overlay takes the view's bounds, not its frame, since it is placed in the view's own
// coordinates. A null view gives null. A view that is not owned by a shared pointer cannot be
// retained, so the overlay is then shown without a parent and lives as long as the caller holds
// it.
std::shared_ptr<ProgressHUD> ProgressHUD::showHUDAddedTo(UIView* view, bool animated)
{
    if (!view)
    {
        return nullptr;
    }
    std::shared_ptr<ProgressHUD> hud = makeView<ProgressHUD>(view->bounds());
    std::shared_ptr<UIView> parent = view->retained<UIView>();
    if (parent)
    {
        parent->addSubview(hud);
    }
    hud->show(animated);
    return hud;
}

// Walks the overlays from the last added down and stops at the first one still showing, so one
// that is already fading is passed over and the next below it is hidden. The overlay is made to
// remove itself, whatever its earlier setting.
bool ProgressHUD::hideHUDForView(UIView* view, bool animated)
{
    std::vector<ProgressHUD*> huds = HUDsForView(view);
    for (auto it = huds.rbegin(); it != huds.rend(); ++it)
    {
        if ((*it)->isShowing())
        {
            (*it)->setRemoveFromSuperViewOnHide(true);
            (*it)->hide(animated);
            return true;
        }
    }
    return false;
}

// Looks at direct subviews alone, in subview order, and includes overlays that are hidden or
// fading. The pointers own nothing: they hold while the view keeps those subviews.
std::vector<ProgressHUD*> ProgressHUD::HUDsForView(const UIView* view)
{
    std::vector<ProgressHUD*> huds;
    if (!view)
    {
        return huds;
    }
    for (const std::shared_ptr<UIView>& subview : view->subviews())
    {
        if (ProgressHUD* hud = dynamic_cast<ProgressHUD*>(subview.get()))
        {
            huds.push_back(hud);
        }
    }
    return huds;
}

// Walks every window depth first, a parent before its subviews. A hidden view ends the walk of its
// whole branch, so an overlay inside it is not reported even when its own flag says it is showing.
std::vector<ProgressHUD*> ProgressHUD::visibleHUDs()
{
    std::vector<ProgressHUD*> huds;
    // A std::function because the lambda has to call itself by name.
    std::function<void(UIView*)> visit = [&](UIView* view) {
        if (view->isHidden())
        {
            return;
        }
        if (ProgressHUD* hud = dynamic_cast<ProgressHUD*>(view))
        {
            if (hud->isShowing())
            {
                huds.push_back(hud);
            }
        }
        for (const std::shared_ptr<UIView>& subview : view->subviews())
        {
            visit(subview.get());
        }
    };
    for (UIWindow* window : UIApplication::sharedApplication()->windowsInDrawingOrder())
    {
        visit(window);
    }
    return huds;
}

// The subviews are made here but added in initWithFrame: during construction no shared pointer
// owns the overlay yet, so weak_from_this would be empty.
ProgressHUD::ProgressHUD()
{
    m_spinner = UIActivityIndicatorView::create(UIActivityIndicatorViewStyleWhiteLarge);
    m_label = UILabel::create();
    m_label->setFont(UIFont::boldSystemFontOfSize(kLabelSize));
    m_label->setTextColor(UIColor::whiteColor());
    m_label->setTextAlignment(NSTextAlignmentCenter);
    // Zero lines means no limit, so a long text wraps and the panel grows with it.
    m_label->setNumberOfLines(0);
}

void ProgressHUD::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    addSubview(m_spinner);
    addSubview(m_label);
}

std::string ProgressHUD::logText() const
{
    std::string owner = superview() ? superview()->className() : std::string("none");
    return owner + " " + (m_mode == kModeText ? "text" : "spinner") + " " +
           UIEventLog::quoted(m_labelText);
}

void ProgressHUD::show(bool animated)
{
    m_showing = true;
    m_spinner->startAnimating();
    if (animated && UIView::areAnimationsEnabled())
    {
        setAlpha(0);
        UIView::animateWithDuration(kFadeDuration, [this] { setAlpha(1); });
    }
    else
    {
        setAlpha(1);
    }
    // the label is usually set right after the overlay is made: the line names it a turn later
    std::weak_ptr<ProgressHUD> weak = retained<ProgressHUD>();
    MainQueue::shared()->async([weak] {
        if (std::shared_ptr<ProgressHUD> hud = weak.lock())
        {
            UIEventLog::write("hud show " + hud->logText());
        }
    });
}

// Clearing m_showing first makes a second call during the fade return at once, so the end step is
// not queued twice.
void ProgressHUD::hide(bool animated)
{
    if (!m_showing)
    {
        return;
    }
    // An overlay in a window is changed on the main thread, so the call is queued there and checks
    // m_showing again when it runs. One outside a window is hidden on the calling thread.
    if (!MainQueue::shared()->isMainThread() && window())
    {
        std::shared_ptr<ProgressHUD> keep = retained<ProgressHUD>();
        MainQueue::shared()->async([keep, animated] { keep->hide(animated); });
        return;
    }
    m_showing = false;
    // Written before the removal, while the log line can still name the superview.
    UIEventLog::write("hud hide " + logText());
    // The closure shares ownership: removeFromSuperview may drop the last other owner, and the
    // overlay must outlive that call.
    std::shared_ptr<ProgressHUD> keep = retained<ProgressHUD>();
    auto finish = [keep](bool) {
        keep->m_spinner->stopAnimating();
        if (keep->m_removeOnHide)
        {
            keep->removeFromSuperview();
        }
        else
        {
            keep->setHidden(true);
        }
    };
    if (animated && UIView::areAnimationsEnabled())
    {
        UIView::animateWithDuration(
            kFadeDuration, [this] { setAlpha(0); }, finish);
    }
    else
    {
        setAlpha(0);
        finish(true);
    }
}

// The pending call keeps the overlay alive until the delay is over. It looks at m_showing when it
// runs, so an overlay hidden in the meantime is left alone.
void ProgressHUD::hide(bool animated, double afterDelay)
{
    std::shared_ptr<ProgressHUD> keep = retained<ProgressHUD>();
    MainQueue::shared()->performAfterDelay(afterDelay, [keep, animated] { keep->hide(animated); });
}

// Sizes the panel from its contents and centres it. With the 37-point spinner and no text it is 37
// + 2 * 20 = 77 on both sides. With a 30 by 20 label the height is 37 + 20 + 4 + 40 = 101, and the
// width of 77 is raised to 101.
void ProgressHUD::layoutPanel()
{
    const CGRect box = bounds();
    const bool spinner = m_mode == kModeIndeterminate;
    // This overrides the hidden state the spinner sets for itself: it animates in text mode too,
    // but is not seen.
    m_spinner->setHidden(!spinner || !m_showing);
    m_label->setText(m_labelText);
    m_label->setHidden(m_labelText.empty());
    // Two margins inside the panel and two outside it: a view 320 wide leaves 240 for the label,
    // and a text panel that full is 280 wide.
    const double maxLabel = std::max(0.0, box.size.width - 4 * kMargin);
    CGSize label = m_labelText.empty() ? CGSize() : m_label->sizeThatFits(CGSizeMake(maxLabel, 0));
    label.width = std::min(label.width, maxLabel);
    CGSize spin = spinner ? m_spinner->frame().size : CGSize();
    double width = std::max(label.width, spin.width) + 2 * kMargin;
    double height =
        spin.height + label.height + (spinner && label.height > 0 ? kPadding : 0) + 2 * kMargin;
    if (spinner)
    {
        // the spinner's panel is at least square
        width = std::max(width, height);
    }
    m_panel = CGRectMake(box.origin.x + (box.size.width - width) / 2,
                         box.origin.y + (box.size.height - height) / 2, width, height);
    double y = m_panel.origin.y + kMargin;
    if (spinner)
    {
        m_spinner->setFrame(
            CGRectMake(m_panel.origin.x + (width - spin.width) / 2, y, spin.width, spin.height));
        y += spin.height + kPadding;
    }
    m_label->setFrame(
        CGRectMake(m_panel.origin.x + (width - label.width) / 2, y, label.width, label.height));
}

// Laying out at draw time lets the text and mode setters just store their values.
void ProgressHUD::drawContent(UIDrawContext& context)
{
    layoutPanel();
    context.fillRect(m_panel, UIColor::colorWithWhite(0, 0.8), kCornerRadius);
}

void ProgressHUD::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIView::describe(facts);
    facts->push_back({"mode", m_mode == kModeText ? "text" : "spinner"});
    facts->push_back({"showing", m_showing ? "YES" : "NO"});
}

} // namespace host
