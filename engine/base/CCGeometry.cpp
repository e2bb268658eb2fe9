/*
 * Does the arithmetic on points and sizes and the edge and overlap tests on rectangles. The
 * operators return new values and leave their operands alone, while copyWithZone() returns a heap
 * object that the caller must release. The rectangle tests go through the min and max getters, so
 * they also work for negative sizes.
 */
#include "CCGeometry.h"

#include <algorithm>

#include "ccMacros.h"
#include "CCZone.h"

NS_CC_BEGIN

// -- CCPoint

CCPoint CCPoint::operator+(const CCPoint& right) const
{
    return CCPoint(x + right.x, y + right.y);
}

CCPoint CCPoint::operator-(const CCPoint& right) const
{
    return CCPoint(x - right.x, y - right.y);
}

CCPoint CCPoint::operator-() const
{
    return CCPoint(-x, -y);
}

CCPoint CCPoint::operator*(float a) const
{
    return CCPoint(x * a, y * a);
}

CCPoint CCPoint::operator/(float a) const
{
    // Where assertions are compiled out, dividing by 0 yields infinities or NaN.
    CCAssert(a != 0, "CCPoint division by 0.");
    return CCPoint(x / a, y / a);
}

CCObject* CCPoint::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    return new CCPoint(x, y);
}

// The limits are inclusive: x = 10 with var = 2 accepts 8 to 12. A negative var matches nothing.
bool CCPoint::fuzzyEquals(const CCPoint& b, float var) const
{
    return x - var <= b.x && b.x <= x + var && y - var <= b.y && b.y <= y + var;
}

bool CCPoint::CCPointEqualToPoint(const CCPoint& point1, const CCPoint& point2)
{
    return point1.equals(point2);
}

// -- CCSize

CCSize CCSize::operator+(const CCSize& right) const
{
    return CCSize(width + right.width, height + right.height);
}

CCSize CCSize::operator-(const CCSize& right) const
{
    return CCSize(width - right.width, height - right.height);
}

CCSize CCSize::operator*(float a) const
{
    return CCSize(width * a, height * a);
}

CCSize CCSize::operator/(float a) const
{
    CCAssert(a != 0, "CCSize division by 0.");
    return CCSize(width / a, height / a);
}

CCObject* CCSize::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    return new CCSize(width, height);
}

bool CCSize::CCSizeEqualToSize(const CCSize& size1, const CCSize& size2)
{
    return size1.equals(size2);
}

// -- CCRect

CCObject* CCRect::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    return new CCRect(origin.x, origin.y, size.width, size.height);
}

// Orders the two edges: origin.x = 10 with width -4 gives a maximum of 10 and a minimum of 6.
float CCRect::getMaxX() const
{
    return std::max(origin.x, origin.x + size.width);
}

// Needs no ordering, as half the signed width leads to the centre from either edge: 10 and -4 give
// 8.
float CCRect::getMidX() const
{
    return origin.x + size.width / 2.0f;
}

float CCRect::getMinX() const
{
    return std::min(origin.x, origin.x + size.width);
}

float CCRect::getMaxY() const
{
    return std::max(origin.y, origin.y + size.height);
}

float CCRect::getMidY() const
{
    return origin.y + size.height / 2.0f;
}

float CCRect::getMinY() const
{
    return std::min(origin.y, origin.y + size.height);
}

// Points on any of the four edges count as inside.
bool CCRect::containsPoint(const CCPoint& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
           point.y <= getMaxY();
}

// Negates the four ways of lying apart. Touching counts as meeting: spans 0 to 10 and 10 to 20
// intersect.
bool CCRect::intersectsRect(const CCRect& rect) const
{
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() ||
             getMaxY() < rect.getMinY() || rect.getMaxY() < getMinY());
}

// These are set by constructors at start-up, so static initialisers in other source files must not
// rely on them.
const CCPoint CCPointZero = CCPointMake(0, 0);
const CCSize CCSizeZero = CCSizeMake(0, 0);
const CCRect CCRectZero = CCRectMake(0, 0, 0, 0);

NS_CC_END
