#include "world/path/PathFindUnit.h"

#include <algorithm>
#include <vector>

#include "CCPointExtension.h"
#include "ccMacros.h"
#include "world/map/CellGrid.h"
#include "world/path/CellSearch.h"
#include "world/path/MCRay.h"
#include "world/path/PathGrid.h"
#include "world/path/ShortestPathStep.h"
#include "world/path/NearSight.h"
#include "world/path/SightRays.h"
#include "world/path/SightSweep.h"

USING_NS_CC;

namespace QZRM {

namespace {

// Searches that take this long are worth a log line.
const int kSlowSearchMilliseconds = 101;

// Far waypoints are mostly hidden in runs: a run whose box the sweep hides goes at once, and a
// run that is not goes in shorter runs.
const size_t kLongRunLength = 64;
const size_t kRunLength = 16;
const size_t kShortRunLength = 4;
static_assert(kLongRunLength % kRunLength == 0 && kRunLength % kShortRunLength == 0,
              "each run is made of the shorter ones");

struct Box
{
    float left, bottom, right, top;
};

// The box of each run of that many waypoints, the last run perhaps shorter.
void runBoxes(const std::vector<CCPoint>& points, const std::vector<unsigned int>& waypoints,
              size_t length, std::vector<Box>& boxes)
{
    boxes.clear();
    for (size_t i = 0; i < waypoints.size(); ++i)
    {
        const CCPoint& p = points[waypoints[i]];
        if (i % length == 0)
        {
            boxes.push_back(Box{p.x, p.y, p.x, p.y});
            continue;
        }
        Box& box = boxes.back();
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
}

// The boxes of runs that many times longer, each holding that many of the shorter ones.
void mergedBoxes(const std::vector<Box>& runs, size_t times, std::vector<Box>& boxes)
{
    boxes.clear();
    for (size_t i = 0; i < runs.size(); ++i)
    {
        const Box& run = runs[i];
        if (i % times == 0)
        {
            boxes.push_back(run);
            continue;
        }
        Box& box = boxes.back();
        box.left = std::min(box.left, run.left);
        box.right = std::max(box.right, run.right);
        box.bottom = std::min(box.bottom, run.bottom);
        box.top = std::max(box.top, run.top);
    }
}

ShortestPathStep* stepAt(CCArray* path, unsigned int index)
{
    return static_cast<ShortestPathStep*>(path->objectAtIndex(index));
}

// Whether k ends a run that lies wholly past the waypoint after from and the sweep hides; k
// then moves to the run's first waypoint. Near the point, where the cells around it settle
// single waypoints cheaper than the sweep their run, short runs are left to them.
bool hidesRunEndingAt(const SightSweep& sweep, const NearSight& near, const std::vector<Box>& runs,
                      size_t length, size_t& k, size_t from)
{
    const size_t run = k / length;
    if (k % length != length - 1 || run * length < from + 2)
    {
        return false;
    }
    const Box& box = runs[run];
    if ((length == kShortRunLength && near.covers(box.left, box.bottom, box.right, box.top)) ||
        !sweep.hidesBox(box.left, box.bottom, box.right, box.top))
    {
        return false;
    }
    k = run * length;
    return true;
}

} // namespace

PathFindUnit::PathFindUnit()
    : m_pGrid(NULL)
    , m_pPath(NULL)
{}

PathFindUnit::~PathFindUnit()
{
    CC_SAFE_RELEASE(m_pPath);
}

PathFindUnit* PathFindUnit::create(PathGrid* grid)
{
    PathFindUnit* unit = new PathFindUnit();
    if (!unit->init(grid))
    {
        delete unit;
        return NULL;
    }
    unit->autorelease();
    return unit;
}

bool PathFindUnit::init(PathGrid* grid)
{
    if (!grid)
    {
        return false;
    }
    m_pGrid = grid;
    m_pPath = new CCArray();
    return m_pPath->init();
}

int PathFindUnit::computeHScore(const CCPoint& cell, const CCPoint& targetCell)
{
    return CellSearch::estimate(cell.x - targetCell.x, cell.y - targetCell.y);
}

bool PathFindUnit::findStraightPath(const CCPoint& source, const CCPoint& target)
{
    if (source.equals(target) || m_pGrid->isBlock(target))
    {
        return false;
    }
    m_source = source;
    m_target = target;
    ShortestPathStep* step = ShortestPathStep::create(m_pGrid, m_pGrid->pointToCell(target));
    step->setMapPosition(target);
    m_pPath->removeAllObjects();
    m_pPath->addObject(step);
    // one leg from the source, its direction possibly along an axis
    computeStepDirections();
    return true;
}

bool PathFindUnit::findPath(const CCPoint& source, const CCPoint& target)
{
    SearchTimer timer;
    m_source = source;
    m_target = target;
    if (m_pGrid->isBlock(target))
    {
        return false;
    }
    const CCPoint sourceCell = m_pGrid->pointToCell(source);
    const CCPoint targetCell = m_pGrid->pointToCell(target);
    if (sourceCell.equals(targetCell))
    {
        return false;
    }
    const Cell start = {static_cast<int>(sourceCell.x), static_cast<int>(sourceCell.y)};
    const Cell goal = {static_cast<int>(targetCell.x), static_cast<int>(targetCell.y)};
    std::vector<Cell> cells;
    switch (CellSearch::run(*m_pGrid, start, goal, timer, cells))
    {
    case CellSearch::kTimedOut:
        CCLog("**** SearchPath algorithm waste more than 3000 milliSecond, force end. "
              "SourcePoint(%f,%f) "
              "TargetPoint(%f,%f), check targetPoint if on edge!",
              source.x, source.y, target.x, target.y);
        return false;
    case CellSearch::kNoRoute:
        CCLog("Null shortest path SourcePoint(%f,%f) TargetPoint(%f,%f),Spend time: %d milliSecond",
              source.x, source.y, target.x, target.y, timer.elapsedMilliseconds());
        return false;
    case CellSearch::kFound:
        break;
    }
    // the steps are made for the waypoints that the smoothing keeps
    std::vector<CCPoint> points;
    points.reserve(cells.size());
    // a search that found cells had a grid to find them in
    const CellGrid& grid = *m_pGrid->cellGrid();
    for (const Cell& cell : cells)
    {
        points.push_back(PathGrid::centreOf(
            grid, CCPoint(static_cast<float>(cell.column), static_cast<float>(cell.row))));
    }
    std::vector<unsigned int> kept;
    smoothWaypoints(points, kept);
    m_pPath->removeAllObjects();
    for (unsigned int index : kept)
    {
        const Cell& cell = cells[index];
        // the step stands where the smoothing left its waypoint, not asked of the grid again
        ShortestPathStep* step = ShortestPathStep::create(
            NULL, CCPoint(static_cast<float>(cell.column), static_cast<float>(cell.row)));
        step->setMapPosition(points[index]);
        m_pPath->addObject(step);
    }
    computeStepDirections();
    const int elapsed = timer.elapsedMilliseconds();
    if (elapsed >= kSlowSearchMilliseconds)
    {
        CCLog("SearchPath algorithm end,Move %i steps,Spend time: %d milliSecond",
              m_pPath->count() + 1, elapsed);
    }
    return true;
}

CCPoint PathFindUnit::waypoint(unsigned int index)
{
    return stepAt(m_pPath, index)->getMapPosition();
}

void PathFindUnit::smoothPath()
{
    std::vector<CCPoint> points;
    for (unsigned int i = 0; i < m_pPath->count(); ++i)
    {
        points.push_back(waypoint(i));
    }
    std::vector<unsigned int> kept;
    smoothWaypoints(points, kept);
    CCArray* steps = CCArray::createWithCapacity(static_cast<unsigned int>(kept.size()));
    for (unsigned int index : kept)
    {
        ShortestPathStep* step = stepAt(m_pPath, index);
        step->setMapPosition(points[index]);
        steps->addObject(step);
    }
    m_pPath->removeAllObjects();
    m_pPath->addObjectsFromArray(steps);
}

void PathFindUnit::smoothWaypoints(std::vector<CCPoint>& points, std::vector<unsigned int>& kept)
{
    kept.clear();
    if (points.empty())
    {
        return;
    }
    points.front() = m_source;
    points.back() = m_target;
    std::vector<unsigned int> all;
    for (unsigned int i = 0; i < points.size(); ++i)
    {
        all.push_back(i);
    }
    if (points.size() < 3)
    {
        kept.swap(all);
        return;
    }
    removeCollinearWaypoints(points, all);
    if (all.size() < 3)
    {
        kept.swap(all);
        return;
    }
    removeHiddenWaypoints(points, all, kept);
}

// Walking back from an anchor, the waypoints that lie on the line from the anchor through
// their successors go, up to the first bend; the walk goes on from the waypoint before the
// bend. A walk that reaches the first waypoint without a bend removes nothing. Every walk
// reads below the waypoints gone so far, so they are only marked, and left out at the end.
void PathFindUnit::removeCollinearWaypoints(const std::vector<CCPoint>& points,
                                            std::vector<unsigned int>& kept)
{
    std::vector<unsigned char> removed(kept.size(), 0);
    int anchor = static_cast<int>(kept.size()) - 1;
    while (anchor >= 2)
    {
        const CCPoint& a = points[kept[static_cast<size_t>(anchor)]];
        int marked = 0;
        int bend = -1;
        for (int b = anchor - 1; b >= 1; --b)
        {
            const CCPoint& p = points[kept[static_cast<size_t>(b)]];
            const CCPoint& before = points[kept[static_cast<size_t>(b - 1)]];
            if ((before.x - p.x) * (p.y - a.y) == (before.y - p.y) * (p.x - a.x))
            {
                ++marked;
                continue;
            }
            bend = b;
            break;
        }
        if (bend < 0)
        {
            --anchor;
            continue;
        }
        // the marked waypoints are those between the bend and the anchor
        for (int k = bend + 1; k <= bend + marked; ++k)
        {
            removed[static_cast<size_t>(k)] = 1;
        }
        anchor = bend - 1;
    }
    size_t count = 0;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (!removed[i])
        {
            kept[count++] = kept[i];
        }
    }
    kept.resize(count);
}

// From each waypoint in turn, every waypoint up to the farthest one in sight goes; the
// farthest becomes the next waypoint to look from, or else the one after it. Most far waypoints
// are hidden by the blocked cells a few cells out, which the sweep from the point finds once for
// whole runs of them; the near ones are told by the cells around the point; a test is walked for
// the few that neither settles.
void PathFindUnit::removeHiddenWaypoints(const std::vector<CCPoint>& points,
                                         const std::vector<unsigned int>& waypoints,
                                         std::vector<unsigned int>& kept)
{
    const size_t count = waypoints.size();
    std::vector<Box> longRuns;
    std::vector<Box> runs;
    std::vector<Box> shortRuns;
    runBoxes(points, waypoints, kShortRunLength, shortRuns);
    mergedBoxes(shortRuns, kRunLength / kShortRunLength, runs);
    mergedBoxes(runs, kLongRunLength / kRunLength, longRuns);
    NearSight near;
    SightSweep sweep;
    SightRays rays;
    size_t from = 0;
    kept.push_back(waypoints[0]);
    while (count - from >= 3)
    {
        const CCPoint& origin = points[waypoints[from]];
        near.lookFrom(*m_pGrid, origin);
        sweep.lookFrom(*m_pGrid, origin, &near);
        rays.lookFrom(*m_pGrid, origin);
        SightHint hint;
        size_t next = from + 1;
        for (size_t k = count - 1; k >= from + 2; --k)
        {
            if (hidesRunEndingAt(sweep, near, longRuns, kLongRunLength, k, from) ||
                hidesRunEndingAt(sweep, near, runs, kRunLength, k, from) ||
                hidesRunEndingAt(sweep, near, shortRuns, kShortRunLength, k, from))
            {
                continue;
            }
            const CCPoint& point = points[waypoints[k]];
            const NearSight::Answer answer = near.answer(point);
            if (answer == NearSight::kBlocked)
            {
                continue;
            }
            if (answer == NearSight::kUnknown && (sweep.hides(point) || rays.hides(point) ||
                                                  m_pGrid->isBlockBetween(origin, point, hint)))
            {
                continue;
            }
            next = k;
            break;
        }
        from = next;
        kept.push_back(waypoints[from]);
    }
    for (size_t k = from + 1; k < count; ++k)
    {
        kept.push_back(waypoints[k]);
    }
}

void PathFindUnit::computeStepDirections()
{
    const unsigned int count = m_pPath->count();
    if (count == 0)
    {
        return;
    }
    if (count == 1)
    {
        ShortestPathStep* only = stepAt(m_pPath, 0);
        only->setDirection(MCRay::directionBetween(m_source, only->getMapPosition()));
        only->setDistance(ccpLength(ccpSub(only->getMapPosition(), m_source)));
        return;
    }
    for (unsigned int i = 1; i < count; ++i)
    {
        ShortestPathStep* step = stepAt(m_pPath, i);
        const CCPoint from = waypoint(i - 1);
        // legs between waypoints walk diagonally, leaning the way the leg goes from the source
        int direction = MCRay::directionBetween(from, step->getMapPosition());
        MCRay::toDiagonalDirection(m_source, step->getMapPosition(), &direction);
        step->setDirection(direction);
        step->setDistance(ccpLength(ccpSub(step->getMapPosition(), from)));
    }
    // the first waypoint stands at the source point: its leg has no length
    m_pPath->removeObjectAtIndex(0);
}

} // namespace QZRM
