// Animated sprites drawn from pixels: the shown frame in the sprite's transform, raised by its
// height, mirrored when turned over, tinted by its colour, one frame shared by two sprites;
// hit tests on the clips; the frame-change event; and the follow node on the frame's box.
#include <gtest/gtest.h>

#include "cocos2d.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/CFNode.h"
#include "world/animation/CFSprite.h"
#include "world/animation/ClipFrame.h"
#include "world/support/AnimationTest.h"
#include "world/support/LuaRecorder.h"

USING_NS_CC;
using namespace QZRM;
using namespace worldtest;
using enginetest::pixelAt;

namespace {

class AnimatedSprite : public AnimationTest
{
protected:
    AnimatedSprite()
        : AnimationTest(64, 64)
    {}

    void SetUp() override
    {
        AnimationTest::SetUp();
        stage = CCNode::create();
    }

    // The one frame of a document of these clips.
    ClipFrame* frameOf(const std::vector<std::string>& clips, const std::string& more = "")
    {
        // The second argument is pasted in as further members of the frame, so it has to begin
        // with its own comma, as in ", \"height\": 7". If loading fails the test is marked as
        // failed and goes on with a null frame.
        CFAnimation* animation = loadFrame(clips, more);
        EXPECT_NE(animation, nullptr);
        return animation ? animation->getFrameAt(0) : NULL;
    }

    CFSprite* spriteAt(float x, float y, ClipFrame* frame)
    {
        CFSprite* sprite = CFSprite::create();
        sprite->setPosition(CCPoint(x, y));
        sprite->setDisplayFrame(frame);
        stage->addChild(sprite);
        return sprite;
    }

    // x from the left, y up from the bottom, as the scene counts
    static Pixel at(int x, int y) { return pixelAt(x, 63 - y); }

    CCNode* stage = nullptr;
};

} // namespace

TEST_F(AnimatedSprite, DrawsItsFrameInItsOwnTransform)
{
    // Red sits on the sprite's position and blue 12 to its right, at 32 + 12 = 44. The point at 20
    // is left of the red cell, which ends at 27.
    CFSprite* sprite = spriteAt(32, 32, frameOf({clipJson(0, 0, 0), clipJson(2, 12, 0)}));
    enginetest::drawFrame(stage);
    EXPECT_EQ(at(32, 32), kRed);
    EXPECT_EQ(at(44, 32), kBlue);
    EXPECT_EQ(at(20, 32), kNone);

    // Height shifts only the drawing: red moves up to 32 + 20 = 52 and covers y 47..57, which
    // leaves y 32 empty.
    sprite->setHeight(20);
    enginetest::drawFrame(stage);
    EXPECT_EQ(at(32, 52), kRed);
    EXPECT_EQ(at(32, 32), kNone);
}

TEST_F(AnimatedSprite, TurnedOverItMirrorsAboutItsOrigin)
{
    CFSprite* sprite = spriteAt(32, 32, frameOf({clipJson(2, 12, 0)}));
    // The blue cell at +12 is drawn at -12, so it moves from x 44 to x 32 - 12 = 20.
    sprite->setTurnOver(true);
    EXPECT_TRUE(sprite->isTurnOver());
    enginetest::drawFrame(stage);
    EXPECT_EQ(at(20, 32), kBlue);
    EXPECT_EQ(at(44, 32), kNone);
    // hit tests use the clips as they lie unmirrored
    EXPECT_TRUE(sprite->isContainerPoint(CCPoint(44, 32)));
    EXPECT_FALSE(sprite->isContainerPoint(CCPoint(20, 32)));
}

TEST_F(AnimatedSprite, OneFrameSharedByTwoSpritesTakesEachOnesLook)
{
    // Height, mirroring and colour are the sprite's and must be applied to the shared frame on
    // each draw, or the look of the sprite drawn last would leak into the other. The cell is white
    // so that the tint gives pure green.
    ClipFrame* frame = frameOf({clipJson(3, 8, 0)});
    CFSprite* left = spriteAt(16, 32, frame);
    CFSprite* right = spriteAt(48, 32, frame);
    right->setTurnOver(true);
    right->setColor(ccc3(0, 255, 0));
    left->setHeight(10);
    enginetest::drawFrame(stage);
    // The left sprite draws at 16 + 8 = 24, raised to 32 + 10 = 42; the right one, mirrored, at 48
    // - 8 = 40. The left one must stay white although the other tints the same frame.
    EXPECT_EQ(at(24, 42), kWhite);
    EXPECT_EQ(at(40, 32), kGreen);
    EXPECT_EQ(at(24, 32), kNone);
}

TEST_F(AnimatedSprite, OpacityReachesTheFrameShownWhenItIsSet)
{
    ClipFrame* frame = frameOf({clipJson(3, 0, 0)});
    CFSprite* sprite = CFSprite::create();
    sprite->setOpacity(100);
    sprite->setOpacityModifyRGB(true);
    // without a frame the flag stays off
    EXPECT_FALSE(sprite->isOpacityModifyRGB());
    EXPECT_EQ(sprite->getOpacity(), 100);
    sprite->setDisplayFrame(frame);
    // Setting a frame does not pass on the opacity the sprite already has; the frame keeps its 255
    // until setOpacity is called while it is shown.
    EXPECT_EQ(frame->getOpacity(), 255);
    sprite->setOpacity(50);
    EXPECT_EQ(frame->getOpacity(), 50);
    sprite->setOpacityModifyRGB(true);
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
    EXPECT_TRUE(frame->isOpacityModifyRGB());
}

TEST_F(AnimatedSprite, WithoutAFrameItHasNoBoxAndNoHeight)
{
    CFSprite* sprite = CFSprite::create();
    EXPECT_FLOAT_EQ(sprite->getFrameHeight(), 0);
    EXPECT_TRUE(sprite->getFrameRect().equals(CCRectZero));
    // A zero rectangle still contains its own corner, so the origin is the one point that a test
    // of the empty box alone would report as a hit.
    EXPECT_FALSE(sprite->isContainerPoint(CCPoint(0, 0)));
    stage->addChild(sprite);
    enginetest::drawFrame(stage);
    EXPECT_EQ(at(0, 0), kNone);

    // A 10 by 10 cell centred on (5, 5) gives the box (0, 0, 10, 10). The height of 7 comes from
    // the document and not from the box.
    ClipFrame* frame = frameOf({clipJson(0, 5, 5)}, ", \"height\": 7");
    sprite->setDisplayFrame(frame);
    EXPECT_FLOAT_EQ(sprite->getFrameHeight(), 7);
    EXPECT_TRUE(sprite->getFrameRect().equals(CCRect(0, 0, 10, 10)));
    sprite->setDisplayFrame(NULL);
    EXPECT_EQ(sprite->displayFrame(), nullptr);
}

TEST_F(AnimatedSprite, TheFramesDrawModeBecomesTheSpritesBlend)
{
    CFSprite* sprite = spriteAt(32, 32, frameOf({clipJson(0, 0, 0)}, ", \"buffTag\": 5"));
    EXPECT_EQ(sprite->getBlendFunc().src, (GLenum)GL_SRC_ALPHA);
    EXPECT_EQ(sprite->getBlendFunc().dst, (GLenum)GL_ONE_MINUS_SRC_COLOR);
    // Overrides the pair the frame brought along. The frame takes over the sprite's blend when it
    // is drawn, so the check on the frame comes after drawFrame.
    sprite->setBlendFunc(GL_ONE, GL_ZERO);
    enginetest::drawFrame(stage);
    EXPECT_EQ(sprite->displayFrame()->getBlendFunc().src, (GLenum)GL_ONE);
    EXPECT_EQ(sprite->displayFrame()->getBlendFunc().dst, (GLenum)GL_ZERO);
}

TEST_F(AnimatedSprite, AFrameWithANewPointTellsTheFrameChangeHandler)
{
    LuaRecorder lua;
    // made while the Lua host is installed, so it raises script events
    CFSprite* sprite = CFSprite::create();
    sprite->registerScriptFrameChangeHandler(lua.newHandler());
    ClipFrame* still = frameOf({clipJson(0, 0, 0)});
    ClipFrame* moved = frameOf({clipJson(1, 0, 0)});
    // The event depends on the frame's point, not on its picture. The first frame has the same (0,
    // 0) as a new sprite and is silent, the second reports 3,4 once however often it is set, and
    // going back reports 0,0.
    moved->setFramePoint(CCPoint(3, 4));
    sprite->setDisplayFrame(still);
    EXPECT_EQ(lua.heard(), "");
    sprite->setDisplayFrame(moved);
    sprite->setDisplayFrame(moved);
    EXPECT_EQ(lua.heard(), "3,4");
    sprite->setDisplayFrame(still);
    EXPECT_EQ(lua.heard(), "3,4;0,0");
    EXPECT_TRUE(sprite->getFramePoint().equals(CCPointZero));
    sprite->unregisterScriptFrameChangeHandler();
    EXPECT_EQ(sprite->getScriptFrameChangeHandler(), 0);
}

TEST_F(AnimatedSprite, AFollowNodeDrawsItsNodeOnTheFramesBox)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(cells.c_str());
    CCSprite* badge = CCSprite::createWithTexture(texture, CCRect(10, 0, 10, 10));
    // the frame's box runs from (-5, -5) to (17, 5)
    CFSprite* sprite = spriteAt(20, 20, frameOf({clipJson(0, 0, 0), clipJson(2, 12, 0)}));
    // create() limits the anchor to 0..1, so 1.5 becomes 1; setFAnchor further down stores 1.5 and
    // -0.2 as given.
    CFNode* follow = CFNode::create(CCPoint(1.5f, 1), badge);
    EXPECT_TRUE(follow->getFAnchor().equals(CCPoint(1, 1)));
    sprite->addChild(follow);
    enginetest::drawFrame(stage);
    // the badge's centre sits on the box's top right corner
    EXPECT_TRUE(follow->getPosition().equals(CCPoint(12, 0)));
    EXPECT_EQ(at(20 + 17, 20 + 5), kGreen);
    EXPECT_EQ(at(20 + 17 + 6, 20 + 5), kNone);
    // The followed node is drawn by the follow node without becoming its child, so it keeps no
    // parent.
    EXPECT_EQ(badge->getParent(), nullptr);

    follow->setFAnchor(CCPoint(1.5f, -0.2f));
    EXPECT_TRUE(follow->getFAnchor().equals(CCPoint(1.5f, -0.2f)));
    // one-argument addChild adds nothing
    follow->addChild(CCNode::create());
    EXPECT_EQ(follow->getChildrenCount(), 0u);
    follow->addChild(CCNode::create(), 0);
    EXPECT_EQ(follow->getChildrenCount(), 1u);
}

TEST_F(AnimatedSprite, AFollowNodeOutsideAnAnimatedSpriteKeepsItsPlace)
{
    CFNode* follow = CFNode::create(CCPoint(-1, 0.5f), NULL);
    EXPECT_TRUE(follow->getFAnchor().equals(CCPoint(0, 0.5f)));
    follow->setPosition(CCPoint(7, 9));
    // The parent is a plain node without a frame box, so drawing leaves the position that was set.
    stage->addChild(follow);
    enginetest::drawFrame(stage);
    EXPECT_TRUE(follow->getPosition().equals(CCPoint(7, 9)));
    CCNode* node = CCNode::create();
    follow->setFNode(node);
    follow->setFNode(node);
    EXPECT_EQ(follow->getFNode(), node);
    // held once by the follow node, however often it is given
    EXPECT_EQ(node->retainCount(), 2u);
}

TEST_F(AnimatedSprite, AFollowThatWouldCloseALoopIsRefused)
{
    CFNode* first = CFNode::create(CCPointZero, NULL);
    CFNode* second = CFNode::create(CCPointZero, first);
    // The chain runs third, second, first. The cases try to close it at one, two and three links.
    // A refused call changes nothing, so each case finds the chain as it was built.
    CFNode* third = CFNode::create(CCPointZero, second);
    const struct
    {
        const char* what;
        CFNode* follower;
        CFNode* followed;
        CCNode* keeps;
    } cases[] = {
        {"itself", first, first, NULL},
        {"a node following it", first, second, NULL},
        {"the end of a longer chain back to it", first, third, NULL},
        {"itself, while following another", second, second, first},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so a line logged by an earlier one cannot satisfy the check.
        gctest::LogCapture log;
        c.follower->setFNode(c.followed);
        EXPECT_EQ(c.follower->getFNode(), c.keeps);
        EXPECT_TRUE(log.contains("CFNode: refused to follow a node that leads back to this one"));
    }
    // Drawing follows the chain from node to node, so a loop that had been let in would recurse
    // without end here.
    stage->addChild(third);
    // ends: the chain runs third, second, first and stops
    enginetest::drawFrame(stage);
    // what does not close a loop is still followed, a chain included
    CFNode* fourth = CFNode::create(CCPointZero, NULL);
    fourth->setFNode(third);
    EXPECT_EQ(fourth->getFNode(), third);
}
