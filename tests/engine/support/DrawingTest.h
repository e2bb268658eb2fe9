#ifndef TESTS_ENGINE_SUPPORT_DRAWINGTEST_H
#define TESTS_ENGINE_SUPPORT_DRAWINGTEST_H

#include <string>
#include <gtest/gtest.h>
#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

namespace enginetest {

// The fixture of the tests that draw: a fresh stage of one size and, when the test names
// one, the four-colour quadrant picture (see writeQuadrantPng) loaded as a texture.
class DrawingTest : public ::testing::Test
{
protected:
    struct QuadrantPicture
    {
        const char* fileName;
        int width;
        int height;
    };

    DrawingTest(int stageWidth, int stageHeight, QuadrantPicture picture = {nullptr, 0, 0});

    // A fatal failure when GL cannot start or the picture cannot be loaded.
    void SetUp() override;

    // The quadrant picture's colours, and a pixel nothing was drawn on.
    static constexpr Pixel kRed = {255, 0, 0, 255};
    static constexpr Pixel kGreen = {0, 255, 0, 255};
    static constexpr Pixel kBlue = {0, 0, 255, 255};
    static constexpr Pixel kWhite = {255, 255, 255, 255};
    static constexpr Pixel kNone = {0, 0, 0, 0};

    // A sprite of the texture (of a rectangle of it) with its bottom-left corner at (x, y).
    static cocos2d::CCSprite* spriteAt(cocos2d::CCTexture2D* texture, float x, float y);
    static cocos2d::CCSprite* spriteAt(cocos2d::CCTexture2D* texture, const cocos2d::CCRect& rect,
                                       float x, float y);

    cocos2d::CCTexture2D* quadrants = nullptr;

private:
    int m_stageWidth;
    int m_stageHeight;
    QuadrantPicture m_picture;
};

} // namespace enginetest

#endif
