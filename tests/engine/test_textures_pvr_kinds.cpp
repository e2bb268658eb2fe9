// PVR textures stored the client's ways: scrambled (".g"), gzip and CCZ packed, LZMA-packed
// (".7z"), read by file name only; and textures made from PVR or PKM bytes read earlier.
#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "common/LogCapture.h"
#include "engine/support/TextureFiles.h"
#include "etc1.h"

USING_NS_CC;
using enginetest::Bytes;

namespace {

// Stands in for the LZMA decoder: hands the (unscrambled) bytes back as they are.
unsigned char* passThrough(unsigned char* data, int size, int* outSize)
{
    *outSize = data ? size : 0;
    return data;
}

// Loads one small PVR in several kinds of packing. The file utilities are a single shared object,
// so the scramble flag and the decoder set here would carry over into other tests; SetUp puts them
// in a known state and TearDown clears them.
class PvrKinds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(16, 16));
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        files()->setResourcesScrambled(0);
        files()->setDataDecoder(passThrough);
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT has ended the test early, so the flag is reset
        // whichever case was the last.
        files()->setResourcesScrambled(0);
        files()->setDataDecoder(NULL);
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
    static CCFileUtils* files() { return CCFileUtils::sharedFileUtils(); }

    // Built anew for each test, as gtest creates a fresh fixture object every time.
    Bytes plain = enginetest::pvrFile(4, 4, enginetest::kPvrRGBA8888, 32, false, 0x80);
};

// Makes a copy with new[] for the load calls that take a raw pointer. The tests hand it over and
// do not free it, whether the load succeeds or fails. The bytes must not be empty, since the first
// element is addressed.
unsigned char* copyOf(const Bytes& bytes)
{
    unsigned char* data = new unsigned char[bytes.size()];
    memcpy(data, &bytes[0], bytes.size());
    return data;
}

} // namespace

TEST_F(PvrKinds, EachStorageIsReadByTheEndOfTheFileName)
{
    // The same picture is stored in different ways, and the flag is set per case. The ".g" file
    // loads with the flag off and on, so there the name decides and not the flag. The ".7z" bytes
    // are only scrambled, not compressed, because passThrough stands in the decoder's place.
    struct Case
    {
        const char* name;
        Bytes stored;
        bool scrambleFlag;
        bool loads;
    } cases[] = {
        {"kinds/plain.pvr", plain, false, true},
        {"kinds/scrambled.pvr.g", enginetest::scrambled(plain), false, true},
        {"kinds/scrambled-flag-on.pvr.g", enginetest::scrambled(plain), true, true},
        {"kinds/packed.pvr.gz", enginetest::gzipFile(plain), true, true},
        {"kinds/packed.pvr.ccz", enginetest::cczFile(plain), false, true},
        {"kinds/lzma.pvr.7z", enginetest::scrambled(plain), true, true},
        // a gzip file is inflated, never unscrambled
        {"kinds/scrambled-gzip.pvr.gz", enginetest::scrambled(enginetest::gzipFile(plain)), true,
         false},
        // the folder's name says nothing of the files in it
        {"x.g/inside.pvr", plain, false, true},
        {"y.gz/inside.pvr", plain, false, true},
        {"UPPER.PVR.G", enginetest::scrambled(plain), false, true},
    };
    for (const Case& c : cases)
    {
        files()->setResourcesScrambled(c.scrambleFlag ? 1 : 0);
        std::string path = enginetest::writeTextureFile(c.name, c.stored);
        ASSERT_FALSE(path.empty()) << c.name;
        // Every case has a path of its own, so the cache cannot answer with a texture from an
        // earlier one.
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
        EXPECT_EQ(texture != nullptr, c.loads) << c.name;
        if (texture)
        {
            EXPECT_EQ(texture->getPixelsWide(), 4u) << c.name;
            EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888) << c.name;
        }
    }
}

TEST_F(PvrKinds, TexturesFromPvrBytesTakeThePvrsState)
{
    Bytes mipmapped = enginetest::pvrFile(8, 4, enginetest::kPvrRGB565, 16, true, 0);
    // Made with new and not through the cache, so the test is the owner and must release it.
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithPvrData(copyOf(mipmapped), (int)mipmapped.size()));
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 8u);
    EXPECT_EQ(texture->getPixelsHigh(), 4u);
    // The picture fills the full width of its texture, 8 of 8 pixels, so the right edge is at 1.0.
    EXPECT_FLOAT_EQ(texture->getMaxS(), 1.0f);
    EXPECT_EQ(texture->getContentSizeInPixels().width, 8);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGB565);
    EXPECT_TRUE(texture->hasMipmaps());
    texture->release();
}

TEST_F(PvrKinds, AFailedPvrIsReleasedOnceByItsOwner)
{
    CCTexturePVR* pvr = new CCTexturePVR();
    // 64 bytes are more than the 52 of a PVR header, so it is the content and not the length that
    // must be refused.
    Bytes garbage(64, 0x5A);
    EXPECT_FALSE(pvr->initWithData(copyOf(garbage), (int)garbage.size()));
    // A second failure on the same object must not change its reference count either, which the
    // next line checks.
    EXPECT_FALSE(pvr->initWithData(NULL, 0));
    EXPECT_EQ(pvr->retainCount(), 1u) << "a failed load does not release itself";
    pvr->release();

    // Capturing starts only now, so messages from the direct loads above cannot satisfy the check
    // below.
    gctest::LogCapture log;
    CCTexture2D* texture = new CCTexture2D();
    EXPECT_FALSE(texture->initWithPvrData(copyOf(garbage), (int)garbage.size()));
    EXPECT_TRUE(log.contains("initWithPvrData cocos2d: Couldn't load PVR image"));
    // OpenGL reserves name 0, so this shows that no texture was left behind.
    EXPECT_EQ(texture->getName(), 0u);
    texture->release();
}

TEST_F(PvrKinds, PkmBytesMakeNoTextureOnThisPlatform)
{
    // ETC1 stores each 4 x 4 block in 8 bytes, so 8 x 4 pixels take 16 bytes after the 16-byte
    // header.
    Bytes pkm(ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(8, 4), 0);
    // With a proper header and the full length of data, malformed input is not what makes the load
    // fail.
    etc1_pkm_format_header(&pkm[0], 8, 4);
    gctest::LogCapture log;
    CCTexture2D* texture = new CCTexture2D();
    EXPECT_FALSE(texture->initWithEtcData(copyOf(pkm), (int)pkm.size()));
    EXPECT_TRUE(log.contains("initWithEtcData cocos2d: Couldn't load ETC image "));
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 0u);
    texture->release();
}
