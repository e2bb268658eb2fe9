#include "world/path/NearSight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"

USING_NS_CC;

namespace QZRM {

namespace {

const int kTests = (2 * NearSight::kReach + 1) * (2 * NearSight::kReach + 1);
// Maps this large leave the float line of a test within a small fraction of a pixel of the
// exact one, which the samples off the truncated edges keep clear of: at most kReach cells
// apart, a sample lies a whole number of 1 / kReach pixels from them.
const unsigned kLargestMap = 65536;

// floor(n / d) for d > 0
int floorDivision(int n, int d)
{
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

int bitOf(int column, int row)
{
    return (row + NearSight::kReach + 1) * NearSight::kSide + column + NearSight::kReach + 1;
}

bool inWindow(int column, int row)
{
    return std::abs(column) <= NearSight::kReach + 1 && std::abs(row) <= NearSight::kReach + 1;
}

void add(NearSight::Cells& cells, int bit)
{
    cells.words[bit / 64] |= uint64_t(1) << (bit % 64);
}

} // namespace

struct NearSight::Table
{
    unsigned size;
    int offsetX; // the point's place in its cell, from the cell's left edge
    int offsetY; // from its bottom edge
    Test tests[kTests];
    // for each walk, the cells that close any of its bins, and for each cell the bins it
    // closes on the lines it lies beside: alone, and with the next cell across blocked too on
    // the first, the second or both lines (bit 0 the first, bit 1 the second); the next cells
    // across lie a fixed step from the cell in the window, where openBins finds them
    Cells region[4];
    struct Shadow
    {
        NearSight::Bins bins[4];
    } shadows[4][NearSight::kSide * NearSight::kSide];
};

namespace {

// The cells a test from the point (offsetX, offsetY in its cell) to the point (columns, rows)
// cells away asks, worked out exactly. Relative to the point's cell, the map's y upwards:
// the cell (i, j) holds x from i * size to (i + 1) * size and y likewise. A sample on the
// vertical line x = i * size at y asks the cells i - 1 and i in the row of its truncated y,
// which is row j for y from j * size + 1 up to (j + 1) * size + 1; one on the horizontal line
// y = m * size at x asks, in the column of its truncated x, the rows m - 1 and m - 2 (the row
// whose top edge the line is, and the one below it); on both lines, the four cells around the
// crossing below the horizontal line, columns i - 1 and i. A sample whose exact place is a
// whole pixel may come out of the float line a little below it, where the truncation gives
// the pixel before.
NearSight::Test testCells(int size, int offsetX, int offsetY, int columns, int rows)
{
    NearSight::Test test = {};
    test.known = true;
    const bool alongX = std::abs(columns) > std::abs(rows);
    const int across = alongX ? rows : columns;
    const int along = alongX ? columns : rows;
    const int fromAlong = alongX ? offsetX : offsetY;
    const int fromAcross = alongX ? offsetY : offsetX;
    // the float line is exact along an axis and along the diagonals (slope 0 or +-1)
    const bool exact = across == 0 || std::abs(across) == std::abs(along);
    const int firstLine = along > 0 ? 1 : along + 1;
    const int lastLine = along > 0 ? along : 0;
    for (int line = firstLine; line <= lastLine; ++line)
    {
        // the sample's place across, relative to the cell's edge: numerator / denominator
        const int sign = along > 0 ? 1 : -1;
        const int numerator = sign * (fromAcross * along + across * (line * size - fromAlong));
        const int denominator = sign * along;
        const bool whole = numerator % denominator == 0;
        const int place = floorDivision(numerator, denominator);
        // the truncations the rounding may give, and whether the sample may lie on a line
        // across
        int truncations[2] = {place, place};
        bool onLine = false;
        if (whole && !exact)
        {
            truncations[0] = place - 1;
        }
        if (whole)
        {
            onLine = floorDivision(place, size) * size == place;
        }
        NearSight::Cells cases[3] = {};
        int caseCount = 0;
        for (int t : truncations)
        {
            NearSight::Cells& cells = cases[caseCount++];
            if (alongX)
            {
                // the row of the truncated y, a pixel above the row's edges
                const int row = floorDivision(t - 1, size);
                for (int column = line - 1; column <= line; ++column)
                {
                    if (!inWindow(column, row))
                        test.known = false;
                    else
                        add(cells, bitOf(column, row));
                }
            }
            else
            {
                const int column = floorDivision(t, size);
                for (int row = line - 2; row <= line - 1; ++row)
                {
                    if (!inWindow(column, row))
                        test.known = false;
                    else
                        add(cells, bitOf(column, row));
                }
            }
        }
        if (onLine)
        {
            // on both lines: the four cells below the horizontal one around the vertical one
            const int vertical = alongX ? line : place / size;
            const int horizontal = alongX ? place / size : line;
            NearSight::Cells& cells = cases[caseCount++];
            for (int column = vertical - 1; column <= vertical; ++column)
            {
                for (int row = horizontal - 2; row <= horizontal - 1; ++row)
                {
                    if (!inWindow(column, row))
                        test.known = false;
                    else
                        add(cells, bitOf(column, row));
                }
            }
            if (exact)
            {
                // the sample lies on the crossing itself
                cases[0] = cells;
                caseCount = 1;
            }
        }
        NearSight::Cells always = cases[0];
        for (int c = 0; c < caseCount; ++c)
        {
            for (int w = 0; w < NearSight::kWords; ++w)
            {
                test.asked.words[w] |= cases[c].words[w];
                always.words[w] &= cases[c].words[w];
            }
        }
        for (int w = 0; w < NearSight::kWords; ++w)
        {
            test.always.words[w] |= always.words[w];
        }
    }
    return test;
}

// The bins wholly inside the spreads from low to high.
void addBins(NearSight::Bins& bins, double lowest, double width, double low, double high)
{
    const double slack = 1e-9;
    const int first = std::max(0, static_cast<int>(std::ceil((low - lowest) / width - slack)));
    const int last =
        std::min(NearSight::kBins, static_cast<int>(std::floor((high - lowest) / width + slack))) -
        1;
    for (int bin = first; bin <= last; ++bin)
    {
        bins.words[bin / 64] |= uint64_t(1) << (bin % 64);
    }
}

bool isEmpty(const NearSight::Bins& bins)
{
    uint64_t any = 0;
    for (uint64_t word : bins.words)
    {
        any |= word;
    }
    return any == 0;
}

// The lines of each walk relative to the point's cell, and the cells beside each: right, line
// L at x = (L + 1) size between the columns L and L + 1; left, at x = -L size between -L - 1
// and -L; up, at y = (L + 1) size asking the rows L and L - 1; down, at y = -L size asking
// -L - 1 and -L - 2. Across the walks along x the spread is -dy / |dx| and a row j holds the
// truncated y from j size + 1 to (j + 1) size + 1; across those along y it is dx / |dy| and a
// column i holds x from i size to (i + 1) size. A blocked cell beside a line closes the
// spreads whose samples lie in its row (column) by the margin. Two blocked cells next to each
// other across a line close the spreads between them as well, which the bins leave open: they
// are few, and mostly closed on other lines.
void addShadows(NearSight::Table& table, int walk)
{
    const double margin = 0.25;
    const int size = static_cast<int>(table.size);
    const bool alongX = walk < 2;
    const bool outward = walk % 2 == 0;
    const int fromAlong = alongX ? table.offsetX : table.offsetY;
    double lowest, highest;
    NearSight::spreadsOf(walk, size, lowest, highest);
    const double width = (highest - lowest) / NearSight::kBins;
    table.region[walk] = NearSight::Cells();
    const int side = NearSight::kReach + 1;
    for (int row = -side; row <= side; ++row)
    {
        for (int column = -side; column <= side; ++column)
        {
            const int bit = bitOf(column, row);
            NearSight::Table::Shadow& cell = table.shadows[walk][bit];
            cell = NearSight::Table::Shadow();
            NearSight::Bins pairs[2] = {};
            // the lines the cell lies beside
            const int cross = alongX ? column : row;
            const int first = walk == 0   ? cross - 1
                              : walk == 1 ? -cross - 1
                              : walk == 2 ? cross
                                          : -cross - 2;
            for (int t = 0; t < 2; ++t)
            {
                const int line = first + t;
                if (line < 0 || line >= NearSight::kLines)
                {
                    continue;
                }
                const double distance =
                    outward ? (line + 1) * size - fromAlong : fromAlong + line * size;
                int next[2][2];
                if (alongX)
                {
                    const double low = -((row + 1) * size + 1 - table.offsetY - margin) / distance;
                    addBins(cell.bins[0], lowest, width, low,
                            -(row * size + 1 - table.offsetY + margin) / distance);
                    addBins(pairs[t], lowest, width, low,
                            -((row - 1) * size + 1 - table.offsetY + margin) / distance);
                    // the row above across: the cells beside the same line
                    const int left = outward ? line : -line - 1;
                    next[0][0] = left;
                    next[1][0] = left + 1;
                    next[0][1] = next[1][1] = row - 1;
                }
                else
                {
                    const double low = (column * size - table.offsetX + margin) / distance;
                    addBins(cell.bins[0], lowest, width, low,
                            ((column + 1) * size - table.offsetX - margin) / distance);
                    addBins(pairs[t], lowest, width, low,
                            ((column + 2) * size - table.offsetX - margin) / distance);
                    const int upper = outward ? line : -line - 1;
                    next[0][0] = next[1][0] = column + 1;
                    next[0][1] = upper;
                    next[1][1] = upper - 1;
                }
                // openBins finds the next cells a fixed step from the cell's bit
                const int k = NearSight::kSide;
                const bool low = (t == 0) == outward;
                const int step = alongX ? (low ? -k - 1 : -k + 1) : (low ? 1 - k : 1 + k);
                const int other = alongX ? -k : 1;
                const int step0 = bitOf(next[0][0], next[0][1]) - bit;
                const int step1 = bitOf(next[1][0], next[1][1]) - bit;
                if (!inWindow(next[0][0], next[0][1]) || !inWindow(next[1][0], next[1][1]) ||
                    std::min(step0, step1) != std::min(step, other) ||
                    std::max(step0, step1) != std::max(step, other))
                {
                    pairs[t] = NearSight::Bins();
                }
            }
            for (int w = 0; w < NearSight::kBins / 64; ++w)
            {
                cell.bins[1].words[w] = cell.bins[0].words[w] | pairs[0].words[w];
                cell.bins[2].words[w] = cell.bins[0].words[w] | pairs[1].words[w];
                cell.bins[3].words[w] = cell.bins[1].words[w] | pairs[1].words[w];
            }
            if (!isEmpty(cell.bins[3]))
            {
                add(table.region[walk], bit);
            }
        }
    }
}

const NearSight::Table* tableFor(unsigned size, int offsetX, int offsetY)
{
    static std::vector<std::unique_ptr<NearSight::Table>> tables;
    for (const std::unique_ptr<NearSight::Table>& table : tables)
    {
        if (table->size == size && table->offsetX == offsetX && table->offsetY == offsetY)
        {
            return table.get();
        }
    }
    std::unique_ptr<NearSight::Table> table(new NearSight::Table());
    table->size = size;
    table->offsetX = offsetX;
    table->offsetY = offsetY;
    const int reach = NearSight::kReach;
    for (int rows = -reach; rows <= reach; ++rows)
    {
        for (int columns = -reach; columns <= reach; ++columns)
        {
            NearSight::Test& test =
                table->tests[(rows + reach) * (2 * reach + 1) + columns + reach];
            if (columns == 0 && rows == 0)
            {
                test = NearSight::Test();
                continue;
            }
            test = testCells(static_cast<int>(size), offsetX, offsetY, columns, rows);
        }
    }
    for (int walk = 0; walk < 4; ++walk)
    {
        addShadows(*table, walk);
    }
    tables.push_back(std::move(table));
    return tables.back().get();
}

} // namespace

NearSight::NearSight()
    : m_pTable(NULL)
    , m_blocked()
    , m_fromX(0)
    , m_fromY(0)
    , m_cellSize(0)
{}

void NearSight::forget()
{
    m_pTable = NULL;
}

void NearSight::lookFrom(PathGrid& grid, const CCPoint& from)
{
    forget();
    const CellGrid* cells = grid.cellGrid();
    if (!cells || !grid.isBlockedByCellsAlone() || !cells->hasCells())
    {
        return;
    }
    const unsigned size = cells->cellWidth();
    if (size < 2 || cells->cellHeight() != size || cells->mirrorMode() != 0 ||
        cells->mapWidth() != cells->columns() * size ||
        cells->mapHeight() != cells->rows() * size || cells->mapWidth() > kLargestMap ||
        cells->mapHeight() > kLargestMap)
    {
        return;
    }
    // a whole pixel inside its cell, off the lines
    if (!(from.x > 0 && from.y > 0 && from.x < cells->mapWidth() && from.y < cells->mapHeight()))
    {
        return;
    }
    const int x = static_cast<int>(from.x);
    const int y = static_cast<int>(from.y);
    if (static_cast<float>(x) != from.x || static_cast<float>(y) != from.y)
    {
        return;
    }
    // the centre of its cell, as the waypoints stand: one table a cell size
    const int cell = static_cast<int>(size);
    const int column = x / cell;
    const int row = static_cast<int>(cells->rows()) - 1 - y / cell;
    const CCPoint centre =
        PathGrid::centreOf(*cells, CCPoint(static_cast<float>(column), static_cast<float>(row)));
    const int offsetX = x % cell;
    const int offsetY = y % cell;
    if (!centre.equals(from) || offsetX == 0 || offsetY == 0)
    {
        return;
    }
    // the window and the lines its tests sample lie a cell inside the map's edges
    const int margin = kReach + 2;
    if (column < margin || row < margin || column + margin >= static_cast<int>(cells->columns()) ||
        row + margin >= static_cast<int>(cells->rows()))
    {
        return;
    }
    m_blocked = Window();
    const unsigned char* bits = cells->cellBits();
    const unsigned bytesPerRow = cells->bytesPerRow();
    const int left = column - (kReach + 1);
    // the bytes that hold the window's columns, within the row
    const unsigned firstByte = static_cast<unsigned>(left) / 8;
    const unsigned byteCount = std::min(8u, bytesPerRow - firstByte);
    // unrolled, each row's place in the window is a constant
#pragma GCC unroll 19
    for (int up = -(kReach + 1); up <= kReach + 1; ++up)
    {
        const unsigned char* bytes = bits + static_cast<size_t>(row - up) * bytesPerRow + firstByte;
        uint64_t word = 0;
        if (byteCount == 8)
        {
            std::memcpy(&word, bytes, 8);
        }
        else
        {
            for (unsigned b = 0; b < byteCount; ++b)
            {
                word |= static_cast<uint64_t>(bytes[b]) << (8 * b);
            }
        }
        const uint64_t span =
            (word >> (static_cast<unsigned>(left) % 8)) & ((uint64_t(1) << kSide) - 1);
        const int bit = bitOf(-(kReach + 1), up);
        m_blocked.words[bit / 64] |= span << (bit % 64);
        if (bit % 64 + kSide > 64)
        {
            m_blocked.words[bit / 64 + 1] |= span >> (64 - bit % 64);
        }
    }
    m_pTable = tableFor(size, offsetX, offsetY);
    m_fromX = from.x;
    m_fromY = from.y;
    m_cellSize = static_cast<float>(size);
}

NearSight::Answer NearSight::answer(const CCPoint& to) const
{
    if (!m_pTable)
    {
        return kUnknown;
    }
    const float dx = to.x - m_fromX;
    const float dy = to.y - m_fromY;
    const float columns = dx / m_cellSize;
    const float rows = dy / m_cellSize;
    if (!(std::fabs(columns) <= kReach && std::fabs(rows) <= kReach))
    {
        return kUnknown;
    }
    const int c = static_cast<int>(columns);
    const int r = static_cast<int>(rows);
    if (static_cast<float>(c) * m_cellSize != dx || static_cast<float>(r) * m_cellSize != dy ||
        (c == 0 && r == 0))
    {
        return kUnknown;
    }
    const Test& test = m_pTable->tests[(r + kReach) * (2 * kReach + 1) + c + kReach];
    if (!test.known)
    {
        return kUnknown;
    }
    uint64_t always = 0;
    uint64_t asked = 0;
    for (int w = 0; w < kWords; ++w)
    {
        always |= m_blocked.words[w] & test.always.words[w];
        asked |= m_blocked.words[w] & test.asked.words[w];
    }
    if (always != 0)
    {
        return kBlocked;
    }
    return asked != 0 ? kUnknown : kClear;
}

} // namespace QZRM

namespace QZRM {

void NearSight::spreadsOf(int walk, double cellSize, double& lowest, double& highest)
{
    // across x, the tests along y may reach |dx| = |dy| + 1 from a cell out
    const double reach = walk < 2 ? 1 : 1 + 1 / cellSize;
    lowest = -reach;
    highest = reach;
}

namespace {

// The window's bits moved up by kShift places (down where it is negative): bit b of the result
// is bit b - kShift of the cells, and none where that lies outside them.
template <int kShift>
inline uint64_t shiftedWord(const uint64_t* cells, int w)
{
    constexpr int kWordShift = kShift >= 0 ? kShift / 64 : -((-kShift + 63) / 64);
    constexpr unsigned kBitShift = static_cast<unsigned>(kShift - kWordShift * 64);
    const int from = w - kWordShift;
    const uint64_t low = from >= 0 && from < NearSight::kWords ? cells[from] : 0;
    if (kBitShift == 0)
    {
        return low;
    }
    const uint64_t below = from >= 1 && from - 1 < NearSight::kWords ? cells[from - 1] : 0;
    return (low << (kBitShift % 64)) | (below >> ((64 - kBitShift) % 64));
}

// Bit b set where either of the cells b - kFirst and b - kSecond is blocked.
template <int kFirst, int kSecond>
inline NearSight::Cells eitherOf(const uint64_t* cells)
{
    NearSight::Cells either;
    for (int w = 0; w < NearSight::kWords; ++w)
    {
        either.words[w] = shiftedWord<kFirst>(cells, w) | shiftedWord<kSecond>(cells, w);
    }
    return either;
}

} // namespace

NearSight::Bins NearSight::openBins(int walk) const
{
    const Table& table = *m_pTable;
    const uint64_t* blocked = m_blocked.words;
    // The next cells across each line a cell lies beside are the same steps through the window
    // from every cell: along x two in the row above, the cell's own column with the one before
    // (low) or after (high); along y two in the next column, the cell's own row with the one
    // below (low) or above (high). A walk outwards meets the low pair on its first line, one
    // inwards the high pair. Where they leave the window, the table's pairs close nothing more.
    const bool alongX = walk < 2;
    const Cells low =
        alongX ? eitherOf<kSide + 1, kSide>(blocked) : eitherOf<-1, kSide - 1>(blocked);
    const Cells high =
        alongX ? eitherOf<kSide, kSide - 1>(blocked) : eitherOf<-1 - kSide, -1>(blocked);
    const bool outward = walk % 2 == 0;
    const Cells& first = outward ? low : high;
    const Cells& second = outward ? high : low;
    static_assert(kBins == 128, "two words of bins");
    uint64_t open0 = ~uint64_t(0);
    uint64_t open1 = ~uint64_t(0);
    for (unsigned w = 0; w < kWords; ++w)
    {
        uint64_t cells = blocked[w] & table.region[walk].words[w];
        const uint64_t firstWord = first.words[w];
        const uint64_t secondWord = second.words[w];
        while (cells)
        {
            const unsigned place = static_cast<unsigned>(__builtin_ctzll(cells));
            cells &= cells - 1;
            const unsigned index = static_cast<unsigned>((firstWord >> place) & 1) |
                                   static_cast<unsigned>(((secondWord >> place) & 1) << 1);
            // with a next cell across blocked on a line, the two close the spreads between them
            const Bins& shadow = table.shadows[walk][w * 64 + place].bins[index];
            open0 &= ~shadow.words[0];
            open1 &= ~shadow.words[1];
        }
    }
    Bins open;
    open.words[0] = open0;
    open.words[1] = open1;
    return open;
}

} // namespace QZRM
