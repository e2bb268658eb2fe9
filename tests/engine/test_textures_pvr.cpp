#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <zlib.h>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

const unsigned int kTypeRGBA8888 = 0x12;
const unsigned int kTypeRGB565 = 0x13;
const unsigned int kTypePVRTC4 = 0x19;

// A version 2 PVR file of w x h pixels of the type, with mipmaps down to 1 x 1 when asked.
std::vector<unsigned char> pvr(unsigned int w, unsigned int h, unsigned int type, unsigned int bpp, bool mipmaps,
                               unsigned char fill)
{
    std::vector<unsigned char> levels;
    unsigned int count = 0;
    for (unsigned int lw = w, lh = h;; lw = lw > 1 ? lw / 2 : 1, lh = lh > 1 ? lh / 2 : 1) {
        levels.insert(levels.end(), lw * lh * bpp / 8, fill);
        count++;
        if (!mipmaps || (lw == 1 && lh == 1)) {
            break;
        }
    }
    unsigned int header[13] = {52, h, w, mipmaps ? count - 1 : 0, type, (unsigned int)levels.size(), bpp,
                               0, 0, 0, type == kTypeRGBA8888 ? 0xffu : 0u, 0, 1};
    memcpy(&header[11], "PVR!", 4);
    std::vector<unsigned char> bytes((unsigned char*)header, (unsigned char*)header + sizeof(header));
    bytes.insert(bytes.end(), levels.begin(), levels.end());
    return bytes;
}

std::string write(const std::string& name, const std::vector<unsigned char>& bytes)
{
    std::string path = gctest::programScratchFolder().path() + "/" + name;
    FILE* file = fopen(path.c_str(), "wb");
    fwrite(&bytes[0], 1, bytes.size(), file);
    fclose(file);
    return path;
}

std::string writeGzip(const std::string& name, const std::vector<unsigned char>& bytes)
{
    std::string path = gctest::programScratchFolder().path() + "/" + name;
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, &bytes[0], (unsigned int)bytes.size());
    gzclose(file);
    return path;
}

class TexturePVR : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(32, 32));
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
};

} // namespace

TEST_F(TexturePVR, UncompressedFilesLoadThroughTheCache)
{
    std::string path = write("plain.pvr", pvr(8, 8, kTypeRGBA8888, 32, false, 0xff));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 8u);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_FALSE(texture->hasMipmaps());
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(path.c_str()), texture);
    EXPECT_EQ(texture->retainCount(), 1u);

    CCSprite* sprite = CCSprite::createWithTexture(texture);
    sprite->setAnchorPoint(ccp(0, 0));
    enginetest::drawFrame(sprite);
    EXPECT_EQ(enginetest::pixelAt(2, 29), (Pixel{255, 255, 255, 255}));
}

TEST_F(TexturePVR, MipmapsAndOtherFormats)
{
    std::string path = write("mips.pvr", pvr(8, 4, kTypeRGB565, 16, true, 0x00));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGB565);
    EXPECT_TRUE(texture->hasMipmaps());
}

TEST_F(TexturePVR, GzipFilesAreInflated)
{
    std::string path = writeGzip("packed.pvr.gz", pvr(4, 4, kTypeRGBA8888, 32, false, 0x80));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsHigh(), 4u);
}

TEST_F(TexturePVR, BadFilesAreRefused)
{
    std::vector<unsigned char> truncated = pvr(8, 8, kTypeRGBA8888, 32, false, 0);
    truncated.resize(truncated.size() - 10);
    std::vector<unsigned char> notPvr = pvr(4, 4, kTypeRGBA8888, 32, false, 0);
    notPvr[44] = 'X';
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"truncated.pvr", truncated},
        {"tagless.pvr", notPvr},
        {"pvrtc.pvr", pvr(8, 8, kTypePVRTC4, 4, false, 0)},
        {"short.pvr", std::vector<unsigned char>(10, 0)},
    };
    for (const Case& c : cases) {
        std::string path = write(c.name, c.bytes);
        EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(path.c_str()), nullptr) << c.name;
    }
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage((gctest::programScratchFolder().path() + "/none.pvr").c_str()),
              nullptr);
    EXPECT_EQ(CCTexturePVR::create((gctest::programScratchFolder().path() + "/none.pvr").c_str()), nullptr);
}
