/*
 * Declares the four-component vector type and its C-linkage functions, with kmMat4 only
 * forward-declared so that no matrix header is pulled in.
 */
#ifndef KAZMATH_VEC4_H
#define KAZMATH_VEC4_H

#include "utility.h"

struct kmMat4;

typedef struct kmVec4
{
    kmScalar x;
    kmScalar y;
    kmScalar z;
    kmScalar w;
} kmVec4;

#ifdef __cplusplus
extern "C" {
#endif

kmVec4* kmVec4Fill(kmVec4* pOut, kmScalar x, kmScalar y, kmScalar z, kmScalar w);
kmVec4* kmVec4Add(kmVec4* pOut, const kmVec4* pV1, const kmVec4* pV2);
kmScalar kmVec4Dot(const kmVec4* pV1, const kmVec4* pV2);
kmScalar kmVec4Length(const kmVec4* pIn);
kmScalar kmVec4LengthSq(const kmVec4* pIn);
/* The length used here includes w. */
kmVec4* kmVec4Normalize(kmVec4* pOut, const kmVec4* pIn);
kmVec4* kmVec4Scale(kmVec4* pOut, const kmVec4* pIn, const kmScalar s);
kmVec4* kmVec4Subtract(kmVec4* pOut, const kmVec4* pV1, const kmVec4* pV2);
/* Unlike kmVec3TransformCoord, this returns the transformed w and leaves any division to the
   caller. */
kmVec4* kmVec4Transform(kmVec4* pOut, const kmVec4* pV, const struct kmMat4* pM);
/* Nonzero only when all four components lie within kmEpsilon. */
int kmVec4AreEqual(const kmVec4* p1, const kmVec4* p2);
kmVec4* kmVec4Assign(kmVec4* pOut, const kmVec4* pIn);

#ifdef __cplusplus
}
#endif

#endif
