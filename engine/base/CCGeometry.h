/*
 * Defines point, size and rectangle as small value types that are also CCObjects, so they can be
 * passed by value or copied to the heap through copyWithZone(). A rectangle is built from a point
 * and a size and leaves storage and comparison to them. Equality of all three rests on
 * ccSameCoordinate(). The copy constructors and assignments carry over only the coordinates, so
 * each object keeps its own CCObject state.
 */
#ifndef __CCGEMETRY_H__
#define __CCGEMETRY_H__

#include <float.h>
#include <math.h>
#include "CCObject.h"

NS_CC_BEGIN

// Points and sizes compare equal within float rounding, not bit for bit.
inline bool ccSameCoordinate(float a, float b)
{
    // The tolerance is absolute. Values near 0 may differ slightly, but from 1 upwards
    // neighbouring floats lie at least FLT_EPSILON apart, so only identical ones pass;
    // fuzzyEquals() takes a wider margin. NaN equals nothing.
    return fabsf(a - b) < FLT_EPSILON;
}

class CC_DLL CCPoint : public CCObject
{
public:
    float x;
    float y;

public:
    CCPoint()
        : CCObject(kIdOnDemand)
        , x(0)
        , y(0)
    {}
    CCPoint(float x, float y)
        : CCObject(kIdOnDemand)
        , x(x)
        , y(y)
    {}
    // Starts the base part afresh instead of copying it, so the new point does not inherit the
    // bookkeeping of the other.
    CCPoint(const CCPoint& other)
        : CCObject(kIdOnDemand)
        , x(other.x)
        , y(other.y)
    {}
    // Written out because the generated operator would also assign the CCObject part; a target
    // that others hold must keep its own reference count.
    CCPoint& operator=(const CCPoint& other)
    {
        setPoint(other.x, other.y);
        return *this;
    }
    CCPoint operator+(const CCPoint& right) const;
    CCPoint operator-(const CCPoint& right) const;
    CCPoint operator-() const;
    CCPoint operator*(float a) const;
    CCPoint operator/(float a) const;
    // The parameters hide the fields, hence this-> in the body.
    void setPoint(float x, float y)
    {
        this->x = x;
        this->y = y;
    }
    virtual CCObject* copyWithZone(CCZone* pZone);
    bool equals(const CCPoint& target) const
    {
        return ccSameCoordinate(x, target.x) && ccSameCoordinate(y, target.y);
    }
    bool fuzzyEquals(const CCPoint& target, float variance) const;

    float getLength() const { return sqrtf(x * x + y * y); }
    // Saves the square root when only comparing: for (3, 4) it gives 25 where getLength() gives 5,
    // so compare it with a squared distance.
    float getLengthSq() const { return x * x + y * y; }
    float getDistance(const CCPoint& other) const { return (*this - other).getLength(); }
    // In radians, from -pi to pi, measured from the positive x axis.
    float getAngle() const { return atan2f(y, x); }

    CC_DEPRECATED_ATTRIBUTE static bool CCPointEqualToPoint(const CCPoint& point1,
                                                            const CCPoint& point2);
};

class CC_DLL CCSize : public CCObject
{
public:
    float width;
    float height;

public:
    CCSize()
        : CCObject(kIdOnDemand)
        , width(0)
        , height(0)
    {}
    CCSize(float width, float height)
        : CCObject(kIdOnDemand)
        , width(width)
        , height(height)
    {}
    CCSize(const CCSize& other)
        : CCObject(kIdOnDemand)
        , width(other.width)
        , height(other.height)
    {}
    CCSize& operator=(const CCSize& other)
    {
        setSize(other.width, other.height);
        return *this;
    }
    // Takes x as width and y as height. There is no matching constructor, so a point can be
    // assigned to an existing size but cannot initialise one.
    CCSize& operator=(const CCPoint& point)
    {
        setSize(point.x, point.y);
        return *this;
    }
    CCSize operator+(const CCSize& right) const;
    CCSize operator-(const CCSize& right) const;
    CCSize operator*(float a) const;
    CCSize operator/(float a) const;
    void setSize(float width, float height)
    {
        this->width = width;
        this->height = height;
    }
    virtual CCObject* copyWithZone(CCZone* pZone);
    bool equals(const CCSize& target) const
    {
        return ccSameCoordinate(width, target.width) && ccSameCoordinate(height, target.height);
    }

    CC_DEPRECATED_ATTRIBUTE static bool CCSizeEqualToSize(const CCSize& size1, const CCSize& size2);
};

// With a non-negative size the origin is the corner of smallest x and y; a negative width or
// height puts it on the opposite edge.
class CC_DLL CCRect : public CCObject
{
public:
    CCPoint origin;
    CCSize size;

public:
    // The default constructors of origin and size set all four values to 0.
    CCRect()
        : CCObject(kIdOnDemand)
    {}
    CCRect(float x, float y, float width, float height)
        : CCObject(kIdOnDemand)
        , origin(x, y)
        , size(width, height)
    {}
    // Unlike assignment, this takes any size: a rectangle of width -5 is copied as it is, while
    // assigning it leaves the target unchanged.
    CCRect(const CCRect& other)
        : CCObject(kIdOnDemand)
        , origin(other.origin)
        , size(other.size)
    {}
    CCRect& operator=(const CCRect& other)
    {
        // Assignment takes only rectangles of non-negative size: the framework reads boxes
        // from data files and relies on a bad one leaving the target as it was.
        if (other.size.width >= 0.0f && other.size.height >= 0.0f)
        {
            // Both sizes must pass before anything is written, so a refused rectangle does not
            // change the origin either. NaN fails the comparison too.
            setRect(other.origin.x, other.origin.y, other.size.width, other.size.height);
        }
        return *this;
    }
    // Negative sizes are kept as given: some callers use them for flipped rectangles, and
    // the min/max getters order the edges.
    void setRect(float x, float y, float width, float height)
    {
        origin.setPoint(x, y);
        size.setSize(width, height);
    }
    virtual CCObject* copyWithZone(CCZone* pZone);
    float getMinX() const;
    float getMidX() const;
    float getMaxX() const;
    float getMinY() const;
    float getMidY() const;
    float getMaxY() const;
    // Compares the stored values, not the edges: (10, 0, -10, 5) and (0, 0, 10, 5) cover the same
    // area but are not equal.
    bool equals(const CCRect& rect) const
    {
        return origin.equals(rect.origin) && size.equals(rect.size);
    }
    bool containsPoint(const CCPoint& point) const;
    bool intersectsRect(const CCRect& rect) const;

    // The static forms from here on only forward to the member functions, so a change to a member
    // reaches both.
    CC_DEPRECATED_ATTRIBUTE static float CCRectGetMinX(const CCRect& rect)
    {
        return rect.getMinX();
    }
    CC_DEPRECATED_ATTRIBUTE static float CCRectGetMaxX(const CCRect& rect)
    {
        return rect.getMaxX();
    }
    CC_DEPRECATED_ATTRIBUTE static float CCRectGetMidX(const CCRect& rect)
    {
        return rect.getMidX();
    }
    CC_DEPRECATED_ATTRIBUTE static float CCRectGetMinY(const CCRect& rect)
    {
        return rect.getMinY();
    }
    CC_DEPRECATED_ATTRIBUTE static float CCRectGetMaxY(const CCRect& rect)
    {
        return rect.getMaxY();
    }
    CC_DEPRECATED_ATTRIBUTE static float CCRectGetMidY(const CCRect& rect)
    {
        return rect.getMidY();
    }
    CC_DEPRECATED_ATTRIBUTE static bool CCRectEqualToRect(const CCRect& rect1, const CCRect& rect2)
    {
        return rect1.equals(rect2);
    }
    CC_DEPRECATED_ATTRIBUTE static bool CCRectContainsPoint(const CCRect& rect,
                                                            const CCPoint& point)
    {
        return rect.containsPoint(point);
    }
    CC_DEPRECATED_ATTRIBUTE static bool CCRectIntersectsRect(const CCRect& rectA,
                                                             const CCRect& rectB)
    {
        return rectA.intersectsRect(rectB);
    }
};

// The casts let callers pass int or double arguments, and the full cocos2d:: name lets the macros
// work outside the namespace.
#define CCPointMake(x, y) cocos2d::CCPoint((float)(x), (float)(y))
#define CCSizeMake(width, height) cocos2d::CCSize((float)(width), (float)(height))
#define CCRectMake(x, y, width, height)                                                            \
    cocos2d::CCRect((float)(x), (float)(y), (float)(width), (float)(height))

// Without extern, a const at namespace scope would be local to its source file; these declarations
// make the definitions in CCGeometry.cpp shared.
extern const CCPoint CCPointZero;
extern const CCSize CCSizeZero;
extern const CCRect CCRectZero;

// The namespace closes before the last two includes, which come after the three types so that they
// can use them.
NS_CC_END

#include "CCPointExtension.h"
#include "CCNS.h"

#endif
