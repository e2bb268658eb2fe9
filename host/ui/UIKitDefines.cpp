/*
 * Maps interface orientations to text names and back, and does the rectangle arithmetic for
 * clipping and insetting. The reverse lookup runs the forward one over a table of orientations, so
 * both directions share a single spelling of each name.
 */
#include "host/ui/UIKitDefines.h"

#include <algorithm>

namespace host {

namespace {

// Has to list each orientation that the switch below names: one left out here would still have a
// name but could not be found by it.
const UIInterfaceOrientation kNamedOrientations[] = {
    UIInterfaceOrientationPortrait,
    UIInterfaceOrientationPortraitUpsideDown,
    UIInterfaceOrientationLandscapeLeft,
    UIInterfaceOrientationLandscapeRight,
};

} // namespace

const char* UIInterfaceOrientationName(UIInterfaceOrientation orientation)
{
    switch (orientation)
    {
    case UIInterfaceOrientationPortrait:
        return "portrait";
    case UIInterfaceOrientationPortraitUpsideDown:
        return "portrait-upside-down";
    case UIInterfaceOrientationLandscapeLeft:
        return "landscape-left";
    case UIInterfaceOrientationLandscapeRight:
        return "landscape-right";
    default:
        return "unknown";
    }
}

UIInterfaceOrientation UIInterfaceOrientationNamed(const std::string& name)
{
    for (UIInterfaceOrientation orientation : kNamedOrientations)
    {
        if (name == UIInterfaceOrientationName(orientation))
        {
            return orientation;
        }
    }
    return UIInterfaceOrientationUnknown;
}

CGRect CGRectIntersection(const CGRect& a, const CGRect& b)
{
    double left = std::max(a.origin.x, b.origin.x);
    double top = std::max(a.origin.y, b.origin.y);
    double right = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
    double bottom = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
    // Rectangles that only touch do not overlap: spans 0 to 10 and 10 to 20 give left 10 and right
    // 10, so the result is CGRectZero and the shared edge's position is lost.
    if (right <= left || bottom <= top)
    {
        return CGRectZero;
    }
    return CGRect::make(left, top, right - left, bottom - top);
}

CGRect CGRectInset(const CGRect& rect, double dx, double dy)
{
    // The inset comes off both sides, hence the doubling: a width of 10 with dx 3 starts 3 further
    // right and is 4 wide. A negative dx grows the rectangle.
    return CGRect::make(rect.origin.x + dx, rect.origin.y + dy, rect.size.width - 2 * dx,
                        rect.size.height - 2 * dy);
}

CGRect UIEdgeInsetsInsetRect(const CGRect& rect, const UIEdgeInsets& insets)
{
    return CGRect::make(rect.origin.x + insets.left, rect.origin.y + insets.top,
                        rect.size.width - insets.left - insets.right,
                        rect.size.height - insets.top - insets.bottom);
}

} // namespace host
