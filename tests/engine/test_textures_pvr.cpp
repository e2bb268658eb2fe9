/*
 * Loads PVR textures, plain and gzip-packed, through the shared texture cache. Each test builds
 * the bytes in memory, writes them to a file and hands its path to addImage, then checks the
 * texture's properties or, for a bad file, that it gets null. The cache is shared by the whole
 * program, so the fixture empties it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "engine/support/TextureFiles.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

using enginetest::pvrFile;
const unsigned int kTypeRGBA8888 = enginetest::kPvrRGBA8888;
const unsigned int kTypeRGB565 = enginetest::kPvrRGB565;
const unsigned int kTypePVRTC4 = enginetest::kPvrPVRTC4;

std::string write(const std::string& name, const std::vector<unsigned char>& bytes)
{
    return enginetest::writeTextureFile(name, bytes);
}

std::string writeGzip(const std::string& name, const std::vector<unsigned char>& bytes)
{
    return enginetest::writeTextureFile(name, enginetest::gzipFile(bytes));
}

class TexturePVR : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its stage.
        ASSERT_TRUE(enginetest::stage(32, 32));
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
};

} // namespace

TEST_F(TexturePVR, UncompressedFilesLoadThroughTheCache)
{
    std::string path = write("plain.pvr", pvrFile(8, 8, kTypeRGBA8888, 32, false, 0xff));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 8u);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_FALSE(texture->hasMipmaps());
    // The second request must return the very same object and not load the file again. The count
    // of 1 below shows that the cache alone owns the texture, so callers must not release it.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(path.c_str()), texture);
    EXPECT_EQ(texture->retainCount(), 1u);

    CCSprite* sprite = CCSprite::createWithTexture(texture);
    sprite->setAnchorPoint(ccp(0, 0));
    enginetest::drawFrame(sprite);
    // The sprite covers the lowest 8 rows of the 32-high stage. Row 29 counted from the top is 2
    // above the bottom row, so it lies inside, and the fill byte 0xff makes it opaque white.
    EXPECT_EQ(enginetest::pixelAt(2, 29), (Pixel{255, 255, 255, 255}));
}

TEST_F(TexturePVR, MipmapsAndOtherFormats)
{
    std::string path = write("mips.pvr", pvrFile(8, 4, kTypeRGB565, 16, true, 0x00));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGB565);
    EXPECT_TRUE(texture->hasMipmaps());
}

TEST_F(TexturePVR, GzipFilesAreInflated)
{
    std::string path = writeGzip("packed.pvr.gz", pvrFile(4, 4, kTypeRGBA8888, 32, false, 0x80));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsHigh(), 4u);
}

TEST_F(TexturePVR, BadFilesAreRefused)
{
    std::vector<unsigned char> truncated = pvrFile(8, 8, kTypeRGBA8888, 32, false, 0);
    // The header still claims 8 x 8 pixels of 4 bytes, 256 in all, but only 246 remain.
    truncated.resize(truncated.size() - 10);
    std::vector<unsigned char> notPvr = pvrFile(4, 4, kTypeRGBA8888, 32, false, 0);
    // Byte 44 is where the header's "PVR!" tag begins; the rest of the file stays valid.
    notPvr[44] = 'X';
    // The PVRTC file is whole, so its compressed format is the ground for refusal, while the
    // 10-byte one is shorter than a PVR header.
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"truncated.pvr", truncated},
        {"tagless.pvr", notPvr},
        {"pvrtc.pvr", pvrFile(8, 8, kTypePVRTC4, 4, false, 0)},
        {"short.pvr", std::vector<unsigned char>(10, 0)},
    };
    for (const Case& c : cases)
    {
        std::string path = write(c.name, c.bytes);
        EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(path.c_str()), nullptr) << c.name;
    }
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(
                  (gctest::programScratchFolder().path() + "/none.pvr").c_str()),
              nullptr);
    // The same missing file, asked of the PVR class directly, without the cache in between.
    EXPECT_EQ(CCTexturePVR::create((gctest::programScratchFolder().path() + "/none.pvr").c_str()),
              nullptr);
}
