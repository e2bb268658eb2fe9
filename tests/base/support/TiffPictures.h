#ifndef TESTS_BASE_SUPPORT_TIFFPICTURES_H
#define TESTS_BASE_SUPPORT_TIFFPICTURES_H

#include "common/Files.h"

#include <tiffio.h>

#include <cstdint>
#include <vector>

namespace basetest {

// How a TIFF is written: its samples, their kinds, and how its rows are cut and ordered.
struct TiffShape
{
    int width = 16;
    int height = 16;
    uint16_t samplesPerPixel = 4;
    uint16_t bitsPerSample = 8;
    uint16_t photometric = PHOTOMETRIC_RGB;
    // whether the last sample is an extra one, and its kind
    bool extraSample = true;
    uint16_t extraKind = EXTRASAMPLE_UNASSALPHA;
    uint16_t compression = COMPRESSION_NONE;
    // 0: libtiff's own choice (strips of about 8 KB)
    uint32_t rowsPerStrip = 0;
    // 0: strips; else square tiles of this side
    uint32_t tileSide = 0;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    bool planesApart = false;
};

// The TIFF file of the samples, rows in file order, each row packed to whole bytes
// (width x samples x bits, rounded up), written by libtiff itself; empty (and a test
// failure) when libtiff refuses.
gctest::Bytes tiffOf(const TiffShape& shape, const std::vector<unsigned char>& rows);

// libtiff's own reading of the whole picture: RGBA bytes, rows top first.
std::vector<unsigned char> libtiffRgba(const gctest::Bytes& tiff);

} // namespace basetest

#endif
