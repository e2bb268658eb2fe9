/*
 * Checks what a CCSprite computes and what it puts on screen. Geometry and texture tests read the
 * sprite's quad straight from memory, so they need no frame; drawing tests put a node through
 * drawFrame and then read single pixels back. Node positions count up from the bottom left while
 * pixelAt counts rows down from the top, so in the 64-pixel frame a height y above the bottom edge
 * is row 64 - y. The first fixture brings a 100 x 100 picture with four coloured quarters, the
 * second only an empty stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// The base class gets the frame size and the picture to write, and the tests use the result as
// quadrants. Its quarters are red top left, green top right, blue bottom left and white bottom
// right. At 100 texels a side, a texel position divided by 100 is its texture coordinate.
class Sprite : public enginetest::DrawingTest
{
protected:
    Sprite()
        : DrawingTest(64, 64, {"sprite-quadrants.png", 100, 100})
    {}
};

// Two opposite corners carry all four edge values, which is enough while the frame is not rotated.
// Top is compared with v of the upper corner, so an unflipped sprite has top smaller than bottom.
void expectCoords(const ccV3F_C4B_T2F_Quad& quad, float left, float right, float top, float bottom)
{
    EXPECT_FLOAT_EQ(quad.tl.texCoords.u, left);
    EXPECT_FLOAT_EQ(quad.tl.texCoords.v, top);
    EXPECT_FLOAT_EQ(quad.br.texCoords.u, right);
    EXPECT_FLOAT_EQ(quad.br.texCoords.v, bottom);
}

} // namespace

TEST_F(Sprite, TextureRectGivesTheTextureCoordinates)
{
    struct Case
    {
        CCRect rect;
        bool flipX, flipY;
        // Expected edges are texels over 100: the rect at 50, 20 of 25 x 40 gives 0.5 to 0.75
        // across and 0.2 to 0.6 down. A flip swaps the two edges of its axis and leaves the other
        // axis alone.
        float left, right, top, bottom;
    } cases[] = {
        {CCRectMake(0, 0, 10, 10), false, false, 0.0f, 0.1f, 0.0f, 0.1f},
        {CCRectMake(50, 20, 25, 40), false, false, 0.5f, 0.75f, 0.2f, 0.6f},
        {CCRectMake(50, 20, 25, 40), true, false, 0.75f, 0.5f, 0.2f, 0.6f},
        {CCRectMake(50, 20, 25, 40), false, true, 0.5f, 0.75f, 0.6f, 0.2f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rect.origin.x << "," << c.rect.origin.y << " flip "
                                        << c.flipX << c.flipY);
        CCSprite* sprite = CCSprite::createWithTexture(quadrants, c.rect);
        ASSERT_NE(sprite, nullptr);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        expectCoords(sprite->getQuad(), c.left, c.right, c.top, c.bottom);
        // The size comes from the rect, not from the whole texture, and flipping must not change
        // it.
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, c.rect.size.width);
        EXPECT_FLOAT_EQ(sprite->getContentSize().height, c.rect.size.height);
    }
}

TEST_F(Sprite, RotatedFrameRunsDownTheTexture)
{
    CCSprite* sprite = CCSprite::createWithTexture(quadrants, CCRectZero);
    // The last argument is the untrimmed size; being equal to the rect's size, it adds no offset.
    sprite->setTextureRect(CCRectMake(10, 20, 30, 40), true, CCSizeMake(30, 40));
    ccV3F_C4B_T2F_Quad quad = sprite->getQuad();
    // The 30-wide frame lies 40 texels across and 30 down.
    EXPECT_FLOAT_EQ(quad.bl.texCoords.u, 0.1f);
    // In a rotated frame the bottom-left corner takes the smallest u and v: 10 / 100 and 20 / 100.
    // Unrotated it would take the largest v instead.
    EXPECT_FLOAT_EQ(quad.bl.texCoords.v, 0.2f);
    // The height runs across, (10 + 40) / 100, and the width runs down, (20 + 30) / 100.
    EXPECT_FLOAT_EQ(quad.tr.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(quad.tr.texCoords.v, 0.5f);
    EXPECT_TRUE(sprite->isTextureRectRotated());
}

TEST_F(Sprite, UntrimmedSizeAndOffsetPlaceTheQuad)
{
    // A 20 x 10 picture trimmed out of a 40 x 30 original, its centre shifted by 5, -2 from the
    // original's centre.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(quadrants, CCRectMake(0, 0, 20, 10),
                                                            false, ccp(5, -2), CCSizeMake(40, 30));
    CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    // Layout sees the untrimmed width, although the quad covers only the trimmed part.
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 40);
    EXPECT_FLOAT_EQ(sprite->getOffsetPosition().x, 5 + (40 - 20) / 2.0f);
    EXPECT_FLOAT_EQ(sprite->getOffsetPosition().y, -2 + (30 - 10) / 2.0f);
    ccV3F_C4B_T2F_Quad quad = sprite->getQuad();
    // The quad starts at the offset position, 15 and 8, and spans the trimmed size, so its top
    // edge is 8 + 10 = 18.
    EXPECT_FLOAT_EQ(quad.bl.vertices.x, 15);
    EXPECT_FLOAT_EQ(quad.tr.vertices.y, 18);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
}

TEST_F(Sprite, DrawsTheTextureWhereItIsPlaced)
{
    CCSprite* sprite = CCSprite::createWithTexture(quadrants, CCRectMake(0, 0, 100, 100));
    // 100 texels at 0.32 make 32 pixels, and the default anchor puts the position at the picture's
    // centre.
    sprite->setScale(0.32f);
    sprite->setPosition(ccp(32, 32));
    enginetest::drawFrame(sprite);
    // 32 x 32 pixels centred in the frame: rows from the top 16..48.
    EXPECT_EQ(enginetest::pixelAt(20, 20), kRed);
    EXPECT_EQ(enginetest::pixelAt(44, 20), kGreen);
    EXPECT_EQ(enginetest::pixelAt(20, 44), kBlue);
    EXPECT_EQ(enginetest::pixelAt(44, 44), kWhite);
    EXPECT_EQ(enginetest::pixelAt(5, 5), kNone);
}

TEST_F(Sprite, AnchorAndFlipMoveThePicture)
{
    CCSprite* sprite = CCSprite::createWithTexture(quadrants, CCRectMake(0, 0, 100, 100));
    sprite->setScale(0.32f);
    // With the anchor in the corner the picture covers 0..32 both ways, which is rows 32..64 from
    // the top. The flip mirrors within that box and does not move it.
    sprite->setAnchorPoint(ccp(0, 0));
    sprite->setPosition(ccp(0, 0));
    sprite->setFlipX(true);
    enginetest::drawFrame(sprite);
    // Bottom-left 32 x 32 of the frame, mirrored left to right.
    EXPECT_EQ(enginetest::pixelAt(4, 36), kGreen);
    EXPECT_EQ(enginetest::pixelAt(28, 36), kRed);
    EXPECT_EQ(enginetest::pixelAt(28, 60), kBlue);
    EXPECT_EQ(enginetest::pixelAt(40, 40), kNone);
}

TEST_F(Sprite, ColourAndOpacityTintTheTexture)
{
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->addImage(
        enginetest::writeSolidPng("sprite-white.png", 8, 8, kWhite).c_str());
    CCSprite* sprite = CCSprite::createWithTexture(white);
    // The numbers below hold only for a premultiplied texture, so the test stops here if this one
    // is not.
    ASSERT_TRUE(sprite->isOpacityModifyRGB());
    sprite->setAnchorPoint(ccp(0, 0));
    sprite->setColor(ccc3(255, 128, 0));
    sprite->setOpacity(128);
    // The getter gives back the colour as it was set; only the quad's colours are multiplied by
    // the opacity.
    EXPECT_EQ(sprite->getColor().g, 128);
    // Premultiplied: the colour carries the opacity.
    EXPECT_EQ(sprite->getQuad().tl.colors.r, 128);
    EXPECT_EQ(sprite->getQuad().tl.colors.a, 128);
    enginetest::drawFrame(sprite);
    // Green is 128 * 128 / 255, about 64. The comparison allows for rounding on the way through
    // the shader.
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(2, 60), Pixel{128, 64, 0, 128}));
}

TEST_F(Sprite, InvisibleSpriteDrawsNothing)
{
    CCSprite* sprite = CCSprite::createWithTexture(quadrants);
    // Left at the origin, the picture is centred on the frame's bottom-left corner and reaches 50
    // pixels in, so the pixel tested below would be covered if the sprite drew.
    sprite->setVisible(false);
    enginetest::drawFrame(sprite);
    EXPECT_EQ(enginetest::pixelAt(32, 32), kNone);
}

TEST_F(Sprite, ChildrenFollowTheParent)
{
    CCSprite* parent = CCSprite::createWithTexture(quadrants, CCRectMake(0, 0, 10, 10));
    parent->setAnchorPoint(ccp(0, 0));
    parent->setPosition(ccp(40, 40));
    CCSprite* child = CCSprite::createWithTexture(quadrants, CCRectMake(60, 60, 10, 10));
    child->setAnchorPoint(ccp(0, 0));
    // A child's position counts from the parent's bottom-left corner: 40 - 30 = 10 in the frame.
    // That lies outside the parent's own box, so the test also shows that a parent does not clip
    // its children.
    child->setPosition(ccp(-30, -30));
    parent->addChild(child);
    enginetest::drawFrame(parent);
    EXPECT_EQ(enginetest::pixelAt(45, 19),
              kRed); // parent at 40..50 from the left, 14..24 from the top
    EXPECT_EQ(enginetest::pixelAt(15, 49), kWhite); // child at 10..20, 44..54
}

TEST_F(Sprite, CreateFailsForMissingFilesAndFrames)
{
    EXPECT_EQ(CCSprite::create((gctest::programScratchFolder().path() + "/no-such.png").c_str()),
              nullptr);
    EXPECT_EQ(CCSprite::create(NULL), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrameName("no-such-frame"), nullptr);
    // Without arguments a sprite is made that has no texture, unlike the failed creations above.
    CCSprite* empty = CCSprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    // No pixel is compared: the frame only has to get through with a sprite that has no texture.
    enginetest::drawFrame(empty);
}

TEST_F(Sprite, BlendFunctionFollowsTheTexture)
{
    CCSprite* premultiplied = CCSprite::createWithTexture(quadrants);
    EXPECT_EQ(premultiplied->getBlendFunc().src, (GLenum)GL_ONE);
    // 4 x 4 pixels of 4 bytes, handed over as raw data so that the texture is not marked
    // premultiplied, unlike the one loaded from PNG.
    std::vector<unsigned char> raw(4 * 4 * 4, 255);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(&raw[0], (int)raw.size(), CCImage::kFmtRawData, 4, 4));
    CCTexture2D* straight = new CCTexture2D();
    ASSERT_TRUE(straight->initWithImage(&image));
    CCSprite* sprite = CCSprite::createWithTexture(straight);
    // The sprite holds its own reference by now, so the one from new can go. Releasing before the
    // sprite was made would destroy the texture.
    straight->release();
    EXPECT_EQ(sprite->getBlendFunc().src, (GLenum)GL_SRC_ALPHA);
    EXPECT_FALSE(sprite->isOpacityModifyRGB());
}

TEST_F(Sprite, DisplayFrameRoundTrips)
{
    CCSprite* sprite = CCSprite::createWithTexture(quadrants, CCRectMake(10, 10, 20, 20));
    CCSpriteFrame* frame = sprite->displayFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->getRect().equals(CCRectMake(10, 10, 20, 20)));
    // Starts out showing the whole texture, so the small rect can only have come from the frame.
    CCSprite* other = CCSprite::createWithTexture(quadrants);
    other->setDisplayFrame(frame);
    EXPECT_TRUE(other->getTextureRect().equals(CCRectMake(10, 10, 20, 20)));
}

namespace {

// A plain stage for the cases that need no quadrant picture.
class SpriteOnStage : public ::testing::Test
{
protected:
    // A failed assertion in SetUp keeps the test body from running without a stage.
    void SetUp() override { ASSERT_TRUE(enginetest::stage(64, 64)); }
    // Releases the autoreleased sprites, nodes and textures of the test, as no main loop does it
    // here.
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

} // namespace

TEST_F(SpriteOnStage, MissingImageGivesNoSprite)
{
    EXPECT_EQ(
        CCSprite::create((gctest::programScratchFolder().path() + "/nothing-here.png").c_str()),
        nullptr);
}

TEST_F(SpriteOnStage, SpriteFromTextureDefaults)
{
    std::string path = enginetest::writeSolidPng("contract-solid.png", 8, 4, Pixel{255, 0, 0, 255});
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    // Half of the 8-wide texture, so that a content width of 4 must come from the rect.
    CCSprite* sprite = CCSprite::createWithTexture(texture, CCRectMake(0, 0, 4, 4));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_EQ(sprite->getColor().r, 255);
    EXPECT_EQ(sprite->getColor().g, 255);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 4);
    EXPECT_FALSE(sprite->isFlipX());
    ccBlendFunc b = sprite->getBlendFunc();
    // The source factor depends on whether the loader multiplied the colours by alpha; the
    // destination factor is the same either way.
    if (texture->hasPremultipliedAlpha())
    {
        EXPECT_EQ(b.src, (GLenum)GL_ONE);
    }
    else
    {
        EXPECT_EQ(b.src, (GLenum)GL_SRC_ALPHA);
    }
    EXPECT_EQ(b.dst, (GLenum)GL_ONE_MINUS_SRC_ALPHA);
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
}

TEST_F(SpriteOnStage, AnAlphaTextureOfOddWidthCutsOutWhatIsDrawnBelowIt)
{
    // 3 x 2 alpha mask, first row on top; its rows are not 4-byte aligned
    unsigned char alpha[6] = {221, 0, 221, 0, 221, 0};
    CCTexture2D* texture = new CCTexture2D();
    // Rows are 3 bytes long. With OpenGL's default alignment of 4 the second row would be read
    // from byte 4 instead of byte 3, and the pixels checked in row 63 would come out wrong.
    ASSERT_TRUE(texture->initWithData(alpha, kCCTexture2DPixelFormat_A8, 3, 2, CCSizeMake(3, 2)));
    texture->autorelease();
    EXPECT_FLOAT_EQ(texture->getContentSize().width, 3);

    std::string path =
        enginetest::writeSolidPng("contract-under-mask.png", 3, 2, Pixel{255, 0, 0, 255});
    CCSprite* below = CCSprite::create(path.c_str());
    ASSERT_NE(below, nullptr);
    CCSprite* mask = CCSprite::createWithTexture(texture, CCRectMake(0, 0, 3, 2));
    ASSERT_NE(mask, nullptr);
    // The mask adds no colour of its own and scales what is already there by its alpha: 255 * 221
    // / 255 = 221, and 0 where the mask is 0.
    ccBlendFunc multiply = {GL_ZERO, GL_SRC_ALPHA};
    mask->setBlendFunc(multiply);
    CCNode* scene = CCNode::create();
    // Siblings of equal z draw in the order they were added, so the red picture has to come first
    // for the mask to act on it.
    for (CCSprite* s : {below, mask})
    {
        s->setAnchorPoint(ccp(0, 0));
        s->setPosition(ccp(0, 0));
        scene->addChild(s);
    }
    enginetest::drawFrame(scene);

    // The two texel rows land on the lowest two pixel rows, 62 and 63, one texel to a pixel.
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(0, 62), Pixel{221, 0, 0, 221}, 3));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(1, 62), Pixel{0, 0, 0, 0}, 3));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(2, 62), Pixel{221, 0, 0, 221}, 3));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(1, 63), Pixel{221, 0, 0, 221}, 3));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(0, 63), Pixel{0, 0, 0, 0}, 3));
}
