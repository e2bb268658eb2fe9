#include "world/path/CellSearch.h"

#include <algorithm>
#include <cstdint>

#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"

USING_NS_CC;

namespace QZRM {

SearchTimer::SearchTimer()
{
    CCTime::gettimeofdayCocos2d(&m_start, NULL);
}

int SearchTimer::elapsedMilliseconds() const
{
    cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, NULL);
    return static_cast<int>((now.tv_sec - m_start.tv_sec) * 1000 +
                            (now.tv_usec - m_start.tv_usec) / 1000);
}

namespace {

enum CellState : uint8_t {
    kUnseen,
    kOpen,
    kClosed,
};

enum Walkable : uint8_t {
    kNotAsked,
    kFree,
    kBlocked,
};

// What one search knows of a cell. A record belongs to the search whose stamp it carries;
// older records read as untouched, so a search costs what it touches, not the map's size.
struct CellRecord
{
    uint32_t stamp;
    int32_t g;
    // the open entry that stands for the cell; older entries are stale
    uint32_t sequence;
    uint8_t state;
    uint8_t walkable;
    // where the step was reached from: (row offset + 1) * 3 + column offset + 1
    uint8_t parent;
};

uint8_t parentCode(int columnOffset, int rowOffset)
{
    return static_cast<uint8_t>((rowOffset + 1) * 3 + columnOffset + 1);
}

int parentColumnOffset(uint8_t code)
{
    return code % 3 - 1;
}

int parentRowOffset(uint8_t code)
{
    return code / 3 - 1;
}

// An open step in the heap, keyed on F and then on the insertion, newest first, in one
// number: F in the high half, the sequence's complement in the low half. A step whose G
// improved is pushed again; the older entry stays behind with a larger F and is dropped when
// it surfaces.
struct OpenEntry
{
    uint64_t key;
    int32_t index;
};

uint64_t openKey(int f, uint32_t sequence)
{
    // the sign bit flipped keeps signed F in order as an unsigned number
    const uint32_t orderedF = static_cast<uint32_t>(f) ^ 0x80000000u;
    return (static_cast<uint64_t>(orderedF) << 32) | (0xFFFFFFFFu - sequence);
}

uint32_t sequenceOf(uint64_t key)
{
    return 0xFFFFFFFFu - static_cast<uint32_t>(key);
}

// The heap's "lower priority" test: the larger key.
struct ExpandedLater
{
    bool operator()(const OpenEntry& a, const OpenEntry& b) const { return a.key > b.key; }
};

// Where the bit of a search column or row lies in the cell bits; -1 where no cell is free.
struct ColumnBit
{
    int32_t byte;
    uint8_t mask;
};

// The cells of a grid blocked by its cells alone, read from the bits: whether a cell is free
// is what isCellFree says (the centre's point is tested), worked out once a column and once a
// row, since x decides the column and y the row apart. Kept while the grid's shape stays.
class CellTables
{
public:
    CellTables()
        : m_bits(NULL)
    {}

    // The box is the search's, one cell wider on each side, where no cell is free.
    void prepare(PathGrid& grid, const CellGrid& cells, int minColumn, int minRow, int maxColumn,
                 int maxRow)
    {
        m_bits = cells.cellBits();
        const int shape[] = {static_cast<int>(cells.cellWidth()),
                             static_cast<int>(cells.cellHeight()),
                             static_cast<int>(cells.mapWidth()),
                             static_cast<int>(cells.mapHeight()),
                             static_cast<int>(cells.rows()),
                             static_cast<int>(cells.columns()),
                             cells.mirrorMode(),
                             minColumn,
                             minRow,
                             maxColumn,
                             maxRow};
        if (std::equal(shape, shape + kShapeSize, m_shape) && !m_columns.empty())
        {
            return;
        }
        std::copy(shape, shape + kShapeSize, m_shape);
        m_minColumn = minColumn - 1;
        m_minRow = minRow - 1;
        m_columns.assign(static_cast<size_t>(maxColumn - minColumn + 3), ColumnBit{-1, 0});
        m_rows.assign(static_cast<size_t>(maxRow - minRow + 3), -1);
        for (int column = minColumn; column <= maxColumn; ++column)
        {
            const float x = grid.cellToPoint(CCPoint(static_cast<float>(column), 0)).x;
            const int gridColumn = cells.columnAt(x);
            if (gridColumn >= 0)
            {
                m_columns[static_cast<size_t>(column - m_minColumn)] =
                    ColumnBit{gridColumn / 8, static_cast<uint8_t>(1u << (gridColumn % 8))};
            }
        }
        for (int row = minRow; row <= maxRow; ++row)
        {
            const float y = grid.cellToPoint(CCPoint(0, static_cast<float>(row))).y;
            const int gridRow = cells.rowAt(y);
            if (gridRow >= 0)
            {
                m_rows[static_cast<size_t>(row - m_minRow)] =
                    gridRow * static_cast<int32_t>(cells.bytesPerRow());
            }
        }
    }

    bool isFree(int column, int row) const
    {
        const ColumnBit& bit = m_columns[static_cast<size_t>(column - m_minColumn)];
        const int32_t rowStart = m_rows[static_cast<size_t>(row - m_minRow)];
        return bit.byte >= 0 && rowStart >= 0 && !(m_bits[rowStart + bit.byte] & bit.mask);
    }

private:
    static const int kShapeSize = 11;

    const unsigned char* m_bits;
    int m_shape[kShapeSize] = {};
    int m_minColumn = 0;
    int m_minRow = 0;
    std::vector<ColumnBit> m_columns;
    std::vector<int32_t> m_rows;
};

// The records of the last searches, kept between searches so a short search on a large map
// does not pay for clearing it. Main thread only, like every search.
class Workspace
{
public:
    Workspace()
        : m_stamp(0)
    {}

    void begin(size_t cells)
    {
        if (cells > m_records.size())
        {
            m_records.resize(cells, CellRecord());
        }
        else if (cells < m_records.size() / 4)
        {
            std::vector<CellRecord>(cells, CellRecord()).swap(m_records);
        }
        if (++m_stamp == 0)
        {
            std::fill(m_records.begin(), m_records.end(), CellRecord());
            m_stamp = 1;
        }
        m_heap.clear();
    }

    CellRecord& record(int32_t index)
    {
        CellRecord& record = m_records[static_cast<size_t>(index)];
        if (record.stamp != m_stamp)
        {
            record.stamp = m_stamp;
            record.g = 0;
            record.sequence = 0;
            record.state = kUnseen;
            record.walkable = kNotAsked;
            record.parent = 0;
        }
        return record;
    }

    std::vector<OpenEntry>& heap() { return m_heap; }
    CellTables& tables() { return m_tables; }

private:
    std::vector<CellRecord> m_records;
    std::vector<OpenEntry> m_heap;
    CellTables m_tables;
    uint32_t m_stamp;
};

Workspace& workspace()
{
    static Workspace s_workspace;
    return s_workspace;
}

// Free cells as the grid's own isCellFree says, asked once a cell: its blocking may follow any
// rule, and each test may take its time.
class AskedCells
{
public:
    static const int kExpansionsPerClockRead = 1;

    AskedCells(PathGrid& grid, Workspace& work)
        : m_grid(grid)
        , m_work(work)
    {}

    bool isFree(int column, int row, int32_t index)
    {
        CellRecord& record = m_work.record(index);
        if (record.walkable == kNotAsked)
        {
            record.walkable = m_grid.isCellFree(column, row) ? kFree : kBlocked;
        }
        return record.walkable == kFree;
    }

private:
    PathGrid& m_grid;
    Workspace& m_work;
};

// Free cells read from the bits. Nothing in such a search can move a driven clock, and real
// time moves microseconds in this many expansions, so the clock is read that much less often.
class TabledCells
{
public:
    static const int kExpansionsPerClockRead = 256;

    explicit TabledCells(const CellTables& tables)
        : m_tables(tables)
    {}

    bool isFree(int column, int row, int32_t) const { return m_tables.isFree(column, row); }

private:
    const CellTables& m_tables;
};

template <class Cells>
class Search
{
public:
    Search(Cells cells, const Cell& target, int minColumn, int minRow, int maxColumn, int maxRow)
        : m_cells(cells)
        , m_target(target)
        , m_minColumn(minColumn)
        , m_minRow(minRow)
        , m_width(maxColumn - minColumn + 1)
        , m_height(maxRow - minRow + 1)
        , m_sequence(0)
        , m_work(workspace())
    {}

    bool contains(int column, int row) const
    {
        return column >= m_minColumn && row >= m_minRow && column - m_minColumn < m_width &&
               row - m_minRow < m_height;
    }

    int32_t indexOf(int column, int row) const
    {
        return (row - m_minRow) * m_width + (column - m_minColumn);
    }

    Cell cellOf(int32_t index) const
    {
        Cell cell = {m_minColumn + index % m_width, m_minRow + index / m_width};
        return cell;
    }

    int estimate(int column, int row) const
    {
        return CellSearch::estimate(static_cast<float>(column) -
                                        static_cast<float>(m_target.column),
                                    static_cast<float>(row) - static_cast<float>(m_target.row));
    }

    // Outside the box no cell can be free (the grid's contract).
    bool isFree(int column, int row)
    {
        return contains(column, row) && m_cells.isFree(column, row, indexOf(column, row));
    }

    void closeStart(const Cell& start)
    {
        if (contains(start.column, start.row))
        {
            m_work.record(indexOf(start.column, start.row)).state = kClosed;
        }
    }

    void expand(const Cell& cell, int g)
    {
        forEachWalkableNeighbour(
            cell.column, cell.row, [this](int column, int row) { return isFree(column, row); },
            [this, &cell, g](int column, int row) {
                offer(column, row, cell, g + CellSearch::kMoveCost);
            });
    }

    // The next step to expand; false when the open steps are used up.
    bool next(Cell& cell, int& g)
    {
        std::vector<OpenEntry>& heap = m_work.heap();
        while (!heap.empty())
        {
            std::pop_heap(heap.begin(), heap.end(), ExpandedLater());
            const OpenEntry entry = heap.back();
            heap.pop_back();
            CellRecord& record = m_work.record(entry.index);
            if (record.state != kOpen || sequenceOf(entry.key) != record.sequence)
            {
                continue; // an entry left behind by a better G
            }
            record.state = kClosed;
            cell = cellOf(entry.index);
            g = record.g;
            return true;
        }
        return false;
    }

    // Follows the parents from the target back to the start.
    void collectPath(const Cell& start, std::vector<Cell>& path)
    {
        path.clear();
        Cell cell = m_target;
        const size_t limit = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
        while ((cell.column != start.column || cell.row != start.row) &&
               contains(cell.column, cell.row) && path.size() < limit)
        {
            path.push_back(cell);
            const uint8_t parent = m_work.record(indexOf(cell.column, cell.row)).parent;
            cell.column += parentColumnOffset(parent);
            cell.row += parentRowOffset(parent);
        }
        std::reverse(path.begin(), path.end());
    }

private:
    void offer(int column, int row, const Cell& from, int g)
    {
        const int32_t index = indexOf(column, row);
        CellRecord& record = m_work.record(index);
        if (record.state == kClosed || (record.state == kOpen && g >= record.g))
        {
            return;
        }
        record.state = kOpen;
        record.g = g;
        record.parent = parentCode(from.column - column, from.row - row);
        record.sequence = ++m_sequence;
        OpenEntry entry = {openKey(g + estimate(column, row), m_sequence), index};
        std::vector<OpenEntry>& heap = m_work.heap();
        heap.push_back(entry);
        std::push_heap(heap.begin(), heap.end(), ExpandedLater());
    }

    Cells m_cells;
    Cell m_target;
    int m_minColumn;
    int m_minRow;
    int m_width;
    int m_height;
    uint32_t m_sequence;
    Workspace& m_work;
};

template <class Cells>
CellSearch::Outcome searchWith(Cells cells, const Cell& start, const Cell& target,
                               const SearchTimer& timer, int minColumn, int minRow, int maxColumn,
                               int maxRow, std::vector<Cell>& path)
{
    Search<Cells> search(cells, target, minColumn, minRow, maxColumn, maxRow);
    search.closeStart(start);
    Cell cell = start;
    int g = 0;
    unsigned int expansions = 0;
    do
    {
        if (cell.column == target.column && cell.row == target.row)
        {
            search.collectPath(start, path);
            return CellSearch::kFound;
        }
        if (expansions++ % Cells::kExpansionsPerClockRead == 0 &&
            timer.elapsedMilliseconds() > CellSearch::kTimeLimitMilliseconds)
        {
            return CellSearch::kTimedOut;
        }
        search.expand(cell, g);
    } while (search.next(cell, g));
    return CellSearch::kNoRoute;
}

} // namespace

CellSearch::Outcome CellSearch::run(PathGrid& grid, const Cell& start, const Cell& target,
                                    const SearchTimer& timer, std::vector<Cell>& path)
{
    path.clear();
    int minColumn, minRow, maxColumn, maxRow;
    if (!grid.freeCellBox(minColumn, minRow, maxColumn, maxRow))
    {
        return kNoRoute;
    }
    Workspace& work = workspace();
    work.begin(static_cast<size_t>(maxColumn - minColumn + 1) *
               static_cast<size_t>(maxRow - minRow + 1));
    if (grid.isBlockedByCellsAlone())
    {
        CellTables& tables = work.tables();
        tables.prepare(grid, *grid.cellGrid(), minColumn, minRow, maxColumn, maxRow);
        return searchWith(TabledCells(tables), start, target, timer, minColumn, minRow, maxColumn,
                          maxRow, path);
    }
    return searchWith(AskedCells(grid, work), start, target, timer, minColumn, minRow, maxColumn,
                      maxRow, path);
}

} // namespace QZRM
