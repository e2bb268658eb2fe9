/*
 * Follows one touch from begin to end or cancel, keeps the highlight in step with the finger, and
 * runs the stored actions whose event mask matches. beginTracking sets the tracking flag, and the
 * later calls depend on it: without it, moves and the end of a touch do nothing.
 */
#include "host/ui/UIControl.h"

namespace host {

void UIControl::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
    {
        // A control disabled in mid-touch loses its highlight at once; endTracking checks the
        // enabled flag again before it sends.
        m_highlighted = false;
    }
}

UIControlState UIControl::state() const
{
    UIControlState state = UIControlStateNormal;
    if (m_highlighted)
    {
        state |= UIControlStateHighlighted;
    }
    if (!m_enabled)
    {
        state |= UIControlStateDisabled;
    }
    if (m_selected)
    {
        state |= UIControlStateSelected;
    }
    return state;
}

void UIControl::addTarget(std::weak_ptr<const void> target, Action action, UIControlEvents events)
{
    // Calling an empty std::function throws, and an entry without events could never match, so
    // neither is stored.
    if (!action || events == 0)
    {
        return;
    }
    Entry entry;
    entry.target = WeakTarget(target);
    entry.action = std::move(action);
    entry.events = events;
    m_actions.push_back(std::move(entry));
}

void UIControl::removeTarget(const std::weak_ptr<const void>& target, UIControlEvents events)
{
    const bool everyTarget = !isBound(target);
    for (auto it = m_actions.begin(); it != m_actions.end();)
    {
        if (everyTarget || it->target.isSameAs(target))
        {
            // Only the given bits are cleared. An entry for touch down and touch up inside
            // survives the removal of touch down and is erased once no bit is left.
            it->events &= ~events;
        }
        it = it->events == 0 ? m_actions.erase(it) : it + 1;
    }
}

void UIControl::sendActionsForControlEvents(UIControlEvents events)
{
    // an action may remove the control (and its last owner) or change the list
    std::shared_ptr<UIControl> keep = retained<UIControl>();
    // The loop runs over a copy, so an entry added by an action waits for the next send, and one
    // removed by an action still runs in this one if its target is alive.
    std::vector<Entry> actions = m_actions;
    for (const Entry& entry : actions)
    {
        if ((entry.events & events) && entry.target.isAlive())
        {
            entry.action(this);
        }
    }
}

bool UIControl::touchIsInside(const UITouch& touch) const
{
    CGPoint local = touch.locationInView(this);
    // A negative inset enlarges the area: 40 x 20 accepts touches within 60 x 40.
    CGRect area = CGRectInset(bounds(), -kTouchMargin, -kTouchMargin);
    return CGRectContainsPoint(area, local);
}

void UIControl::beginTracking(const UITouch& touch)
{
    if (!m_enabled)
    {
        return;
    }
    m_tracking = true;
    setHighlighted(true);
    sendActionsForControlEvents(UIControlEventTouchDown);
}

void UIControl::continueTracking(const UITouch& touch)
{
    if (m_tracking)
    {
        setHighlighted(touchIsInside(touch));
    }
}

void UIControl::endTracking(const UITouch& touch)
{
    if (!m_tracking)
    {
        return;
    }
    // The flags are reset before sending, so the action sees a control that is no longer tracked
    // or highlighted.
    m_tracking = false;
    setHighlighted(false);
    if (m_enabled && touchIsInside(touch) && window())
    {
        sendActionsForControlEvents(UIControlEventTouchUpInside);
    }
}

void UIControl::cancelTracking()
{
    m_tracking = false;
    setHighlighted(false);
}

void UIControl::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIView::describe(facts);
    if (!m_enabled)
    {
        facts->push_back({"enabled", "NO"});
    }
    if (m_selected)
    {
        facts->push_back({"selected", "YES"});
    }
    if (m_highlighted)
    {
        facts->push_back({"highlighted", "YES"});
    }
}

} // namespace host
