#include "world/path/SightSweep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "world/map/CellGrid.h"
#include "world/path/NearSight.h"
#include "world/path/PathGrid.h"

USING_NS_CC;

namespace QZRM {

namespace {

// How far inside the blocked cells a sample must lie, in pixels: far more than the rounding of
// the test's float line on the largest maps, and off the cells' edges, where the test may ask
// the cells on either side.
const double kMargin = 0.25;
// Maps this large leave too little of the margin to the float line.
const unsigned kLargestMap = 65536;

const double kInfinity = std::numeric_limits<double>::infinity();

// floor for the few cells around a point
inline int floorOf(double v)
{
    const int whole = static_cast<int>(v);
    return whole - (v < whole ? 1 : 0);
}

// The cells beside a vertical line in each row: the columns right - 1 and right.
class ColumnPair
{
public:
    ColumnPair(const unsigned char* bits, unsigned bytesPerRow, int right)
        : m_pBits(bits + static_cast<unsigned>(right - 1) / 8)
        , m_bytesPerRow(bytesPerRow)
        , m_shift(static_cast<unsigned>(right - 1) % 8)
    {}

    bool blocked(int row) const
    {
        const unsigned char* byte = m_pBits + static_cast<size_t>(row) * m_bytesPerRow;
        // the right column lies in the next byte only when the left one ends this one
        const unsigned pair = m_shift == 7 ? (byte[0] >> 7) | (byte[1] << 1) : byte[0] >> m_shift;
        return (pair & 3) != 0;
    }

    // Bit k set where the row first + k is blocked, for n rows.
    uint64_t pattern(int first, int n) const
    {
        uint64_t bits = 0;
        for (int k = 0; k < n; ++k)
        {
            bits |= static_cast<uint64_t>(blocked(first + k)) << k;
        }
        return bits;
    }

private:
    const unsigned char* m_pBits;
    unsigned m_bytesPerRow;
    unsigned m_shift;
};

// The cells below a horizontal line in each column: the rows row and row + 1.
class RowPair
{
public:
    RowPair(const unsigned char* bits, unsigned bytesPerRow, int row)
        : m_pUpper(bits + static_cast<size_t>(row) * bytesPerRow)
        , m_pLower(m_pUpper + bytesPerRow)
        , m_bytesPerRow(bytesPerRow)
    {}

    // Bit k set where the column first + k is blocked, for n columns, n at most 57.
    uint64_t pattern(int first, int n) const
    {
        const unsigned byte = static_cast<unsigned>(first) / 8;
        uint64_t upper = 0;
        uint64_t lower = 0;
        if (byte + 8 <= m_bytesPerRow)
        {
            std::memcpy(&upper, m_pUpper + byte, 8);
            std::memcpy(&lower, m_pLower + byte, 8);
        }
        else
        {
            for (unsigned b = byte; b < m_bytesPerRow && b < byte + 8; ++b)
            {
                upper |= static_cast<uint64_t>(m_pUpper[b]) << (8 * (b - byte));
                lower |= static_cast<uint64_t>(m_pLower[b]) << (8 * (b - byte));
            }
        }
        return ((upper | lower) >> (static_cast<unsigned>(first) % 8)) & ((uint64_t(1) << n) - 1);
    }

    bool blocked(int column) const
    {
        const unsigned byte = static_cast<unsigned>(column) / 8;
        return (((m_pUpper[byte] | m_pLower[byte]) >> (static_cast<unsigned>(column) % 8)) & 1) !=
               0;
    }

private:
    const unsigned char* m_pUpper;
    const unsigned char* m_pLower;
    unsigned m_bytesPerRow;
};

} // namespace

SightSweep::SightSweep()
    : m_bKnown(false)
    , m_pNear(NULL)
    , m_fromX(0)
    , m_fromY(0)
    , m_cellSize(0)
    , m_margin(0)
    , m_edge(0)
    , m_inverseSize(0)
    , m_mapWidth(0)
    , m_mapHeight(0)
    , m_columns(0)
    , m_rows(0)
    , m_pBits(NULL)
    , m_bytesPerRow(0)
{
    forget();
}

void SightSweep::forget()
{
    m_bKnown = false;
    for (Fan& fan : m_fans)
    {
        fan.started = false;
    }
}

void SightSweep::lookFrom(PathGrid& grid, const CCPoint& from, const NearSight* near)
{
    forget();
    m_pNear = near && near->isKnown() ? near : NULL;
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
    const float width = static_cast<float>(cells->mapWidth());
    const float height = static_cast<float>(cells->mapHeight());
    if (!(from.x > 0 && from.x < width && from.y > 0 && from.y < height))
    {
        return;
    }
    m_bKnown = true;
    m_fromX = from.x;
    m_fromY = from.y;
    m_cellSize = static_cast<float>(size);
    m_margin = kMargin / size;
    m_edge = 1.0 / size;
    m_inverseSize = (size & (size - 1)) == 0 ? 1.0 / size : 0;
    m_mapWidth = width;
    m_mapHeight = height;
    m_columns = static_cast<int>(cells->columns());
    m_rows = static_cast<int>(cells->rows());
    m_pBits = cells->cellBits();
    m_bytesPerRow = cells->bytesPerRow();
}

// A sample on a vertical line off the horizontal ones asks the cells left and right of the line
// in the row of its truncated y, which holds the row from a pixel above its bottom edge to a
// pixel above its top edge: across such lines q = (map height + 1 - y) / size. A sample on a
// horizontal line asks the cells of its truncated x in the two rows below the line (the row
// whose top edge it is, and the next): across those q = x / size. On the crossings of two lines
// a sample asks four cells, among them these. A sample in the first pixel of the map (q below
// 1 / size) or past its far edge asks a point on or beyond the edge, which is blocked.
SightSweep::Fan& SightSweep::startFan(int walk) const
{
    Fan& fan = m_fans[walk];
    fan.started = true;
    fan.done = false;
    fan.alongX = walk < 2;
    fan.outwardUp = walk % 2 == 0;
    fan.lines = 0;
    fan.cells = fan.alongX ? m_rows : m_columns;
    const double size = m_cellSize;
    const double along = fan.alongX ? m_fromX : m_fromY;
    // the lines a test samples on its way out: from the point's own line up, or below it
    const double above = std::ceil(along / size);
    fan.firstLine = static_cast<float>(size * (fan.outwardUp ? above : above - 1));
    fan.firstScale = std::fabs(fan.firstLine - along) / size;
    // the cells beside each line, a line further on a step further, up to the first line on or
    // past the map's edge, which every sample of it asks beyond
    const int line = static_cast<int>(fan.firstLine) / static_cast<int>(m_cellSize);
    const int rows = m_rows;
    switch (walk)
    {
    case 0: // right: the line between the columns line - 1 and line
        fan.firstCell = line;
        fan.cellStep = 1;
        fan.edgeLines = line <= 1 ? 0 : m_columns - line;
        break;
    case 1:
        fan.firstCell = line;
        fan.cellStep = -1;
        fan.edgeLines = std::max(0, line - 1);
        break;
    case 2: // up: the line on the top edge of the row
        fan.firstCell = rows - line;
        fan.cellStep = -1;
        fan.edgeLines = fan.firstCell >= rows - 1 ? 0 : std::max(0, fan.firstCell);
        break;
    default:
        fan.firstCell = rows - line;
        fan.cellStep = 1;
        fan.edgeLines = std::max(0, rows - 1 - fan.firstCell);
        break;
    }
    if (fan.alongX)
    {
        fan.across = (static_cast<double>(m_mapHeight) + 1 - m_fromY) / size;
        // a test walks along x only where its |dy| is less than its |dx|
        fan.all = Spread{-1, 1};
    }
    else
    {
        fan.across = m_fromX / size;
        // along y |dx| may reach |dy| + 1: the spreads of the tests a cell long and more
        fan.all = Spread{-1 - 1 / size, 1 + 1 / size};
    }
    fan.known = 0;
    fan.begin[0] = 0;
    fan.begin[1] = 1;
    fan.spreads[0] = fan.all;
    fan.near = false;
    if (m_pNear)
    {
        // the cells around the point close the first lines at once, in bins; the ranges of
        // spreads they leave open are made only when a question needs the lines beyond
        fan.near = true;
        fan.binsReady = false;
        fan.known = NearSight::kLines;
        fan.lines = NearSight::kLines;
        const NearSight::Bins open = m_pNear->openBins(walk);
        fan.nearOpen[0] = open.words[0];
        fan.nearOpen[1] = open.words[1];
        fan.binScale = NearSight::kBins / (fan.all.high - fan.all.low);
    }
    return fan;
}

void SightSweep::sweepLine(Fan& fan) const
{
    const int j = fan.lines;
    const int begin = fan.begin[j];
    const int end = fan.begin[j + 1];
    int out = 0;
    if (j >= fan.edgeLines)
    {
        // every sample asks a point beyond the map's edge
    }
    else if (j == 0 && fan.firstScale == 0)
    {
        // the point's own line: every sample lies at the point, which the margin may not hold
        std::copy(fan.spreads + begin, fan.spreads + end, fan.spreads + end);
        out = end - begin;
    }
    else
    {
        const int cell = fan.firstCell + fan.cellStep * j;
        const double scale = fan.firstScale + j;
        out = fan.alongX ? closeSpreads(fan, ColumnPair(m_pBits, m_bytesPerRow, cell), scale)
                         : closeSpreads(fan, RowPair(m_pBits, m_bytesPerRow, cell), scale);
        if (out < 0)
        {
            // a line whose spreads do not fit is not known: the sweep ends before it
            fan.done = true;
            return;
        }
    }
    fan.lines = j + 1;
    fan.begin[j + 2] = end + out;
    fan.done = out == 0 || fan.lines == kLines;
}

// Each blocked run of cells across the line closes the spreads whose samples land inside it by
// the margin, and a run that reaches past the map's edge closes all beyond. A spread whose
// samples stay inside one cell is settled by that cell alone.
template <class Cells>
int SightSweep::closeSpreads(Fan& fan, const Cells& cells, double scale) const
{
    const int inBegin = fan.begin[fan.lines];
    const int inCount = fan.begin[fan.lines + 1] - inBegin;
    const Spread* in = fan.spreads + inBegin;
    Spread* spreads = fan.spreads + inBegin + inCount;
    const int room = kSpreads - inBegin - inCount;
    const double margin = m_margin;
    const double across = fan.across;
    const double inverse = 1 / scale;
    const int count = fan.cells;
    int out = 0;
    for (int i = 0; i < inCount; ++i)
    {
        const Spread spread = in[i];
        const double qLow = across + spread.low * scale - margin;
        const double qHigh = across + spread.high * scale + margin;
        int cell = floorOf(qLow);
        const int last = floorOf(qHigh);
        if (cell == last && cell > 0 && cell < count)
        {
            // inside one cell, which holds all the samples or lets them all through
            if (!cells.blocked(cell))
            {
                if (out == room)
                {
                    return -1;
                }
                spreads[out++] = spread;
            }
            continue;
        }
        if (cell > 0 && last < count && last - cell < 57)
        {
            // the cells across as bits: the open stretches lie between their runs
            const int n = last - cell + 1;
            uint64_t blocked = cells.pattern(cell, n);
            if (blocked == 0)
            {
                if (out == room)
                {
                    return -1;
                }
                spreads[out++] = spread;
                continue;
            }
            if (blocked == (uint64_t(1) << n) - 1)
            {
                continue;
            }
            double cursor = spread.low;
            while (blocked && cursor <= spread.high)
            {
                const int start = __builtin_ctzll(blocked);
                const int length = __builtin_ctzll(~(blocked >> start));
                blocked &= ~(((uint64_t(1) << length) - 1) << start);
                const double closedLow = (cell + start + margin - across) * inverse;
                if (closedLow > cursor)
                {
                    if (out == room)
                    {
                        return -1;
                    }
                    spreads[out++] = Spread{cursor, std::min(closedLow, spread.high)};
                }
                cursor = std::max(cursor, (cell + start + length - margin - across) * inverse);
            }
            if (cursor <= spread.high)
            {
                if (out == room)
                {
                    return -1;
                }
                spreads[out++] = Spread{cursor, spread.high};
            }
            continue;
        }
        // the open stretches between the blocked runs, from the spread's low end up
        double cursor = spread.low;
        // closes the spreads whose samples lie in the blocked stretch from q0 to q1
        auto close = [&](double q0, double q1) {
            const double low = (q0 + margin - across) * inverse;
            if (low > cursor && cursor <= spread.high)
            {
                if (out == room)
                {
                    return false;
                }
                spreads[out++] = Spread{cursor, std::min(low, spread.high)};
            }
            cursor = std::max(cursor, (q1 - margin - across) * inverse);
            return true;
        };
        // before the grid, and in its first pixel, every sample is blocked; so past its end
        if (cell <= 0)
        {
            int run = 0;
            while (run <= last && run < count && cells.blocked(run))
            {
                ++run;
            }
            if (!close(-kInfinity, run == 0 ? m_edge : (run >= count ? kInfinity : run)))
            {
                return -1;
            }
            cell = run + 1;
        }
        const int to = std::min(last, count - 1);
        while (cell <= to && cursor <= spread.high)
        {
            if (!cells.blocked(cell))
            {
                ++cell;
                continue;
            }
            const int runStart = cell;
            do
            {
                ++cell;
            } while (cell <= to && cells.blocked(cell));
            if (!close(runStart, cell >= count ? kInfinity : cell))
            {
                return -1;
            }
        }
        if (last >= count && cell <= count && !close(count, kInfinity))
        {
            return -1;
        }
        if (cursor <= spread.high)
        {
            if (out == room)
            {
                return -1;
            }
            spreads[out++] = Spread{cursor, spread.high};
        }
    }
    return out;
}

inline int SightSweep::linesBefore(const Fan& fan, double along) const
{
    // the lines first + j * size below along, or first - j * size at or above it; the steps
    // to along are exact in the product by the reciprocal of a power of two, else divided
    const double out = fan.outwardUp ? along - fan.firstLine : fan.firstLine - along;
    const double steps = m_inverseSize != 0 ? out * m_inverseSize : out / m_cellSize;
    if (!(steps < kLines))
    {
        return kLines;
    }
    if (!(steps > -1))
    {
        return 0;
    }
    // a whole number of steps below along leaves out the line on it; at or above, takes it
    const int whole = floorOf(steps);
    const int lines = fan.outwardUp ? (steps == whole ? whole : whole + 1) : whole + 1;
    return lines > 0 ? lines : 0;
}

// A set's spreads run from lowest to highest, apart: the first that reaches up to low is the
// only one that may hold any of them.
inline bool SightSweep::leavesOpen(const Fan& fan, int set, double low, double high)
{
    for (int i = fan.begin[set]; i < fan.begin[set + 1]; ++i)
    {
        if (fan.spreads[i].high >= low)
        {
            return fan.spreads[i].low <= high;
        }
    }
    return false;
}

inline bool SightSweep::closedInBins(const Fan& fan, double low, double high)
{
    // the spreads lie within the walk's, whose bins run from 0 to kBins - 1
    const int first =
        std::min(NearSight::kBins - 1, static_cast<int>((low - fan.all.low) * fan.binScale));
    const int last =
        std::min(NearSight::kBins - 1, static_cast<int>((high - fan.all.low) * fan.binScale));
    // the open bits from first on, up to last: a shift by 64 is made of two
    const uint64_t fromFirst =
        first < 64 ? fan.nearOpen[0] >> first : fan.nearOpen[1] >> (first - 64);
    const int count = last - first + 1;
    if (first < 64 && last >= 64)
    {
        const uint64_t upper = fan.nearOpen[1] & (~uint64_t(0) >> (127 - last));
        return fromFirst == 0 && upper == 0;
    }
    return (fromFirst & (~uint64_t(0) >> (64 - count))) == 0;
}

// The runs of open bins as ranges of spreads: at most every other bin starts one.
void SightSweep::spreadBins(Fan& fan) const
{
    static_assert(NearSight::kBins / 2 <= kSpreads, "every run of open bins fits");
    fan.binsReady = true;
    const double width = 1 / fan.binScale;
    int count = 0;
    for (int bin = 0; bin < NearSight::kBins;)
    {
        const uint64_t word = fan.nearOpen[bin / 64] >> (bin % 64);
        if ((word & 1) == 0)
        {
            bin += word == 0 ? 64 - bin % 64 : __builtin_ctzll(word);
            continue;
        }
        const int first = bin;
        while (bin < NearSight::kBins && ((fan.nearOpen[bin / 64] >> (bin % 64)) & 1))
        {
            const uint64_t rest = ~(fan.nearOpen[bin / 64] >> (bin % 64));
            bin += rest == 0 ? 64 - bin % 64 : std::min(__builtin_ctzll(rest), 64 - bin % 64);
        }
        fan.spreads[count++] =
            Spread{first == 0 ? fan.all.low : fan.all.low + first * width,
                   bin >= NearSight::kBins ? fan.all.high : fan.all.low + bin * width};
    }
    // a line of them on the map's edge would have closed all
    if (fan.lines > fan.edgeLines)
    {
        count = 0;
    }
    fan.begin[fan.lines] = 0;
    fan.begin[fan.lines + 1] = count;
    fan.done = count == 0;
}

// The open spreads only shrink line by line: the first line that leaves none of them open
// settles it, and the walk is swept no further than that.
bool SightSweep::closesBy(Fan& fan, int lines, double low, double high) const
{
    if (lines < fan.known)
    {
        return false;
    }
    if (fan.near)
    {
        if (closedInBins(fan, low, high))
        {
            return true;
        }
        if (!fan.binsReady)
        {
            spreadBins(fan);
        }
    }
    if (!leavesOpen(fan, std::min(lines, fan.lines), low, high))
    {
        return true;
    }
    while (fan.lines < lines && !fan.done)
    {
        sweepLine(fan);
        if (!leavesOpen(fan, fan.lines, low, high))
        {
            return true;
        }
    }
    return false;
}

// The test's own classification: it walks along x when the truncated |dx| exceeds the
// truncated |dy|, and keeps the point's other coordinate when the difference across truncates
// to 0.
bool SightSweep::hides(const CCPoint& to) const
{
    if (!m_bKnown)
    {
        return false;
    }
    const float dx = to.x - m_fromX;
    const float dy = to.y - m_fromY;
    const int absDx = std::abs(static_cast<int>(dx));
    const int absDy = std::abs(static_cast<int>(dy));
    if (absDx > absDy)
    {
        Fan& walk = fan(dx > 0 ? 0 : 1);
        // the rows grow downwards; |dy| < |dx| keeps the spread inside the first set
        const double spread = absDy == 0 ? 0 : -static_cast<double>(dy) / std::fabs(dx);
        const int lines = linesBefore(walk, to.x);
        return lines > 0 && closesBy(walk, lines, spread, spread);
    }
    // points less than a pixel apart along y (and x) sample no line
    if (!(dy != 0))
    {
        return false;
    }
    Fan& walk = fan(dy > 0 ? 2 : 3);
    const double spread = absDx == 0 ? 0 : static_cast<double>(dx) / std::fabs(dy);
    const Spread& all = walk.all;
    const int lines = linesBefore(walk, to.y);
    return lines > 0 && spread >= all.low && spread <= all.high &&
           closesBy(walk, lines, spread, spread);
}

// Which walks the tests to the box's points may take: along x those whose |dx| is a pixel and
// more and exceeds |dy|, along y those with some dy whose |dx| is less than |dy| + 1.
bool SightSweep::hidesBox(float left, float bottom, float right, float top) const
{
    if (!m_bKnown || !(left <= right && bottom <= top))
    {
        return false;
    }
    // differences of floats are exact in double
    const double dxLow = static_cast<double>(left) - m_fromX;
    const double dxHigh = static_cast<double>(right) - m_fromX;
    const double dyLow = static_cast<double>(bottom) - m_fromY;
    const double dyHigh = static_cast<double>(top) - m_fromY;
    const double nearX = dxLow > 0 ? dxLow : (dxHigh < 0 ? -dxHigh : 0);
    const double nearY = dyLow > 0 ? dyLow : (dyHigh < 0 ? -dyHigh : 0);
    return (dxHigh < 1 || nearY >= dxHigh || closesBox(0, dxLow, dxHigh, dyLow, dyHigh)) &&
           (-dxLow < 1 || nearY >= -dxLow || closesBox(1, -dxHigh, -dxLow, dyLow, dyHigh)) &&
           (dyHigh <= 0 || nearX >= dyHigh + 1 || closesBox(2, dyLow, dyHigh, dxLow, dxHigh)) &&
           (-dyLow <= 0 || nearX >= -dyLow + 1 || closesBox(3, -dyHigh, -dyLow, dxLow, dxHigh));
}

// The box's points whose tests take the walk lie beyond its nearest edge, and their spreads run
// between those of its extreme corners (and 0, where the difference across truncates to 0): the
// walk closes them all when the lines before that edge leave none of those spreads open.
bool SightSweep::closesBox(int walk, double near, double far, double acrossLow,
                           double acrossHigh) const
{
    const bool alongX = walk < 2;
    if (alongX)
    {
        near = std::max(near, 1.0);
    }
    else if (near <= 0)
    {
        // points a fraction of a pixel out have spreads without bound
        return false;
    }
    double low = acrossLow <= 0 ? acrossLow / near : acrossLow / far;
    double high = acrossHigh >= 0 ? acrossHigh / near : acrossHigh / far;
    if (acrossLow < 1 && acrossHigh > -1)
    {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    if (alongX)
    {
        // the rows grow downwards
        const double flipped = -low;
        low = -high;
        high = flipped;
    }
    Fan& walked = fan(walk);
    const Spread& all = walked.all;
    // along y the tests less than a cell long may have spreads beyond those swept
    if (!alongX && near < m_cellSize && !(low >= all.low && high <= all.high))
    {
        return false;
    }
    low = std::max(low, all.low);
    high = std::min(high, all.high);
    if (!(low <= high))
    {
        return true;
    }
    const double fromAlong = alongX ? m_fromX : m_fromY;
    const int lines = linesBefore(walked, walked.outwardUp ? fromAlong + near : fromAlong - near);
    return lines > 0 && closesBy(walked, lines, low, high);
}

} // namespace QZRM
