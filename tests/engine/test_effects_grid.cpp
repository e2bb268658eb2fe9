/*
 * Draws a picture of four coloured quadrants through a CCGrid3D attached to a node and reads
 * pixels back from the frame. The fixture builds a node holding the picture; a test attaches a
 * grid, usually switches it on, perhaps moves its vertices, draws once and compares one sample per
 * quadrant. The other tests draw nothing and check ownership, refused sizes and out-of-range
 * vertices.
 */
#include <gtest/gtest.h>

#include "cocos2d.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"

USING_NS_CC;

namespace {

// A frame whose size is no power of two, so the grid's texture is larger than its picture.
const int kWidth = 60;
// The quadrants are 30 x 20 pixels, so the samples at x 10 and 50 and y 5 and 35 stay clear of the
// seams.
const int kHeight = 40;

class Grid : public enginetest::DrawingTest
{
protected:
    Grid()
        : DrawingTest(kWidth, kHeight, {"grid-quadrants.png", kWidth, kHeight})
    {}

    void SetUp() override
    {
        // A fatal assertion in the base SetUp only returns from that function, so its failure has
        // to be looked up here before the picture is used.
        DrawingTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        root = CCNode::create();
        root->addChild(spriteAt(quadrants, 0, 0));
    }

    // Releases the autoreleased nodes and grids of a test before the next one starts.
    void TearDown() override { enginetest::drainPool(); }

    void expectQuadrants()
    {
        EXPECT_TRUE(enginetest::near(enginetest::pixelAt(10, 5), kRed));
        EXPECT_TRUE(enginetest::near(enginetest::pixelAt(50, 5), kGreen));
        EXPECT_TRUE(enginetest::near(enginetest::pixelAt(10, 35), kBlue));
        EXPECT_TRUE(enginetest::near(enginetest::pixelAt(50, 35), kWhite));
    }

    // Not retained: the autorelease pool owns it until TearDown drains the pool.
    CCNode* root = nullptr;
};

} // namespace

TEST_F(Grid, AnUntouchedActiveGridShowsThePictureInPlace)
{
    CCGrid3D* grid = CCGrid3D::create(ccg(3, 2));
    ASSERT_NE(grid, nullptr);
    root->setGrid(grid);
    grid->setActive(true);

    enginetest::drawFrame(root);
    expectQuadrants();
}

TEST_F(Grid, MovedVerticesDistortThePicture)
{
    CCGrid3D* grid = CCGrid3D::create(ccg(1, 1));
    ASSERT_NE(grid, nullptr);
    root->setGrid(grid);
    grid->setActive(true);
    // the right edge of the mesh pulled to the middle squeezes the picture into the left half
    grid->setVertex(ccg(1, 0), vertex3(kWidth / 2, 0, 0));
    // The mesh is now 30 wide, so column 7 shows picture column 14 (left half), column 22 shows 44
    // (right half), and column 45 lies off the mesh.
    grid->setVertex(ccg(1, 1), vertex3(kWidth / 2, kHeight, 0));
    EXPECT_EQ(grid->originalVertex(ccg(1, 1)).x, kWidth);

    enginetest::drawFrame(root);
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(7, 5), kRed));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(22, 5), kGreen));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(7, 35), kBlue));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(22, 35), kWhite));
    EXPECT_EQ(enginetest::pixelAt(45, 5), kNone);
}

TEST_F(Grid, DrawingAfterTheGridUsesTheDirectorsProjectionAgain)
{
    CCGrid3D* grid = CCGrid3D::create(ccg(1, 1));
    ASSERT_NE(grid, nullptr);
    CCNode* effect = CCNode::create();
    effect->setGrid(grid);
    grid->setActive(true);
    CCNode* scene = CCNode::create();
    // The effect has nothing to show, but it is added first and so visited first; a projection
    // left behind by its grid would displace the picture drawn after it.
    scene->addChild(effect);
    scene->addChild(root);

    enginetest::drawFrame(scene);
    expectQuadrants();
}

TEST_F(Grid, AnInactiveGridLeavesDrawingAlone)
{
    CCGrid3D* grid = CCGrid3D::create(ccg(1, 1));
    ASSERT_NE(grid, nullptr);
    root->setGrid(grid);
    // Both right-hand vertices go to x 0, so the picture would collapse to nothing if the inactive
    // grid were used.
    grid->setVertex(ccg(1, 0), vertex3(0, 0, 0));
    grid->setVertex(ccg(1, 1), vertex3(0, kHeight, 0));

    enginetest::drawFrame(root);
    expectQuadrants();
}

TEST_F(Grid, TheNodeKeepsItsGrid)
{
    CCGrid3D* grid = CCGrid3D::create(ccg(2, 2));
    ASSERT_NE(grid, nullptr);
    unsigned int before = grid->retainCount();
    root->setGrid(grid);
    EXPECT_EQ(grid->retainCount(), before + 1);
    root->setGrid(NULL);
    EXPECT_EQ(grid->retainCount(), before);
}

TEST_F(Grid, SizesWithoutTilesOrBeyondTheIndexRangeAreRefused)
{
    EXPECT_EQ(CCGrid3D::create(ccg(0, 2)), nullptr);
    EXPECT_EQ(CCGrid3D::create(ccg(2, -1)), nullptr);
    // This needs 257 x 257 = 66049 vertices, more than the 65536 a 16-bit index can tell apart.
    EXPECT_EQ(CCGrid3D::create(ccg(256, 256)), nullptr);
    EXPECT_EQ(CCGrid3D::create(ccg(1, 1), NULL, false), nullptr);
}

TEST_F(Grid, VerticesOutsideTheGridAreIgnored)
{
    CCGrid3D* grid = CCGrid3D::create(ccg(2, 2));
    ASSERT_NE(grid, nullptr);
    // Two tiles have vertices 0 to 2 along an axis, so 3 is the first position outside.
    grid->setVertex(ccg(3, 0), vertex3(1, 2, 3));
    ccVertex3F outside = grid->vertex(ccg(3, 0));
    EXPECT_EQ(outside.x, 0);
    ccVertex3F corner = grid->vertex(ccg(2, 2));
    EXPECT_EQ(corner.x, kWidth);
    EXPECT_EQ(corner.y, kHeight);
}

TEST_F(Grid, TheGridWorksUnderTheThreeDimensionalProjection)
{
    CCDirector* director = CCDirector::sharedDirector();
    director->setProjection(kCCDirectorProjection3D);
    CCGrid3D* grid = CCGrid3D::create(ccg(2, 2));
    ASSERT_NE(grid, nullptr);
    root->setGrid(grid);
    grid->setActive(true);

    enginetest::drawFrame(root);
    EXPECT_EQ(director->getProjection(), kCCDirectorProjection3D);
    expectQuadrants();
    // The director is shared by the whole process, so later tests would inherit the 3D projection.
    director->setProjection(kCCDirectorProjection2D);
}

TEST_F(Grid, TheGrabbedPictureKeepsTheAncestorsTransforms)
{
    CCGrid3D* grid = CCGrid3D::create(ccg(2, 2));
    ASSERT_NE(grid, nullptr);
    root->setGrid(grid);
    grid->setActive(true);
    CCNode* parent = CCNode::create();
    // Shifted by 30, the picture's column 10 appears at 40, column 10 stays empty, and the green
    // and white half falls outside the frame.
    parent->setPosition(ccp(kWidth / 2, 0));
    parent->addChild(root);

    enginetest::drawFrame(parent);
    EXPECT_EQ(enginetest::pixelAt(10, 5), kNone);
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(40, 5), kRed));
    EXPECT_TRUE(enginetest::near(enginetest::pixelAt(40, 35), kBlue));
}
