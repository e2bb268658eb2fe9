// Pictures from outside (package files, downloads, a packet's image field) claim their own size;
// the decoder refuses a claim past its limits from the header alone, before memory is set aside
// for the picture.
#include "base/image/ImageCodec.h"
#include "common/AddressSpaceLimit.h"
#include "common/HostilePictures.h"
#include "common/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Far below what any refused claim would take (gigabytes), far above what a refusal needs.
const size_t kMargin = 256u << 20;

TEST(ImageCodec, ProgressiveJpegOfOnePixelDecodes)
{
    gctest::Bytes jpeg = gctest::progressiveJpegClaiming(1, 1);
    ASSERT_FALSE(jpeg.empty());
    base::DecodedImage image;
    ASSERT_TRUE(
        base::ImageCodec::decode(jpeg.data(), jpeg.size(), base::ImageCodec::kUnknown, &image));
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.channels, 3);
    EXPECT_GT(image.pixels[0], 150) << "the pixel is mostly red";
    EXPECT_LT(image.pixels[2], 100);
}

TEST(ImageCodec, JpegClaimingTooLargeASizeIsRefusedFromItsHeader)
{
    struct Case
    {
        unsigned short width, height;
    } cases[] = {{65500, 65500}, {8193, 8192}, {65500, 1025}};
    for (const Case& c : cases)
    {
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        SCOPED_TRACE(size);
        gctest::Bytes jpeg = gctest::progressiveJpegClaiming(c.width, c.height);
        ASSERT_FALSE(jpeg.empty());
        gctest::LogCapture log;
        base::DecodedImage image;
        bool decoded;
        {
            // should the header be believed, the allocation fails instead of taking the machine
            gctest::AddressSpaceLimit limit(kMargin);
            ASSERT_TRUE(limit.isActive());
            decoded =
                base::ImageCodec::decode(jpeg.data(), jpeg.size(), base::ImageCodec::kJpeg, &image);
        }
        EXPECT_FALSE(decoded);
        EXPECT_EQ(image.pixels, nullptr);
        EXPECT_TRUE(log.hasLine("image: jpeg size out of range: " + size)) << log.text();
        EXPECT_FALSE(log.contains("Insufficient memory"))
            << "refused for the claim, not for the memory: " << log.text();
    }
}

// A TIFF header claims what the RGBA reader sets aside for each strip: samples per pixel, bits
// per sample and rows per strip are refused past their bounds before it runs.
TEST(ImageCodec, TiffHeadersClaimingHugeStripsAreRefusedFromTheHeader)
{
    struct Case
    {
        const char* what;
        gctest::TiffClaim claim;
        const char* logged;
    };
    const Case cases[] = {
        {"15104 samples a pixel", {34048, 5, 8, 15104, 4}, "15104 samples of 8 bits"},
        {"64-bit samples", {16, 16, 64, 3, 8}, "3 samples of 64 bits"},
        {"5-bit samples", {16, 16, 5, 3, 8}, "3 samples of 5 bits"},
        {"half the largest picture in a strip, 16 bits deep",
         {8192, 8192, 16, 4, 4096},
         "4 samples of 16 bits, 268435456 bytes a strip"},
    };
    for (const Case& c : cases)
    {
        gctest::Bytes tiff = gctest::uncompressedTiffClaiming(c.claim);
        ASSERT_FALSE(tiff.empty()) << c.what;
        gctest::LogCapture log;
        base::DecodedImage image;
        bool decoded;
        {
            // should the header be believed, the allocation fails instead of taking the machine
            gctest::AddressSpaceLimit limit(64u << 20);
            ASSERT_TRUE(limit.isActive());
            decoded = base::ImageCodec::decode(tiff.data(), tiff.size(), base::ImageCodec::kUnknown,
                                               &image);
        }
        EXPECT_FALSE(decoded) << c.what;
        EXPECT_EQ(image.pixels, nullptr) << c.what;
        EXPECT_TRUE(log.contains(std::string("image: tiff header out of range: ") + c.logged))
            << c.what << ": " << log.text();
    }
    EXPECT_EQ(gctest::uncompressedTiffClaiming({34048, 5, 8, 15104, 4}).size(), 138u);
}

} // namespace
