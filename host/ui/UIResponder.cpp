/*
 * Routes focus requests to the responder's window, which holds the one first responder, and
 * converts touch positions into a view's coordinates.
 */
#include "host/ui/UIResponder.h"

#include "host/ui/UIView.h"
#include "host/ui/UIWindow.h"

namespace host {

CGPoint UITouch::locationInView(const UIView* target) const
{
    return target ? target->convertPointFromWindow(location) : location;
}

bool UIResponder::becomeFirstResponder()
{
    UIWindow* window = responderWindow();
    if (!window || !canBecomeFirstResponder())
    {
        return false;
    }
    return window->makeFirstResponder(this);
}

bool UIResponder::resignFirstResponder()
{
    UIWindow* window = responderWindow();
    if (!window || window->firstResponder() != this)
    {
        // Not holding the focus counts as having given it up, so canResignFirstResponder() is
        // asked only of the current holder.
        return true;
    }
    if (!canResignFirstResponder())
    {
        return false;
    }
    return window->makeFirstResponder(nullptr);
}

bool UIResponder::isFirstResponder() const
{
    UIWindow* window = responderWindow();
    return window && window->firstResponder() == this;
}

} // namespace host
