/*
 * Declares a 2D affine transform as a plain struct of six floats, with free functions that make,
 * apply, combine and invert it. The functions take transforms by const reference and return new
 * values, so calls can be nested. Translate, Rotate and Scale add a step that acts before the
 * transform they are given.
 */
#ifndef __COCOA_CGAFFINETRANSFORM_H__
#define __COCOA_CGAFFINETRANSFORM_H__

#include "CCGeometry.h"

NS_CC_BEGIN

struct CCAffineTransform
{
    /* a and b say where the x axis goes, c and d where the y axis goes; tx and ty are added
       afterwards. */
    float a, b, c, d;
    float tx, ty;
};

CC_DLL CCAffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx,
                                                 float ty);
/* A macro, so the short name is replaced wherever this header is included, whatever the namespace. */
#define CCAffineTransformMake __CCAffineTransformMake

CC_DLL CCPoint __CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
#define CCPointApplyAffineTransform __CCPointApplyAffineTransform

CC_DLL CCSize __CCSizeApplyAffineTransform(const CCSize& size, const CCAffineTransform& t);
#define CCSizeApplyAffineTransform __CCSizeApplyAffineTransform

CC_DLL CCAffineTransform CCAffineTransformMakeIdentity();
CC_DLL CCRect CCRectApplyAffineTransform(const CCRect& rect,
                                         const CCAffineTransform& anAffineTransform);

CC_DLL CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty);
CC_DLL CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& aTransform,
                                                 float anAngle);
CC_DLL CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy);
/** t1 applied first, then t2. */
CC_DLL CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1,
                                                 const CCAffineTransform& t2);
CC_DLL bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1,
                                              const CCAffineTransform& t2);
/** The inverse; a singular transform gives the identity rather than infinities. */
CC_DLL CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);

extern CC_DLL const CCAffineTransform CCAffineTransformIdentity;

NS_CC_END

#endif
