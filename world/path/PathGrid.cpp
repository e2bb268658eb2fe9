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
    return grid ? centreOf(*grid, cell) : CCPointZero;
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

// Whether v == floor(v), without the library's floor: below 2^23 a float is whole when it
// survives the trip through int, above it every float is whole, and NaN never is.
bool isWhole(float v)
{
    if (std::fabs(v) < 8388608.0f)
    {
        return static_cast<float>(static_cast<int>(v)) == v;
    }
    return v == v;
}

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
        if (!isWhole(v))
        {
            return false;
        }
        // a power of two needs no division; the remainder is zero exactly when the low bits are
        const int whole = static_cast<int>(v);
        return m_mask >= 0 ? (whole & m_mask) == 0 : whole % m_step == 0;
    }

    // Whether a whole distance is a multiple of the step; a power of two needs no division.
    bool isMultiple(long long distance) const
    {
        return m_mask >= 0 ? (distance & m_mask) == 0 : distance % m_step == 0;
    }

    // How many steps a distance spans, exactly the quotient (a power of two's reciprocal is
    // exact, so its product is too).
    double stepsIn(double distance) const
    {
        return m_mask >= 0 ? distance * (1.0 / m_step) : distance / m_step;
    }

    // The next line above v, by the integer division the rule names.
    float next(float v) const
    {
        // of a power of two, below a whole v from 0 up, the multiple is v without its low bits:
        // the division the rule names is a long wait where every sight test starts
        const int whole = static_cast<int>(v);
        if (m_mask >= 0 && whole >= 0)
        {
            return static_cast<float>((whole & ~m_mask) + m_step);
        }
        return static_cast<float>(m_step * (whole / m_step + 1));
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

// The hints of a grid whose points need no asking: none.
struct NoHints
{
    // the walk goes from the smaller coordinate, as each of its tests may be watched
    static const bool kFromOrigin = false;

    template <class OtherAt>
    bool proveBlocked(bool, const GridLines&, float, float, OtherAt)
    {
        return false;
    }
};

// The hints of a grid blocked by its cells alone, tested straight on the cell bits.
class CellHints
{
public:
    // The walk may go from a's end, where the segments from one point lie closest: what
    // blocks one blocks its neighbours there, and its shadow is widest.
    static const bool kFromOrigin = true;

    CellHints(const CellGrid& grid, const GridLines& columns, const GridLines& rows,
              SightHint& hint)
        : m_grid(grid)
        , m_columns(columns)
        , m_rows(rows)
        , m_hint(hint)
    {}

    // Whether one of the hint's lines is among the walk's (first, first + step, ... below end;
    // first at least) and blocks the segment there.
    template <class OtherAt>
    bool proveBlocked(bool alongX, const GridLines& lines, float first, float end, OtherAt otherAt)
    {
        for (int n = 0; n < m_hint.count; ++n)
        {
            const SightHint::Line& line =
                m_hint.lines[(m_hint.newest + SightHint::kLines - n) % SightHint::kLines];
            if (line.alongX != alongX)
            {
                continue;
            }
            const float v = line.position;
            const bool sampled =
                v == first ||
                (v > first && v < end && lines.isMultiple(static_cast<long long>(v - first)));
            if (sampled && isBlockedBeside(line, otherAt(v)))
            {
                return true;
            }
        }
        return false;
    }

    // isBlock of the grid, which notes the cell that blocks
    bool isBlock(float x, float y) const
    {
        const int column = m_grid.columnAt(x);
        const int row = m_grid.rowAt(y);
        if (column >= 0 && row >= 0 &&
            !m_grid.isCellBlocked(static_cast<unsigned>(column), static_cast<unsigned>(row)))
        {
            return false;
        }
        m_hint.blockedColumn = column;
        m_hint.blockedRow = row;
        return true;
    }

    // A grid line of the walk, with the columns (rows) on either side of it.
    SightHint::Line lineAt(bool alongX, float v) const
    {
        const float before = v - static_cast<float>(alongX ? m_columns.step() : m_rows.step());
        return SightHint::Line{alongX, v, indexAt(alongX, before), indexAt(alongX, v)};
    }

    // The line a step on from line, at v: the walk's lines lie a whole step apart, so the
    // column (row) between the two is known.
    SightHint::Line lineAfter(const SightHint::Line& line, float v) const
    {
        if (v > line.position)
        {
            return SightHint::Line{line.alongX, v, line.after, indexAt(line.alongX, v)};
        }
        const float before = v - static_cast<float>(line.alongX ? m_columns.step() : m_rows.step());
        return SightHint::Line{line.alongX, v, indexAt(line.alongX, before), line.before};
    }

    // The border test of the sample on the line whose other coordinate is other: off the
    // crossing lines it asks the two cells beside the line at the truncated coordinate.
    bool isBlockedBeside(const SightHint::Line& line, float other) const
    {
        return line.alongX ? isBlockedBeside<true>(line, other)
                           : isBlockedBeside<false>(line, other);
    }

    // The same for a walk along x (kAlongX) or y, which a walk knows throughout.
    template <bool kAlongX>
    bool isBlockedBeside(const SightHint::Line& line, float other) const
    {
        const GridLines& across = kAlongX ? m_rows : m_columns;
        if (across.holds(other))
        {
            const float x = kAlongX ? line.position : other;
            const float y = kAlongX ? other : line.position;
            return borderPointBlocked(m_columns, m_rows, x, y,
                                      [this](float x, float y) { return isBlock(x, y); });
        }
        const float truncated = static_cast<float>(static_cast<int>(other));
        const int at = kAlongX ? m_grid.rowAt(truncated) : m_grid.columnAt(truncated);
        if (at < 0 || line.before < 0 || line.after < 0)
        {
            return true;
        }
        return isCellNoted(kAlongX ? line.before : at, kAlongX ? at : line.before) ||
               isCellNoted(kAlongX ? line.after : at, kAlongX ? at : line.after);
    }

    void remember(const SightHint::Line& line)
    {
        for (int n = 0; n < m_hint.count; ++n)
        {
            if (m_hint.lines[n].alongX == line.alongX && m_hint.lines[n].position == line.position)
            {
                return;
            }
        }
        m_hint.newest = m_hint.count == 0 ? 0 : (m_hint.newest + 1) % SightHint::kLines;
        m_hint.lines[m_hint.newest] = line;
        m_hint.count = std::min(m_hint.count + 1, SightHint::kLines);
    }

private:
    // Whether the cell is blocked, noted as the one that blocks when it is.
    bool isCellNoted(int column, int row) const
    {
        if (!m_grid.isCellBlocked(static_cast<unsigned>(column), static_cast<unsigned>(row)))
        {
            return false;
        }
        m_hint.blockedColumn = column;
        m_hint.blockedRow = row;
        return true;
    }

    int indexAt(bool alongX, float v) const
    {
        return alongX ? m_grid.columnAt(v) : m_grid.rowAt(v);
    }

    const CellGrid& m_grid;
    const GridLines& m_columns;
    const GridLines& m_rows;
    SightHint& m_hint;
};

// The walk of the lines first + j * step below end, and first itself, from a's end: each line
// lies on the grid, which the exact range keeps, so a sample needs only its cell across, and
// the next line is a step on.
template <bool kAlongX, class Hints, class OtherAt>
bool walkFromOrigin(const GridLines& lines, const CCPoint& a, float first, float end, Hints& hints,
                    OtherAt otherAt)
{
    const float step = static_cast<float>(lines.step());
    const double span = lines.stepsIn(static_cast<double>(end) - first);
    const int count = std::max(1, static_cast<int>(std::ceil(span)));
    const bool fromEnd = (kAlongX ? a.x : a.y) == end;
    const float next = fromEnd ? -step : step;
    SightHint::Line line =
        hints.lineAt(kAlongX, first + step * static_cast<float>(fromEnd ? count - 1 : 0));
    for (int j = 0;;)
    {
        if (hints.template isBlockedBeside<kAlongX>(line, otherAt(line.position)))
        {
            hints.remember(line);
            return true;
        }
        if (++j == count)
        {
            return false;
        }
        line = hints.lineAfter(line, line.position + next);
    }
}

// The samples of the segment a-b on the grid lines it crosses, walked from the smaller
// coordinate; blocked at the first sample that isBorderBlocked(x, y) refuses. The hints'
// samples come first: the walk's answer is whether any sample is blocked, so the order
// changes how soon it is known, not what it is.
template <class IsBorderBlocked, class Hints>
bool walkSightLine(const GridLines& columns, const GridLines& rows, const CCPoint& a,
                   const CCPoint& b, Hints& hints, IsBorderBlocked isBorderBlocked)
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
    // the other coordinate of the sample on the line v
    auto otherAlongX = [&](float v) { return absDy == 0 ? a.y : intercept + slope * v; };
    auto otherAlongY = [&](float v) { return absDx == 0 ? a.x : (v - intercept) / slope; };
    auto otherAt = [&](float v) { return alongX ? otherAlongX(v) : otherAlongY(v); };
    auto blockedAt = [&](float v) {
        return alongX ? isBorderBlocked(v, otherAt(v)) : isBorderBlocked(otherAt(v), v);
    };
    if (!(start < end))
    {
        return false;
    }
    const float first = lines.holds(start) ? start : lines.next(start);
    const bool exact = std::fabs(first) < kExactPixels && std::fabs(end) < kExactPixels;
    if (exact && hints.proveBlocked(alongX, lines, first, end, otherAt))
    {
        return true;
    }
    if constexpr (Hints::kFromOrigin)
    {
        if (exact)
        {
            return alongX ? walkFromOrigin<true>(lines, a, first, end, hints, otherAlongX)
                          : walkFromOrigin<false>(lines, a, first, end, hints, otherAlongY);
        }
    }
    for (float v = first;;)
    {
        if (blockedAt(v))
        {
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
        CellHints hints(*grid, columns, rows, hint);
        hint.blockedColumn = -1;
        hint.blockedRow = -1;
        return walkSightLine(columns, rows, a, b, hints, [&](float x, float y) {
            return borderPointBlocked(columns, rows, x, y,
                                      [&hints](float x, float y) { return hints.isBlock(x, y); });
        });
    }
    NoHints none;
    const BorderPoints border(*this);
    return walkSightLine(columns, rows, a, b, none,
                         [&border](float x, float y) { return border.isBlocked(x, y); });
}

bool PathGrid::isBorderPointBlocked(const CCPoint& point)
{
    return BorderPoints(*this).isBlocked(point.x, point.y);
}

BorderPoints::BorderPoints(PathGrid& grid)
    : m_grid(grid)
    , m_pCells(grid.cellGrid())
    , m_bCellsAlone(grid.isBlockedByCellsAlone())
{
    if (m_pCells && (!m_pCells->cellWidth() || !m_pCells->cellHeight()))
    {
        m_pCells = NULL;
    }
}

bool BorderPoints::isBlocked(float x, float y) const
{
    if (!m_pCells)
    {
        return true;
    }
    const GridLines columns(static_cast<int>(m_pCells->cellWidth()));
    const GridLines rows(static_cast<int>(m_pCells->cellHeight()));
    // where isBlock is the cell grid's own answer, it is asked without the virtual call and
    // the point it takes
    if (m_bCellsAlone)
    {
        const CellGrid* cells = m_pCells;
        return borderPointBlocked(columns, rows, x, y,
                                  [cells](float x, float y) { return cells->isBlock(x, y); });
    }
    PathGrid& grid = m_grid;
    return borderPointBlocked(columns, rows, x, y,
                              [&grid](float x, float y) { return grid.isBlock(CCPoint(x, y)); });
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
