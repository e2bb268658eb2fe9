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

} // namespace
