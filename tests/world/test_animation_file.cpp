// Animation files: what each member of an ".amj" document becomes (frames, clips, the hurt
// rectangle, offset points), the frame rectangle of the batched clips, cutting, delay units and
// copies, and files that are missing, unparsable or have members of the wrong type, which
// load as nothing and never stop the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/json.h>

#include "cocos2d.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/CFAnimationCache.h"
#include "world/animation/ClipFrame.h"
#include "world/animation/QZSpriteBatchNode.h"
#include "world/support/AnimationTest.h"

// Each test builds a small JSON document from text helpers, loads it through the fixture and reads
// back the frames, clips and timing that came out. Three outcomes have to be kept apart: an
// animation with frames, the shared null-frame animation for a document that has none, and a null
// pointer for one that cannot be read or has a member of the wrong type. Later tests change a
// loaded animation, cut it or copy it, and check what the result shares with its source.
USING_NS_CC;
using namespace QZRM;
using namespace worldtest;

namespace {

// Clips are cut from a picture of 10 by 10 cells, so cell n starts at x = 10 * n in the texture,
// and a test can recognise a clip by that number.
class AnimationFile : public AnimationTest
{
protected:
    AnimationFile()
        : AnimationTest(16, 16)
    {}

    // Reaches batched clips only, since overlays are not in the array that getClips returns. The
    // frame and the index must exist: nothing is checked before the cast.
    static CCSprite* clipAt(CFAnimation* animation, unsigned int frame, unsigned int index)
    {
        return (CCSprite*)animation->getFrameAt(frame)->getClips()->objectAtIndex(index);
    }
};

// Compares each number with the few-ulp tolerance of EXPECT_FLOAT_EQ, so a failure names the edge
// that is off. It is reported at a line in here, which is why callers looping over cases add a
// trace.
void expectRect(const CCRect& rect, float x, float y, float w, float h)
{
    EXPECT_FLOAT_EQ(rect.origin.x, x);
    EXPECT_FLOAT_EQ(rect.origin.y, y);
    EXPECT_FLOAT_EQ(rect.size.width, w);
    EXPECT_FLOAT_EQ(rect.size.height, h);
}

} // namespace

TEST_F(AnimationFile, FramesAndTheirTimingInFileOrder)
{
    CFAnimation* animation =
        load(animationJson({frameJson(cells, {clipJson(0, 0, 0)}, 1),
                            frameJson(cells, {clipJson(1, 0, 0)}, 2.5, ", \"height\": 12")}));
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(CFAnimationCache::animationNullFrame(animation));
    ASSERT_EQ(animation->getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(animation->getFrameAt(0)->getDelay(), 1);
    EXPECT_FLOAT_EQ(animation->getFrameAt(1)->getDelay(), 2.5);
    EXPECT_FLOAT_EQ(animation->getFrameAt(0)->getHeight(), 0);
    EXPECT_FLOAT_EQ(animation->getFrameAt(1)->getHeight(), 12);
    // The total is the sum of the frame delays, 1 + 2.5 = 3.5 units, and at 1 second per unit the
    // duration is the same number.
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 3.5);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 1);
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 3.5);
    EXPECT_FALSE(animation->getRestoreOriginalFrame());
    // the clip's sprite is the batch node's, with the frame's picture
    CCSprite* clip = clipAt(animation, 1, 0);
    // A sprite in a cocos2d batch node has to use the texture of that node, because the batch is
    // drawn with a single texture.
    EXPECT_EQ(clip->getTexture(), animation->getFrameAt(1)->getBatchNode()->getTexture());
    expectRect(clip->getTextureRect(), 10, 0, 10, 10);
    // The batch node is also a tagged child of the frame, so it can be found either way.
    EXPECT_EQ(animation->getFrameAt(0)->getChildByTag(ClipFrame::kBatchNodeTag),
              animation->getFrameAt(0)->getBatchNode());
}

TEST_F(AnimationFile, ADocumentWithoutFramesIsTheNullFrameAnimation)
{
    CFAnimation* null = CFAnimationCache::sharedNullFrameAnimation();
    ASSERT_NE(null, nullptr);
    gctest::LogCapture log;
    // An empty, absent or null list of frames is not an error: it gives the one shared object, so
    // a pointer comparison is enough to recognise it.
    EXPECT_EQ(load("{\"frames\": []}"), null);
    EXPECT_EQ(load("{\"data\": {\"hurtRect\": [1, 2, 3, 4]}}"), null);
    EXPECT_EQ(load("{\"frames\": null}"), null);
    EXPECT_TRUE(log.contains("this is a null frames animation"));
    EXPECT_EQ(null->getFrameCount(), 0u);
}

TEST_F(AnimationFile, AFrameWithoutDelayTakesNoTime)
{
    // The frame is written by hand because frameJson adds a delay. A missing delay becomes 0, not
    // 1, so the frame counts but adds nothing to the duration.
    CFAnimation* animation =
        load(animationJson({"{\"image_file\": \"" + cells + "\", \"clips\": []}"}));
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->getFrameCount(), 1u);
    EXPECT_FLOAT_EQ(animation->getFrameAt(0)->getDelay(), 0);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 0);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0);
}

TEST_F(AnimationFile, HurtRectangleAndOffsetPointsFromData)
{
    const std::string frame = frameJson(cells, {clipJson(0, 0, 0)});
    // Numbers missing from the end of hurtRect become 0. For offPos an empty list still creates an
    // array, with no points in it, whereas null creates none; the expected counts 0 and -1 tell
    // these apart.
    struct Case
    {
        const char* data;
        CCRect hurt;
        int offsets; // -1: no offset point array
    } cases[] = {
        {"", CCRect(0, 0, 0, 0), -1},
        {"{}", CCRect(0, 0, 0, 0), -1},
        {"{\"hurtRect\": [1, 2, 30, 40]}", CCRect(1, 2, 30, 40), -1},
        {"{\"hurtRect\": [5, 6]}", CCRect(5, 6, 0, 0), -1},
        // a negative size leaves the rectangle as it was
        {"{\"hurtRect\": [0, 0, -5, 10]}", CCRect(0, 0, 0, 0), -1},
        {"{\"offPos\": []}", CCRect(0, 0, 0, 0), 0},
        {"{\"offPos\": null}", CCRect(0, 0, 0, 0), -1},
        {"{\"offPos\": [{\"x\": 3, \"y\": -4}, {\"x\": 7.9}]}", CCRect(0, 0, 0, 0), 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.data);
        CFAnimation* animation = load(animationJson({frame}, c.data));
        ASSERT_NE(animation, nullptr);
        CCRect hurt = animation->getHitBox();
        EXPECT_TRUE(hurt.equals(c.hurt)) << hurt.origin.x << "," << hurt.origin.y << ","
                                         << hurt.size.width << "," << hurt.size.height;
        // Without an array there is nothing to count, and the checks below would go through a null
        // pointer, so the case ends here.
        if (c.offsets < 0)
        {
            EXPECT_EQ(animation->getOffPoints(), nullptr);
            continue;
        }
        ASSERT_NE(animation->getOffPoints(), nullptr);
        ASSERT_EQ(animation->getOffPoints()->count(), (unsigned int)c.offsets);
        if (c.offsets == 2)
        {
            EXPECT_TRUE(
                animation->getOffPoints()->getControlPointAtIndex(0).equals(CCPoint(3, -4)));
            // integers: 7.9 is cut, a missing y is 0
            EXPECT_TRUE(animation->getOffPoints()->getControlPointAtIndex(1).equals(CCPoint(7, 0)));
        }
    }
}

TEST_F(AnimationFile, ClipPlacementKeepsOddSizedClipsOnWholePixels)
{
    // A clip is placed by its centre, so an odd size needs half a pixel. Width 31 at x = 10 moves
    // to 10.5 and its left edge falls on 10.5 - 15.5 = -5; height 21 moves down to 9.5, with its
    // lower edge on -1. A given offX replaces x by a share of the width, 30 * 0.5 = 15, and offY
    // does the same with the height, 21 * -0.5 = -10.5. A null offX counts as absent.
    struct Case
    {
        const char* clip;
        CCPoint position;
    } cases[] = {
        {"{\"rect\": [0, 0, 31, 20], \"x\": 10, \"y\": 10}", CCPoint(10.5f, 10)},
        {"{\"rect\": [0, 0, 30, 21], \"x\": 10, \"y\": 10}", CCPoint(10, 9.5f)},
        {"{\"rect\": [0, 0, 30, 20], \"x\": 10, \"y\": 10, \"offX\": 0.5}", CCPoint(15, 10)},
        {"{\"rect\": [0, 0, 31, 21], \"x\": 10, \"y\": 10, \"offX\": 0.5, \"offY\": -0.5}",
         CCPoint(15.5f, -10.5f)},
        {"{\"rect\": [0, 0, 10, 10], \"x\": -4, \"y\": 7, \"offX\": null}", CCPoint(-4, 7)},
    };
    for (const Case& c : cases)
    {
        CFAnimation* animation = loadFrame({c.clip});
        ASSERT_NE(animation, nullptr) << c.clip;
        CCPoint position = clipAt(animation, 0, 0)->getPosition();
        EXPECT_FLOAT_EQ(position.x, c.position.x) << c.clip;
        EXPECT_FLOAT_EQ(position.y, c.position.y) << c.clip;
    }
}

TEST_F(AnimationFile, ClipLookMembersAndTheirDefaults)
{
    // The opacities lie outside one byte: 511 is 256 + 255 and leaves 255, while 256 leaves 0. The
    // number 1 is accepted as true for flipY, and a null member takes its default.
    CFAnimation* animation = loadFrame(
        {clipJson(0, 0, 0),
         clipJson(
             1, 0, 0,
             ", \"zorder\": 3, \"scaleX\": 2, \"scaleY\": 0.5, \"rotate\": 90, \"opacity\": 511, "
             "\"flipX\": true, \"flipY\": 1"),
         clipJson(2, 0, 0, ", \"opacity\": 256, \"scaleX\": null, \"flipX\": null")});
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->getFrameAt(0)->getClips()->count(), 3u);
    CCSprite* plain = clipAt(animation, 0, 0);
    EXPECT_FLOAT_EQ(plain->getScaleX(), 1);
    EXPECT_FLOAT_EQ(plain->getScaleY(), 1);
    EXPECT_FLOAT_EQ(plain->getRotation(), 0);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_FALSE(plain->isFlipX());
    // Batched clips carry no tag, whereas overlays are found by theirs.
    EXPECT_EQ(plain->getTag(), kCCNodeTagInvalid);

    CCSprite* dressed = NULL;
    CCSprite* faded = NULL;
    CCObject* object = NULL;
    // The clips are looked up by the cell they show, x = 10 or x = 20 in the texture, because a z
    // order can move a clip away from its place in the file.
    CCARRAY_FOREACH(animation->getFrameAt(0)->getClips(), object)
    {
        CCSprite* clip = (CCSprite*)object;
        if (clip->getTextureRect().origin.x == 10)
            dressed = clip;
        if (clip->getTextureRect().origin.x == 20)
            faded = clip;
    }
    ASSERT_NE(dressed, nullptr);
    ASSERT_NE(faded, nullptr);
    EXPECT_EQ(dressed->getZOrder(), 3);
    EXPECT_FLOAT_EQ(dressed->getScaleX(), 2);
    EXPECT_FLOAT_EQ(dressed->getScaleY(), 0.5);
    EXPECT_FLOAT_EQ(dressed->getRotation(), 90);
    // only the low 8 bits count
    EXPECT_EQ(dressed->getOpacity(), 255);
    EXPECT_EQ(faded->getOpacity(), 0);
    EXPECT_TRUE(dressed->isFlipX());
    EXPECT_TRUE(dressed->isFlipY());
    EXPECT_FLOAT_EQ(faded->getScaleX(), 1);
    EXPECT_FALSE(faded->isFlipX());
}

TEST_F(AnimationFile, OnlyCutupOneCutsTheFramesClips)
{
    // The value must equal 1: 2 leaves the clips whole just as a missing or null member does.
    struct Case
    {
        const char* more;
        bool cut;
    } cases[] = {{"", false},
                 {", \"cutup\": 1", true},
                 {", \"cutup\": 2", false},
                 {", \"cutup\": null", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.more);
        CFAnimation* animation =
            loadFrame({clipJson(1, 0, 0), clipJson(3, 0, 0, ", \"white\": 1")}, c.more);
        ASSERT_NE(animation, nullptr);
        CCSprite* clip = clipAt(animation, 0, 0);
        EXPECT_EQ(clip->isCutFrame(), c.cut);
        // The setting belongs to the frame and applies to its overlays too, although they are
        // outside the batch.
        CCSprite* overlay =
            (CCSprite*)animation->getFrameAt(0)->getChildByTag(ClipFrame::kOverlayTag);
        EXPECT_EQ(overlay->isCutFrame(), c.cut);
        // cell 1 of the 40-texel-wide picture, inset by half a texel on each side when cut
        float left = clip->getQuad().tl.texCoords.u;
        float right = clip->getQuad().tr.texCoords.u;
        EXPECT_FLOAT_EQ(left, c.cut ? 10.5f / 40 : 10.0f / 40);
        EXPECT_FLOAT_EQ(right, c.cut ? 19.5f / 40 : 20.0f / 40);
    }
}

TEST_F(AnimationFile, WhiteClipsAreOverlaysOutsideTheBatch)
{
    // The overlay comes first in the file, yet index 0 of the clips is the second one, as overlays
    // take no place in that array.
    CFAnimation* animation =
        loadFrame({clipJson(3, 5, 5, ", \"white\": 1"), clipJson(0, 0, 0, ", \"white\": 0")});
    ASSERT_NE(animation, nullptr);
    ClipFrame* frame = animation->getFrameAt(0);
    ASSERT_EQ(frame->getClips()->count(), 1u);
    CCSprite* overlay = dynamic_cast<CCSprite*>(frame->getChildByTag(ClipFrame::kOverlayTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getWhite(), 1);
    EXPECT_EQ(((CCSprite*)frame->getClips()->objectAtIndex(0))->getWhite(), 0);
    // In cocos2d, children with a negative z order are drawn before the node itself and its other
    // children.
    EXPECT_EQ(overlay->getZOrder(), -1);
    EXPECT_EQ(overlay->getBlendFunc().src, (GLenum)GL_DST_COLOR);
    EXPECT_EQ(overlay->getBlendFunc().dst, (GLenum)GL_ONE_MINUS_SRC_ALPHA);

    // a frame of overlays only has an empty batch and no box
    CFAnimation* overlays =
        loadFrame({clipJson(3, 5, 5, ", \"white\": 1"), clipJson(2, 9, 9, ", \"white\": 7")});
    ASSERT_NE(overlays, nullptr);
    EXPECT_EQ(overlays->getFrameAt(0)->getClips()->count(), 0u);
    EXPECT_EQ(overlays->getFrameAt(0)->getChildrenCount(), 3u);
    expectRect(overlays->getFrameRect(0), 0, 0, 0, 0);
}

TEST_F(AnimationFile, FrameRectangleBoundsTheBatchedClipsWhereverTheyLie)
{
    // In the first case the clips span -5 to 5 and 15 to 25 across, and -5 to 5 and 25 to 35 up,
    // which gives 30 by 40 from (-5, -5). In the second, scaleX 2 widens the clip to 20 around x =
    // 100, from 90 to 110. The distant clips on both sides of the origin fail if the search for
    // the smallest or largest edge starts from a fixed number they lie beyond.
    struct Case
    {
        std::vector<std::string> clips;
        CCRect rect;
    } cases[] = {
        {{clipJson(0, 0, 0), clipJson(1, 20, 30)}, CCRect(-5, -5, 30, 40)},
        {{clipJson(0, 100, 100, ", \"scaleX\": 2")}, CCRect(90, 95, 20, 10)},
        // far from the origin, all beyond x = 2048
        {{"{\"rect\": [0, 0, 100, 10], \"x\": 3050, \"y\": 2500}"}, CCRect(3000, 2495, 100, 10)},
        {{"{\"rect\": [0, 0, 10, 10], \"x\": -3000, \"y\": -2600}"}, CCRect(-3005, -2605, 10, 10)},
        {{}, CCRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases)
    {
        CFAnimation* animation = loadFrame(c.clips);
        ASSERT_NE(animation, nullptr);
        CCRect rect = animation->getFrameRect(0);
        SCOPED_TRACE(testing::Message() << rect.origin.x << "," << rect.origin.y << ","
                                        << rect.size.width << "," << rect.size.height);
        expectRect(rect, c.rect.origin.x, c.rect.origin.y, c.rect.size.width, c.rect.size.height);
    }
    // outside the frames
    CFAnimation* animation = loadFrame({clipJson(0, 0, 0)});
    // The animation has a single frame, so 1 is just past the end and -1 just before the start;
    // both give an empty rectangle.
    expectRect(animation->getFrameRect(1), 0, 0, 0, 0);
    expectRect(animation->getFrameRect(-1), 0, 0, 0, 0);
}

TEST_F(AnimationFile, DrawModeOfTheFrameSetsItsBatch)
{
    // The frame's buffTag becomes its draw mode, and mode 2 brings the same blend function that
    // white overlays use.
    CFAnimation* animation = loadFrame({clipJson(0, 0, 0)}, ", \"buffTag\": 2");
    ASSERT_NE(animation, nullptr);
    ClipFrame* frame = animation->getFrameAt(0);
    EXPECT_EQ(frame->getDrawMode(), 2);
    EXPECT_EQ(frame->getBlendFunc().src, (GLenum)GL_DST_COLOR);
    EXPECT_EQ(frame->getBlendFunc().dst, (GLenum)GL_ONE_MINUS_SRC_ALPHA);
    // A null buffTag counts as absent and gives mode 0.
    CFAnimation* plain = loadFrame({clipJson(0, 0, 0)}, ", \"buffTag\": null");
    EXPECT_EQ(plain->getFrameAt(0)->getDrawMode(), 0);
}

TEST_F(AnimationFile, AFrameWhosePictureIsMissingIsLeftOut)
{
    gctest::LogCapture log;
    // The first frame names a picture that does not exist and the last names none. Both are
    // dropped without failing the document, unlike a member of the wrong type.
    CFAnimation* animation =
        load(animationJson({frameJson("no/such/picture.png", {clipJson(0, 0, 0)}),
                            frameJson(cells, {clipJson(1, 0, 0)}, 2), "{\"clips\": []}"}));
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->getFrameCount(), 1u);
    // The remaining frame moves up to index 0, so indices in the animation need not match those in
    // the file. The dropped frames add no delay to the total.
    EXPECT_FLOAT_EQ(animation->getFrameAt(0)->getDelay(), 2);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 2);
    EXPECT_TRUE(log.contains("QZSpriteBatchNode::initWithFile texture is null file name is "));
}

TEST_F(AnimationFile, CommentsAreAllowed)
{
    // Has a line comment before the root and a block comment inside the list, the two forms
    // JsonCpp can skip.
    CFAnimation* animation = load("// walk cycle\n{\"frames\": [ /* one */ " +
                                  frameJson(cells, {clipJson(0, 0, 0)}) + "]}");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrameCount(), 1u);
}

TEST_F(AnimationFile, BrokenFilesLoadAsNothingAndSaySo)
{
    const std::string clip = clipJson(0, 0, 0);
    // Apart from the empty, cut-off and over-deep texts these are valid JSON with one member of
    // the wrong type, and a single such member rejects the whole document. An opacity of -1 is
    // refused too, although one that is too large is merely cut to its low bits.
    const std::string documents[] = {
        "",
        "{\"frames\": [",
        "[1, 2, 3]",
        "{\"frames\": [{\"image_file\": {}, \"clips\": []}]}",
        "{\"frames\": {\"first\": " + frameJson(cells, {clip}) + "}}",
        "{\"frames\": [{\"image_file\": \"" + cells + "\", \"clips\": {\"a\": " + clip + "}}]}",
        "{\"frames\": [{\"image_file\": \"" + cells + "\", \"delay\": \"long\", \"clips\": []}]}",
        "{\"frames\": [{\"image_file\": \"" + cells +
            "\", \"clips\": [{\"rect\": [0, 0, 10, 10], \"x\": \"ten\"}]}]}",
        "{\"frames\": [{\"image_file\": \"" + cells + "\", \"clips\": [{\"rect\": 7}]}]}",
        "{\"frames\": [{\"image_file\": \"" + cells +
            "\", \"clips\": [{\"rect\": [0, 0, 10, 10], \"opacity\": -1}]}]}",
        "{\"frames\": [{\"image_file\": \"" + cells +
            "\", \"clips\": [{\"rect\": [0, 0, 10, 10], \"flipX\": \"yes\"}]}]}",
        animationJson({frameJson(cells, {clip})}, "{\"hurtRect\": {\"x\": 1}}"),
        animationJson({frameJson(cells, {clip})}, "{\"offPos\": [{\"x\": [1]}]}"),
        animationJson({frameJson(cells, {clip})}, "7"),
        // nested past the depth the reader goes into
        "{\"frames\": " + std::string(100000, '['),
    };
    for (const std::string& document : documents)
    {
        // Shortens the trace, since the deeply nested document is over 100000 characters long.
        SCOPED_TRACE(document.substr(0, 200));
        // A new capture for each document, so a line logged for an earlier one cannot satisfy the
        // check.
        gctest::LogCapture log;
        EXPECT_EQ(load(document), nullptr);
        EXPECT_TRUE(log.contains("animation read json final file is "));
    }
    gctest::LogCapture log;
    // A missing file ends like an unreadable one, with null and its path in the log.
    EXPECT_EQ(CFAnimation::create("no/such/walk.amj"), nullptr);
    EXPECT_TRUE(log.contains("animation read json final file is no/such/walk.amj"));
    EXPECT_EQ(CFAnimation::create(NULL), nullptr);
}

TEST_F(AnimationFile, ParsedDocumentsOfTheWrongShapeGiveNull)
{
    Json::Value root;
    // A number has no elements in JsonCpp, so 5 counts as a list without frames. Compare the
    // object given as "frames" in the broken documents, which has an element and is refused.
    root["frames"] = 5;
    EXPECT_EQ(CFAnimation::createWithJson(root), CFAnimationCache::sharedNullFrameAnimation());
    // The root itself has to be an object, so an array gives null and not the null-frame
    // animation.
    Json::Value wrong(Json::arrayValue);
    wrong.append(1);
    EXPECT_EQ(CFAnimation::createWithJson(wrong), nullptr);
}

TEST_F(AnimationFile, CutAnimationsCopyAValidRangeOfFrames)
{
    CFAnimation* animation = load(animationJson({frameJson(cells, {clipJson(0, 0, 0)}, 1),
                                                 frameJson(cells, {clipJson(1, 0, 0)}, 2),
                                                 frameJson(cells, {clipJson(2, 0, 0)}, 3)},
                                                "{\"hurtRect\": [1, 1, 5, 5]}"));
    ASSERT_NE(animation, nullptr);
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    // Both ends of the range are included and counted from 0, so with three frames the last valid
    // index is 2. The pairs are a reversed range, a start before the first frame, an end past the
    // last, and a range wholly outside.
    const int refused[][2] = {{2, 1}, {-1, 0}, {0, 3}, {3, 3}};
    for (const auto& range : refused)
    {
        gctest::LogCapture log;
        EXPECT_EQ(animation->getCutAnimation(range[0], range[1]), nullptr)
            << range[0] << ".." << range[1];
        EXPECT_TRUE(log.contains("CFAnimation::getCutAnimation  cut data is wrong"));
    }
    CFAnimation* all = animation->getCutAnimation(0, 2);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getFrameCount(), 3u);
    // Takes the frames with delays 2 and 3, hence a total of 5 units.
    CFAnimation* middle = animation->getCutAnimation(1, 2);
    ASSERT_NE(middle, nullptr);
    ASSERT_EQ(middle->getFrameCount(), 2u);
    // The frames are copies, so a change to the cut animation does not reach the source.
    EXPECT_NE(middle->getFrameAt(0), animation->getFrameAt(1));
    EXPECT_FLOAT_EQ(middle->getFrameAt(0)->getDelay(), 2);
    EXPECT_FLOAT_EQ(middle->getTotalDelayUnits(), 5);
    EXPECT_FLOAT_EQ(middle->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(middle->getLoops(), 2u);
    // The timing settings carry over but the hurt rectangle does not, although the source has one;
    // a caller that needs it has to set it again.
    EXPECT_TRUE(middle->getHitBox().equals(CCRectZero));
    EXPECT_EQ(middle->getOffPoints(), nullptr);
}

TEST_F(AnimationFile, DelayUnitScalesTheFramesAndTheDuration)
{
    CFAnimation* animation = load(animationJson(
        {frameJson(cells, {clipJson(0, 0, 0)}, 1), frameJson(cells, {clipJson(1, 0, 0)}, 1)}));
    ASSERT_NE(animation, nullptr);
    animation->setDelayPerUnit(0.5f);
    // This changes the delays of the frames, from 1 to 2 units each, whereas setDelayPerUnit sets
    // how long a unit lasts. The total becomes 4 units, and 4 * 0.5 gives a duration of 2 seconds.
    animation->setDelayUnit(2.0f);
    EXPECT_FLOAT_EQ(animation->getFrameAt(0)->getDelay(), 2);
    EXPECT_FLOAT_EQ(animation->getFrameAt(1)->getDelay(), 2);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 4);
    EXPECT_FLOAT_EQ(animation->getDuration(), 2);
}

TEST_F(AnimationFile, CopiesHaveTheirOwnFramesAndTheSameTiming)
{
    CFAnimation* animation = load(animationJson(
        {frameJson(cells,
                   {clipJson(0, 3, 4, ", \"rotate\": 30"), clipJson(3, 0, 0, ", \"white\": 1")}, 2,
                   ", \"height\": 6, \"buffTag\": 3")},
        "{\"hurtRect\": [1, 2, 3, 4], \"offPos\": [{\"x\": 1, \"y\": 1}]}"));
    ASSERT_NE(animation, nullptr);
    // The loops, the unit and the restore flag are set to values other than those of a loaded
    // animation, so a copy that left them out would be noticed.
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(3);
    animation->setRestoreOriginalFrame(true);
    CFAnimation* copy = (CFAnimation*)animation->copy();
    // In cocos2d copy() hands its caller a reference, which is given to the autorelease pool here
    // so that an assertion ending the test early does not leak it.
    copy->autorelease();

    EXPECT_FLOAT_EQ(copy->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(copy->getLoops(), 3u);
    EXPECT_TRUE(copy->getRestoreOriginalFrame());
    EXPECT_TRUE(copy->getHitBox().equals(CCRect(1, 2, 3, 4)));
    // The offset points are the same object in both, so changing them through one animation
    // changes them for the other; the frames below are separate.
    EXPECT_EQ(copy->getOffPoints(), animation->getOffPoints());
    ASSERT_EQ(copy->getFrameCount(), 1u);
    ClipFrame* original = animation->getFrameAt(0);
    ClipFrame* frame = copy->getFrameAt(0);
    // Frames are cocos2d nodes, which can have one parent at a time, so two animations shown
    // together need frames of their own.
    EXPECT_NE(frame, original);
    EXPECT_FLOAT_EQ(frame->getDelay(), 2);
    EXPECT_FLOAT_EQ(frame->getHeight(), 6);
    EXPECT_TRUE(frame->getFrameRect().equals(original->getFrameRect()));
    EXPECT_EQ(frame->getBlendFunc().src, original->getBlendFunc().src);
    EXPECT_EQ(frame->getBlendFunc().dst, original->getBlendFunc().dst);
    // The draw mode set by buffTag has to survive the copy, seen here in the shader and in the
    // blend function above.
    EXPECT_EQ(frame->getBatchNode()->getShaderProgram(),
              original->getBatchNode()->getShaderProgram());
    ASSERT_EQ(frame->getClips()->count(), 1u);
    CCSprite* clip = (CCSprite*)frame->getClips()->objectAtIndex(0);
    EXPECT_NE(clip, (CCSprite*)original->getClips()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(clip->getRotation(), 30);
    EXPECT_TRUE(clip->getPosition().equals(CCPoint(3, 4)));
    ASSERT_NE(frame->getChildByTag(ClipFrame::kOverlayTag), nullptr);
    // Overlays are outside the clip array, so they have to be copied apart from the batched clips.
    EXPECT_NE(frame->getChildByTag(ClipFrame::kOverlayTag),
              original->getChildByTag(ClipFrame::kOverlayTag));
}

TEST_F(AnimationFile, FrameColourAndOpacityReachTheBatchedClipsOnly)
{
    CFAnimation* animation = loadFrame({clipJson(0, 0, 0), clipJson(3, 0, 0, ", \"white\": 1")});
    ASSERT_NE(animation, nullptr);
    ClipFrame* frame = animation->getFrameAt(0);
    frame->setColor(ccc3(10, 20, 30));
    frame->setOpacity(100);
    // Set last, after the colour and the opacity, and the clip still has to report both as they
    // were given, with green at 20 and not scaled down by the opacity.
    frame->setOpacityModifyRGB(true);
    CCSprite* clip = (CCSprite*)frame->getClips()->objectAtIndex(0);
    CCSprite* overlay = (CCSprite*)frame->getChildByTag(ClipFrame::kOverlayTag);
    EXPECT_EQ(clip->getColor().g, 20);
    EXPECT_EQ(clip->getOpacity(), 100);
    EXPECT_TRUE(clip->isOpacityModifyRGB());
    // The overlay keeps the full 255 in both, so tinting or fading a frame leaves its white clips
    // as they were.
    EXPECT_EQ(overlay->getColor().g, 255);
    EXPECT_EQ(overlay->getOpacity(), 255);
    // The frame remembers the values itself and can report them without asking a clip.
    EXPECT_EQ(frame->getColor().b, 30);
    EXPECT_EQ(frame->getOpacity(), 100);
    EXPECT_TRUE(frame->isOpacityModifyRGB());
}
