/*
 * Builds, combines, inverts and applies 2D affine transforms. Points are row vectors: x' = a*x +
 * c*y + tx and y' = b*x + d*y + ty, and the formulas below all depend on that layout. Translate,
 * Scale and Rotate put their step in front of the given transform, so it acts on a point first.
 * Arguments are left unchanged and results are returned by value.
 */
#include "CCAffineTransform.h"

#include <algorithm>
#include <math.h>

NS_CC_BEGIN

CCAffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty)
{
    CCAffineTransform t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.d = d;
    t.tx = tx;
    t.ty = ty;
    return t;
}

CCPoint __CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t)
{
    CCPoint p;
    // The sums are done in double and rounded to float once at the end, which loses less when a
    // large offset meets a small coordinate.
    p.x = (float)((double)t.a * point.x + (double)t.c * point.y + t.tx);
    p.y = (float)((double)t.b * point.x + (double)t.d * point.y + t.ty);
    return p;
}

// A size has no position, so tx and ty are left out. A mirroring transform can make the result
// negative.
CCSize __CCSizeApplyAffineTransform(const CCSize& size, const CCAffineTransform& t)
{
    CCSize s;
    s.width = (float)((double)t.a * size.width + (double)t.c * size.height);
    s.height = (float)((double)t.b * size.width + (double)t.d * size.height);
    return s;
}

CCAffineTransform CCAffineTransformMakeIdentity()
{
    return __CCAffineTransformMake(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
}

// Filled by a call, so initializers of globals in other files may run before it is set;
// CCAffineTransformMakeIdentity() does not depend on that order.
extern const CCAffineTransform CCAffineTransformIdentity = CCAffineTransformMakeIdentity();

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& anAffineTransform)
{
    float top = rect.getMinY();
    float left = rect.getMinX();
    float right = rect.getMaxX();
    float bottom = rect.getMaxY();

    CCPoint topLeft = CCPointApplyAffineTransform(CCPointMake(left, top), anAffineTransform);
    CCPoint topRight = CCPointApplyAffineTransform(CCPointMake(right, top), anAffineTransform);
    CCPoint bottomLeft = CCPointApplyAffineTransform(CCPointMake(left, bottom), anAffineTransform);
    CCPoint bottomRight =
        CCPointApplyAffineTransform(CCPointMake(right, bottom), anAffineTransform);

    // The result is the upright box around the four moved corners. A 2 by 1 rectangle at the
    // origin, turned by 90 degrees, gives x -1, y 0, width 1, height 2.
    float minX = std::min(std::min(topLeft.x, topRight.x), std::min(bottomLeft.x, bottomRight.x));
    float maxX = std::max(std::max(topLeft.x, topRight.x), std::max(bottomLeft.x, bottomRight.x));
    float minY = std::min(std::min(topLeft.y, topRight.y), std::min(bottomLeft.y, bottomRight.y));
    float maxY = std::max(std::max(topLeft.y, topRight.y), std::max(bottomLeft.y, bottomRight.y));

    return CCRectMake(minX, minY, (maxX - minX), (maxY - minY));
}

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty)
{
    // The offset passes through the existing matrix: with a scale of 2 and tx 10, translating by 5
    // gives 10 + 2 * 5 = 20.
    return __CCAffineTransformMake(t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty,
                                   t.ty + t.b * tx + t.d * ty);
}

CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy)
{
    return __CCAffineTransformMake(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

// The angle is in radians; a positive one turns the x axis towards the y axis.
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float anAngle)
{
    float fSin = sinf(anAngle);
    float fCos = cosf(anAngle);

    return __CCAffineTransformMake(t.a * fCos + t.c * fSin, t.b * fCos + t.d * fSin,
                                   t.c * fCos - t.a * fSin, t.d * fCos - t.b * fSin, t.tx, t.ty);
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    // Order matters: scaling by 2 and then moving by 10 takes x 3 to 16, while the reverse order
    // takes it to 26.
    return __CCAffineTransformMake(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                                   t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                                   t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                                   t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    // Exact float comparison: transforms reached by different calculations can differ in the last
    // bit and count as unequal.
    return (t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx &&
            t1.ty == t2.ty);
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t)
{
    float determinant = t.a * t.d - t.b * t.c;
    if (determinant == 0.0f)
    {
        // A node scaled to zero has no inverse; answering the identity keeps callers
        // (touch tests, coordinate conversions) finite.
        return CCAffineTransformMakeIdentity();
    }
    float inv = 1 / determinant;
    // For scale 2 and tx 10 the determinant is 4, which gives scale 0.5 and tx -5, so 16 goes back
    // to 3.
    return __CCAffineTransformMake(inv * t.d, -inv * t.b, -inv * t.c, inv * t.a,
                                   inv * (t.c * t.ty - t.d * t.tx),
                                   inv * (t.b * t.tx - t.a * t.ty));
}

NS_CC_END
