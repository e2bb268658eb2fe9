/*
 * Does small vector arithmetic on CCPoint. The inline helpers leave their operands unchanged and
 * return a new point or a float, using only basic arithmetic, and the larger ones are built from
 * the smaller: ccpSub and ccpDot lead to squared distances, ccpDot and ccpMult to projection. The
 * functions declared after them are ordinary linked ones.
 */
#ifndef __SUPPORT_CGPOINTEXTENSION_H__
#define __SUPPORT_CGPOINTEXTENSION_H__

#include "CCGeometry.h"
#include <math.h>

NS_CC_BEGIN

#define ccp(__X__, __Y__) CCPointMake((float)(__X__), (float)(__Y__))

static inline CCPoint ccpNeg(const CCPoint& v)
{
    return ccp(-v.x, -v.y);
}
static inline CCPoint ccpAdd(const CCPoint& v1, const CCPoint& v2)
{
    return ccp(v1.x + v2.x, v1.y + v2.y);
}
static inline CCPoint ccpSub(const CCPoint& v1, const CCPoint& v2)
{
    return ccp(v1.x - v2.x, v1.y - v2.y);
}
static inline CCPoint ccpMult(const CCPoint& v, const float s)
{
    return ccp(v.x * s, v.y * s);
}
static inline CCPoint ccpMidpoint(const CCPoint& v1, const CCPoint& v2)
{
    return ccpMult(ccpAdd(v1, v2), 0.5f);
}
static inline float ccpDot(const CCPoint& v1, const CCPoint& v2)
{
    return v1.x * v2.x + v1.y * v2.y;
}
/* Positive when v2 lies counter-clockwise from v1 with y pointing up, negative when clockwise,
   zero when parallel: (1,0) and (0,1) give 1. */
static inline float ccpCross(const CCPoint& v1, const CCPoint& v2)
{
    return v1.x * v2.y - v1.y * v2.x;
}
static inline CCPoint ccpPerp(const CCPoint& v)
{
    return ccp(-v.y, v.x);
}
static inline CCPoint ccpRPerp(const CCPoint& v)
{
    return ccp(v.y, -v.x);
}
/* Scales v2 by the share of v1 that lies along it: (3,4) onto (2,0) gives 6/4 = 1.5, hence (3,0).
   v2 must not be the zero vector, as its squared length is the divisor. */
static inline CCPoint ccpProject(const CCPoint& v1, const CCPoint& v2)
{
    return ccpMult(v2, ccpDot(v1, v2) / ccpDot(v2, v2));
}
/* Multiplies the points as complex numbers, which adds their angles and multiplies their lengths.
   Pass a unit v2 for a pure rotation: (1,0) by (0,1) gives (0,1). */
static inline CCPoint ccpRotate(const CCPoint& v1, const CCPoint& v2)
{
    return ccp(v1.x * v2.x - v1.y * v2.y, v1.x * v2.y + v1.y * v2.x);
}
/* Multiplies by the conjugate of v2, so its angle is subtracted: (0,1) by (0,1) gives (1,0). It
   undoes ccpRotate exactly only for a unit v2. */
static inline CCPoint ccpUnrotate(const CCPoint& v1, const CCPoint& v2)
{
    return ccp(v1.x * v2.x + v1.y * v2.y, v1.y * v2.x - v1.x * v2.y);
}
/* Spares the square root; compare it with a squared limit. */
static inline float ccpLengthSQ(const CCPoint& v)
{
    return ccpDot(v, v);
}
static inline float ccpDistanceSQ(const CCPoint p1, const CCPoint p2)
{
    return ccpLengthSQ(ccpSub(p1, p2));
}
static inline CCPoint ccpFromSize(const CCSize& s)
{
    return ccp(s.width, s.height);
}
static inline CCPoint ccpCompMult(const CCPoint& a, const CCPoint& b)
{
    return ccp(a.x * b.x, a.y * b.y);
}

float CC_DLL ccpLength(const CCPoint& v);
float CC_DLL ccpDistance(const CCPoint& v1, const CCPoint& v2);
/** The unit vector along v; the zero vector stays zero instead of dividing by zero. */
CCPoint CC_DLL ccpNormalize(const CCPoint& v);
CCPoint CC_DLL ccpForAngle(const float a);
float CC_DLL ccpToAngle(const CCPoint& v);
float CC_DLL clampf(float value, float min_inclusive, float max_inclusive);
CCPoint CC_DLL ccpClamp(const CCPoint& p, const CCPoint& from, const CCPoint& to);
CCPoint CC_DLL ccpLerp(const CCPoint& a, const CCPoint& b, float alpha);
bool CC_DLL ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float variance);
float CC_DLL ccpAngleSigned(const CCPoint& a, const CCPoint& b);
float CC_DLL ccpAngle(const CCPoint& a, const CCPoint& b);
CCPoint CC_DLL ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle);
/** Whether lines A-B and C-D meet; S and T are the hit parameters along each line. */
bool CC_DLL ccpLineIntersect(const CCPoint& p1, const CCPoint& p2, const CCPoint& p3,
                             const CCPoint& p4, float* s, float* t);
bool CC_DLL ccpSegmentIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C,
                                const CCPoint& D);
CCPoint CC_DLL ccpIntersectPoint(const CCPoint& A, const CCPoint& B, const CCPoint& C,
                                 const CCPoint& D);

NS_CC_END

#endif
