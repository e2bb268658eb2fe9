#ifndef TESTS_COMMON_HOSTILEPICTURES_H
#define TESTS_COMMON_HOSTILEPICTURES_H

#include "common/Files.h"

namespace gctest {

// A progressive JPEG of 1 x 1 pixels whose frame header claims width x height: a few hundred
// bytes for which a decoder that believes the header before checking it sets aside memory for
// the whole claimed picture (every coefficient of it, as a progressive picture needs them all).
Bytes progressiveJpegClaiming(unsigned short width, unsigned short height);

} // namespace gctest

#endif
