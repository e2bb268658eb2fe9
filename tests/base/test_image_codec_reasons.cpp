// A picture that is refused, or damaged but still decoded, says so in one log line with its
// name and the decoder's reason; the libraries themselves print nothing.
#include "base/image/ImageCodec.h"
#include "base/support/RecordedRows.h"
#include "base/support/TiffPictures.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 64 x 64 picture of the format, written by the codec itself.
gctest::Bytes pictureOf(const char* extension)
{
    std::vector<unsigned char> rgba(64 * 64 * 4);
    for (size_t i = 0; i < rgba.size(); i++)
    {
        // A row is 256 bytes, and i * 7 alone would repeat in every row; i / 256 adds the row
        // number, so byte 256 is 1 where byte 0 is 0.
        rgba[i] = (unsigned char)(i * 7 + i / 256);
    }
    gctest::ScratchFolder folder("reasons");
    const std::string path = folder.file(std::string("picture.") + extension);
    const bool written = std::string(extension) == "png"
                             ? base::ImageCodec::writePng(path, rgba.data(), 64, 64, 4, true)
                             : base::ImageCodec::writeJpeg(path, rgba.data(), 64, 64, 4);
    EXPECT_TRUE(written);
    return gctest::readBytes(path);
}

// The count must not pass the size of the bytes.
gctest::Bytes firstBytes(const gctest::Bytes& bytes, size_t count)
{
    return gctest::Bytes(bytes.begin(), bytes.begin() + count);
}

// Works on its own copy, so the caller's picture stays whole. XOR with a nonzero value changes
// every byte it touches; at + count must stay within the bytes.
gctest::Bytes changed(gctest::Bytes bytes, size_t at, size_t count = 1)
{
    for (size_t i = at; i < at + count; i++)
    {
        bytes[i] ^= 0x5a;
    }
    return bytes;
}

// An LZW TIFF of 64 x 64 grey pixels in strips of 8 rows.
gctest::Bytes lzwTiff()
{
    basetest::TiffShape shape;
    shape.width = 64, shape.height = 64, shape.samplesPerPixel = 1;
    shape.photometric = PHOTOMETRIC_MINISBLACK, shape.extraSample = false;
    shape.compression = COMPRESSION_LZW;
    // Gives eight strips. LZW starts afresh in each, so damage to one leaves the others readable.
    shape.rowsPerStrip = 8;
    std::vector<unsigned char> rows(64 * 64);
    for (size_t i = 0; i < rows.size(); i++)
    {
        rows[i] = (unsigned char)(i * 31 % 251);
    }
    return basetest::tiffOf(shape, rows);
}

// One picture and what should come of it. decodes is true for damage that still yields a picture;
// reason may be just the start of the message where the rest is left to the library.
struct Case
{
    const char* name;
    gctest::Bytes bytes;
    base::ImageCodec::Format format;
    bool decodes;
    // what the line says after "image: NAME: "
    std::string reason;
};

std::vector<Case> refusedAndDamaged()
{
    const gctest::Bytes png = pictureOf("png");
    const gctest::Bytes jpeg = pictureOf("jpg");
    const gctest::Bytes tiff = lzwTiff();
    // A little-endian TIFF header whose directory offset, bytes 0 16 0 0, is 4096, far past the
    // end of these 8 bytes.
    const gctest::Bytes notTiff = {'I', 'I', 42, 0, 0, 16, 0, 0};
    // The byte changed at 29 is the first of the header chunk's checksum: 8 of signature, 4 of
    // length, 4 of type and 13 of data come before it. The formats are named where the reason must
    // come from that decoder; kUnknown leaves the codec to tell from the bytes.
    return {
        {"empty.png", {}, base::ImageCodec::kPng, false, "png: the file is empty"},
        {"cut-header.png", firstBytes(png, 5), base::ImageCodec::kPng, false,
         "png: cut short in its signature, 5 of 8 bytes"},
        {"wrong-signature.png", gctest::bytesOf("GIF89a\x01\x02"), base::ImageCodec::kPng, false,
         "png: wrong signature bytes: 47 49 46 38 39 61 01 02"},
        {"bad-header.png", changed(png, 29), base::ImageCodec::kPng, false,
         "png error: IHDR: CRC error"},
        {"cut-rows.png", firstBytes(png, png.size() / 2), base::ImageCodec::kPng, false,
         "png error: cut short after " + std::to_string(png.size() / 2) + " bytes"},
        {"cut-in-half.jpg", firstBytes(jpeg, jpeg.size() / 2), base::ImageCodec::kJpeg, true,
         "jpeg damaged, decoded anyway: Premature end of JPEG file"},
        {"not-a-jpeg.jpg",
         {0xFF, 0xD8, 0xFF, 0x00, 0x00},
         base::ImageCodec::kJpeg,
         false,
         "jpeg error: "},
        {"no-directory.tif", notTiff, base::ImageCodec::kTiff, false, "tiff error: "},
        // libtiff writes its directory last: the strips come first
        {"damaged-strip.tif", changed(tiff, tiff.size() / 4, 64), base::ImageCodec::kTiff, true,
         "tiff damaged, decoded anyway: "},
        {"text.bmp", gctest::bytesOf("plain text"), base::ImageCodec::kUnknown, false,
         "not a PNG, JPEG or TIFF picture"},
    };
}

TEST(PictureReasons, EachRefusedOrDamagedPictureSaysWhyInOneLineWithItsName)
{
    for (const Case& c : refusedAndDamaged())
    {
        SCOPED_TRACE(c.name);
        gctest::LogCapture log;
        base::DecodedImage image;
        // Capturing has to end before any ASSERT can leave the loop body, so the text is fetched
        // right after decoding.
        testing::internal::CaptureStderr();
        const bool decoded =
            base::ImageCodec::decode(c.bytes.data(), c.bytes.size(), c.format, &image,
                                     base::ImageCodec::kAlwaysRgba, c.name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the libraries print nothing";
        EXPECT_EQ(decoded, c.decodes);
        const std::vector<std::string> lines = log.lines();
        // Fatal, because lines[0] is read below and must exist.
        ASSERT_EQ(lines.size(), 1u) << log.text();
        const std::string start = std::string("image: ") + c.name + ": " + c.reason;
        // Compares only the beginning, so the line may go on after the expected reason.
        EXPECT_EQ(lines[0].compare(0, start.size(), start), 0) << lines[0];
    }
}

TEST(PictureReasons, APictureWithoutANameSaysWhyAllTheSame)
{
    gctest::LogCapture log;
    base::DecodedImage image;
    const gctest::Bytes text = gctest::bytesOf("plain text");
    EXPECT_FALSE(
        base::ImageCodec::decode(text.data(), text.size(), base::ImageCodec::kPng, &image));
    // With no name given, that part of the line is left out. The values are the first eight
    // characters, "plain te", as many as a PNG signature has.
    EXPECT_TRUE(log.hasLine("image: png: wrong signature bytes: 70 6c 61 69 6e 20 74 65"))
        << log.text();
}

TEST(PictureReasons, WholePicturesAndStoppedOnesSayNothing)
{
    // One whole picture of each format, so that silence is checked for all three decoders.
    const gctest::Bytes pictures[] = {pictureOf("png"), pictureOf("jpg"), lzwTiff()};
    for (const gctest::Bytes& bytes : pictures)
    {
        gctest::LogCapture log;
        base::DecodedImage image;
        EXPECT_TRUE(base::ImageCodec::decode(bytes.data(), bytes.size(), base::ImageCodec::kUnknown,
                                             &image, base::ImageCodec::kAsStored, "whole"));
        // a consumer that stops the rows is no fault of the picture's
        basetest::RecordedRows refusing(0);
        // The recorder returns false for band 0, so decodeRows has to report failure although the
        // picture is whole.
        EXPECT_FALSE(
            base::ImageCodec::decodeRows(bytes.data(), bytes.size(), base::ImageCodec::kUnknown,
                                         base::ImageCodec::kAlwaysRgba, &refusing, "stopped"));
        // Covers both calls above: neither the full decode nor the stopped one may leave a line.
        EXPECT_EQ(log.text(), "");
    }
}

} // namespace
