// TIFF pictures as writers make them: alpha of either kind on grey and on colour, strips of any
// height, tiles, rows stored bottom up or right to left. The decoder hands them on a band at a
// time, like PNG and JPEG, with the pixels libtiff's own reader gives the whole picture.
#include "base/image/ImageCodec.h"
#include "base/support/RecordedRows.h"
#include "base/support/TiffPictures.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using basetest::RecordedRows;
using basetest::TiffShape;

// What the decoder hands on at a time, at most: rows of about 128 KB.
const size_t kBandBytes = 128 * 1024;

unsigned premultiplied(unsigned colour, unsigned alpha)
{
    return (colour * alpha + 127) / 255;
}

// Samples of colour and alpha, the alpha running through every value (0 among them, where a
// white of unassociated alpha must become black).
std::vector<unsigned char> samplesOf(int w, int h, int samples)
{
    std::vector<unsigned char> rows;
    for (int i = 0; i < w * h; i++)
    {
        const unsigned alpha = (i * 7) % 256;
        for (int s = 0; s + 1 < samples; s++)
        {
            rows.push_back((unsigned char)(255 - (i * (13 + s * 8)) % 256));
        }
        rows.push_back((unsigned char)alpha);
    }
    return rows;
}

// Pixels of unassociated alpha are multiplied by it, whatever the colour: libtiff's reader
// does it for RGB and only copies the alpha of grey.
TEST(TiffPictures, AlphaOfEitherKindComesOutPremultiplied)
{
    const int w = 32, h = 32;
    struct Case
    {
        const char* what;
        uint16_t samples;
        uint16_t photometric;
        uint16_t alphaKind;
    } cases[] = {
        {"grey, unassociated alpha", 2, PHOTOMETRIC_MINISBLACK, EXTRASAMPLE_UNASSALPHA},
        {"grey, associated alpha", 2, PHOTOMETRIC_MINISBLACK, EXTRASAMPLE_ASSOCALPHA},
        {"RGB, unassociated alpha", 4, PHOTOMETRIC_RGB, EXTRASAMPLE_UNASSALPHA},
        {"RGB, associated alpha", 4, PHOTOMETRIC_RGB, EXTRASAMPLE_ASSOCALPHA},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TiffShape shape;
        shape.width = w, shape.height = h;
        shape.samplesPerPixel = c.samples;
        shape.photometric = c.photometric;
        shape.extraKind = c.alphaKind;
        const std::vector<unsigned char> samples = samplesOf(w, h, c.samples);
        const gctest::Bytes tiff = basetest::tiffOf(shape, samples);
        ASSERT_FALSE(tiff.empty());
        base::DecodedImage image;
        ASSERT_TRUE(
            base::ImageCodec::decode(tiff.data(), tiff.size(), base::ImageCodec::kUnknown, &image));
        ASSERT_EQ(image.channels, 4);
        EXPECT_TRUE(image.premultiplied);
        const bool unassociated = c.alphaKind == EXTRASAMPLE_UNASSALPHA;
        int wrong = 0;
        for (int i = 0; i < w * h; i++)
        {
            const unsigned char* in = &samples[(size_t)i * c.samples];
            const unsigned alpha = in[c.samples - 1];
            const unsigned char* out = &image.pixels[(size_t)i * 4];
            for (int k = 0; k < 3; k++)
            {
                const unsigned stored = in[c.samples == 2 ? 0 : k];
                const unsigned expected = unassociated ? premultiplied(stored, alpha) : stored;
                wrong += out[k] != expected;
            }
            wrong += out[3] != alpha;
        }
        EXPECT_EQ(wrong, 0) << "of " << w * h * 4 << " values";
    }
}

std::vector<unsigned char> patternRows(const TiffShape& shape)
{
    const size_t rowBytes =
        ((size_t)shape.width * shape.samplesPerPixel * shape.bitsPerSample + 7) / 8;
    std::vector<unsigned char> rows(rowBytes * shape.height);
    unsigned seed = 11;
    for (size_t i = 0; i < rows.size(); i++)
    {
        // runs of the same value (for the compressions) broken by noise
        seed = seed * 1664525u + 1013904223u;
        rows[i] = (unsigned char)(i / 64 % 7 == 0 ? seed >> 24 : (i / 97) * 5);
    }
    return rows;
}

// Every picture, whatever cuts and orders its rows, comes in bands of about 128 KB (or of one
// strip or row of tiles, where libtiff reads no less) with the pixels libtiff's reader gives the
// whole of it.
TEST(TiffPictures, ComeInBandsWithThePixelsOfTheWholePicture)
{
    struct Case
    {
        const char* what;
        TiffShape shape;
        // the most one band may hold
        size_t largestBand;
        bool severalBands;
    };
    auto shape = [](int w, int h, uint16_t samples, uint16_t photometric, bool alpha) {
        TiffShape s;
        s.width = w, s.height = h, s.samplesPerPixel = samples, s.photometric = photometric;
        s.extraSample = alpha;
        return s;
    };
    std::vector<Case> cases;
    {
        TiffShape s = shape(300, 700, 4, PHOTOMETRIC_RGB, true);
        s.compression = COMPRESSION_LZW;
        cases.push_back({"RGBA, LZW, strips of 8 KB", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(600, 400, 3, PHOTOMETRIC_RGB, false);
        s.compression = COMPRESSION_LZW;
        s.rowsPerStrip = 400;
        cases.push_back({"RGB, LZW, all in one strip", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(500, 300, 3, PHOTOMETRIC_RGB, false);
        s.compression = COMPRESSION_ADOBE_DEFLATE;
        s.rowsPerStrip = 300;
        s.orientation = ORIENTATION_TOPRIGHT;
        cases.push_back({"RGB stored right to left, in one strip", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(300, 200, 4, PHOTOMETRIC_RGB, true);
        s.compression = COMPRESSION_ADOBE_DEFLATE;
        s.tileSide = 64;
        cases.push_back({"RGBA in tiles of 64, the last ones cut", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(400, 333, 1, PHOTOMETRIC_MINISBLACK, false);
        s.rowsPerStrip = 16;
        s.orientation = ORIENTATION_BOTLEFT;
        cases.push_back({"grey stored bottom up", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(400, 333, 2, PHOTOMETRIC_MINISBLACK, true);
        s.rowsPerStrip = 10;
        s.orientation = ORIENTATION_BOTRIGHT;
        // associated: libtiff's reader gives grey's alpha as stored
        s.extraKind = EXTRASAMPLE_ASSOCALPHA;
        cases.push_back({"grey and alpha stored bottom up, right to left", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(1000, 300, 1, PHOTOMETRIC_MINISWHITE, false);
        s.bitsPerSample = 1;
        s.compression = COMPRESSION_PACKBITS;
        s.rowsPerStrip = 300;
        cases.push_back({"one bit a pixel, in one strip", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(300, 300, 3, PHOTOMETRIC_RGB, false);
        s.bitsPerSample = 16;
        s.compression = COMPRESSION_LZW;
        s.rowsPerStrip = 300;
        cases.push_back({"RGB of 16 bits, in one strip", s, kBandBytes, true});
    }
    {
        TiffShape s = shape(300, 300, 3, PHOTOMETRIC_RGB, false);
        s.planesApart = true;
        s.compression = COMPRESSION_LZW;
        s.rowsPerStrip = 300;
        // planes apart are read by the reader a strip at a time
        cases.push_back({"RGB in planes apart, in one strip", s, 300 * 300 * 4, false});
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const gctest::Bytes tiff = basetest::tiffOf(c.shape, patternRows(c.shape));
        ASSERT_FALSE(tiff.empty());
        const std::vector<unsigned char> expected = basetest::libtiffRgba(tiff);
        ASSERT_EQ(expected.size(), (size_t)c.shape.width * c.shape.height * 4);

        base::DecodedImage whole;
        ASSERT_TRUE(base::ImageCodec::decode(tiff.data(), tiff.size(), base::ImageCodec::kTiff,
                                             &whole, base::ImageCodec::kAlwaysRgba));
        ASSERT_EQ(whole.byteCount(), expected.size());
        EXPECT_EQ(memcmp(whole.pixels.get(), expected.data(), expected.size()), 0);

        RecordedRows rows;
        ASSERT_TRUE(base::ImageCodec::decodeRows(tiff.data(), tiff.size(), base::ImageCodec::kTiff,
                                                 base::ImageCodec::kAlwaysRgba, &rows));
        EXPECT_EQ(rows.nextRow, c.shape.height);
        EXPECT_EQ(rows.bands > 1, c.severalBands) << rows.bands << " bands";
        EXPECT_LE(rows.largestBand, c.largestBand);
        EXPECT_EQ(rows.opaque, !c.shape.extraSample);
        ASSERT_EQ(rows.pixels.size(), expected.size());
        EXPECT_EQ(memcmp(rows.pixels.data(), expected.data(), expected.size()), 0);
    }
}

// An opaque TIFF asked for as stored comes as RGB, in bands as well.
TEST(TiffPictures, OpaqueOnesComeAsRgbBandsUnlessRgbaIsAskedFor)
{
    TiffShape shape;
    shape.width = 640, shape.height = 480, shape.samplesPerPixel = 3, shape.extraSample = false;
    shape.compression = COMPRESSION_LZW;
    shape.rowsPerStrip = 480;
    const gctest::Bytes tiff = basetest::tiffOf(shape, patternRows(shape));
    ASSERT_FALSE(tiff.empty());
    const std::vector<unsigned char> expected = basetest::libtiffRgba(tiff);
    RecordedRows rows;
    ASSERT_TRUE(base::ImageCodec::decodeRows(tiff.data(), tiff.size(), base::ImageCodec::kUnknown,
                                             base::ImageCodec::kAsStored, &rows));
    ASSERT_EQ(rows.channels, 3);
    EXPECT_FALSE(rows.premultiplied);
    EXPECT_GT(rows.bands, 1);
    int wrong = 0;
    for (size_t i = 0; i < (size_t)shape.width * shape.height; i++)
    {
        wrong += memcmp(&rows.pixels[i * 3], &expected[i * 4], 3) != 0;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(TiffPictures, ASinkThatRefusesABandStopsTheDecoding)
{
    TiffShape shape;
    shape.width = 300, shape.height = 700;
    const gctest::Bytes tiff = basetest::tiffOf(shape, patternRows(shape));
    ASSERT_FALSE(tiff.empty());
    RecordedRows rows(0);
    EXPECT_FALSE(base::ImageCodec::decodeRows(tiff.data(), tiff.size(), base::ImageCodec::kTiff,
                                              base::ImageCodec::kAlwaysRgba, &rows));
    EXPECT_EQ(rows.bands, 1) << "no band after the refused one";
}

} // namespace
