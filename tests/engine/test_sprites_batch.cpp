#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"

USING_NS_CC;
using DrawingGL::Pixel;

namespace {

class SpriteBatch : public DrawingGL::DrawingTest {
protected:
    SpriteBatch() : DrawingTest(64, 64) {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The batch loads the picture from its file itself.
        path = DrawingGL::writeQuadrantPng("batch-quadrants.png", 20, 20);
        batch = CCSpriteBatchNode::create(path.c_str(), 2);
        ASSERT_NE(batch, nullptr);
        texture = batch->getTexture();
    }

    // A 10 x 10 sprite of one quadrant, anchored at its bottom left.
    CCSprite* quadrant(int column, int row, float x, float y)
    {
        return spriteAt(texture, CCRectMake(column * 10, row * 10, 10, 10), x, y);
    }

    std::string path;
    CCSpriteBatchNode* batch = nullptr;
    CCTexture2D* texture = nullptr;
};

} // namespace

TEST_F(SpriteBatch, ChildrenAreDrawnFromTheAtlas)
{
    CCSprite* red = quadrant(0, 0, 0, 0);
    CCSprite* white = quadrant(1, 1, 30, 30);
    batch->addChild(red);
    batch->addChild(white);
    EXPECT_EQ(red->getBatchNode(), batch);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2u);

    DrawingGL::drawFrame(batch);
    EXPECT_EQ(DrawingGL::pixelAt(5, 58), kRed);
    EXPECT_EQ(DrawingGL::pixelAt(35, 28), kWhite);
    EXPECT_EQ(DrawingGL::pixelAt(20, 20), kNone);
}

TEST_F(SpriteBatch, AtlasGrowsPastItsCapacity)
{
    for (int i = 0; i < 6; i++) {
        batch->addChild(quadrant(i % 2, 0, i * 10, 0));
    }
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 6u);
    EXPECT_GE(batch->getTextureAtlas()->getCapacity(), 6u);
    DrawingGL::drawFrame(batch);
    EXPECT_EQ(DrawingGL::pixelAt(55, 60), kGreen);
}

TEST_F(SpriteBatch, ZOrderDecidesTheAtlasOrder)
{
    CCSprite* a = quadrant(0, 0, 0, 0);
    CCSprite* b = quadrant(1, 0, 5, 0);
    CCSprite* c = quadrant(0, 1, 10, 0);
    batch->addChild(a, 2);
    batch->addChild(b, 0);
    batch->addChild(c, 1);
    DrawingGL::drawFrame(batch);
    EXPECT_EQ(b->getAtlasIndex(), 0u);
    EXPECT_EQ(c->getAtlasIndex(), 1u);
    EXPECT_EQ(a->getAtlasIndex(), 2u);
    EXPECT_EQ(batch->getDescendants()->objectAtIndex(0), b);
    // a (red) lies over b (green) where they overlap.
    EXPECT_EQ(DrawingGL::pixelAt(7, 60), kRed);

    batch->reorderChild(a, -1);
    DrawingGL::drawFrame(batch);
    EXPECT_EQ(a->getAtlasIndex(), 0u);
    EXPECT_EQ(DrawingGL::pixelAt(7, 60), kGreen);
}

TEST_F(SpriteBatch, GrandchildrenSitAroundTheirParentByZ)
{
    CCSprite* parent = quadrant(0, 0, 0, 0);
    CCSprite* behind = quadrant(1, 0, 0, 0);
    CCSprite* front = quadrant(0, 1, 0, 0);
    parent->addChild(behind, -1);
    parent->addChild(front, 1);
    batch->addChild(parent);
    DrawingGL::drawFrame(batch);
    EXPECT_EQ(behind->getAtlasIndex(), 0u);
    EXPECT_EQ(parent->getAtlasIndex(), 1u);
    EXPECT_EQ(front->getAtlasIndex(), 2u);
    EXPECT_EQ(DrawingGL::pixelAt(5, 58), kBlue);
}

TEST_F(SpriteBatch, RemovingAChildRenumbersTheRest)
{
    CCSprite* a = quadrant(0, 0, 0, 0);
    CCSprite* b = quadrant(1, 0, 20, 0);
    CCSprite* c = quadrant(1, 1, 40, 0);
    batch->addChild(a);
    batch->addChild(b);
    batch->addChild(c);
    DrawingGL::drawFrame(batch);
    b->retain();
    batch->removeChild(b, true);
    EXPECT_EQ(b->getBatchNode(), nullptr);
    EXPECT_EQ(c->getAtlasIndex(), 1u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2u);
    DrawingGL::drawFrame(batch);
    EXPECT_EQ(DrawingGL::pixelAt(25, 58), kNone);
    EXPECT_EQ(DrawingGL::pixelAt(45, 58), kWhite);

    // Out of the batch the sprite draws itself again.
    DrawingGL::drawFrame(b);
    EXPECT_EQ(DrawingGL::pixelAt(25, 58), kGreen);
    b->release();

    batch->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);
    EXPECT_EQ(batch->getDescendants()->count(), 0u);
}

TEST_F(SpriteBatch, MovingAChildUpdatesItsQuad)
{
    CCSprite* sprite = quadrant(0, 0, 0, 0);
    batch->addChild(sprite);
    DrawingGL::drawFrame(batch);
    sprite->setPosition(ccp(40, 40));
    sprite->setColor(ccc3(0, 0, 0));
    DrawingGL::drawFrame(batch);
    EXPECT_EQ(DrawingGL::pixelAt(5, 58), kNone);
    EXPECT_EQ(DrawingGL::pixelAt(45, 18), (Pixel{0, 0, 0, 255}));
    sprite->setVisible(false);
    DrawingGL::drawFrame(batch);
    EXPECT_EQ(DrawingGL::pixelAt(45, 18), kNone);
}

TEST_F(SpriteBatch, OnlySpritesOfTheBatchTextureAreTaken)
{
    batch->addChild(CCNode::create());
    CCTexture2D* other = CCTextureCache::sharedTextureCache()->addImage(
        DrawingGL::writeSolidPng("batch-other.png", 4, 4, kRed).c_str());
    batch->addChild(CCSprite::createWithTexture(other));
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);

    // The same holds for children of batched sprites.
    CCSprite* parent = quadrant(0, 0, 0, 0);
    batch->addChild(parent);
    parent->addChild(CCNode::create());
    parent->addChild(CCSprite::createWithTexture(other));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(SpriteBatch, CreateFailsWithoutTexture)
{
    EXPECT_EQ(CCSpriteBatchNode::create((DrawingGL::scratchDir() + "/missing.png").c_str()), nullptr);
    EXPECT_EQ(CCSpriteBatchNode::create(NULL), nullptr);
}
