/*
 * Declares the 2D vector type and its C-linkage functions, with kmMat3 only forward-declared so
 * that no matrix header is pulled in.
 */
#ifndef KAZMATH_VEC2_H
#define KAZMATH_VEC2_H

#include "utility.h"

struct kmMat3;

typedef struct kmVec2
{
    kmScalar x;
    kmScalar y;
} kmVec2;

#ifdef __cplusplus
extern "C" {
#endif

kmVec2* kmVec2Fill(kmVec2* pOut, kmScalar x, kmScalar y);
kmScalar kmVec2Length(const kmVec2* pIn);
/* Avoids the square root, which is enough when lengths are only compared. */
kmScalar kmVec2LengthSq(const kmVec2* pIn);
kmVec2* kmVec2Normalize(kmVec2* pOut, const kmVec2* pIn);
kmVec2* kmVec2Add(kmVec2* pOut, const kmVec2* pV1, const kmVec2* pV2);
kmScalar kmVec2Dot(const kmVec2* pV1, const kmVec2* pV2);
kmVec2* kmVec2Subtract(kmVec2* pOut, const kmVec2* pV1, const kmVec2* pV2);
kmVec2* kmVec2Transform(kmVec2* pOut, const kmVec2* pV1, const struct kmMat3* pM);
kmVec2* kmVec2Scale(kmVec2* pOut, const kmVec2* pIn, const kmScalar s);
/* Nonzero when both components differ by less than kmEpsilon. */
int kmVec2AreEqual(const kmVec2* p1, const kmVec2* p2);

#ifdef __cplusplus
}
#endif

#endif
