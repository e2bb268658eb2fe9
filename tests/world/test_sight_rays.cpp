#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/support/CoreTestSupport.h"
#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"
#include "world/path/SightRays.h"
#include "world/support/TestGrids.h"

USING_NS_CC;
using QZRM::CellGrid;
using QZRM::PathGrid;
using QZRM::SightRays;

namespace {

bool onLine(float v, unsigned step)
{
    return v == std::floor(v) && static_cast<long>(v) % static_cast<long>(step) == 0;
}

} // namespace

// Along a row, a column or a diagonal the rays hide only what the sight test finds blocked,
// and, with both ends off the lines the test walks and lines between them (a test with none
// samples the first line past its end), exactly that: their samples are the test's own. Points on the lines, half pixels off the row and unequal
// differences by a fraction probe where the test walks or samples otherwise.
TEST(SightRays, HideExactlyWhatTheTestFindsBlockedAlongTheirLines)
{
    std::mt19937 random(11);
    const struct
    {
        unsigned cellSize;
        int density;
    } cases[] = {{16, 20}, {10, 30}, {7, 15}, {2, 25}, {16, 5}};
    for (const auto& c : cases)
    {
        const int side = 24;
        CellGrid cells = worldtest::scatteredGrid(random, side, c.cellSize, c.density);
        PathGrid grid(&cells);
        const float size = static_cast<float>(side * c.cellSize);
        std::uniform_real_distribution<float> anywhere(1, size - 1);
        std::uniform_int_distribution<int> reach(-side * static_cast<int>(c.cellSize),
                                                 side * static_cast<int>(c.cellSize));
        int hidden = 0;
        for (int n = 0; n < 400; ++n)
        {
            // whole and quarter pixels, and points on the grid's lines
            CCPoint from(std::floor(anywhere(random) * 4) / 4, std::floor(anywhere(random)));
            if (n % 5 == 0)
            {
                from.x = static_cast<float>(c.cellSize * (1 + random() % (side - 1)));
            }
            if (n % 7 == 0)
            {
                from.y = static_cast<float>(c.cellSize * (1 + random() % (side - 1)));
            }
            SightRays rays;
            rays.lookFrom(grid, from);
            for (int k = 0; k < 40; ++k)
            {
                const float d = static_cast<float>(reach(random));
                const float offsets[] = {0, 0.5f, 0.75f, -0.5f};
                const float off = offsets[k % 4];
                const CCPoint targets[] = {
                    CCPoint(from.x + d, from.y + off), CCPoint(from.x + off, from.y + d),
                    CCPoint(from.x + d, from.y + d + off), CCPoint(from.x + d, from.y - d)};
                for (const CCPoint& to : targets)
                {
                    const bool hides = rays.hides(to);
                    const bool blocked = grid.isBlockBetween(from, to);
                    ASSERT_TRUE(!hides || blocked)
                        << "cells of " << c.cellSize << ", from (" << from.x << "," << from.y
                        << ") to (" << to.x << "," << to.y << ")";
                    hidden += hides ? 1 : 0;
                    const bool rowWalk = std::abs(static_cast<int>(to.y - from.y)) == 0;
                    const float fromAlong = rowWalk ? from.x : from.y;
                    const float toAlong = rowWalk ? to.x : to.y;
                    const bool sameSamples = off == 0 && !onLine(fromAlong, c.cellSize) &&
                                             !onLine(toAlong, c.cellSize) &&
                                             std::fabs(d) >= 2 * c.cellSize &&
                                             std::fabs(d) < 30 * c.cellSize;
                    if (sameSamples)
                    {
                        ASSERT_EQ(blocked, hides)
                            << "cells of " << c.cellSize << ", from (" << from.x << "," << from.y
                            << ") to (" << to.x << "," << to.y << ")";
                    }
                }
            }
        }
        EXPECT_GT(hidden, 1000) << "cells of " << c.cellSize;
    }
}

// On a diagonal the test samples grid corners, where it asks all four cells: a ray from a
// cell's centre finds a cell that only touches its corners.
TEST(SightRays, DiagonalsAskTheCellsAtTheirCorners)
{
    CellGrid cells =
        worldtest::textGrid({"......", "......", "...#..", "......", "......", "......"}, 16, 16);
    PathGrid grid(&cells);
    // the centre of column 1, row 4, whose diagonal up and right passes two corners of (3, 2)
    const CCPoint from(24, 24);
    SightRays rays;
    rays.lookFrom(grid, from);
    const CCPoint far(from.x + 48, from.y + 48);
    EXPECT_TRUE(grid.isBlockBetween(from, far));
    EXPECT_TRUE(rays.hides(far));
    // one pixel off the diagonal the walk misses the corners and the ray says nothing
    const CCPoint beside(from.x + 47, from.y + 48);
    EXPECT_FALSE(rays.hides(beside));
}
