/*
 * Sets the scalar and boolean types, angle constants and tolerance shared by the vector and matrix
 * code.
 */
#ifndef KAZMATH_UTILITY_H
#define KAZMATH_UTILITY_H

#include <math.h>

#ifndef kmScalar
/* May be predefined, but all files must then agree, since it fixes the struct layouts. */
#define kmScalar float
#endif

#ifndef kmBool
#define kmBool unsigned char
#endif

#ifndef KM_TRUE
#define KM_TRUE 1
#endif
#ifndef KM_FALSE
#define KM_FALSE 0
#endif

#define kmPI 3.141592f
#define kmPIOver180 0.017453f
#define kmPIUnder180 57.295779f
/* An absolute tolerance of 0.015625, not scaled to the operands. */
#define kmEpsilon (1.0f / 64.0f)

#ifdef __cplusplus
extern "C" {
#endif

kmScalar kmSQR(kmScalar s);
kmScalar kmDegreesToRadians(kmScalar degrees);
kmScalar kmRadiansToDegrees(kmScalar radians);
kmScalar kmMin(kmScalar lhs, kmScalar rhs);
kmScalar kmMax(kmScalar lhs, kmScalar rhs);
kmBool kmAlmostEqual(kmScalar lhs, kmScalar rhs);

#ifdef __cplusplus
}
#endif

#endif
