#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"
#include "world/support/TestGrids.h"

USING_NS_CC;
using QZRM::CellGrid;
using QZRM::PathGrid;
using worldtest::textGrid;

namespace {

// Writes down every point whose blocking is asked.
class RecordingGrid : public PathGrid
{
public:
    explicit RecordingGrid(const CellGrid& grid)
        : PathGrid(&m_cells)
        , m_cells(grid)
    {}
    virtual bool isBlock(const CCPoint& point)
    {
        asked.push_back(point);
        return PathGrid::isBlock(point);
    }
    CellGrid m_cells;
    std::vector<CCPoint> asked;
};

} // namespace

TEST(CellGrid, PointsOnOrOutsideTheEdgeAreBlocked)
{
    CellGrid grid = textGrid({"...", "..."});
    EXPECT_FALSE(grid.isBlock(0.5f, 0.5f));
    EXPECT_FALSE(grid.isBlock(29.5f, 19.5f));
    for (const CCPoint& p : {CCPoint(0, 5), CCPoint(5, 0), CCPoint(30, 5), CCPoint(5, 20),
                             CCPoint(-1, 5), CCPoint(5, 21)})
    {
        EXPECT_TRUE(grid.isBlock(p.x, p.y)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(CellGrid().isBlock(5, 5));
}

TEST(CellGrid, CellBytesBlockFromOneTo127)
{
    const unsigned char cells[] = {0, 1, 0x7F, 0x80, 0xFF, 0x40};
    CellGrid grid;
    grid.init(10, 10, 1, 6, 60, 10, cells);
    const bool blocked[] = {false, true, true, false, false, true};
    for (unsigned column = 0; column < 6; ++column)
    {
        EXPECT_EQ(grid.isCellBlocked(column, 0), blocked[column]) << column;
        EXPECT_EQ(grid.isBlock(column * 10 + 5.0f, 5), blocked[column]) << column;
    }
}

TEST(CellGrid, NineColumnsTakeTwoBytesARow)
{
    std::vector<unsigned char> cells(18, 0);
    cells[8] = 1; // row 0, column 8
    CellGrid grid;
    grid.init(10, 10, 2, 9, 90, 20, cells.data());
    EXPECT_EQ(grid.bytesPerRow(), 2u);
    EXPECT_TRUE(grid.isCellBlocked(8, 0));
    EXPECT_FALSE(grid.isCellBlocked(8, 1));
    EXPECT_FALSE(grid.isCellBlocked(0, 1));
    // rows count from the top: row 0 lies at the top of the map
    EXPECT_TRUE(grid.isBlock(85, 15));
    EXPECT_FALSE(grid.isBlock(85, 5));
}

TEST(CellGrid, PointsBeyondTheLastCellAreBlocked)
{
    // a map larger than its cells
    CellGrid grid = textGrid({"..", ".."}, 10, 10, 50, 40);
    EXPECT_FALSE(grid.isBlock(15, 25));
    EXPECT_TRUE(grid.isBlock(25, 25)); // column 2
    EXPECT_TRUE(grid.isBlock(15, 15)); // row 2 from the top
}

// A grid whose map reaches far past its cells (2.67e9 pixels of eight one-pixel cells, as a
// damaged map file once claimed) answers -1 for a point past the last cell, mirrored or not,
// without converting a quotient beyond INT_MAX to an int.
TEST(CellGrid, QuotientsFarPastTheLastCellSaturate)
{
    const uint32_t far = 2670000000u;
    const unsigned char cells[32] = {};
    for (unsigned size : {1u, 3u})
    {
        for (int mode : {0, 1, 2, 3})
        {
            SCOPED_TRACE("cells of " + std::to_string(size) + ", mirror mode " +
                         std::to_string(mode));
            CellGrid wide;
            wide.init(size, size, 4, 8, far, 4 * size, cells);
            wide.setMirrorMode(mode);
            const float beyond = (mode & 1) ? 1.0f : 2.6e9f;
            EXPECT_EQ(wide.columnAt(beyond), -1);
            EXPECT_TRUE(wide.isBlock(beyond, 1.0f));

            CellGrid high;
            high.init(size, size, 4, 8, 8 * size, far, cells);
            high.setMirrorMode(mode);
            const float below = (mode & 2) ? 2.6e9f : 1.0f;
            EXPECT_EQ(high.rowAt(below), -1);
            EXPECT_TRUE(high.isBlock(1.0f, below));
        }
    }
}

// The column and row of a point are its coordinate divided by the cell size, truncated: on
// every float near the cell edges, a sixteenth of a pixel apart and beside them, for sizes that
// are powers of two and sizes that are not.
TEST(CellGrid, ColumnsAndRowsAreTheTruncatedQuotients)
{
    for (unsigned size : {1u, 2u, 3u, 10u, 16u, 32u, 48u, 64u})
    {
        const unsigned cells = 40;
        CellGrid grid;
        grid.init(size, size, cells, cells, cells * size, cells * size, NULL);
        const float side = static_cast<float>(cells * size);
        for (float v = 0.0625f; v < side; v += 0.0625f)
        {
            for (float w : {v, std::nextafter(v, 0.0f), std::nextafter(v, side)})
            {
                const float fsize = static_cast<float>(size);
                EXPECT_EQ(grid.columnAt(w), static_cast<int>(w / fsize)) << size << " at " << w;
                EXPECT_EQ(grid.rowAt(w), static_cast<int>((side - w) / fsize))
                    << size << " at " << w;
            }
        }
    }
}

TEST(CellGrid, MirrorModesTestTheMirroredCell)
{
    CellGrid grid = textGrid({"#...", "....", "...."}); // the top-left cell blocked
    const CCPoint topLeft(5, 25), topRight(35, 25), bottomLeft(5, 5), bottomRight(35, 5);
    const struct
    {
        int mode;
        CCPoint blockedAt;
    } cases[] = {{0, topLeft}, {1, topRight}, {2, bottomLeft}, {3, bottomRight}};
    for (const auto& c : cases)
    {
        grid.setMirrorMode(c.mode);
        for (const CCPoint& p : {topLeft, topRight, bottomLeft, bottomRight})
        {
            EXPECT_EQ(grid.isBlock(p.x, p.y), p.equals(c.blockedAt))
                << "mode " << c.mode << " at " << p.x << "," << p.y;
        }
    }
}

TEST(PathGrid, ConvertsBetweenPointsAndCells)
{
    CellGrid cells = textGrid({"....", "....", "...."}, 15, 10);
    PathGrid grid(&cells);
    EXPECT_TRUE(grid.cellToPoint(CCPoint(0, 0)).equals(CCPoint(7, 25)));
    EXPECT_TRUE(grid.cellToPoint(CCPoint(3, 2)).equals(CCPoint(52, 5)));
    EXPECT_TRUE(grid.pointToCell(CCPoint(7, 25)).equals(CCPoint(0, 0)));
    EXPECT_TRUE(grid.pointToCell(CCPoint(59.9f, 0.1f)).equals(CCPoint(3, 2)));

    PathGrid none;
    EXPECT_TRUE(none.isBlock(CCPoint(5, 5)));
    EXPECT_TRUE(none.pointToCell(CCPoint(50, 50)).equals(CCPointZero));
    EXPECT_TRUE(none.cellToPoint(CCPoint(2, 2)).equals(CCPointZero));
    EXPECT_TRUE(none.isBlockBetween(CCPoint(1, 1), CCPoint(40, 40)));
    EXPECT_EQ(none.getWalkableNeighbours(CCPoint(1, 1))->count(), 0u);
    enginetest::drainPool();
}

TEST(PathGrid, LineOfSightSamplesWhereTheSegmentCrossesGridLines)
{
    RecordingGrid grid(textGrid({"....", "....", "...."}));
    // inside one cell: one sample, at x = 10 on the line through both points, which is a
    // point on a vertical line only: the cells to its left and right are asked
    EXPECT_FALSE(grid.isBlockBetween(CCPoint(13, 13), CCPoint(15, 14)));
    ASSERT_EQ(grid.asked.size(), 2u);
    EXPECT_TRUE(grid.asked[0].equals(CCPoint(10, 16)));
    EXPECT_TRUE(grid.asked[1].equals(CCPoint(20, 16)));
    // the same inside a cell on the map's edge: the cell to the left lies on the edge
    EXPECT_TRUE(grid.isBlockBetween(CCPoint(3, 3), CCPoint(5, 4)));

    grid.asked.clear();
    EXPECT_FALSE(grid.isBlockBetween(CCPoint(3, 3), CCPoint(3, 3)));
    EXPECT_TRUE(grid.asked.empty());

    // a grid corner asks all four cells around it
    grid.asked.clear();
    grid.isBorderPointBlocked(CCPoint(20, 20));
    ASSERT_EQ(grid.asked.size(), 4u);
    EXPECT_TRUE(grid.asked[0].equals(CCPoint(10, 10)));
    EXPECT_TRUE(grid.asked[3].equals(CCPoint(20, 20)));

    // the first left cell answers for x = 10: a segment through a wall is blocked
    RecordingGrid walled(textGrid({"..#.", "..#.", "..#."}));
    EXPECT_TRUE(walled.isBlockBetween(CCPoint(5, 15), CCPoint(35, 15)));
    EXPECT_FALSE(walled.isBlockBetween(CCPoint(12, 15), CCPoint(19, 25)));
}

// A grid blocked by its cells alone reads them straight, in its own order; one with a rule of
// its own asks isBlock at each sample. Both must answer alike, for segments from one point in
// turn (the hints it leaves) and for single border points, also on grid lines, on their
// crossings and at the map's edge.
TEST(PathGrid, ReadingTheCellsStraightAnswersAsAskingEveryPoint)
{
    std::mt19937 random(11);
    for (unsigned cellSize : {16u, 10u, 2u})
    {
        const int side = 24;
        CellGrid cells = worldtest::scatteredGrid(random, side, cellSize, 20);
        PathGrid straight(&cells);
        RecordingGrid asking(cells);
        const float size = static_cast<float>(side * cellSize);
        std::uniform_real_distribution<float> anywhere(0, size);
        auto point = [&]() {
            // on a line, on a crossing, on whole pixels or on quarters
            auto coordinate = [&](int kind) {
                const float v = anywhere(random);
                return kind == 0 ? std::floor(v / cellSize) * cellSize
                                 : (kind == 1 ? std::floor(v) : std::floor(v * 4) / 4);
            };
            const int kind = static_cast<int>(random() % 4);
            return CCPoint(coordinate(kind == 3 ? 0 : kind), coordinate(kind % 2 ? 0 : 2));
        };
        for (int n = 0; n < 300; ++n)
        {
            const CCPoint from = point();
            QZRM::SightHint hint;
            for (int k = 0; k < 30; ++k)
            {
                const CCPoint to = point();
                ASSERT_EQ(straight.isBlockBetween(from, to, hint), asking.isBlockBetween(from, to))
                    << "cells of " << cellSize << ", from (" << from.x << "," << from.y << ") to ("
                    << to.x << "," << to.y << ")";
                ASSERT_EQ(straight.isBorderPointBlocked(to), asking.isBorderPointBlocked(to))
                    << "cells of " << cellSize << " at (" << to.x << "," << to.y << ")";
            }
            asking.asked.clear();
        }
    }
}

TEST(PathGrid, TheFreeCellBoxHoldsEveryFreeCell)
{
    for (int mode = 0; mode < 4; ++mode)
    {
        CellGrid cells = textGrid({"....", "....", "...."}, 7, 5, 40, 23);
        cells.setMirrorMode(mode);
        PathGrid grid(&cells);
        int minColumn, minRow, maxColumn, maxRow;
        ASSERT_TRUE(grid.freeCellBox(minColumn, minRow, maxColumn, maxRow));
        for (int row = -10; row < 20; ++row)
        {
            for (int column = -10; column < 20; ++column)
            {
                if (grid.isCellFree(column, row))
                {
                    EXPECT_TRUE(column >= minColumn && column <= maxColumn && row >= minRow &&
                                row <= maxRow)
                        << "mode " << mode << " cell " << column << "," << row;
                }
            }
        }
    }
    PathGrid none;
    int a, b, c, d;
    EXPECT_FALSE(none.freeCellBox(a, b, c, d));
}
