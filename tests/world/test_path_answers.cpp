// The path finder's answers, recorded: generated grids from a fixed seed, every search's cells
// and every getPath's waypoints folded into one digest per kind of grid. A change that makes the
// finder faster must leave every digest as it is; a digest that moves means some path moved.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "world/path/CellSearch.h"
#include "world/path/SearchPath.h"
#include "world/path/ShortestPathStep.h"
#include "world/support/TestGrids.h"

// Draws grids and pairs of points from a seeded generator, runs the cell search and the path
// finder on each pair, and compares digests of the results with recorded ones. The grid and point
// builders draw from one stream of numbers, so adding, dropping or reordering a draw changes all
// later inputs, and with them the digests, even with the finder untouched. Searches and paths have
// separate digests, which tells which of the two moved. The second test spells out small answers
// as waypoints, since a digest cannot show what changed.
USING_NS_CC;
using QZRM::CellGrid;
using QZRM::PathGrid;
using QZRM::SearchPath;
using QZRM::ShortestPathStep;
using worldtest::cellCentre;
using worldtest::textGrid;

namespace {

// A generator of our own: its numbers are the same with every standard library.
class Dice
{
public:
    explicit Dice(uint64_t seed)
        : m_state(seed)
    {}

    uint64_t next()
    {
        // This is SplitMix64: the state advances by a fixed odd step, and a copy of it is mixed
        // into the result. The unsigned arithmetic wraps at 64 bits.
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    int between(int low, int high)
    {
        // Both ends are included: between(0, 9) takes next() % 10. high must not be below low, as
        // high = low - 1 would divide by 0.
        return low + static_cast<int>(next() % static_cast<uint64_t>(high - low + 1));
    }

private:
    uint64_t m_state;
};

// A 64-bit FNV-1a hash. Order counts: the same cells in another order give another value.
class Digest
{
public:
    Digest()
        : m_value(0xCBF29CE484222325ull)
    {}

    void add(uint32_t word)
    {
        for (int i = 0; i < 4; ++i)
        {
            // Bytes go in lowest first, taken by shifting, so the value does not depend on the
            // machine's byte order.
            m_value = (m_value ^ ((word >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
        }
    }
    void add(float value)
    {
        // The exact bits count, so a waypoint that differs only in a float's last bit moves the
        // digest, and so does -0 in place of 0.
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    void add(int value) { add(static_cast<uint32_t>(value)); }

    uint64_t value() const { return m_value; }

private:
    uint64_t m_value;
};

struct GridShape
{
    int minSide, maxSide;
    bool oddMaps; // maps smaller or larger than their cells, cells of other shapes, mirrors
    // The upper limit of the chance, in percent, that a cell is blocked.
    int maxDensity;
};

CellGrid generatedGrid(Dice& dice, const GridShape& shape)
{
    static const unsigned kCellSizes[] = {1, 3, 7, 10, 16, 32};
    const unsigned columns = static_cast<unsigned>(dice.between(shape.minSide, shape.maxSide));
    const unsigned rows = static_cast<unsigned>(dice.between(shape.minSide, shape.maxSide));
    const unsigned cellWidth = shape.oddMaps ? kCellSizes[dice.between(0, 5)] : 16;
    // About a third of the odd grids draw a height of their own, which may still equal the width.
    // The && stops plain shapes from using up a draw here.
    const unsigned cellHeight =
        shape.oddMaps && dice.between(0, 2) == 0 ? kCellSizes[dice.between(0, 5)] : cellWidth;
    const int density = dice.between(0, shape.maxDensity);
    std::vector<unsigned char> bytes(static_cast<size_t>(columns) * rows);
    for (unsigned char& byte : bytes)
    {
        byte = dice.between(0, 99) < density ? 1 : 0;
    }
    int width = static_cast<int>(columns * cellWidth);
    int height = static_cast<int>(rows * cellHeight);
    if (shape.oddMaps)
    {
        // The map may be up to 2 cells smaller or larger than its cells. One column of 16 pixels
        // less 2 cells would be -16, so the size is held at 1 pixel or more.
        width = std::max(1, width + dice.between(-2, 2) * static_cast<int>(cellWidth));
        height = std::max(1, height + dice.between(-2, 2) * static_cast<int>(cellHeight));
    }
    CellGrid cells;
    cells.init(cellWidth, cellHeight, rows, columns, static_cast<uint32_t>(width),
               static_cast<uint32_t>(height), bytes.data());
    if (shape.oddMaps && dice.between(0, 3) == 0)
    {
        cells.setMirrorMode(dice.between(1, 3));
    }
    return cells;
}

// A point anywhere on the map (in quarter pixels), now and then on or beyond its edge.
CCPoint generatedPoint(Dice& dice, const CellGrid& cells)
{
    const int width = static_cast<int>(cells.mapWidth());
    const int height = static_cast<int>(cells.mapHeight());
    if (dice.between(0, 9) == 0)
    {
        return CCPoint(static_cast<float>(dice.between(-2, width + 2)),
                       static_cast<float>(dice.between(-2, height + 2)));
    }
    // Stays inside the map: at a width of 16 the draw ends at 63, which is 15.75. Quarters are
    // exact in a float.
    return CCPoint(static_cast<float>(dice.between(0, width * 4 - 1)) / 4,
                   static_cast<float>(dice.between(0, height * 4 - 1)) / 4);
}

void addSearch(Digest& digest, PathGrid& grid, const CCPoint& source, const CCPoint& target)
{
    const CCPoint from = grid.pointToCell(source);
    const CCPoint to = grid.pointToCell(target);
    const QZRM::Cell start = {static_cast<int>(from.x), static_cast<int>(from.y)};
    const QZRM::Cell goal = {static_cast<int>(to.x), static_cast<int>(to.y)};
    std::vector<QZRM::Cell> cells;
    QZRM::SearchTimer timer;
    digest.add(static_cast<int>(QZRM::CellSearch::run(grid, start, goal, timer, cells)));
    // The count goes in ahead of the cells, so a cell cannot slip from the end of one search to
    // the start of the next unnoticed.
    digest.add(static_cast<int>(cells.size()));
    for (const QZRM::Cell& cell : cells)
    {
        digest.add(cell.column);
        digest.add(cell.row);
    }
}

bool addPath(Digest& digest, PathGrid& grid, const CCPoint& source, const CCPoint& target)
{
    CCArray* path = SearchPath::getPath(&grid, source, target, false);
    // No path goes in as -1, apart from a path of 0 steps, which the return value counts as found.
    digest.add(path ? static_cast<int>(path->count()) : -1);
    for (unsigned int i = 0; path && i < path->count(); ++i)
    {
        ShortestPathStep* step = static_cast<ShortestPathStep*>(path->objectAtIndex(i));
        digest.add(step->getMapPosition().x);
        digest.add(step->getMapPosition().y);
        digest.add(step->getDistance());
        digest.add(step->getDirection());
    }
    return path != NULL;
}

struct Answers
{
    uint64_t searches;
    uint64_t paths;
    // The number of pairs that got a path. Unlike a digest, it hints at how large a change is.
    int found;
};

// Grids of one shape, each searched between a few points, over a plain grid or one that
// also blocks rectangles (the generic kind, whose blocking only its own test knows).
Answers answersOn(uint64_t seed, int grids, const GridShape& shape, bool rectangles)
{
    Dice dice(seed);
    Digest searches, paths;
    int found = 0;
    gctest::LogCapture log; // searches without a route say so
    for (int n = 0; n < grids; ++n)
    {
        // Holds the cells in both modes. Without rectangles it is only their owner, and the plain
        // grid below points into it, so it must live as long as the searches.
        worldtest::RectBlockedGrid grid(generatedGrid(dice, shape));
        const CellGrid& cells = grid.m_cells;
        for (int r = rectangles ? dice.between(1, 3) : 0; r > 0; --r)
        {
            // A rectangle is up to 3 cells long each way and may start at the map's edge, so parts
            // of it can lie outside.
            grid.rects.push_back(CCRect(
                static_cast<float>(dice.between(0, static_cast<int>(cells.mapWidth()))),
                static_cast<float>(dice.between(0, static_cast<int>(cells.mapHeight()))),
                static_cast<float>(dice.between(1, static_cast<int>(cells.cellWidth()) * 3)),
                static_cast<float>(dice.between(1, static_cast<int>(cells.cellHeight()) * 3))));
        }
        PathGrid plain(&cells);
        PathGrid& searched = rectangles ? static_cast<PathGrid&>(grid) : plain;
        for (int pair = 0; pair < 6; ++pair)
        {
            const CCPoint source = generatedPoint(dice, cells);
            const CCPoint target = generatedPoint(dice, cells);
            addSearch(searches, searched, source, target);
            found += addPath(paths, searched, source, target) ? 1 : 0;
        }
        // The paths are already folded into the digest, so they can go now instead of piling up
        // over hundreds of grids.
        enginetest::drainPool();
    }
    return Answers{searches.value(), paths.value(), found};
}

std::vector<CCPoint> waypointsOf(CCArray* path)
{
    std::vector<CCPoint> points;
    for (unsigned int i = 0; path && i < path->count(); ++i)
    {
        // Positions are copied out, so the list outlives the pool's steps. A NULL path gives an
        // empty list.
        points.push_back(static_cast<ShortestPathStep*>(path->objectAtIndex(i))->getMapPosition());
    }
    return points;
}

class PathAnswersTest : public ::testing::Test
{
protected:
    void TearDown() override { enginetest::drainPool(); }
};

} // namespace

TEST_F(PathAnswersTest, GeneratedGridsGiveTheRecordedAnswers)
{
    const struct
    {
        const char* name;
        uint64_t seed;
        int grids;
        GridShape shape;
        bool rectangles;
        // Holds searches, paths and found in that order; found is out of 6 pairs a grid, so 1686
        // of 400 * 6 = 2400 in the first case.
        Answers expected;
    } cases[] = {
        {"small square cells",
         1,
         400,
         {2, 40, false, 40},
         false,
         {0xf31beb2fcdaf5b60ull, 0xbb84fba338beed7cull, 1686}},
        {"odd maps and mirrors",
         2,
         400,
         {1, 40, true, 40},
         false,
         {0xc19f9a3edee7abf9ull, 0x0e0486e2a934f1e0ull, 1317}},
        {"rectangles blocking points",
         3,
         200,
         {2, 40, true, 35},
         true,
         {0xc556489287bc4bf0ull, 0x7259862987c3c493ull, 665}},
        {"large fields",
         4,
         24,
         {120, 200, false, 30},
         false,
         {0x347e949147550ebdull, 0x962d43ce36524065ull, 126}},
    };
    for (const auto& c : cases)
    {
        // Each case starts its own generator from its seed, so adding or moving a case leaves the
        // other digests alone.
        const Answers answers = answersOn(c.seed, c.grids, c.shape, c.rectangles);
        EXPECT_EQ(answers.searches, c.expected.searches)
            << c.name << ": searches 0x" << std::hex << answers.searches;
        EXPECT_EQ(answers.paths, c.expected.paths)
            << c.name << ": paths 0x" << std::hex << answers.paths;
        EXPECT_EQ(answers.found, c.expected.found) << c.name;
    }
}

// A few answers written out, for a reader to follow by hand.
TEST_F(PathAnswersTest, DrawnGridsGiveTheRecordedWaypoints)
{
    // Cells are 10 pixels wide, rows are drawn from the top and y grows upwards, so column 2, row
    // 2 of the first grid is at (25, 25). The blocked column 3 in its last row sends the route
    // right to (75, 25), down through the gap in column 7 and back left to (45, 5). The source is
    // not among the waypoints. In the second grid the first leg runs from (5, 55) straight to (15,
    // 15): waypoints need not be neighbouring cells.
    const struct
    {
        std::vector<std::string> rows;
        int sourceColumn, sourceRow, targetColumn, targetRow;
        std::vector<CCPoint> expected;
    } cases[] = {
        {{
             "..........",
             ".########.",
             ".#......#.",
             ".#.####.#.",
             "...#......",
         },
         2,
         2,
         4,
         4,
         {CCPoint(75, 25), CCPoint(75, 15), CCPoint(75, 5), CCPoint(45, 5)}},
        {{
             "............",
             "..#.....#...",
             "..#..#..#.#.",
             "..#..#....#.",
             ".....#..#...",
             "..#..#..#.#.",
         },
         0,
         0,
         11,
         5,
         {CCPoint(15, 15), CCPoint(35, 15), CCPoint(45, 45), CCPoint(65, 45), CCPoint(75, 25),
          CCPoint(115, 15), CCPoint(115, 5)}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rows[0]);
        CellGrid cells = textGrid(c.rows);
        PathGrid grid(&cells);
        const std::vector<CCPoint> path =
            waypointsOf(SearchPath::getPath(&grid, cellCentre(grid, c.sourceColumn, c.sourceRow),
                                            cellCentre(grid, c.targetColumn, c.targetRow), false));
        std::string text;
        for (const CCPoint& p : path)
        {
            text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
        }
        EXPECT_EQ(path.size(), c.expected.size()) << text;
        // Lists of different lengths would be indexed past the end of the shorter one below;
        // continue still lets the other drawing run.
        if (path.size() != c.expected.size())
            continue;
        for (size_t i = 0; i < path.size(); ++i)
        {
            EXPECT_TRUE(path[i].equals(c.expected[i])) << text;
        }
    }
}
