#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "base/Clock.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "world/path/PathFindUnit.h"
#include "world/path/SearchPath.h"
#include "world/path/ShortestPathStep.h"
#include "world/support/ReferencePathFinder.h"
#include "world/support/TestGrids.h"

USING_NS_CC;
using QZRM::CellGrid;
using QZRM::PathGrid;
using QZRM::SearchPath;
using QZRM::ShortestPathStep;
using worldtest::cellCentre;
using worldtest::ReferencePathFinder;
using worldtest::ReferenceWaypoint;
using worldtest::textGrid;

namespace {

struct Waypoint
{
    CCPoint point;
    float distance;
    int direction;
};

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
    void TearDown() override { enginetest::drainPool(); }
};

} // namespace

TEST_F(PathFinderTest, NeighbouringCellsGiveOneWaypointAtTheTarget)
{
    CellGrid cells = textGrid({".....", ".....", "....."});
    PathGrid grid(&cells);
    const CCPoint source(13, 14);
    const CCPoint target(26, 17); // the cell to the right
    std::vector<Waypoint> path = waypoints(SearchPath::getPath(&grid, source, target, false));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_TRUE(path[0].point.equals(target));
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
    EXPECT_FLOAT_EQ(path[0].distance, 90);
    // the cell path had two waypoints left after smoothing: the leg's code is a diagonal
    EXPECT_TRUE(path[0].direction == 768 || path[0].direction == 2304) << path[0].direction;
}

TEST_F(PathFinderTest, LegsBetweenWaypointsHaveDiagonalCodes)
{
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
        EXPECT_TRUE(w.direction == 768 || w.direction == 1536 || w.direction == 2304 ||
                    w.direction == 3072)
            << w.direction;
    }
}

TEST_F(PathFinderTest, WalledInTargetHasNoPathAndSaysSo)
{
    CellGrid cells = textGrid({".......", "...###.", "...#.#.", "...###.", "......."});
    PathGrid grid(&cells);
    gctest::LogCapture log;
    EXPECT_EQ(SearchPath::getPath(&grid, cellCentre(grid, 0, 0), cellCentre(grid, 4, 2), false),
              nullptr);
    EXPECT_TRUE(log.contains("Null shortest path SourcePoint(5.000000,45.000000) "
                             "TargetPoint(45.000000,25.000000),Spend time: "));
}

TEST_F(PathFinderTest, BlockedOrBorderTargetsAreRefusedAtOnce)
{
    CellGrid cells = textGrid({"....", ".#..", "...."});
    PathGrid grid(&cells);
    gctest::LogCapture log;
    const CCPoint source = cellCentre(grid, 0, 0);
    for (bool straight : {false, true})
    {
        EXPECT_EQ(SearchPath::getPath(&grid, source, cellCentre(grid, 1, 1), straight), nullptr);
        EXPECT_EQ(SearchPath::getPath(&grid, source, CCPoint(0, 12), straight), nullptr);
        EXPECT_EQ(SearchPath::getPath(&grid, source, CCPoint(40, 12), straight), nullptr);
        EXPECT_EQ(SearchPath::getPath(&grid, source, CCPoint(12, 30), straight), nullptr);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PathFinderTest, SameCellOrSamePointHasNoPath)
{
    CellGrid cells = textGrid({"....", "...."});
    PathGrid grid(&cells);
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(11, 11), CCPoint(18, 19), false), nullptr);
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(11, 11), CCPoint(11, 11), true), nullptr);
    EXPECT_NE(SearchPath::getPath(&grid, CCPoint(11, 11), CCPoint(18, 19), true), nullptr);
}

TEST_F(PathFinderTest, NoMapMeansNoPath)
{
    PathGrid grid;
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(1, 1), CCPoint(50, 50), false), nullptr);
    EXPECT_EQ(SearchPath::getPath(&grid, CCPoint(1, 1), CCPoint(50, 50), true), nullptr);
}

TEST_F(PathFinderTest, StraightModeGoesThroughWalls)
{
    CellGrid cells = textGrid({"..#..", "..#..", "..#.."});
    PathGrid grid(&cells);
    const CCPoint source = cellCentre(grid, 0, 1);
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
    ASSERT_EQ(reference.cells().size(), 2u);
    EXPECT_TRUE(reference.cells()[0].equals(CCPoint(1, 0)));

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
    EXPECT_EQ(texts, (std::vector<std::string>{"{1.000000, 0.000000}", "{0.000000, 1.000000}",
                                               "{1.000000, 2.000000}", "{2.000000, 1.000000}",
                                               "{0.000000, 0.000000}", "{0.000000, 2.000000}",
                                               "{2.000000, 2.000000}", "{2.000000, 0.000000}"}));

    // with the cell above blocked, neither upper diagonal is listed
    CellGrid walled = textGrid({".#.", "...", "..."});
    PathGrid walledGrid(&walled);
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
    ReferencePathFinder newestFirst(grid, true), oldestFirst(grid, false);
    ASSERT_TRUE(newestFirst.findPath(source, target, newest));
    ASSERT_TRUE(oldestFirst.findPath(source, target, oldest));
    auto same = [](const std::vector<CCPoint>& a, const std::vector<CCPoint>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](const CCPoint& p, const CCPoint& q) { return p.equals(q); });
    };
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
                    wall = (c % 6 == 0 || r % 5 == 0) && uniform(0, 5) != 0;
                }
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
            if (uniform(0, 9) == 0)
            {
                return CCPoint(static_cast<float>(uniform(-2, static_cast<int>(width) + 2)),
                               static_cast<float>(uniform(-2, static_cast<int>(height) + 2)));
            }
            std::uniform_real_distribution<float> x(0, width), y(0, height);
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
                ASSERT_EQ(path[i].distance, expected[i].distance) << where;
                ASSERT_EQ(path[i].direction, expected[i].direction) << where;
            }
        }
        enginetest::drainPool();
    }
    // the rounds must exercise both outcomes
    EXPECT_GT(found, searches / 4);
    EXPECT_LT(found, searches);
}

class PathFinderClockTest : public PathFinderTest
{
protected:
    void SetUp() override { base::Clock::drive(); }
    void TearDown() override
    {
        base::Clock::useRealTime();
        PathFinderTest::TearDown();
    }
};

TEST_F(PathFinderClockTest, SearchesGiveUpAfterThreeSeconds)
{
    // A large open field with the target walled in: every cell is tried before the search
    // could give up on its own, and each test of a point takes a millisecond.
    std::vector<std::string> rows(80, std::string(80, '.'));
    rows[40].replace(40, 3, "###");
    rows[41].replace(40, 3, "#.#");
    rows[42].replace(40, 3, "###");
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
    CellGrid cells = textGrid({"..........", "........#.", ".........."});
    worldtest::AgeingGrid slow(cells, 0.005);
    gctest::LogCapture log;
    CCArray* path =
        SearchPath::getPath(&slow, cellCentre(slow, 0, 1), cellCentre(slow, 9, 1), false);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(log.contains("SearchPath algorithm end,Move " + std::to_string(path->count() + 1) +
                             " steps,Spend time: "));

    PathGrid fast(&cells);
    gctest::LogCapture quiet;
    EXPECT_NE(SearchPath::getPath(&fast, cellCentre(fast, 0, 1), cellCentre(fast, 9, 1), false),
              nullptr);
    EXPECT_TRUE(quiet.lines().empty());
}
