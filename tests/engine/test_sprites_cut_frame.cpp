// Cut frames: texture coordinates inset by half the process-wide inset on every side, so an
// atlas frame never samples its neighbours; and the batch node's reasons for failing.
#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"
#include "common/LogCapture.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// Texture coordinates as fractions of the texture's size. v grows downward from the picture's
// first row, so an upright frame has top smaller than bottom.
struct Edges
{
    float left, right, top, bottom;
};

class CutFrame : public enginetest::DrawingTest
{
protected:
    // A 32 x 32 stage is room enough: only the neighbour test draws, and its enlarged frame is 16
    // x 8 pixels.
    CutFrame()
        : DrawingTest(32, 32)
    {}
    void SetUp() override
    {
        DrawingTest::SetUp();
        // A side of 100 texels makes the expected values easy to read: one texel is 0.01, and half
        // a texel 0.005.
        atlas = enginetest::writeSolidPng("cut-atlas.png", 100, 100, Pixel{10, 20, 30, 255});
        ASSERT_FALSE(atlas.empty());
    }
    // The inset outlives the test that set it. The tests that never set it expect 1, so it is put
    // back here, even after a failed assertion.
    void TearDown() override { CCSprite::setCutFrameConfigValue(1.0f); }

    // The edges of an upright, unflipped sprite's quad.
    static Edges edges(CCSprite* sprite)
    {
        ccV3F_C4B_T2F_Quad quad = sprite->getQuad();
        return Edges{quad.bl.texCoords.u, quad.br.texCoords.u, quad.tl.texCoords.v,
                     quad.bl.texCoords.v};
    }

    std::string atlas;
};

// The tolerance is far below the smallest inset tested, 0.005, so a frame left uncut cannot pass
// for a cut one. The last argument names the case in the failure message.
void expectEdges(const Edges& got, const Edges& expected, const char* what)
{
    EXPECT_NEAR(got.left, expected.left, 1e-6) << what;
    EXPECT_NEAR(got.right, expected.right, 1e-6) << what;
    EXPECT_NEAR(got.top, expected.top, 1e-6) << what;
    EXPECT_NEAR(got.bottom, expected.bottom, 1e-6) << what;
}

} // namespace

TEST_F(CutFrame, AnInsetOfOneFallsOnTheCentresOfTheOuterTexels)
{
    CCSprite* cut = CCSprite::create(atlas.c_str(), CCRectMake(0, 0, 10, 10), true);
    CCSprite* whole = CCSprite::create(atlas.c_str(), CCRectMake(0, 0, 10, 10));
    ASSERT_TRUE(cut && whole);
    EXPECT_TRUE(cut->isCutFrame());
    EXPECT_FALSE(whole->isCutFrame());
    // Half of the inset 1 is 0.5 texel, so texels 0 to 10 shrink to 0.5 to 9.5, which is 0.005 to
    // 0.095 of 100. Without the flag the frame keeps 0 to 0.1.
    expectEdges(edges(cut), Edges{0.005f, 0.095f, 0.005f, 0.095f}, "cut");
    expectEdges(edges(whole), Edges{0.0f, 0.1f, 0.0f, 0.1f}, "whole");
}

TEST_F(CutFrame, TheInsetIsProcessWideAndZeroCutsNothing)
{
    CCSprite::setCutFrameConfigValue(0);
    CCSprite* cut = CCSprite::create(atlas.c_str(), CCRectMake(20, 40, 10, 20), true);
    expectEdges(edges(cut), Edges{0.2f, 0.3f, 0.4f, 0.6f}, "k = 0");
    CCSprite::setCutFrameConfigValue(4);
    EXPECT_FLOAT_EQ(CCSprite::getCutFrameConfigValue(), 4);
    // The rect is set again so that the quad is worked out with the new inset. Half of 4 is 2
    // texels a side: 20 to 30 becomes 22 to 28, and 40 to 60 becomes 42 to 58.
    cut->setTextureRect(CCRectMake(20, 40, 10, 20));
    expectEdges(edges(cut), Edges{0.22f, 0.28f, 0.42f, 0.58f}, "k = 4");
}

TEST_F(CutFrame, SettingTheFlagLaterCutsTheFrameShown)
{
    CCSprite* sprite = CCSprite::create(atlas.c_str(), CCRectMake(0, 0, 10, 10));
    // No rect is set after the flag here: the setter itself must work out the quad again, in both
    // directions.
    sprite->setCutFrame(true);
    expectEdges(edges(sprite), Edges{0.005f, 0.095f, 0.005f, 0.095f}, "set");
    sprite->setCutFrame(false);
    expectEdges(edges(sprite), Edges{0.0f, 0.1f, 0.0f, 0.1f}, "cleared");
}

TEST_F(CutFrame, RotatedAndFlippedFramesSwapTheirEdgesAsTheEngineDoes)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(atlas.c_str());
    CCSprite* sprite = CCSprite::createWithTexture(texture, CCRectMake(0, 0, 10, 20));
    sprite->setCutFrame(true);
    // rotated: the frame's 10 x 20 lies as 20 x 10 in the texture
    sprite->setTextureRect(CCRectMake(0, 0, 10, 20), true, CCSizeMake(10, 20));
    // In a rotated frame u runs along the sprite's height, so the right edge is read from the top
    // left corner and the bottom edge from the bottom right one. The far u is 19.5 / 100 = 0.195,
    // the far v 9.5 / 100 = 0.095.
    ccV3F_C4B_T2F_Quad quad = sprite->getQuad();
    EXPECT_NEAR(quad.bl.texCoords.u, 0.005f, 1e-6); // left
    EXPECT_NEAR(quad.tl.texCoords.u, 0.195f, 1e-6); // right: (2 * 20 - 2) / 200 past the left
    EXPECT_NEAR(quad.bl.texCoords.v, 0.005f, 1e-6); // top
    EXPECT_NEAR(quad.br.texCoords.v, 0.095f, 1e-6); // bottom

    // The call with a rect alone also ends the rotation, so the flip is tested on an upright
    // frame.
    sprite->setTextureRect(CCRectMake(0, 0, 10, 10));
    sprite->setFlipX(true);
    expectEdges(Edges{sprite->getQuad().br.texCoords.u, sprite->getQuad().bl.texCoords.u,
                      sprite->getQuad().tl.texCoords.v, sprite->getQuad().bl.texCoords.v},
                Edges{0.005f, 0.095f, 0.005f, 0.095f}, "flipped: left and right swap places");
}

TEST_F(CutFrame, ACutFrameShowsNoneOfItsNeighbours)
{
    // two 2-texel frames side by side, drawn 8 times enlarged with linear filtering
    std::vector<unsigned char> rgba;
    for (int i = 0; i < 4; i++)
    {
        bool red = i < 2;
        rgba.insert(rgba.end(),
                    {(unsigned char)(red ? 255 : 0), 0, (unsigned char)(red ? 0 : 255), 255});
    }
    std::string pair = enginetest::writePng("cut-pair.png", 4, 1, rgba);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(pair.c_str());
    ASSERT_NE(texture, nullptr);
    texture->setAntiAliasTexParameters();
    for (bool cut : {false, true})
    {
        CCSprite* sprite = CCSprite::create(pair.c_str(), CCRectMake(0, 0, 2, 1), cut);
        sprite->setAnchorPoint(ccp(0, 0));
        sprite->setScaleX(8);
        sprite->setScaleY(8);
        enginetest::drawFrame(sprite);
        // Uncut, the centre of pixel 15 falls at texel 15.5 / 16 * 2 = 1.94, between the centres
        // of red texel 1 (1.5) and blue texel 2 (2.5), so filtering mixes in blue. Cut, the frame
        // spans 0.5 to 1.5 and the same pixel falls at 1.47, between two red centres.
        Pixel edge = enginetest::pixelAt(15, 28); // the frame's right edge
        if (cut)
        {
            EXPECT_EQ(edge.b, 0) << "no blue from the neighbour";
        }
        else
        {
            EXPECT_GT(edge.b, 0) << "the neighbour bleeds in";
        }
    }
}

TEST(SpriteBatchNodeFile, FailuresSayWhy)
{
    // The capture must exist before the calls whose messages it collects.
    gctest::LogCapture log;
    CCSpriteBatchNode* batch = new CCSpriteBatchNode();
    EXPECT_FALSE(batch->initWithFile(NULL, 4));
    EXPECT_FALSE(batch->initWithFile("no/such/picture.png", 4));
    // Both failed calls leave the node to its creator, who still holds the reference from new.
    batch->release();
    ASSERT_GE(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("CCSpriteBatchNode::initWithFile file name is null"));
    EXPECT_TRUE(log.contains(
        "CCSpriteBatchNode::initWithFile texture is null file is no/such/picture.png"));
}
