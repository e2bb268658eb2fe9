#include "world/path/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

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

namespace {

// The lines of one axis of the grid, every step pixels: a value lies on one when it is whole
// and its integer a multiple of the step.
class GridLines
{
public:
    explicit GridLines(int step)
        : m_step(step)
        , m_mask((step & (step - 1)) == 0 ? step - 1 : -1)
    {}

    int step() const { return m_step; }

    bool holds(float v) const
    {
        if (v != std::floor(v))
        {
            return false;
        }
        // a power of two needs no division; the remainder is zero exactly when the low bits are
        const int whole = static_cast<int>(v);
        return m_mask >= 0 ? (whole & m_mask) == 0 : whole % m_step == 0;
    }

    // The next line above v, by the integer division the rule names.
    float next(float v) const
    {
        return static_cast<float>(m_step * (static_cast<int>(v) / m_step + 1));
    }

private:
    int m_step;
    int m_mask;
};

// The cells that touch a point on the grid lines, each asked through isBlock(x, y).
template <class IsBlock>
bool borderPointBlocked(const GridLines& columns, const GridLines& rows, float x, float y,
                        IsBlock isBlock)
{
    const bool onVertical = columns.holds(x);
    const bool onHorizontal = rows.holds(y);
    const float left = x - static_cast<float>(columns.step());
    const float below = y - static_cast<float>(rows.step());
    const float tx = static_cast<float>(static_cast<int>(x));
    const float ty = static_cast<float>(static_cast<int>(y));
    if (onVertical && onHorizontal)
    {
        return isBlock(left, below) || isBlock(x, below) || isBlock(left, y) || isBlock(x, y);
    }
    if (onVertical)
    {
        return isBlock(left, ty) || isBlock(x, ty);
    }
    if (onHorizontal)
    {
        return isBlock(tx, below) || isBlock(tx, y);
    }
    return isBlock(tx, ty);
}

// Beyond this, float sums of whole pixels are no longer exact: hints are not used there.
const float kExactPixels = 16777216.0f;

// The samples of the segment a-b on the grid lines it crosses, walked from the smaller
// coordinate; blocked at the first sample that isBorderBlocked(x, y) refuses. With a hint,
// the sample on the hint's line comes first: the walk's answer is whether any sample is
// blocked, so the order changes how soon it is known, not what it is.
template <class IsBorderBlocked>
bool walkSightLine(const GridLines& columns, const GridLines& rows, const CCPoint& a,
                   const CCPoint& b, SightHint* hint, IsBorderBlocked isBorderBlocked)
{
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
    const GridLines& lines = alongX ? columns : rows;
    const float step = static_cast<float>(lines.step());
    const float start = alongX ? std::min(a.x, b.x) : std::min(a.y, b.y);
    const float end = alongX ? std::max(a.x, b.x) : std::max(a.y, b.y);
    auto blockedAt = [&](float v) {
        if (alongX)
        {
            return isBorderBlocked(v, absDy == 0 ? a.y : intercept + slope * v);
        }
        return isBorderBlocked(absDx == 0 ? a.x : (v - intercept) / slope, v);
    };
    if (!(start < end))
    {
        return false;
    }
    const float first = lines.holds(start) ? start : lines.next(start);
    const bool exact = std::fabs(first) < kExactPixels && std::fabs(end) < kExactPixels;
    if (hint && hint->valid && hint->alongX == alongX && exact)
    {
        const float line = hint->line;
        const bool sampled =
            line == first ||
            (line > first && line < end &&
             static_cast<long long>(line - first) % static_cast<long long>(lines.step()) == 0);
        if (sampled && blockedAt(line))
        {
            return true;
        }
    }
    for (float v = first;;)
    {
        if (blockedAt(v))
        {
            if (hint)
            {
                hint->valid = true;
                hint->alongX = alongX;
                hint->line = v;
            }
            return true;
        }
        v += step;
        if (!(v < end))
        {
            return false;
        }
        // whole multiples stay whole below the exact range; beyond it a sum may fall between
        if (!exact && !lines.holds(v))
        {
            v = lines.next(v);
        }
    }
}

} // namespace

bool PathGrid::isBlockedByCellsAlone()
{
    return typeid(*this) == typeid(PathGrid);
}

bool PathGrid::isBlockBetween(const CCPoint& a, const CCPoint& b)
{
    SightHint none;
    return isBlockBetween(a, b, none);
}

bool PathGrid::isBlockBetween(const CCPoint& a, const CCPoint& b, SightHint& hint)
{
    const CellGrid* grid = cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return true;
    }
    const GridLines columns(static_cast<int>(grid->cellWidth()));
    const GridLines rows(static_cast<int>(grid->cellHeight()));
    if (isBlockedByCellsAlone())
    {
        return walkSightLine(columns, rows, a, b, &hint, [&](float x, float y) {
            return borderPointBlocked(columns, rows, x, y,
                                      [grid](float x, float y) { return grid->isBlock(x, y); });
        });
    }
    return walkSightLine(columns, rows, a, b, NULL,
                         [this](float x, float y) { return isBorderPointBlocked(CCPoint(x, y)); });
}

bool PathGrid::isBorderPointBlocked(const CCPoint& point)
{
    const CellGrid* grid = cellGrid();
    if (!grid || !grid->cellWidth() || !grid->cellHeight())
    {
        return true;
    }
    return borderPointBlocked(GridLines(static_cast<int>(grid->cellWidth())),
                              GridLines(static_cast<int>(grid->cellHeight())), point.x, point.y,
                              [this](float x, float y) { return isBlock(CCPoint(x, y)); });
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
