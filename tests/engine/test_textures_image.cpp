/*
 * Exercises CCImage as a decoder, an encoder and a text renderer. Small pictures are built in
 * memory, stored in the program's scratch folder as PNG, JPEG or TIFF and read back by path or as
 * bytes, after which single pixels are compared. Damaged input is made by cutting or patching a
 * valid file, so that the changed part is what the decoder has to refuse. The text tests render
 * strings and compare image sizes, colours and the box of visible ink, not the shapes of glyphs.
 */
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "CCFreeTypeFont.h"
#include "CCImage.h"
#include "common/AddressSpaceLimit.h"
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
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<unsigned char> rgba((size_t)w * h * 4);
    for (int y = 0; y < h; y++)
    {
        for (int x = 0; x < w; x++)
        {
            unsigned char* p = &rgba[((size_t)y * w + x) * 4];
            // Integer division puts the middle column of an odd width in the blue half. With w =
            // 8, columns 0 to 3 are red and 4 to 7 blue.
            if (x < w / 2)
            {
                p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
            }
            else
            {
                // The blue is stored straight, not multiplied by its alpha. A decoder that
                // premultiplies therefore turns 255 into 128 here, which the tests can tell apart.
                p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 128;
            }
        }
    }
    return rgba;
}

// Saves the 8 x 4 split picture and returns its path. The extension in the name selects the file
// format, and dropAlpha stores the colours without their alpha. A failed save is recorded as a
// test failure, but the path is still returned, so the caller has to check its own read.
std::string savedSplitPicture(const char* name, bool dropAlpha)
{
    std::vector<unsigned char> rgba = splitPicture(8, 4);
    CCImage image;
    EXPECT_TRUE(image.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, 8, 4));
    std::string path = gctest::programScratchFolder().file("") + name;
    EXPECT_TRUE(image.saveToFile(path.c_str(), dropAlpha));
    return path;
}

// Returns a pointer into the image's own buffer, so it must not be used after the image is gone.
// Rows are taken as tightly packed and top first, and x and y are not checked. In an 8-wide RGBA
// image, pixel (7, 3) starts at byte (3 * 8 + 7) * 4 = 124.
const unsigned char* pixel(CCImage& image, int x, int y)
{
    int channels = image.hasAlpha() ? 4 : 3;
    return image.getData() + ((size_t)y * image.getWidth() + x) * channels;
}

// A TIFF of w x h pixels of `samples` 8-bit samples each (1: gray, 3: RGB, 4: RGB and
// unassociated alpha), one strip, rows top first, as the bytes of its file.
gctest::Bytes tiffFile(const char* name, int w, int h, int samples,
                       const std::vector<unsigned char>& pixels)
{
    std::string path = gctest::programScratchFolder().file(name);
    // Mode "w" writes in the byte order of the host. setTiffTag accepts the result only when that
    // is little-endian.
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    EXPECT_NE(tif, nullptr);
    if (!tif)
    {
        // ASSERT macros cannot be used in a function that returns a value, so failure is reported
        // as empty bytes, and the callers assert that they got some.
        return gctest::Bytes();
    }
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    // RGB accounts for three samples, so the fourth has to be declared as an extra one.
    // Unassociated means the colours are not yet multiplied by alpha, which is how splitPicture
    // makes them.
    if (samples == 4)
    {
        uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, samples == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, h);
    for (int y = 0; y < h; y++)
    {
        // Row y starts at byte y * w * samples. libtiff takes a non-const pointer, hence the cast,
        // and returns 1 for a row it has written.
        EXPECT_EQ(TIFFWriteScanline(tif, (void*)&pixels[(size_t)y * w * samples], y, 0), 1);
    }
    // Closing writes out the directory, so the file must not be read back before this.
    TIFFClose(tif);
    return gctest::readBytes(path);
}

// Sets a tag of the first directory of a little-endian TIFF (a short or a long value).
void setTiffTag(gctest::Bytes& tiff, unsigned tag, unsigned value)
{
    ASSERT_GE(tiff.size(), 8u);
    ASSERT_EQ(tiff[0], 'I');
    // Bytes 4 to 7 hold the directory's offset, low byte first: 08 03 00 00 means 0x308, or 776.
    size_t directory = tiff[4] | tiff[5] << 8 | tiff[6] << 16 | (size_t)tiff[7] << 24;
    ASSERT_LE(directory + 2, tiff.size());
    unsigned count = tiff[directory] | tiff[directory + 1] << 8;
    for (unsigned i = 0; i < count; i++)
    {
        // After the two-byte count come entries of 12 bytes: tag (2), type (2), count (4) and
        // value (4). Entry 2 thus starts 26 bytes into the directory.
        unsigned char* entry = &tiff[directory + 2 + i * 12];
        ASSERT_LE((size_t)(entry + 12 - &tiff[0]), tiff.size());
        if ((unsigned)(entry[0] | entry[1] << 8) != tag)
        {
            continue;
        }
        // A short fills only the first two of the four value bytes. 60000 is 0xEA60, so it fits
        // either type.
        const bool isShort = (entry[2] | entry[3] << 8) == TIFF_SHORT;
        ASSERT_TRUE(!isShort || value <= 0xFFFF);
        for (int byte = 0; byte < (isShort ? 2 : 4); byte++)
        {
            // Low byte first: 60000 is stored as 60 EA, followed by two zero bytes when the entry
            // is a long.
            entry[8 + byte] = (unsigned char)(value >> (8 * byte));
        }
        return;
    }
    FAIL() << "no tag " << tag;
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
    // The bytes must arrive unchanged, so raw data is not premultiplied: the half-transparent
    // pixels keep their blue of 255.
    EXPECT_EQ(memcmp(image.getData(), &rgba[0], rgba.size()), 0);
}

TEST(Image, RawDataShorterThanItsSizeIsRefused)
{
    // 4 x 4 pixels of 4 bytes need 64 bytes. This gives 63, the nearest length that is too short.
    std::vector<unsigned char> rgba(4 * 4 * 4 - 1, 0);
    CCImage image;
    EXPECT_FALSE(
        image.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, 4, 4, 8));
    EXPECT_EQ(image.getData(), nullptr);
}

TEST(Image, NoDataIsRefused)
{
    unsigned char byte = 0;
    CCImage image;
    // A null pointer with a positive length comes first, then a real pointer with a zero and a
    // negative length.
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
    // The last pixel lies in the half-transparent half, so it shows whether the colour was scaled
    // by alpha.
    const unsigned char* blue = pixel(image, 7, 3);
    EXPECT_EQ(blue[3], 128);
    EXPECT_EQ(blue[2], 128); // 255 * 128 / 255
}

// As the device's decoder gives every picture: RGBA, an opaque one with alpha 255 throughout.
TEST(Image, PngSavedAsRGBReadsBackAsOpaqueRGBA)
{
    std::string path = savedSplitPicture("split-rgb.png", true);
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str(), CCImage::kFmtPng));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    // This pixel had alpha 128 before saving. Since the alpha was dropped and not applied, blue
    // stays 255 and must not come back as 128.
    const unsigned char* blue = pixel(image, 6, 1);
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[2], 255);
    EXPECT_EQ(blue[3], 255);
}

TEST(Image, JpegRoundTripKeepsTheColoursClose)
{
    std::string path = savedSplitPicture("split.jpg", true);
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str(), CCImage::kFmtJpg));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_EQ(image.getWidth(), 8);
    const unsigned char* red = pixel(image, 0, 0);
    // JPEG is lossy, and the red and blue halves meet inside one 8-pixel block, so colours can
    // bleed across the edge. Only bounds are checked, while alpha, which JPEG does not store, must
    // be exactly 255.
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[2], 60);
    EXPECT_EQ(red[3], 255);
}

TEST(Image, UnknownFormatIsRecognisedFromTheSignature)
{
    for (const char* file : {"sig.png", "sig.jpg"})
    {
        SCOPED_TRACE(file);
        // Only the bytes are passed on, so the file's name cannot help in finding the format.
        std::vector<unsigned char> bytes = gctest::readBytes(savedSplitPicture(file, true));
        ASSERT_FALSE(bytes.empty());
        CCImage image;
        EXPECT_TRUE(image.initWithImageData(&bytes[0], (int)bytes.size(), CCImage::kFmtUnKnown));
        EXPECT_EQ(image.getWidth(), 8);
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_EQ(pixel(image, 7, 3)[3], 255);
    }
}

TEST(Image, DataOfAnotherFormatOrCutShortFailsCleanly)
{
    std::vector<unsigned char> png = gctest::readBytes(savedSplitPicture("cut.png", false));
    // With more than 40 bytes, the half used below still holds the whole 8-byte signature. That
    // decoder then fails for missing data and not for an unknown file.
    ASSERT_GT(png.size(), 40u);
    CCImage wrongKind;
    EXPECT_FALSE(wrongKind.initWithImageData(&png[0], (int)png.size(), CCImage::kFmtJpg));
    CCImage truncated;
    EXPECT_FALSE(truncated.initWithImageData(&png[0], (int)png.size() / 2, CCImage::kFmtPng));
    const char text[] = "not a picture at all";
    CCImage garbage;
    // sizeof counts the terminating zero as well, so 21 bytes are passed.
    EXPECT_FALSE(garbage.initWithImageData((void*)text, sizeof(text), CCImage::kFmtUnKnown));
    CCImage tiff;
    EXPECT_FALSE(tiff.initWithImageData((void*)text, sizeof(text), CCImage::kFmtTiff));
}

TEST(Image, HugeClaimedSizeIsRefusedBeforeDecoding)
{
    std::vector<unsigned char> png = gctest::readBytes(savedSplitPicture("huge.png", false));
    // Byte 32 is the last one patched below, so at least 33 bytes must exist.
    ASSERT_GT(png.size(), 33u);
    // IHDR: width and height at bytes 16..23, its CRC over bytes 12..28 at 29..32.
    const unsigned char side[4] = {0x00, 0x00, 0xEA, 0x60}; // 60000
    memcpy(&png[16], side, 4);
    memcpy(&png[20], side, 4);
    // The checksum covers the chunk's type (4 bytes) and its data (13 bytes), 17 in all. It has to
    // match the new size, or the file would be refused for a bad checksum and the size check would
    // go untested.
    uLong crc = crc32(0, &png[12], 17);
    png[29] = (unsigned char)(crc >> 24);
    png[30] = (unsigned char)(crc >> 16);
    png[31] = (unsigned char)(crc >> 8);
    png[32] = (unsigned char)crc;
    CCImage image;
    EXPECT_FALSE(image.initWithImageData(&png[0], (int)png.size(), CCImage::kFmtPng));
    EXPECT_EQ(image.getData(), nullptr);
}

TEST(Image, HugeClaimedTiffSizeIsRefusedBeforeDecoding)
{
    std::vector<unsigned char> rgb(16 * 16 * 3, 90);
    std::vector<unsigned char> tiff = tiffFile("huge.tif", 16, 16, 3, rgb);
    ASSERT_FALSE(tiff.empty());
    // one strip of 60000 x 60000 pixels: the RGBA raster alone would be 14 GB
    setTiffTag(tiff, TIFFTAG_IMAGEWIDTH, 60000);
    setTiffTag(tiff, TIFFTAG_IMAGELENGTH, 60000);
    // Rows per strip must grow with the height to keep the claim of a single strip. Left at 16,
    // the 60000 rows would call for 3750 strips, while the file has one.
    setTiffTag(tiff, TIFFTAG_ROWSPERSTRIP, 60000);
    // still a picture libtiff opens, so only its size refuses it
    const std::string path = gctest::programScratchFolder().file("huge-claim.tif");
    ASSERT_TRUE(gctest::writeFile(path, tiff));
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    ASSERT_NE(tif, nullptr);
    uint32_t width = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFClose(tif);
    EXPECT_EQ(width, 60000u);
    CCImage image;
    // Declared outside the block so that the result outlives the limit, which ends with the block
    // before the checks run.
    bool decoded;
    {
        // should the header be believed, the allocation fails instead of taking the machine
        gctest::AddressSpaceLimit limit(256u << 20);
        // 256u << 20 is 268435456 bytes, far below the raster's 14.4 GB. Without an active limit,
        // a decoder that believed the header could really try to take that memory.
        ASSERT_TRUE(limit.isActive());
        decoded = image.initWithImageData(&tiff[0], (int)tiff.size(), CCImage::kFmtTiff);
    }
    EXPECT_FALSE(decoded);
    EXPECT_EQ(image.getData(), nullptr);
}

TEST(Image, TiffWithAlphaIsDecoded)
{
    const int w = 8, h = 4;
    std::vector<unsigned char> bytes = tiffFile("split.tif", w, h, 4, splitPicture(w, h));
    ASSERT_FALSE(bytes.empty());
    CCImage image;
    // The format is left unknown, so this also checks that a TIFF is recognised from its bytes.
    ASSERT_TRUE(image.initWithImageData(&bytes[0], (int)bytes.size(), CCImage::kFmtUnKnown));
    EXPECT_EQ(image.getWidth(), w);
    EXPECT_EQ(image.getHeight(), h);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(pixel(image, 0, 0)[0], 255);
    EXPECT_EQ(pixel(image, 7, 3)[3], 128);
    // 255 * 128 / 255 is 128, and the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(pixel(image, 7, 3)[2], 128, 1); // premultiplied
}

TEST(Image, OpaqueTiffReadsBackAsOpaqueRGBA)
{
    // Three samples a pixel or one, and no alpha: RGBA like every other picture, alpha 255.
    const int w = 4, h = 2;
    std::vector<unsigned char> rgb, gray;
    for (int y = 0; y < h; y++)
    {
        for (int x = 0; x < w; x++)
        {
            rgb.insert(rgb.end(), {(unsigned char)(10 * x), (unsigned char)(100 + y), 200});
            // Each pixel gets its own value, so a shifted or swapped one shows. The last, at x = 3
            // and y = 1, is 20 * 3 + 1 = 61 in gray and (30, 101, 200) in RGB.
            gray.push_back((unsigned char)(20 * x + y));
        }
    }
    struct Case
    {
        const char* name;
        int samples;
        // A reference, so rgb and gray must be filled before the cases are used and must outlive
        // them.
        const std::vector<unsigned char>& pixels;
        unsigned char last[3];
    } cases[] = {{"rgb.tif", 3, rgb, {30, 101, 200}}, {"gray.tif", 1, gray, {61, 61, 61}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> bytes = tiffFile(c.name, w, h, c.samples, c.pixels);
        ASSERT_FALSE(bytes.empty());
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(&bytes[0], (int)bytes.size(), CCImage::kFmtTiff));
        EXPECT_TRUE(image.hasAlpha());
        const unsigned char* last = pixel(image, 3, 1);
        EXPECT_EQ(last[0], c.last[0]);
        EXPECT_EQ(last[1], c.last[1]);
        EXPECT_EQ(last[2], c.last[2]);
        EXPECT_EQ(last[3], 255);
        const unsigned char* first = pixel(image, 0, 0);
        // Tells the row order apart: were the rows upside down, this would be 101 for RGB and 1
        // for gray.
        EXPECT_EQ(first[1], c.samples == 3 ? 100 : 0);
    }
}

TEST(Image, SavingNeedsAKnownExtensionAndAWritablePlace)
{
    std::vector<unsigned char> rgba = splitPicture(2, 2);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, 2, 2));
    // The folder can be written to, so the extension alone is the ground for refusal. The next
    // call has a known extension but a folder that is not there.
    EXPECT_FALSE(image.saveToFile((gctest::programScratchFolder().file("picture.bmp")).c_str()));
    EXPECT_FALSE(
        image.saveToFile((gctest::programScratchFolder().file("no-such-dir/picture.png")).c_str()));
    // The extension is matched without regard to case.
    EXPECT_TRUE(image.saveToFile((gctest::programScratchFolder().file("UPPER.PNG")).c_str()));
    // An image that was never loaded has no pixels to save.
    CCImage empty;
    EXPECT_FALSE(empty.saveToFile((gctest::programScratchFolder().file("empty.png")).c_str()));
}

namespace {

struct InkBox
{
    int left, top, right, bottom; // inclusive; left > right when nothing is drawn
};

// Finds the smallest box around the visible pixels. It starts inside out, with left and top past
// the far edges and right and bottom at -1, so the first inked pixel sets all four sides. An image
// without ink keeps left > right.
InkBox inkOf(CCImage& image)
{
    InkBox box = {image.getWidth(), image.getHeight(), -1, -1};
    for (int y = 0; y < image.getHeight(); y++)
    {
        for (int x = 0; x < image.getWidth(); x++)
        {
            // Alpha of 64 or less, about a quarter of full cover, is ignored so that faint
            // smoothed edges do not widen the box.
            if (pixel(image, x, y)[3] > 64)
            {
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
    // A width and height of 0 let the text decide the size of the image.
    ASSERT_TRUE(image.initWithString("Hello", 0, 0, CCImage::kAlignCenter, kFont, 20));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_GT(image.getWidth(), 20);
    EXPECT_GE(image.getHeight(), 20);
    InkBox ink = inkOf(image);
    // Something must be drawn, or the loop below would pass on an empty image, where all four
    // channels are 0.
    ASSERT_LE(ink.left, ink.right);
    for (int y = 0; y < image.getHeight(); y++)
    {
        for (int x = 0; x < image.getWidth(); x++)
        {
            const unsigned char* p = pixel(image, x, y);
            // White multiplied by alpha gives the alpha itself in each colour: a half-covered edge
            // pixel is (128, 128, 128, 128).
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
    // Four times the letters must give more than three times the width, which leaves room for
    // margins and rounding. The height below likewise needs a factor above 1.5 for a font size
    // that doubles.
    EXPECT_GT(longText.getWidth(), shortText.getWidth() * 3);
    EXPECT_GT(bigText.getHeight(), shortText.getHeight() * 3 / 2);
}

TEST(ImageText, NewlinesAndWrappingAddLines)
{
    CCImage oneLine, twoLines, wrapped;
    ASSERT_TRUE(oneLine.initWithString("word word word", 0, 0, CCImage::kAlignLeft, kFont, 16));
    ASSERT_TRUE(twoLines.initWithString("word\nword", 0, 0, CCImage::kAlignLeft, kFont, 16));
    // Half the width of the single line cannot hold all three words, so the text has to wrap.
    ASSERT_TRUE(wrapped.initWithString("word word word", oneLine.getWidth() / 2, 0,
                                       CCImage::kAlignLeft, kFont, 16));
    EXPECT_EQ(twoLines.getHeight(), oneLine.getHeight() * 2);
    // Two lines are the minimum here, because the words may also break into three.
    EXPECT_GE(wrapped.getHeight(), oneLine.getHeight() * 2);
    EXPECT_EQ(wrapped.getWidth(), oneLine.getWidth() / 2);
    EXPECT_LT(inkOf(wrapped).right, wrapped.getWidth());
}

TEST(ImageText, AlignmentPlacesTheTextInTheBox)
{
    struct Case
    {
        CCImage::ETextAlign align;
        // Whether the ink must lie near each edge. False is a demand too: kAlignLeft wants the
        // text at the left but away from both top and bottom, so it must be centred vertically.
        bool left, right, top, bottom;
    } cases[] = {
        {CCImage::kAlignTopLeft, true, false, true, false},
        {CCImage::kAlignBottomRight, false, true, false, true},
        {CCImage::kAlignTopRight, false, true, true, false},
        {CCImage::kAlignLeft, true, false, false, false},
        {CCImage::kAlignBottom, false, false, false, true},
        {CCImage::kAlignCenter, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE((int)c.align);
        CCImage image;
        ASSERT_TRUE(image.initWithString("x", 100, 100, c.align, kFont, 16));
        ASSERT_EQ(image.getWidth(), 100);
        ASSERT_EQ(image.getHeight(), 100);
        InkBox ink = inkOf(image);
        // Each comparison yields a bool that must equal the expected flag, so ink near a wrong
        // edge fails as well. A centred x lies around 50 on both axes and gives false four times.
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
    for (const char* font : fonts)
    {
        SCOPED_TRACE(font);
        CCImage image;
        ASSERT_TRUE(image.initWithString("\xe4\xb8\xad\xe6\x96\x87", 0, 0, CCImage::kAlignCenter,
                                         font, 24));
        InkBox ink = inkOf(image);
        // At size 24 each character is about 24 pixels wide, so a width above 30 takes both of
        // them.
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
    // The text is fine, but the box would need 60000 * 60000 * 4 bytes, or 14.4 GB.
    EXPECT_FALSE(huge.initWithString("abc", 60000, 60000, CCImage::kAlignCenter, kFont, 16));
    CCImage fallback;
    // The name looks like a font file that does not exist; the text must still be drawn, in some
    // other font.
    EXPECT_TRUE(
        fallback.initWithString("abc", 0, 0, CCImage::kAlignCenter, "No Such Font Family.ttf", 16));
    EXPECT_GT(fallback.getWidth(), 10);
}

TEST(ImageText, FontFilesAreUsedDirectly)
{
    std::string file = CCFreeTypeFont::sharedFont()->fontFileForName(kFont);
    ASSERT_FALSE(file.empty());
    // A path given in place of a family name comes back unchanged, which is what lets
    // initWithString below take the file itself as its font.
    EXPECT_EQ(CCFreeTypeFont::sharedFont()->fontFileForName(file.c_str()), file);
    CCImage image;
    EXPECT_TRUE(image.initWithString("abc", 0, 0, CCImage::kAlignCenter, file.c_str(), 16));
}
