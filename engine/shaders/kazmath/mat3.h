/*
 * Declares the 3x3 matrix type and its C-linkage functions, in which the caller owns the matrices
 * and the result comes first.
 */
#ifndef KAZMATH_MAT3_H
#define KAZMATH_MAT3_H

#include "utility.h"

struct kmVec2;

/* Column-major, as GL expects. */
typedef struct kmMat3
{
    /* Row r of column c is at c * 3 + r, so mat[6] and mat[7] hold a 2D translation. */
    kmScalar mat[9];
} kmMat3;

#ifdef __cplusplus
extern "C" {
#endif

kmMat3* kmMat3Fill(kmMat3* pOut, const kmScalar* pMat);
kmMat3* kmMat3Identity(kmMat3* pOut);
int kmMat3IsIdentity(const kmMat3* pIn);
kmMat3* kmMat3Multiply(kmMat3* pOut, const kmMat3* pM1, const kmMat3* pM2);
kmMat3* kmMat3Assign(kmMat3* pOut, const kmMat3* pIn);
int kmMat3AreEqual(const kmMat3* pM1, const kmMat3* pM2);
kmMat3* kmMat3Rotation(kmMat3* pOut, const kmScalar radians);
kmMat3* kmMat3Scaling(kmMat3* pOut, const kmScalar x, const kmScalar y);
kmMat3* kmMat3Translation(kmMat3* pOut, const kmScalar x, const kmScalar y);

#ifdef __cplusplus
}
#endif

#endif
