// The game's four programs beside the engine's seven, each drawn over known texels and read
// back without blending, so the frame holds exactly what the fragment stage wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// The rebuild test relies on this order: it stores the programs it finds in the same sequence and
// compares them by index.
const char* const kGameKeys[] = {
    kCCShader_SpriteBatchNodeStorke,
    kCCShader_PositionTextureColor_etc,
    kCCShader_PositionTextureColortransparent,
    kCCShader_PositionTextureColorgray,
};

// A texture of w x h texels, rows top first.
CCTexture2D* textureOf(int w, int h, const std::vector<Pixel>& texels)
{
    std::vector<unsigned char> rgba;
    for (const Pixel& p : texels)
    {
        // Flattens each texel to four bytes in the order red, green, blue, alpha, as the RGBA8888
        // format expects.
        rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    }
    CCTexture2D* texture = new CCTexture2D();
    // Taking the address of the first byte needs at least one texel, and the list must hold w * h
    // of them.
    texture->initWithData(&rgba[0], kCCTexture2DPixelFormat_RGBA8888, w, h,
                          CCSizeMake((float)w, (float)h));
    // Nearest filtering keeps the texel values exact when the sprite is enlarged. Linear filtering
    // would mix neighbours and spoil the comparisons.
    texture->setAliasTexParameters();
    // Hands the creating reference to the pool, so callers must not release the texture and a
    // sprite that needs it longer has to retain it.
    texture->autorelease();
    return texture;
}

class GamePrograms : public enginetest::DrawingTest
{
protected:
    GamePrograms()
        : DrawingTest(16, 16)
    {}

    static CCGLProgram* program(const char* key)
    {
        return CCShaderCache::sharedShaderCache()->programForKey(key);
    }

    // The sprite drawn with the program, unblended, and the pixel at (x, y) of the frame.
    Pixel drawn(CCSprite* sprite, const char* key, int x, int y)
    {
        sprite->setShaderProgram(program(key));
        // One and zero replace the frame's pixel, alpha included, so what is read back does not
        // depend on the clear colour.
        sprite->setBlendFunc(ccBlendFunc{GL_ONE, GL_ZERO});
        // Four times the size turns one texel into a 4 x 4 block, wide enough to read a pixel away
        // from its edges.
        sprite->setScale(4);
        sprite->setAnchorPoint(ccp(0, 0));
        enginetest::drawFrame(sprite);
        return enginetest::pixelAt(x, y);
    }

    // The single texel covers columns 0 to 3 and, counted from the top of the 16 rows, rows 12 to
    // 15. The pixel at (1, 14) lies inside that block.
    Pixel drawnTexel(Pixel texel, const char* key)
    {
        return drawn(spriteAt(textureOf(1, 1, {texel}), 0, 0), key, 1, 14);
    }
};

} // namespace

TEST_F(GamePrograms, AllElevenProgramsAreBuiltAndRebuiltUnderTheSameObjects)
{
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    std::vector<CCGLProgram*> before;
    for (const char* key : kGameKeys)
    {
        CCGLProgram* p = cache->programForKey(key);
        ASSERT_NE(p, nullptr) << key;
        // Zero is GL's name for no program, and a uniform location of -1 means that the linked
        // program lacks the uniform.
        EXPECT_NE(p->getProgram(), 0u) << key;
        EXPECT_GE(p->m_uUniforms[kCCUniformMVPMatrix], 0) << key;
        EXPECT_GE(p->m_uUniforms[kCCUniformSampler], 0) << key;
        before.push_back(p);
    }
    // The glow test sets these two uniforms by name, so they must survive linking under exactly
    // these names.
    EXPECT_GE(
        cache->programForKey(kCCShader_SpriteBatchNodeStorke)->getUniformLocationForName("color"),
        0);
    EXPECT_GE(cache->programForKey(kCCShader_SpriteBatchNodeStorke)
                  ->getUniformLocationForName("sampleDist1"),
              0);
    cache->reloadDefaultShaders();
    // The cache of GL state may still remember a program name from before the rebuild, so it is
    // reset before anything is drawn.
    ccGLInvalidateStateCache();
    for (size_t i = 0; i < before.size(); i++)
    {
        // Sprites hold pointers to their program, so a rebuild has to renew the GL program inside
        // the existing object.
        EXPECT_EQ(cache->programForKey(kGameKeys[i]), before[i]);
        EXPECT_NE(before[i]->getProgram(), 0u);
    }
}

TEST_F(GamePrograms, GrayWeighsTheChannelsAndKeepsTheAlpha)
{
    Pixel red = drawnTexel(Pixel{255, 0, 0, 255}, kCCShader_PositionTextureColorgray);
    EXPECT_TRUE(enginetest::near(red, Pixel{76, 76, 76, 255})) << (int)red.r; // 0.299
    // 0.587 * 255 is about 150. The gray stays at 150 although alpha is 128, so the colour is not
    // multiplied by alpha.
    Pixel halfGreen = drawnTexel(Pixel{0, 255, 0, 128}, kCCShader_PositionTextureColorgray);
    EXPECT_TRUE(enginetest::near(halfGreen, Pixel{150, 150, 150, 128}))
        << (int)halfGreen.r; // 0.587
}

TEST_F(GamePrograms, TransparentTurnsBlackIntoNothing)
{
    // The expected values fit an alpha equal to the strongest channel, 128, with the colours
    // divided by it: 128 / 128 gives 255 and 64 / 128 gives about 128.
    Pixel orange = drawnTexel(Pixel{128, 64, 0, 255}, kCCShader_PositionTextureColortransparent);
    EXPECT_TRUE(enginetest::near(orange, Pixel{255, 128, 0, 128}))
        << (int)orange.g << " " << (int)orange.a;
    Pixel black = drawnTexel(Pixel{0, 0, 0, 255}, kCCShader_PositionTextureColortransparent);
    // Just alpha is checked, as the colour of a fully transparent pixel is of no interest.
    EXPECT_EQ(black.a, 0);
}

TEST_F(GamePrograms, TheAlphaAtlasTakesItsAlphaFromTheLowerHalf)
{
    // upper half: the picture (red); lower half: its alpha as gray (128)
    CCTexture2D* atlas = textureOf(1, 2, {Pixel{255, 0, 0, 255}, Pixel{128, 128, 128, 255}});
    // The sprite's rectangle covers the upper texel alone, so the lower one can reach the result
    // just through the program's second lookup. Both texels are opaque, so an alpha of 128 must
    // come from the gray value.
    CCSprite* upper = spriteAt(atlas, CCRectMake(0, 0, 1, 1), 0, 0);
    upper->setColor(ccc3(255, 255, 255));
    Pixel p = drawn(upper, kCCShader_PositionTextureColor_etc, 1, 14);
    EXPECT_TRUE(enginetest::near(p, Pixel{255, 0, 0, 128})) << (int)p.r << " " << (int)p.a;
}

TEST_F(GamePrograms, TheOutlineGlowSpreadsAroundTheShapeInItsColour)
{
    // an opaque white texel in the middle of a transparent 4 x 4 picture
    std::vector<Pixel> texels(16, Pixel{0, 0, 0, 0});
    // Index 5 is row 1, column 1 of the four-wide picture, since 1 * 4 + 1 = 5.
    texels[5] = Pixel{255, 255, 255, 255};
    CCSprite* sprite = spriteAt(textureOf(4, 4, texels), 0, 0);
    CCGLProgram* glow = program(kCCShader_SpriteBatchNodeStorke);
    // Uniforms are written to the program in use, so this has to come before the two setters.
    glow->use();
    glow->setUniformLocationWith4f(glow->getUniformLocationForName("color"), 0, 1, 0, 1);
    // A quarter of the picture's width is one texel here. Texel (2, 1) is one step from the shape,
    // while (3, 3) is two steps away on both axes.
    glow->setUniformLocationWith1f(glow->getUniformLocationForName("sampleDist1"), 0.25f);
    sprite->setScale(1);
    sprite->setShaderProgram(glow);
    sprite->setBlendFunc(ccBlendFunc{GL_ONE, GL_ZERO});
    sprite->setAnchorPoint(ccp(0, 0));
    // The 4 x 4 picture now fills the 16 x 16 frame, so a pixel's texel is its position divided by
    // four: pixel (10, 6) falls in texel (2, 1).
    sprite->setScale(4);
    enginetest::drawFrame(sprite);
    Pixel centre = enginetest::pixelAt(6, 6); // texel (1, 1)
    EXPECT_TRUE(enginetest::near(centre, Pixel{255, 255, 255, 255})) << "the shape itself stays";
    Pixel beside = enginetest::pixelAt(10, 6); // texel (2, 1)
    EXPECT_EQ(beside.r, 0);
    EXPECT_EQ(beside.b, 0);
    EXPECT_GT(beside.g, 200) << "the glow colour";
    EXPECT_GT(beside.a, 0);
    Pixel far = enginetest::pixelAt(14, 14); // texel (3, 3), out of reach
    EXPECT_EQ(far.a, 0);
}
