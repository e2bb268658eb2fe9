// Line geometry: how a ray's two points decide its kind, the points along it, the direction
// codes between points, and where a line leaves a circle (also when it misses the circle).
#include <gtest/gtest.h>

#include <math.h>

#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "world/path/MCRay.h"

// Checks the line geometry against tables of points worked out by hand, with the failing points in
// most messages. A ray is built from two points, and its kind, slope and intercept decide how the
// later questions are answered, so the first test pins those down. The tests never release the
// rays they create; the fixture drains the pool after each test instead. The direction codes and
// the circle limit take plain points and need no ray.
USING_NS_CC;
using namespace QZRM;

namespace {

struct RayCase
{
    CCPoint start, end;
    // xDriven says whether the ray is walked by x or by y; positive says that this coordinate
    // grows from start to end.
    bool parallel, xDriven, positive;
    float slope, intercept;
};

class MCRayTest : public ::testing::Test
{
protected:
    void TearDown() override { enginetest::drainPool(); }
};

} // namespace

TEST_F(MCRayTest, WholePixelsDecideTheKindOfRay)
{
    // A slanted ray is x-driven even when steep, and its line is y = slope * x + intercept: from
    // (2, 1) to (-2, 9) the slope is 8 / -4 = -2 and the intercept 1 + 2 * 2 = 5. A horizontal ray
    // has slope 0 and its y as intercept. A vertical one carries its x in the slope and 0 in the
    // intercept, hence 7, 0 for the ray at x = 7. Two equal points count as horizontal and not
    // positive.
    const RayCase cases[] = {
        // differences below a pixel count as none
        {{0, 0}, {0.5f, 10}, true, false, true, 0, 0}, {{0, 0}, {10, 0.5f}, true, true, true, 0, 0},
        {{3, 3}, {3, 3}, true, true, false, 0, 3},     {{4, 5}, {-10, 5}, true, true, false, 0, 5},
        {{7, 2}, {7, -20}, true, false, false, 7, 0},  {{0, 0}, {10, 20}, false, true, true, 2, 0},
        {{2, 1}, {-2, 9}, false, true, false, -2, 5},
    };
    for (const RayCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.start.x << "," << c.start.y << ") to ("
                                        << c.end.x << "," << c.end.y << ")");
        MCRay* ray = MCRay::create(c.start, c.end);
        EXPECT_EQ(ray->isParallel(), c.parallel);
        EXPECT_EQ(ray->isXDriven(), c.xDriven);
        EXPECT_EQ(ray->isPositive(), c.positive);
        EXPECT_FLOAT_EQ(ray->getSlope(), c.slope);
        EXPECT_FLOAT_EQ(ray->getIntercept(), c.intercept);
    }
}

TEST_F(MCRayTest, AngleRaysEndSixtyFourPixelsAwayCutTowardZero)
{
    // 64 * cos 45 is about 45.25, so both coordinates come to 145.25 and are cut to 145.
    MCRay* up45 = MCRay::createWithAngle(CCPoint(100, 100), 45);
    EXPECT_FLOAT_EQ(up45->getEnd().x, 145);
    EXPECT_FLOAT_EQ(up45->getEnd().y, 145);
    EXPECT_FLOAT_EQ(up45->getSlope(), 1);
    // 100 - 45.25 is cut to 54
    MCRay* up135 = MCRay::createWithAngle(CCPoint(100, 100), 135);
    EXPECT_FLOAT_EQ(up135->getEnd().x, 54);
    EXPECT_FLOAT_EQ(up135->getEnd().y, 145);
    // The cosine of 270 degrees is 0, so the end lies straight below the start and y drives the
    // ray.
    MCRay* down = MCRay::createWithAngle(CCPoint(0, 0), 270);
    EXPECT_FALSE(down->isXDriven());
    EXPECT_FALSE(down->isPositive());
}

TEST_F(MCRayTest, PointsAlongTheRayWalkTheirDrivingCoordinate)
{
    struct Case
    {
        CCPoint start, end;
        float distance;
        CCPoint expected;
    } cases[] = {
        {{0, 0}, {10, 20}, 10, {10, 20}},
        {{0, 0}, {-10, 20}, 10, {-10, 20}},
        // 45 degrees: d = 10 moves 10 in x and 10 in y, not 10 along the ray
        {{0, 0}, {5, 5}, 10, {10, 10}},
        {{1, 1}, {1, 50}, 4, {1, 5}},
        {{1, 1}, {1, -50}, 4, {1, -3}},
        {{1, 1}, {-50, 1}, 4, {-3, 1}},
    };
    for (const Case& c : cases)
    {
        // The distance is added to the driving coordinate, or subtracted when the ray is not
        // positive, and the other coordinate follows from the line: 10 in x at slope 2 gives (10,
        // 20). The ray's end is no limit, as the (5, 5) case shows.
        CCPoint point = MCRay::create(c.start, c.end)->pointAtDistance(c.distance);
        EXPECT_FLOAT_EQ(point.x, c.expected.x) << c.end.x << "," << c.end.y;
        EXPECT_FLOAT_EQ(point.y, c.expected.y) << c.end.x << "," << c.end.y;
    }
}

TEST_F(MCRayTest, SpecifyOnAParallelRayWarnsAndStillAnswers)
{
    gctest::LogCapture log;
    EXPECT_FLOAT_EQ(MCRay::create(CCPoint(0, 0), CCPoint(10, 20))->computeSpecify(3), 6);
    EXPECT_TRUE(log.lines().empty());
    // A parallel ray answers with its start's driving coordinate, not with the 3 passed in: x = 4
    // for the horizontal ray, y = 9 for the vertical one.
    EXPECT_FLOAT_EQ(MCRay::create(CCPoint(4, 9), CCPoint(20, 9))->computeSpecify(3), 4);
    EXPECT_FLOAT_EQ(MCRay::create(CCPoint(4, 9), CCPoint(4, 30))->computeSpecify(3), 9);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "Warnning: parallel ray, no need to computeSpecify~~~!!! ");
}

TEST_F(MCRayTest, AheadMeansBeyondTheStartInTheWalkingDirection)
{
    MCRay* right = MCRay::create(CCPoint(0, 0), CCPoint(10, 3));
    // Only the driving coordinate is compared, so a point 100 pixels below an x-driven ray is
    // still ahead once its x is.
    EXPECT_TRUE(right->isPointAhead(CCPoint(1, -100)));
    EXPECT_FALSE(right->isPointAhead(CCPoint(-1, 0)));
    // the start itself is not ahead of a positive ray, but is of a negative one
    EXPECT_FALSE(right->isPointAhead(CCPoint(0, 0)));
    MCRay* left = MCRay::create(CCPoint(0, 0), CCPoint(-10, 3));
    EXPECT_TRUE(left->isPointAhead(CCPoint(0, 0)));
    EXPECT_TRUE(left->isPointAhead(CCPoint(-1, 0)));
    MCRay* down = MCRay::create(CCPoint(0, 0), CCPoint(0, -10));
    EXPECT_TRUE(down->isPointAhead(CCPoint(100, -1)));
    EXPECT_FALSE(down->isPointAhead(CCPoint(0, 1)));
}

TEST_F(MCRayTest, SameLineIgnoresTheWalkingDirection)
{
    MCRay* ray = MCRay::create(CCPoint(0, 0), CCPoint(10, 10));
    EXPECT_TRUE(ray->isSameLine(MCRay::create(CCPoint(0, 0), CCPoint(-10, -10))));
    EXPECT_FALSE(ray->isSameLine(MCRay::create(CCPoint(0, 0), CCPoint(10, 20))));
    MCRay* horizontal = MCRay::create(CCPoint(2, 2), CCPoint(10, 2));
    EXPECT_TRUE(horizontal->isSameLine(MCRay::create(CCPoint(2, 2), CCPoint(-10, 2))));
    // The horizontal ray has slope 0 and intercept 2, the vertical one slope 2 and intercept 0, so
    // they differ although they share their start.
    EXPECT_FALSE(horizontal->isSameLine(MCRay::create(CCPoint(2, 2), CCPoint(2, 20))));
    EXPECT_FALSE(horizontal->isSameLine(NULL));
}

TEST_F(MCRayTest, DirectionCodesBetweenPoints)
{
    // Diagonal codes are sums of two axis codes: right and up is 256 + 2048 = 2304. y grows
    // upwards, and two equal points answer with down.
    struct Case
    {
        CCPoint to;
        int code;
    } cases[] = {
        {{0, 0}, kMCDirectionDown},
        {{0, 5}, kMCDirectionUp},
        {{0, -5}, kMCDirectionDown},
        {{5, 0}, 256},
        {{-5, 0}, 1024},
        {{5, 5}, 2304},
        {{5, -5}, 768},
        {{-5, 5}, 3072},
        {{-5, -5}, 1536},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MCRay::directionBetween(CCPoint(0, 0), c.to), c.code) << c.to.x << "," << c.to.y;
    }
}

TEST_F(MCRayTest, AxisCodesLeanTowardThePoint)
{
    // An up or down code looks at the point's x, a left or right code at its y. So 256 with a
    // point up and to the left becomes 256 + 2048 = 2304, and the point's x plays no part.
    struct Case
    {
        int code;
        CCPoint point;
        int diagonal;
    } cases[] = {
        {2048, {-10, -10}, 3072},
        {2048, {10, -10}, 2304},
        {512, {10, 10}, 768},
        {512, {-10, 10}, 1536},
        {256, {-10, 10}, 2304},
        {256, {10, -10}, 768},
        {1024, {10, 10}, 3072},
        {1024, {10, -10}, 1536},
        // diagonals stay
        {768, {-10, 10}, 768},
        {3072, {10, -10}, 3072},
    };
    for (const Case& c : cases)
    {
        int code = c.code;
        MCRay::toDiagonalDirection(CCPoint(0, 0), c.point, &code);
        EXPECT_EQ(code, c.diagonal) << c.code << " toward " << c.point.x << "," << c.point.y;
    }
}

TEST_F(MCRayTest, CircleLimitFindsWhereTheLineLeavesTheCircle)
{
    // The point toward gives only a direction: (3, 4) is 5 long and is stretched to the radius,
    // giving (6, 8). In the last case the line y = 3 cuts the circle of radius 5 at x = -4 and x =
    // 4, and walking right it leaves at 4.
    struct Case
    {
        CCPoint centre;
        float radius;
        CCPoint from, toward, expected;
    } cases[] = {
        {{0, 0}, 10, {0, 0}, {5, 0}, {10, 0}},
        {{0, 0}, 10, {0, 0}, {-5, 0}, {-10, 0}},
        {{0, 0}, 10, {0, 0}, {3, 4}, {6, 8}},
        {{0, 0}, 10, {0, 0}, {-3, -4}, {-6, -8}},
        {{0, 0}, 10, {0, 0}, {0, -1}, {0, -10}},
        {{0, 0}, 10, {0, 0}, {0, 1}, {0, 10}},
        {{100, 50}, 5, {100, 50}, {200, 50}, {105, 50}},
        // from outside: the far side in the direction given
        {{0, 0}, 5, {-20, 3}, {-10, 3}, {4, 3}},
    };
    for (const Case& c : cases)
    {
        CCPoint point = pointLimitByCircle(c.centre, c.radius, c.from, c.toward);
        EXPECT_NEAR(point.x, c.expected.x, 1e-4) << c.toward.x << "," << c.toward.y;
        EXPECT_NEAR(point.y, c.expected.y, 1e-4) << c.toward.x << "," << c.toward.y;
    }
}

TEST_F(MCRayTest, CircleLimitOfALineThatMissesKeepsThePointAskedAbout)
{
    // One slanted, one vertical and one horizontal line. The slanted one, y = x + 15, passes 15 /
    // sqrt(2), about 10.6, from the centre, just outside the radius of 10.
    const CCPoint toward[] = {{30, 45}, {25, 40}, {40, 25}};
    const CCPoint from[] = {{20, 35}, {25, 20}, {20, 25}};
    for (int i = 0; i < 3; ++i)
    {
        CCPoint point = pointLimitByCircle(CCPoint(0, 0), 10, from[i], toward[i]);
        // A line that misses has no real crossing, and the square root of a negative number would
        // be NaN.
        EXPECT_FALSE(isnan(point.x) || isnan(point.y)) << i;
        EXPECT_FLOAT_EQ(point.x, toward[i].x) << i;
        EXPECT_FLOAT_EQ(point.y, toward[i].y) << i;
    }
}
