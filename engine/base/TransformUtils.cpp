/*
 * Copies the six affine coefficients into or out of a caller-supplied array of sixteen floats.
 */
#include "TransformUtils.h"

#include "CCAffineTransform.h"

namespace cocos2d {

void CGAffineToGL(const CCAffineTransform* t, float* m)
{
    // | a c 0 tx |
    // | b d 0 ty |
    // | 0 0 1 0  |
    // | 0 0 0 1  |
    m[2] = m[3] = m[6] = m[7] = m[8] = m[9] = m[11] = m[14] = 0.0f;
    m[10] = m[15] = 1.0f;
    m[0] = t->a;
    m[4] = t->c;
    // Index is column * 4 + row, so tx (column 3, row 0) lands at 12.
    m[12] = t->tx;
    m[1] = t->b;
    m[5] = t->d;
    m[13] = t->ty;
}

// Reads six elements only; any z or perspective terms in m are dropped.
void GLToCGAffine(const float* m, CCAffineTransform* t)
{
    t->a = m[0];
    t->c = m[4];
    t->tx = m[12];
    t->b = m[1];
    t->d = m[5];
    t->ty = m[13];
}

}
