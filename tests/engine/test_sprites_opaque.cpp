/*
 * Draws one tree of sprites twice, with only the shader program changed in between, and compares
 * the two frames. The fixture supplies the translucent backdrop, the sprite placements, the second
 * program and the walk that swaps it in. Whether blending was used is read from the GL state a
 * frame leaves behind, which tells of the last draw alone, so the sprites in question have to be
 * drawn last. The final test covers the cases that must keep blending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"

USING_NS_CC;
using enginetest::Pixel;

// Sprites whose every fragment is opaque are drawn without blending. The frames must be exactly
// the ones blending gives: the same sprites drawn through a second program of the same sources
// (which the engine cannot tell is opaque) blend, and both frames are compared byte for byte.

namespace {

class OpaqueSprites : public enginetest::DrawingTest
{
protected:
    OpaqueSprites()
        : DrawingTest(96, 80, {"opaque-quadrants.png", 24, 16})
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this check the code
        // below would go on without a working stage.
        if (HasFatalFailure())
        {
            return;
        }
        translucent = CCTextureCache::sharedTextureCache()->addImage(
            enginetest::writeSolidPng("opaque-under.png", 8, 8, Pixel{200, 40, 90, 120}).c_str());
        ASSERT_NE(translucent, nullptr);
        blendingProgram = new CCGLProgram();
        ASSERT_TRUE(blendingProgram->initWithVertexShaderByteArray(ccPositionTextureColor_vert,
                                                                   ccPositionTextureColor_frag));
        // Attribute locations take effect when the program is linked, so they are bound first.
        // Uniforms can be looked up only afterwards, so updateUniforms comes last.
        blendingProgram->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        blendingProgram->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        blendingProgram->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        ASSERT_TRUE(blendingProgram->link());
        blendingProgram->updateUniforms();
    }

    // The program was made with new and belongs to the fixture. The macro accepts null, which is
    // what it finds if SetUp stopped early.
    void TearDown() override { CC_SAFE_RELEASE(blendingProgram); }

    // A translucent backdrop, then quadrant sprites at whole and half pixels, turned, scaled
    // and flipped, which a difference of rounding would show.
    void fill(CCNode* parent, CCTexture2D* texture)
    {
        const float places[][5] = {
            // x, y, degrees, scale x, scale y
            {3, 4, 0, 1, 1},          {40.5f, 7.5f, 0, 1, 1},    {10.25f, 30.75f, 33, 1.3f, 0.8f},
            {60, 40, 90, 1, 1},       {70.5f, 10, 180, 0.5f, 2}, {20, 50.5f, -12.5f, -1, 1},
            {48.3f, 52.6f, 7, 1, -1}, {0, 0, 45, 3.7f, 3.7f},
        };
        for (const auto& place : places)
        {
            CCSprite* sprite = CCSprite::createWithTexture(texture);
            sprite->setPosition(ccp(place[0], place[1]));
            sprite->setRotation(place[2]);
            sprite->setScaleX(place[3]);
            sprite->setScaleY(place[4]);
            parent->addChild(sprite);
        }
    }

    CCNode* backdrop()
    {
        CCSprite* under = CCSprite::createWithTexture(translucent);
        under->setAnchorPoint(ccp(0, 0));
        // 8 * 12 = 96, so the backdrop covers the 96 x 80 stage and every sprite has something
        // beneath it to blend with.
        under->setScale(12);
        return under;
    }

    std::vector<unsigned char> frameOf(CCNode* root)
    {
        enginetest::drawFrame(root);
        return enginetest::readFrame();
    }

    // Gives every sprite of the tree the second program.
    void drawThroughTheSecondProgram(CCNode* node)
    {
        // The root is a bare container and is left alone, so the field has to be set before this
        // is called. Nodes that have no program are passed over, but their children are still
        // visited.
        if (node != root && node->getShaderProgram())
        {
            node->setShaderProgram(blendingProgram);
        }
        CCArray* children = node->getChildren();
        // A node that never had a child may have no array at all, hence the test in the loop
        // condition.
        for (unsigned int i = 0; children && i < children->count(); ++i)
        {
            drawThroughTheSecondProgram((CCNode*)children->objectAtIndex(i));
        }
    }

    CCTexture2D* translucent = nullptr;
    CCGLProgram* blendingProgram = nullptr;
    CCNode* root = nullptr;
};

} // namespace

TEST_F(OpaqueSprites, APictureWithoutTranslucentTexelsIsAnOpaqueTexture)
{
    EXPECT_TRUE(quadrants->isOpaque());
    // Its texels have alpha 120, while the quadrant picture has alpha 255 throughout.
    EXPECT_FALSE(translucent->isOpaque());
}

TEST_F(OpaqueSprites, DrawWithoutBlendingAndGiveTheFrameBlendingGives)
{
    root = CCNode::create();
    // The backdrop goes in first. It blends, and the opaque sprites drawn after it must switch
    // blending off again for the check below to hold.
    root->addChild(backdrop());
    fill(root, quadrants);
    std::vector<unsigned char> unblended = frameOf(root);
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "the last sprite drawn is opaque";

    drawThroughTheSecondProgram(root);
    std::vector<unsigned char> blended = frameOf(root);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    // Two empty frames would compare equal, so a failed read must not pass as a match.
    ASSERT_FALSE(unblended.empty());
    EXPECT_TRUE(unblended == blended);
}

TEST_F(OpaqueSprites, BatchedDrawWithoutBlendingAndGiveTheFrameBlendingGives)
{
    root = CCNode::create();
    root->addChild(backdrop());
    // Room for 8 quads, one for each place in fill.
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(quadrants, 8);
    root->addChild(batch);
    fill(batch, quadrants);
    std::vector<unsigned char> unblended = frameOf(root);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // A batch draws its sprites with its own program, so changing it on the batch is enough. The
    // backdrop keeps its program and gives the same pixels in both frames.
    batch->setShaderProgram(blendingProgram);
    std::vector<unsigned char> blended = frameOf(root);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    ASSERT_FALSE(unblended.empty());
    EXPECT_TRUE(unblended == blended);
}

TEST_F(OpaqueSprites, TranslucentOnesAndOtherBlendFunctionsStillBlend)
{
    CCSprite* faded = spriteAt(quadrants, 0, 0);
    // One step below fully opaque, the closest value that still needs blending.
    faded->setOpacity(254);
    enginetest::drawFrame(faded);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "an opacity below 255";

    CCSprite* added = spriteAt(quadrants, 0, 0);
    // With these factors the result depends on what lies beneath even where the source is opaque,
    // so an opaque picture alone is no reason to skip blending.
    added->setBlendFunc({GL_ONE, GL_ONE});
    enginetest::drawFrame(added);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "an additive blend";

    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(quadrants, 2);
    batch->addChild(spriteAt(quadrants, 0, 0));
    CCSprite* fadedInBatch = spriteAt(quadrants, 30, 0);
    // A batch's quads share one blend state, so a single faded sprite makes the opaque one blend
    // as well.
    fadedInBatch->setOpacity(100);
    batch->addChild(fadedInBatch);
    enginetest::drawFrame(batch);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "one translucent sprite in the batch";

    enginetest::drawFrame(spriteAt(translucent, 0, 0));
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "a translucent picture";
}
