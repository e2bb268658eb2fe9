#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"
#include "world/path/NearSight.h"
#include "world/path/SightSweep.h"
#include "world/support/TestGrids.h"

USING_NS_CC;
using QZRM::CellGrid;
using QZRM::PathGrid;
using QZRM::SightSweep;

namespace {

using worldtest::scatteredGrid;

float quarterPixel(float v)
{
    return std::floor(v * 4) / 4;
}

std::string segment(const CCPoint& from, const CCPoint& to)
{
    return "from (" + std::to_string(from.x) + "," + std::to_string(from.y) + ") to (" +
           std::to_string(to.x) + "," + std::to_string(to.y) + ")";
}

// Points a test is most easily wrong about: cell centres, the grid's lines and their
// crossings, a pixel from them, quarter pixels anywhere, and beyond the map's edges.
class PointMaker
{
public:
    PointMaker(std::mt19937& random, const CellGrid& cells)
        : m_random(random)
        , m_size(static_cast<float>(cells.cellWidth()))
        , m_width(static_cast<float>(cells.mapWidth()))
        , m_height(static_cast<float>(cells.mapHeight()))
    {}

    CCPoint anywhere() { return CCPoint(coordinate(m_width), coordinate(m_height)); }

    // The centre of a cell, as the path finder's waypoints stand.
    CCPoint centre()
    {
        const float column = static_cast<float>(uniform(0, static_cast<int>(m_width / m_size) - 1));
        const float row = static_cast<float>(uniform(0, static_cast<int>(m_height / m_size) - 1));
        return CCPoint(static_cast<float>(static_cast<int>(column * m_size + m_size * 0.5f)),
                       static_cast<float>(static_cast<int>(row * m_size + m_size * 0.5f)));
    }

    // A point whose differences from another are equal, or nearly, or zero, or nearly.
    CCPoint along(const CCPoint& from)
    {
        const float d =
            static_cast<float>(uniform(-static_cast<int>(m_width), static_cast<int>(m_width)));
        const float offsets[] = {0, 0.25f, -0.25f, 0.5f, 1, -1, 0.75f, 16};
        const float off = offsets[uniform(0, 7)];
        switch (uniform(0, 3))
        {
        case 0:
            return CCPoint(from.x + d, from.y + off);
        case 1:
            return CCPoint(from.x + off, from.y + d);
        case 2:
            return CCPoint(from.x + d, from.y + d + off);
        default:
            return CCPoint(from.x + d, from.y - d + off);
        }
    }

private:
    int uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    float coordinate(float extent)
    {
        const int cells = static_cast<int>(extent / m_size);
        const float cell = static_cast<float>(uniform(0, cells - 1)) * m_size;
        switch (uniform(0, 6))
        {
        case 0: // a centre, truncated as the path finder's
            return static_cast<float>(static_cast<int>(cell + m_size * 0.5f));
        case 1: // a line
            return cell;
        case 2: // a pixel beside a line
            return cell + (uniform(0, 1) ? 1.0f : -1.0f);
        case 3: // beyond the edges
            return static_cast<float>(uniform(-40, 40)) + (uniform(0, 1) ? 0 : extent);
        default:
            return quarterPixel(std::uniform_real_distribution<float>(0, extent)(m_random));
        }
    }

    std::mt19937& m_random;
    float m_size;
    float m_width;
    float m_height;
};

} // namespace

// What the sweep hides the sight test must find blocked, from points anywhere to points
// anywhere, asked in any order; and on scattered walls it hides most far points.
TEST(SightSweep, HidesOnlyBlockedSegments)
{
    std::mt19937 random(31);
    const struct
    {
        unsigned cellSize;
        int density;
        int side;
    } cases[] = {{16, 20, 96}, {16, 30, 96}, {10, 10, 96}, {2, 25, 96}, {32, 15, 64},
                 {16, 30, 6},  {16, 45, 9},  {8, 35, 12},  {7, 20, 40}, {16, 60, 40}};
    for (const auto& c : cases)
    {
        CellGrid cells = scatteredGrid(random, c.side, c.cellSize, c.density);
        PathGrid grid(&cells);
        PointMaker points(random, cells);
        int far = 0, hidden = 0;
        SightSweep sweep;
        QZRM::NearSight near;
        for (int n = 0; n < 300; ++n)
        {
            const CCPoint from = n % 2 ? points.centre() : points.anywhere();
            near.lookFrom(grid, from);
            sweep.lookFrom(grid, from, n % 2 ? &near : NULL);
            for (int k = 0; k < 80; ++k)
            {
                const CCPoint to = k % 3 == 0   ? points.centre()
                                   : k % 3 == 1 ? points.anywhere()
                                                : points.along(from);
                const bool hides = sweep.hides(to);
                const bool blocked = grid.isBlockBetween(from, to);
                ASSERT_TRUE(!hides || blocked)
                    << "cells of " << c.cellSize << ", " << segment(from, to);
                if (blocked && ccpDistance(from, to) > 12 * c.cellSize + 100)
                {
                    ++far;
                    hidden += hides ? 1 : 0;
                }
            }
        }
        if (c.density >= 20 && c.cellSize > 2 && c.side >= 64)
        {
            EXPECT_GT(hidden, far * 9 / 10) << "cells of " << c.cellSize;
        }
    }
}

// A box the sweep hides holds only points the sight test finds blocked: its corners, its
// edges, points inside, and the points in it along the point's row, column and diagonals.
TEST(SightSweep, HiddenBoxesHoldOnlyBlockedSegments)
{
    std::mt19937 random(33);
    const struct
    {
        unsigned cellSize;
        int density;
    } cases[] = {{16, 20}, {16, 30}, {8, 25}, {32, 15}, {5, 20}};
    for (const auto& c : cases)
    {
        CellGrid cells = scatteredGrid(random, 64, c.cellSize, c.density);
        PathGrid grid(&cells);
        PointMaker points(random, cells);
        std::uniform_real_distribution<float> unit(0, 1);
        const float size = static_cast<float>(c.cellSize);
        int hiddenBoxes = 0;
        SightSweep sweep;
        QZRM::NearSight near;
        for (int n = 0; n < 300; ++n)
        {
            const CCPoint from = n % 2 ? points.centre() : points.anywhere();
            near.lookFrom(grid, from);
            sweep.lookFrom(grid, from, n % 2 ? &near : NULL);
            for (int k = 0; k < 40; ++k)
            {
                const CCPoint corner = k % 2 ? points.anywhere() : points.along(from);
                const float width = quarterPixel(unit(random) * 6 * size);
                const float height = quarterPixel(unit(random) * 6 * size);
                const float left = corner.x - (k % 3 == 0 ? width / 2 : 0);
                const float bottom = corner.y - (k % 5 == 0 ? height / 2 : 0);
                const float right = left + width, top = bottom + height;
                if (!sweep.hidesBox(left, bottom, right, top))
                {
                    continue;
                }
                ++hiddenBoxes;
                auto check = [&](float x, float y) {
                    if (x < left || x > right || y < bottom || y > top)
                    {
                        return;
                    }
                    ASSERT_TRUE(grid.isBlockBetween(from, CCPoint(x, y)))
                        << "cells of " << c.cellSize << ", " << segment(from, CCPoint(x, y))
                        << " in a hidden box";
                };
                for (int m = 0; m < 24; ++m)
                {
                    const float u = m < 4 ? static_cast<float>(m % 2) : unit(random);
                    const float v = m < 4 ? static_cast<float>(m / 2) : unit(random);
                    check(std::min(quarterPixel(left + u * width), right),
                          std::min(quarterPixel(bottom + v * height), top));
                }
                // the row, the column and the diagonals through the point, and beside them
                for (float off = -1.5f; off <= 1.5f; off += 0.25f)
                {
                    for (float t = 0; t <= 1; t += 1.0f / 32)
                    {
                        const float x = quarterPixel(left + t * width);
                        const float y = quarterPixel(bottom + t * height);
                        check(x, from.y + off);
                        check(from.x + off, y);
                        check(x, from.y + (x - from.x) + off);
                        check(x, from.y - (x - from.x) + off);
                    }
                }
            }
        }
        EXPECT_GT(hiddenBoxes, 300) << "cells of " << c.cellSize;
    }
}

// Mirrored maps, maps not made of whole cells, cells that are not square and grids with rules
// of their own: nothing is hidden.
TEST(SightSweep, HidesNothingWhereTheLinesAreNotTheCellsEdges)
{
    std::mt19937 random(8);
    CellGrid mirrored = scatteredGrid(random, 40, 16, 40);
    mirrored.setMirrorMode(1);
    const std::vector<std::string> walls(40, std::string(40, '#'));
    CellGrid wider = worldtest::textGrid(walls, 16, 16, 40 * 16 + 5, 40 * 16);
    CellGrid oblong = worldtest::textGrid(walls, 16, 8);
    worldtest::RectBlockedGrid ruled(worldtest::textGrid(walls, 16, 16));
    CellGrid square = worldtest::textGrid(walls, 16, 16);
    PathGrid mirroredGrid(&mirrored), widerGrid(&wider), oblongGrid(&oblong), squareGrid(&square);
    auto hidesAny = [](PathGrid& grid) {
        SightSweep sweep;
        sweep.lookFrom(grid, CCPoint(200, 150));
        return sweep.hides(CCPoint(20, 30)) || sweep.hides(CCPoint(390, 310)) ||
               sweep.hidesBox(10, 20, 30, 40);
    };
    for (PathGrid* grid : std::vector<PathGrid*>{&mirroredGrid, &widerGrid, &oblongGrid, &ruled})
    {
        EXPECT_FALSE(hidesAny(*grid));
    }
    // where they are, the same cells hide
    EXPECT_TRUE(hidesAny(squareGrid));
}

// Near the map's edges every sample on a line at or past the edge is blocked, and the lines
// before it are not: from cell centres a few cells from each edge, the sweep hides only what
// the test finds blocked, on every half pixel out to the edge and past it, with and without
// the cells around the point known.
TEST(SightSweep, TheMapsEdgesCloseNoLinesBeforeThem)
{
    std::mt19937 random(43);
    CellGrid cells = scatteredGrid(random, 40, 16, 8);
    PathGrid grid(&cells);
    QZRM::NearSight near;
    SightSweep sweep;
    int hidden = 0;
    for (int away = 1; away <= QZRM::NearSight::kReach + 5; ++away)
    {
        for (int edge = 0; edge < 4; ++edge)
        {
            // the centre of the cell `away` cells from the edge, half way along it
            const int column = edge == 0 ? away : edge == 1 ? 39 - away : 20;
            const int row = edge == 2 ? away : edge == 3 ? 39 - away : 20;
            const CCPoint from = worldtest::cellCentre(grid, column, row);
            for (int withNear = 0; withNear < 2; ++withNear)
            {
                near.lookFrom(grid, from);
                sweep.lookFrom(grid, from, withNear ? &near : NULL);
                for (float out = 0.5f; out <= 16 * (away + 2); out += 0.5f)
                {
                    for (float across : {0.0f, 3.5f, -7.0f, 16.0f})
                    {
                        const CCPoint to =
                            edge < 2 ? CCPoint(from.x + (edge == 0 ? -out : out), from.y + across)
                                     : CCPoint(from.x + across, from.y + (edge == 2 ? out : -out));
                        const bool hides = sweep.hides(to);
                        ASSERT_TRUE(!hides || grid.isBlockBetween(from, to))
                            << segment(from, to) << (withNear ? " with the cells around" : "");
                        hidden += hides ? 1 : 0;
                    }
                }
            }
        }
    }
    EXPECT_GT(hidden, 1000);
}

// A test whose difference across truncates to 0 samples the point's own row (column) rather
// than its slope's: from a point on the edge the truncation of the samples turns on, a box of
// targets less than a pixel beside the point's row, whose slopes would sample the blocked row
// below well before the box, is not hidden where the row itself is open.
TEST(SightSweep, BoxesBesideThePointsRowTakeItsSamples)
{
    std::vector<std::string> rows(20, std::string(20, '.'));
    // the row below the point's, from the third column right of it on
    for (int column = 8; column < 20; ++column)
    {
        rows[11][column] = '#';
    }
    // and the column left of the point's, from the third row above it on
    for (int row = 0; row < 7; ++row)
    {
        rows[row][4] = '#';
    }
    CellGrid cells = worldtest::textGrid(rows, 16, 16);
    PathGrid grid(&cells);
    // y = 16 * 9 + 1 holds the truncated y of row 10 from the top; just below it, row 11's
    const CCPoint alongRow(88, 16 * 9 + 1);
    // x = 16 * 5 starts column 5, a quarter pixel on the point; just left of the line, column 4
    const CCPoint alongColumn(16 * 5 + 0.25f, 168);
    QZRM::NearSight near;
    SightSweep sweep;
    for (int withNear = 0; withNear < 2; ++withNear)
    {
        near.lookFrom(grid, alongRow);
        sweep.lookFrom(grid, alongRow, withNear ? &near : NULL);
        ASSERT_FALSE(grid.isBlockBetween(alongRow, CCPoint(alongRow.x + 150, alongRow.y - 0.5f)));
        ASSERT_TRUE(grid.isBlockBetween(alongRow, CCPoint(alongRow.x + 150, alongRow.y - 1.5f)));
        EXPECT_FALSE(sweep.hidesBox(alongRow.x + 120, alongRow.y - 0.9f, alongRow.x + 180,
                                    alongRow.y - 0.6f));
        EXPECT_FALSE(sweep.hides(CCPoint(alongRow.x + 150, alongRow.y - 0.75f)));
        near.lookFrom(grid, alongColumn);
        sweep.lookFrom(grid, alongColumn, withNear ? &near : NULL);
        ASSERT_FALSE(
            grid.isBlockBetween(alongColumn, CCPoint(alongColumn.x - 0.5f, alongColumn.y + 130)));
        ASSERT_TRUE(
            grid.isBlockBetween(alongColumn, CCPoint(alongColumn.x - 1.5f, alongColumn.y + 130)));
        EXPECT_FALSE(sweep.hidesBox(alongColumn.x - 0.9f, alongColumn.y + 110, alongColumn.x - 0.6f,
                                    alongColumn.y + 140));
        EXPECT_FALSE(sweep.hides(CCPoint(alongColumn.x - 0.75f, alongColumn.y + 130)));
    }
}
