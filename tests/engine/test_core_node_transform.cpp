/*
 * Checks how a CCNode's position, anchor, size, scale, rotation and skew become a mapping between
 * its own space and the space around it. The table-driven test sets the properties on a node
 * without a parent, sends a point out to world space, and then sends the result back. The
 * remaining tests cover what a single row cannot show: nested nodes, anchor-relative conversion,
 * changes made after a first conversion, the bounding box, zero scale, an extra transform and the
 * bare affine helpers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cocos2d.h"
#include "common/CaseNames.h"

USING_NS_CC;

namespace {

// A row must describe a transform that can be inverted, because the test also maps the result back
// to local. A row with zero scale would fail there.
struct TransformCase
{
    const char* name;
    CCPoint position;
    CCPoint anchor;
    CCSize size;
    float scaleX, scaleY, rotation, skewX, skewY;
    bool ignoreAnchor;
    CCPoint local;
    CCPoint expectedWorld;
};

// The centred anchor of a 100x50 node is (50, 25) and sits on the position, so the local origin
// lands at (200-50, 100-25) = (150, 75). Scale 2 doubles that offset, giving (100, 50). In the 180
// degree row the origin's offset from the anchor, (-10, -10), turns into (10, 10), giving (60,
// 60). A 45 degree skew adds tan 45 = 1 times the other coordinate.
const TransformCase kCases[] = {
    {"identity", ccp(0, 0), ccp(0, 0), CCSizeMake(10, 10), 1, 1, 0, 0, 0, false, ccp(3, 4),
     ccp(3, 4)},
    {"translated", ccp(200, 100), ccp(0, 0), CCSizeMake(10, 10), 1, 1, 0, 0, 0, false, ccp(1, 2),
     ccp(201, 102)},
    {"centred anchor", ccp(200, 100), ccp(0.5f, 0.5f), CCSizeMake(100, 50), 1, 1, 0, 0, 0, false,
     ccp(0, 0), ccp(150, 75)},
    {"scaled about the anchor", ccp(200, 100), ccp(0.5f, 0.5f), CCSizeMake(100, 50), 2, 2, 0, 0, 0,
     false, ccp(0, 0), ccp(100, 50)},
    {"non-uniform scale", ccp(0, 0), ccp(0, 0), CCSizeMake(10, 10), 2, 3, 0, 0, 0, false, ccp(1, 1),
     ccp(2, 3)},
    {"rotation is clockwise", ccp(10, 10), ccp(0, 0), CCSizeMake(10, 10), 1, 1, 90, 0, 0, false,
     ccp(1, 0), ccp(10, 9)},
    {"rotation about the anchor", ccp(50, 50), ccp(0.5f, 0.5f), CCSizeMake(20, 20), 1, 1, 180, 0, 0,
     false, ccp(0, 0), ccp(60, 60)},
    {"skew x", ccp(0, 0), ccp(0, 0), CCSizeMake(10, 10), 1, 1, 0, 45, 0, false, ccp(0, 1),
     ccp(1, 1)},
    {"skew y", ccp(0, 0), ccp(0, 0), CCSizeMake(10, 10), 1, 1, 0, 0, 45, false, ccp(1, 0),
     ccp(1, 1)},
    {"anchor ignored for position", ccp(0, 0), ccp(0.5f, 0.5f), CCSizeMake(100, 50), 1, 1, 0, 0, 0,
     true, ccp(0, 0), ccp(0, 0)},
};

// gtest finds this by argument lookup, so it has to stay in the namespace of TransformCase.
void PrintTo(const TransformCase& c, std::ostream* out)
{
    *out << c.name;
}

class NodeTransform : public ::testing::TestWithParam<TransformCase>
{};

TEST_P(NodeTransform, MapsLocalPointsToTheParent)
{
    const TransformCase& c = GetParam();
    CCNode* node = CCNode::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    node->setSkewX(c.skewX);
    node->setSkewY(c.skewY);
    node->ignoreAnchorPointForPosition(c.ignoreAnchor);

    // With no parent, the node's own transform is the whole chain, so world space equals the
    // parent space.
    CCPoint world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3) << c.name;
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3) << c.name;

    // and back again
    CCPoint back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeTransform, ::testing::ValuesIn(kCases),
                         gctest::NamedAfterItsCase());

TEST(NodeTransformTree, ComposesAncestorsFromTheRootDown)
{
    CCNode* root = CCNode::create();
    root->setPosition(ccp(100, 0));
    root->setScale(2);
    CCNode* child = CCNode::create();
    child->setPosition(ccp(10, 10));
    child->setRotation(90);
    root->addChild(child);

    // child (1,0) -> rotated clockwise (0,-1) -> +(10,10) -> scaled x2 -> +(100,0)
    CCPoint world = child->convertToWorldSpace(ccp(1, 0));
    EXPECT_NEAR(world.x, 120, 1e-3);
    EXPECT_NEAR(world.y, 18, 1e-3);

    // The inverse undoes the steps from the root: (120,18) minus (100,0) is (20,18), halved
    // (10,9), minus (10,10) is (0,-1), and turned back (1,0).
    CCPoint local = child->convertToNodeSpace(ccp(120, 18));
    EXPECT_NEAR(local.x, 1, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST(NodeTransformTree, AnchorRelativeConversions)
{
    CCNode* node = CCNode::create();
    node->setContentSize(CCSizeMake(40, 20));
    node->setAnchorPoint(ccp(0.5f, 0.5f));
    node->setPosition(ccp(100, 100));

    // The anchor is (20, 10) in node space. The world point first maps to (20, 10), and
    // subtracting the anchor leaves (0, 0).
    CCPoint ar = node->convertToNodeSpaceAR(ccp(100, 100));
    EXPECT_NEAR(ar.x, 0, 1e-4);
    EXPECT_NEAR(ar.y, 0, 1e-4);
    CCPoint world = node->convertToWorldSpaceAR(ccp(0, 0));
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 100, 1e-4);
}

TEST(NodeTransformTree, ChangedPropertiesRecomputeTheTransform)
{
    CCNode* node = CCNode::create();
    node->setPosition(ccp(5, 5));
    // Converting once before the move makes the node work out its transform, so the second
    // conversion would show a stale one.
    CCPoint first = node->convertToWorldSpace(ccp(0, 0));
    node->setPosition(ccp(7, 9));
    CCPoint second = node->convertToWorldSpace(ccp(0, 0));
    EXPECT_FLOAT_EQ(first.x, 5);
    EXPECT_FLOAT_EQ(second.x, 7);
    EXPECT_FLOAT_EQ(second.y, 9);

    // the cached inverse follows too
    CCPoint inverse = CCPointApplyAffineTransform(ccp(7, 9), node->parentToNodeTransform());
    EXPECT_FLOAT_EQ(inverse.x, 0);
    EXPECT_FLOAT_EQ(inverse.y, 0);
}

TEST(NodeTransformTree, BoundingBoxOfARotatedNodeIsInTheParentSpace)
{
    CCNode* node = CCNode::create();
    node->setContentSize(CCSizeMake(20, 10));
    node->setAnchorPoint(ccp(0.5f, 0.5f));
    node->setPosition(ccp(50, 50));
    node->setRotation(90);

    // The quarter turn about the centre (50, 50) swaps the sides to 10 wide and 20 high, so the
    // corner is (50-5, 50-10) = (45, 40).
    CCRect box = node->boundingBox();
    EXPECT_NEAR(box.origin.x, 45, 1e-3);
    EXPECT_NEAR(box.origin.y, 40, 1e-3);
    EXPECT_NEAR(box.size.width, 10, 1e-3);
    EXPECT_NEAR(box.size.height, 20, 1e-3);
}

// A zero scale has no inverse, so the test asks for finite coordinates and not for particular
// values.
TEST(NodeTransformTree, ZeroScaleGivesFiniteNodeSpacePoints)
{
    CCNode* node = CCNode::create();
    node->setPosition(ccp(10, 10));
    node->setScale(0);

    CCPoint local = node->convertToNodeSpace(ccp(3, 4));
    EXPECT_TRUE(std::isfinite(local.x));
    EXPECT_TRUE(std::isfinite(local.y));
}

TEST(NodeTransformTree, AdditionalTransformSurvivesLaterChanges)
{
    CCNode* node = CCNode::create();
    node->setAdditionalTransform(CCAffineTransformMake(1, 0, 0, 1, 100, 0));
    EXPECT_FLOAT_EQ(node->convertToWorldSpace(ccp(0, 0)).x, 100);

    // Moving the node rebuilds its transform, and the extra offset has to be applied again: 1 +
    // 100 = 101.
    node->setPosition(ccp(1, 0));
    EXPECT_FLOAT_EQ(node->convertToWorldSpace(ccp(0, 0)).x, 101);

    // Setting the identity is how the extra transform is taken off, leaving the position alone.
    node->setAdditionalTransform(CCAffineTransformIdentity);
    EXPECT_FLOAT_EQ(node->convertToWorldSpace(ccp(0, 0)).x, 1);
}

TEST(NodeTransformTree, AffineHelpersInvertAndConcat)
{
    // The angle is in radians here, unlike the degrees of setRotation. Having both an offset and a
    // turn makes the inverse handle tx and ty as well as the four matrix terms.
    CCAffineTransform t = CCAffineTransformRotate(
        CCAffineTransformTranslate(CCAffineTransformMakeIdentity(), 5, 6), 0.5f);
    CCAffineTransform both = CCAffineTransformConcat(t, CCAffineTransformInvert(t));
    EXPECT_NEAR(both.a, 1, 1e-5);
    EXPECT_NEAR(both.b, 0, 1e-5);
    EXPECT_NEAR(both.c, 0, 1e-5);
    EXPECT_NEAR(both.d, 1, 1e-5);
    EXPECT_NEAR(both.tx, 0, 1e-4);
    EXPECT_NEAR(both.ty, 0, 1e-4);
}

} // namespace
