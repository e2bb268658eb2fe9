#include "world/path/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CCString.h"
#include "world/map/CellGrid.h"

USING_NS_CC;

namespace QZRM {

PathGrid::PathGrid(const CellGrid* grid)
    : m_pGrid(grid)
{}

PathGrid::~PathGrid() {}

const CellGrid* PathGrid::cellGrid()
{
    return m_pGrid;
}

bool PathGrid::isBlock(const CCPoint& point)
{
    const CellGrid* grid = cellGrid();
    return !grid || grid->isBlock(point.x, point.y);
}

CCPoint PathGrid::pointToCell(const CCPoint& point)
{
    const CellGrid* grid = cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return CCPointZero;
    }
    const float cellWidth = static_cast<float>(grid->cellWidth());
    const float cellHeight = static_cast<float>(grid->cellHeight());
    const float mapHeight = static_cast<float>(grid->mapHeight());
    return CCPoint(static_cast<float>(static_cast<int>(point.x / cellWidth)),
                   static_cast<float>(static_cast<int>((mapHeight - point.y) / cellHeight)));
}

CCPoint PathGrid::cellToPoint(const CCPoint& cell)
{
    const CellGrid* grid = cellGrid();
    if (!grid)
    {
        return CCPointZero;
    }
    const float cellWidth = static_cast<float>(grid->cellWidth());
    const float cellHeight = static_cast<float>(grid->cellHeight());
    const float mapHeight = static_cast<float>(grid->mapHeight());
    // the row's centre is worked out in double precision, the column's in float
    const int x = static_cast<int>(cell.x * cellWidth + cellWidth * 0.5f);
    const int y = static_cast<int>((mapHeight - cell.y * cellHeight) - cellHeight * 0.5);
    return CCPoint(static_cast<float>(x), static_cast<float>(y));
}

bool PathGrid::isCellFree(int column, int row)
{
    return !isBlock(cellToPoint(CCPoint(static_cast<float>(column), static_cast<float>(row))));
}

CCArray* PathGrid::getWalkableNeighbours(const CCPoint& cell)
{
    CCArray* neighbours = CCArray::createWithCapacity(8);
    forEachWalkableNeighbour(
        static_cast<int>(cell.x), static_cast<int>(cell.y),
        [this](int column, int row) { return isCellFree(column, row); },
        [neighbours](int column, int row) {
            neighbours->addObject(CCString::createWithFormat("{%f, %f}", static_cast<float>(column),
                                                             static_cast<float>(row)));
        });
    return neighbours;
}

bool PathGrid::isBlockBetween(const CCPoint& a, const CCPoint& b)
{
    const CellGrid* grid = cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return true;
    }
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const int absDx = std::abs(static_cast<int>(dx));
    const int absDy = std::abs(static_cast<int>(dy));
    float slope = 0;
    float intercept = 0;
    if (absDx != 0 && absDy != 0)
    {
        slope = dy / dx;
        intercept = a.y - slope * a.x;
    }
    const bool alongX = absDx > absDy;
    const int step = static_cast<int>(alongX ? grid->cellWidth() : grid->cellHeight());
    float v = alongX ? std::min(a.x, b.x) : std::min(a.y, b.y);
    const float end = alongX ? std::max(a.x, b.x) : std::max(a.y, b.y);
    while (v < end)
    {
        const bool onLine = v == std::floor(v) && static_cast<int>(v) % step == 0;
        if (!onLine)
        {
            v = static_cast<float>(step * (static_cast<int>(v) / step + 1));
        }
        CCPoint sample;
        if (alongX)
        {
            sample = absDy == 0 ? CCPoint(v, a.y) : CCPoint(v, intercept + slope * v);
        }
        else
        {
            sample = absDx == 0 ? CCPoint(a.x, v) : CCPoint((v - intercept) / slope, v);
        }
        if (isBorderPointBlocked(sample))
        {
            return true;
        }
        v += static_cast<float>(step);
    }
    return false;
}

bool PathGrid::isBorderPointBlocked(const CCPoint& point)
{
    const CellGrid* grid = cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return true;
    }
    const int cellWidth = static_cast<int>(grid->cellWidth());
    const int cellHeight = static_cast<int>(grid->cellHeight());
    const float x = point.x;
    const float y = point.y;
    const bool onVertical = x == std::floor(x) && static_cast<int>(x) % cellWidth == 0;
    const bool onHorizontal = y == std::floor(y) && static_cast<int>(y) % cellHeight == 0;
    const float left = x - static_cast<float>(cellWidth);
    const float below = y - static_cast<float>(cellHeight);
    const float tx = static_cast<float>(static_cast<int>(x));
    const float ty = static_cast<float>(static_cast<int>(y));
    if (onVertical && onHorizontal)
    {
        return isBlock(CCPoint(left, below)) || isBlock(CCPoint(x, below)) ||
               isBlock(CCPoint(left, y)) || isBlock(CCPoint(x, y));
    }
    if (onVertical)
    {
        return isBlock(CCPoint(left, ty)) || isBlock(CCPoint(x, ty));
    }
    if (onHorizontal)
    {
        return isBlock(CCPoint(tx, below)) || isBlock(CCPoint(tx, y));
    }
    return isBlock(CCPoint(tx, ty));
}

namespace {

// Cells are clamped well inside int, so neighbours of the box's edge stay representable.
const double kCellLimit = 1 << 30;

int clampedCell(double value)
{
    return static_cast<int>(std::max(-kCellLimit, std::min(kCellLimit, std::floor(value))));
}

} // namespace

bool PathGrid::freeCellBox(int& minColumn, int& minRow, int& maxColumn, int& maxRow)
{
    const CellGrid* grid = cellGrid();
    if (!grid || !grid->hasCells() || !grid->cellWidth() || !grid->cellHeight())
    {
        return false;
    }
    const double cellWidth = grid->cellWidth();
    const double cellHeight = grid->cellHeight();
    const double width = grid->mapWidth();
    const double height = grid->mapHeight();
    const double gridWidth = grid->columns() * cellWidth;
    const double gridHeight = grid->rows() * cellHeight;
    // The pixels a free point can lie on: inside the map, and in a column and row of the
    // grid after mirroring.
    double left = 0, right = width, bottom = 0, top = height;
    if (grid->mirrorMode() & 1)
    {
        left = std::max(left, width - gridWidth);
    }
    else
    {
        right = std::min(right, gridWidth);
    }
    if (grid->mirrorMode() & 2)
    {
        top = std::min(top, gridHeight);
    }
    else
    {
        bottom = std::max(bottom, height - gridHeight);
    }
    if (left >= right || bottom >= top)
    {
        return false;
    }
    // one cell of margin on each side covers the truncation of the cell centres
    minColumn = clampedCell(left / cellWidth) - 1;
    maxColumn = clampedCell(right / cellWidth) + 1;
    minRow = clampedCell((height - top) / cellHeight) - 1;
    maxRow = clampedCell((height - bottom) / cellHeight) + 1;
    return true;
}

} // namespace QZRM
