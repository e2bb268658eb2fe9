#include "world/support/ReferencePathFinder.h"

#include <cmath>
#include <memory>

#include "world/path/MCRay.h"

USING_NS_CC;

namespace worldtest {

namespace {

int hScore(const CCPoint& a, const CCPoint& b)
{
    return (int)(((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)) * 14);
}

float length(const CCPoint& a, const CCPoint& b)
{
    return ccpLength(ccpSub(a, b));
}

} // namespace

ReferencePathFinder::ReferencePathFinder(QZRM::PathGrid& grid, bool newestFirst)
    : m_grid(grid)
    , m_newestFirst(newestFirst)
{}

void ReferencePathFinder::insertInOpen(std::vector<Step*>& open, Step* step)
{
    const int f = step->g + step->h;
    size_t i = 0;
    if (m_newestFirst)
    {
        while (i < open.size() && open[i]->g + open[i]->h < f)
            ++i;
    }
    else
    {
        while (i < open.size() && open[i]->g + open[i]->h <= f)
            ++i;
    }
    open.insert(open.begin() + i, step);
}

bool ReferencePathFinder::findPath(const CCPoint& source, const CCPoint& target,
                                   std::vector<ReferenceWaypoint>& path)
{
    path.clear();
    m_cells.clear();
    if (m_grid.isBlock(target))
    {
        return false;
    }
    const CCPoint sourceCell = m_grid.pointToCell(source);
    const CCPoint targetCell = m_grid.pointToCell(target);
    if (sourceCell.equals(targetCell))
    {
        return false;
    }
    std::vector<std::unique_ptr<Step>> all;
    std::vector<Step*> open;
    std::vector<Step*> closed;
    all.emplace_back(new Step{sourceCell, 0, 0, nullptr, m_grid.cellToPoint(sourceCell)});
    open.push_back(all.back().get());
    Step* found = nullptr;
    while (!open.empty())
    {
        Step* current = open.front();
        closed.push_back(current);
        open.erase(open.begin());
        if (current->cell.equals(targetCell))
        {
            found = current;
            break;
        }
        CCArray* neighbours = m_grid.getWalkableNeighbours(current->cell);
        for (unsigned int n = 0; n < neighbours->count(); ++n)
        {
            const CCPoint cell = CCPointFromString(
                static_cast<CCString*>(neighbours->objectAtIndex(n))->getCString());
            bool inClosed = false;
            for (Step* s : closed)
                inClosed = inClosed || s->cell.equals(cell);
            if (inClosed)
                continue;
            Step* inOpen = nullptr;
            for (Step* s : open)
                if (s->cell.equals(cell))
                    inOpen = s;
            if (inOpen)
            {
                if (current->g + 10 < inOpen->g)
                {
                    inOpen->g = current->g + 10;
                    inOpen->parent = current;
                    for (size_t i = 0; i < open.size(); ++i)
                    {
                        if (open[i] == inOpen)
                        {
                            open.erase(open.begin() + i);
                            break;
                        }
                    }
                    insertInOpen(open, inOpen);
                }
                continue;
            }
            all.emplace_back(new Step{cell, current->g + 10, hScore(cell, targetCell), current,
                                      m_grid.cellToPoint(cell)});
            insertInOpen(open, all.back().get());
        }
    }
    if (!found)
    {
        return false;
    }
    std::vector<CCPoint> points;
    for (Step* s = found; s->parent; s = s->parent)
    {
        m_cells.insert(m_cells.begin(), s->cell);
        points.insert(points.begin(), s->mapPosition);
    }
    smooth(source, target, points);
    // directions and lengths
    if (points.size() == 1)
    {
        path.push_back({points[0], length(points[0], source),
                        QZRM::MCRay::directionBetween(source, points[0])});
        return true;
    }
    for (size_t i = 1; i < points.size(); ++i)
    {
        int direction = QZRM::MCRay::directionBetween(points[i - 1], points[i]);
        QZRM::MCRay::toDiagonalDirection(source, points[i], &direction);
        path.push_back({points[i], length(points[i], points[i - 1]), direction});
    }
    return true;
}

void ReferencePathFinder::smooth(const CCPoint& source, const CCPoint& target,
                                 std::vector<CCPoint>& p)
{
    p[0] = source;
    p[p.size() - 1] = target;
    if (p.size() < 3)
    {
        return;
    }
    int a = (int)p.size() - 1;
    while (a >= 2)
    {
        std::vector<int> marks;
        int b = a - 1;
        bool bent = false;
        while (b >= 1)
        {
            if ((p[b - 1].x - p[b].x) * (p[b].y - p[a].y) ==
                (p[b - 1].y - p[b].y) * (p[b].x - p[a].x))
            {
                marks.push_back(b);
                b = b - 1;
            }
            else
            {
                for (int m : marks)
                    p.erase(p.begin() + m); // marks run from the highest index down
                a = b - 1;
                bent = true;
                break;
            }
        }
        if (!bent)
        {
            a = a - 1;
        }
    }
    if (p.size() < 3)
    {
        return;
    }
    for (int i = 0; (int)p.size() >= i + 3; ++i)
    {
        for (int k = (int)p.size() - 1; k >= i + 2; --k)
        {
            if (!m_grid.isBlockBetween(p[i], p[k]))
            {
                for (int j = k - 1; j >= i + 1; --j)
                    p.erase(p.begin() + j);
                break;
            }
        }
    }
}

} // namespace worldtest
