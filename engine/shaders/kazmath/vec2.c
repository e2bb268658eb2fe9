/*
 * Implements 2D vector arithmetic on structs supplied by the caller. Functions that produce a
 * vector write it through pOut and return that pointer, so calls can be nested. Pointers must not
 * be null.
 */
#include "kazmath/vec2.h"
#include "kazmath/mat3.h"

kmVec2* kmVec2Fill(kmVec2* pOut, kmScalar x, kmScalar y)
{
    pOut->x = x;
    pOut->y = y;
    return pOut;
}

kmScalar kmVec2Length(const kmVec2* pIn)
{
    return sqrtf(kmVec2LengthSq(pIn));
}

kmScalar kmVec2LengthSq(const kmVec2* pIn)
{
    return pIn->x * pIn->x + pIn->y * pIn->y;
}

/* A zero vector stays (0, 0) instead of causing a division by zero. For (3, 4) the length is 5 and
   the result (0.6, 0.8). */
kmVec2* kmVec2Normalize(kmVec2* pOut, const kmVec2* pIn)
{
    kmScalar length = kmVec2Length(pIn);
    kmScalar l = length > 0.0f ? 1.0f / length : 0.0f;
    pOut->x = pIn->x * l;
    pOut->y = pIn->y * l;
    return pOut;
}

kmVec2* kmVec2Add(kmVec2* pOut, const kmVec2* pV1, const kmVec2* pV2)
{
    pOut->x = pV1->x + pV2->x;
    pOut->y = pV1->y + pV2->y;
    return pOut;
}

kmScalar kmVec2Dot(const kmVec2* pV1, const kmVec2* pV2)
{
    return pV1->x * pV2->x + pV1->y * pV2->y;
}

kmVec2* kmVec2Subtract(kmVec2* pOut, const kmVec2* pV1, const kmVec2* pV2)
{
    pOut->x = pV1->x - pV2->x;
    pOut->y = pV1->y - pV2->y;
    return pOut;
}

kmVec2* kmVec2Transform(kmVec2* pOut, const kmVec2* pV, const kmMat3* pM)
{
    /* Treats pV as the point (x, y, 1), so mat[6] and mat[7] translate. Both sums are finished
       before pOut is written, because it may be pV itself. */
    kmScalar x = pV->x * pM->mat[0] + pV->y * pM->mat[3] + pM->mat[6];
    kmScalar y = pV->x * pM->mat[1] + pV->y * pM->mat[4] + pM->mat[7];
    pOut->x = x;
    pOut->y = y;
    return pOut;
}

kmVec2* kmVec2Scale(kmVec2* pOut, const kmVec2* pIn, const kmScalar s)
{
    pOut->x = pIn->x * s;
    pOut->y = pIn->y * s;
    return pOut;
}

int kmVec2AreEqual(const kmVec2* p1, const kmVec2* p2)
{
    return kmAlmostEqual(p1->x, p2->x) && kmAlmostEqual(p1->y, p2->y);
}
