/*
 * Searches a grid cell by cell and turns the result into waypoints. findPath converts both points
 * to cells, takes the step with the lowest g + h from the sorted open list until it reaches the
 * target cell, then follows the parents back to the start. smooth puts the exact end points in and
 * removes points that are not needed, after which distances and directions are worked out. The
 * order of neighbours and the handling of equal scores both influence which path wins.
 */
#include "world/support/ReferencePathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "world/map/CellGrid.h"
#include "world/path/MCRay.h"

USING_NS_CC;

namespace worldtest {

namespace {

// The squared distance times 14, without a root: cells (0, 0) and (3, 4) give 25 * 14 = 350. This
// far outweighs the 10 a step costs, so the search leans strongly towards the target and need not
// find the shortest path.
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

// Rows count from the top but map points from the bottom, hence the flip. With 10 x 10 cells and a
// map 100 high, point (25, 95) is cell (2, 0).
CCPoint ReferencePathFinder::pointToCell(const CCPoint& point)
{
    const QZRM::CellGrid* grid = m_grid.cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return CCPointZero;
    }
    const float cw = (float)grid->cellWidth(), ch = (float)grid->cellHeight();
    const float mh = (float)grid->mapHeight();
    return CCPoint((float)(int)(point.x / cw), (float)(int)((mh - point.y) / ch));
}

// The cell's centre, cut to whole numbers: cell (2, 0) of 10 x 10 cells on a map 100 high gives
// (25, 95), while a cell 5 wide has its centre at 2, not 2.5.
CCPoint ReferencePathFinder::cellToPoint(const CCPoint& cell)
{
    const QZRM::CellGrid* grid = m_grid.cellGrid();
    if (!grid)
    {
        return CCPointZero;
    }
    const float cw = (float)grid->cellWidth(), ch = (float)grid->cellHeight();
    const float mh = (float)grid->mapHeight();
    const float top = mh - cell.y * ch;
    return CCPoint((float)(int)(cell.x * cw + cw * 0.5f), (float)(int)(top - ch * 0.5));
}

// Only the centre is tested, and there is no bounds check: the grid's isBlock decides about cells
// off the map.
bool ReferencePathFinder::isCellFree(const CCPoint& cell)
{
    return !m_grid.isBlock(cellToPoint(cell));
}

// The order is part of the result, since equal scores are settled by insertion order: up, left,
// down, right, then the diagonals. A diagonal needs both cells beside it free, so a path never
// cuts a blocked corner.
std::vector<CCPoint> ReferencePathFinder::walkableNeighbours(const CCPoint& cell)
{
    const float x = cell.x, y = cell.y;
    const CCPoint up(x, y - 1), left(x - 1, y), down(x, y + 1), right(x + 1, y);
    const bool upFree = isCellFree(up), leftFree = isCellFree(left);
    const bool downFree = isCellFree(down), rightFree = isCellFree(right);
    std::vector<CCPoint> free;
    if (upFree)
        free.push_back(up);
    if (leftFree)
        free.push_back(left);
    if (downFree)
        free.push_back(down);
    if (rightFree)
        free.push_back(right);
    const struct
    {
        bool sides;
        CCPoint cell;
    } diagonals[] = {{upFree && leftFree, CCPoint(x - 1, y - 1)},
                     {leftFree && downFree, CCPoint(x - 1, y + 1)},
                     {downFree && rightFree, CCPoint(x + 1, y + 1)},
                     {upFree && rightFree, CCPoint(x + 1, y - 1)}};
    for (const auto& d : diagonals)
    {
        if (d.sides && isCellFree(d.cell))
            free.push_back(d.cell);
    }
    return free;
}

// Walks the longer axis from cell border to cell border and tests the line's point on each; equal
// lengths go by rows. Without cell sizes the line counts as blocked.
bool ReferencePathFinder::isBlockBetween(const CCPoint& a, const CCPoint& b)
{
    const QZRM::CellGrid* grid = m_grid.cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return true;
    }
    const float dx = b.x - a.x, dy = b.y - a.y;
    const int adx = std::abs((int)dx), ady = std::abs((int)dy);
    float k = 0, c = 0;
    if (adx != 0 && ady != 0)
    {
        k = dy / dx;
        c = a.y - k * a.x;
    }
    if (adx > ady)
    {
        const int cw = (int)grid->cellWidth();
        float v = std::min(a.x, b.x);
        while (v < std::max(a.x, b.x))
        {
            // Moves a start inside a cell to the next border. From (5, 5) to (25, 15) with cells
            // 10 wide, v goes 5 to 10, then 20, testing (10, 7.5) and (20, 12.5).
            if (!(v == std::floor(v) && (int)v % cw == 0))
                v = (float)(cw * ((int)v / cw + 1));
            if (isBorderPointBlocked(ady == 0 ? CCPoint(v, a.y) : CCPoint(v, c + k * v)))
                return true;
            v += (float)cw;
        }
        return false;
    }
    const int ch = (int)grid->cellHeight();
    float v = std::min(a.y, b.y);
    while (v < std::max(a.y, b.y))
    {
        if (!(v == std::floor(v) && (int)v % ch == 0))
            v = (float)(ch * ((int)v / ch + 1));
        if (isBorderPointBlocked(adx == 0 ? CCPoint(a.x, v) : CCPoint((v - c) / k, v)))
            return true;
        v += (float)ch;
    }
    return false;
}

bool ReferencePathFinder::isBorderPointBlocked(const CCPoint& p)
{
    const QZRM::CellGrid* grid = m_grid.cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return true;
    }
    const int cw = (int)grid->cellWidth(), ch = (int)grid->cellHeight();
    // A point on a border touches two cells and one on a crossing four, and one blocked cell among
    // them is enough. With 10 x 10 cells, (20, 7.5) tests (10, 7) and (20, 7).
    const bool vertical = p.x == std::floor(p.x) && (int)p.x % cw == 0;
    const bool horizontal = p.y == std::floor(p.y) && (int)p.y % ch == 0;
    const float tx = (float)(int)p.x, ty = (float)(int)p.y;
    const float left = p.x - (float)cw, below = p.y - (float)ch;
    if (vertical && horizontal)
    {
        return m_grid.isBlock(CCPoint(left, below)) || m_grid.isBlock(CCPoint(p.x, below)) ||
               m_grid.isBlock(CCPoint(left, p.y)) || m_grid.isBlock(p);
    }
    if (vertical)
    {
        return m_grid.isBlock(CCPoint(left, ty)) || m_grid.isBlock(CCPoint(p.x, ty));
    }
    if (horizontal)
    {
        return m_grid.isBlock(CCPoint(tx, below)) || m_grid.isBlock(CCPoint(tx, p.y));
    }
    return m_grid.isBlock(CCPoint(tx, ty));
}

// Needs a list already sorted by F. Adding F 40 to 30, 40, 40 puts the step at index 1 when the
// newest goes first, otherwise at index 3.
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
    // The target is tested at its exact point, not at its cell's centre.
    if (m_grid.isBlock(target))
    {
        return false;
    }
    const CCPoint sourceCell = pointToCell(source);
    const CCPoint targetCell = pointToCell(target);
    if (sourceCell.equals(targetCell))
    {
        return false;
    }
    // Owns every step; open, closed and the parent links only borrow. Each step is allocated by
    // itself, so those pointers stay valid when this vector grows.
    std::vector<std::unique_ptr<Step>> all;
    std::vector<Step*> open;
    std::vector<Step*> closed;
    all.emplace_back(new Step{sourceCell, 0, 0, nullptr, cellToPoint(sourceCell)});
    open.push_back(all.back().get());
    Step* found = nullptr;
    while (!open.empty())
    {
        Step* current = open.front();
        closed.push_back(current);
        open.erase(open.begin());
        // The search ends when the target is taken from the open list, not when it is first added,
        // so a cheaper parent can still replace its first one.
        if (current->cell.equals(targetCell))
        {
            found = current;
            break;
        }
        for (const CCPoint& cell : walkableNeighbours(current->cell))
        {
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
                // Every step costs 10, diagonals included.
                if (current->g + 10 < inOpen->g)
                {
                    inOpen->g = current->g + 10;
                    inOpen->parent = current;
                    // A lower g changes the step's place, so it is taken out and inserted again to
                    // keep the list sorted.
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
                                      cellToPoint(cell)});
            insertInOpen(open, all.back().get());
        }
    }
    if (!found)
    {
        return false;
    }
    std::vector<CCPoint> points;
    // Stops at the source step, which has no parent, so the source cell is left out. The two cells
    // differ, so there is at least one point.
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
    // Here points[0] is the source itself, set by smooth, so waypoints start at index 1.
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
    // The first cell's centre gives way to the source and the last to the target. The order
    // matters for a single point, which must end up as the target.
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
            // Compares slopes by cross product, so no division by zero can occur. For (5, 5), (5,
            // 15), (15, 15), (25, 15), (35, 15) points 3 and 2 are marked, point 1 is the bend,
            // and the marked ones go. Marks are erased only when a bend ends the run.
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
    // Joins each point to the farthest one in clear sight. With six points, if 0 sees 4 but not 5,
    // points 3 to 1 go and three remain.
    for (int i = 0; (int)p.size() >= i + 3; ++i)
    {
        for (int k = (int)p.size() - 1; k >= i + 2; --k)
        {
            if (!isBlockBetween(p[i], p[k]))
            {
                for (int j = k - 1; j >= i + 1; --j)
                    p.erase(p.begin() + j);
                break;
            }
        }
    }
}

} // namespace worldtest
