#include "CCGeometry.h"

#include <algorithm>

#include "ccMacros.h"
#include "CCZone.h"

NS_CC_BEGIN

// Points and sizes compare equal within float rounding, not bit for bit.
static bool sameCoordinate(float a, float b)
{
    return fabsf(a - b) < FLT_EPSILON;
}

// -- CCPoint

CCPoint::CCPoint(void)
    : x(0)
    , y(0)
{}

CCPoint::CCPoint(float x, float y)
    : x(x)
    , y(y)
{}

CCPoint::CCPoint(const CCPoint& other)
    : CCObject()
    , x(other.x)
    , y(other.y)
{}

CCPoint& CCPoint::operator=(const CCPoint& other)
{
    setPoint(other.x, other.y);
    return *this;
}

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
    CCAssert(a != 0, "CCPoint division by 0.");
    return CCPoint(x / a, y / a);
}

void CCPoint::setPoint(float x, float y)
{
    this->x = x;
    this->y = y;
}

CCObject* CCPoint::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    return new CCPoint(x, y);
}

bool CCPoint::equals(const CCPoint& target) const
{
    return sameCoordinate(x, target.x) && sameCoordinate(y, target.y);
}

bool CCPoint::fuzzyEquals(const CCPoint& b, float var) const
{
    return x - var <= b.x && b.x <= x + var && y - var <= b.y && b.y <= y + var;
}

bool CCPoint::CCPointEqualToPoint(const CCPoint& point1, const CCPoint& point2)
{
    return point1.equals(point2);
}

// -- CCSize

CCSize::CCSize(void)
    : width(0)
    , height(0)
{}

CCSize::CCSize(float width, float height)
    : width(width)
    , height(height)
{}

CCSize::CCSize(const CCSize& other)
    : CCObject()
    , width(other.width)
    , height(other.height)
{}

CCSize& CCSize::operator=(const CCSize& other)
{
    setSize(other.width, other.height);
    return *this;
}

CCSize& CCSize::operator=(const CCPoint& point)
{
    setSize(point.x, point.y);
    return *this;
}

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

void CCSize::setSize(float width, float height)
{
    this->width = width;
    this->height = height;
}

CCObject* CCSize::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    return new CCSize(width, height);
}

bool CCSize::equals(const CCSize& target) const
{
    return sameCoordinate(width, target.width) && sameCoordinate(height, target.height);
}

bool CCSize::CCSizeEqualToSize(const CCSize& size1, const CCSize& size2)
{
    return size1.equals(size2);
}

// -- CCRect

CCRect::CCRect(void)
{
    setRect(0.0f, 0.0f, 0.0f, 0.0f);
}

CCRect::CCRect(float x, float y, float width, float height)
{
    setRect(x, y, width, height);
}

CCRect::CCRect(const CCRect& other)
    : CCObject()
{
    setRect(other.origin.x, other.origin.y, other.size.width, other.size.height);
}

CCRect& CCRect::operator=(const CCRect& other)
{
    // Assignment takes only rectangles of non-negative size: the framework reads boxes from
    // data files and relies on a bad one leaving the target as it was.
    if (other.size.width < 0.0f || other.size.height < 0.0f)
    {
        return *this;
    }
    setRect(other.origin.x, other.origin.y, other.size.width, other.size.height);
    return *this;
}

void CCRect::setRect(float x, float y, float width, float height)
{
    // Negative sizes are kept as given: some callers use them for flipped rectangles, and
    // the min/max getters below order the edges.
    origin.x = x;
    origin.y = y;
    size.width = width;
    size.height = height;
}

CCObject* CCRect::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    return new CCRect(origin.x, origin.y, size.width, size.height);
}

bool CCRect::equals(const CCRect& rect) const
{
    return origin.equals(rect.origin) && size.equals(rect.size);
}

float CCRect::getMaxX() const
{
    return std::max(origin.x, origin.x + size.width);
}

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

bool CCRect::containsPoint(const CCPoint& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
           point.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& rect) const
{
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() ||
             getMaxY() < rect.getMinY() || rect.getMaxY() < getMinY());
}

const CCPoint CCPointZero = CCPointMake(0, 0);
const CCSize CCSizeZero = CCSizeMake(0, 0);
const CCRect CCRectZero = CCRectMake(0, 0, 0, 0);

NS_CC_END
