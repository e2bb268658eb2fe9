/*
 * Plain value types for points, sizes and rectangles, all zero until filled in; negative or empty
 * sizes are accepted unchanged.
 */
#ifndef HOST_FOUNDATION_CGGEOMETRY_H
#define HOST_FOUNDATION_CGGEOMETRY_H

namespace host {

// The platform's geometry values, in points, origin at the top left.
struct CGPoint
{
    double x = 0;
    double y = 0;
};

struct CGSize
{
    double width = 0;
    double height = 0;
};

struct CGRect
{
    CGPoint origin;
    CGSize size;

    static CGRect make(double x, double y, double width, double height)
    {
        CGRect rect;
        rect.origin.x = x;
        rect.origin.y = y;
        rect.size.width = width;
        rect.size.height = height;
        return rect;
    }
    // Compares exactly, with no tolerance: a side computed as 0.1 + 0.2 does not equal one given
    // as 0.3.
    bool operator==(const CGRect& other) const
    {
        return origin.x == other.origin.x && origin.y == other.origin.y &&
               size.width == other.size.width && size.height == other.size.height;
    }
};

} // namespace host

#endif
