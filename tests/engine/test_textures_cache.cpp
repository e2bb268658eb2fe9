#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "common/ScratchFolder.h"
#include "common/LogCapture.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

class TextureCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(32, 32));
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
    void TearDown() override { CCTextureCache::sharedTextureCache()->removeAllTextures(); }
};

// Receives the textures of background loads.
class Receiver : public CCObject {
public:
    void loaded(CCObject* texture) { textures.push_back((CCTexture2D*)texture); }
    std::vector<CCTexture2D*> textures;
};

// Runs frames of the scheduler until the condition holds; the loader thread gets up to
// about 20 seconds, however busy the machine.
template <typename Condition>
bool runSchedulerUntil(Condition done)
{
    for (int i = 0; i < 20000 && !done(); i++) {
        CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace

TEST_F(TextureCache, SameFileGivesTheSameTexture)
{
    std::string path = enginetest::writeSolidPng("cache-same.png", 4, 4, Pixel{1, 2, 3, 255});
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* first = cache->addImage(path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->addImage(path.c_str()), first);
    EXPECT_EQ(cache->textureForKey(path.c_str()), first);
    EXPECT_EQ(first->retainCount(), 1u);
}

TEST_F(TextureCache, FailuresGiveNull)
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(cache->addImage(NULL), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);
    EXPECT_EQ(cache->addImage((gctest::programScratchFolder().path() + "/missing.png").c_str()), nullptr);
    std::string notPng = gctest::programScratchFolder().path() + "/not-really.png";
    FILE* file = fopen(notPng.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fputs("plain text", file);
    fclose(file);
    EXPECT_EQ(cache->addImage(notPng.c_str()), nullptr);
    EXPECT_EQ(cache->textureForKey(notPng.c_str()), nullptr);
    EXPECT_EQ(cache->addImage((gctest::programScratchFolder().path() + "/picture.xyz").c_str()), nullptr);
}

TEST_F(TextureCache, UpperCaseExtensionIsRecognised)
{
    std::string path = enginetest::writeSolidPng("cache-upper.PNG", 2, 2, Pixel{9, 9, 9, 255});
    EXPECT_NE(CCTextureCache::sharedTextureCache()->addImage(path.c_str()), nullptr);
}

TEST_F(TextureCache, RemovalForgetsTheTexture)
{
    std::string a = enginetest::writeSolidPng("cache-a.png", 2, 2, Pixel{1, 0, 0, 255});
    std::string b = enginetest::writeSolidPng("cache-b.png", 2, 2, Pixel{0, 1, 0, 255});
    std::string c = enginetest::writeSolidPng("cache-c.png", 2, 2, Pixel{0, 0, 1, 255});
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* ta = cache->addImage(a.c_str());
    CCTexture2D* tb = cache->addImage(b.c_str());
    CCTexture2D* tc = cache->addImage(c.c_str());
    ASSERT_TRUE(ta && tb && tc);

    cache->removeTextureForKey(a.c_str());
    EXPECT_EQ(cache->textureForKey(a.c_str()), nullptr);
    cache->removeTexture(tb);
    EXPECT_EQ(cache->textureForKey(b.c_str()), nullptr);

    // Only textures somebody else holds survive removeUnusedTextures.
    tc->retain();
    std::string d = enginetest::writeSolidPng("cache-d.png", 2, 2, Pixel{1, 1, 1, 255});
    cache->addImage(d.c_str());
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey(c.c_str()), tc);
    EXPECT_EQ(cache->textureForKey(d.c_str()), nullptr);
    tc->release();
}

TEST_F(TextureCache, AddUIImageCachesUnderTheKey)
{
    std::string path = enginetest::writeSolidPng("cache-ui.png", 2, 2, Pixel{5, 5, 5, 255});
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path.c_str()));
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* keyed = cache->addUIImage(&image, "ui-key");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->addUIImage(&image, "ui-key"), keyed);
    EXPECT_EQ(cache->textureForKey("ui-key"), keyed);
    EXPECT_NE(cache->addUIImage(&image, NULL), nullptr);
    CCImage empty;
    EXPECT_EQ(cache->addUIImage(&empty, "empty-key"), nullptr);
}

TEST_F(TextureCache, SnapshotAndMemoryReport)
{
    std::string path = enginetest::writeSolidPng("cache-dump.png", 64, 64, Pixel{5, 5, 5, 255});
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    ASSERT_NE(cache->addImage(path.c_str()), nullptr);
    EXPECT_EQ(cache->snapshotTextures()->count(), 1u);

    gctest::LogCapture log;
    cache->dumpCachedTextureInfo();
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("64 x 64 @ 32 bpp => 16 KB"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("1 textures, for 16 KB"), std::string::npos) << lines[1];
}

TEST_F(TextureCache, BackgroundLoadsReachTheTargetOnTheMainThread)
{
    std::string a = enginetest::writeSolidPng("async-a.png", 4, 4, Pixel{255, 0, 0, 255});
    std::string b = enginetest::writeSolidPng("async-b.jpg", 4, 4, Pixel{0, 255, 0, 255});
    Receiver* receiver = new Receiver();
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    cache->addImageAsync(a.c_str(), receiver, callfuncO_selector(Receiver::loaded));
    cache->addImageAsync(b.c_str(), receiver, callfuncO_selector(Receiver::loaded));
    EXPECT_EQ(receiver->retainCount(), 3u);

    ASSERT_TRUE(runSchedulerUntil([&] { return receiver->textures.size() == 2; }));
    EXPECT_EQ(cache->textureForKey(a.c_str()), receiver->textures[0]);
    EXPECT_EQ(cache->textureForKey(b.c_str()), receiver->textures[1]);
    EXPECT_EQ(receiver->retainCount(), 1u);

    // Cached already: told at once.
    cache->addImageAsync(a.c_str(), receiver, callfuncO_selector(Receiver::loaded));
    EXPECT_EQ(receiver->textures.size(), 3u);
    receiver->release();
}

TEST_F(TextureCache, FailedBackgroundLoadReleasesItsTarget)
{
    std::string missing = gctest::programScratchFolder().path() + "/async-missing.png";
    std::string good = enginetest::writeSolidPng("async-good.png", 4, 4, Pixel{0, 0, 255, 255});
    Receiver* receiver = new Receiver();
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    cache->addImageAsync(missing.c_str(), receiver, callfuncO_selector(Receiver::loaded));
    cache->addImageAsync(good.c_str(), receiver, callfuncO_selector(Receiver::loaded));

    ASSERT_TRUE(runSchedulerUntil([&] { return receiver->retainCount() == 1; }));
    ASSERT_EQ(receiver->textures.size(), 1u);
    EXPECT_EQ(cache->textureForKey(good.c_str()), receiver->textures[0]);
    EXPECT_EQ(cache->textureForKey(missing.c_str()), nullptr);
    receiver->release();
}
