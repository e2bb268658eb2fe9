/*
 * Prepares the stage before each test, loads the quadrant picture if one is named, and places
 * sprites by their corner.
 */
#include "engine/support/DrawingTest.h"

USING_NS_CC;

namespace enginetest {

DrawingTest::DrawingTest(int stageWidth, int stageHeight, QuadrantPicture picture)
    : m_stageWidth(stageWidth)
    , m_stageHeight(stageHeight)
    , m_picture(picture)
{}

void DrawingTest::SetUp()
{
    ASSERT_TRUE(stage(m_stageWidth, m_stageHeight));
    if (!m_picture.fileName)
    {
        return;
    }
    // The texture cache owns the texture; quadrants only borrows it.
    quadrants = CCTextureCache::sharedTextureCache()->addImage(
        writeQuadrantPng(m_picture.fileName, m_picture.width, m_picture.height).c_str());
    ASSERT_NE(quadrants, nullptr);
}

static CCSprite* placeByBottomLeft(CCSprite* sprite, float x, float y)
{
    // A sprite's anchor is its centre by default; at (0, 0) the position names the bottom-left
    // corner.
    sprite->setAnchorPoint(ccp(0, 0));
    sprite->setPosition(ccp(x, y));
    return sprite;
}

CCSprite* DrawingTest::spriteAt(CCTexture2D* texture, float x, float y)
{
    // The sprite is autoreleased, so it must be added to a node or retained before the pool
    // drains.
    return placeByBottomLeft(CCSprite::createWithTexture(texture), x, y);
}

CCSprite* DrawingTest::spriteAt(CCTexture2D* texture, const CCRect& rect, float x, float y)
{
    return placeByBottomLeft(CCSprite::createWithTexture(texture, rect), x, y);
}

} // namespace enginetest
