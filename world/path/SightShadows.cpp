#include "world/path/SightShadows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"

USING_NS_CC;

namespace QZRM {

namespace {

// How far around the point blocked cells are looked for, in cells.
const int kRings = 5;
// How far inside a cell's span a crossing must lie: far more than the rounding of the sight
// test's float line, and off the grid lines, where the test asks other cells.
const double kMargin = 0.25;
// Maps this large leave too little of the margin to the float line.
const unsigned kLargestMap = 65536;
// Segments longer than this (pixels) walk along y only within 46.5 degrees of the vertical.
const double kShortestReach = 100;

// The direction of (dx, dy) counter-clockwise from +x: 0 to 8, 2 a quarter turn, monotone in
// the angle, and 4 apart for opposite directions.
double pseudoAngle(double dx, double dy)
{
    if (dy >= 0)
    {
        return dx >= 0 ? 2 * dy / (dx + dy) : 2 + 2 * -dx / (-dx + dy);
    }
    return dx < 0 ? 4 + 2 * -dy / (-dx - dy) : 6 + 2 * dx / (dx - dy);
}

int binOf(double angle, int bins)
{
    return std::min(bins - 1, std::max(0, static_cast<int>(angle * bins / 8)));
}

// Marks the bins that lie wholly within [from, to] (pseudo-angles).
void markBins(bool* bins, int count, double from, double to)
{
    const int first = static_cast<int>(std::ceil(from * count / 8));
    const int last = static_cast<int>(std::floor(to * count / 8)) - 1;
    for (int bin = std::max(0, first); bin <= std::min(count - 1, last); ++bin)
    {
        bins[bin] = true;
    }
}

bool allMarked(const bool* bins, int count, double from, double to)
{
    for (int bin = binOf(from, count); bin <= binOf(to, count); ++bin)
    {
        if (!bins[bin])
        {
            return false;
        }
    }
    return true;
}

} // namespace

SightShadows::SightShadows()
    : m_bKnown(false)
    , m_bEverywhere(false)
    , m_fromX(0)
    , m_fromY(0)
    , m_reach(0)
{}

SightShadows::SightShadows(PathGrid& grid, const CCPoint& from)
    : m_bKnown(false)
    , m_bEverywhere(false)
    , m_fromX(from.x)
    , m_fromY(from.y)
    , m_reach(0)
{
    std::fill(m_alongX, m_alongX + kBins, false);
    std::fill(m_alongY, m_alongY + kBins, false);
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
    const float mapHeight = static_cast<float>(cells->mapHeight());
    if (!(from.x > 0 && from.x < mapWidth && from.y > 0 && from.y < mapHeight))
    {
        return;
    }
    const float cellSize = static_cast<float>(size);
    const int column = static_cast<int>(from.x / cellSize);
    const int row = static_cast<int>((mapHeight - from.y) / cellSize);
    const int columns = static_cast<int>(cells->columns());
    const int rows = static_cast<int>(cells->rows());
    for (int ring = 1; ring <= kRings && !m_bEverywhere; ++ring)
    {
        for (int r = row - ring; r <= row + ring; ++r)
        {
            const int step = (r == row - ring || r == row + ring) ? 1 : 2 * ring;
            for (int c = column - ring; c <= column + ring; c += step)
            {
                if (c >= 0 && r >= 0 && c < columns && r < rows &&
                    cells->isCellBlocked(static_cast<unsigned>(c), static_cast<unsigned>(r)))
                {
                    hideBehindCell(c, r, cellSize, mapHeight);
                }
            }
        }
        m_bEverywhere = hidesEveryDirection();
    }
    const double reach = std::max(std::sqrt(m_reach), kShortestReach) + 1;
    m_reach = reach * reach;
    m_bKnown = true;
}

// A segment that walks along x samples every vertical line it crosses; on the cell's left
// side the cell to the right is asked, on its right side the cell to the left, at the row of
// the truncated y. One that walks along y samples every horizontal line, asking the two rows
// below the line at the truncated x: the cell answers on its top edge and on the line above.
void SightShadows::hideBehindCell(int column, int row, float cellSize, float mapHeight)
{
    const double size = cellSize;
    const double left = column * size;
    const double top = mapHeight - row * size;
    const double bottom = top - size;
    const double low = bottom + 1 + kMargin;
    const double high = top - kMargin;
    // of two lines on one side of the point the nearer one hides more
    const double right = left + size;
    for (double x : {left, right})
    {
        const bool nearer = (x == left && m_fromX < right) || (x == right && m_fromX > left);
        if (nearer && std::fabs(x - m_fromX) >= 0.5)
        {
            hideBehindSide(m_alongX, x - m_fromX, low - m_fromY, x - m_fromX, high - m_fromY);
        }
    }
    const double above = top + size;
    for (double y : {top, above})
    {
        const bool nearer = (y == top && m_fromY < above) || (y == above && m_fromY > top);
        if (nearer && std::fabs(y - m_fromY) >= 0.5)
        {
            hideBehindSide(m_alongY, left + kMargin - m_fromX, y - m_fromY,
                           right - kMargin - m_fromX, y - m_fromY);
        }
    }
}

// The directions through a side, seen from the point, which does not lie on its line: less
// than half a turn, across 0 when the angles lie more than 4 apart.
void SightShadows::hideBehindSide(bool* bins, double dx1, double dy1, double dx2, double dy2)
{
    m_reach = std::max(m_reach, std::max(dx1 * dx1 + dy1 * dy1, dx2 * dx2 + dy2 * dy2));
    const double a = pseudoAngle(dx1, dy1);
    const double b = pseudoAngle(dx2, dy2);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (high - low > 4)
    {
        markBins(bins, kBins, high, 8);
        markBins(bins, kBins, 0, low);
    }
    else
    {
        markBins(bins, kBins, low, high);
    }
}

// Walks along x run within 45 degrees of the horizontal; long walks along y within 46.5
// degrees of the vertical.
bool SightShadows::hidesEveryDirection() const
{
    const double tilt = 43.5 * M_PI / 180;
    const double fromVertical = pseudoAngle(std::cos(tilt), std::sin(tilt));
    const double toVertical = 4 - fromVertical;
    return allMarked(m_alongX, kBins, 0, 1) && allMarked(m_alongX, kBins, 3, 5) &&
           allMarked(m_alongX, kBins, 7, 8) &&
           allMarked(m_alongY, kBins, fromVertical, toVertical) &&
           allMarked(m_alongY, kBins, fromVertical + 4, toVertical + 4);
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
    if (static_cast<double>(dx) * dx + static_cast<double>(dy) * dy <= m_reach)
    {
        return false;
    }
    if (m_bEverywhere)
    {
        return true;
    }
    const bool* bins = absDx > absDy ? m_alongX : m_alongY;
    return bins[binOf(pseudoAngle(dx, dy), kBins)];
}

} // namespace QZRM
