// The decoder's two ways of handing on a picture: whole, or a band of rows at a time to a sink
// (what a texture upload reads while the rows are in the cache). Both give the same pixels.
#include "base/image/ImageCodec.h"
#include "base/support/RecordedRows.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using basetest::RecordedRows;

// A w x h RGBA gradient whose alpha runs from clear to opaque down the picture.
std::vector<unsigned char> gradient(int w, int h)
{
    // The cast comes first so that the product is worked out in size_t rather than in int.
    std::vector<unsigned char> rgba((size_t)w * h * 4);
    for (int y = 0; y < h; y++)
    {
        for (int x = 0; x < w; x++)
        {
            unsigned char* p = &rgba[((size_t)y * w + x) * 4];
            // With the width of 64 used by the larger pictures the red reaches 63 * 4 = 252 and
            // fits a byte. Green and blue may pass 255 in a tall picture and wrap round in the
            // cast, which is harmless as long as every reader sees the same bytes.
            p[0] = (unsigned char)(x * 4);
            p[1] = (unsigned char)(y / 4);
            p[2] = (unsigned char)(x + y);
            // Row 0 gets 0 and the last row 255; for h = 4 the rows get 0, 85, 170 and 255. The
            // height must be at least 2, or this divides by zero.
            p[3] = (unsigned char)(y * 255 / (h - 1));
        }
    }
    return rgba;
}

// An interlaced (Adam7) RGBA PNG of the pixels, which the codec's own writer does not make.
gctest::Bytes interlacedPng(const std::string& path, int w, int h,
                            const std::vector<unsigned char>& rgba)
{
    FILE* file = fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero, so a
    // failure in the writing below also ends in this branch. The null checks stand before it
    // because png_jmpbuf needs a valid png. The caller sees a failure as empty bytes.
    if (!file || !png || !info || setjmp(png_jmpbuf(png)))
    {
        ADD_FAILURE() << "cannot write " << path;
        return gctest::Bytes();
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; y++)
    {
        // The row pointers lead straight into the caller's pixels, so rgba must stay alive and
        // unchanged until the image is written. The cast drops the const that libpng's row type
        // does not have.
        rows[y] = (png_bytep)&rgba[(size_t)y * w * 4];
    }
    png_write_info(png, info);
    // Adam7 goes over the picture in seven passes, and png_write_image makes them all by itself,
    // which is why it is given every row at once.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still holds; without it the read by path on the next line could
    // find a shortened file.
    fclose(file);
    return gctest::readBytes(path);
}

TEST(ImageCodec, RowsHandedOnInBandsAreThePixelsOfTheWholePicture)
{
    // tall enough for several bands of its width
    const int w = 64, h = 3000;
    const std::vector<unsigned char> rgba = gradient(w, h);
    const gctest::ScratchFolder& folder = gctest::programScratchFolder();
    ASSERT_TRUE(
        base::ImageCodec::writePng(folder.file("bands-rgba.png"), rgba.data(), w, h, 4, true));
    // The same four-channel pixels go in, but the last argument leaves the alpha out of the file,
    // which gives the opaque case below.
    ASSERT_TRUE(
        base::ImageCodec::writePng(folder.file("bands-rgb.png"), rgba.data(), w, h, 4, false));
    ASSERT_TRUE(base::ImageCodec::writeJpeg(folder.file("bands.jpg"), rgba.data(), w, h, 4));
    struct Case
    {
        const char* name;
        gctest::Bytes bytes;
        // False for the interlaced picture: Adam7 fills the odd rows only in its last pass, so no
        // early band of finished rows can be handed on.
        bool severalBands;
        bool opaque; // a picture without alpha of its own
    } cases[] = {
        {"PNG with alpha", gctest::readBytes(folder.file("bands-rgba.png")), true, false},
        {"PNG without alpha", gctest::readBytes(folder.file("bands-rgb.png")), true, true},
        {"interlaced PNG", interlacedPng(folder.file("bands-adam7.png"), w, h, rgba), false, false},
        {"JPEG", gctest::readBytes(folder.file("bands.jpg")), true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An unreadable or unwritten file stops the test here, before it could pass for a decoder
        // failure.
        ASSERT_FALSE(c.bytes.empty());
        base::DecodedImage whole;
        ASSERT_TRUE(base::ImageCodec::decode(c.bytes.data(), c.bytes.size(),
                                             base::ImageCodec::kUnknown, &whole,
                                             base::ImageCodec::kAlwaysRgba));
        // A new sink for each case, so that the counts and pixels of one format do not add to
        // those of the next.
        RecordedRows rows;
        ASSERT_TRUE(base::ImageCodec::decodeRows(c.bytes.data(), c.bytes.size(),
                                                 base::ImageCodec::kUnknown,
                                                 base::ImageCodec::kAlwaysRgba, &rows));
        // Ending at h shows that the bands reached the bottom row, not only that the decoding
        // returned true.
        EXPECT_EQ(rows.nextRow, h);
        // Comparing two booleans checks both directions: more than one band where several are
        // expected, and no more than one for the interlaced picture.
        EXPECT_EQ(rows.bands > 1, c.severalBands) << rows.bands << " bands";
        EXPECT_EQ(rows.width, whole.width);
        EXPECT_EQ(rows.channels, 4);
        // This holds for the opaque pictures too: with an alpha of 255 the multiplied colours
        // equal the plain ones.
        EXPECT_TRUE(rows.premultiplied);
        EXPECT_TRUE(whole.premultiplied);
        EXPECT_EQ(rows.opaque, c.opaque);
        // This has to be an ASSERT, as the memcmp below reads whole.byteCount() bytes from both
        // buffers.
        ASSERT_EQ(rows.pixels.size(), whole.byteCount());
        EXPECT_EQ(memcmp(rows.pixels.data(), whole.pixels.get(), whole.byteCount()), 0);
    }
    // These names repeat the ones written above; a case with a new file needs its name here as
    // well.
    for (const char* name : {"bands-rgba.png", "bands-rgb.png", "bands-adam7.png", "bands.jpg"})
    {
        remove(folder.file(name).c_str());
    }
}

TEST(ImageCodec, OpaquePicturesStayRGBUnlessRGBAIsAskedFor)
{
    const int w = 8, h = 4;
    const std::vector<unsigned char> rgba = gradient(w, h);
    const std::string path = gctest::programScratchFolder().file("opaque.png");
    ASSERT_TRUE(base::ImageCodec::writePng(path, rgba.data(), w, h, 4, false));
    const gctest::Bytes png = gctest::readBytes(path);
    // The bytes are in memory by now, so the file can go before any of the later checks ends the
    // test.
    remove(path.c_str());
    base::DecodedImage asStored, always;
    // No alpha mode is passed here, so this call also pins the default: an opaque picture keeps
    // its three channels.
    ASSERT_TRUE(
        base::ImageCodec::decode(png.data(), png.size(), base::ImageCodec::kPng, &asStored));
    ASSERT_TRUE(base::ImageCodec::decode(png.data(), png.size(), base::ImageCodec::kPng, &always,
                                         base::ImageCodec::kAlwaysRgba));
    EXPECT_EQ(asStored.channels, 3);
    EXPECT_FALSE(asStored.premultiplied);
    EXPECT_EQ(always.channels, 4);
    EXPECT_TRUE(always.premultiplied);
    for (int i = 0; i < w * h; i++)
    {
        // The same pixel lies at different offsets in the two buffers: pixel 5 starts at byte 20
        // of the RGBA one and at byte 15 of the RGB one.
        ASSERT_EQ(memcmp(&always.pixels[i * 4], &asStored.pixels[i * 3], 3), 0) << i;
        ASSERT_EQ(always.pixels[i * 4 + 3], 255) << i;
    }
}

TEST(ImageCodec, ASinkThatRefusesABandStopsTheDecoding)
{
    // The size is that of the band test above, where both formats take several bands; with a
    // single band, stopping early could not be told from finishing.
    const int w = 64, h = 3000;
    const std::vector<unsigned char> rgba = gradient(w, h);
    const gctest::ScratchFolder& folder = gctest::programScratchFolder();
    for (bool png : {true, false})
    {
        SCOPED_TRACE(png ? "PNG" : "JPEG");
        const std::string path = folder.file(png ? "refused.png" : "refused.jpg");
        ASSERT_TRUE(png ? base::ImageCodec::writePng(path, rgba.data(), w, h, 4, true)
                        : base::ImageCodec::writeJpeg(path, rgba.data(), w, h, 4));
        const gctest::Bytes bytes = gctest::readBytes(path);
        remove(path.c_str());
        // With 0 the sink refuses the very first band. The refused band is counted too, hence the
        // 1 expected below.
        RecordedRows rows(0);
        EXPECT_FALSE(base::ImageCodec::decodeRows(bytes.data(), bytes.size(),
                                                  base::ImageCodec::kUnknown,
                                                  base::ImageCodec::kAlwaysRgba, &rows));
        EXPECT_EQ(rows.bands, 1) << "no band after the refused one";
    }
}

} // namespace
