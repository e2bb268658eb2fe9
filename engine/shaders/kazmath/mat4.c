/*
 * Builds, combines, inverts and compares 4x4 matrices held column by column, so element (row,
 * column) is at column * 4 + row and a translation sits in 12 to 14. Most builders start from
 * kmMat4Identity and overwrite just the elements they need. Results go into the caller's pOut,
 * which is also returned; the inverse and the perspective projection return null instead when no
 * result exists. Products apply the right-hand matrix to a point first, an order that kmMat4LookAt
 * relies on.
 */
#include <string.h>
#include "kazmath/mat4.h"
#include "kazmath/vec3.h"

kmMat4* kmMat4Fill(kmMat4* pOut, const kmScalar* pMat)
{
    memcpy(pOut->mat, pMat, sizeof(kmScalar) * 16);
    return pOut;
}

kmMat4* kmMat4Identity(kmMat4* pOut)
{
    memset(pOut->mat, 0, sizeof(kmScalar) * 16);
    pOut->mat[0] = pOut->mat[5] = pOut->mat[10] = pOut->mat[15] = 1.0f;
    return pOut;
}

/* Cofactor expansion; the determinant decides invertibility. */
kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM)
{
    const kmScalar* m = pM->mat;
    /* Gathered apart from pOut, so a matrix can be inverted in place. */
    kmScalar inv[16];
    kmScalar det;
    int i;

    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    /* Multiplies the first column of the input by the first row of the cofactor results. For a
       scaling by 2, 4, 5, inv[0] is 4 * 5 * 1 = 20 and det is 2 * 20 = 40, so element 0 ends as 20
       / 40 = 0.5. */
    det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    /* A singular matrix returns null with pOut untouched, so callers need to check the result
       before using it. */
    if (det == 0.0f)
    {
        return 0;
    }
    det = 1.0f / det;
    for (i = 0; i < 16; ++i)
    {
        pOut->mat[i] = inv[i] * det;
    }
    return pOut;
}

int kmMat4IsIdentity(const kmMat4* pIn)
{
    static const kmScalar identity[] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                        0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    /* Matches exact bytes; a matrix that is only nearly the identity gives 0 here. */
    return memcmp(identity, pIn->mat, sizeof(identity)) == 0;
}

kmMat4* kmMat4Transpose(kmMat4* pOut, const kmMat4* pIn)
{
    /* Writing straight into pOut would overwrite elements still to be read when pOut is pIn. */
    kmScalar t[16];
    int x, z;
    for (z = 0; z < 4; ++z)
    {
        for (x = 0; x < 4; ++x)
        {
            t[(z * 4) + x] = pIn->mat[(x * 4) + z];
        }
    }
    memcpy(pOut->mat, t, sizeof(t));
    return pOut;
}

kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2)
{
    kmScalar r[16];
    const kmScalar* a = pM1->mat;
    const kmScalar* b = pM2->mat;
    int col, row;
    for (col = 0; col < 4; ++col)
    {
        for (row = 0; row < 4; ++row)
        {
            /* Row of pM1 times column of pM2. With pM1 scaling by 2 and pM2 translating x by 3,
               r[12] is 2 * 3 = 6, so the translation is scaled too. The local r lets pOut be
               either input, as kmGLMultMatrix needs. */
            r[col * 4 + row] = a[row] * b[col * 4] + a[4 + row] * b[col * 4 + 1] +
                               a[8 + row] * b[col * 4 + 2] + a[12 + row] * b[col * 4 + 3];
        }
    }
    memcpy(pOut->mat, r, sizeof(r));
    return pOut;
}

kmMat4* kmMat4Assign(kmMat4* pOut, const kmMat4* pIn)
{
    /* memcpy does not allow overlapping ranges, so assigning a matrix to itself is skipped. */
    if (pOut != pIn)
    {
        memcpy(pOut->mat, pIn->mat, sizeof(kmScalar) * 16);
    }
    return pOut;
}

int kmMat4AreEqual(const kmMat4* pM1, const kmMat4* pM2)
{
    int i;
    if (pM1 == pM2)
    {
        return KM_TRUE;
    }
    for (i = 0; i < 16; ++i)
    {
        /* One element outside kmAlmostEqual's tolerance is enough to make the matrices differ. */
        if (!kmAlmostEqual(pM1->mat[i], pM2->mat[i]))
        {
            return KM_FALSE;
        }
    }
    return KM_TRUE;
}

/* A positive quarter turn carries the y axis onto z: elements 5 and 6 become about 0 and 1. */
kmMat4* kmMat4RotationX(kmMat4* pOut, const kmScalar radians)
{
    kmMat4Identity(pOut);
    pOut->mat[5] = cosf(radians);
    pOut->mat[6] = sinf(radians);
    pOut->mat[9] = -sinf(radians);
    pOut->mat[10] = cosf(radians);
    return pOut;
}

/* The minus sign is on element 2 here, so that a positive quarter turn carries z onto x and x onto
   -z. */
kmMat4* kmMat4RotationY(kmMat4* pOut, const kmScalar radians)
{
    kmMat4Identity(pOut);
    pOut->mat[0] = cosf(radians);
    pOut->mat[2] = -sinf(radians);
    pOut->mat[8] = sinf(radians);
    pOut->mat[10] = cosf(radians);
    return pOut;
}

kmMat4* kmMat4RotationZ(kmMat4* pOut, const kmScalar radians)
{
    kmMat4Identity(pOut);
    pOut->mat[0] = cosf(radians);
    pOut->mat[1] = sinf(radians);
    pOut->mat[4] = -sinf(radians);
    pOut->mat[5] = cosf(radians);
    return pOut;
}

kmMat4* kmMat4RotationAxisAngle(kmMat4* pOut, const kmVec3* axis, kmScalar radians)
{
    kmScalar c = cosf(radians);
    kmScalar s = sinf(radians);
    kmVec3 n;
    /* The formula below holds for a unit axis only. An axis of (0, 0, 5) becomes (0, 0, 1), and
       the result then equals kmMat4RotationZ: element 10 is c + (1 - c) = 1. */
    kmVec3Normalize(&n, axis);

    kmMat4Identity(pOut);
    pOut->mat[0] = c + n.x * n.x * (1 - c);
    pOut->mat[1] = n.y * n.x * (1 - c) + n.z * s;
    pOut->mat[2] = n.z * n.x * (1 - c) - n.y * s;
    pOut->mat[4] = n.x * n.y * (1 - c) - n.z * s;
    pOut->mat[5] = c + n.y * n.y * (1 - c);
    pOut->mat[6] = n.z * n.y * (1 - c) + n.x * s;
    pOut->mat[8] = n.x * n.z * (1 - c) + n.y * s;
    pOut->mat[9] = n.y * n.z * (1 - c) - n.x * s;
    pOut->mat[10] = c + n.z * n.z * (1 - c);
    return pOut;
}

kmMat4* kmMat4Scaling(kmMat4* pOut, const kmScalar x, const kmScalar y, const kmScalar z)
{
    kmMat4Identity(pOut);
    pOut->mat[0] = x;
    pOut->mat[5] = y;
    pOut->mat[10] = z;
    return pOut;
}

kmMat4* kmMat4Translation(kmMat4* pOut, const kmScalar x, const kmScalar y, const kmScalar z)
{
    kmMat4Identity(pOut);
    pOut->mat[12] = x;
    pOut->mat[13] = y;
    pOut->mat[14] = z;
    return pOut;
}

/* fovY in degrees, as gluPerspective takes it. */
kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, kmScalar fovY, kmScalar aspect, kmScalar zNear,
                                    kmScalar zFar)
{
    kmScalar r = kmDegreesToRadians(fovY / 2);
    kmScalar deltaZ = zFar - zNear;
    kmScalar s = sinf(r);
    kmScalar cotangent;

    /* These three would be divisors below; the check comes before pOut is written, so a refused
       call leaves it unchanged. */
    if (deltaZ == 0 || s == 0 || aspect == 0)
    {
        return 0;
    }
    /* At fovY 90 the half angle is 45 degrees and the cotangent 1; with aspect 2, x is scaled by
       0.5 and y by 1. */
    cotangent = cosf(r) / s;

    kmMat4Identity(pOut);
    pOut->mat[0] = cotangent / aspect;
    pOut->mat[5] = cotangent;
    pOut->mat[10] = -(zFar + zNear) / deltaZ;
    /* Puts -z into w, so that GL's division by w shrinks distant points. With zNear 1 and zFar 3,
       elements 10 and 14 are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. */
    pOut->mat[11] = -1;
    pOut->mat[14] = -2 * zNear * zFar / deltaZ;
    /* Clears the 1 left by the identity, which would otherwise be added to w. */
    pOut->mat[15] = 0;
    return pOut;
}

kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, kmScalar left, kmScalar right, kmScalar bottom,
                                     kmScalar top, kmScalar nearVal, kmScalar farVal)
{
    /* Maps each range to -1..1, and its two bounds must differ because their difference is a
       divisor. With left 0 and right 480, tx is -1 and the scale 2 / 480, so x = 0 lands on -1 and
       x = 480 on 1. */
    kmScalar tx = -((right + left) / (right - left));
    kmScalar ty = -((top + bottom) / (top - bottom));
    kmScalar tz = -((farVal + nearVal) / (farVal - nearVal));

    kmMat4Identity(pOut);
    pOut->mat[0] = 2 / (right - left);
    pOut->mat[5] = 2 / (top - bottom);
    pOut->mat[10] = -2 / (farVal - nearVal);
    pOut->mat[12] = tx;
    pOut->mat[13] = ty;
    pOut->mat[14] = tz;
    return pOut;
}

kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp)
{
    kmVec3 f, up, s, u;
    kmMat4 translate;

    kmVec3Subtract(&f, pCenter, pEye);
    kmVec3Normalize(&f, &f);

    kmVec3Assign(&up, pUp);
    kmVec3Normalize(&up, &up);

    /* s points to the viewer's right. pUp must not be parallel to the view direction, or this
       product is zero and gives no axis. */
    kmVec3Cross(&s, &f, &up);
    kmVec3Normalize(&s, &s);

    /* Recomputes up at right angles to both, so pUp may be tilted. For an eye at (0, 0, 5) looking
       at the origin with up (0, 1, 0), f is (0, 0, -1), s is (1, 0, 0) and u is (0, 1, 0). */
    kmVec3Cross(&u, &s, &f);
    kmVec3Normalize(&s, &s);

    kmMat4Identity(pOut);
    /* The axes are written as rows, which turns world directions into view directions; f is
       negated because the view looks down -z. */
    pOut->mat[0] = s.x;
    pOut->mat[4] = s.y;
    pOut->mat[8] = s.z;
    pOut->mat[1] = u.x;
    pOut->mat[5] = u.y;
    pOut->mat[9] = u.z;
    pOut->mat[2] = -f.x;
    pOut->mat[6] = -f.y;
    pOut->mat[10] = -f.z;

    kmMat4Translation(&translate, -pEye->x, -pEye->y, -pEye->z);
    /* The translation is on the right so that points are moved relative to the eye before being
       rotated. */
    kmMat4Multiply(pOut, pOut, &translate);
    return pOut;
}
