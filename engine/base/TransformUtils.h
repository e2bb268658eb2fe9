#ifndef __SUPPORT_TRANSFORM_UTILS_H__
#define __SUPPORT_TRANSFORM_UTILS_H__

// An affine transform as a 4x4 GL matrix (column major) and back.

namespace cocos2d {

struct CCAffineTransform;

void CGAffineToGL(const CCAffineTransform* t, float* m);
void GLToCGAffine(const float* m, CCAffineTransform* t);

}

#endif
