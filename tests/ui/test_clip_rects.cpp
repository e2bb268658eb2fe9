// The clip-rect stack: the scissor follows the intersection of the pushed rectangles, in points
// or in pixels, and what is drawn is clipped to it.
#include "CCGL.h"
#include "ui/UIClipRects.h"
#include "ui/support/UITestSupport.h"

// Pushes and pops rectangles, reads the GL scissor back between the steps, and finally draws a red
// sprite under a pushed rectangle to sample its pixels. The stack, its unit mode and the scissor
// test are state shared by the tests, so the fixture sets the stack up before each one and puts
// all three back afterwards.
USING_NS_CC;
using namespace QZRM;

namespace {

using enginetest::clipsTo;
using enginetest::currentScissor;

class ClipRectTest : public uitest::UITest
{
protected:
    ClipRectTest()
        : UITest(200, 200)
    {}

    void SetUp() override
    {
        UITest::SetUp();
        initClipRects();
    }

    void TearDown() override
    {
        setClipInPoints(true);
        clearClipRects();
        glDisable(GL_SCISSOR_TEST);
        UITest::TearDown();
    }
};

TEST_F(ClipRectTest, TheScissorIsTheIntersectionOfThePushedRectangles)
{
    pushClipRect(CCRect(0, 0, 100, 100));
    EXPECT_TRUE(clipsTo(0, 0, 100, 100));
    pushClipRect(CCRect(50, 50, 100, 100));
    // The overlap runs from max(0, 50) = 50 to min(100, 150) = 100 on both axes, hence 50 x 50.
    EXPECT_TRUE(clipsTo(50, 50, 50, 50));
    EXPECT_EQ(clipRectCount(), 2u);
    popClipRect();
    EXPECT_TRUE(clipsTo(0, 0, 100, 100));
    popClipRect();
    EXPECT_FALSE(currentScissor().enabled);
}

TEST_F(ClipRectTest, RectanglesThatDoNotOverlapClipEverythingAway)
{
    struct Pair
    {
        CCRect a, b;
    };
    const Pair pairs[] = {
        {CCRect(0, 0, 50, 50), CCRect(60, 60, 10, 10)},
        {CCRect(0, 0, 100, 20), CCRect(100, 0, 50, 20)}, // touching edges
        {CCRect(0, 0, 20, 100), CCRect(0, 100, 20, 5)},
    };
    for (const Pair& pair : pairs)
    {
        EXPECT_TRUE(intersectClipRect(pair.a, pair.b).equals(CCRectZero));
        pushClipRect(pair.a);
        pushClipRect(pair.b);
        EXPECT_TRUE(clipsTo(0, 0, 0, 0));
        popClipRect();
        popClipRect();
    }
    // On x the overlap is 20 to min(40, 120) = 40, on y 10 to min(40, 25) = 25, which gives 20 x
    // 15.
    EXPECT_TRUE(intersectClipRect(CCRect(10, 10, 30, 30), CCRect(20, 0, 100, 25))
                    .equals(CCRect(20, 10, 20, 15)));
}

TEST_F(ClipRectTest, PixelModeTruncatesAndPointModeGoesThroughTheView)
{
    setClipInPoints(false);
    pushClipRect(CCRect(10.7f, 20.2f, 30.9f, 40.5f));
    // Origin and size are truncated separately: the width is 30, although the right edge at 41.6
    // would truncate to 41, 31 from the left one.
    EXPECT_TRUE(clipsTo(10, 20, 30, 40));
    popClipRect();
    setClipInPoints(true);
    pushClipRect(CCRect(10, 20, 30, 40));
    EXPECT_TRUE(clipsTo(10, 20, 30, 40));
    popClipRect();
}

TEST_F(ClipRectTest, PopWithoutPushAndPushWithoutStackAreHarmless)
{
    popClipRect();
    EXPECT_FALSE(currentScissor().enabled);
    clearClipRects();
    // The stack is gone after clearClipRects, so the pop must do nothing and the push below must
    // work without another initClipRects.
    popClipRect();
    pushClipRect(CCRect(5, 5, 10, 10));
    EXPECT_TRUE(clipsTo(5, 5, 10, 10));
    popClipRect();
    EXPECT_FALSE(currentScissor().enabled);
}

TEST_F(ClipRectTest, WhatIsDrawnIsClipped)
{
    const std::string red = uitest::writePicture("clip-red.png", 200, 200, {255, 0, 0, 255});
    CCSprite* sprite = CCSprite::create(red.c_str());
    sprite->setAnchorPoint(CCPointZero);
    root->addChild(sprite);
    pushClipRect(CCRect(20, 30, 40, 50));
    drawRoot();
    popClipRect();
    EXPECT_EQ(pixelAt(25, 35).r, 255);
    // The rectangle covers x 20 to 60 and y 30 to 80, so this is the last pixel inside; the next
    // two samples lie just past the right and top edges.
    EXPECT_EQ(pixelAt(59, 79).r, 255);
    EXPECT_EQ(pixelAt(61, 35).a, 0);
    EXPECT_EQ(pixelAt(25, 81).a, 0);
    EXPECT_EQ(pixelAt(10, 10).a, 0);
}

} // namespace
