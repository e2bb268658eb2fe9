// JPEGs of inks, as photo tools save them for print: CMYK, or YCCK (CMYK whose colour is stored
// as luma and chroma). They decode to the colours the inks leave, with the inks inverted where
// Adobe's marker says they are (as Adobe's writers store them: 0 is full ink).
#include "base/image/ImageCodec.h"
#include "common/Files.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kBlock = 16;

// The inks of each block of the picture, left to right: cyan, magenta, yellow, black, none,
// cyan and magenta (blue), half of every ink.
struct Inks
{
    unsigned char c, m, y, k;
};
const Inks kBlocks[] = {{255, 0, 0, 0}, {0, 255, 0, 0},   {0, 0, 255, 0},      {0, 0, 0, 255},
                        {0, 0, 0, 0},   {255, 255, 0, 0}, {128, 128, 128, 128}};
const int kBlockCount = sizeof(kBlocks) / sizeof(kBlocks[0]);
const int kWidth = kBlock * kBlockCount;
const int kHeight = kBlock * 2;

// The colour the inks leave on white paper.
void lightOf(const Inks& inks, unsigned char rgb[3])
{
    rgb[0] = (unsigned char)((255 - inks.c) * (255 - inks.k) / 255);
    rgb[1] = (unsigned char)((255 - inks.m) * (255 - inks.k) / 255);
    rgb[2] = (unsigned char)((255 - inks.y) * (255 - inks.k) / 255);
}

// A JPEG of the blocks stored in the colour space, with Adobe's marker and its inverted inks
// or without either.
gctest::Bytes inkJpeg(J_COLOR_SPACE stored, bool adobe)
{
    std::vector<unsigned char> samples;
    for (int y = 0; y < kHeight; y++)
    {
        for (int x = 0; x < kWidth; x++)
        {
            const Inks& inks = kBlocks[x / kBlock];
            for (unsigned char ink : {inks.c, inks.m, inks.y, inks.k})
            {
                samples.push_back(adobe ? (unsigned char)(255 - ink) : ink);
            }
        }
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, stored);
    cinfo.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height)
    {
        JSAMPROW row = &samples[(size_t)cinfo.next_scanline * kWidth * 4];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    gctest::Bytes bytes(out, out + size);
    free(out);
    return bytes;
}

// The stored samples as libjpeg decodes them, four a pixel, and whether it saw Adobe's marker.
std::vector<unsigned char> storedSamples(const gctest::Bytes& jpeg, bool* sawAdobe)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), jpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    *sawAdobe = cinfo.saw_Adobe_marker;
    cinfo.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&cinfo);
    std::vector<unsigned char> samples((size_t)cinfo.output_width * cinfo.output_height * 4);
    while (cinfo.output_scanline < cinfo.output_height)
    {
        JSAMPROW row = &samples[(size_t)cinfo.output_scanline * cinfo.output_width * 4];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return samples;
}

TEST(InkJpegs, DecodeToTheColoursTheirInksLeave)
{
    struct Case
    {
        const char* what;
        J_COLOR_SPACE stored;
        bool adobe;
    } cases[] = {
        {"CMYK with Adobe's marker (inverted inks)", JCS_CMYK, true},
        {"YCCK with Adobe's marker (inverted inks)", JCS_YCCK, true},
        {"CMYK without a marker (inks as they are)", JCS_CMYK, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const gctest::Bytes jpeg = inkJpeg(c.stored, c.adobe);
        bool sawAdobe = false;
        const std::vector<unsigned char> stored = storedSamples(jpeg, &sawAdobe);
        ASSERT_EQ(sawAdobe, c.adobe);
        for (base::ImageCodec::Layout layout :
             {base::ImageCodec::kAsStored, base::ImageCodec::kAlwaysRgba})
        {
            base::DecodedImage image;
            ASSERT_TRUE(base::ImageCodec::decode(jpeg.data(), jpeg.size(),
                                                 base::ImageCodec::kUnknown, &image, layout));
            ASSERT_EQ(image.width, kWidth);
            ASSERT_EQ(image.height, kHeight);
            const int channels = layout == base::ImageCodec::kAlwaysRgba ? 4 : 3;
            ASSERT_EQ(image.channels, channels);
            int wrong = 0;
            for (int i = 0; i < kWidth * kHeight; i++)
            {
                // each colour is the light its ink and the black let through
                const unsigned char* s = &stored[(size_t)i * 4];
                const unsigned flip = c.adobe ? 0 : 255;
                const unsigned k = s[3] ^ flip;
                const unsigned char* p = &image.pixels[(size_t)i * channels];
                for (int n = 0; n < 3; n++)
                {
                    wrong += p[n] != ((s[n] ^ flip) * k + 127) / 255;
                }
                wrong += channels == 4 && p[3] != 255;
            }
            EXPECT_EQ(wrong, 0) << "of " << kWidth * kHeight * channels << " values";
            // and the blocks are the colours of their inks, near enough for a lossy picture
            for (int b = 0; b < kBlockCount; b++)
            {
                unsigned char light[3];
                lightOf(kBlocks[b], light);
                const unsigned char* p =
                    &image.pixels[((size_t)kBlock / 2 * kWidth + b * kBlock + kBlock / 2) *
                                  channels];
                for (int n = 0; n < 3; n++)
                {
                    EXPECT_NEAR(p[n], light[n], 6) << "block " << b << ", channel " << n;
                }
            }
        }
    }
}

} // namespace
