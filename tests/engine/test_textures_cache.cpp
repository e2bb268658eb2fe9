/*
 * Checks the shared texture cache against small picture files written by each test: what it
 * returns, keeps, forgets, counts and logs, first for direct loads and then for loads through the
 * background queue. The fixtures build on each other, each setting up its base first: an empty
 * cache, then the file layer's scramble flag and decoder, then a Lua engine with an event handler.
 * Cache, file layer and script engine are shared by the whole process, so each fixture undoes its
 * changes in TearDown. Queued loads are reported only while the scheduler is updated, so those
 * tests must run frames themselves before they look at results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"
#include "engine/support/DrawingGL.h"
#include "engine/support/LuaTestEngine.h"
#include "engine/support/TextureFiles.h"
#include "etc1.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

class TextureCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(enginetest::stage(32, 32));
        // The cache is one object for the whole process. Pictures left by an earlier test would be
        // returned without reading a file and would add to the byte totals checked below.
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
    void TearDown() override { CCTextureCache::sharedTextureCache()->removeAllTextures(); }
};

// Receives the textures of background loads.
class Receiver : public CCObject
{
public:
    // The pointer is stored without a retain, so it is good only as long as the cache, or somebody
    // else, holds the texture.
    void loaded(CCObject* texture) { textures.push_back((CCTexture2D*)texture); }
    std::vector<CCTexture2D*> textures;
};

// Runs frames of the scheduler until the condition holds; the loader thread gets up to
// about 20 seconds, however busy the machine.
template <typename Condition>
bool runSchedulerUntil(Condition done)
{
    // The condition is tested before each frame, so nothing runs if it already holds, and once
    // more on return, so the work of the last frame still counts. 20000 rounds of at least 1 ms
    // give the 20 seconds.
    for (int i = 0; i < 20000 && !done(); i++)
    {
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
    // One reference means the cache is the only holder: neither the second addImage nor
    // textureForKey adds one for the caller. A caller that needs the texture beyond its removal
    // must retain it.
    EXPECT_EQ(first->retainCount(), 1u);
}

TEST_F(TextureCache, FailuresGiveNull)
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(cache->addImage(NULL), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);
    EXPECT_EQ(cache->addImage((gctest::programScratchFolder().path() + "/missing.png").c_str()),
              nullptr);
    // This file exists and has a known extension, so the load gets as far as decoding before it
    // fails. The lookup afterwards shows that a failed load leaves no entry under its key.
    std::string notPng = gctest::programScratchFolder().path() + "/not-really.png";
    FILE* file = fopen(notPng.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fputs("plain text", file);
    fclose(file);
    EXPECT_EQ(cache->addImage(notPng.c_str()), nullptr);
    EXPECT_EQ(cache->textureForKey(notPng.c_str()), nullptr);
    EXPECT_EQ(cache->addImage((gctest::programScratchFolder().path() + "/picture.xyz").c_str()),
              nullptr);
}

// The game loads its JPEG backgrounds as RGB565 this way.
TEST_F(TextureCache, PicturesTakeTheDefaultAlphaFormat)
{
    std::string jpeg = enginetest::writeSolidPng("cache-565.jpg", 8, 8, Pixel{0, 255, 0, 255});
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGB565);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(jpeg.c_str());
    // The default format is a static setting that applies to later textures too. It is put back
    // before the first assertion, because a failing ASSERT leaves the test at once and would skip
    // a reset placed further down.
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_Default);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGB565);
    // RGB565 takes 2 bytes a pixel, so 8 x 8 pixels give 128 bytes, half of what RGBA8888 would
    // need.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->getTexturesTotalBytes(), 8 * 8 * 2);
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
    // Here the texture itself is given, not its key, and the entry under b's path must still go.
    cache->removeTexture(tb);
    EXPECT_EQ(cache->textureForKey(b.c_str()), nullptr);

    // Only textures somebody else holds survive removeUnusedTextures.
    tc->retain();
    // The cache alone holds d, so its count is 1 and the purge drops it. The retain above brings c
    // to 2, so c stays under its key.
    std::string d = enginetest::writeSolidPng("cache-d.png", 2, 2, Pixel{1, 1, 1, 255});
    cache->addImage(d.c_str());
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey(c.c_str()), tc);
    EXPECT_EQ(cache->textureForKey(d.c_str()), nullptr);
    // Balances the retain above; the cache's own reference remains until TearDown empties it.
    tc->release();
}

// A picture removed and loaded again takes its old storage; the cache's purges let it go.
TEST_F(TextureCache, PurgesLetTheStorageOfARemovedPictureGo)
{
    std::string path = enginetest::writeSolidPng("cache-again.png", 4, 4, Pixel{9, 8, 7, 255});
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* texture = cache->addImage(path.c_str());
    ASSERT_TRUE(texture);
    // The GL name is copied now because the texture must not be touched once the cache has dropped
    // it.
    GLuint storage = texture->getName();
    cache->removeTextureForKey(path.c_str());
    // glIsTexture is true only for a name that has been bound and not yet deleted, so the storage
    // has outlived the removal of its entry.
    EXPECT_TRUE(glIsTexture(storage));
    texture = cache->addImage(path.c_str());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getName(), storage);

    // The picture is removed first, so that the purge meets storage with no cache entry, not
    // merely an unused texture.
    cache->removeTextureForKey(path.c_str());
    cache->removeUnusedTextures();
    EXPECT_FALSE(glIsTexture(storage));

    texture = cache->addImage(path.c_str());
    ASSERT_TRUE(texture);
    storage = texture->getName();
    // This time the picture is still cached: removeAllTextures has to drop the entry and delete
    // its storage in the same call.
    cache->removeAllTextures();
    EXPECT_FALSE(glIsTexture(storage));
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
    // A null key is allowed: the caller still gets a texture, unlike with a null path in addImage.
    EXPECT_NE(cache->addUIImage(&image, NULL), nullptr);
    // An image that was never initialised has no pixels to upload, so even a good key gives null.
    CCImage empty;
    EXPECT_EQ(cache->addUIImage(&empty, "empty-key"), nullptr);
}

TEST_F(TextureCache, SnapshotAndMemoryReport)
{
    // The report counts character pictures only: keys that hold a role code ("zs" here).
    // Keys found in no folder stay as given, so the scratch folder's name plays no part.
    CCImage big;
    CCImage small;
    ASSERT_TRUE(big.initWithImageFile(
        enginetest::writeSolidPng("dump-big.png", 64, 64, Pixel{5, 5, 5, 255}).c_str()));
    ASSERT_TRUE(small.initWithImageFile(
        enginetest::writeSolidPng("dump-small.png", 32, 32, Pixel{5, 5, 5, 255}).c_str()));
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    ASSERT_NE(cache->addUIImage(&big, "figures/zs_body.png"), nullptr);
    ASSERT_NE(cache->addUIImage(&small, "figures/tree.png"), nullptr);
    EXPECT_EQ(cache->snapshotTextures()->count(), 2u);
    // The total covers both pictures, 16384 + 4096 = 20480 bytes, whatever their keys. The report
    // below is narrower.
    EXPECT_EQ(cache->getTexturesTotalBytes(), 64 * 64 * 4 + 32 * 32 * 4);

    gctest::LogCapture log;
    cache->dumpCachedTextureInfo();
    const std::vector<std::string> lines = log.lines();
    // One line for the character picture and one for the sum; the tree gets none.
    ASSERT_EQ(lines.size(), 2u);
    // Finding the text at position 0 means the line starts with it. The folder is left out of the
    // printed name, and the reference count after "rc=" is left open.
    EXPECT_EQ(lines[0].find("cocos2d: \"zs_body.png\" rc="), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" 64 x 64 @ 32 bpp => 16 KB"), std::string::npos) << lines[0];
    // The sum is in megabytes with two decimals: 16384 / 1024 / 1024 = 0.0156, printed as 0.02.
    EXPECT_EQ(lines[1], "cocos2d:texturecache character memory======0.02");
}

TEST_F(TextureCache, BackgroundLoadsReachTheTargetOnTheMainThread)
{
    std::string a = enginetest::writeSolidPng("async-a.png", 4, 4, Pixel{255, 0, 0, 255});
    std::string b = enginetest::writeSolidPng("async-b.jpg", 4, 4, Pixel{0, 255, 0, 255});
    Receiver* receiver = new Receiver();
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    cache->addImageAsync(a.c_str(), receiver, callfuncO_selector(Receiver::loaded));
    cache->addImageAsync(b.c_str(), receiver, callfuncO_selector(Receiver::loaded));
    // One reference from new and one for each waiting request. They keep the target alive until
    // its callback has run, even if its owner lets go earlier.
    EXPECT_EQ(receiver->retainCount(), 3u);

    ASSERT_TRUE(runSchedulerUntil([&] { return receiver->textures.size() == 2; }));
    // Results arrive in the order of the requests, so index 0 belongs to a and index 1 to b.
    EXPECT_EQ(cache->textureForKey(a.c_str()), receiver->textures[0]);
    EXPECT_EQ(cache->textureForKey(b.c_str()), receiver->textures[1]);
    // Each finished request has given its reference back, leaving the one from new.
    EXPECT_EQ(receiver->retainCount(), 1u);

    // Cached already: told at once.
    cache->addImageAsync(a.c_str(), receiver, callfuncO_selector(Receiver::loaded));
    // No scheduler update runs between the request and this check, so the callback must have been
    // made inside addImageAsync.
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

    // The wait is on the reference count because the missing file never calls the target. The
    // count falls from 3 to 1 only when both requests are finished, the failed one included.
    ASSERT_TRUE(runSchedulerUntil([&] { return receiver->retainCount() == 1; }));
    // Only the good file was reported: a target gets no callback with a null texture for a failed
    // load.
    ASSERT_EQ(receiver->textures.size(), 1u);
    EXPECT_EQ(cache->textureForKey(good.c_str()), receiver->textures[0]);
    EXPECT_EQ(cache->textureForKey(missing.c_str()), nullptr);
    receiver->release();
}

namespace {

// Stands in for the LZMA decoder: hands the (unscrambled) bytes back as they are.
unsigned char* passThrough(unsigned char* data, int size, int* outSize)
{
    *outSize = data ? size : 0;
    // The result is the input buffer itself, not a copy. Null data gives null with a size of 0.
    return data;
}

enginetest::Bytes fileBytes(const std::string& path)
{
    // getFileData hands over an array made with new[], so it is copied into the vector and then
    // freed with delete[].
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
    enginetest::Bytes bytes(data, data + size);
    delete[] data;
    return bytes;
}

// An 8 x 4 PKM file of one colour's blocks.
enginetest::Bytes pkm8x4()
{
    // 8 x 4 pixels are two blocks of 8 bytes, so 16 bytes follow the header. Zero bytes are a
    // valid ETC1 block: base colour 0, table 0, index 0, which makes each pixel (2, 2, 2).
    enginetest::Bytes bytes(ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(8, 4), 0);
    etc1_pkm_format_header(&bytes[0], 8, 4);
    return bytes;
}

// The client's resource kinds through the cache: the file layer's scramble flag and decoder
// are the game's, set here per test.
class TextureKinds : public TextureCache
{
protected:
    void SetUp() override
    {
        // The base goes first, so the cache is already empty when the way files are read changes.
        TextureCache::SetUp();
        files()->setResourcesScrambled(1);
        files()->setDataDecoder(passThrough);
    }
    void TearDown() override
    {
        // The file layer is shared as well: with the flag left on, later tests would have their
        // plain PNG files unscrambled into garbage.
        files()->setResourcesScrambled(0);
        files()->setDataDecoder(NULL);
        TextureCache::TearDown();
    }
    static CCFileUtils* files() { return CCFileUtils::sharedFileUtils(); }
    static CCTextureCache* cache() { return CCTextureCache::sharedTextureCache(); }

    // A PNG picture as the package stores it: scrambled.
    std::string scrambledPng(const std::string& name, int w, int h)
    {
        // The prefix keeps the readable source in a file of its own, so writing the scrambled copy
        // under the given name does not overwrite it.
        std::string plain =
            enginetest::writeSolidPng("plain-" + name, w, h, Pixel{200, 100, 50, 255});
        return enginetest::writeTextureFile(name, enginetest::scrambled(fileBytes(plain)));
    }
};

} // namespace

TEST_F(TextureKinds, ScrambledPicturesLoadWhileTheFlagIsOn)
{
    std::string scrambled = scrambledPng("kind-scrambled.png", 4, 4);
    std::string plain = enginetest::writeSolidPng("kind-plain.png", 4, 4, Pixel{1, 2, 3, 255});
    CCTexture2D* texture = cache()->addImage(scrambled.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4u);
    EXPECT_EQ(cache()->addImage(plain.c_str()), nullptr)
        << "an unscrambled copy is garbled by the unscramble";

    files()->setResourcesScrambled(0);
    // Without this, the scrambled picture would come straight from the cache and its file would
    // not be read again. With the flag off, the two files swap roles: the plain one loads and the
    // scrambled one fails.
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->addImage(scrambled.c_str()), nullptr);
    EXPECT_NE(cache()->addImage(plain.c_str()), nullptr);
}

TEST_F(TextureKinds, AnUpperCaseNameIsReadByItsKindAndCachedUnderItsOwnKey)
{
    std::string upper = scrambledPng("kind-case.PNG", 2, 2);
    std::string lower = scrambledPng("kind-case.png", 2, 2);
    CCTexture2D* a = cache()->addImage(upper.c_str());
    CCTexture2D* b = cache()->addImage(lower.c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The extension's case is ignored when choosing how to read the file but kept in the key, so
    // the two names give two entries.
    EXPECT_NE(a, b);
    EXPECT_EQ(cache()->textureForKey(upper.c_str()), a);
}

TEST_F(TextureKinds, EtcPicturesAreDecodedInSoftware)
{
    // The scramble flag is on, yet the .pkm file is stored plain: only the .pkm.7z kind is
    // unscrambled and then passed to the decoder, which here returns its input.
    std::string plain = enginetest::writeTextureFile("kind-plain.pkm", pkm8x4());
    std::string packed =
        enginetest::writeTextureFile("kind-packed.pkm.7z", enginetest::scrambled(pkm8x4()));
    for (const std::string& path : {plain, packed})
    {
        CCTexture2D* texture = cache()->addImage(path.c_str());
        ASSERT_NE(texture, nullptr) << path;
        // ETC1 has no alpha channel, so the decoded picture is kept at 3 bytes a pixel.
        EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGB888) << path;
        EXPECT_EQ(texture->getPixelsWide(), 8u) << path;
    }
    // without the flag the packed file's bytes are taken for plain PKM data
    files()->setResourcesScrambled(0);
    // Both pictures were cached by the loop; they must go so that the next calls read the files
    // again.
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->addImage(packed.c_str()), nullptr);
    EXPECT_NE(cache()->addImage(plain.c_str()), nullptr);
}

TEST_F(TextureKinds, OtherNamesAreRecognisedByTheirData)
{
    std::string png = enginetest::writeSolidPng("kind-source.png", 2, 2, Pixel{9, 9, 9, 255});
    // The flag is still on, but a name with an unknown extension is not unscrambled. The PNG bytes
    // are therefore stored unchanged.
    std::string other = enginetest::writeTextureFile("kind-picture.dat", fileBytes(png));
    EXPECT_NE(cache()->addImage(other.c_str()), nullptr)
        << "stored as it is, decoded by its signature";
}

TEST_F(TextureKinds, TheTotalCountsEveryTextureByItsFormat)
{
    ASSERT_NE(cache()->addImage(scrambledPng("kind-total.png", 64, 64).c_str()), nullptr);
    EXPECT_EQ(cache()->getTexturesTotalBytes(), 16384);
    // decoded pictures are RGBA8888 whether they have alpha or not; ETC1 stays RGB888
    files()->setResourcesScrambled(0);
    // This file is written unscrambled, so the flag had to go off first. The picture loaded before
    // stays cached and keeps its share of the total.
    std::string opaque = enginetest::writeSolidPng("kind-total.jpg", 16, 16, Pixel{9, 9, 9, 255});
    CCTexture2D* jpeg = cache()->addImage(opaque.c_str());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(cache()->getTexturesTotalBytes(), 16384 + 16 * 16 * 4);
    ASSERT_NE(cache()->addImage(enginetest::writeTextureFile("kind-total.pkm", pkm8x4()).c_str()),
              nullptr);
    // The sum is 16384 + 1024 + 96 = 17504 bytes: two pictures at 4 bytes a pixel and the ETC1 one
    // at 3.
    EXPECT_EQ(cache()->getTexturesTotalBytes(), 16384 + 16 * 16 * 4 + 8 * 4 * 3);
}

namespace {

// Background loads reported to a Lua handler, which writes down (loaded, pending).
class BackgroundLoads : public TextureKinds
{
protected:
    void SetUp() override
    {
        TextureKinds::SetUp();
        engine = new enginetest::LuaTestEngine();
        CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
        // The function must exist in Lua before handlerFor can look it up below. Each call appends
        // one text such as "1/3" to the events table, so order and counts can be compared as one
        // string.
        ASSERT_EQ(engine->executeString("events = {} function onLoaded(loaded, pending)"
                                        " events[#events + 1] = loaded .. '/' .. pending end"),
                  0);
        cache()->registerMutiThreadAddTextureScriptHandler(engine->handlerFor("onLoaded"));
    }
    void TearDown() override
    {
        // The handler belongs to this engine, so the cache has to forget it while the engine still
        // exists. Only then is the engine removed, and the base fixtures clean up last.
        cache()->unregisterMutiThreadAddTextureScriptHandler();
        CCScriptEngineManager::sharedManager()->removeScriptEngine();
        TextureKinds::TearDown();
    }

    std::string events()
    {
        // The joined text goes through a global because executeString hands back only a status. It
        // is copied before the pop, as Lua vouches for the pointer only while the string is on the
        // stack. The pop keeps the stack level, since settled calls this once a frame.
        engine->executeString("eventText = table.concat(events, ' ')");
        lua_getglobal(engine->getLuaState(), "eventText");
        std::string text = lua_tostring(engine->getLuaState(), -1);
        lua_pop(engine->getLuaState(), 1);
        return text;
    }

    // Waits until at least count events have been written since the test began, one slash each.
    // The number is a running total: after settled(3), one more load needs settled(4).
    bool settled(size_t count)
    {
        return runSchedulerUntil([&] {
            std::string text = events();
            return std::count(text.begin(), text.end(), '/') >= (long)count;
        });
    }

    enginetest::LuaTestEngine* engine = nullptr;
};

} // namespace

TEST_F(BackgroundLoads, EveryRequestCompletesTheDroppedOnesToo)
{
    // The scramble flag is on here, but plain files load all the same, because the background
    // loader does not unscramble pictures.
    std::string a = enginetest::writeSolidPng("bg-a.png", 4, 4, Pixel{255, 0, 0, 255});
    std::string unsupported = enginetest::writeTextureFile("bg-b.bmp", enginetest::Bytes(16, 0));
    std::string c = enginetest::writeSolidPng("bg-c.jpg", 4, 4, Pixel{0, 255, 0, 255});
    gctest::LogCapture log;
    // With no target and no selector, the Lua handler is the only one told about the result.
    cache()->addImageAsync(a.c_str(), NULL, NULL);
    cache()->addImageAsync(unsupported.c_str(), NULL, NULL);
    cache()->addImageAsync(c.c_str(), NULL, NULL);
    ASSERT_TRUE(settled(3)) << events();
    // Pending includes the request being reported, so it runs 3, 2, 1 while loaded runs 1, 2, 3.
    // The .bmp file gives no texture but still takes its turn as 2/2; a script waiting for the
    // last load would otherwise never see it.
    EXPECT_EQ(events(), "1/3 2/2 3/1");
    EXPECT_TRUE(log.contains("unsupported format " + unsupported));
    EXPECT_NE(cache()->textureForKey(a.c_str()), nullptr);
    EXPECT_NE(cache()->textureForKey(c.c_str()), nullptr);

    // all done: the next load counts from 1 again
    std::string d = enginetest::writeSolidPng("bg-d.png", 4, 4, Pixel{0, 0, 255, 255});
    cache()->addImageAsync(d.c_str(), NULL, NULL);
    ASSERT_TRUE(settled(4)) << events();
    EXPECT_EQ(events(), "1/3 2/2 3/1 1/1");
}

TEST_F(BackgroundLoads, LoadsWaitingWhileTheCacheIsPurgedCompleteInTheNextOne)
{
    std::vector<std::string> paths;
    for (const char* name : {"bg-purge-a.png", "bg-purge-b.png", "bg-purge-c.png"})
    {
        paths.push_back(enginetest::writeSolidPng(name, 4, 4, Pixel{9, 8, 7, 255}));
        // No frame runs between these requests and the purge, so none of them has been reported
        // when the old cache goes.
        cache()->addImageAsync(paths.back().c_str(), NULL, NULL);
    }
    // The next cache() call makes a new cache. A pointer to the old one must not be kept across
    // this line, which is why the tests fetch it anew each time.
    CCTextureCache::purgeSharedTextureCache();
    // the purge took the old cache's handler with it: the scripts register theirs again
    cache()->registerMutiThreadAddTextureScriptHandler(engine->handlerFor("onLoaded"));
    ASSERT_TRUE(settled(3)) << events();
    // The counts are those of an undisturbed run: the purge neither loses a request nor starts the
    // numbering over.
    EXPECT_EQ(events(), "1/3 2/2 3/1");
    for (const std::string& path : paths)
    {
        EXPECT_NE(cache()->textureForKey(path.c_str()), nullptr) << path;
    }

    std::string later = enginetest::writeSolidPng("bg-purge-later.png", 4, 4, Pixel{1, 2, 3, 255});
    cache()->addImageAsync(later.c_str(), NULL, NULL);
    ASSERT_TRUE(settled(4)) << events();
    EXPECT_EQ(events(), "1/3 2/2 3/1 1/1");
}

TEST_F(BackgroundLoads, FilesThatAreMissingOrCachedRaiseNoEvent)
{
    std::string cached = enginetest::writeSolidPng("bg-cached.png", 4, 4, Pixel{1, 1, 1, 255});
    // addImage would unscramble this plain PNG and fail, so the flag goes off before the picture
    // is cached.
    files()->setResourcesScrambled(0);
    ASSERT_NE(cache()->addImage(cached.c_str()), nullptr);
    gctest::LogCapture log;
    std::string missing = gctest::programScratchFolder().path() + "/bg-missing.png";
    cache()->addImageAsync(missing.c_str(), NULL, NULL);
    cache()->addImageAsync(cached.c_str(), NULL, NULL);
    // The message is there before any frame has run, so the missing file is turned away in the
    // call itself and never joins the queue.
    EXPECT_TRUE(log.contains("there has not image in assets which path is " + missing));
    // There is no event to wait for, so a fixed number of frames gives a wrong one the chance to
    // show up.
    for (int i = 0; i < 5; i++)
    {
        CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
    }
    EXPECT_EQ(events(), "");
}

TEST_F(BackgroundLoads, PicturesAreReadAsStoredAndPackedKindsDecoded)
{
    // The scrambled copy is what addImage reads; the loader takes files as they are.
    std::string scrambled = scrambledPng("bg-scrambled.png", 4, 4);
    std::string packedEtc =
        enginetest::writeTextureFile("bg-packed.pkm.7z", enginetest::scrambled(pkm8x4()));
    std::string plainEtc = enginetest::writeTextureFile("bg-plain.pkm", pkm8x4());
    std::string pvr = enginetest::writeTextureFile(
        "bg-texture.pvr.ccz",
        enginetest::cczFile(enginetest::pvrFile(4, 4, enginetest::kPvrRGBA8888, 32, false, 0x40)));
    gctest::LogCapture log;
    for (const std::string& path : {scrambled, packedEtc, plainEtc, pvr})
    {
        cache()->addImageAsync(path.c_str(), NULL, NULL);
    }
    ASSERT_TRUE(settled(4)) << events();
    // Four events although one picture fails: the scrambled PNG is reported as 1/4 and only then
    // found missing from the cache.
    EXPECT_EQ(events(), "1/4 2/3 3/2 4/1");
    EXPECT_TRUE(log.contains("can not load " + scrambled));
    EXPECT_EQ(cache()->textureForKey(scrambled.c_str()), nullptr);
    // Fatal on failure, because the next check calls a method on the texture.
    ASSERT_NE(cache()->textureForKey(packedEtc.c_str()), nullptr);
    EXPECT_EQ(cache()->textureForKey(packedEtc.c_str())->getPixelFormat(),
              kCCTexture2DPixelFormat_RGB888);
    EXPECT_NE(cache()->textureForKey(plainEtc.c_str()), nullptr);
    EXPECT_NE(cache()->textureForKey(pvr.c_str()), nullptr);
    EXPECT_NE(cache()->addImage(scrambled.c_str()), nullptr)
        << "the synchronous path unscrambles it";
}

TEST_F(BackgroundLoads, ARefusedPictureSaysWhyBeforeItIsDropped)
{
    // The name promises a PNG, but the bytes spell GIF8, which are 47 49 46 38 in hex, as the log
    // line has to show.
    const std::string path =
        enginetest::writeTextureFile("bg-refused.png", enginetest::Bytes{'G', 'I', 'F', '8'});
    gctest::LogCapture log;
    cache()->addImageAsync(path.c_str(), NULL, NULL);
    // The refused picture still counts as a finished request, so an event arrives to wait for.
    ASSERT_TRUE(settled(1)) << events();
    EXPECT_TRUE(log.contains("image: " + path + ": png: wrong signature bytes: 47 49 46 38"))
        << log.text();
    EXPECT_TRUE(log.contains("can not load " + path));
}

TEST_F(BackgroundLoads, ANewHandlerReplacesTheOldOne)
{
    ASSERT_EQ(
        engine->executeString(
            "second = {} function onSecond(loaded, pending) second[#second + 1] = loaded end"),
        0);
    // The fixture has already registered onLoaded; this call takes its place without unregistering
    // it first.
    cache()->registerMutiThreadAddTextureScriptHandler(engine->handlerFor("onSecond"));
    std::string a = enginetest::writeSolidPng("bg-replace.png", 4, 4, Pixel{3, 3, 3, 255});
    cache()->addImageAsync(a.c_str(), NULL, NULL);
    // settled cannot be used, since it counts the events of the old handler, which must stay
    // silent. The wait is for the texture, and a few extra frames follow in case a handler is
    // called later.
    ASSERT_TRUE(runSchedulerUntil([&] { return cache()->textureForKey(a.c_str()) != nullptr; }));
    for (int i = 0; i < 3; i++)
    {
        CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
    }
    EXPECT_EQ(events(), "");
    // A failing Lua assert makes executeString return something other than 0. The new handler must
    // have run exactly once, with a loaded count of 1.
    ASSERT_EQ(engine->executeString("assert(#second == 1 and second[1] == 1)"), 0);
}
