// The animation cache: loading by key from the animation folder (and its switch), misses,
// broken files read once, keep marks, shared keys, removal, and merging two animations frame
// by frame (also when one is shorter or is the null-frame animation).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"
#include "world/animation/CFAnimation.h"
#include "services/PlatformInvoke.h"
#include "world/animation/CFAnimationCache.h"
#include "world/animation/ClipFrame.h"
#include "world/animation/QZSpriteBatchNode.h"
#include "world/support/AnimationTest.h"

// Each test writes small JSON animation files into a scratch folder and asks the process-wide
// cache for them by key, checking which object comes back and what remains stored. The fixture
// points the resource lookup at that folder, puts the folder selector back to -1 and fetches the
// shared cache, then purges it afterwards so that no entry reaches the next test. Most checks
// compare pointers, because a lookup has to hand out the stored object itself, and a lookup with
// loading switched off is the way to see what the cache holds.
USING_NS_CC;
using namespace QZRM;
using namespace worldtest;

namespace {

// Holds the shared cache for one test. The pointer is borrowed, so a test that purges the cache
// has to fetch it again before using it.
class AnimationCache : public AnimationTest
{
protected:
    AnimationCache()
        : AnimationTest(16, 16)
    {}

    void SetUp() override
    {
        // The base set-up runs first and the cache is fetched last, after the resource root and
        // the selector are in place. The purge of looked-up paths is there because cocos2d keeps
        // resolved file names, and one kept from an earlier root could point to the wrong place.
        AnimationTest::SetUp();
        CCFileUtils::sharedFileUtils()->setResourceRootPath(scratchRoot());
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        PlatformInvoke::setAnimationFolderSelector(-1);
        cache = CFAnimationCache::sharedAnimationCache();
    }

    void TearDown() override
    {
        // The shared cache would outlive the fixture, so it goes first, while what the base class
        // set up still exists.
        CFAnimationCache::purgeSharedAnimationCache();
        PlatformInvoke::setAnimationFolderSelector(-1);
        AnimationTest::TearDown();
    }

    // "animate/<key>.amj" (or another folder) of frames, each one clip of the cells in turn.
    void writeAnimation(const std::string& key, int frames, const std::string& folder = "animate/",
                        const std::string& data = "")
    {
        std::vector<std::string> list;
        for (int i = 0; i < frames; ++i)
        {
            // Frame i lasts 1 unit and shows cell i % 4 at x = 10 * i, so a fifth frame would show
            // cell 0 again at x = 40.
            list.push_back(frameJson(cells, {clipJson(i % 4, 10 * i, 0)}, 1));
        }
        // A failed assertion here leaves this helper only; the calling test goes on and fails at
        // its own checks.
        ASSERT_FALSE(writeScratchFile(folder + key + ".amj", animationJson(list, data)).empty());
    }

    CFAnimationCache* cache = nullptr;
};

} // namespace

TEST_F(AnimationCache, AMissWithoutLoadingGivesNullAndLoadsNothing)
{
    writeAnimation("idle", 2);
    // The second argument allows loading and the third sets the keep mark. Asking twice shows that
    // the first miss left nothing behind.
    EXPECT_EQ(cache->animationForKey("idle", false, false), nullptr);
    EXPECT_EQ(cache->animationForKey("idle", false, false), nullptr);
    CFAnimation* idle = cache->animationForKey("idle", true, false);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getFrameCount(), 2u);
    // stored: the same object every time, whatever the arguments say
    EXPECT_EQ(cache->animationForKey("idle", false, false), idle);
    EXPECT_EQ(cache->animationForKey("idle", true, true), idle);
}

TEST_F(AnimationCache, AMissingFileStoresNothing)
{
    // The cache passes over a missing file without a log line, whereas CFAnimation::create logs
    // the path when it is given one that does not exist.
    gctest::LogCapture log;
    EXPECT_EQ(cache->animationForKey("nowhere", true, false), nullptr);
    EXPECT_EQ(cache->animationForKey("nowhere", false, false), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(cache->animationForKey(NULL, true, false), nullptr);
    EXPECT_EQ(cache->animationForKey("", true, false), nullptr);
}

TEST_F(AnimationCache, TheFolderSwitchChoosesWhereLaterLoadsRead)
{
    writeAnimation("walk", 1, "animate/");
    writeAnimation("walk", 3, "animate2/");
    writeAnimation("run", 1, "animate/");
    writeAnimation("run", 3, "animate2/");
    EXPECT_STREQ(CFAnimationCache::animationFolder(), "animate/");
    // Selector 0 picks "animate2/", while -1 and 5 both lead to "animate/". The frame counts, 1
    // against 3, tell which folder a load read from.
    PlatformInvoke::setAnimationFolderSelector(0);
    EXPECT_STREQ(CFAnimationCache::animationFolder(), "animate2/");
    ASSERT_NE(cache->animationForKey("walk", true, false), nullptr);
    EXPECT_EQ(cache->animationForKey("walk", true, false)->getFrameCount(), 3u);
    PlatformInvoke::setAnimationFolderSelector(5);
    // an animation already stored stays
    EXPECT_EQ(cache->animationForKey("walk", true, false)->getFrameCount(), 3u);
    ASSERT_NE(cache->animationForKey("run", true, false), nullptr);
    EXPECT_EQ(cache->animationForKey("run", true, false)->getFrameCount(), 1u);
}

TEST_F(AnimationCache, ABrokenFileIsReadOnceAndKeptAsTheNullFrameAnimation)
{
    ASSERT_FALSE(writeScratchFile("animate/broken.amj", "{\"frames\": [").empty());
    gctest::LogCapture log;
    // The cache turns a failed load into the shared null-frame animation and stores that under the
    // key. The second request is therefore a hit and does not parse the file again.
    CFAnimation* first = cache->animationForKey("broken", true, false);
    CFAnimation* second = cache->animationForKey("broken", true, false);
    EXPECT_EQ(first, CFAnimationCache::sharedNullFrameAnimation());
    EXPECT_EQ(second, first);
    EXPECT_TRUE(CFAnimationCache::animationNullFrame(first));
    int reads = 0;
    for (const std::string& line : log.lines())
    {
        // The comparison is with the whole line and adds 1 for each match, so a total of 1 means a
        // single read.
        reads += line == "animation read json final file is animate/broken.amj";
    }
    EXPECT_EQ(reads, 1);

    // an empty file list is the null-frame animation too
    ASSERT_FALSE(writeScratchFile("animate/empty.amj", "{\"frames\": []}").empty());
    EXPECT_TRUE(CFAnimationCache::animationNullFrame(cache->animationForKey("empty", true, false)));
    // A null pointer does not count as the null-frame animation, so callers have to tell the two
    // apart.
    EXPECT_FALSE(CFAnimationCache::animationNullFrame(NULL));
}

TEST_F(AnimationCache, AKeyTooLongForThePathIsRefusedNotCut)
{
    // the path is built in 256 bytes: "animate/" (8) + key + ".amj" (4) and the terminator
    const std::string fits(243, 'k');
    // With 243 characters the path takes 8 + 243 + 4 + 1 = 256 bytes and just fits; with 244 it
    // needs 257. Cut to 255 characters, the long path would end in ".am", which is the name given
    // to the valid file written below.
    const std::string tooLong(244, 'k');
    std::string path;
    EXPECT_TRUE(CFAnimationCache::pathForKey(fits.c_str(), &path));
    EXPECT_EQ(path, "animate/" + fits + ".amj");
    EXPECT_FALSE(CFAnimationCache::pathForKey(tooLong.c_str(), &path));

    // a file named like the cut path is not read for the long key
    ASSERT_FALSE(
        writeScratchFile("animate/" + tooLong + ".am", animationJson({frameJson(cells, {})}))
            .empty());
    gctest::LogCapture log;
    EXPECT_EQ(cache->animationForKey(tooLong.c_str(), true, false), nullptr);
    EXPECT_TRUE(log.contains("CFAnimationCache::loadAnimation key is too long: "));
}

TEST_F(AnimationCache, KeptEntriesSurviveTheOrdinaryRemoveAll)
{
    writeAnimation("hero", 1);
    writeAnimation("npc", 1);
    writeAnimation("effect", 1);
    // The keep mark is set by the load that stores the entry, here through the third argument.
    CFAnimation* hero = cache->animationForKey("hero", true, true);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(cache->animationForKey("npc", true, false), nullptr);
    // a shared key and a merge carry no keep mark
    cache->keyShare("hero", "heroAlias");
    CFAnimationCache::merge(hero, cache->animationForKey("effect", true, false), "heroMerged");

    // The mark belongs to the key, not to the object: "heroAlias" goes although it names the same
    // animation as "hero", which stays.
    cache->removeAllAnimations(false);
    EXPECT_EQ(cache->animationForKey("hero", false, false), hero);
    EXPECT_EQ(cache->animationForKey("npc", false, false), nullptr);
    EXPECT_EQ(cache->animationForKey("effect", false, false), nullptr);
    EXPECT_EQ(cache->animationForKey("heroAlias", false, false), nullptr);
    EXPECT_EQ(cache->animationForKey("heroMerged", false, false), nullptr);

    // Passing true removes marked entries as well.
    cache->removeAllAnimations(true);
    EXPECT_EQ(cache->animationForKey("hero", false, false), nullptr);
}

TEST_F(AnimationCache, ABrokenFileLoadedForeverStaysTheNullFrameAnimation)
{
    ASSERT_FALSE(writeScratchFile("animate/corrupt.amj", "{\"frames\": 1, ").empty());
    EXPECT_TRUE(
        CFAnimationCache::animationNullFrame(cache->animationForKey("corrupt", true, true)));
    // The lookup after this has loading switched off, so the result must come from the stored
    // entry and not from a second read.
    cache->removeAllAnimations(false);
    EXPECT_TRUE(
        CFAnimationCache::animationNullFrame(cache->animationForKey("corrupt", false, false)));
}

TEST_F(AnimationCache, SharingAKeyStoresTheSameAnimationUnderAnother)
{
    writeAnimation("hero", 2);
    writeAnimation("other", 1);
    CFAnimation* other = cache->animationForKey("other", true, false);
    // a key that is not stored shares nothing and leaves the other key alone
    EXPECT_EQ(cache->keyShare("hero", "other"), nullptr);
    EXPECT_EQ(cache->animationForKey("other", false, false), other);

    CFAnimation* hero = cache->animationForKey("hero", true, false);
    // On success the entry already under the second key is replaced, unlike merge, which leaves a
    // taken key alone. The pointer in other is not used after this.
    EXPECT_EQ(cache->keyShare("hero", "other"), hero);
    EXPECT_EQ(cache->animationForKey("other", false, false), hero);
    EXPECT_EQ(cache->keyShare("hero", "alias"), hero);
    EXPECT_EQ(cache->animationForKey("alias", false, false), hero);
}

TEST_F(AnimationCache, RemovingEntries)
{
    writeAnimation("a", 1);
    writeAnimation("b", 1);
    CFAnimation* a = cache->animationForKey("a", true, false);
    // Removing the entry drops the cache's reference, so the test takes its own to be able to read
    // the animation afterwards. The release at the end balances it.
    a->retain();
    cache->animationForKey("b", true, false);
    // Both entries stay, even "b", on which the test holds no reference of its own.
    cache->removeUnusedAnimation();
    EXPECT_NE(cache->animationForKey("a", false, false), nullptr);
    EXPECT_NE(cache->animationForKey("b", false, false), nullptr);

    cache->removeAnimationForKey("a");
    // Neither an unknown key nor a null one may disturb the remaining entries.
    cache->removeAnimationForKey("absent");
    cache->removeAnimationForKey(NULL);
    EXPECT_EQ(cache->animationForKey("a", false, false), nullptr);
    EXPECT_NE(cache->animationForKey("b", false, false), nullptr);
    // a handed-out animation stays valid while someone holds it
    EXPECT_EQ(a->getFrameCount(), 1u);
    a->release();

    cache->removeAllAnimations(true);
    EXPECT_EQ(cache->animationForKey("b", false, false), nullptr);
}

TEST_F(AnimationCache, PurgingEndsTheNullFrameAnimationWithTheCache)
{
    CFAnimation* null = CFAnimationCache::sharedNullFrameAnimation();
    ASSERT_NE(null, nullptr);
    gctest::LogCapture log;
    CFAnimationCache::purgeSharedAnimationCache();
    EXPECT_TRUE(log.contains("deallocing CFAnimationCache."));
    // The null-frame animation lives and dies with the cache: asking for it after a purge gives
    // null and does not create a new cache.
    EXPECT_EQ(CFAnimationCache::sharedNullFrameAnimation(), nullptr);
    // A second purge, with no cache left, must do nothing.
    CFAnimationCache::purgeSharedAnimationCache();
    // The fixture's pointer went stale with the purge, so it is fetched anew. This call also
    // brings the null-frame animation back.
    cache = CFAnimationCache::sharedAnimationCache();
    EXPECT_NE(CFAnimationCache::sharedNullFrameAnimation(), nullptr);
    EXPECT_EQ(CFAnimationCache::sharedAnimationCache(), cache);
}

TEST_F(AnimationCache, MergingWithTheNullFrameAnimationGivesTheOtherItself)
{
    writeAnimation("body", 2);
    CFAnimation* body = cache->animationForKey("body", true, false);
    // Here null is the shared animation object, while NULL below is the null pointer; the merge
    // treats both as having nothing to add.
    CFAnimation* null = CFAnimationCache::sharedNullFrameAnimation();
    EXPECT_EQ(CFAnimationCache::mergeAnimations(body, null), body);
    EXPECT_EQ(CFAnimationCache::mergeAnimations(null, body), body);
    EXPECT_EQ(CFAnimationCache::mergeAnimations(NULL, body), body);
    EXPECT_EQ(CFAnimationCache::mergeAnimations(body, NULL), body);
    // an animation without frames lends no frames either
    EXPECT_EQ(CFAnimationCache::mergeAnimations(CFAnimation::create(), body), body);
}

TEST_F(AnimationCache, MergedFramesHoldCopiesOfBothFramesClips)
{
    writeAnimation("body", 3, "animate/", "{\"offPos\": [{\"x\": 1, \"y\": 2}]}");
    writeAnimation("weapon", 3, "animate/", "{\"hurtRect\": [1, 2, 3, 4]}");
    CFAnimation* body = cache->animationForKey("body", true, false);
    CFAnimation* weapon = cache->animationForKey("weapon", true, false);
    // Gives one frame a delay the weapon lacks, which shows that the merged timing follows the
    // first animation: 1 + 2 + 1 = 4 units.
    body->getFrameAt(1)->setDelay(2);
    CFAnimation* merged = CFAnimationCache::mergeAnimations(body, weapon);
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->getFrameCount(), 3u);
    EXPECT_FLOAT_EQ(merged->getTotalDelayUnits(), 4);
    EXPECT_FLOAT_EQ(merged->getDelayPerUnit(), 1);
    ClipFrame* frame = merged->getFrameAt(1);
    EXPECT_FLOAT_EQ(frame->getDelay(), 2);
    // the copies are the frame's own children beside its (empty) batch node
    EXPECT_EQ(frame->getClips()->count(), 0u);
    // The three children are the batch node, one clip from the body and one from the weapon.
    EXPECT_EQ(frame->getChildrenCount(), 3u);
    // The frame rectangle covers batched clips, and a merged frame has none, so it is empty even
    // though the frame shows two clips.
    EXPECT_TRUE(merged->getFrameRect(1).equals(CCRectZero));
    // The hurt rectangle comes from the weapon and the offset points from the body, each being the
    // one that has them. The points are the same object, not a copy.
    EXPECT_TRUE(merged->getHitBox().equals(CCRect(1, 2, 3, 4)));
    EXPECT_EQ(merged->getOffPoints(), body->getOffPoints());
    EXPECT_EQ(frame->getBatchNode()->getTexture(),
              body->getFrameAt(0)->getBatchNode()->getTexture());
}

TEST_F(AnimationCache, MergingWithAShorterAnimationReadsOnlyItsFrames)
{
    writeAnimation("long", 4);
    writeAnimation("short", 2);
    CFAnimation* longer = cache->animationForKey("long", true, false);
    CFAnimation* shorter = cache->animationForKey("short", true, false);
    CFAnimation* merged = CFAnimationCache::mergeAnimations(longer, shorter);
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->getFrameCount(), 4u);
    EXPECT_EQ(merged->getFrameAt(1)->getChildrenCount(), 3u);
    // past the shorter one's end, the longer one's clips alone
    EXPECT_EQ(merged->getFrameAt(3)->getChildrenCount(), 2u);

    // The first argument sets the length, so with the order swapped the last two frames of the
    // longer animation are dropped.
    CFAnimation* other = CFAnimationCache::mergeAnimations(shorter, longer);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getFrameCount(), 2u);
}

TEST_F(AnimationCache, MergeStoresUnderAFreeKeyAndKeepsATakenOne)
{
    writeAnimation("a", 1);
    writeAnimation("b", 1);
    writeAnimation("c", 2);
    CFAnimation* a = cache->animationForKey("a", true, false);
    CFAnimation* b = cache->animationForKey("b", true, false);
    CFAnimation* c = cache->animationForKey("c", true, false);
    // Both inputs have frames, so the result is a new animation, stored under the key as well as
    // returned.
    CFAnimation* merged = CFAnimationCache::merge(a, b, "a+b");
    ASSERT_NE(merged, nullptr);
    EXPECT_NE(merged, a);
    EXPECT_EQ(cache->animationForKey("a+b", false, false), merged);
    // a taken key keeps its animation
    EXPECT_EQ(CFAnimationCache::merge(a, b, "c"), c);
    // The caller gets the animation already stored, not a merge of the two it passed, so the
    // result of merge need not contain its arguments.
    EXPECT_EQ(cache->animationForKey("c", false, false), c);
}
