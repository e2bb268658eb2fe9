/*
 * Shows modal alerts one at a time over a dim layer and reports the chosen button to a delegate.
 * Shown alerts sit in one shared stack that owns them, and only the last is visible. A tap tells
 * the delegate first and then dismisses; when the dismissal finishes, the alert leaves the stack,
 * the one below appears and the delegate hears again. The flags m_visible and m_dismissing guard
 * these steps: an alert is visible from show until its dismissal has finished, and dismissing
 * during the last part of that time.
 */
#include "host/ui/UIAlertView.h"

#include <algorithm>

#include "host/foundation/MainQueue.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIWindow.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

namespace {

const double kTextInset = 16;
const double kTop = 19;
const double kGap = 4;
const double kButtonHeight = 44;
const double kCornerRadius = 7;

// The alerts shown, bottom first; the dim layer behind the top one.
std::vector<std::shared_ptr<UIAlertView>>& alertStack()
{
    static std::vector<std::shared_ptr<UIAlertView>> s_alerts;
    return s_alerts;
}

// One layer serves the whole stack. It is null until showTop first makes it, and again after
// removeAllAlerts.
std::shared_ptr<UIView>& dimView()
{
    static std::shared_ptr<UIView> s_dim;
    return s_dim;
}

UIColor separatorColor()
{
    return UIColor::rgb(200, 199, 204);
}

} // namespace

std::shared_ptr<UIAlertView>
UIAlertView::create(const std::string& title, const std::optional<std::string>& message,
                    std::weak_ptr<UIAlertViewDelegate> delegate,
                    const std::optional<std::string>& cancelButtonTitle,
                    const std::vector<std::string>& otherButtonTitles)
{
    std::shared_ptr<UIAlertView> alert = alloc<UIAlertView>();
    alert->initWithTitle(title, message, std::move(delegate), cancelButtonTitle, otherButtonTitles);
    return alert;
}

UIAlertView::UIAlertView()
{
    m_titleLabel = UILabel::create();
    m_titleLabel->setFont(UIFont::boldSystemFontOfSize(17));
    m_titleLabel->setTextAlignment(NSTextAlignmentCenter);
    m_titleLabel->setNumberOfLines(0);
    m_messageLabel = UILabel::create();
    m_messageLabel->setFont(UIFont::systemFontOfSize(14));
    m_messageLabel->setTextAlignment(NSTextAlignmentCenter);
    m_messageLabel->setNumberOfLines(0);
}

// The cancel button, when there is one, takes index 0 and moves the others up: cancel "No" with
// others "Yes" and "Later" gives 0, 1 and 2. These indices are what the delegate receives.
void UIAlertView::initWithTitle(const std::string& title, const std::optional<std::string>& message,
                                std::weak_ptr<UIAlertViewDelegate> delegate,
                                const std::optional<std::string>& cancelButtonTitle,
                                const std::vector<std::string>& otherButtonTitles)
{
    // The height is not known yet; layoutPanel sets it.
    initWithFrame(CGRectMake(0, 0, kWidth, 0));
    m_title = title;
    m_message = message;
    m_delegate = std::move(delegate);
    // Remembered so that a delegate that has gone can later be told from one never given.
    m_hasDelegate = isBound(m_delegate);
    if (cancelButtonTitle)
    {
        m_cancelIndex = 0;
        m_buttonTitles.push_back(*cancelButtonTitle);
    }
    m_buttonTitles.insert(m_buttonTitles.end(), otherButtonTitles.begin(), otherButtonTitles.end());
    m_titleLabel->setText(title);
    m_messageLabel->setText(message.value_or(""));
    addSubview(m_titleLabel);
    addSubview(m_messageLabel);
    for (size_t i = 0; i < m_buttonTitles.size(); i++)
    {
        std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeSystem);
        button->setTitle(m_buttonTitles[i], UIControlStateNormal);
        // The cancel title is bold only in the two-button form.
        button->titleLabel()->setFont((int)i == m_cancelIndex && m_buttonTitles.size() == 2
                                          ? UIFont::boldSystemFontOfSize(17)
                                          : UIFont::systemFontOfSize(17));
        // The tag carries the index back to buttonTapped.
        button->setTag((int)i);
        // The action holds a plain this together with the alert's lifetime token. Capturing a
        // shared pointer instead would make a cycle, since the alert owns its buttons. The token
        // needs an owning shared pointer, so this cannot move to the constructor.
        button->addTarget(
            lifetimeToken(),
            [this](UIControl* sender) { buttonTapped(dynamic_cast<UIButton*>(sender)); },
            UIControlEventTouchUpInside);
        m_buttons.push_back(button);
        addSubview(button);
    }
    setBackgroundColor(UIColor::colorWithWhite(0.97, 0.98));
    layer()->setCornerRadius(kCornerRadius);
    setClipsToBounds(true);
}

// The lock ends with this call, so the pointer does not keep the delegate alive; it is null when
// there is none or it has gone.
UIAlertViewDelegate* UIAlertView::delegate() const
{
    return m_delegate.lock().get();
}

std::string UIAlertView::delegateClassName() const
{
    std::shared_ptr<UIAlertViewDelegate> d = m_delegate.lock();
    if (!d)
    {
        return m_hasDelegate ? "gone" : "none";
    }
    return classNameOfType(typeid(*d));
}

// An index out of range gives an empty string.
std::string UIAlertView::buttonTitleAtIndex(int index) const
{
    return index >= 0 && index < (int)m_buttonTitles.size() ? m_buttonTitles[(size_t)index]
                                                            : std::string();
}

// The first match wins when titles repeat; -1 means no match.
int UIAlertView::indexOfButtonTitled(const std::string& title) const
{
    for (size_t i = 0; i < m_buttonTitles.size(); i++)
    {
        if (m_buttonTitles[i] == title)
        {
            return (int)i;
        }
    }
    return -1;
}

// A missing message is written as nil, which keeps it apart from an empty one.
std::string UIAlertView::logText() const
{
    std::string text = UIEventLog::quoted(m_title) + " " +
                       (m_message ? UIEventLog::quoted(*m_message) : "nil") + " [";
    for (size_t i = 0; i < m_buttonTitles.size(); i++)
    {
        text += (i ? "," : "") + UIEventLog::quoted(m_buttonTitles[i]);
    }
    return text + "]";
}

// Stacks title, message and buttons downwards, then centres the result. With a title 20 high and a
// message 34 high, the message starts at 19 + 20 + 4 = 43 and the buttons at 43 + 34 + 19 = 96.
// Two buttons side by side make the alert 96 + 44 = 140 high, three stacked make it 96 + 132 =
// 228.
void UIAlertView::layoutPanel()
{
    const double textWidth = kWidth - 2 * kTextInset;
    double y = kTop;
    CGSize title =
        m_title.empty() ? CGSize() : m_titleLabel->sizeThatFits(CGSizeMake(textWidth, 0));
    m_titleLabel->setFrame(CGRectMake(kTextInset, y, textWidth, title.height));
    // Without a title there is no gap, and the message moves up to the top inset.
    y += title.height + (title.height > 0 ? kGap : 0);
    std::string message = m_message.value_or("");
    CGSize body =
        message.empty() ? CGSize() : m_messageLabel->sizeThatFits(CGSizeMake(textWidth, 0));
    m_messageLabel->setFrame(CGRectMake(kTextInset, y, textWidth, body.height));
    y += body.height + kTop;
    // two buttons side by side, any other number stacked
    const bool sideBySide = m_buttons.size() == 2;
    for (size_t i = 0; i < m_buttons.size(); i++)
    {
        if (sideBySide)
        {
            m_buttons[i]->setFrame(CGRectMake(i * kWidth / 2, y, kWidth / 2, kButtonHeight));
        }
        else
        {
            m_buttons[i]->setFrame(CGRectMake(0, y + i * kButtonHeight, kWidth, kButtonHeight));
        }
    }
    double height = y + (m_buttons.empty() ? 0
                         : sideBySide      ? kButtonHeight
                                           : kButtonHeight * m_buttons.size());
    // Without a superview the alert is centred in a box of its own size, which puts it at the
    // origin.
    CGRect screen = superview() ? superview()->bounds() : CGRectMake(0, 0, kWidth, height);
    setFrame(CGRectMake((screen.size.width - kWidth) / 2, (screen.size.height - height) / 2, kWidth,
                        height));
}

void UIAlertView::drawContent(UIDrawContext& context)
{
    layoutPanel();
    if (m_buttons.empty())
    {
        return;
    }
    // One device pixel in points: 0.5 at a scale of 2.
    const double line = 1 / context.scale();
    // Read after layoutPanel, which has just placed the buttons.
    const double top = m_buttons[0]->frame().origin.y;
    context.fillRect(CGRectMake(0, top - line, kWidth, line), separatorColor());
    if (m_buttons.size() == 2)
    {
        context.fillRect(CGRectMake(kWidth / 2 - line / 2, top, line, kButtonHeight),
                         separatorColor());
    }
    else
    {
        for (size_t i = 1; i < m_buttons.size(); i++)
        {
            context.fillRect(CGRectMake(0, top + i * kButtonHeight - line, kWidth, line),
                             separatorColor());
        }
    }
}

// Puts the alert on top of the stack and fades it in. A call from another thread is repeated on
// the main queue, and showing an alert that is already up does nothing.
void UIAlertView::show()
{
    if (!MainQueue::shared()->isMainThread())
    {
        std::shared_ptr<UIAlertView> keep = retained<UIAlertView>();
        MainQueue::shared()->async([keep] { keep->show(); });
        return;
    }
    if (m_visible)
    {
        return;
    }
    std::shared_ptr<UIAlertView> keep = retained<UIAlertView>();
    // The stack needs shared ownership, so an alert without it is not shown.
    if (!keep)
    {
        return;
    }
    m_visible = true;
    m_dismissing = false;
    // From here the stack owns the alert, and the caller may let go of it.
    alertStack().push_back(keep);
    UIEventLog::write("alert show " + logText());
    // Made transparent before showTop unhides it, so the fade starts from nothing.
    setAlpha(0);
    showTop();
    UIView::animateWithDuration(kFadeDuration, [this] { setAlpha(1); });
}

// Brings the window in line with the stack, after an alert is added as well as after one goes. It
// is static because the closure that ends a dismissal calls it without an alert of its own.
void UIAlertView::showTop()
{
    UIWindow* window = UIApplication::sharedApplication()->alertWindow();
    std::vector<std::shared_ptr<UIAlertView>>& stack = alertStack();
    if (!dimView())
    {
        dimView() = UIView::create(window->bounds());
        dimView()->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
        dimView()->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                       UIViewAutoresizingFlexibleHeight);
    }
    if (stack.empty())
    {
        dimView()->removeFromSuperview();
        return;
    }
    // Set again at each call, as the window's bounds may have changed since the layer was made.
    dimView()->setFrame(window->bounds());
    if (dimView()->superview() != window)
    {
        // Index 0 keeps the layer behind the alerts.
        window->insertSubviewAtIndex(dimView(), 0);
    }
    for (size_t i = 0; i < stack.size(); i++)
    {
        if (stack[i]->superview() != window)
        {
            window->addSubview(stack[i]);
        }
        // only the top alert shows; the ones below wait for it to go
        stack[i]->setHidden(i + 1 != stack.size());
    }
    // Has to follow addSubview: the alert is centred in its superview's bounds.
    stack.back()->layoutPanel();
}

// The click reaches the delegate while the alert is still up. If the delegate dismisses the alert
// itself, the dismissal below finds the flags changed and does nothing, so the delegate's index
// stands.
void UIAlertView::buttonTapped(UIButton* button)
{
    if (!button || m_dismissing)
    {
        return;
    }
    int index = button->tag();
    // Keeps the alert alive if the delegate's code drops its last other owner.
    std::shared_ptr<UIAlertView> keep = retained<UIAlertView>();
    if (std::shared_ptr<UIAlertViewDelegate> d = m_delegate.lock())
    {
        d->alertViewClickedButtonAtIndex(this, index);
    }
    dismissWithClickedButtonIndex(index, true);
}

// Starts the dismissal and leaves the rest to finish, which runs after the fade or on a later turn
// of the main queue. Until then the alert stays in the stack, so the one below remains hidden.
// Further taps and dismissals are ignored meanwhile.
void UIAlertView::dismissWithClickedButtonIndex(int index, bool animated)
{
    if (!m_visible || m_dismissing)
    {
        return;
    }
    m_dismissing = true;
    UIEventLog::write("alert dismiss " + UIEventLog::quoted(m_title) +
                      " button=" + std::to_string(index));
    std::shared_ptr<UIAlertView> keep = retained<UIAlertView>();
    // The flags, the stack and the window are settled before the delegate is told, so it can show
    // another alert, or this same one again, from inside the call. Sharing ownership keeps the
    // alert valid after the stack has let go of it.
    auto finish = [keep, index](bool) {
        keep->m_visible = false;
        keep->m_dismissing = false;
        keep->removeFromSuperview();
        std::vector<std::shared_ptr<UIAlertView>>& stack = alertStack();
        stack.erase(std::remove(stack.begin(), stack.end(), keep), stack.end());
        showTop();
        if (std::shared_ptr<UIAlertViewDelegate> d = keep->m_delegate.lock())
        {
            d->alertViewDidDismissWithButtonIndex(keep.get(), index);
        }
    };
    if (animated && UIView::areAnimationsEnabled())
    {
        UIView::animateWithDuration(
            kFadeDuration, [this] { setAlpha(0); }, finish);
    }
    else
    {
        // the device still tells the delegate on a later turn
        setAlpha(0);
        MainQueue::shared()->async([finish] { finish(true); });
    }
}

// Bottom first, without those being dismissed. Alerts waiting hidden below the top one are
// included.
std::vector<UIAlertView*> UIAlertView::visibleAlerts()
{
    std::vector<UIAlertView*> alerts;
    for (const std::shared_ptr<UIAlertView>& alert : alertStack())
    {
        if (!alert->m_dismissing)
        {
            alerts.push_back(alert.get());
        }
    }
    return alerts;
}

// While the top alert fades out, this already gives the one below it, although that is still
// hidden.
UIAlertView* UIAlertView::topAlert()
{
    std::vector<UIAlertView*> alerts = visibleAlerts();
    return alerts.empty() ? nullptr : alerts.back();
}

// Counts an alert that is still fading, so it can be true while visibleAlerts is empty.
bool UIAlertView::anyOnScreen()
{
    return !alertStack().empty();
}

// Clears everything at once, without a fade, a log line or a call to the delegates.
void UIAlertView::removeAllAlerts()
{
    std::vector<std::shared_ptr<UIAlertView>> stack;
    // After the swap the shared stack is already empty, and the local list keeps the alerts alive
    // through the loop.
    stack.swap(alertStack());
    for (const std::shared_ptr<UIAlertView>& alert : stack)
    {
        alert->m_visible = false;
        alert->removeFromSuperview();
    }
    if (dimView())
    {
        dimView()->removeFromSuperview();
        // Dropped as well as removed, so the next showTop builds a new layer.
        dimView().reset();
    }
}

// The dismissing fact appears only while a dismissal is under way.
void UIAlertView::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIView::describe(facts);
    facts->push_back({"message", m_message ? UIEventLog::quoted(*m_message) : "nil"});
    facts->push_back({"delegate", delegateClassName()});
    if (m_dismissing)
    {
        facts->push_back({"dismissing", "YES"});
    }
}

} // namespace host
