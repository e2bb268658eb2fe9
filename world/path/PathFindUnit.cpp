#include "world/path/PathFindUnit.h"

#include <vector>

#include "CCPointExtension.h"
#include "ccMacros.h"
#include "world/path/CellSearch.h"
#include "world/path/MCRay.h"
#include "world/path/PathGrid.h"
#include "world/path/ShortestPathStep.h"

USING_NS_CC;

namespace QZRM {

namespace {

// Searches that take this long are worth a log line.
const int kSlowSearchMilliseconds = 101;

ShortestPathStep* stepAt(CCArray* path, unsigned int index)
{
    return static_cast<ShortestPathStep*>(path->objectAtIndex(index));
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
    std::vector<Waypoint> waypoints;
    waypoints.reserve(cells.size());
    for (const Cell& cell : cells)
    {
        const CCPoint position(static_cast<float>(cell.column), static_cast<float>(cell.row));
        waypoints.push_back(
            Waypoint{m_pGrid->cellToPoint(position), position, static_cast<unsigned int>(0)});
    }
    smoothWaypoints(waypoints);
    m_pPath->removeAllObjects();
    for (const Waypoint& waypoint : waypoints)
    {
        ShortestPathStep* step = ShortestPathStep::create(m_pGrid, waypoint.cell);
        step->setMapPosition(waypoint.point);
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
    std::vector<Waypoint> waypoints;
    for (unsigned int i = 0; i < m_pPath->count(); ++i)
    {
        ShortestPathStep* step = stepAt(m_pPath, i);
        waypoints.push_back(Waypoint{step->getMapPosition(), step->getPosition(), i});
    }
    smoothWaypoints(waypoints);
    CCArray* kept = CCArray::createWithCapacity(static_cast<unsigned int>(waypoints.size()));
    for (const Waypoint& waypoint : waypoints)
    {
        ShortestPathStep* step = stepAt(m_pPath, waypoint.order);
        step->setMapPosition(waypoint.point);
        kept->addObject(step);
    }
    m_pPath->removeAllObjects();
    m_pPath->addObjectsFromArray(kept);
}

void PathFindUnit::smoothWaypoints(std::vector<Waypoint>& waypoints)
{
    if (waypoints.empty())
    {
        return;
    }
    waypoints.front().point = m_source;
    waypoints.back().point = m_target;
    if (waypoints.size() < 3)
    {
        return;
    }
    removeCollinearWaypoints(waypoints);
    if (waypoints.size() >= 3)
    {
        removeHiddenWaypoints(waypoints);
    }
}

// Walking back from an anchor, the waypoints that lie on the line from the anchor through
// their successors go, up to the first bend; the walk goes on from the waypoint before the
// bend. A walk that reaches the first waypoint without a bend removes nothing.
void PathFindUnit::removeCollinearWaypoints(std::vector<Waypoint>& waypoints)
{
    int anchor = static_cast<int>(waypoints.size()) - 1;
    while (anchor >= 2)
    {
        const CCPoint a = waypoints[static_cast<size_t>(anchor)].point;
        int marked = 0;
        int bend = -1;
        for (int b = anchor - 1; b >= 1; --b)
        {
            const CCPoint p = waypoints[static_cast<size_t>(b)].point;
            const CCPoint before = waypoints[static_cast<size_t>(b - 1)].point;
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
        waypoints.erase(waypoints.begin() + bend + 1, waypoints.begin() + bend + 1 + marked);
        anchor = bend - 1;
    }
}

// From each waypoint in turn, every waypoint up to the farthest one in sight goes. The
// segments to the later waypoints fan out from one point, so where one was blocked is the
// first place to look on the next.
void PathFindUnit::removeHiddenWaypoints(std::vector<Waypoint>& waypoints)
{
    for (size_t i = 0; waypoints.size() >= i + 3; ++i)
    {
        const CCPoint from = waypoints[i].point;
        SightHint hint;
        for (size_t k = waypoints.size() - 1; k >= i + 2; --k)
        {
            if (!m_pGrid->isBlockBetween(from, waypoints[k].point, hint))
            {
                waypoints.erase(waypoints.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                waypoints.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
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
