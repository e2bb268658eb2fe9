// The world's sprite batch: each draw mode's shader program and blend function, the blends
// read back from GL over a known backdrop, the default capacity, an empty batch that leaves GL
// alone, and initialisation from a missing or null file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"
#include "world/animation/QZSpriteBatchNode.h"
#include "world/support/AnimationFiles.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// Red, green and blue all differ and the alpha is full, so a blend that drops or scales one
// channel shows up in the pixel read back.
const Pixel kBackdrop = {128, 64, 255, 255};

// Holds two textures that differ in the premultiplied flag, which the batch looks at when it picks
// the blend for some modes. Both are autoreleased or cached, so a test uses them as plain pointers
// and must not release them.
class BatchDrawModes : public enginetest::DrawingTest
{
protected:
    BatchDrawModes()
        : DrawingTest(64, 32)
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        cells = CCTextureCache::sharedTextureCache()->addImage(worldtest::cellPicture().c_str());
        ASSERT_NE(cells, nullptr);
        ASSERT_TRUE(cells->hasPremultipliedAlpha());
        std::vector<unsigned char> rgba(4 * 4 * 4, 255);
        plain = new CCTexture2D();
        // Handed to the pool before the first assertion that could leave SetUp early, so a failed
        // initWithData does not leak the texture. The pool keeps it alive until TearDown drains
        // it.
        plain->autorelease();
        ASSERT_TRUE(
            plain->initWithData(rgba.data(), kCCTexture2DPixelFormat_RGBA8888, 4, 4, CCSize(4, 4)));
        ASSERT_FALSE(plain->hasPremultipliedAlpha());
    }

    void TearDown() override { enginetest::drainPool(); }

    // The backdrop over the left half, then a batch of the mode with one red cell over the
    // backdrop (x 10..20) and one over nothing (x 42..52), all 10 high from y = 10.
    void drawRedCellsInMode(int mode)
    {
        // Tests call this once per mode and then read pixels. The stage has two children of equal
        // order, so they draw in the order they are added: the backdrop has to go in before the
        // batch, or there would be nothing under the cells to blend with.
        CCNode* stage = CCNode::create();
        CCTexture2D* backdrop = CCTextureCache::sharedTextureCache()->addImage(
            enginetest::writeSolidPng("backdrop.png", 32, 32, kBackdrop).c_str());
        stage->addChild(spriteAt(backdrop, 0, 0));
        QZSpriteBatchNode* batch = QZSpriteBatchNode::createWithTexture(cells, 2, mode);
        batch->addChild(spriteAt(cells, CCRect(0, 0, 10, 10), 10, 10));
        batch->addChild(spriteAt(cells, CCRect(0, 0, 10, 10), 42, 10));
        stage->addChild(batch);
        enginetest::drawFrame(stage);
    }

    static std::string text(Pixel p)
    {
        return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
               std::to_string(p.a);
    }

    CCTexture2D* cells = nullptr;
    CCTexture2D* plain = nullptr;
};

} // namespace

TEST_F(BatchDrawModes, EachModeChoosesItsProgramAndBlend)
{
    // One row per mode: the key of the expected program, then the blend for a premultiplied
    // texture and for a straight one. The pairs differ in modes 0, 1 and 4 and in the fallback,
    // where the source factor goes from GL_ONE to GL_SRC_ALPHA; modes 2, 3 and 5 ignore the flag.
    struct Case
    {
        int mode;
        const char* program;
        ccBlendFunc premultiplied, straight;
    } cases[] = {
        {0,
         kCCShader_PositionTextureColor,
         {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
        {1,
         kCCShader_PositionTextureColortransparent,
         {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
        {2,
         kCCShader_PositionTextureColor,
         {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},
         {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA}},
        {3,
         kCCShader_PositionTextureColor,
         {GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
         {GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
        {4,
         kCCShader_PositionTextureColor_etc,
         {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
        {5,
         kCCShader_PositionTextureColor,
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR},
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR}},
        // any other value is the normal mode
        {7,
         kCCShader_PositionTextureColor,
         {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
        {-1,
         kCCShader_PositionTextureColor,
         {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
    };
    CCShaderCache* shaders = CCShaderCache::sharedShaderCache();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        QZSpriteBatchNode* batch = QZSpriteBatchNode::createWithTexture(cells, 1, c.mode);
        ASSERT_NE(batch, nullptr);
        // Checked first because a key without a program would give null on both sides, and the
        // comparison after it could pass with no shader at all.
        ASSERT_NE(shaders->programForKey(c.program), nullptr);
        EXPECT_EQ(batch->getShaderProgram(), shaders->programForKey(c.program));
        EXPECT_EQ(batch->getBlendFunc().src, c.premultiplied.src);
        EXPECT_EQ(batch->getBlendFunc().dst, c.premultiplied.dst);
        QZSpriteBatchNode* straight = QZSpriteBatchNode::createWithTexture(plain, 1, c.mode);
        EXPECT_EQ(straight->getBlendFunc().src, c.straight.src);
        EXPECT_EQ(straight->getBlendFunc().dst, c.straight.dst);
    }
}

TEST_F(BatchDrawModes, BlendsReadBackOverTheBackdrop)
{
    // The expected pixels follow from source x source factor + destination x destination factor.
    // Mode 2 over the backdrop gives red 255 x 128 / 255 = 128 and green and blue 0, while the
    // opaque source cancels the destination. Mode 5 keeps 64 of green and 255 of blue because the
    // red cell has none of either to take away.
    struct Case
    {
        int mode;
        Pixel overBackdrop, overNothing;
    } cases[] = {
        {0, kRed, kRed},
        // multiply: the backdrop's red only
        {2, {128, 0, 0, 255}, kNone},
        // the destination's alpha: nothing where nothing was drawn
        {3, kRed, kNone},
        // the source's colour takes the backdrop's away channel by channel
        {5, {255, 64, 255, 255}, kRed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        drawRedCellsInMode(c.mode);
        // The middle of each cell: x 15 lies in 10..20 and x 47 in 42..52, well away from edges
        // where filtering could mix in a neighbour.
        Pixel over = enginetest::pixelAt(15, 16);
        Pixel alone = enginetest::pixelAt(47, 16);
        EXPECT_TRUE(enginetest::near(over, c.overBackdrop)) << text(over);
        EXPECT_TRUE(enginetest::near(alone, c.overNothing)) << text(alone);
        // untouched backdrop
        EXPECT_TRUE(enginetest::near(enginetest::pixelAt(2, 2), kBackdrop));
    }
}

// The picture is opaque throughout, so an alpha below 255 on the surface can come from the shader
// and not from the file.
TEST_F(BatchDrawModes, TheTransparentModeTurnsBlackIntoNothing)
{
    // left half (128, 64, 0), right half black, both opaque
    std::vector<unsigned char> rgba(20 * 10 * 4, 0);
    for (int y = 0; y < 10; ++y)
    {
        for (int x = 0; x < 20; ++x)
        {
            // Four bytes per pixel, rows packed without padding. Byte 2 is not written below and
            // keeps the 0 the vector was filled with.
            unsigned char* p = &rgba[(y * 20 + x) * 4];
            p[0] = x < 10 ? 128 : 0;
            p[1] = x < 10 ? 64 : 0;
            p[3] = 255;
        }
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(
        enginetest::writePng("half-black.png", 20, 10, rgba).c_str());
    ASSERT_NE(texture, nullptr);
    QZSpriteBatchNode* batch =
        QZSpriteBatchNode::createWithTexture(texture, 1, QZSpriteBatchNode::kDrawModeTransparent);
    batch->addChild(spriteAt(texture, 0, 10));
    enginetest::drawFrame(batch);
    // the largest channel becomes the alpha and the colour is divided by it
    Pixel coloured = enginetest::pixelAt(5, 16);
    // For (128, 64, 0) the alpha is 128, and the division gives 128 / 128 = 255 for red and 64 /
    // 128 = 128 for green. With GL_ONE as the source factor over an empty surface, the result is
    // stored without being multiplied by its alpha again.
    EXPECT_TRUE(enginetest::near(coloured, {255, 128, 0, 128})) << text(coloured);
    Pixel black = enginetest::pixelAt(15, 16);
    EXPECT_EQ(black, kNone) << text(black);
}

TEST_F(BatchDrawModes, TheAlphaAtlasModeTakesTheAlphaFromTheLowerHalf)
{
    // upper half red, lower half the alpha mask: gray 128 on the left, white on the right
    std::vector<unsigned char> rgba(10 * 20 * 4, 0);
    for (int y = 0; y < 20; ++y)
    {
        for (int x = 0; x < 10; ++x)
        {
            // The mask is gray, the same value in all three colour channels, so the expected alpha
            // does not depend on which of them the shader samples. The file's own alpha stays 255
            // in both halves.
            unsigned char* p = &rgba[(y * 10 + x) * 4];
            unsigned char mask = x < 5 ? 128 : 255;
            p[0] = y < 10 ? 255 : mask;
            p[1] = y < 10 ? 0 : mask;
            p[2] = y < 10 ? 0 : mask;
            p[3] = 255;
        }
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(
        enginetest::writePng("alpha-atlas.png", 10, 20, rgba).c_str());
    ASSERT_NE(texture, nullptr);
    QZSpriteBatchNode* batch =
        QZSpriteBatchNode::createWithTexture(texture, 1, QZSpriteBatchNode::kDrawModeAlphaAtlas);
    // The rectangle covers the upper ten rows alone. The mask rows are not drawn as a picture; the
    // shader has to reach them from the coordinates of the upper half.
    batch->addChild(spriteAt(texture, CCRect(0, 0, 10, 10), 0, 10));
    enginetest::drawFrame(batch);
    Pixel half = enginetest::pixelAt(2, 16);
    Pixel whole = enginetest::pixelAt(8, 16);
    // Red stays at 255 beside an alpha of 128: the mask replaces the alpha and does not darken the
    // colour.
    EXPECT_TRUE(enginetest::near(half, {255, 0, 0, 128})) << text(half);
    EXPECT_TRUE(enginetest::near(whole, kRed)) << text(whole);
}

TEST_F(BatchDrawModes, CapacityZeroTakesTheDefault)
{
    QZSpriteBatchNode* batch = QZSpriteBatchNode::createWithTexture(cells, 0, 0);
    ASSERT_NE(batch, nullptr);
    // A capacity of 0 is replaced and not passed on to the atlas, whereas the 3 below is taken as
    // it is.
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    EXPECT_EQ(QZSpriteBatchNode::createWithTexture(cells, 3, 0)->getTextureAtlas()->getCapacity(),
              3u);
}

TEST_F(BatchDrawModes, AnEmptyBatchLeavesGLAlone)
{
    QZSpriteBatchNode* batch = QZSpriteBatchNode::createWithTexture(cells, 1, 2);
    // Program and blend are set to values that mode 2 does not use (it wants GL_DST_COLOR as its
    // source factor), so a visit that touched either one would change what is read afterwards.
    CCGLProgram* other = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor);
    other->use();
    ccGLBlendFunc(GL_ZERO, GL_ONE);
    GLint programBefore = 0, sourceBefore = 0;
    // Asked of GL itself, since the engine's cached state could differ from what the driver holds.
    glGetIntegerv(GL_CURRENT_PROGRAM, &programBefore);
    glGetIntegerv(GL_BLEND_SRC_RGB, &sourceBefore);
    batch->visit();
    GLint programAfter = 0, sourceAfter = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &programAfter);
    glGetIntegerv(GL_BLEND_SRC_RGB, &sourceAfter);
    EXPECT_EQ(programAfter, programBefore);
    EXPECT_EQ(sourceAfter, sourceBefore);
    // Proves that the blend set above had reached GL; two equal readings of some other value would
    // say nothing about the batch.
    EXPECT_EQ(sourceAfter, GL_ZERO);
}

TEST_F(BatchDrawModes, AMissingOrNullFileFailsWithItsLogLine)
{
    gctest::LogCapture log;
    EXPECT_EQ(QZSpriteBatchNode::create("no/such/picture.png", 1, 0), nullptr);
    EXPECT_TRUE(log.contains(
        "QZSpriteBatchNode::initWithFile texture is null file name is no/such/picture.png"));
    // Made with new so that initWithFile can be called directly and its false seen. The failed
    // object still belongs to the test, hence the release below.
    QZSpriteBatchNode* batch = new QZSpriteBatchNode();
    EXPECT_FALSE(batch->initWithFile(NULL, 1, 0));
    EXPECT_TRUE(
        log.contains("QZSpriteBatchNode::initWithFile texture is null file name is (null)"));
    batch->release();
    QZSpriteBatchNode* loaded = QZSpriteBatchNode::create(worldtest::cellPicture().c_str(), 1, 3);
    ASSERT_NE(loaded, nullptr);
    // The same path yields the very texture SetUp loaded, by pointer, because the file is looked
    // up through the shared texture cache.
    EXPECT_EQ(loaded->getTexture(), cells);
}
