#ifndef KAZMATH_KAZMATH_H
#define KAZMATH_KAZMATH_H

#include "kazmath/utility.h"
#include "kazmath/vec2.h"
#include "kazmath/vec3.h"
#include "kazmath/vec4.h"
#include "kazmath/mat3.h"
#include "kazmath/mat4.h"

#endif
