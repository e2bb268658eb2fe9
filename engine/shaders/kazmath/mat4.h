/*
 * Declares the 4x4 matrix type and the C-linkage functions that build, combine, invert and compare
 * such matrices. Functions that produce a matrix take the destination pointer as their first
 * argument and return a kmMat4 pointer. The 3D vector type is only forward-declared, so this
 * header and the vector headers do not include one another.
 */
#ifndef KAZMATH_MAT4_H
#define KAZMATH_MAT4_H

#include "utility.h"

struct kmVec3;

/* Column-major 4x4 matrix, as GL expects: mat[12..14] hold the translation. */
typedef struct kmMat4
{
    /* The element at row r, column c is mat[c * 4 + r]. For example, row 1 of column 3 is mat[13],
       the y translation that kmVec3Transform adds. */
    kmScalar mat[16];
} kmMat4;

#ifdef __cplusplus
extern "C" {
#endif

kmMat4* kmMat4Fill(kmMat4* pOut, const kmScalar* pMat);
kmMat4* kmMat4Identity(kmMat4* pOut);
/* Null when the matrix cannot be inverted. */
kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM);
int kmMat4IsIdentity(const kmMat4* pIn);
kmMat4* kmMat4Transpose(kmMat4* pOut, const kmMat4* pIn);
/* pOut = pM1 * pM2; pOut may alias either operand. */
kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2);
kmMat4* kmMat4Assign(kmMat4* pOut, const kmMat4* pIn);
int kmMat4AreEqual(const kmMat4* pM1, const kmMat4* pM2);
kmMat4* kmMat4RotationX(kmMat4* pOut, const kmScalar radians);
kmMat4* kmMat4RotationY(kmMat4* pOut, const kmScalar radians);
kmMat4* kmMat4RotationZ(kmMat4* pOut, const kmScalar radians);
kmMat4* kmMat4RotationAxisAngle(kmMat4* pOut, const struct kmVec3* axis, kmScalar radians);
kmMat4* kmMat4Scaling(kmMat4* pOut, const kmScalar x, const kmScalar y, const kmScalar z);
kmMat4* kmMat4Translation(kmMat4* pOut, const kmScalar x, const kmScalar y, const kmScalar z);
kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, kmScalar fovY, kmScalar aspect, kmScalar zNear,
                                    kmScalar zFar);
kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, kmScalar left, kmScalar right, kmScalar bottom,
                                     kmScalar top, kmScalar nearVal, kmScalar farVal);
kmMat4* kmMat4LookAt(kmMat4* pOut, const struct kmVec3* pEye, const struct kmVec3* pCenter,
                     const struct kmVec3* pUp);

#ifdef __cplusplus
}
#endif

#endif
