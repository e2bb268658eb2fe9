#ifndef TESTS_COMMON_HOSTILEPICTURES_H
#define TESTS_COMMON_HOSTILEPICTURES_H

#include "common/Files.h"

namespace gctest {

// A progressive JPEG of 1 x 1 pixels whose frame header claims width x height: a few hundred
// bytes for which a decoder that believes the header before checking it sets aside memory for
// the whole claimed picture (every coefficient of it, as a progressive picture needs them all).
Bytes progressiveJpegClaiming(unsigned short width, unsigned short height);

// What a TIFF header claims: an uncompressed RGB picture in strips (one or two of them).
struct TiffClaim
{
    unsigned width, height;
    unsigned bitsPerSample, samplesPerPixel, rowsPerStrip;
};
// A little-endian TIFF of one directory making the claim, followed by four bytes of pixels
// (138 bytes in all for two strips): a reader that sizes its buffers from the header alone sets
// aside rows of width x samples per pixel for it.
Bytes uncompressedTiffClaiming(const TiffClaim& claim);

} // namespace gctest

#endif
