/*
 * Loads sprite sheets and animations from plists into the process-wide caches and checks what
 * comes out by name. Each test starts from a fresh stage, a newly written sheet picture and
 * emptied caches, then copies its plist beside that picture or writes one there. Frames have to be
 * loaded before the animations that name them, since an animation takes its frames from the frame
 * cache. The checks compare pointers as well as values, to show that lookups, aliases and
 * animations share one frame object.
 */
#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

class SpriteFrames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(32, 32));
        enginetest::writeQuadrantPng("frames-sheet.png", 64, 64);
        // Both caches live as long as the process. Frames or animations left by an earlier test
        // would make lookups succeed that should fail here.
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        CCAnimationCache::purgeSharedAnimationCache();
    }

    // Copies a fixture into the scratch folder, where SetUp wrote the sheet, and returns the
    // copy's path. A plist that names its picture relative to itself finds it only there.
    std::string plist(const std::string& name)
    {
        std::string path = std::string(GC_FIXTURES_DIR) + "/drawing/" + name;
        std::string copy = gctest::programScratchFolder().file(name);
        gctest::writeFile(copy, gctest::readFile(path));
        return copy;
    }
};

} // namespace

TEST_F(SpriteFrames, Format2FramesAreReadWithTheirTexture)
{
    std::string sheet = plist("frames-format2.plist");
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    // No picture is passed, so the texture checked below can only come from what the plist says.
    cache->addSpriteFramesWithFile(sheet.c_str());

    CCSpriteFrame* red = cache->spriteFrameByName("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->getRect().equals(CCRectMake(0, 0, 32, 32)));
    EXPECT_FALSE(red->isRotated());
    ASSERT_NE(red->getTexture(), nullptr);
    EXPECT_EQ(red->getTexture()->getPixelsWide(), 64u);

    CCSpriteFrame* turned = cache->spriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    // Offset and original size are kept as the plist gives them, sign included, although the frame
    // is rotated.
    EXPECT_TRUE(turned->getOffset().equals(ccp(2, -3)));
    EXPECT_TRUE(turned->getOriginalSize().equals(CCSizeMake(40, 36)));

    // An unknown name gives null, not a failure, so callers have to check.
    EXPECT_EQ(cache->spriteFrameByName("missing.png"), nullptr);

    CCSprite* sprite = CCSprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(ccp(0, 0));
    enginetest::drawFrame(sprite);
    // The frame is 32 x 32 at the origin of a 32 x 32 stage, so it covers the whole stage and
    // pixel (10, 10) must be its red.
    EXPECT_EQ(enginetest::pixelAt(10, 10), (Pixel{255, 0, 0, 255}));
}

// The width -2147483648 is the smallest 32-bit int, and its magnitude does not fit that type:
// taking the absolute value as an int would overflow. As a float 2147483648 is exact, being a
// power of two. The height, -16 to 16, is the ordinary case.
TEST_F(SpriteFrames, Format0OriginalSizesAreMagnitudesEvenAtTheNegativeLimit)
{
    std::string sheet = gctest::programScratchFolder().file("frames-format0.plist");
    gctest::writeFile(
        sheet,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
        "version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>edge.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
        "<key>width</key><integer>8</integer><key>height</key><integer>8</integer>"
        "<key>offsetX</key><integer>0</integer><key>offsetY</key><integer>0</integer>"
        "<key>originalWidth</key><integer>-2147483648</integer><key>originalHeight</"
        "key><integer>-16</integer>"
        "</dict></dict></dict></plist>\n");
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    // This plist holds frames and nothing else, so the picture has to be passed along with it.
    cache->addSpriteFramesWithFile(
        sheet.c_str(), (gctest::programScratchFolder().path() + "/frames-sheet.png").c_str());
    CCSpriteFrame* edge = cache->spriteFrameByName("edge.png");
    ASSERT_NE(edge, nullptr);
    EXPECT_FLOAT_EQ(2147483648.0f, edge->getOriginalSizeInPixels().width);
    EXPECT_FLOAT_EQ(16.0f, edge->getOriginalSizeInPixels().height);
}

TEST_F(SpriteFrames, Format3AliasesNameTheSameFrame)
{
    std::string sheet = plist("frames-format3.plist");
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(
        sheet.c_str(), (gctest::programScratchFolder().path() + "/frames-sheet.png").c_str());
    CCSpriteFrame* frame = cache->spriteFrameByName("white.png");
    ASSERT_NE(frame, nullptr);
    // The same pointer, not an equal copy: an alias is a second name for one frame.
    EXPECT_EQ(cache->spriteFrameByName("snow"), frame);
    EXPECT_TRUE(frame->getRect().equals(CCRectMake(32, 32, 32, 32)));
    // Removing by an alias removes the frame it stands for, so the real name finds nothing
    // afterwards.
    cache->removeSpriteFrameByName("snow");
    EXPECT_EQ(cache->spriteFrameByName("white.png"), nullptr);
}

TEST_F(SpriteFrames, RemovingByFileAndUnusedFrames)
{
    std::string sheet = plist("frames-format2.plist");
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(sheet.c_str());
    CCSpriteFrame* kept = cache->spriteFrameByName("red.png");
    // Unused means that the cache alone holds the frame. This extra reference saves red.png from
    // the sweep, while turned.png, held by nobody else, goes.
    kept->retain();
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->spriteFrameByName("red.png"), kept);
    EXPECT_EQ(cache->spriteFrameByName("turned.png"), nullptr);
    // Removal by file does not ask who else holds a frame. The cache forgets red.png, but the
    // object lives on until the release below.
    cache->removeSpriteFramesFromFile(sheet.c_str());
    EXPECT_EQ(cache->spriteFrameByName("red.png"), nullptr);
    kept->release();

    // Read again after removal.
    cache->addSpriteFramesWithFile(sheet.c_str());
    EXPECT_NE(cache->spriteFrameByName("turned.png"), nullptr);
}

TEST_F(SpriteFrames, UnreadablePlistChangesNothing)
{
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(
        (gctest::programScratchFolder().path() + "/no-such.plist").c_str());
    cache->addSpriteFramesWithFile(NULL);
    // SetUp emptied the cache, so a frame found here would have come from one of the two failed
    // loads.
    EXPECT_EQ(cache->spriteFrameByName("red.png"), nullptr);
}

TEST_F(SpriteFrames, AnimationsOfFormat2UseTheCachedFrames)
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        plist("frames-format2.plist").c_str());
    CCAnimationCache* animations = CCAnimationCache::sharedAnimationCache();
    // The frames were loaded first because the names in this plist are looked up in the frame
    // cache.
    animations->addAnimationsWithFile(plist("animations.plist").c_str());

    CCAnimation* walk = animations->animationByName("walk");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->getFrames()->count(), 2u);
    EXPECT_FLOAT_EQ(walk->getDelayPerUnit(), 0.1f);
    // Delay units of 1 and 2 add up to 3, and 3 * 0.1 s gives 0.3 s. The duration is that of one
    // pass: the two loops do not double it.
    EXPECT_FLOAT_EQ(walk->getTotalDelayUnits(), 3.0f);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.3f);
    EXPECT_EQ(walk->getLoops(), 2u);
    EXPECT_TRUE(walk->getRestoreOriginalFrame());
    CCAnimationFrame* second = (CCAnimationFrame*)walk->getFrames()->objectAtIndex(1);
    EXPECT_EQ(second->getSpriteFrame(),
              CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("turned.png"));
    EXPECT_FLOAT_EQ(second->getDelayUnits(), 2.0f);
    ASSERT_NE(second->getUserInfo(), nullptr);

    // A frame not in the cache is skipped.
    CCAnimation* partial = animations->animationByName("partial");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->getFrames()->count(), 1u);

    CCSprite* sprite = CCSprite::create();
    sprite->setDisplayFrameWithAnimationName("walk", 1);
    EXPECT_TRUE(sprite->isFrameDisplayed(second->getSpriteFrame()));
    // Index 7 lies past the two frames, and the sprite must go on showing the second one.
    sprite->setDisplayFrameWithAnimationName("walk", 7);
    EXPECT_TRUE(sprite->isFrameDisplayed(second->getSpriteFrame()));
}

TEST_F(SpriteFrames, AnimationCopiesAndBuilders)
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        plist("frames-format2.plist").c_str());
    CCSpriteFrame* red = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("red.png");
    // NULL ends the argument list. The same frame may stand in an animation several times, and
    // each entry counts: 3 * 0.5 s = 1.5 s.
    CCArray* frames = CCArray::create(red, red, red, NULL);
    CCAnimation* animation = CCAnimation::createWithSpriteFrames(frames, 0.5f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 1.5f);
    // A frame added this way lasts one delay unit, which is why the copy below lasts 4 * 0.5 = 2
    // s.
    animation->addSpriteFrameWithTexture(red->getTexture(), CCRectMake(0, 0, 8, 8));
    EXPECT_EQ(animation->getFrames()->count(), 4u);

    CCAnimation* copy = (CCAnimation*)animation->copy();
    EXPECT_EQ(copy->getFrames()->count(), 4u);
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    // copy() hands its caller a reference, unlike the create functions, whose results are
    // autoreleased.
    copy->release();

    CCAnimation* empty = CCAnimation::create();
    EXPECT_EQ(empty->getFrames()->count(), 0u);
    EXPECT_FLOAT_EQ(empty->getDuration(), 0.0f);
}
