#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "CCFreeTypeFont.h"
#include "CCImage.h"
#include "common/Files.h"
#include "engine/support/DrawingGL.h"
#include <tiffio.h>
#include <zlib.h>
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

// A w x h RGBA picture: left half opaque red, right half half-transparent blue.
std::vector<unsigned char> splitPicture(int w, int h)
{
    std::vector<unsigned char> rgba((size_t)w * h * 4);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            unsigned char* p = &rgba[((size_t)y * w + x) * 4];
            if (x < w / 2) {
                p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
            } else {
                p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 128;
            }
        }
    }
    return rgba;
}

std::string savedSplitPicture(const char* name, bool dropAlpha)
{
    std::vector<unsigned char> rgba = splitPicture(8, 4);
    CCImage image;
    EXPECT_TRUE(image.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, 8, 4));
    std::string path = gctest::programScratchFolder().file("") + name;
    EXPECT_TRUE(image.saveToFile(path.c_str(), dropAlpha));
    return path;
}

const unsigned char* pixel(CCImage& image, int x, int y)
{
    int channels = image.hasAlpha() ? 4 : 3;
    return image.getData() + ((size_t)y * image.getWidth() + x) * channels;
}

} // namespace

TEST(Image, RawDataIsCopiedAsRGBA)
{
    std::vector<unsigned char> rgba = splitPicture(4, 2);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, 4, 2, 8));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(memcmp(image.getData(), &rgba[0], rgba.size()), 0);
}

TEST(Image, RawDataShorterThanItsSizeIsRefused)
{
    std::vector<unsigned char> rgba(4 * 4 * 4 - 1, 0);
    CCImage image;
    EXPECT_FALSE(image.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, 4, 4, 8));
    EXPECT_EQ(image.getData(), nullptr);
}

TEST(Image, NoDataIsRefused)
{
    unsigned char byte = 0;
    CCImage image;
    EXPECT_FALSE(image.initWithImageData(NULL, 10, CCImage::kFmtPng));
    EXPECT_FALSE(image.initWithImageData(&byte, 0, CCImage::kFmtPng));
    EXPECT_FALSE(image.initWithImageData(&byte, -1, CCImage::kFmtUnKnown));
}

TEST(Image, PngWithAlphaReadsBackPremultiplied)
{
    std::string path = savedSplitPicture("split-alpha.png", false);
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str(), CCImage::kFmtPng));
    EXPECT_EQ(image.getWidth(), 8);
    EXPECT_EQ(image.getHeight(), 4);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    const unsigned char* red = pixel(image, 0, 0);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[3], 255);
    const unsigned char* blue = pixel(image, 7, 3);
    EXPECT_EQ(blue[3], 128);
    EXPECT_EQ(blue[2], 128); // 255 * 128 / 255
}

TEST(Image, PngSavedAsRGBHasNoAlpha)
{
    std::string path = savedSplitPicture("split-rgb.png", true);
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str(), CCImage::kFmtPng));
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    const unsigned char* blue = pixel(image, 6, 1);
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[2], 255);
}

TEST(Image, JpegRoundTripKeepsTheColoursClose)
{
    std::string path = savedSplitPicture("split.jpg", true);
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str(), CCImage::kFmtJpg));
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(image.getWidth(), 8);
    const unsigned char* red = pixel(image, 0, 0);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[2], 60);
}

TEST(Image, UnknownFormatIsRecognisedFromTheSignature)
{
    struct Case {
        const char* file;
        bool hasAlpha;
    } cases[] = {{"sig.png", false}, {"sig.jpg", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<unsigned char> bytes = gctest::readBytes(savedSplitPicture(c.file, true));
        ASSERT_FALSE(bytes.empty());
        CCImage image;
        EXPECT_TRUE(image.initWithImageData(&bytes[0], (int)bytes.size(), CCImage::kFmtUnKnown));
        EXPECT_EQ(image.getWidth(), 8);
        EXPECT_EQ(image.hasAlpha(), c.hasAlpha);
    }
}

TEST(Image, DataOfAnotherFormatOrCutShortFailsCleanly)
{
    std::vector<unsigned char> png = gctest::readBytes(savedSplitPicture("cut.png", false));
    ASSERT_GT(png.size(), 40u);
    CCImage wrongKind;
    EXPECT_FALSE(wrongKind.initWithImageData(&png[0], (int)png.size(), CCImage::kFmtJpg));
    CCImage truncated;
    EXPECT_FALSE(truncated.initWithImageData(&png[0], (int)png.size() / 2, CCImage::kFmtPng));
    const char text[] = "not a picture at all";
    CCImage garbage;
    EXPECT_FALSE(garbage.initWithImageData((void*)text, sizeof(text), CCImage::kFmtUnKnown));
    CCImage tiff;
    EXPECT_FALSE(tiff.initWithImageData((void*)text, sizeof(text), CCImage::kFmtTiff));
}

TEST(Image, HugeClaimedSizeIsRefusedBeforeDecoding)
{
    std::vector<unsigned char> png = gctest::readBytes(savedSplitPicture("huge.png", false));
    ASSERT_GT(png.size(), 33u);
    // IHDR: width and height at bytes 16..23, its CRC over bytes 12..28 at 29..32.
    const unsigned char side[4] = {0x00, 0x00, 0xEA, 0x60}; // 60000
    memcpy(&png[16], side, 4);
    memcpy(&png[20], side, 4);
    uLong crc = crc32(0, &png[12], 17);
    png[29] = (unsigned char)(crc >> 24);
    png[30] = (unsigned char)(crc >> 16);
    png[31] = (unsigned char)(crc >> 8);
    png[32] = (unsigned char)crc;
    CCImage image;
    EXPECT_FALSE(image.initWithImageData(&png[0], (int)png.size(), CCImage::kFmtPng));
    EXPECT_EQ(image.getData(), nullptr);
}

TEST(Image, TiffWithAlphaIsDecoded)
{
    std::string path = gctest::programScratchFolder().file("split.tif");
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    const int w = 8, h = 4;
    uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    std::vector<unsigned char> rgba = splitPicture(w, h);
    for (int y = 0; y < h; y++) {
        ASSERT_EQ(TIFFWriteScanline(tif, &rgba[(size_t)y * w * 4], y, 0), 1);
    }
    TIFFClose(tif);

    std::vector<unsigned char> bytes = gctest::readBytes(path);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(&bytes[0], (int)bytes.size(), CCImage::kFmtUnKnown));
    EXPECT_EQ(image.getWidth(), w);
    EXPECT_EQ(image.getHeight(), h);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(pixel(image, 0, 0)[0], 255);
    EXPECT_EQ(pixel(image, 7, 3)[3], 128);
    EXPECT_NEAR(pixel(image, 7, 3)[2], 128, 1); // premultiplied
}

TEST(Image, OpaqueTiffIsPackedAsRGB)
{
    // Three samples a pixel and no alpha: the pixels must be laid out as RGB, since that is what
    // "no alpha" tells the texture and the PNG writer to read.
    std::string path = gctest::programScratchFolder().file("opaque.tif");
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    const int w = 4, h = 2;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    for (int y = 0; y < h; y++) {
        unsigned char row[w * 3];
        for (int x = 0; x < w; x++) {
            row[x * 3 + 0] = (unsigned char)(10 * x);
            row[x * 3 + 1] = (unsigned char)(100 + y);
            row[x * 3 + 2] = 200;
        }
        ASSERT_EQ(TIFFWriteScanline(tif, row, y, 0), 1);
    }
    TIFFClose(tif);

    std::vector<unsigned char> bytes = gctest::readBytes(path);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(&bytes[0], (int)bytes.size(), CCImage::kFmtTiff));
    EXPECT_FALSE(image.hasAlpha());
    const unsigned char* last = pixel(image, 3, 1);
    EXPECT_EQ(last[0], 30);
    EXPECT_EQ(last[1], 101);
    EXPECT_EQ(last[2], 200);
}

TEST(Image, SavingNeedsAKnownExtensionAndAWritablePlace)
{
    std::vector<unsigned char> rgba = splitPicture(2, 2);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, 2, 2));
    EXPECT_FALSE(image.saveToFile((gctest::programScratchFolder().file("picture.bmp")).c_str()));
    EXPECT_FALSE(image.saveToFile((gctest::programScratchFolder().file("no-such-dir/picture.png")).c_str()));
    EXPECT_TRUE(image.saveToFile((gctest::programScratchFolder().file("UPPER.PNG")).c_str()));
    CCImage empty;
    EXPECT_FALSE(empty.saveToFile((gctest::programScratchFolder().file("empty.png")).c_str()));
}

namespace {

struct InkBox {
    int left, top, right, bottom; // inclusive; left > right when nothing is drawn
};

InkBox inkOf(CCImage& image)
{
    InkBox box = {image.getWidth(), image.getHeight(), -1, -1};
    for (int y = 0; y < image.getHeight(); y++) {
        for (int x = 0; x < image.getWidth(); x++) {
            if (pixel(image, x, y)[3] > 64) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

const char* const kFont = "WenQuanYi Micro Hei";

} // namespace

TEST(ImageText, RendersWhitePremultipliedGlyphs)
{
    CCImage image;
    ASSERT_TRUE(image.initWithString("Hello", 0, 0, CCImage::kAlignCenter, kFont, 20));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_GT(image.getWidth(), 20);
    EXPECT_GE(image.getHeight(), 20);
    InkBox ink = inkOf(image);
    ASSERT_LE(ink.left, ink.right);
    for (int y = 0; y < image.getHeight(); y++) {
        for (int x = 0; x < image.getWidth(); x++) {
            const unsigned char* p = pixel(image, x, y);
            ASSERT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]);
        }
    }
}

TEST(ImageText, LongerTextIsWiderAndLargerSizeIsTaller)
{
    CCImage shortText, longText, bigText;
    ASSERT_TRUE(shortText.initWithString("ab", 0, 0, CCImage::kAlignLeft, kFont, 18));
    ASSERT_TRUE(longText.initWithString("abababab", 0, 0, CCImage::kAlignLeft, kFont, 18));
    ASSERT_TRUE(bigText.initWithString("ab", 0, 0, CCImage::kAlignLeft, kFont, 36));
    EXPECT_GT(longText.getWidth(), shortText.getWidth() * 3);
    EXPECT_GT(bigText.getHeight(), shortText.getHeight() * 3 / 2);
}

TEST(ImageText, NewlinesAndWrappingAddLines)
{
    CCImage oneLine, twoLines, wrapped;
    ASSERT_TRUE(oneLine.initWithString("word word word", 0, 0, CCImage::kAlignLeft, kFont, 16));
    ASSERT_TRUE(twoLines.initWithString("word\nword", 0, 0, CCImage::kAlignLeft, kFont, 16));
    ASSERT_TRUE(wrapped.initWithString("word word word", oneLine.getWidth() / 2, 0, CCImage::kAlignLeft, kFont, 16));
    EXPECT_EQ(twoLines.getHeight(), oneLine.getHeight() * 2);
    EXPECT_GE(wrapped.getHeight(), oneLine.getHeight() * 2);
    EXPECT_EQ(wrapped.getWidth(), oneLine.getWidth() / 2);
    EXPECT_LT(inkOf(wrapped).right, wrapped.getWidth());
}

TEST(ImageText, AlignmentPlacesTheTextInTheBox)
{
    struct Case {
        CCImage::ETextAlign align;
        bool left, right, top, bottom;
    } cases[] = {
        {CCImage::kAlignTopLeft, true, false, true, false},
        {CCImage::kAlignBottomRight, false, true, false, true},
        {CCImage::kAlignTopRight, false, true, true, false},
        {CCImage::kAlignLeft, true, false, false, false},
        {CCImage::kAlignBottom, false, false, false, true},
        {CCImage::kAlignCenter, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.align);
        CCImage image;
        ASSERT_TRUE(image.initWithString("x", 100, 100, c.align, kFont, 16));
        ASSERT_EQ(image.getWidth(), 100);
        ASSERT_EQ(image.getHeight(), 100);
        InkBox ink = inkOf(image);
        EXPECT_EQ(ink.left < 20, c.left);
        EXPECT_EQ(ink.right > 80, c.right);
        EXPECT_EQ(ink.top < 25, c.top);
        EXPECT_EQ(ink.bottom > 75, c.bottom);
    }
}

TEST(ImageText, ChineseTextRendersWhateverFontWasAsked)
{
    // "中文": the UI's font name, and a Latin-only family that lacks the glyphs.
    const char* fonts[] = {"\xe9\xbb\x91\xe4\xbd\x93", "DejaVu Sans"};
    for (const char* font : fonts) {
        SCOPED_TRACE(font);
        CCImage image;
        ASSERT_TRUE(image.initWithString("\xe4\xb8\xad\xe6\x96\x87", 0, 0, CCImage::kAlignCenter, font, 24));
        InkBox ink = inkOf(image);
        EXPECT_GT(ink.right - ink.left, 30);
        EXPECT_GT(ink.bottom - ink.top, 15);
    }
}

TEST(ImageText, EmptyTextIsRefusedAndUnknownFontsFallBack)
{
    CCImage empty;
    EXPECT_FALSE(empty.initWithString("", 0, 0, CCImage::kAlignCenter, kFont, 16));
    EXPECT_FALSE(empty.initWithString(NULL, 0, 0, CCImage::kAlignCenter, kFont, 16));
    CCImage huge;
    EXPECT_FALSE(huge.initWithString("abc", 60000, 60000, CCImage::kAlignCenter, kFont, 16));
    CCImage fallback;
    EXPECT_TRUE(fallback.initWithString("abc", 0, 0, CCImage::kAlignCenter, "No Such Font Family.ttf", 16));
    EXPECT_GT(fallback.getWidth(), 10);
}

TEST(ImageText, FontFilesAreUsedDirectly)
{
    std::string file = CCFreeTypeFont::sharedFont()->fontFileForName(kFont);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(CCFreeTypeFont::sharedFont()->fontFileForName(file.c_str()), file);
    CCImage image;
    EXPECT_TRUE(image.initWithString("abc", 0, 0, CCImage::kAlignCenter, file.c_str(), 16));
}
