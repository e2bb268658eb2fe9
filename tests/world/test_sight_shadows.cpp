#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/support/CoreTestSupport.h"
#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"
#include "world/path/SightShadows.h"
#include "world/support/TestGrids.h"

USING_NS_CC;
using QZRM::CellGrid;
using QZRM::PathGrid;
using QZRM::SightShadows;

namespace {

using worldtest::scatteredGrid;

float quarterPixel(float v)
{
    return std::floor(v * 4) / 4;
}

// Lets the shadows know the cells that count sight tests from their point to the points that
// nextPoint gives find blocked.
template <typename PointMaker>
void hideBehindBlockedTests(PathGrid& grid, SightShadows& shadows, const CCPoint& from, int count,
                            PointMaker nextPoint)
{
    QZRM::SightHint hint;
    for (int k = 0; k < count; ++k)
    {
        if (grid.isBlockBetween(from, nextPoint(), hint))
        {
            shadows.hideBehindCell(hint.blockedColumn, hint.blockedRow);
        }
    }
}

} // namespace

// What the shadows hide the sight test must find blocked, from points anywhere in a cell to
// points anywhere, once they know the cells that earlier tests found; and on scattered walls
// they hide most far points. On the small grids most cells lie by the grid's edge, where the
// spans of their sides meet cells off the grid.
TEST(SightShadows, HideOnlyBlockedSegments)
{
    std::mt19937 random(7);
    const struct
    {
        unsigned cellSize;
        int density;
        int side;
    } cases[] = {{16, 20, 96}, {16, 30, 96}, {10, 10, 96}, {2, 25, 96},
                 {32, 15, 96}, {16, 30, 6},  {16, 45, 9},  {8, 35, 12}};
    for (const auto& c : cases)
    {
        CellGrid cells = scatteredGrid(random, c.side, c.cellSize, c.density);
        PathGrid grid(&cells);
        const float size = static_cast<float>(cells.mapWidth());
        std::uniform_real_distribution<float> anywhere(0, size);
        int far = 0, hidden = 0;
        for (int n = 0; n < 300; ++n)
        {
            // whole, half and quarter pixels
            const float grain = n % 3 == 0 ? 1.0f : 4.0f;
            auto point = [&]() {
                return CCPoint(std::floor(anywhere(random) * grain) / grain,
                               std::floor(anywhere(random) * grain) / grain);
            };
            const CCPoint from = point();
            SightShadows shadows(grid, from);
            QZRM::SightHint hint;
            for (int k = 0; k < 80; ++k)
            {
                const CCPoint to = point();
                const bool hides = shadows.hides(to);
                const bool blocked = grid.isBlockBetween(from, to, hint);
                ASSERT_TRUE(!hides || blocked)
                    << "cells of " << c.cellSize << ", from (" << from.x << "," << from.y
                    << ") to (" << to.x << "," << to.y << ")";
                if (blocked)
                {
                    shadows.hideBehindCell(hint.blockedColumn, hint.blockedRow);
                }
                if (k >= 40 && ccpDistance(from, to) > 12 * c.cellSize + 100)
                {
                    ++far;
                    hidden += hides ? 1 : 0;
                }
            }
        }
        if (c.density >= 20 && c.cellSize > 2 && c.side == 96)
        {
            EXPECT_GT(hidden, far / 2) << "cells of " << c.cellSize;
        }
    }
}

// A box the shadows hide holds only points the sight test finds blocked: its corners, its
// edges and points inside, on whole and quarter pixels, in every quadrant around the point and
// near and far from it; and on scattered walls far boxes are hidden.
TEST(SightShadows, HiddenBoxesHoldOnlyBlockedSegments)
{
    std::mt19937 random(9);
    const struct
    {
        unsigned cellSize;
        int density;
    } cases[] = {{16, 20}, {16, 30}, {8, 25}, {32, 15}};
    for (const auto& c : cases)
    {
        CellGrid cells = scatteredGrid(random, 96, c.cellSize, c.density);
        PathGrid grid(&cells);
        const float size = static_cast<float>(cells.mapWidth());
        std::uniform_real_distribution<float> anywhere(0, size);
        std::uniform_real_distribution<float> unit(0, 1);
        int hiddenBoxes = 0;
        for (int n = 0; n < 200; ++n)
        {
            const CCPoint from(quarterPixel(anywhere(random)), quarterPixel(anywhere(random)));
            SightShadows shadows(grid, from);
            hideBehindBlockedTests(grid, shadows, from, 60,
                                   [&]() { return CCPoint(anywhere(random), anywhere(random)); });
            for (int k = 0; k < 40; ++k)
            {
                const float width = quarterPixel(unit(random) * 6 * c.cellSize);
                const float height = quarterPixel(unit(random) * 6 * c.cellSize);
                const float left = quarterPixel(anywhere(random));
                const float bottom = quarterPixel(anywhere(random));
                if (!shadows.hidesBox(left, bottom, left + width, bottom + height))
                {
                    continue;
                }
                ++hiddenBoxes;
                for (int m = 0; m < 24; ++m)
                {
                    // the corners first, then points on the edges and inside
                    const float u = m < 4 ? static_cast<float>(m % 2) : unit(random);
                    const float v = m < 4 ? static_cast<float>(m / 2) : unit(random);
                    const float x = m % 3 == 0 && m >= 4 ? left : quarterPixel(left + u * width);
                    const float y =
                        m % 5 == 0 && m >= 4 ? bottom + height : quarterPixel(bottom + v * height);
                    const CCPoint to(std::min(x, left + width), std::min(y, bottom + height));
                    ASSERT_TRUE(grid.isBlockBetween(from, to))
                        << "cells of " << c.cellSize << ", from (" << from.x << "," << from.y
                        << ") to (" << to.x << "," << to.y << ") in a hidden box";
                }
            }
        }
        EXPECT_GT(hiddenBoxes, 200) << "cells of " << c.cellSize;
    }
}

// Mirrored maps, maps not made of whole cells, cells that are not square and grids with rules
// of their own: nothing is hidden.
TEST(SightShadows, HideNothingWhereTheLinesAreNotTheCellsEdges)
{
    std::mt19937 random(8);
    CellGrid mirrored = scatteredGrid(random, 40, 16, 40);
    mirrored.setMirrorMode(1);
    CellGrid wider = worldtest::textGrid(std::vector<std::string>(40, std::string(40, '#')), 16, 16,
                                         40 * 16 + 5, 40 * 16);
    CellGrid oblong =
        worldtest::textGrid(std::vector<std::string>(40, std::string(40, '#')), 16, 8);
    worldtest::RectBlockedGrid ruled(
        worldtest::textGrid(std::vector<std::string>(40, std::string(40, '#'))));
    CellGrid square = worldtest::textGrid(std::vector<std::string>(40, std::string(40, '#')));
    PathGrid mirroredGrid(&mirrored), widerGrid(&wider), oblongGrid(&oblong), squareGrid(&square);
    auto hidesAfterEveryCell = [](PathGrid& grid) {
        SightShadows shadows(grid, CCPoint(200, 150));
        for (int row = 0; row < 40; ++row)
        {
            for (int column = 0; column < 40; ++column)
            {
                shadows.hideBehindCell(column, row);
            }
        }
        return shadows.hides(CCPoint(20, 30)) || shadows.hides(CCPoint(390, 310)) ||
               shadows.hidesBox(10, 20, 30, 40);
    };
    for (PathGrid* grid : std::vector<PathGrid*>{&mirroredGrid, &widerGrid, &oblongGrid, &ruled})
    {
        EXPECT_FALSE(hidesAfterEveryCell(*grid));
    }
    // where they are, the same cells hide
    EXPECT_TRUE(hidesAfterEveryCell(squareGrid));
}

// A sample on a grid line asks the cells on both sides of it, so the shadow of a side goes on
// along its line over a blocked cell across the line in the next row: segments that pass the
// corner where the two meet, which the margins of the two cells' own sides leave open, are
// hidden, and only those the test finds blocked. Without the cell across the line fewer are.
TEST(SightShadows, SidesGoOnAlongTheirLineOverCellsAcrossIt)
{
    const std::vector<std::string> stairs = {"............", "............", "............",
                                             "............", "............", ".....#......",
                                             "......#.....", "............", "............",
                                             "............", "............", "............"};
    std::vector<std::string> single = stairs;
    single[6] = "............";
    // the line x = 96 between columns 5 and 6, where rows 5 and 6 meet at y = 96; the
    // truncated y finds row 5 from 97 up
    const float line = 96;
    const float corner = 97;
    std::vector<int> nearCorners;
    for (const std::vector<std::string>* rows :
         std::vector<const std::vector<std::string>*>{&stairs, &single})
    {
        CellGrid cells = worldtest::textGrid(*rows, 16, 16);
        PathGrid grid(&cells);
        int nearCorner = 0;
        for (const CCPoint& from : {CCPoint(24, 104), CCPoint(40, 88), CCPoint(25.25f, 99.5f),
                                    CCPoint(56, 120), CCPoint(8, 72)})
        {
            SightShadows shadows(grid, from);
            shadows.hideBehindCell(5, 5);
            for (float y = 8; y < 184; y += 0.125f)
            {
                const CCPoint to(184, y);
                const bool hides = shadows.hides(to);
                ASSERT_TRUE(!hides || grid.isBlockBetween(from, to))
                    << "from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y
                    << ")";
                const float crossing = from.y + (to.y - from.y) * (line - from.x) / (to.x - from.x);
                if (hides && std::fabs(crossing - corner) < 0.25f)
                {
                    ++nearCorner;
                }
            }
        }
        nearCorners.push_back(nearCorner);
    }
    EXPECT_GT(nearCorners[0], nearCorners[1]);
}

// The arc that hid the last point is tried first, inline; it belongs to the point it was seen
// from, so forgetting the point or looking from another one lets it hide nothing more there.
TEST(SightShadows, TheLastHidingArcGoesWithItsPoint)
{
    CellGrid cells = worldtest::textGrid({"........", "........", "........", "...#....",
                                          "........", "........", "........", "........"},
                                         16, 16);
    PathGrid grid(&cells);
    const CCPoint from(8, 120);
    SightShadows shadows(grid, from);
    shadows.hideBehindCell(3, 3);
    // behind the cell's left side, then just beside it: the second is settled by the wedge
    const CCPoint behind(120, 8), beside(121, 9);
    ASSERT_TRUE(grid.isBlockBetween(from, behind));
    ASSERT_TRUE(shadows.hides(behind));
    ASSERT_TRUE(shadows.hides(beside));
    shadows.forget();
    EXPECT_FALSE(shadows.hides(beside));
    shadows.lookFrom(grid, from);
    EXPECT_FALSE(shadows.hides(beside));
    shadows.hideBehindCell(3, 3);
    EXPECT_TRUE(shadows.hides(behind));
    // from another point the same directions are open
    shadows.lookFrom(grid, CCPoint(8, 8));
    EXPECT_FALSE(shadows.hides(beside));
}

// A box behind the arc that hid the last point is settled by the arc's two ends: it holds only
// points the sight test finds blocked, also where the box lies near the arc's edges.
TEST(SightShadows, BoxesBehindTheLastHidingArcHoldOnlyBlockedSegments)
{
    std::mt19937 random(12);
    CellGrid cells = scatteredGrid(random, 96, 16, 20);
    PathGrid grid(&cells);
    const float size = static_cast<float>(cells.mapWidth());
    std::uniform_real_distribution<float> anywhere(0, size);
    std::uniform_real_distribution<float> unit(0, 1);
    int hiddenBoxes = 0;
    for (int n = 0; n < 300; ++n)
    {
        const CCPoint from(quarterPixel(anywhere(random)), quarterPixel(anywhere(random)));
        SightShadows shadows(grid, from);
        hideBehindBlockedTests(grid, shadows, from, 40, [&]() {
            return CCPoint(quarterPixel(anywhere(random)), quarterPixel(anywhere(random)));
        });
        for (int k = 0; k < 40; ++k)
        {
            const CCPoint hidden(quarterPixel(anywhere(random)), quarterPixel(anywhere(random)));
            if (!shadows.hides(hidden))
            {
                continue;
            }
            // a box a little farther out the same way, up to two cells across
            const float scale = 1 + unit(random);
            const float width = quarterPixel(unit(random) * 32);
            const float height = quarterPixel(unit(random) * 32);
            const float left =
                quarterPixel(from.x + (hidden.x - from.x) * scale - width * unit(random));
            const float bottom =
                quarterPixel(from.y + (hidden.y - from.y) * scale - height * unit(random));
            if (!shadows.hidesBox(left, bottom, left + width, bottom + height))
            {
                continue;
            }
            ++hiddenBoxes;
            for (int m = 0; m < 16; ++m)
            {
                const float u = m < 4 ? static_cast<float>(m % 2) : unit(random);
                const float v = m < 4 ? static_cast<float>(m / 2) : unit(random);
                const CCPoint to(std::min(quarterPixel(left + u * width), left + width),
                                 std::min(quarterPixel(bottom + v * height), bottom + height));
                ASSERT_TRUE(grid.isBlockBetween(from, to))
                    << "from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y
                    << ") in a hidden box";
            }
        }
    }
    EXPECT_GT(hiddenBoxes, 500);
}

// A side that leans past the diagonal from the point hides no test that walks along its own
// line's axis, and is left out; the sides that face the point still hide what lies behind the
// cell, walked along x from beside it and along y from below it.
TEST(SightShadows, SidesFacingThePointHideBehindTheCell)
{
    CellGrid cells = worldtest::textGrid(std::vector<std::string>(12, "............"), 16, 16);
    cells.setCellBlocked(6, 5, true);
    PathGrid grid(&cells);
    const struct
    {
        CCPoint from;
        CCPoint behind;
    } cases[] = {{CCPoint(24, 100), CCPoint(184, 104)},
                 {CCPoint(104, 8), CCPoint(110, 184)},
                 {CCPoint(24, 100), CCPoint(184, 96.5f)},
                 {CCPoint(100, 8), CCPoint(96.5f, 184)}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(grid.isBlockBetween(c.from, c.behind));
        SightShadows shadows(grid, c.from);
        shadows.hideBehindCell(6, 5);
        EXPECT_TRUE(shadows.hides(c.behind)) << "from (" << c.from.x << "," << c.from.y << ") to ("
                                             << c.behind.x << "," << c.behind.y << ")";
    }
}

// A box across the point's column or row, or across a diagonal from it, holds points whose
// tests walk straight along the axis, or along the other axis than their side of the diagonal
// says: a hidden one holds only points the sight test finds blocked, checked on every quarter
// pixel of the strip along the axis and of the band around the diagonal.

TEST(SightShadows, BoxesAcrossAxesAndDiagonalsHoldOnlyBlockedSegments)
{
    std::mt19937 random(21);
    std::uniform_real_distribution<float> unit(0, 1);
    int hiddenAcrossAxes = 0, hiddenAcrossDiagonals = 0;
    for (int density : {10, 20, 30})
    {
        CellGrid cells = scatteredGrid(random, 64, 16, density);
        PathGrid grid(&cells);
        const float size = static_cast<float>(cells.mapWidth());
        std::uniform_real_distribution<float> anywhere(0, size);
        for (int n = 0; n < 1000; ++n)
        {
            const CCPoint from(quarterPixel(anywhere(random)), quarterPixel(anywhere(random)));
            SightShadows shadows(grid, from);
            hideBehindBlockedTests(grid, shadows, from, 60, [&]() {
                return CCPoint(quarterPixel(anywhere(random)), quarterPixel(anywhere(random)));
            });
            for (int k = 0; k < 30; ++k)
            {
                // out along an axis or a diagonal, two to twenty cells away
                const int ways[8][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1},
                                        {1, 0}, {-1, 0}, {0, 1},   {0, -1}};
                const float sx = static_cast<float>(ways[k % 8][0]);
                const float sy = static_cast<float>(ways[k % 8][1]);
                const bool diagonal = sx != 0 && sy != 0;
                const float reach = quarterPixel((2 + 18 * unit(random)) * 16);
                const float centreX = from.x + sx * reach;
                const float centreY = from.y + sy * reach;
                const float halfWidth = quarterPixel(0.25f + unit(random) * 24);
                const float halfHeight = quarterPixel(0.25f + unit(random) * 24);
                const float left = centreX - halfWidth, right = centreX + halfWidth;
                const float bottom = centreY - halfHeight, top = centreY + halfHeight;
                if (!shadows.hidesBox(left, bottom, right, top))
                {
                    continue;
                }
                (diagonal ? hiddenAcrossDiagonals : hiddenAcrossAxes) += 1;
                auto check = [&](float x, float y) {
                    if (x < left || x > right || y < bottom || y > top)
                    {
                        return;
                    }
                    ASSERT_TRUE(grid.isBlockBetween(from, CCPoint(x, y)))
                        << "from (" << from.x << "," << from.y << ") to (" << x << "," << y
                        << ") in a hidden box";
                };
                for (float along = 0; along <= 2 * std::max(halfWidth, halfHeight); along += 1)
                {
                    for (float off = -2; off <= 2; off += 0.25f)
                    {
                        if (diagonal)
                        {
                            // the band where |dx| and |dy| truncate alike
                            const float d = quarterPixel(reach - halfWidth + along);
                            check(from.x + sx * (d + off), from.y + sy * d);
                        }
                        else if (sx == 0)
                        {
                            check(from.x + off, bottom + along);
                        }
                        else
                        {
                            check(left + along, from.y + off);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(hiddenAcrossAxes, 200);
    EXPECT_GT(hiddenAcrossDiagonals, 200);
}
