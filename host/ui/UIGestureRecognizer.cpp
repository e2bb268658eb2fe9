/*
 * Delivers a gesture to its action. A recognizer that is disabled, detached, without an action or
 * with a dead target ignores the gesture; otherwise the location is stored first, and the
 * recognized state lasts only while the action runs.
 */
#include "host/ui/UIGestureRecognizer.h"

#include "host/ui/UIView.h"

namespace host {

void UIGestureRecognizer::initWithTarget(std::weak_ptr<const void> target, Action action)
{
    m_target = WeakTarget(std::move(target));
    m_action = std::move(action);
}

CGPoint UIGestureRecognizer::locationInView(const UIView* view) const
{
    return view ? view->convertPointFromWindow(m_location) : m_location;
}

void UIGestureRecognizer::recognize(const CGPoint& windowLocation)
{
    if (!m_enabled || !m_view || !m_action)
    {
        return;
    }
    if (!m_target.isAlive())
    {
        // the target went away: its action is never called
        return;
    }
    m_location = windowLocation;
    m_state = UIGestureRecognizerStateRecognized;
    // the action may remove the recognizer (and its last owner)
    std::shared_ptr<UIGestureRecognizer> keep = retained<UIGestureRecognizer>();
    // Running a copy lets the action call initWithTarget on this recognizer without destroying the
    // function that is executing.
    Action action = m_action;
    action(this);
    m_state = UIGestureRecognizerStatePossible;
}

std::shared_ptr<UITapGestureRecognizer>
UITapGestureRecognizer::create(std::weak_ptr<const void> target, Action action)
{
    std::shared_ptr<UITapGestureRecognizer> recognizer = alloc<UITapGestureRecognizer>();
    recognizer->initWithTarget(std::move(target), std::move(action));
    return recognizer;
}

} // namespace host
