/*
 * Small scalar helpers; the vector equality functions rest on kmAlmostEqual.
 */
#include "kazmath/utility.h"

kmScalar kmSQR(kmScalar s)
{
    return s * s;
}

kmScalar kmDegreesToRadians(kmScalar degrees)
{
    return degrees * kmPIOver180;
}

kmScalar kmRadiansToDegrees(kmScalar radians)
{
    return radians * kmPIUnder180;
}

kmScalar kmMin(kmScalar lhs, kmScalar rhs)
{
    return lhs < rhs ? lhs : rhs;
}

kmScalar kmMax(kmScalar lhs, kmScalar rhs)
{
    return lhs > rhs ? lhs : rhs;
}

/* Both bounds are strict, so values exactly 1/64 apart are unequal, and NaN equals nothing. */
kmBool kmAlmostEqual(kmScalar lhs, kmScalar rhs)
{
    return (lhs + kmEpsilon > rhs && lhs - kmEpsilon < rhs);
}
