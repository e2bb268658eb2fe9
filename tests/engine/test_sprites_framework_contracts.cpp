/*
 * Pins down the engine behaviour that sprite, batch, label and render texture code builds on:
 * defaults, failure results, blending, drawing order and what a subclass can reach. The tests
 * share a 64 x 64 stage and build their objects by hand, then read either the objects' state or
 * the pixels of a drawn frame. Pixel rows are counted from the top while nodes are placed from the
 * bottom, so a sprite at the origin shows up in the last rows.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;
using DrawingGL::Pixel;

namespace {

class Stage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(DrawingGL::stage(64, 64)); }
    // Autoreleased objects made by a test go when its pool is popped, so they do not pile up from
    // one test to the next.
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

// A batch node of the world view's kind works directly on the engine batch's parts.
class OpenBatch : public CCSpriteBatchNode {
public:
    CCTextureAtlas* atlas() { return m_pobTextureAtlas; }
    ccBlendFunc blend() { return m_blendFunc; }
    CCArray* descendants() { return m_pobDescendants; }
    CCArray* children() { return m_pChildren; }
    void blendFromTexture() { updateBlendFunc(); }
};

TEST_F(Stage, MissingImageGivesNoSprite)
{
    EXPECT_EQ(CCSprite::create((DrawingGL::scratchDir() + "/nothing-here.png").c_str()), nullptr);
}

TEST_F(Stage, SpriteFromTextureDefaults)
{
    std::string path = DrawingGL::writeSolidPng("contract-solid.png", 8, 4, Pixel{255, 0, 0, 255});
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    CCSprite* sprite = CCSprite::createWithTexture(texture, CCRectMake(0, 0, 4, 4));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_EQ(sprite->getColor().r, 255);
    EXPECT_EQ(sprite->getColor().g, 255);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 0.5f);
    // The size comes from the 4 x 4 rect, not from the 8 x 4 texture.
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 4);
    EXPECT_FALSE(sprite->isFlipX());
    ccBlendFunc b = sprite->getBlendFunc();
    // The source factor follows the texture: colours already multiplied by alpha must not be
    // multiplied again. Either kind of loading is accepted, as long as the two agree.
    if (texture->hasPremultipliedAlpha()) {
        EXPECT_EQ(b.src, (GLenum)GL_ONE);
    } else {
        EXPECT_EQ(b.src, (GLenum)GL_SRC_ALPHA);
    }
    EXPECT_EQ(b.dst, (GLenum)GL_ONE_MINUS_SRC_ALPHA);
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
}

TEST_F(Stage, AnAlphaTextureOfOddWidthCutsOutWhatIsDrawnBelowIt)
{
    // 3 x 2 alpha mask, first row on top; its rows are not 4-byte aligned
    unsigned char alpha[6] = {221, 0, 221, 0, 221, 0};
    CCTexture2D* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithData(alpha, kCCTexture2DPixelFormat_A8, 3, 2, CCSizeMake(3, 2)));
    texture->autorelease();
    EXPECT_FLOAT_EQ(texture->getContentSize().width, 3);

    std::string path = DrawingGL::writeSolidPng("contract-under-mask.png", 3, 2, Pixel{255, 0, 0, 255});
    CCSprite* below = CCSprite::create(path.c_str());
    ASSERT_NE(below, nullptr);
    CCSprite* mask = CCSprite::createWithTexture(texture, CCRectMake(0, 0, 3, 2));
    ASSERT_NE(mask, nullptr);
    // The mask adds no colour of its own and scales what is there by its alpha. Red 255 with alpha
    // 255 becomes 221 with alpha 221 under a 221 texel, and everything, alpha included, becomes 0
    // under a 0 texel.
    ccBlendFunc multiply = {GL_ZERO, GL_SRC_ALPHA};
    mask->setBlendFunc(multiply);
    CCNode* scene = CCNode::create();
    // Both have the same z, so the order of adding decides: the mask must come second to act on
    // the red picture.
    for (CCSprite* s : {below, mask}) {
        s->setAnchorPoint(ccp(0, 0));
        s->setPosition(ccp(0, 0));
        scene->addChild(s);
    }
    DrawingGL::drawFrame(scene);

    // The 2 rows at the bottom of a 64-pixel stage are 62 and 63. Row 62 shows the mask's first
    // row and row 63 its second, with the pattern shifted by one.
    EXPECT_TRUE(DrawingGL::near(DrawingGL::pixelAt(0, 62), Pixel{221, 0, 0, 221}, 3));
    EXPECT_TRUE(DrawingGL::near(DrawingGL::pixelAt(1, 62), Pixel{0, 0, 0, 0}, 3));
    EXPECT_TRUE(DrawingGL::near(DrawingGL::pixelAt(2, 62), Pixel{221, 0, 0, 221}, 3));
    EXPECT_TRUE(DrawingGL::near(DrawingGL::pixelAt(1, 63), Pixel{221, 0, 0, 221}, 3));
    EXPECT_TRUE(DrawingGL::near(DrawingGL::pixelAt(0, 63), Pixel{0, 0, 0, 0}, 3));
}

TEST_F(Stage, BatchPartsAreOpenToSubclasses)
{
    std::string path = DrawingGL::writeSolidPng("contract-batch.png", 4, 4, Pixel{0, 255, 0, 255});
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    OpenBatch* batch = new OpenBatch();
    ASSERT_TRUE(batch->initWithTexture(texture, 29));
    batch->autorelease();
    ASSERT_NE(batch->atlas(), nullptr);
    // The capacity is exactly the one asked for, and reserving room adds no quads.
    EXPECT_EQ(batch->atlas()->getCapacity(), 29u);
    EXPECT_EQ(batch->atlas()->getTotalQuads(), 0u);
    batch->blendFromTexture();
    EXPECT_EQ(batch->blend().dst, (GLenum)GL_ONE_MINUS_SRC_ALPHA);
    // An atlas also works without a batch node. It is not autoreleased, so it is released by hand.
    CCTextureAtlas* atlas = new CCTextureAtlas();
    ASSERT_TRUE(atlas->initWithTexture(texture, 29));
    EXPECT_EQ(atlas->getCapacity(), 29u);
    atlas->release();
}

TEST_F(Stage, ShaderProgramsByKey)
{
    EXPECT_NE(CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTextureColor"), nullptr);
}

TEST_F(Stage, EmptyTtfLabelTakesTextLater)
{
    CCLabelTTF* label = CCLabelTTF::create();
    ASSERT_NE(label, nullptr);
    label->setFontName("黑体");
    label->setFontSize(18);
    label->setString("ab");
    EXPECT_STREQ(label->getString(), "ab");
    // The exact width depends on the font the platform provides, so only a width above zero is
    // asked for.
    EXPECT_GT(label->getContentSize().width, 0);
    label->setString("");
    EXPECT_STREQ(label->getString(), "");
}

TEST_F(Stage, RenderTextureGivesAnImageOfItsSize)
{
    // Neither side is a power of two, so an image with the size of rounded-up storage would be
    // noticed.
    CCRenderTexture* rt = CCRenderTexture::create(5, 3, kCCTexture2DPixelFormat_RGBA8888);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 0, 0, 0);
    rt->end();
    CCImage* image = rt->newCCImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 5);
    EXPECT_EQ(image->getHeight(), 3);
    CCTexture2D* texture = new CCTexture2D();
    EXPECT_TRUE(texture->initWithImage(image));
    texture->release();
    // newCCImage gives its caller ownership. The texture was made from the image before this and
    // has been released already.
    image->release();
}

} // namespace

namespace {

// Clip sprites get their z order before they join the batch; the one-argument addChild keeps it.
TEST_F(Stage, ABatchTakesTheZOrderAndTagASpriteWasGivenBeforeJoining)
{
    std::string path = DrawingGL::writeQuadrantPng("contract-batch-z.png", 20, 20);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create(path.c_str(), 29);
    ASSERT_NE(batch, nullptr);
    CCTexture2D* texture = batch->getTexture();
    CCSprite* red = CCSprite::createWithTexture(texture, CCRectMake(0, 0, 10, 10));
    CCSprite* green = CCSprite::createWithTexture(texture, CCRectMake(10, 0, 10, 10));
    red->setZOrder(5);
    green->setZOrder(-2);
    green->setTag(7);
    // Red joins first and green second, so by order of joining alone green would cover red. Only
    // the z values set earlier, 5 and -2, put red on top.
    for (CCSprite* s : {red, green}) {
        s->setAnchorPoint(ccp(0, 0));
        s->setPosition(ccp(0, 0));
        batch->addChild(s);
    }
    EXPECT_EQ(red->getZOrder(), 5);
    EXPECT_EQ(green->getZOrder(), -2);
    EXPECT_EQ(batch->getChildByTag(7), green);

    // the higher z is drawn last, over the other
    DrawingGL::drawFrame(batch);
    // Both sprites cover columns 0 to 9 and rows 54 to 63, so this pixel lies in the overlap and
    // shows which was drawn last.
    EXPECT_TRUE(DrawingGL::near(DrawingGL::pixelAt(5, 58), Pixel{255, 0, 0, 255}));
    EXPECT_EQ(red->getBatchNode(), batch);
}

} // namespace
