/*
 * Implements arithmetic on four-component vectors, treating w like the other three in sums,
 * lengths and comparisons. Results other than plain assignment pass through kmVec4Fill, which
 * receives finished values, so pOut may be one of the input vectors.
 */
#include "kazmath/vec4.h"
#include "kazmath/mat4.h"

kmVec4* kmVec4Fill(kmVec4* pOut, kmScalar x, kmScalar y, kmScalar z, kmScalar w)
{
    pOut->x = x;
    pOut->y = y;
    pOut->z = z;
    pOut->w = w;
    return pOut;
}

kmVec4* kmVec4Add(kmVec4* pOut, const kmVec4* pV1, const kmVec4* pV2)
{
    return kmVec4Fill(pOut, pV1->x + pV2->x, pV1->y + pV2->y, pV1->z + pV2->z, pV1->w + pV2->w);
}

kmScalar kmVec4Dot(const kmVec4* pV1, const kmVec4* pV2)
{
    return pV1->x * pV2->x + pV1->y * pV2->y + pV1->z * pV2->z + pV1->w * pV2->w;
}

kmScalar kmVec4Length(const kmVec4* pIn)
{
    return sqrtf(kmVec4LengthSq(pIn));
}

kmScalar kmVec4LengthSq(const kmVec4* pIn)
{
    return kmVec4Dot(pIn, pIn);
}

/* Divides by the length over all four components, w included, so this is not a perspective divide.
   A zero vector stays zero. */
kmVec4* kmVec4Normalize(kmVec4* pOut, const kmVec4* pIn)
{
    kmScalar length = kmVec4Length(pIn);
    kmScalar l = length > 0.0f ? 1.0f / length : 0.0f;
    return kmVec4Fill(pOut, pIn->x * l, pIn->y * l, pIn->z * l, pIn->w * l);
}

kmVec4* kmVec4Scale(kmVec4* pOut, const kmVec4* pIn, const kmScalar s)
{
    return kmVec4Fill(pOut, pIn->x * s, pIn->y * s, pIn->z * s, pIn->w * s);
}

kmVec4* kmVec4Subtract(kmVec4* pOut, const kmVec4* pV1, const kmVec4* pV2)
{
    return kmVec4Fill(pOut, pV1->x - pV2->x, pV1->y - pV2->y, pV1->z - pV2->z, pV1->w - pV2->w);
}

/* Takes w from the vector, so translation in m[12..14] is scaled by it: w = 1 moves a point fully,
   w = 0 leaves a direction unmoved. The resulting w is kept and not divided out. */
kmVec4* kmVec4Transform(kmVec4* pOut, const kmVec4* pV, const kmMat4* pM)
{
    const kmScalar* m = pM->mat;
    kmScalar x = pV->x * m[0] + pV->y * m[4] + pV->z * m[8] + pV->w * m[12];
    kmScalar y = pV->x * m[1] + pV->y * m[5] + pV->z * m[9] + pV->w * m[13];
    kmScalar z = pV->x * m[2] + pV->y * m[6] + pV->z * m[10] + pV->w * m[14];
    kmScalar w = pV->x * m[3] + pV->y * m[7] + pV->z * m[11] + pV->w * m[15];
    return kmVec4Fill(pOut, x, y, z, w);
}

int kmVec4AreEqual(const kmVec4* p1, const kmVec4* p2)
{
    return kmAlmostEqual(p1->x, p2->x) && kmAlmostEqual(p1->y, p2->y) &&
           kmAlmostEqual(p1->z, p2->z) && kmAlmostEqual(p1->w, p2->w);
}

kmVec4* kmVec4Assign(kmVec4* pOut, const kmVec4* pIn)
{
    /* Assigning a vector to itself needs no copy. */
    if (pOut != pIn)
    {
        *pOut = *pIn;
    }
    return pOut;
}
