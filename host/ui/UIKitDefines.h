/*
 * Supplies the plain values that the views pass around: insets, text ranges, row paths, option
 * enumerations, orientations and rectangle helpers. The structs start zeroed and are filled by
 * static makers. Options that can be combined are unsigned bit masks built from unnamed
 * enumerations, while exclusive choices are ordinary enumerations. The orientation masks are
 * derived from the orientation numbers, so those two sets have to change together. The small
 * rectangle tests are inline here, and the longer arithmetic is only declared.
 */
#ifndef HOST_UI_UIKITDEFINES_H
#define HOST_UI_UIKITDEFINES_H

#include <cstddef>
#include <string>

#include "host/foundation/CGGeometry.h"

namespace host {

// The small values and enumerations of the UI kit, with the platform's names and numbers.

struct UIEdgeInsets
{
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    // The order is top, left, bottom, right. All four are doubles, so swapped arguments compile
    // without complaint.
    static UIEdgeInsets make(double top, double left, double bottom, double right)
    {
        UIEdgeInsets insets;
        insets.top = top;
        insets.left = left;
        insets.bottom = bottom;
        insets.right = right;
        return insets;
    }
    // Compares exactly, so even an inset of 0.001 on one side makes this false.
    bool isZero() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
};

// A range of UTF-16 units, as the platform's texts count them.
struct NSRange
{
    size_t location = 0;
    size_t length = 0;

    static NSRange make(size_t location, size_t length)
    {
        NSRange range;
        range.location = location;
        range.length = length;
        return range;
    }
    // One past the last unit: location 3 with length 4 covers units 3 to 6 and ends at 7. An empty
    // range ends where it starts.
    size_t end() const { return location + length; }
    bool operator==(const NSRange& other) const
    {
        return location == other.location && length == other.length;
    }
};

struct NSIndexPath
{
    int section = 0;
    int row = 0;

    // The row comes first here, although the section is declared first in the struct. Both are
    // ints, so the compiler does not notice a swap.
    static NSIndexPath indexPathForRow(int row, int section)
    {
        NSIndexPath path;
        path.row = row;
        path.section = section;
        return path;
    }
    bool operator==(const NSIndexPath& other) const
    {
        return section == other.section && row == other.row;
    }
};

typedef unsigned int UIControlState;
// Bits that can be joined: highlighted and selected together make 5. Normal is the absence of
// bits, so it has to be tested with == 0, as masking with it always gives 0.
enum : unsigned int {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
};

typedef unsigned int UIControlEvents;
// Each event has its own bit, so one mask can ask for several. The gaps between the bits come from
// the platform's numbering, so a new event needs its platform bit, not the next free one.
enum : unsigned int {
    UIControlEventTouchDown = 1 << 0,
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventValueChanged = 1 << 12,
    UIControlEventEditingChanged = 1 << 17,
};

enum UIButtonType {
    UIButtonTypeCustom = 0,
    UIButtonTypeSystem = 1
};

enum NSTextAlignment {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentCenter = 1,
    NSTextAlignmentRight = 2
};

enum NSLineBreakMode {
    NSLineBreakByWordWrapping = 0,
    NSLineBreakByCharWrapping = 1,
    NSLineBreakByClipping = 2,
    NSLineBreakByTruncatingHead = 3,
    NSLineBreakByTruncatingTail = 4,
    NSLineBreakByTruncatingMiddle = 5,
};

// The numbering jumps from 2 to 4 because the platform's value 3 has no entry here. Center must
// keep its explicit 4.
enum UIViewContentMode {
    UIViewContentModeScaleToFill = 0,
    UIViewContentModeScaleAspectFit = 1,
    UIViewContentModeScaleAspectFill = 2,
    UIViewContentModeCenter = 4,
};

typedef unsigned int UIViewAutoresizing;
// A set bit marks a part that may stretch or shrink when the parent resizes. Flexible left and
// right margins together make 5, which keeps the width and lets the view float between the sides.
enum : unsigned int {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

// The values work as two bits: while editing is 1, unless editing is 2, and always is both
// together, 3.
enum UITextFieldViewMode {
    UITextFieldViewModeNever = 0,
    UITextFieldViewModeWhileEditing = 1,
    UITextFieldViewModeUnlessEditing = 2,
    UITextFieldViewModeAlways = 3,
};

enum UIKeyboardType {
    UIKeyboardTypeDefault = 0,
    UIKeyboardTypeASCIICapable = 1,
    UIKeyboardTypeNumbersAndPunctuation = 2,
    UIKeyboardTypeNumberPad = 4,
};

// No is 1 and Yes is 2, so a value must be compared by name and not used as a boolean.
enum UITextAutocorrectionType {
    UITextAutocorrectionTypeDefault = 0,
    UITextAutocorrectionTypeNo = 1,
    UITextAutocorrectionTypeYes = 2,
};

enum UITextAutocapitalizationType {
    UITextAutocapitalizationTypeNone = 0,
    UITextAutocapitalizationTypeWords = 1,
    UITextAutocapitalizationTypeSentences = 2,
    UITextAutocapitalizationTypeAllCharacters = 3,
};

// Zero means centre here but left in NSTextAlignment, so a cast between the two would change the
// alignment.
enum UIControlContentHorizontalAlignment {
    UIControlContentHorizontalAlignmentCenter = 0,
    UIControlContentHorizontalAlignmentLeft = 1,
    UIControlContentHorizontalAlignmentRight = 2,
    UIControlContentHorizontalAlignmentFill = 3,
};

enum UIControlContentVerticalAlignment {
    UIControlContentVerticalAlignmentCenter = 0,
    UIControlContentVerticalAlignmentTop = 1,
    UIControlContentVerticalAlignmentBottom = 2,
    UIControlContentVerticalAlignmentFill = 3,
};

enum UIModalPresentationStyle {
    UIModalPresentationFullScreen = 0,
    UIModalPresentationPageSheet = 1,
    UIModalPresentationFormSheet = 2,
    UIModalPresentationCurrentContext = 3,
    UIModalPresentationCustom = 4,
    UIModalPresentationOverFullScreen = 5,
};

// Landscape left is 4 and landscape right is 3, the reverse of the order they are listed in. The
// masks below shift by these numbers, so renumbering one moves its mask bit too.
enum UIInterfaceOrientation {
    UIInterfaceOrientationUnknown = 0,
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeLeft = 4,
    UIInterfaceOrientationLandscapeRight = 3,
};

typedef unsigned int UIInterfaceOrientationMask;
// Each bit sits at the position of its orientation's number: portrait 2, upside down 4, landscape
// right 8, landscape left 16. Landscape is therefore 24 and all is 30. An orientation is tested
// with mask & (1 << orientation); unknown would be bit 0, which none of these masks contains.
enum : unsigned int {
    UIInterfaceOrientationMaskPortrait = 1 << UIInterfaceOrientationPortrait,
    UIInterfaceOrientationMaskPortraitUpsideDown = 1 << UIInterfaceOrientationPortraitUpsideDown,
    UIInterfaceOrientationMaskLandscapeLeft = 1 << UIInterfaceOrientationLandscapeLeft,
    UIInterfaceOrientationMaskLandscapeRight = 1 << UIInterfaceOrientationLandscapeRight,
    UIInterfaceOrientationMaskLandscape =
        UIInterfaceOrientationMaskLandscapeLeft | UIInterfaceOrientationMaskLandscapeRight,
    UIInterfaceOrientationMaskAll = UIInterfaceOrientationMaskPortrait |
                                    UIInterfaceOrientationMaskPortraitUpsideDown |
                                    UIInterfaceOrientationMaskLandscape,
};

// False covers the unknown orientation as well as both portrait ones, so a false result does not
// prove portrait.
inline bool UIInterfaceOrientationIsLandscape(UIInterfaceOrientation orientation)
{
    return orientation == UIInterfaceOrientationLandscapeLeft ||
           orientation == UIInterfaceOrientationLandscapeRight;
}

// The orientation's name in the event log and the input script ("landscape-left"); "unknown"
// for none.
const char* UIInterfaceOrientationName(UIInterfaceOrientation orientation);
// The orientation a name of UIInterfaceOrientationName stands for; unknown for any other text.
UIInterfaceOrientation UIInterfaceOrientationNamed(const std::string& name);

enum UIApplicationState {
    UIApplicationStateActive = 0,
    UIApplicationStateInactive = 1,
    UIApplicationStateBackground = 2,
};

enum UITableViewStyle {
    UITableViewStylePlain = 0
};
enum UITableViewCellStyle {
    UITableViewCellStyleDefault = 0
};
// Default stays at the platform's 3, so the gap after none is deliberate numbering and not a
// count.
enum UITableViewCellSelectionStyle {
    UITableViewCellSelectionStyleNone = 0,
    UITableViewCellSelectionStyleDefault = 3
};

enum UIActivityIndicatorViewStyle {
    UIActivityIndicatorViewStyleWhiteLarge = 0,
    UIActivityIndicatorViewStyleWhite = 1,
    UIActivityIndicatorViewStyleGray = 2,
};

// Geometry helpers the kit uses everywhere.
inline CGPoint CGPointMake(double x, double y)
{
    CGPoint p;
    p.x = x;
    p.y = y;
    return p;
}

inline CGSize CGSizeMake(double width, double height)
{
    CGSize s;
    s.width = width;
    s.height = height;
    return s;
}

inline CGRect CGRectMake(double x, double y, double width, double height)
{
    return CGRect::make(x, y, width, height);
}

// A const at namespace scope has internal linkage, so each source file that includes this gets its
// own copy. Compare it by value, not by address.
const CGRect CGRectZero = CGRect();

// The left and top edges are inside, the right and bottom edges outside. A point at x 10 between
// neighbours spanning 0 to 10 and 10 to 20 thus belongs to the second alone, and a rectangle of
// zero width or height contains no point.
inline bool CGRectContainsPoint(const CGRect& rect, const CGPoint& point)
{
    return point.x >= rect.origin.x && point.y >= rect.origin.y &&
           point.x < rect.origin.x + rect.size.width && point.y < rect.origin.y + rect.size.height;
}

// Negative sizes count as empty too; an inset larger than half the rectangle produces them, such
// as width 10 with dx 6, which gives -2.
inline bool CGRectIsEmpty(const CGRect& rect)
{
    return rect.size.width <= 0 || rect.size.height <= 0;
}

CGRect CGRectIntersection(const CGRect& a, const CGRect& b);
CGRect CGRectInset(const CGRect& rect, double dx, double dy);
CGRect UIEdgeInsetsInsetRect(const CGRect& rect, const UIEdgeInsets& insets);

} // namespace host

#endif
