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
// How many rows (columns) a side's span takes in along its line each way: longer spans hide
// more directions, but their far ends hold back the near points of their band.
const int kSpanCells = 2;

// The last of up to kSpanCells indices on from at, step by step, that blocked holds for.
template <class Blocked>
int spanEnd(int at, int step, Blocked blocked)
{
    for (int n = 0; n < kSpanCells && blocked(at + step); ++n)
    {
        at += step;
    }
    return at;
}

// Whether the side on the line across (from the point) between along1 and along2 on the other
// axis leans from the line's axis past the diagonal, two pixels and more. What lies behind it
// lies further out the same directions, its |dx| - |dy| (or |dy| - |dx|) growing past two, so
// no test of it walks along the axis the side's arcs are for: its arc would hold no point, and
// a side left out only ever hides less.
bool leansPastTheDiagonal(double across, double along1, double along2)
{
    return (along1 > 0) == (along2 > 0) &&
           std::min(std::fabs(along1), std::fabs(along2)) >= std::fabs(across) + 2;
}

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
    : m_pBits(NULL)
    , m_bytesPerRow(0)
    , m_columns(0)
    , m_rows(0)
    , m_bKnown(false)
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
    m_wedge.known = false;
    m_rays.forget();
}

void SightShadows::lookFrom(PathGrid& grid, const CCPoint& from)
{
    forget();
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
    m_rays.lookFrom(grid, from);
    m_pBits = cells->cellBits();
    m_bytesPerRow = cells->bytesPerRow();
    m_columns = cells->columns();
    m_rows = cells->rows();
    m_cellSize = static_cast<float>(size);
    m_column = static_cast<int>(from.x / m_cellSize);
    m_row = static_cast<int>((m_mapHeight - from.y) / m_cellSize);
}

void SightShadows::resetBands()
{
    m_wedge.known = false;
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

// Cells off the grid count as open here: the test finds them blocked, so taking them in would
// be sound, but the grid's edge is not worth the reads.
inline bool SightShadows::isCellBlocked(int column, int row) const
{
    const unsigned c = static_cast<unsigned>(column);
    const unsigned r = static_cast<unsigned>(row);
    return c < m_columns && r < m_rows &&
           ((m_pBits[static_cast<size_t>(r) * m_bytesPerRow + c / 8] >> (c % 8)) & 1) != 0;
}

// The blocked cells up to kSpanCells columns and rows from a cell, which its sides' spans take
// in: bit i of around[j] is the cell kSpanCells columns left of it and kSpanCells rows above it,
// then i columns right and j rows down. A row of the grid gives them in one read of its bits;
// at the grid's edge they are asked one by one.
void SightShadows::readAround(int column, int row, unsigned around[kWindow]) const
{
    static_assert(kWindow == 2 * kSpanCells + 1, "the window holds the longest spans");
    const int left = column - kSpanCells;
    const bool inside = left >= 0 && static_cast<unsigned>(column + kSpanCells) < m_columns;
    for (int j = 0; j < kWindow; ++j)
    {
        const int r = row - kSpanCells + j;
        if (inside && r >= 0 && static_cast<unsigned>(r) < m_rows)
        {
            const unsigned first = static_cast<unsigned>(left);
            const unsigned char* bytes =
                m_pBits + static_cast<size_t>(r) * m_bytesPerRow + first / 8;
            // the window's last column lies in the next byte only when it starts late in this one
            const unsigned word = first % 8 + kWindow > 8 ? bytes[0] | bytes[1] << 8 : bytes[0];
            around[j] = (word >> (first % 8)) & ((1u << kWindow) - 1);
            continue;
        }
        around[j] = 0;
        for (int i = 0; i < kWindow; ++i)
        {
            around[j] |= isCellBlocked(left + i, r) ? 1u << i : 0;
        }
    }
}

// A segment that walks along x samples every vertical line it crosses; on the cell's left
// side the cell to the right is asked, on its right side the cell to the left, at the row of
// the truncated y, which holds the cell from a pixel above its bottom edge to a pixel above
// its top edge. One that walks along y samples every horizontal line, asking the two rows
// below the line at the truncated x: the cell answers on its top edge and on the line above.
// Since a sample asks the cells on both sides of its line, a side goes on along the line over
// the rows (columns) where either cell beside the line is blocked too: between them any
// truncation lands on a blocked cell, so only the span's two ends need the margin. A path
// that bends round blocked cells passes their corners, where the margins alone leave gaps.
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
    unsigned around[kWindow];
    readAround(column, row, around);
    const double size = m_cellSize;
    for (int side = 0; side < 2; ++side)
    {
        // the line between the columns after - 1 and after
        const int after = column + side;
        const double x = after * size;
        if (std::fabs(x - m_fromX) < 0.5)
        {
            continue;
        }
        // the window's columns after - 1 and after, in its row r
        auto blocked = [&around, after, column, row](int r) {
            return ((around[r - row + kSpanCells] >> (after - 1 - column + kSpanCells)) & 3) != 0;
        };
        const int upper = spanEnd(row, -1, blocked);
        const int lower = spanEnd(row, 1, blocked);
        const double low = m_mapHeight - (lower + 1) * size + 1 + kMargin;
        const double high = m_mapHeight - upper * size + 1 - kMargin;
        if (!leansPastTheDiagonal(x - m_fromX, low - m_fromY, high - m_fromY))
        {
            hideBehindSide(*band, band->alongX, x - m_fromX, low - m_fromY, x - m_fromX,
                           high - m_fromY);
        }
    }
    for (int line = 0; line < 2; ++line)
    {
        // the line on the top edge of the row upper, above the row upper + 1
        const int upper = row - line;
        const double y = m_mapHeight - upper * size;
        if (std::fabs(y - m_fromY) < 0.5)
        {
            continue;
        }
        const unsigned rows =
            around[upper - row + kSpanCells] | around[upper + 1 - row + kSpanCells];
        auto blocked = [rows, column](int c) {
            return ((rows >> (c - column + kSpanCells)) & 1) != 0;
        };
        const int first = spanEnd(column, -1, blocked);
        const int last = spanEnd(column, 1, blocked);
        const double left = first * size + kMargin - m_fromX;
        const double right = (last + 1) * size - kMargin - m_fromX;
        if (!leansPastTheDiagonal(y - m_fromY, left, right))
        {
            hideBehindSide(*band, band->alongY, left, y - m_fromY, right, y - m_fromY);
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
    const Direction one = {dx1, dy1};
    const Direction other = {dx2, dy2};
    const double a = pseudoAngle(dx1, dy1);
    const double b = pseudoAngle(dx2, dy2);
    const Arc arc = a <= b ? Arc{a, b, one, other} : Arc{b, a, other, one};
    if (arc.high - arc.low > 4)
    {
        const Direction zero = {1, 0};
        addArc(arcs, Arc{arc.high, 8, arc.highEnd, zero});
        addArc(arcs, Arc{0, arc.low, zero, arc.lowEnd});
    }
    else
    {
        addArc(arcs, arc);
    }
}

// Arcs that meet or overlap become one: a direction in it lies in one of them.
void SightShadows::addArc(std::vector<Arc>& arcs, const Arc& arc)
{
    std::vector<Arc>::iterator first = arcs.begin();
    while (first != arcs.end() && first->high < arc.low)
    {
        ++first;
    }
    Arc merged = arc;
    std::vector<Arc>::iterator last = first;
    while (last != arcs.end() && last->low <= arc.high)
    {
        if (last->low < merged.low)
        {
            merged.low = last->low;
            merged.lowEnd = last->lowEnd;
        }
        if (last->high > merged.high)
        {
            merged.high = last->high;
            merged.highEnd = last->highEnd;
        }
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

const SightShadows::Arc* SightShadows::holds(const std::vector<Arc>& arcs, double angle,
                                             size_t& last)
{
    if (last < arcs.size() && arcs[last].low <= angle && angle <= arcs[last].high)
    {
        return &arcs[last];
    }
    // a band holds a few arcs: a walk over them costs less than a search
    for (size_t n = 0; n < arcs.size() && arcs[n].low <= angle; ++n)
    {
        if (angle <= arcs[n].high)
        {
            last = n;
            return &arcs[n];
        }
    }
    return NULL;
}

// An arc of half a turn or more is not the one side of a line its ends' cross products need.
// The wedge holds what the arc held when it was remembered: more cells only add arcs.
void SightShadows::rememberWedge(bool alongX, double reach, const Arc& arc) const
{
    m_wedge.known = arc.high - arc.low < 4;
    m_wedge.alongX = alongX;
    m_wedge.reach = reach;
    m_wedge.lowEnd = arc.lowEnd;
    m_wedge.highEnd = arc.highEnd;
}

bool SightShadows::hidesApart(const CCPoint& to, const Offset& offset) const
{
    if (!m_bKnown)
    {
        return false;
    }
    // as in wedgeHides, whose wedge has not held the point
    const float dx = offset.dx;
    const float dy = offset.dy;
    if (offset.absDx == 0 || offset.absDy == 0)
    {
        return m_rays.hides(to);
    }
    // a diagonal passes the cells' corners, which the margins leave open
    if ((dx == dy || dx == -dy) && m_rays.hides(to))
    {
        return true;
    }
    const double length = offset.length;
    const bool alongX = offset.absDx > offset.absDy;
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
        const Arc* arc = alongX ? holds(band.alongX, angle, band.lastAlongX)
                                : holds(band.alongY, angle, band.lastAlongY);
        if (arc)
        {
            rememberWedge(alongX, band.reach, *arc);
            return true;
        }
    }
    return false;
}

// Whether one arc holds every angle from low to high.
bool SightShadows::holdsRange(const std::vector<Arc>& arcs, double low, double high)
{
    for (size_t n = 0; n < arcs.size() && arcs[n].low <= low; ++n)
    {
        if (low <= arcs[n].high)
        {
            return high <= arcs[n].high;
        }
    }
    return false;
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

// A box in one quadrant around the point is settled by its directions; one across the point's
// column or row is settled in pieces, the strip along the axis by its ray.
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
    const bool apartX = dxLow >= 1 || dxHigh <= -1;
    const bool apartY = dyLow >= 1 || dyHigh <= -1;
    if (apartX && apartY)
    {
        return hidesQuadrant(dxLow, dxHigh, dyLow, dyHigh);
    }
    if (apartX)
    {
        return hidesAcrossAxis(false, dyLow, dyHigh, dxLow, dxHigh);
    }
    return apartY && hidesAcrossAxis(true, dxLow, dxHigh, dyLow, dyHigh);
}

// A point whose difference across the axis is under a pixel has the truncated difference 0,
// which SightRays settles; the others, a pixel and more to either side, lie in two quadrants.
// The ray hides all of the strip when it is blocked before the strip's nearest edge.
bool SightShadows::hidesAcrossAxis(bool alongY, float acrossLow, float acrossHigh, float alongLow,
                                   float alongHigh) const
{
    const float nearEdge = alongLow >= 1 ? alongLow : alongHigh;
    const CCPoint onRay =
        alongY ? CCPoint(m_fromX, m_fromY + nearEdge) : CCPoint(m_fromX + nearEdge, m_fromY);
    if (!m_rays.hides(onRay))
    {
        return false;
    }
    auto hidesSide = [&](float low, float high) {
        return alongY ? hidesQuadrant(low, high, alongLow, alongHigh)
                      : hidesQuadrant(alongLow, alongHigh, low, high);
    };
    return (acrossLow > -1 || hidesSide(acrossLow, -1)) &&
           (acrossHigh < 1 || hidesSide(1, acrossHigh));
}

// The box's directions run between those of two corners, and the nearest corner gives the
// least length.
bool SightShadows::hidesQuadrant(float dxLow, float dxHigh, float dyLow, float dyHigh) const
{
    const double nearX = std::min(std::fabs(dxLow), std::fabs(dxHigh));
    const double farX = std::max(std::fabs(dxLow), std::fabs(dxHigh));
    const double nearY = std::min(std::fabs(dyLow), std::fabs(dyHigh));
    const double farY = std::max(std::fabs(dyLow), std::fabs(dyHigh));
    const double length = nearX * nearX + nearY * nearY;
    // where dx and dy share a sign the directions grow with |dy| / |dx|, elsewhere with
    // |dx| / |dy|: the extreme corners are the ones across the box from each other that way
    const bool sameSigns = (dxLow >= 1) == (dyLow >= 1);
    const Direction one = {dxLow, sameSigns ? dyHigh : dyLow};
    const Direction other = {dxHigh, sameSigns ? dyLow : dyHigh};
    // which way each point's test walks: along x only where |dx| > |dy|, along y only where
    // |dx| < |dy| + 1 (the test compares their truncations)
    const bool someAlongX = farX >= nearY;
    const bool someAlongY = farY + 1 > nearX;
    // the wedge is less than half a turn and the box's directions a quarter at most, so it
    // holds them all when it holds the two extreme ones
    if (someAlongX != someAlongY && wedgeHolds(someAlongX, one.dx, one.dy, length) &&
        wedgeHolds(someAlongX, other.dx, other.dy, length))
    {
        return true;
    }
    const double a = pseudoAngle(one.dx, one.dy);
    const double b = pseudoAngle(other.dx, other.dy);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (!(someAlongX && someAlongY))
    {
        return holdsRangeInABand(someAlongX, low, high, length);
    }
    // across the diagonal the tests along x take the directions on its x side, those along y
    // the others and those less than a pixel past it, which lie within two of it at the
    // box's least |dy|; where the x side is the low side, the directions grow from it
    const double sx = dxLow >= 1 ? 1 : -1;
    const double sy = dyLow >= 1 ? 1 : -1;
    // pseudoAngle(sx, sy), whose quotients are all one half
    const double diagonal = sy > 0 ? (sx > 0 ? 1 : 3) : (sx < 0 ? 5 : 7);
    const double pastIt = pseudoAngle(sx * (nearY + 2), sy * nearY);
    const double xLow = sameSigns ? low : std::max(low, diagonal);
    const double xHigh = sameSigns ? std::min(high, diagonal) : high;
    const double yLow = sameSigns ? std::max(low, pastIt) : low;
    const double yHigh = sameSigns ? high : std::min(high, pastIt);
    return holdsRangeInABand(true, xLow, std::max(xLow, xHigh), length) &&
           holdsRangeInABand(false, yLow, std::max(yLow, yHigh), length);
}

} // namespace QZRM
