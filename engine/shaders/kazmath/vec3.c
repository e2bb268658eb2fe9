/*
 * Implements 3D vector arithmetic and three ways of applying a 4x4 matrix to a vector. Apart from
 * plain assignment, vector results are stored by kmVec3Fill; its arguments are evaluated before it
 * writes, so pOut may be one of the input vectors. Pointers must not be null.
 */
#include "kazmath/vec3.h"
#include "kazmath/mat4.h"

kmVec3* kmVec3Fill(kmVec3* pOut, kmScalar x, kmScalar y, kmScalar z)
{
    pOut->x = x;
    pOut->y = y;
    pOut->z = z;
    return pOut;
}

kmScalar kmVec3Length(const kmVec3* pIn)
{
    return sqrtf(kmVec3LengthSq(pIn));
}

kmScalar kmVec3LengthSq(const kmVec3* pIn)
{
    return pIn->x * pIn->x + pIn->y * pIn->y + pIn->z * pIn->z;
}

kmVec3* kmVec3Normalize(kmVec3* pOut, const kmVec3* pIn)
{
    kmScalar length = kmVec3Length(pIn);
    /* A zero vector has no direction, so the factor 0 keeps it zero. */
    kmScalar l = length > 0.0f ? 1.0f / length : 0.0f;
    return kmVec3Fill(pOut, pIn->x * l, pIn->y * l, pIn->z * l);
}

/* The order of operands matters: (1, 0, 0) x (0, 1, 0) gives (0, 0, 1), and swapping them flips
   the sign. */
kmVec3* kmVec3Cross(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2)
{
    kmScalar x = pV1->y * pV2->z - pV1->z * pV2->y;
    kmScalar y = pV1->z * pV2->x - pV1->x * pV2->z;
    kmScalar z = pV1->x * pV2->y - pV1->y * pV2->x;
    return kmVec3Fill(pOut, x, y, z);
}

kmScalar kmVec3Dot(const kmVec3* pV1, const kmVec3* pV2)
{
    return pV1->x * pV2->x + pV1->y * pV2->y + pV1->z * pV2->z;
}

kmVec3* kmVec3Add(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2)
{
    return kmVec3Fill(pOut, pV1->x + pV2->x, pV1->y + pV2->y, pV1->z + pV2->z);
}

kmVec3* kmVec3Subtract(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2)
{
    return kmVec3Fill(pOut, pV1->x - pV2->x, pV1->y - pV2->y, pV1->z - pV2->z);
}

/* The matrix's fourth row is not read, so a projection that depends on w needs
   kmVec3TransformCoord. */
kmVec3* kmVec3Transform(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM)
{
    const kmScalar* m = pM->mat;
    kmScalar x = pV->x * m[0] + pV->y * m[4] + pV->z * m[8] + m[12];
    kmScalar y = pV->x * m[1] + pV->y * m[5] + pV->z * m[9] + m[13];
    kmScalar z = pV->x * m[2] + pV->y * m[6] + pV->z * m[10] + m[14];
    return kmVec3Fill(pOut, x, y, z);
}

kmVec3* kmVec3TransformCoord(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM)
{
    const kmScalar* m = pM->mat;
    kmScalar w = pV->x * m[3] + pV->y * m[7] + pV->z * m[11] + m[15];
    kmVec3 t;
    kmVec3Transform(&t, pV, pM);
    /* With w exactly 0 the division is impossible, so the undivided point is returned. Otherwise
       (2, 4, 6) with w = 2 becomes (1, 2, 3). */
    if (w == 0.0f)
    {
        return kmVec3Assign(pOut, &t);
    }
    return kmVec3Fill(pOut, t.x / w, t.y / w, t.z / w);
}

/* Leaving out m[12..14] cancels translation. The result is not renormalised, so a scaling matrix
   changes its length. */
kmVec3* kmVec3TransformNormal(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM)
{
    const kmScalar* m = pM->mat;
    kmScalar x = pV->x * m[0] + pV->y * m[4] + pV->z * m[8];
    kmScalar y = pV->x * m[1] + pV->y * m[5] + pV->z * m[9];
    kmScalar z = pV->x * m[2] + pV->y * m[6] + pV->z * m[10];
    return kmVec3Fill(pOut, x, y, z);
}

kmVec3* kmVec3Scale(kmVec3* pOut, const kmVec3* pIn, const kmScalar s)
{
    return kmVec3Fill(pOut, pIn->x * s, pIn->y * s, pIn->z * s);
}

/* Closeness does not chain: 0 matches 0.01 and 0.01 matches 0.02, yet 0 and 0.02 differ by more
   than kmEpsilon. */
int kmVec3AreEqual(const kmVec3* p1, const kmVec3* p2)
{
    return kmAlmostEqual(p1->x, p2->x) && kmAlmostEqual(p1->y, p2->y) &&
           kmAlmostEqual(p1->z, p2->z);
}

kmVec3* kmVec3Assign(kmVec3* pOut, const kmVec3* pIn)
{
    if (pOut != pIn)
    {
        *pOut = *pIn;
    }
    return pOut;
}

kmVec3* kmVec3Zero(kmVec3* pOut)
{
    return kmVec3Fill(pOut, 0.0f, 0.0f, 0.0f);
}
