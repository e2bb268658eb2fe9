/*
 * Makes TIFF files from raw samples and reads TIFFs back as RGBA, both by way of libtiff and a
 * file in a scratch folder. tiffOf sets the tags from the shape, then hands the rows to
 * writeStrips or writeTiles, depending on tileSide. libtiffRgba goes the other way and gives a
 * reference reading to compare a decoder with. Failures are recorded in the running test and come
 * back as empty results, so callers go on running.
 */
#include "base/support/TiffPictures.h"

#include "common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace basetest {

namespace {

size_t rowBytesOf(const TiffShape& shape)
{
    // Adding 7 rounds up to whole bytes: 5 pixels of 3 one-bit samples are 15 bits, and (15 + 7) /
    // 8 gives 2 bytes.
    return ((size_t)shape.width * shape.samplesPerPixel * shape.bitsPerSample + 7) / 8;
}

bool writeStrips(TIFF* tif, const TiffShape& shape, const std::vector<unsigned char>& rows)
{
    const size_t rowBytes = rowBytesOf(shape);
    const int planes = shape.planesApart ? shape.samplesPerPixel : 1;
    // Used only when planes are apart, which therefore needs samples of whole bytes.
    const size_t sampleBytes = shape.bitsPerSample / 8;
    std::vector<unsigned char> plane((size_t)shape.width * sampleBytes);
    // Planes are the outer loop because each plane has strips of its own, and libtiff wants the
    // rows of a compressed strip in order.
    for (int p = 0; p < planes; p++)
    {
        for (int y = 0; y < shape.height; y++)
        {
            const unsigned char* row = &rows[(size_t)y * rowBytes];
            unsigned char* out = (unsigned char*)row;
            if (shape.planesApart)
            {
                for (int x = 0; x < shape.width; x++)
                {
                    // Picks sample p out of each interleaved pixel: with 4 samples of 8 bits,
                    // plane 2 takes bytes 2, 6, 10 and so on.
                    memcpy(&plane[x * sampleBytes],
                           row + ((size_t)x * shape.samplesPerPixel + p) * sampleBytes,
                           sampleBytes);
                }
                out = plane.data();
            }
            if (TIFFWriteScanline(tif, out, (uint32_t)y, (uint16_t)p) != 1)
            {
                return false;
            }
        }
    }
    return true;
}

// Copies whole pixels and writes to plane 0, so the shape must keep its samples together and its
// pixels must fill whole bytes.
bool writeTiles(TIFF* tif, const TiffShape& shape, const std::vector<unsigned char>& rows)
{
    const size_t rowBytes = rowBytesOf(shape);
    const size_t pixelBytes = (size_t)shape.samplesPerPixel * shape.bitsPerSample / 8;
    const uint32_t side = shape.tileSide;
    std::vector<unsigned char> tile((size_t)side * side * pixelBytes);
    for (uint32_t ty = 0; ty < (uint32_t)shape.height; ty += side)
    {
        for (uint32_t tx = 0; tx < (uint32_t)shape.width; tx += side)
        {
            // The buffer is reused, so without this the part of an edge tile outside the picture
            // would hold pixels of the tile before.
            std::fill(tile.begin(), tile.end(), 0);
            for (uint32_t y = ty; y < std::min<uint32_t>(ty + side, shape.height); y++)
            {
                // Tiles at the right edge are filled only in part: with a width of 20 and a side
                // of 16, the second tile starts at 16 and takes 4 columns.
                const uint32_t columns = std::min<uint32_t>(side, shape.width - tx);
                memcpy(&tile[(y - ty) * side * pixelBytes], &rows[y * rowBytes + tx * pixelBytes],
                       columns * pixelBytes);
            }
            if (TIFFWriteTile(tif, tile.data(), tx, ty, 0, 0) < 0)
            {
                return false;
            }
        }
    }
    return true;
}

} // namespace

gctest::Bytes tiffOf(const TiffShape& shape, const std::vector<unsigned char>& rows)
{
    EXPECT_EQ(rows.size(), rowBytesOf(shape) * shape.height);
    gctest::ScratchFolder folder("tiff");
    const std::string path = folder.file("picture.tif");
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif)
    {
        ADD_FAILURE() << "libtiff cannot write " << path;
        return gctest::Bytes();
    }
    // TIFFSetField takes variable arguments and reads the type the tag calls for, so an int is
    // cast to the width libtiff expects.
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, (uint32_t)shape.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, (uint32_t)shape.height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, shape.samplesPerPixel);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, shape.bitsPerSample);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, shape.photometric);
    // Comes after the samples per pixel, because libtiff checks the count of extra samples against
    // it.
    if (shape.extraSample)
    {
        uint16_t kinds[] = {shape.extraKind};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, kinds);
    }
    TIFFSetField(tif, TIFFTAG_COMPRESSION, shape.compression);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG,
                 shape.planesApart ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, shape.orientation);
    bool written;
    if (shape.tileSide)
    {
        // When writing, libtiff accepts only tile sides that are multiples of 16.
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, shape.tileSide);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, shape.tileSide);
        written = writeTiles(tif, shape, rows);
    }
    else
    {
        // The default strip size is worked out from the bytes in a row, so width, samples, bits
        // and planes must be set by now.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP,
                     shape.rowsPerStrip ? shape.rowsPerStrip : TIFFDefaultStripSize(tif, 0));
        written = writeStrips(tif, shape, rows);
    }
    // Closing writes out the last data and the directory; the file is complete only after this and
    // can't be read back sooner.
    TIFFClose(tif);
    EXPECT_TRUE(written) << "libtiff refused the rows";
    return written ? gctest::readBytes(path) : gctest::Bytes();
}

std::vector<unsigned char> libtiffRgba(const gctest::Bytes& tiff)
{
    gctest::ScratchFolder folder("tiff");
    const std::string path = folder.file("picture.tif");
    std::vector<unsigned char> rgba;
    if (!gctest::writeFile(path, tiff))
    {
        return rgba;
    }
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif)
    {
        ADD_FAILURE() << "libtiff cannot read its own picture";
        return rgba;
    }
    uint32_t width = 0, height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    std::vector<uint32_t> raster((size_t)width * height);
    // The plain RGBA call puts the bottom row first, so the top left is asked for here. The final
    // 0 tells libtiff to carry on past errors in the data.
    if (TIFFReadRGBAImageOriented(tif, width, height, raster.data(), ORIENTATION_TOPLEFT, 0))
    {
        for (uint32_t word : raster)
        {
            // The macros take each channel out of the packed word by its bits, so the byte order
            // of the machine doesn't matter.
            rgba.push_back((unsigned char)TIFFGetR(word));
            rgba.push_back((unsigned char)TIFFGetG(word));
            rgba.push_back((unsigned char)TIFFGetB(word));
            rgba.push_back((unsigned char)TIFFGetA(word));
        }
    }
    TIFFClose(tif);
    EXPECT_FALSE(rgba.empty()) << "libtiff cannot read its own picture";
    return rgba;
}

} // namespace basetest
