#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "world/map/CellGrid.h"
#include "world/path/NearSight.h"
#include "world/path/PathGrid.h"
#include "world/support/TestGrids.h"

USING_NS_CC;
using QZRM::CellGrid;
using QZRM::NearSight;
using QZRM::PathGrid;

namespace {

using worldtest::cellCentre;
using worldtest::scatteredGrid;

std::string segment(const CCPoint& from, const CCPoint& to)
{
    return "from (" + std::to_string(from.x) + "," + std::to_string(from.y) + ") to (" +
           std::to_string(to.x) + "," + std::to_string(to.y) + ")";
}

// The walk a test from `from` to `to` takes and its spread, as the sight test works them out:
// along x when the truncated |dx| exceeds the truncated |dy| (the spread -dy / |dx|, the rows
// growing downwards), else along y (dx / |dy|); -1 for a walk that samples nothing.
int walkOf(const CCPoint& from, const CCPoint& to, double& spread)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const int absDx = std::abs(static_cast<int>(dx));
    const int absDy = std::abs(static_cast<int>(dy));
    if (absDx > absDy)
    {
        spread = absDy == 0 ? 0 : -static_cast<double>(dy) / std::fabs(dx);
        return dx > 0 ? 0 : 1;
    }
    if (dy == 0)
    {
        return -1;
    }
    spread = absDx == 0 ? 0 : static_cast<double>(dx) / std::fabs(dy);
    return dy > 0 ? 2 : 3;
}

} // namespace

// From cell centres to the centres a few cells away the cells around say exactly what the sight
// test says, or nothing: on cells of even and odd sizes, across the axes, the diagonals and
// the slopes whose samples fall on the truncated edges; and on scattered walls they mostly say.
TEST(NearSight, AnswersAsTheSightTest)
{
    std::mt19937 random(41);
    const struct
    {
        unsigned cellSize;
        int density;
    } cases[] = {{16, 20}, {16, 30}, {16, 5}, {10, 25}, {7, 20},
                 {2, 30},  {32, 15}, {5, 40}, {3, 20},  {9, 25}};
    const int reach = NearSight::kReach;
    for (const auto& c : cases)
    {
        const int side = 48;
        CellGrid cells = scatteredGrid(random, side, c.cellSize, c.density);
        PathGrid grid(&cells);
        NearSight near;
        int told = 0, asked = 0;
        for (int n = 0; n < 200; ++n)
        {
            const int column = reach + 2 + static_cast<int>(random() % (side - 2 * reach - 4));
            const int row = reach + 2 + static_cast<int>(random() % (side - 2 * reach - 4));
            const CCPoint from = cellCentre(grid, column, row);
            near.lookFrom(grid, from);
            ASSERT_TRUE(near.isKnown())
                << "cells of " << c.cellSize << ", " << column << "," << row;
            for (int rows = -reach; rows <= reach; ++rows)
            {
                for (int columns = -reach; columns <= reach; ++columns)
                {
                    const CCPoint to = cellCentre(grid, column + columns, row - rows);
                    const NearSight::Answer answer = near.answer(to);
                    ++asked;
                    if (answer == NearSight::kUnknown)
                    {
                        continue;
                    }
                    ++told;
                    ASSERT_EQ(answer == NearSight::kBlocked, grid.isBlockBetween(from, to))
                        << "cells of " << c.cellSize << ", " << segment(from, to);
                }
            }
        }
        EXPECT_GT(told, asked * 9 / 10) << "cells of " << c.cellSize;
    }
}

// The bins a walk's first lines leave open hold every spread they do not close: far targets
// whose spreads lie in a closed bin, at its edges and inside it, the sight test finds blocked.
TEST(NearSight, ClosedBinsHoldOnlyBlockedTests)
{
    std::mt19937 random(44);
    const struct
    {
        unsigned cellSize;
        int density;
    } cases[] = {{16, 20}, {16, 35}, {10, 20}, {7, 25}, {2, 20}, {5, 30}};
    for (const auto& c : cases)
    {
        const int side = 64;
        CellGrid cells = scatteredGrid(random, side, c.cellSize, c.density);
        PathGrid grid(&cells);
        const double size = c.cellSize;
        NearSight near;
        int closed = 0;
        for (int n = 0; n < 60; ++n)
        {
            const int column = 20 + static_cast<int>(random() % (side - 40));
            const int row = 20 + static_cast<int>(random() % (side - 40));
            const CCPoint from = cellCentre(grid, column, row);
            near.lookFrom(grid, from);
            ASSERT_TRUE(near.isKnown());
            for (int walk = 0; walk < 4; ++walk)
            {
                const NearSight::Bins open = near.openBins(walk);
                double lowest, highest;
                NearSight::spreadsOf(walk, size, lowest, highest);
                const double width = (highest - lowest) / NearSight::kBins;
                for (int bin = 0; bin < NearSight::kBins; ++bin)
                {
                    if ((open.words[bin / 64] >> (bin % 64)) & 1)
                    {
                        continue;
                    }
                    ++closed;
                    for (double place : {0.001, 0.5, 0.999})
                    {
                        const double spread = lowest + (bin + place) * width;
                        for (double out = (NearSight::kLines + 0.5) * size; out < 18 * size;
                             out += 1.75 * size)
                        {
                            const double along = walk % 2 == 0 ? out : -out;
                            const double across = walk < 2 ? -spread * out : spread * out;
                            const CCPoint to = walk < 2
                                                   ? CCPoint(static_cast<float>(from.x + along),
                                                             static_cast<float>(from.y + across))
                                                   : CCPoint(static_cast<float>(from.x + across),
                                                             static_cast<float>(from.y + along));
                            double tested;
                            if (walkOf(from, to, tested) != walk ||
                                std::fabs(tested - spread) > width * 0.0005)
                            {
                                continue;
                            }
                            ASSERT_TRUE(grid.isBlockBetween(from, to))
                                << "cells of " << size << ", walk " << walk << ", bin " << bin
                                << ", " << segment(from, to);
                        }
                    }
                }
            }
        }
        EXPECT_GT(closed, 60 * 4 * NearSight::kBins / 2) << "cells of " << size;
    }
}

// Points that are not cell centres, windows that reach near the map's edge, and grids whose lines
// are not the cells' edges: nothing is known.
TEST(NearSight, KnowsNothingWhereTheTablesDoNotHold)
{
    std::mt19937 random(45);
    const int side = 40;
    const int reach = NearSight::kReach;
    CellGrid plain = scatteredGrid(random, side, 16, 20);
    CellGrid mirrored = plain;
    mirrored.setMirrorMode(2);
    const std::vector<std::string> open(side, std::string(side, '.'));
    CellGrid oblong = worldtest::textGrid(open, 16, 8);
    CellGrid wider = worldtest::textGrid(open, 16, 16, side * 16 + 4, side * 16);
    worldtest::RectBlockedGrid ruled(plain);
    PathGrid plainGrid(&plain), mirroredGrid(&mirrored), oblongGrid(&oblong), widerGrid(&wider);
    NearSight near;
    const CCPoint middle = cellCentre(plainGrid, side / 2, side / 2);
    near.lookFrom(plainGrid, middle);
    EXPECT_TRUE(near.isKnown());
    EXPECT_TRUE(near.covers(middle.x - reach * 16, middle.y, middle.x + reach * 16, middle.y + 16));
    EXPECT_FALSE(near.covers(middle.x - reach * 16 - 1, middle.y, middle.x, middle.y));
    for (const CCPoint& from : {CCPoint(middle.x + 1, middle.y), CCPoint(middle.x, middle.y - 0.5f),
                                CCPoint(middle.x + 8, middle.y)})
    {
        near.lookFrom(plainGrid, from);
        EXPECT_FALSE(near.isKnown()) << from.x << "," << from.y;
        EXPECT_EQ(near.answer(CCPoint(from.x + 32, from.y)), NearSight::kUnknown);
    }
    // the window and its lines must lie a cell inside the edges
    for (int away : {reach, reach + 1})
    {
        for (const CCPoint& from : {cellCentre(plainGrid, away, side / 2),
                                    cellCentre(plainGrid, side - 1 - away, side / 2),
                                    cellCentre(plainGrid, side / 2, away),
                                    cellCentre(plainGrid, side / 2, side - 1 - away)})
        {
            near.lookFrom(plainGrid, from);
            EXPECT_FALSE(near.isKnown()) << from.x << "," << from.y;
        }
    }
    for (PathGrid* grid : std::vector<PathGrid*>{&mirroredGrid, &oblongGrid, &widerGrid, &ruled})
    {
        near.lookFrom(*grid, cellCentre(*grid, side / 2, side / 2));
        EXPECT_FALSE(near.isKnown());
    }
    // a point of the window that is not a whole number of cells away is not told
    near.lookFrom(plainGrid, middle);
    EXPECT_EQ(near.answer(CCPoint(middle.x + 17, middle.y)), NearSight::kUnknown);
    EXPECT_EQ(near.answer(CCPoint(middle.x + 16, middle.y + 0.25f)), NearSight::kUnknown);
    EXPECT_EQ(near.answer(CCPoint(middle.x + 16 * (reach + 1), middle.y)), NearSight::kUnknown);
    EXPECT_EQ(near.answer(middle), NearSight::kUnknown);
}
