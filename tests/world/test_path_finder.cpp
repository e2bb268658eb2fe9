/*
 * Checks the path search against hand-worked cases and against slower searches that follow the
 * same rules. SearchPath::getPath is tested end to end, from two map points to thinned waypoints
 * with distance and direction, while CellSearch::run is tested one step earlier, on the raw list
 * of cells. The expected answers come from ReferencePathFinder or, on the widest grids, from
 * rulesCells below. Random grids use fixed seeds, and the random tests drain the pool between
 * grids as well as at teardown. The last tests drive the clock by hand, so time limits and
 * slow-search messages can be checked without waiting.
 */
#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <sstream>

#include "base/Clock.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "world/path/CellSearch.h"
#include "world/path/PathFindUnit.h"
#include "world/path/SearchPath.h"
#include "world/path/ShortestPathStep.h"
#include "world/support/ReferencePathFinder.h"
#include "world/support/TestGrids.h"

USING_NS_CC;
using QZRM::Cell;
using QZRM::CellGrid;
using QZRM::CellSearch;
using QZRM::PathGrid;
using QZRM::SearchPath;
using QZRM::ShortestPathStep;
using worldtest::cellCentre;
using worldtest::ReferencePathFinder;
using worldtest::ReferenceWaypoint;
using worldtest::textGrid;

namespace {

// A plain copy of one returned step, so that tests can compare and print paths without going back
// to the CCArray.
struct Waypoint
{
    CCPoint point;
    float distance;
    int direction;
};

// A null path gives an empty vector, so callers read "no path" as empty(). The cast is unchecked:
// every element of the array must be a ShortestPathStep.
std::vector<Waypoint> waypoints(CCArray* path)
{
    std::vector<Waypoint> result;
    for (unsigned int i = 0; path && i < path->count(); ++i)
    {
        ShortestPathStep* step = static_cast<ShortestPathStep*>(path->objectAtIndex(i));
        result.push_back({step->getMapPosition(), step->getDistance(), step->getDirection()});
    }
    return result;
}

// Prints the points only. When a distance or direction differs, the two printed paths can look the
// same.
std::string describe(const std::vector<Waypoint>& path)
{
    std::ostringstream out;
    for (const Waypoint& w : path)
        out << "(" << w.point.x << "," << w.point.y << ") ";
    return out.str();
}

std::string describe(const std::vector<ReferenceWaypoint>& path)
{
    std::ostringstream out;
    for (const ReferenceWaypoint& w : path)
        out << "(" << w.point.x << "," << w.point.y << ") ";
    return out.str();
}

class PathFinderTest : public ::testing::Test
{
protected:
    // gtest calls this even when an ASSERT has left the test body early, so objects pooled by a
    // failed test do not stay for the next one.
    void TearDown() override { enginetest::drainPool(); }
};

// The search's rules written out plainly over text rows ('#' blocked), for grids too large for
// the reference's lists: a queue on F, the newest first among equal F; the neighbours up,
// left, down, right, then the diagonals whose two sides are free; moves of 10; the estimate
// fourteen times the squared distance in float; closed cells never opened again.
bool rulesCells(const std::vector<std::string>& rows, const QZRM::Cell& start,
                const QZRM::Cell& target, std::vector<QZRM::Cell>& cells)
{
    // Needs at least one row, and all rows as long as the first. On success the cells leave out
    // the start and end with the target, so start equal to target gives true and an empty list. On
    // failure the caller's list is left as it was.
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
    // The bounds are tested before the row is indexed, so callers may ask about cells one step
    // outside the grid and get "not free".
    auto free = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < width && r < height && rows[r][c] != '#';
    };
    // Three columns and four rows away gives (9 + 16) * 14 = 350, against 10 for a move. The
    // estimate far outweighs the cost so far, so the route found need not be the shortest; the
    // search under test has to make the same choices, not better ones.
    auto estimate = [&](int c, int r) {
        const float dx = static_cast<float>(c) - static_cast<float>(target.column);
        const float dy = static_cast<float>(r) - static_cast<float>(target.row);
        return static_cast<int>((dx * dx + dy * dy) * 14);
    };
    struct Open
    {
        int f;
        unsigned sequence;
        int cell;
        // std::priority_queue puts the greatest element on top, so "less" here means "expanded
        // later": a larger F, or the same F with a smaller sequence number. With F 80 pushed as
        // number 1 and again as number 2, number 2 comes out first.
        bool operator<(const Open& o) const
        {
            return f > o.f || (f == o.f && sequence < o.sequence);
        }
    };
    std::priority_queue<Open> open;
    // -1 in g marks a cell not reached yet. The declarators are initialised from left to right, so
    // g already has its size when parent is built from it.
    std::vector<int> g(static_cast<size_t>(width * height), -1), parent(g.size(), -1);
    std::vector<bool> closed(g.size(), false);
    unsigned sequence = 0;
    int current = start.row * width + start.column;
    closed[current] = true;
    g[current] = 0;
    const int goal = target.row * width + target.column;
    while (current != goal)
    {
        const int c = current % width, r = current / width;
        auto offer = [&](int nc, int nr) {
            const int next = nr * width + nc;
            // An equal cost is refused too, so the first parent to offer a given cost keeps the
            // cell. Accepting ties would change the parents and also give the cell a newer
            // sequence number, which alters the order among equal F.
            if (closed[next] || (g[next] >= 0 && g[current] + 10 >= g[next]))
                return;
            g[next] = g[current] + 10;
            parent[next] = current;
            // A cell reached again at a lower cost is pushed a second time, as the queue cannot
            // change an entry in place. The older entry stays behind with its higher F and is
            // dropped when it is popped.
            open.push(Open{g[next] + estimate(nc, nr), ++sequence, next});
        };
        // All four sides are looked up first because each diagonal depends on two of them. The
        // order of the offers below is part of the rules: it sets the sequence numbers and so
        // decides ties.
        const bool up = free(c, r - 1), left = free(c - 1, r), down = free(c, r + 1),
                   right = free(c + 1, r);
        if (up)
            offer(c, r - 1);
        if (left)
            offer(c - 1, r);
        if (down)
            offer(c, r + 1);
        if (right)
            offer(c + 1, r);
        if (up && left && free(c - 1, r - 1))
            offer(c - 1, r - 1);
        if (left && down && free(c - 1, r + 1))
            offer(c - 1, r + 1);
        if (down && right && free(c + 1, r + 1))
            offer(c + 1, r + 1);
        if (up && right && free(c + 1, r - 1))
            offer(c + 1, r - 1);
        // Skips leftover entries of cells that have been closed through a cheaper one. An empty
        // queue means that everything reachable has been expanded without meeting the goal.
        do
        {
            if (open.empty())
                return false;
            current = open.top().cell;
            open.pop();
        } while (closed[current]);
        closed[current] = true;
    }
    cells.clear();
    // The parents lead from the goal back to the start, so each cell goes in at the front to leave
    // the list in walking order. The start has no parent and ends the loop.
    for (int cell = goal; cell != start.row * width + start.column; cell = parent[cell])
        cells.insert(cells.begin(), QZRM::Cell{cell % width, cell / width});
    return true;
}

} // namespace

TEST_F(PathFinderTest, NeighbouringCellsGiveOneWaypointAtTheTarget)
{
    CellGrid cells = textGrid({".....", ".....", "....."});
    PathGrid grid(&cells);
    const CCPoint source(13, 14);
    const CCPoint target(26, 17); // the cell to the right
    // Cells are 10 by 10 and y grows upward from the bottom of the map. Points (13,14) and (26,17)
    // therefore lie in columns 1 and 2 of the middle row.
    std::vector<Waypoint> path = waypoints(SearchPath::getPath(&grid, source, target, false));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_TRUE(path[0].point.equals(target));
    // The distance runs from the exact source point, not from its cell's centre: a leg of 13 by 3
    // is about 13.34 long.
    EXPECT_FLOAT_EQ(path[0].distance, ccpLength(ccpSub(target, source)));
    EXPECT_EQ(path[0].direction, 2304); // up-right: the one leg's own direction

    // straight to the right: an axis code
    path = waypoints(SearchPath::getPath(&grid, CCPoint(13, 14), CCPoint(26, 14), false));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].direction, 256);
}

TEST_F(PathFinderTest, StraightCorridorSmoothsToOneWaypoint)
{
    // away from the map's edge, whose points are all blocked
    CellGrid cells = textGrid({"############", "#..........#", "############"});
    PathGrid grid(&cells);
    const CCPoint source = cellCentre(grid, 1, 1);
    const CCPoint target = cellCentre(grid, 10, 1);
    std::vector<Waypoint> path = waypoints(SearchPath::getPath(&grid, source, target, false));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_TRUE(path[0].point.equals(target));
    // Nine cells of 10, from column 1 to column 10. The points between are smoothed away, yet
    // their length must still be counted in the one leg that is left.
    EXPECT_FLOAT_EQ(path[0].distance, 90);
    // the cell path had two waypoints left after smoothing: the leg's code is a diagonal
    EXPECT_TRUE(path[0].direction == 768 || path[0].direction == 2304) << path[0].direction;
}

TEST_F(PathFinderTest, LegsBetweenWaypointsHaveDiagonalCodes)
{
    // The target is only two columns and two rows away, but (3,4) is blocked, so the nearest way
    // leads right to the gap in column 7, down and back left. That gives a path with turns and so
    // legs between waypoints.
    CellGrid cells = textGrid({
        "..........",
        ".########.",
        ".#......#.",
        ".#.####.#.",
        "...#......",
    });
    PathGrid grid(&cells);
    std::vector<Waypoint> path = waypoints(
        SearchPath::getPath(&grid, cellCentre(grid, 2, 2), cellCentre(grid, 4, 4), false));
    ASSERT_GT(path.size(), 1u);
    for (const Waypoint& w : path)
    {
        // The four diagonal codes. Other tests here show 2304 for a leg going up and right and 768
        // for one going down and right; an axis code such as 256 must not appear in this path.
        EXPECT_TRUE(w.direction == 768 || w.direction == 1536 || w.direction == 2304 ||
                    w.direction == 3072)
            << w.direction;
    }
}

TEST_F(PathFinderTest, WalledInTargetHasNoPathAndSaysSo)
{
    // The target cell itself is free and only its ring is blocked, so the request is not refused
    // at the start: the search has to run out of cells before it can answer.
    CellGrid cells = textGrid({".......", "...###.", "...#.#.", "...###.", "......."});
    PathGrid grid(&cells);
    gctest::LogCapture log;
    EXPECT_EQ(SearchPath::getPath(&grid, cellCentre(grid, 0, 0), cellCentre(grid, 4, 2), false),
              nullptr);
    // The text is matched only up to "Spend time: ", since the time that follows differs from run
    // to run. Row 0 is the top row, so its centre in this map 50 high is y = 45.
    EXPECT_TRUE(log.contains("Null shortest path SourcePoint(5.000000,45.000000) "
                             "TargetPoint(45.000000,25.000000),Spend time: "));
}

TEST_F(PathFinderTest, BlockedOrBorderTargetsAreRefusedAtOnce)
{
    CellGrid cells = textGrid({"....", ".#..", "...."});
    PathGrid grid(&cells);
    gctest::LogCapture log;
    const CCPoint source = cellCentre(grid, 0, 0);
    // The map is 40 by 30, so the three points after the blocked cell lie exactly on its left,
    // right and top edges. Straight mode ignores walls on the way but must still refuse these
    // targets.
    for (bool straight : {false, true})
    {
        EXPECT_EQ(SearchPath::getPath(&grid, source, cellCentre(grid, 1, 1), straight), nullptr);
        EXPECT_EQ(SearchPath::getPath(&grid, source, CCPoint(0, 12), straight), nullptr);
        EXPECT_EQ(SearchPath::getPath(&grid, source, CCPoint(40, 12), straight), nullptr);
        EXPECT_EQ(SearchPath::getPath(&grid, source, CCPoint(12, 30), straight), nullptr);
    }
    // A refusal is silent, unlike a search that ran and found nothing, which logs a "Null shortest
    // path" line.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PathFinderTest, SameCellOrSamePointHasNoPath)
{
    CellGrid cells = textGrid({"....", "...."});
    PathGrid grid(&cells);
    // Both points fall in column 1 of the top row, so there is no move between cells to make.
    // Straight mode works on points instead: it refuses only the identical point and accepts the
    // same pair in the last check.
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(11, 11), CCPoint(18, 19), false), nullptr);
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(11, 11), CCPoint(11, 11), true), nullptr);
    EXPECT_NE(SearchPath::getPath(&grid, CCPoint(11, 11), CCPoint(18, 19), true), nullptr);
}

TEST_F(PathFinderTest, NoMapMeansNoPath)
{
    // Built without cells, so there is nothing to look a point up in. Both modes must answer null.
    PathGrid grid;
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(1, 1), CCPoint(50, 50), false), nullptr);
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(1, 1), CCPoint(50, 50), true), nullptr);
}

TEST_F(PathFinderTest, StraightModeGoesThroughWalls)
{
    CellGrid cells = textGrid({"..#..", "..#..", "..#.."});
    PathGrid grid(&cells);
    const CCPoint source = cellCentre(grid, 0, 1);
    // Off the cell centre on purpose: the leg goes 38 right and 3 down, so its code is the
    // diagonal 768 and not the axis code for straight right.
    const CCPoint target(43, 12);
    std::vector<Waypoint> path = waypoints(SearchPath::getPath(&grid, source, target, true));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_TRUE(path[0].point.equals(target));
    EXPECT_FLOAT_EQ(path[0].distance, ccpLength(ccpSub(target, source)));
    EXPECT_EQ(path[0].direction, 768);
}

TEST_F(PathFinderTest, DiagonalsNeverCutPastAWall)
{
    // The only way from the top left to the bottom right corner cell passes the wall's end.
    CellGrid cells = textGrid({"..", "#."});
    PathGrid grid(&cells);
    ReferencePathFinder reference(grid);
    std::vector<ReferenceWaypoint> ignored;
    ASSERT_TRUE(reference.findPath(cellCentre(grid, 0, 0), cellCentre(grid, 1, 1), ignored));
    // The cell below the start is blocked, which rules out the diagonal to (1,1). The route takes
    // two moves, to (1,0) and then (1,1), where a cut past the corner would take one.
    ASSERT_EQ(reference.cells().size(), 2u);
    EXPECT_TRUE(reference.cells()[0].equals(CCPoint(1, 0)));

    // Asks the grid itself as well, so the corner rule is checked where neighbours are listed and
    // not only through a finished route. Of the three cells around (0,0), just (1,0) is left.
    CCArray* neighbours = grid.getWalkableNeighbours(CCPoint(0, 0));
    ASSERT_EQ(neighbours->count(), 1u);
    EXPECT_STREQ(static_cast<CCString*>(neighbours->objectAtIndex(0))->getCString(),
                 "{1.000000, 0.000000}");
}

TEST_F(PathFinderTest, NeighboursComeInTheSearchOrderAsText)
{
    CellGrid cells = textGrid({"...", "...", "..."});
    PathGrid grid(&cells);
    CCArray* neighbours = grid.getWalkableNeighbours(CCPoint(1, 1));
    std::vector<std::string> texts;
    for (unsigned int i = 0; i < neighbours->count(); ++i)
    {
        texts.push_back(static_cast<CCString*>(neighbours->objectAtIndex(i))->getCString());
    }
    // Up, left, down, right, then up-left, down-left, down-right, up-right, each as "{column,
    // row}" with rows counted from the top. The comparison is by position because this order
    // decides ties in the search.
    EXPECT_EQ(texts, (std::vector<std::string>{"{1.000000, 0.000000}", "{0.000000, 1.000000}",
                                               "{1.000000, 2.000000}", "{2.000000, 1.000000}",
                                               "{0.000000, 0.000000}", "{0.000000, 2.000000}",
                                               "{2.000000, 2.000000}", "{2.000000, 0.000000}"}));

    // with the cell above blocked, neither upper diagonal is listed
    CellGrid walled = textGrid({".#.", "...", "..."});
    PathGrid walledGrid(&walled);
    // Left, down and right remain, with the two lower diagonals between them.
    EXPECT_EQ(walledGrid.getWalkableNeighbours(CCPoint(1, 1))->count(), 5u);
}

TEST_F(PathFinderTest, EqualCostsExpandTheNewestStepFirst)
{
    // From (4, 2), the cells above and to the left have equal F; the left one is inserted
    // later, so the path goes left and up (through (2, 1)), not up and left (through (4, 0)).
    CellGrid cells = textGrid({
        ".....",
        "##.#.",
        "#....",
        "..#..",
        "...#.",
    });
    PathGrid grid(&cells);
    const CCPoint source = cellCentre(grid, 4, 2);
    const CCPoint target = cellCentre(grid, 2, 0);
    std::vector<ReferenceWaypoint> newest, oldest;
    // Two references that differ only in the tie rule. Above (4,2) is (4,1) and left of it is
    // (3,2); each is 1 and 2 cells off the target along the two axes, so both have F = 10 + 5 * 14
    // = 80.
    ReferencePathFinder newestFirst(grid, true), oldestFirst(grid, false);
    ASSERT_TRUE(newestFirst.findPath(source, target, newest));
    ASSERT_TRUE(oldestFirst.findPath(source, target, oldest));
    auto same = [](const std::vector<CCPoint>& a, const std::vector<CCPoint>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](const CCPoint& p, const CCPoint& q) { return p.equals(q); });
    };
    // Guards the test itself: if both tie rules gave the same cells, the comparison further down
    // would pass whichever rule the search used.
    ASSERT_FALSE(same(newestFirst.cells(), oldestFirst.cells()))
        << "the case no longer depends on the tie rule";
    ASSERT_TRUE(
        same(newestFirst.cells(), {CCPoint(3, 2), CCPoint(2, 2), CCPoint(2, 1), CCPoint(2, 0)}));

    std::vector<Waypoint> path = waypoints(SearchPath::getPath(&grid, source, target, false));
    ASSERT_EQ(path.size(), newest.size()) << describe(path) << " / " << describe(newest);
    for (size_t i = 0; i < path.size(); ++i)
    {
        EXPECT_TRUE(path[i].point.equals(newest[i].point))
            << describe(path) << " / " << describe(newest);
    }
}

// The fast search against the direct transcription, on grids of every kind: sizes, cell
// shapes, maps larger or smaller than their cells, mirror modes, wall densities, extra
// rectangles that block points but not whole cells, and points anywhere, borders included;
// plain grids over the same cells as well.
TEST_F(PathFinderTest, FastSearchFindsTheSameWaypointsAsTheRules)
{
    // The fixed seed makes each run of a build draw the same cases, so the round and pair in a
    // failure message lead back to the same grid and points.
    std::mt19937 random(20240611);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const unsigned cellSizes[] = {1, 3, 7, 10, 15, 16, 32};
    int searches = 0, found = 0;
    gctest::LogCapture log; // the searches without a route say so
    for (int round = 0; round < 1500; ++round)
    {
        const unsigned columns = static_cast<unsigned>(uniform(1, 36));
        const unsigned rows = static_cast<unsigned>(uniform(1, 36));
        const unsigned cellWidth = cellSizes[uniform(0, 6)];
        // About one grid in four draws its height separately, which gives cells that are not
        // square.
        const unsigned cellHeight = uniform(0, 3) == 0 ? cellSizes[uniform(0, 6)] : cellWidth;
        const int density = uniform(0, 45);
        std::vector<unsigned char> bytes(columns * rows);
        const bool rooms = uniform(0, 3) == 0;
        for (unsigned r = 0; r < rows; ++r)
        {
            for (unsigned c = 0; c < columns; ++c)
            {
                bool wall = uniform(0, 99) < density;
                if (rooms)
                {
                    // Rooms have walls on every sixth column and fifth row, with about one wall
                    // cell in six left open as a door. This gives longer detours than scattered
                    // walls do.
                    wall = (c % 6 == 0 || r % 5 == 0) && uniform(0, 5) != 0;
                }
                // Walls are written as 1 to 127, free cells as 0 or as 128 to 255, so the search
                // and the reference must agree over the whole range of a byte.
                bytes[r * columns + c] =
                    wall ? static_cast<unsigned char>(uniform(1, 127))
                         : static_cast<unsigned char>(uniform(0, 1) ? 0 : uniform(128, 255));
            }
        }
        const int widthSlack =
            uniform(-static_cast<int>(cellWidth) * 2, static_cast<int>(cellWidth) * 2);
        const int heightSlack =
            uniform(-static_cast<int>(cellHeight) * 2, static_cast<int>(cellHeight) * 2);
        CellGrid cells;
        // The map may be up to two cells wider or narrower than its cells. One column of 10 with a
        // slack of -20 would give -10, hence the lower bound of 1. The product is cast to int
        // before the slack is added, because an unsigned sum would wrap round instead of going
        // negative.
        cells.init(
            cellWidth, cellHeight, rows, columns,
            static_cast<uint32_t>(std::max(1, static_cast<int>(columns * cellWidth) + widthSlack)),
            static_cast<uint32_t>(std::max(1, static_cast<int>(rows * cellHeight) + heightSlack)),
            bytes.data());
        cells.setMirrorMode(uniform(0, 7) == 0 ? uniform(1, 3) : 0);
        worldtest::RectBlockedGrid grid(cells);
        const float width = static_cast<float>(cells.mapWidth());
        const float height = static_cast<float>(cells.mapHeight());
        for (int n = uniform(0, 2); n > 0; --n)
        {
            grid.rects.push_back(CCRect(uniform(0, static_cast<int>(width)),
                                        uniform(0, static_cast<int>(height)),
                                        uniform(1, static_cast<int>(cellWidth) * 3),
                                        uniform(1, static_cast<int>(cellHeight) * 3)));
        }
        auto point = [&]() {
            // One point in ten is a whole number from 2 below the map's edge to 2 beyond it, so
            // borders and points outside the map come up often enough.
            if (uniform(0, 9) == 0)
            {
                return CCPoint(static_cast<float>(uniform(-2, static_cast<int>(width) + 2)),
                               static_cast<float>(uniform(-2, static_cast<int>(height) + 2)));
            }
            std::uniform_real_distribution<float> x(0, width), y(0, height);
            // Rounds down to quarters, which a float holds exactly: 3.87 becomes floor(15.48) / 4
            // = 3.75.
            return CCPoint(std::floor(x(random) * 4) / 4, std::floor(y(random) * 4) / 4);
        };
        for (int pair = 0; pair < 4; ++pair)
        {
            const CCPoint source = point();
            const CCPoint target = point();
            std::vector<ReferenceWaypoint> expected;
            ReferencePathFinder reference(grid);
            const bool expectFound = reference.findPath(source, target, expected);
            // without rectangles a plain grid over the same cells, which reads its cells
            // itself, must answer the same
            PathGrid plain(&grid.m_cells);
            // The condition groups as (no rectangles and odd pair). With rectangles the plain grid
            // would not know about them and could rightly find another path, so it takes turns
            // only when there are none.
            PathGrid& searched = grid.rects.empty() && pair % 2 ? plain : grid;
            std::vector<Waypoint> path =
                waypoints(SearchPath::getPath(&searched, source, target, false));
            ++searches;
            found += expectFound ? 1 : 0;
            const std::string where =
                "round " + std::to_string(round) + " pair " + std::to_string(pair);
            ASSERT_EQ(!path.empty(), expectFound) << where;
            ASSERT_EQ(path.size(), expected.size())
                << where << ": " << describe(path) << " / " << describe(expected);
            for (size_t i = 0; i < path.size(); ++i)
            {
                ASSERT_TRUE(path[i].point.equals(expected[i].point))
                    << where << ": " << describe(path) << " / " << describe(expected);
                // Compared exactly, not within a tolerance: the fast search must arrive at the
                // same float as the reference, bit for bit, so a change in the order of its
                // additions can fail here.
                ASSERT_EQ(path[i].distance, expected[i].distance) << where;
                ASSERT_EQ(path[i].direction, expected[i].direction) << where;
            }
        }
        // Frees the paths of each round at once instead of keeping those of all 6000 searches
        // until teardown.
        enginetest::drainPool();
    }
    // the rounds must exercise both outcomes
    EXPECT_GT(found, searches / 4);
    EXPECT_LT(found, searches);
}

// Searches long enough that a hundred steps or more are open at once, and floods of whole
// walled-off regions, on grids read from their cells and on grids asked cell by cell: the cells must be
// the rules' cells in every case, whatever keeps the open steps in order.
TEST_F(PathFinderTest, LongSearchesFindTheRulesCells)
{
    struct Case
    {
        const char* name;
        int side;
        int density; // percent of cells blocked at random
        bool rooms;  // walls every 8 cells with doors instead
        bool asked;  // a grid that is asked for every cell
    };
    const Case cases[] = {
        {"open field", 150, 5, false, false},  {"sparse rocks", 80, 20, false, false},
        {"dense rocks", 70, 33, false, false}, {"rooms", 80, 0, true, false},
        {"asked rocks", 60, 25, false, true},  {"asked rooms", 64, 0, true, true},
        {"walled off", 60, 40, false, false},
    };
    std::mt19937 random(771);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    gctest::LogCapture log; // the searches without a route say so
    int searches = 0, found = 0;
    for (const Case& c : cases)
    {
        std::vector<std::string> rows(static_cast<size_t>(c.side), std::string(c.side, '.'));
        for (int r = 0; r < c.side; ++r)
        {
            for (int col = 0; col < c.side; ++col)
            {
                // In rooms about one wall cell in five is left open. The random draw is made only
                // for cells on a wall line, as the && stops before it elsewhere.
                const bool wall = c.rooms ? (col % 8 == 0 || r % 8 == 0) && uniform(0, 4) != 0
                                          : uniform(0, 99) < c.density;
                rows[r][col] = wall ? '#' : '.';
            }
        }
        // Both grids are made from the same cells, so one set of rows serves the grid that answers
        // for itself and the grid that is read directly. The second points into the first, which
        // has to outlive it.
        worldtest::RectBlockedGrid asked(textGrid(rows));
        PathGrid read(&asked.m_cells);
        PathGrid& grid = c.asked ? static_cast<PathGrid&>(asked) : read;
        for (int pair = 0; pair < 6; ++pair)
        {
            Cell ends[2];
            for (Cell& end : ends)
            {
                // Draws until the cell is free and, for the second end only, different from the
                // first. Comparing addresses tells which end is being drawn, so the first is never
                // compared with itself.
                do
                {
                    end = Cell{uniform(0, c.side - 1), uniform(0, c.side - 1)};
                } while (
                    rows[end.row][end.column] == '#' ||
                    (&end == &ends[1] && end.column == ends[0].column && end.row == ends[0].row));
            }
            ReferencePathFinder reference(grid);
            std::vector<ReferenceWaypoint> waypoints;
            const bool expectFound =
                reference.findPath(cellCentre(grid, ends[0].column, ends[0].row),
                                   cellCentre(grid, ends[1].column, ends[1].row), waypoints);
            std::vector<Cell> cells;
            const CellSearch::Outcome outcome =
                CellSearch::run(grid, ends[0], ends[1], QZRM::SearchTimer(), cells);
            const std::string where = std::string(c.name) + " pair " + std::to_string(pair);
            ASSERT_NE(outcome, CellSearch::kTimedOut) << where;
            ASSERT_EQ(outcome == CellSearch::kFound, expectFound) << where;
            // Checked without a route as well, so a failed search must leave as many cells as the
            // reference does. It also keeps the loop below inside both lists.
            ASSERT_EQ(cells.size(), reference.cells().size()) << where;
            for (size_t i = 0; i < cells.size(); ++i)
            {
                ASSERT_EQ(cells[i].column, static_cast<int>(reference.cells()[i].x)) << where;
                ASSERT_EQ(cells[i].row, static_cast<int>(reference.cells()[i].y)) << where;
            }
            ++searches;
            found += expectFound ? 1 : 0;
        }
        enginetest::drainPool();
    }
    // the cases must both find paths and flood regions that hold none
    EXPECT_GT(found, searches / 2);
    EXPECT_LT(found, searches);
}

// A target in a walled box whose door faces away: the search spreads along the walls with
// hundreds of steps open before it finds the door, so the open steps are several levels deep.
TEST_F(PathFinderTest, WideFrontsFindTheRulesCells)
{
    struct Case
    {
        int side;
        int density;  // percent of the cells outside the box blocked at random
        int halfBox;  // cells from the target to the box's walls
        int doorSide; // 0 right, 1 top, 2 bottom: never toward the start on the left
        bool asked;   // a grid that is asked for every cell
    };
    const Case cases[] = {
        {200, 0, 60, 0, false}, {200, 8, 50, 0, false}, {180, 15, 45, 1, false},
        {160, 5, 40, 2, false}, {140, 10, 35, 0, true},
    };
    std::mt19937 random(4242);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> rows(static_cast<size_t>(c.side), std::string(c.side, '.'));
        // For side 200 and half box 60 the walls stand at 40 and 160 around a target at 100.
        const int middle = c.side / 2, low = middle - c.halfBox, high = middle + c.halfBox;
        for (int r = 0; r < c.side; ++r)
        {
            for (int col = 0; col < c.side; ++col)
            {
                // Rocks are kept out of the box, so its inside stays an open area around the
                // target and only the door decides how it is entered.
                const bool inside = col > low && col < high && r > low && r < high;
                const bool wall = col >= low && col <= high && r >= low && r <= high &&
                                  (col == low || col == high || r == low || r == high);
                if (wall)
                    rows[r][col] = '#';
                else if (!inside && uniform(0, 99) < c.density)
                    rows[r][col] = '#';
            }
        }
        // The door is three cells wide, centred on the target's row or column, and is cut after
        // the walls are drawn so that nothing fills it again.
        for (int door = middle - 1; door <= middle + 1; ++door)
        {
            if (c.doorSide == 0)
                rows[door][high] = '.';
            else
                rows[c.doorSide == 1 ? low : high][door] = '.';
        }
        const Cell target = {middle, middle};
        // The column is at most half of low, so the start is always left of the box and freeing
        // its cell cannot open a wall. With low = 40 it lies in columns 0 to 20, in a row between
        // 40 and 160.
        Cell start = {uniform(0, low / 2), middle + uniform(-c.halfBox, c.halfBox)};
        rows[start.row][start.column] = '.';
        worldtest::RectBlockedGrid asked(textGrid(rows));
        PathGrid read(&asked.m_cells);
        PathGrid& grid = c.asked ? static_cast<PathGrid&>(asked) : read;
        std::vector<Cell> expected, cells;
        const bool expectFound = rulesCells(rows, start, target, expected);
        const CellSearch::Outcome outcome =
            CellSearch::run(grid, start, target, QZRM::SearchTimer(), cells);
        const std::string where = "side " + std::to_string(c.side) + " box " +
                                  std::to_string(c.halfBox) + " door " + std::to_string(c.doorSide);
        // Every case must have a route. If the random rocks sealed the door or the start, the case
        // would no longer test a wide front, so it fails here first.
        ASSERT_TRUE(expectFound) << where;
        ASSERT_EQ(outcome, CellSearch::kFound) << where;
        ASSERT_EQ(cells.size(), expected.size()) << where;
        for (size_t i = 0; i < cells.size(); ++i)
        {
            ASSERT_EQ(cells[i].column, expected[i].column) << where << " cell " << i;
            ASSERT_EQ(cells[i].row, expected[i].row) << where << " cell " << i;
        }
    }
}

// Long paths across fields of scattered rocks, where most waypoints are far from the point they
// are looked at from: every waypoint the thinning keeps is the rules' one, from sources at cell
// centres and anywhere in a cell.
TEST_F(PathFinderTest, LongPathsOverScatteredRocksKeepTheRulesWaypoints)
{
    std::mt19937 random(9090);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const struct
    {
        int side;
        int density;
    } cases[] = {{160, 20}, {200, 20}, {180, 15}, {150, 25}};
    gctest::LogCapture log; // searches without a route say so
    int compared = 0;
    for (const auto& c : cases)
    {
        std::vector<std::string> rows(static_cast<size_t>(c.side), std::string(c.side, '.'));
        for (std::string& row : rows)
            for (char& cell : row)
                cell = uniform(0, 99) < c.density ? '#' : '.';
        QZRM::CellGrid cells = textGrid(rows, 16, 16);
        PathGrid grid(&cells);
        for (int pair = 0; pair < 6; ++pair)
        {
            // from the left quarter to the right quarter, or top to bottom
            Cell ends[2];
            for (int e = 0; e < 2; ++e)
            {
                // For side 160 the start lies between 1 and 40 and the target between 120 and 158
                // along the way. The ranges do not meet, so the ends always differ and the route
                // crosses at least half the field.
                const int low = e == 0 ? 1 : c.side * 3 / 4,
                          high = e == 0 ? c.side / 4 : c.side - 2;
                do
                {
                    const int along = uniform(low, high), across = uniform(1, c.side - 2);
                    // Even pairs run from left to right and odd pairs from top to bottom, by
                    // swapping which number is the column.
                    ends[e] = pair % 2 ? Cell{across, along} : Cell{along, across};
                } while (rows[ends[e].row][ends[e].column] == '#');
            }
            CCPoint source = cellCentre(grid, ends[0].column, ends[0].row);
            if (pair % 3 == 2)
            {
                // Moves the source by up to 28 / 4 = 7 on each axis. Half a cell is 8, so it stays
                // inside the free cell chosen above. Pairs 2 and 5 do this, one in each direction
                // of travel.
                source.x += static_cast<float>(uniform(-28, 28)) / 4;
                source.y += static_cast<float>(uniform(-28, 28)) / 4;
            }
            const CCPoint target = cellCentre(grid, ends[1].column, ends[1].row);
            std::vector<ReferenceWaypoint> expected;
            ReferencePathFinder reference(grid);
            const bool expectFound = reference.findPath(source, target, expected);
            const std::vector<Waypoint> path =
                waypoints(SearchPath::getPath(&grid, source, target, false));
            const std::string where =
                "side " + std::to_string(c.side) + " pair " + std::to_string(pair);
            ASSERT_EQ(!path.empty(), expectFound) << where;
            ASSERT_EQ(path.size(), expected.size())
                << where << ": " << describe(path) << " / " << describe(expected);
            for (size_t i = 0; i < path.size(); ++i)
            {
                ASSERT_TRUE(path[i].point.equals(expected[i].point))
                    << where << ": " << describe(path) << " / " << describe(expected);
                ASSERT_EQ(path[i].distance, expected[i].distance) << where;
                ASSERT_EQ(path[i].direction, expected[i].direction) << where;
            }
            compared += expectFound ? static_cast<int>(path.size()) : 0;
        }
        enginetest::drainPool();
    }
    // the paths are long: most of their waypoints lie far from those they are seen from
    EXPECT_GT(compared, 24 * 20);
}

// Takes over the clock for the length of a test. Time then moves only as the test's grids push it,
// so the results do not depend on the machine's speed.
class PathFinderClockTest : public PathFinderTest
{
protected:
    void SetUp() override { base::Clock::drive(); }
    void TearDown() override
    {
        // The base class's TearDown is overridden here and so has to be called by name. Without
        // the return to real time, later tests would run on the driven clock.
        base::Clock::useRealTime();
        PathFinderTest::TearDown();
    }
};

TEST_F(PathFinderClockTest, SearchesGiveUpAfterThreeSeconds)
{
    // A large open field with the target walled in: every cell is tried before the search
    // could give up on its own, and each test of a point takes a millisecond.
    std::vector<std::string> rows(80, std::string(80, '.'));
    // Blocks the ring around (41,41) and leaves that cell free, so the target is accepted and the
    // search really starts.
    rows[40].replace(40, 3, "###");
    rows[41].replace(40, 3, "#.#");
    rows[42].replace(40, 3, "###");
    // 80 * 80 cells less the ring and the target leave 6391 to try. At a millisecond each that is
    // over six seconds, about twice the limit, so the search is stopped well before it runs out of
    // cells.
    worldtest::AgeingGrid grid(textGrid(rows), 0.001);
    gctest::LogCapture log;
    EXPECT_EQ(SearchPath::getPath(&grid, cellCentre(grid, 0, 0), cellCentre(grid, 41, 41), false),
              nullptr);
    EXPECT_TRUE(
        log.contains("**** SearchPath algorithm waste more than 3000 milliSecond, force end. "
                     "SourcePoint(5.000000,795.000000) TargetPoint(415.000000,385.000000), check "
                     "targetPoint if on edge!"));
}

TEST_F(PathFinderClockTest, SlowSearchesAreLoggedWithTheirWaypoints)
{
    // The block at (8,1) lies in the row between start and target, so the route has to bend round
    // it.
    CellGrid cells = textGrid({"..........", "........#.", ".........."});
    // Five milliseconds for each test of a point: slow enough for the search to be logged, yet
    // short enough for it to finish and return a path.
    worldtest::AgeingGrid slow(cells, 0.005);
    gctest::LogCapture log;
    CCArray* path =
        SearchPath::getPath(&slow, cellCentre(slow, 0, 1), cellCentre(slow, 9, 1), false);
    ASSERT_NE(path, nullptr);
    // The message counts one step more than the waypoints returned: a path of three waypoints is
    // logged as "Move 4 steps".
    EXPECT_TRUE(log.contains("SearchPath algorithm end,Move " + std::to_string(path->count() + 1) +
                             " steps,Spend time: "));

    // The same search on a plain grid, which does not push the driven clock on, must say nothing.
    // It has its own capture, so the slow search's line does not count against it.
    PathGrid fast(&cells);
    gctest::LogCapture quiet;
    EXPECT_NE(SearchPath::getPath(&fast, cellCentre(fast, 0, 1), cellCentre(fast, 9, 1), false),
              nullptr);
    EXPECT_TRUE(quiet.lines().empty());
}
