/*
 * Builds, combines and compares 3x3 matrices, with rotation, scaling and translation laid out for
 * 2D points. Results go into the caller's pOut, which is also returned so that calls can be
 * nested.
 */
#include <string.h>
#include "kazmath/mat3.h"

kmMat3* kmMat3Fill(kmMat3* pOut, const kmScalar* pMat)
{
    memcpy(pOut->mat, pMat, sizeof(kmScalar) * 9);
    return pOut;
}

kmMat3* kmMat3Identity(kmMat3* pOut)
{
    memset(pOut->mat, 0, sizeof(kmScalar) * 9);
    pOut->mat[0] = pOut->mat[4] = pOut->mat[8] = 1.0f;
    return pOut;
}

int kmMat3IsIdentity(const kmMat3* pIn)
{
    static const kmScalar identity[] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    /* Compares exact bytes, whereas kmMat3AreEqual goes through kmAlmostEqual. */
    return memcmp(identity, pIn->mat, sizeof(identity)) == 0;
}

kmMat3* kmMat3Multiply(kmMat3* pOut, const kmMat3* pM1, const kmMat3* pM2)
{
    /* Collected locally so that pOut may be pM1 or pM2. */
    kmScalar r[9];
    const kmScalar* a = pM1->mat;
    const kmScalar* b = pM2->mat;
    int col, row;
    for (col = 0; col < 3; ++col)
    {
        for (row = 0; row < 3; ++row)
        {
            r[col * 3 + row] =
                a[row] * b[col * 3] + a[3 + row] * b[col * 3 + 1] + a[6 + row] * b[col * 3 + 2];
        }
    }
    memcpy(pOut->mat, r, sizeof(r));
    return pOut;
}

kmMat3* kmMat3Assign(kmMat3* pOut, const kmMat3* pIn)
{
    if (pOut != pIn)
    {
        memcpy(pOut->mat, pIn->mat, sizeof(kmScalar) * 9);
    }
    return pOut;
}

int kmMat3AreEqual(const kmMat3* pM1, const kmMat3* pM2)
{
    int i;
    if (pM1 == pM2)
    {
        return KM_TRUE;
    }
    for (i = 0; i < 9; ++i)
    {
        if (!kmAlmostEqual(pM1->mat[i], pM2->mat[i]))
        {
            return KM_FALSE;
        }
    }
    return KM_TRUE;
}

kmMat3* kmMat3Rotation(kmMat3* pOut, const kmScalar radians)
{
    kmMat3Identity(pOut);
    /* Elements 0 and 1 are where the x axis lands: a quarter turn gives about (0, 1). */
    pOut->mat[0] = cosf(radians);
    pOut->mat[1] = sinf(radians);
    pOut->mat[3] = -sinf(radians);
    pOut->mat[4] = cosf(radians);
    return pOut;
}

kmMat3* kmMat3Scaling(kmMat3* pOut, const kmScalar x, const kmScalar y)
{
    kmMat3Identity(pOut);
    pOut->mat[0] = x;
    pOut->mat[4] = y;
    return pOut;
}

kmMat3* kmMat3Translation(kmMat3* pOut, const kmScalar x, const kmScalar y)
{
    kmMat3Identity(pOut);
    /* The third column is multiplied by the point's third component, so (2, 3, 1) moves to (2 + x,
       3 + y, 1). */
    pOut->mat[6] = x;
    pOut->mat[7] = y;
    return pOut;
}
