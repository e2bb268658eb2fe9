// CCScale9Sprite: how the image is cut into nine patches and how they stretch, on a 30x30
// fixture whose 10x10 cells each have their own colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "cocos2d.h"
#include "CCScale9Sprite.h"
#include "support/HeadlessGL.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Kept as a std::string for the whole run, so the c_str() pointers handed to create stay valid.
const std::string kImage = std::string(GC_FIXTURES_DIR) + "/extensions/ninepatch.png";

// Compares with a tolerance because some cuts are thirds of 20, which a float cannot hold exactly
// and which the sprite and the test may round differently.
bool sameRect(const CCRect& a, const CCRect& b)
{
    const float e = 0.001f;
    return std::fabs(a.origin.x - b.origin.x) < e && std::fabs(a.origin.y - b.origin.y) < e &&
           std::fabs(a.size.width - b.size.width) < e &&
           std::fabs(a.size.height - b.size.height) < e;
}

::testing::AssertionResult patchRect(CCScale9Sprite* sprite, int row, int column,
                                     const CCRect& expected)
{
    // Row 0 is the top row, as in the texture. A missing patch becomes a reported failure instead
    // of a null dereference in the lines below.
    CCSprite* patch = sprite->getPatch(row, column);
    if (!patch)
        return ::testing::AssertionFailure() << "no patch " << row << "," << column;
    const CCRect& r = patch->getTextureRect();
    if (sameRect(r, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "patch " << row << "," << column << " is (" << r.origin.x << ", " << r.origin.y
           << ", " << r.size.width << ", " << r.size.height << ")";
}

// Gives the director a 960 x 640 view before a sprite is made. A fatal failure in SetUp makes
// gtest skip the test body, so the tests can rely on the view being there.
class Scale9Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCEGLView* view = enginetest::headlessView(960, 640);
        ASSERT_NE(view, nullptr);
        CCDirector::sharedDirector()->setOpenGLView(view);
    }
};

TEST_F(Scale9Test, TheDefaultCutIsIntoThirds)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create(kImage.c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getOriginalSize().equals(CCSizeMake(30, 30)));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSizeMake(30, 30)));
    EXPECT_TRUE(sprite->getPreferredSize().equals(CCSizeMake(30, 30)));
    EXPECT_TRUE(sprite->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // The texture rectangle's x follows the column and its y the row: row 2, column 1 must
            // be (10, 20, 10, 10).
            EXPECT_TRUE(patchRect(sprite, row, column, CCRectMake(column * 10, row * 10, 10, 10)));
        }
    }
    ASSERT_NE(sprite->getBatchNode(), nullptr);
    // One batch node holds the patches as its children, so the nine pieces can be drawn together
    // from one texture.
    EXPECT_EQ(sprite->getBatchNode()->getChildren()->count(), 9u);
}

TEST_F(Scale9Test, CapInsetsGiveTheStretchableCentre)
{
    // The zero rectangle stands for the whole image. The insets name the centre, and the rest
    // follows from it: columns of 5, 10 and 30 - 15 = 15, rows of 6, 12 and 30 - 18 = 12. The
    // uneven numbers reveal a mix-up of width and height or of left and right.
    CCScale9Sprite* sprite =
        CCScale9Sprite::create(kImage.c_str(), CCRectZero, CCRectMake(5, 6, 10, 12));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(patchRect(sprite, 0, 0, CCRectMake(0, 0, 5, 6)));
    EXPECT_TRUE(patchRect(sprite, 0, 1, CCRectMake(5, 0, 10, 6)));
    EXPECT_TRUE(patchRect(sprite, 0, 2, CCRectMake(15, 0, 15, 6)));
    EXPECT_TRUE(patchRect(sprite, 1, 0, CCRectMake(0, 6, 5, 12)));
    EXPECT_TRUE(patchRect(sprite, 1, 1, CCRectMake(5, 6, 10, 12)));
    EXPECT_TRUE(patchRect(sprite, 2, 2, CCRectMake(15, 18, 15, 12)));
    EXPECT_TRUE(sameRect(sprite->getCapInsets(), CCRectMake(5, 6, 10, 12)));
}

TEST_F(Scale9Test, ASpriteRectangleCutsOnlyThatPartOfTheImage)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create(kImage.c_str(), CCRectMake(10, 10, 20, 20));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getOriginalSize().equals(CCSizeMake(20, 20)));
    // The thirds are taken of the rectangle, not of the image, and then moved by its origin: the
    // centre starts at 10 + 6.667 = 16.667 in the texture.
    const float third = 20.0f / 3;
    EXPECT_TRUE(patchRect(sprite, 0, 0, CCRectMake(10, 10, third, third)));
    EXPECT_TRUE(patchRect(sprite, 1, 1, CCRectMake(10 + third, 10 + third, third, third)));
}

TEST_F(Scale9Test, ResizingStretchesEdgesAndCentreAndKeepsCorners)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create(kImage.c_str());
    ASSERT_NE(sprite, nullptr);
    // The corners take 10 at each end, which leaves 80 x 40 for a centre cut 10 x 10, hence the
    // scales 8 and 4. The right column then starts at 10 + 80 = 90 and the top row at 10 + 40 =
    // 50.
    sprite->setPreferredSize(CCSizeMake(100, 60));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSizeMake(100, 60)));
    sprite->visit(); // positions follow at the next draw

    CCSprite* centre = sprite->getPatch(1, 1);
    EXPECT_FLOAT_EQ(centre->getScaleX(), 8.0f);
    EXPECT_FLOAT_EQ(centre->getScaleY(), 4.0f);
    EXPECT_TRUE(centre->getPosition().equals(ccp(10, 10)));
    // Rows count downwards but node positions upwards, so row 0 has the larger y and row 2 sits at
    // 0.
    EXPECT_TRUE(sprite->getPatch(0, 2)->getPosition().equals(ccp(90, 50)));
    EXPECT_TRUE(sprite->getPatch(2, 2)->getPosition().equals(ccp(90, 0)));
    EXPECT_TRUE(sprite->getPatch(0, 0)->getPosition().equals(ccp(0, 50)));
    EXPECT_FLOAT_EQ(sprite->getPatch(0, 0)->getScaleX(), 1.0f) << "corners keep their size";
    EXPECT_FLOAT_EQ(sprite->getPatch(0, 1)->getScaleX(), 8.0f);
    EXPECT_FLOAT_EQ(sprite->getPatch(0, 1)->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->getPatch(1, 0)->getScaleY(), 4.0f);
}

TEST_F(Scale9Test, ACentreWithoutWidthStretchesNothingAndStaysFinite)
{
    CCScale9Sprite* sprite =
        CCScale9Sprite::create(kImage.c_str(), CCRectZero, CCRectMake(10, 10, 0, 10));
    ASSERT_NE(sprite, nullptr);
    // The columns are 10, 0 and 20 wide, so 80 - 30 = 50 is left to be spread over a centre of
    // width 0. Dividing the two gives infinity, which would carry on into the positions of the
    // patches beyond the centre.
    sprite->setPreferredSize(CCSizeMake(80, 40));
    sprite->visit();
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            CCSprite* patch = sprite->getPatch(row, column);
            EXPECT_TRUE(std::isfinite(patch->getPositionX()) &&
                        std::isfinite(patch->getPositionY()) && std::isfinite(patch->getScaleX()))
                << row << "," << column;
        }
    }
}

TEST_F(Scale9Test, InsetsFromTheEdgesBecomeCapInsetsAndKeepTheSize)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create(kImage.c_str());
    ASSERT_NE(sprite, nullptr);
    sprite->setPreferredSize(CCSizeMake(90, 45));
    // Each inset is a distance from one edge of the original 30 x 30 image, not of the stretched
    // 90 x 45 one. The centre becomes 30 - 4 - 6 = 20 wide and 30 - 3 - 7 = 20 high, and the
    // bottom-right patch starts at (4 + 20, 3 + 20). The preferred size is set first because the
    // point is that it survives the new cuts.
    sprite->setInsetLeft(4);
    sprite->setInsetTop(3);
    sprite->setInsetRight(6);
    sprite->setInsetBottom(7);
    EXPECT_TRUE(sameRect(sprite->getCapInsets(), CCRectMake(4, 3, 20, 20)));
    EXPECT_TRUE(patchRect(sprite, 2, 2, CCRectMake(24, 23, 6, 7)));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSizeMake(90, 45)));
}

TEST_F(Scale9Test, ColourAndOpacityReachEveryPatch)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create(kImage.c_str());
    ASSERT_NE(sprite, nullptr);
    sprite->setColor(ccc3(10, 20, 30));
    sprite->setOpacity(99);
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            CCSprite* patch = sprite->getPatch(row, column);
            EXPECT_EQ(patch->getColor().g, 20);
            EXPECT_EQ(patch->getOpacity(), 99);
        }
    }
    // New cap insets cut new patches; they keep the colour.
    sprite->setCapInsets(CCRectMake(2, 2, 2, 2));
    // The patches are asked for again because a pointer fetched before the new cut would belong to
    // a replaced patch.
    EXPECT_EQ(sprite->getPatch(1, 1)->getColor().b, 30);
    EXPECT_EQ(sprite->getPatch(1, 1)->getOpacity(), 99);
}

TEST_F(Scale9Test, AResizableCopyHasItsOwnPatches)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create(kImage.c_str());
    ASSERT_NE(sprite, nullptr);
    // The insets leave a border one pixel wide, so the copy's centre differs clearly from the 10 x
    // 10 centre of the source.
    CCScale9Sprite* copy = sprite->resizableSpriteWithCapInsets(CCRectMake(1, 1, 28, 28));
    ASSERT_NE(copy, nullptr);
    // A node has one parent, so each sprite needs a batch node of its own; the texture can be
    // shared between them.
    EXPECT_NE(copy->getBatchNode(), sprite->getBatchNode());
    EXPECT_EQ(copy->getBatchNode()->getTexture(), sprite->getBatchNode()->getTexture());
    EXPECT_TRUE(patchRect(copy, 1, 1, CCRectMake(1, 1, 28, 28)));
    EXPECT_TRUE(patchRect(sprite, 1, 1, CCRectMake(10, 10, 10, 10)))
        << "the original keeps its patches";
    EXPECT_EQ(sprite->getBatchNode()->getChildren()->count(), 9u);
}

TEST_F(Scale9Test, ARotatedFrameIsCutInTheTexturesOrientation)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(kImage.c_str());
    ASSERT_NE(texture, nullptr);
    // A 30 wide, 15 high image stored turned a quarter clockwise at (0, 0) of the texture.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRectMake(0, 0, 30, 15), true,
                                                            CCPointZero, CCSizeMake(30, 15));
    // The turned block covers 15 x 30 in the texture. An image patch at (x, y) with height h is
    // stored at (15 - y - h, x), while its rectangle keeps the unturned size of 10 x 5. The
    // top-left patch lands at (15 - 0 - 5, 0) = (10, 0), the bottom-left one at (15 - 10 - 5, 0) =
    // (0, 0), and the top-right one at (10, 20).
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getOriginalSize().equals(CCSizeMake(30, 15)));
    // The image's top-left patch lies at the texture's top right of the stored block.
    EXPECT_TRUE(patchRect(sprite, 0, 0, CCRectMake(10, 0, 10, 5)));
    EXPECT_TRUE(patchRect(sprite, 2, 0, CCRectMake(0, 0, 10, 5)));
    EXPECT_TRUE(patchRect(sprite, 0, 2, CCRectMake(10, 20, 10, 5)));
    EXPECT_TRUE(sprite->getPatch(0, 0)->isTextureRectRotated());
}

TEST_F(Scale9Test, AnImageThatCannotBeLoadedGivesNoSprite)
{
    EXPECT_EQ(CCScale9Sprite::create("/no/such/image.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::create(""), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("no such frame"), nullptr);
    CCScale9Sprite* empty = CCScale9Sprite::create();
    ASSERT_NE(empty, nullptr) << "an empty nine-patch is made and waits for an image";
    // Without an image there are no pieces to place, so resizing, cutting and drawing must each
    // cope with their absence.
    empty->setPreferredSize(CCSizeMake(10, 10));
    empty->setCapInsets(CCRectMake(1, 1, 1, 1));
    empty->visit();
}

TEST_F(Scale9Test, DrawnLargerTheCornersKeepTheirColours)
{
    CCScale9Sprite* sprite = CCScale9Sprite::create(kImage.c_str());
    ASSERT_NE(sprite, nullptr);
    // The default anchor is the middle; with the anchor at zero, the sprite's bottom-left corner
    // falls on the frame's corner.
    sprite->setAnchorPoint(CCPointZero);
    sprite->setPosition(ccp(0, 0));
    sprite->setPreferredSize(CCSizeMake(120, 90));

    CCDirector* director = CCDirector::sharedDirector();
    // Set explicitly because the director outlives a test and the samples below count on one point
    // per pixel.
    director->setProjection(kCCDirectorProjection2D);
    // Opaque black differs from the colours expected of the patches, so the last check can tell
    // background from sprite.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    sprite->visit();

    // Frame rows count from the top: the sprite's bottom-left corner is at the frame's row 639.
    using enginetest::Pixel;
    const int bottom = 639;
    // The corners stay 10 x 10 in a 120 x 90 sprite. Offset 5 is inside the first corner, column
    // 114 inside the right one (110 to 119), and height 84 inside the top one (80 to 89). Column
    // 125 is past the right edge.
    EXPECT_EQ(enginetest::pixelAt(5, bottom - 5), (Pixel{128, 0, 0, 255})) << "bottom-left cell";
    EXPECT_EQ(enginetest::pixelAt(114, bottom - 5), (Pixel{0, 0, 128, 255})) << "bottom-right cell";
    EXPECT_EQ(enginetest::pixelAt(5, bottom - 84), (Pixel{255, 0, 0, 255})) << "top-left cell";
    EXPECT_EQ(enginetest::pixelAt(114, bottom - 84), (Pixel{0, 0, 255, 255})) << "top-right cell";
    EXPECT_EQ(enginetest::pixelAt(60, bottom - 45), (Pixel{255, 0, 255, 255}))
        << "stretched centre";
    EXPECT_EQ(enginetest::pixelAt(60, bottom - 5), (Pixel{0, 128, 0, 255}))
        << "stretched bottom edge";
    EXPECT_EQ(enginetest::pixelAt(125, bottom - 5), (Pixel{0, 0, 0, 255}))
        << "nothing beyond the size";
}

} // namespace

namespace {

// A skin's nine-patch is copied by building a new one on a batch of the same texture with the
// source's sprite rectangle and cap insets.
class CopyableScale9 : public CCScale9Sprite
{
public:
    // Opens up the base class's protected rectangle. The reference points into the sprite and
    // lasts as long as the sprite does.
    const CCRect& spriteRect() const { return m_spriteRect; }
};

TEST_F(Scale9Test, ACopyBuiltFromTheSourcesTextureRectAndInsetsCutsTheSamePatches)
{
    CopyableScale9* source = new CopyableScale9();
    // Built with new and an init call, since the inherited create functions return a plain
    // CCScale9Sprite without spriteRect. The columns are 5, 20 and 5 and the rows 4, 22 and 4, so
    // swapped axes would show.
    ASSERT_TRUE(source->initWithFile(kImage.c_str(), CCRectZero, CCRectMake(5, 4, 20, 22)));
    source->autorelease();

    CCTexture2D* texture = source->getBatchNode()->getTexture();
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 9);
    CopyableScale9* copy = new CopyableScale9();
    // The copy gets the rectangle the source has stored, not the zero one the source was given, so
    // both must lead to the same cut.
    ASSERT_TRUE(copy->initWithBatchNode(batch, source->spriteRect(), source->getCapInsets()));
    copy->autorelease();

    EXPECT_TRUE(sameRect(copy->spriteRect(), source->spriteRect()));
    for (int row = 0; row < 3; row++)
    {
        for (int column = 0; column < 3; column++)
        {
            ASSERT_NE(source->getPatch(row, column), nullptr);
            EXPECT_TRUE(
                patchRect(copy, row, column, source->getPatch(row, column)->getTextureRect()));
        }
    }
    // Equal cuts are not enough: the copy must also take a size of its own.
    copy->setPreferredSize(CCSizeMake(100, 50));
    EXPECT_FLOAT_EQ(copy->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(copy->getContentSize().height, 50);
}

} // namespace

namespace {

// Makes a nine-patch over the whole of the model's texture, on a new batch node, handing the model
// to the init call as its last argument. The result is autoreleased before the init, so a failed
// one is still freed by the pool while the caller gets NULL.
CCScale9Sprite* cutBeside(CCScale9Sprite* model, const CCRect& capInsets)
{
    CCTexture2D* texture = model->getBatchNode()->getTexture();
    CCScale9Sprite* sprite = new CCScale9Sprite();
    sprite->autorelease();
    const bool made = sprite->initWithBatchNode(CCSpriteBatchNode::createWithTexture(texture, 9),
                                                CCRectZero, capInsets, model);
    return made ? sprite : NULL;
}

// Each patch of the two shows the same piece the same way: rectangle, size, offset and the
// quad the batch node draws (corners, colours, texture coordinates) to the bit.
::testing::AssertionResult samePatches(CCScale9Sprite* a, CCScale9Sprite* b)
{
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            CCSprite* p = a->getPatch(row, column);
            CCSprite* q = b->getPatch(row, column);
            // Local copies give memcmp something to point at. The quad holds floats and four-byte
            // colours without padding, so the bytes compared are all data; the comparison is
            // stricter than ==, as 0 and -0 count as different.
            const ccV3F_C4B_T2F_Quad quadP = p->getQuad(), quadQ = q->getQuad();
            if (!p->getTextureRect().equals(q->getTextureRect()) ||
                !p->getContentSize().equals(q->getContentSize()) ||
                !p->getOffsetPosition().equals(q->getOffsetPosition()) ||
                p->isTextureRectRotated() != q->isTextureRectRotated() ||
                p->getTag() != q->getTag() || p->getAtlasIndex() != q->getAtlasIndex() ||
                memcmp(&quadP, &quadQ, sizeof(quadP)) != 0)
            {
                return ::testing::AssertionFailure() << "patch " << row << "," << column;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(Scale9Test, ANinePatchCutBesideAModelIsTheOneCutAlone)
{
    const CCRect insets = CCRectMake(5, 6, 10, 12);
    CCScale9Sprite* model = CCScale9Sprite::create(kImage.c_str(), CCRectZero, insets);
    ASSERT_NE(model, nullptr);
    CCScale9Sprite* alone = CCScale9Sprite::create(kImage.c_str(), CCRectZero, insets);
    CCScale9Sprite* beside = cutBeside(model, insets);
    ASSERT_NE(beside, nullptr);
    // With equal insets the nine pieces have the model's rectangles. The sprite cut without a
    // model is the yardstick, so taking anything over from the model must not change the outcome.
    EXPECT_TRUE(samePatches(beside, alone));
    EXPECT_TRUE(beside->getCapInsets().equals(insets));
    EXPECT_TRUE(beside->getOriginalSize().equals(alone->getOriginalSize()));
    // A patch taken over as an object would need two parents at once.
    EXPECT_NE(beside->getPatch(1, 1), model->getPatch(1, 1)) << "patches of its own";
}

TEST_F(Scale9Test, PatchesOfOtherPiecesOrShownOtherwiseAreWorkedOutAgain)
{
    CCScale9Sprite* model = CCScale9Sprite::create(kImage.c_str());
    ASSERT_NE(model, nullptr);
    // other insets: only some pieces are the model's
    const CCRect insets = CCRectMake(10, 10, 5, 10);
    // The columns are 10, 5 and 15 wide against the model's three of 10, while the rows agree.
    // Only the left column has the same rectangles; the centre starts at the same point but is
    // narrower, so comparing origins would not be enough.
    CCScale9Sprite* alone = CCScale9Sprite::create(kImage.c_str(), CCRectZero, insets);
    EXPECT_TRUE(samePatches(cutBeside(model, insets), alone));
    // a flipped or cut patch shows other texture coordinates than its piece's own
    model->getPatch(0, 0)->setFlipX(true);
    model->getPatch(1, 1)->setCutFrame(true);
    CCScale9Sprite* plain = CCScale9Sprite::create(kImage.c_str());
    EXPECT_TRUE(samePatches(cutBeside(model, CCRectZero), plain));
}
