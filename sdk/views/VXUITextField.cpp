/*
 * Shifts the plain field's rectangles sideways by amounts that depend on the device. The side
 * views and the text take the base class's rectangle and pass it through shifted, while the
 * editing rectangle reuses the finished text rectangle, so it is not moved a second time.
 */
#include "sdk/views/VXUITextField.h"

#include "sdk/views/VXDevice.h"

std::shared_ptr<VXUITextField> VXUITextField::create(const host::CGRect& frame)
{
    return host::makeView<VXUITextField>(frame);
}

host::CGRect VXUITextField::shifted(host::CGRect rect, double dx)
{
    // Only x changes, so the right edge moves too: on a phone a text rectangle from 30 to 230
    // becomes 35 to 235.
    rect.origin.x += dx;
    return rect;
}

double VXUITextField::sideViewShift()
{
    return VXDevice::isPad() ? 15 : 10;
}

double VXUITextField::textShift()
{
    return VXDevice::isPad() ? 10 : 5;
}

host::CGRect VXUITextField::leftViewRectForBounds(const host::CGRect& bounds) const
{
    return shifted(host::UITextField::leftViewRectForBounds(bounds), sideViewShift());
}

host::CGRect VXUITextField::rightViewRectForBounds(const host::CGRect& bounds) const
{
    // The minus sign moves the right view inwards, away from the right edge.
    return shifted(host::UITextField::rightViewRectForBounds(bounds), -sideViewShift());
}

host::CGRect VXUITextField::textRectForBounds(const host::CGRect& bounds) const
{
    return shifted(host::UITextField::textRectForBounds(bounds), textShift());
}

host::CGRect VXUITextField::editingRectForBounds(const host::CGRect& bounds) const
{
    // The plain field edits in its text rectangle (this field's, moved already): the text
    // stays where it is when editing begins.
    return textRectForBounds(bounds);
}
