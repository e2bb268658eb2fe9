#include "world/path/SightShadows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"

USING_NS_CC;

namespace QZRM {

namespace {

// How far inside a cell's span a crossing must lie: far more than the rounding of the sight
// test's float line, and off the grid lines, where the test asks other cells.
const double kMargin = 0.25;
// The bands' farthest cells from the point's cell (in columns or rows); cells farther out do
// not hide.
const int kBandCells[] = {8, 24, 64};
// Maps this large leave too little of the margin to the float line.
const unsigned kLargestMap = 65536;

// The direction of (dx, dy) counter-clockwise from +x: 0 to 8, 2 a quarter turn, monotone in
// the angle, and 4 apart for opposite directions.
inline double pseudoAngle(double dx, double dy)
{
    if (dy >= 0)
    {
        return dx >= 0 ? 2 * dy / (dx + dy) : 2 + 2 * -dx / (-dx + dy);
    }
    return dx < 0 ? 4 + 2 * -dy / (-dx - dy) : 6 + 2 * dx / (dx - dy);
}

} // namespace

SightShadows::SightShadows()
    : m_bKnown(false)
    , m_fromX(0)
    , m_fromY(0)
    , m_cellSize(0)
    , m_mapHeight(0)
    , m_column(0)
    , m_row(0)
{
    resetBands();
}

SightShadows::SightShadows(PathGrid& grid, const CCPoint& from)
    : SightShadows()
{
    lookFrom(grid, from);
}

void SightShadows::forget()
{
    m_bKnown = false;
}

void SightShadows::lookFrom(PathGrid& grid, const CCPoint& from)
{
    m_bKnown = false;
    m_fromX = from.x;
    m_fromY = from.y;
    resetBands();
    m_cells.clear();
    const CellGrid* cells = grid.cellGrid();
    if (!cells || !grid.isBlockedByCellsAlone() || !cells->hasCells())
    {
        return;
    }
    // the sight test's lines must be the cells' edges, which the mirror modes move
    const unsigned size = cells->cellWidth();
    if (size < 2 || cells->cellHeight() != size || cells->mirrorMode() != 0 ||
        cells->mapWidth() != cells->columns() * size ||
        cells->mapHeight() != cells->rows() * size || cells->mapWidth() > kLargestMap ||
        cells->mapHeight() > kLargestMap)
    {
        return;
    }
    const float mapWidth = static_cast<float>(cells->mapWidth());
    m_mapHeight = static_cast<float>(cells->mapHeight());
    if (!(from.x > 0 && from.x < mapWidth && from.y > 0 && from.y < m_mapHeight))
    {
        return;
    }
    m_bKnown = true;
    m_cellSize = static_cast<float>(size);
    m_column = static_cast<int>(from.x / m_cellSize);
    m_row = static_cast<int>((m_mapHeight - from.y) / m_cellSize);
}

void SightShadows::resetBands()
{
    static_assert(sizeof kBandCells / sizeof kBandCells[0] == kBands, "one limit a band");
    for (int n = 0; n < kBands; ++n)
    {
        Band& band = m_bands[n];
        band.farthestCell = kBandCells[n];
        band.reach = 0;
        band.lastAlongX = 0;
        band.lastAlongY = 0;
        band.alongX.clear();
        band.alongY.clear();
    }
}

// A segment that walks along x samples every vertical line it crosses; on the cell's left
// side the cell to the right is asked, on its right side the cell to the left, at the row of
// the truncated y, which holds the cell from a pixel above its bottom edge to a pixel above
// its top edge. One that walks along y samples every horizontal line, asking the two rows
// below the line at the truncated x: the cell answers on its top edge and on the line above.
void SightShadows::hideBehindCell(int column, int row)
{
    if (!m_bKnown || column < 0 || row < 0)
    {
        return;
    }
    const int away = std::max(std::abs(column - m_column), std::abs(row - m_row));
    Band* band = m_bands;
    while (band != m_bands + kBands && away > band->farthestCell)
    {
        ++band;
    }
    if (band == m_bands + kBands)
    {
        return;
    }
    // a cell that blocks again was met in a direction it already hides no further
    const std::pair<int, int> cell(column, row);
    if (std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end())
    {
        return;
    }
    m_cells.push_back(cell);
    const double size = m_cellSize;
    const double left = column * size;
    const double top = m_mapHeight - row * size;
    const double bottom = top - size;
    const double low = bottom + 1 + kMargin;
    const double high = top + 1 - kMargin;
    const double right = left + size;
    for (double x : {left, right})
    {
        if (std::fabs(x - m_fromX) >= 0.5)
        {
            hideBehindSide(*band, band->alongX, x - m_fromX, low - m_fromY, x - m_fromX,
                           high - m_fromY);
        }
    }
    for (double y : {top, top + size})
    {
        if (std::fabs(y - m_fromY) >= 0.5)
        {
            hideBehindSide(*band, band->alongY, left + kMargin - m_fromX, y - m_fromY,
                           right - kMargin - m_fromX, y - m_fromY);
        }
    }
}

// The directions through a side, seen from the point, which does not lie on its line: less
// than half a turn, across 0 when the angles lie more than 4 apart. They are hidden beyond
// the side's farther end, and a pixel more for the float line.
void SightShadows::hideBehindSide(Band& band, std::vector<Arc>& arcs, double dx1, double dy1,
                                  double dx2, double dy2)
{
    const double farther = std::sqrt(std::max(dx1 * dx1 + dy1 * dy1, dx2 * dx2 + dy2 * dy2)) + 1;
    band.reach = std::max(band.reach, farther * farther);
    const double a = pseudoAngle(dx1, dy1);
    const double b = pseudoAngle(dx2, dy2);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (high - low > 4)
    {
        addArc(arcs, high, 8);
        addArc(arcs, 0, low);
    }
    else
    {
        addArc(arcs, low, high);
    }
}

// Arcs that meet or overlap become one: a direction in it lies in one of them.
void SightShadows::addArc(std::vector<Arc>& arcs, double low, double high)
{
    std::vector<Arc>::iterator first = arcs.begin();
    while (first != arcs.end() && first->high < low)
    {
        ++first;
    }
    Arc merged = {low, high};
    std::vector<Arc>::iterator last = first;
    while (last != arcs.end() && last->low <= high)
    {
        merged.low = std::min(merged.low, last->low);
        merged.high = std::max(merged.high, last->high);
        ++last;
    }
    // the first arc it meets takes the merged range and the others go, with one move of the
    // arcs after them; a range that meets none is put in before them
    if (first == last)
    {
        arcs.insert(first, merged);
        return;
    }
    *first = merged;
    arcs.erase(first + 1, last);
}

bool SightShadows::holds(const std::vector<Arc>& arcs, double angle, size_t& last)
{
    if (last < arcs.size() && arcs[last].low <= angle && angle <= arcs[last].high)
    {
        return true;
    }
    std::vector<Arc>::const_iterator after = std::upper_bound(
        arcs.begin(), arcs.end(), angle, [](double a, const Arc& arc) { return a < arc.low; });
    if (after == arcs.begin() || (after - 1)->high < angle)
    {
        return false;
    }
    last = static_cast<size_t>(after - 1 - arcs.begin());
    return true;
}

bool SightShadows::hides(const CCPoint& to) const
{
    if (!m_bKnown)
    {
        return false;
    }
    // the test's own differences: a walk with one of them under a pixel keeps that coordinate
    // at the point's, off the line the shadows assume
    const float dx = to.x - m_fromX;
    const float dy = to.y - m_fromY;
    const int absDx = std::abs(static_cast<int>(dx));
    const int absDy = std::abs(static_cast<int>(dy));
    if (absDx == 0 || absDy == 0)
    {
        return false;
    }
    const double length = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    const bool alongX = absDx > absDy;
    double angle = -1;
    for (const Band& band : m_bands)
    {
        if (length <= band.reach || (alongX ? band.alongX : band.alongY).empty())
        {
            continue;
        }
        if (angle < 0)
        {
            angle = pseudoAngle(dx, dy);
        }
        if (alongX ? holds(band.alongX, angle, band.lastAlongX)
                   : holds(band.alongY, angle, band.lastAlongY))
        {
            return true;
        }
    }
    return false;
}

// Whether one arc holds every angle from low to high.
bool SightShadows::holdsRange(const std::vector<Arc>& arcs, double low, double high)
{
    std::vector<Arc>::const_iterator after = std::upper_bound(
        arcs.begin(), arcs.end(), low, [](double a, const Arc& arc) { return a < arc.low; });
    return after != arcs.begin() && high <= (after - 1)->high;
}

bool SightShadows::holdsRangeInABand(bool alongX, double low, double high, double length) const
{
    for (const Band& band : m_bands)
    {
        if (length > band.reach && holdsRange(alongX ? band.alongX : band.alongY, low, high))
        {
            return true;
        }
    }
    return false;
}

// The box lies in one quadrant around the point, a pixel off both axes, so its directions run
// between those of two corners, and the nearest corner gives the least length.
bool SightShadows::hidesBox(float left, float bottom, float right, float top) const
{
    if (!m_bKnown)
    {
        return false;
    }
    const float dxLow = left - m_fromX;
    const float dxHigh = right - m_fromX;
    const float dyLow = bottom - m_fromY;
    const float dyHigh = top - m_fromY;
    if (!((dxLow >= 1 || dxHigh <= -1) && (dyLow >= 1 || dyHigh <= -1)))
    {
        return false;
    }
    const double nearX = std::min(std::fabs(dxLow), std::fabs(dxHigh));
    const double farX = std::max(std::fabs(dxLow), std::fabs(dxHigh));
    const double nearY = std::min(std::fabs(dyLow), std::fabs(dyHigh));
    const double farY = std::max(std::fabs(dyLow), std::fabs(dyHigh));
    const double length = nearX * nearX + nearY * nearY;
    // where dx and dy share a sign the directions grow with |dy| / |dx|, elsewhere with
    // |dx| / |dy|: the extreme corners are the ones across the box from each other that way
    const bool sameSigns = (dxLow >= 1) == (dyLow >= 1);
    const double a = sameSigns ? pseudoAngle(dxLow, dyHigh) : pseudoAngle(dxLow, dyLow);
    const double b = sameSigns ? pseudoAngle(dxHigh, dyLow) : pseudoAngle(dxHigh, dyHigh);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    // which way each point's test walks: along x only where |dx| > |dy|, along y only where
    // |dx| < |dy| + 1 (the test compares their truncations)
    const bool someAlongX = farX >= nearY;
    const bool someAlongY = farY + 1 > nearX;
    return (!someAlongX || holdsRangeInABand(true, low, high, length)) &&
           (!someAlongY || holdsRangeInABand(false, low, high, length));
}

} // namespace QZRM
