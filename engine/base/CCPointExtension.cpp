/*
 * Implements vector arithmetic on points as functions without shared state, with angles in
 * radians. The angle functions normalize their inputs first, and the segment test and the
 * intersection point both build on ccpLineIntersect().
 */
#include "CCPointExtension.h"

#include <float.h>

#include "ccMacros.h"

NS_CC_BEGIN

#define kCCPointEpsilon FLT_EPSILON

float ccpLength(const CCPoint& v)
{
    return sqrtf(ccpLengthSQ(v));
}

float ccpDistance(const CCPoint& v1, const CCPoint& v2)
{
    return ccpLength(ccpSub(v1, v2));
}

CCPoint ccpNormalize(const CCPoint& v)
{
    float length = ccpLength(v);
    // A zero vector has no direction; without this test the division below would give infinity and
    // then NaN.
    if (length == 0.0f)
    {
        return CCPointZero;
    }
    return ccpMult(v, 1.0f / length);
}

CCPoint ccpForAngle(const float a)
{
    return ccp(cosf(a), sinf(a));
}

float ccpToAngle(const CCPoint& v)
{
    return atan2f(v.y, v.x);
}

CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha)
{
    return ccpAdd(ccpMult(a, 1.f - alpha), ccpMult(b, alpha));
}

float clampf(float value, float min_inclusive, float max_inclusive)
{
    if (min_inclusive > max_inclusive)
    {
        // Swapped limits are accepted: clampf(5, 10, 0) works on 0 to 10 and returns 5.
        CC_SWAP(min_inclusive, max_inclusive, float);
    }
    return value < min_inclusive ? min_inclusive : value < max_inclusive ? value : max_inclusive;
}

CCPoint ccpClamp(const CCPoint& p, const CCPoint& min_inclusive, const CCPoint& max_inclusive)
{
    return ccp(clampf(p.x, min_inclusive.x, max_inclusive.x),
               clampf(p.y, min_inclusive.y, max_inclusive.y));
}

bool ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float var)
{
    return a.fuzzyEquals(b, var);
}

float ccpAngleSigned(const CCPoint& a, const CCPoint& b)
{
    CCPoint a2 = ccpNormalize(a);
    CCPoint b2 = ccpNormalize(b);
    // The cross product gives the sign: from (1, 0) to (0, 1) is pi/2, the other way round -pi/2.
    float angle = atan2f(a2.x * b2.y - a2.y * b2.x, ccpDot(a2, b2));
    if (fabs(angle) < kCCPointEpsilon)
    {
        return 0.f;
    }
    return angle;
}

float ccpAngle(const CCPoint& a, const CCPoint& b)
{
    // Rounding can push the dot product just past 1, where acosf returns NaN, hence the clamp.
    float angle = acosf(clampf(ccpDot(ccpNormalize(a), ccpNormalize(b)), -1.f, 1.f));
    if (fabs(angle) < kCCPointEpsilon)
    {
        return 0.f;
    }
    return angle;
}

CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle)
{
    CCPoint r = ccpSub(v, pivot);
    float cosa = cosf(angle), sina = sinf(angle);
    // Keeps the old x, which the y line needs after r.x is overwritten.
    float t = r.x;
    r.x = t * cosa - r.y * sina + pivot.x;
    r.y = t * sina + r.y * cosa + pivot.y;
    return r;
}

bool ccpLineIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D,
                      float* S, float* T)
{
    // degenerate lines
    if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y))
    {
        return false;
    }
    const float BAx = B.x - A.x;
    const float BAy = B.y - A.y;
    const float DCx = D.x - C.x;
    const float DCy = D.y - C.y;
    const float ACx = A.x - C.x;
    const float ACy = A.y - C.y;

    // S and T are the positions along AB and CD. For A(0,0), B(2,0), C(1,-1), D(1,1), denom is 4
    // and s and t are 2, so both are 0.5 and the lines meet at (1,0).
    const float denom = DCy * BAx - DCx * BAy;
    const float s = DCx * ACy - DCy * ACx;
    const float t = BAx * ACy - BAy * ACx;

    if (denom == 0)
    {
        // parallel: they meet only when they lie on one line
        return s == 0 || t == 0;
    }
    if (S)
        *S = s / denom;
    if (T)
        *T = t / denom;
    return true;
}

bool ccpSegmentIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D)
{
    // Zero to one on both means the crossing lies within both segments, ends included.
    float S = 0, T = 0;
    return ccpLineIntersect(A, B, C, D, &S, &T) &&
           (S >= 0.0f && S <= 1.0f && T >= 0.0f && T <= 1.0f);
}

CCPoint ccpIntersectPoint(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D)
{
    float S = 0, T = 0;
    if (ccpLineIntersect(A, B, C, D, &S, &T))
    {
        // S may lie outside 0 to 1, as the lines count as endless here.
        return ccp(A.x + S * (B.x - A.x), A.y + S * (B.y - A.y));
    }
    return CCPointZero;
}

NS_CC_END
