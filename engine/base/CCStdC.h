/*
 * Gathers the C headers the engine uses and supplies MIN and MAX where they are not defined.
 */
#ifndef __CC_STD_C_H__
#define __CC_STD_C_H__

#include <float.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <sys/time.h>
#include <stdint.h>

#ifndef MIN
#define MIN(x, y) (((x) > (y)) ? (y) : (x))
#endif

#ifndef MAX
#define MAX(x, y) (((x) < (y)) ? (y) : (x))
#endif

#endif
