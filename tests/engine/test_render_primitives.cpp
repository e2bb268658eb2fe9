/*
 * Draws with the engine's primitive functions on a 64x64 stage and checks single pixels. Drawing
 * uses GL coordinates from the bottom, pixelAt() counts from the top, so GL row y is read at 63 -
 * y.
 */
#include <gtest/gtest.h>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

class Primitives : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enginetest::stage(64, 64));
        // Writes the source colour without mixing, so pixels can be compared exactly.
        ccGLBlendFunc(GL_ONE, GL_ZERO);
        // Draw colour and point size persist between calls, so each test starts from known values.
        ccDrawColor4B(255, 255, 255, 255);
        ccPointSize(1);
    }
};

} // namespace

TEST_F(Primitives, SolidRectFillsItsArea)
{
    ccDrawSolidRect(ccp(10, 10), ccp(30, 20), ccc4f(1, 0, 0, 1));
    glFinish();
    // GL y 10..20 is 44..54 from the top.
    EXPECT_EQ(enginetest::pixelAt(15, 48), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(35, 48), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(enginetest::pixelAt(15, 40), (Pixel{0, 0, 0, 0}));
}

TEST_F(Primitives, LinesAndPointsUseTheDrawColour)
{
    ccDrawColor4B(0, 255, 0, 255);
    ccDrawLine(ccp(0, 32.5f), ccp(64, 32.5f));
    ccDrawColor4F(0, 0, 1, 1);
    ccPointSize(3);
    ccDrawPoint(ccp(10.5f, 10.5f));
    glFinish();
    // The line at y 32.5 fills GL row 32, read at 63 - 32 = 31; the point's row 10 is read at 53.
    EXPECT_EQ(enginetest::pixelAt(40, 31), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(10, 53), (Pixel{0, 0, 255, 255}));
}

TEST_F(Primitives, OutlinesLeaveTheInsideEmpty)
{
    ccDrawRect(ccp(10.5f, 10.5f), ccp(50.5f, 50.5f));
    ccDrawCircle(ccp(32, 32), 5, 0, 16, false);
    glFinish();
    EXPECT_EQ(enginetest::pixelAt(10, 30), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(enginetest::pixelAt(20, 20), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(enginetest::pixelAt(32, 32), (Pixel{0, 0, 0, 0}));
}

TEST_F(Primitives, CurvesAndDegenerateInputDrawWithoutErrors)
{
    ccDrawQuadBezier(ccp(0, 0), ccp(32, 64), ccp(64, 0), 20);
    ccDrawCubicBezier(ccp(0, 0), ccp(10, 60), ccp(50, 60), ccp(64, 0), 20);
    CCPointArray* points = CCPointArray::create(3);
    points->addControlPoint(ccp(0, 0));
    points->addControlPoint(ccp(32, 40));
    points->addControlPoint(ccp(64, 0));
    ccDrawCatmullRom(points, 30);
    // Null or empty input must be harmless. GL keeps an error until it is read, so the one check
    // at the end covers all the calls.
    ccDrawPoly(NULL, 3, true);
    ccDrawSolidPoly(NULL, 0, ccc4f(1, 1, 1, 1));
    ccDrawCircle(ccp(1, 1), 3, 0, 0, true);
    ccDrawPoints(NULL, 2);
    glFinish();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}
