/*
 * Covers CCSpriteBatchNode, which draws its sprites from one texture through a shared atlas of
 * quads. Tests add, reorder, move or remove sprites, draw a frame and then compare atlas indices,
 * quad counts and pixels. Sprites take their order in the atlas from their z order, and later
 * quads cover earlier ones, so an index and the colour seen where sprites overlap tell the same
 * story. One fixture supplies a batch with a quadrant picture; the other offers a bare stage for
 * tests that build their own batch or subclass it.
 */
#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"
#include "common/ScratchFolder.h"

USING_NS_CC;
using enginetest::Pixel;

namespace {

// The batch starts with room for two quads, which the growth test exceeds. Pixel rows count from
// the top and sprite positions from the bottom: a 10-pixel sprite at y = 0 covers rows 54 to 63.
class SpriteBatch : public enginetest::DrawingTest
{
protected:
    SpriteBatch()
        : DrawingTest(64, 64)
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        // A fatal assertion in the base class leaves just that function, so without this check the
        // set-up would go on without a working stage.
        if (HasFatalFailure())
        {
            return;
        }
        // The batch loads the picture from its file itself.
        path = enginetest::writeQuadrantPng("batch-quadrants.png", 20, 20);
        batch = CCSpriteBatchNode::create(path.c_str(), 2);
        ASSERT_NE(batch, nullptr);
        // Borrowed from the batch. Sprites must be cut from this very texture, or the batch
        // refuses them.
        texture = batch->getTexture();
    }

    // A 10 x 10 sprite of one quadrant, anchored at its bottom left.
    CCSprite* quadrant(int column, int row, float x, float y)
    {
        // Column and row count from the picture's top left corner, so (1, 1) selects the rectangle
        // at (10, 10), the white quadrant.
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
    // The quads are counted as soon as the sprites are added, before any frame is drawn.
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2u);

    enginetest::drawFrame(batch);
    EXPECT_EQ(enginetest::pixelAt(5, 58), kRed);
    EXPECT_EQ(enginetest::pixelAt(35, 28), kWhite);
    EXPECT_EQ(enginetest::pixelAt(20, 20), kNone);
}

TEST_F(SpriteBatch, AtlasGrowsPastItsCapacity)
{
    // Six sprites in a row go into room for two. The last one, with i = 5, takes column 1, green,
    // and covers x 50 to 59, where the pixel below is read.
    for (int i = 0; i < 6; i++)
    {
        batch->addChild(quadrant(i % 2, 0, i * 10, 0));
    }
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 6u);
    EXPECT_GE(batch->getTextureAtlas()->getCapacity(), 6u);
    enginetest::drawFrame(batch);
    EXPECT_EQ(enginetest::pixelAt(55, 60), kGreen);
}

TEST_F(SpriteBatch, ZOrderDecidesTheAtlasOrder)
{
    CCSprite* a = quadrant(0, 0, 0, 0);
    CCSprite* b = quadrant(1, 0, 5, 0);
    CCSprite* c = quadrant(0, 1, 10, 0);
    // Added in the order a, b, c but with z orders 2, 0, 1, so the atlas has to hold b, c, a.
    batch->addChild(a, 2);
    batch->addChild(b, 0);
    batch->addChild(c, 1);
    enginetest::drawFrame(batch);
    // The indices are read after a frame, by which time the batch has sorted its children.
    EXPECT_EQ(b->getAtlasIndex(), 0u);
    EXPECT_EQ(c->getAtlasIndex(), 1u);
    EXPECT_EQ(a->getAtlasIndex(), 2u);
    EXPECT_EQ(batch->getDescendants()->objectAtIndex(0), b);
    // a (red) lies over b (green) where they overlap.
    EXPECT_EQ(enginetest::pixelAt(7, 60), kRed);

    // At -1 sprite a drops below b, and x = 7 lies in the overlap of the two, from 5 to 9. Sprite
    // c starts at 10 and does not interfere.
    batch->reorderChild(a, -1);
    enginetest::drawFrame(batch);
    EXPECT_EQ(a->getAtlasIndex(), 0u);
    EXPECT_EQ(enginetest::pixelAt(7, 60), kGreen);
}

TEST_F(SpriteBatch, GrandchildrenSitAroundTheirParentByZ)
{
    CCSprite* parent = quadrant(0, 0, 0, 0);
    CCSprite* behind = quadrant(1, 0, 0, 0);
    CCSprite* front = quadrant(0, 1, 0, 0);
    // A negative z puts a child before its parent in the atlas, a positive one after it. All three
    // cover the same square, so the last quad, blue, is what remains visible.
    parent->addChild(behind, -1);
    parent->addChild(front, 1);
    batch->addChild(parent);
    enginetest::drawFrame(batch);
    EXPECT_EQ(behind->getAtlasIndex(), 0u);
    EXPECT_EQ(parent->getAtlasIndex(), 1u);
    EXPECT_EQ(front->getAtlasIndex(), 2u);
    EXPECT_EQ(enginetest::pixelAt(5, 58), kBlue);
}

TEST_F(SpriteBatch, RemovingAChildRenumbersTheRest)
{
    CCSprite* a = quadrant(0, 0, 0, 0);
    CCSprite* b = quadrant(1, 0, 20, 0);
    CCSprite* c = quadrant(1, 1, 40, 0);
    batch->addChild(a);
    batch->addChild(b);
    batch->addChild(c);
    enginetest::drawFrame(batch);
    // Removing the sprite drops the batch's reference, so the test needs its own to go on using b.
    b->retain();
    batch->removeChild(b, true);
    EXPECT_EQ(b->getBatchNode(), nullptr);
    // The quad of c moves from index 2 to 1 to close the gap. A stale index would make c write to
    // a slot past the two that are in use.
    EXPECT_EQ(c->getAtlasIndex(), 1u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2u);
    enginetest::drawFrame(batch);
    EXPECT_EQ(enginetest::pixelAt(25, 58), kNone);
    EXPECT_EQ(enginetest::pixelAt(45, 58), kWhite);

    // Out of the batch the sprite draws itself again.
    enginetest::drawFrame(b);
    EXPECT_EQ(enginetest::pixelAt(25, 58), kGreen);
    b->release();

    batch->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);
    EXPECT_EQ(batch->getDescendants()->count(), 0u);
}

TEST_F(SpriteBatch, MovingAChildUpdatesItsQuad)
{
    CCSprite* sprite = quadrant(0, 0, 0, 0);
    batch->addChild(sprite);
    enginetest::drawFrame(batch);
    // The move and the tint have to reach the stored quad by the next frame. At (40, 40) the
    // sprite covers rows 14 to 23, and black times red leaves opaque black.
    sprite->setPosition(ccp(40, 40));
    sprite->setColor(ccc3(0, 0, 0));
    enginetest::drawFrame(batch);
    EXPECT_EQ(enginetest::pixelAt(5, 58), kNone);
    // The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(enginetest::pixelAt(45, 18), (Pixel{0, 0, 0, 255}));
    // A hidden sprite stays a child of the batch but must leave nothing on the screen.
    sprite->setVisible(false);
    enginetest::drawFrame(batch);
    EXPECT_EQ(enginetest::pixelAt(45, 18), kNone);
}

TEST_F(SpriteBatch, OnlySpritesOfTheBatchTextureAreTaken)
{
    // A plain node has no quad to contribute, and a sprite with another texture cannot share the
    // draw call. Both are turned away with the counts still at zero.
    batch->addChild(CCNode::create());
    CCTexture2D* other = CCTextureCache::sharedTextureCache()->addImage(
        enginetest::writeSolidPng("batch-other.png", 4, 4, kRed).c_str());
    batch->addChild(CCSprite::createWithTexture(other));
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);

    // The same holds for children of batched sprites.
    CCSprite* parent = quadrant(0, 0, 0, 0);
    batch->addChild(parent);
    // The parent is already in the batch, so its children would land in the same atlas and have to
    // meet the same conditions.
    parent->addChild(CCNode::create());
    parent->addChild(CCSprite::createWithTexture(other));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(SpriteBatch, CreateFailsWithoutTexture)
{
    // A file that cannot be loaded and a null name both give null, so callers have to check before
    // adding children.
    EXPECT_EQ(
        CCSpriteBatchNode::create((gctest::programScratchFolder().path() + "/missing.png").c_str()),
        nullptr);
    EXPECT_EQ(CCSpriteBatchNode::create(NULL), nullptr);
}

namespace {

// A plain stage for the cases that need no quadrant picture.
class BatchOnStage : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(enginetest::stage(64, 64)); }
    // Empties the autorelease pool, so objects made by one test do not live on into the next.
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

// A batch node of the world view's kind works directly on the engine batch's parts.
class OpenBatch : public CCSpriteBatchNode
{
public:
    // These accessors compile just as long as the engine keeps the members and updateBlendFunc
    // reachable for subclasses under these names and types.
    CCTextureAtlas* atlas() { return m_pobTextureAtlas; }
    ccBlendFunc blend() { return m_blendFunc; }
    CCArray* descendants() { return m_pobDescendants; }
    CCArray* children() { return m_pChildren; }
    void blendFromTexture() { updateBlendFunc(); }
};

} // namespace

TEST_F(BatchOnStage, BatchPartsAreOpenToSubclasses)
{
    std::string path = enginetest::writeSolidPng("contract-batch.png", 4, 4, Pixel{0, 255, 0, 255});
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    OpenBatch* batch = new OpenBatch();
    // A subclass has no create function of its own type, so it goes through new, initWithTexture
    // and autorelease.
    ASSERT_TRUE(batch->initWithTexture(texture, 29));
    batch->autorelease();
    ASSERT_NE(batch->atlas(), nullptr);
    EXPECT_EQ(batch->atlas()->getCapacity(), 29u);
    EXPECT_EQ(batch->atlas()->getTotalQuads(), 0u);
    batch->blendFromTexture();
    // Just the destination factor is checked, so the source factor may depend on the texture's
    // kind of alpha.
    EXPECT_EQ(batch->blend().dst, (GLenum)GL_ONE_MINUS_SRC_ALPHA);
    CCTextureAtlas* atlas = new CCTextureAtlas();
    ASSERT_TRUE(atlas->initWithTexture(texture, 29));
    EXPECT_EQ(atlas->getCapacity(), 29u);
    // Built with new and never given to the pool, so the test releases it itself.
    atlas->release();
}

// Clip sprites get their z order before they join the batch; the one-argument addChild keeps it.
TEST_F(BatchOnStage, ABatchTakesTheZOrderAndTagASpriteWasGivenBeforeJoining)
{
    std::string path = enginetest::writeQuadrantPng("contract-batch-z.png", 20, 20);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create(path.c_str(), 29);
    ASSERT_NE(batch, nullptr);
    CCTexture2D* texture = batch->getTexture();
    CCSprite* red = CCSprite::createWithTexture(texture, CCRectMake(0, 0, 10, 10));
    CCSprite* green = CCSprite::createWithTexture(texture, CCRectMake(10, 0, 10, 10));
    red->setZOrder(5);
    green->setZOrder(-2);
    green->setTag(7);
    // Red joins first, so drawing in the order of joining would leave green on top. Seeing red at
    // the end proves that the z order given earlier decided.
    for (CCSprite* s : {red, green})
    {
        s->setAnchorPoint(ccp(0, 0));
        s->setPosition(ccp(0, 0));
        batch->addChild(s);
    }
    EXPECT_EQ(red->getZOrder(), 5);
    EXPECT_EQ(green->getZOrder(), -2);
    EXPECT_EQ(batch->getChildByTag(7), green);

    // the higher z is drawn last, over the other
    enginetest::drawFrame(batch);
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(5, 58), Pixel{255, 0, 0, 255}));
    EXPECT_EQ(red->getBatchNode(), batch);
}
