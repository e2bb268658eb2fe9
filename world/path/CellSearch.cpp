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

// What a search knows of a cell, in the mark it leaves there: the search's stamp above the
// state. A mark left by an older search reads as unseen, so a search costs what it touches,
// not the map's size.
enum CellState : uint32_t {
    kOpen = 1,
    kClosed = 2,
};

const int kStateBits = 2;
// stamps from here on leave no room for the state
const uint32_t kStampLimit = 1u << (32 - kStateBits);

struct CellRecord
{
    uint32_t mark;
    // the cost from the start that the cell's newest open entry carries
    int32_t g;
};

// where the step was reached from: (row offset + 1) * 3 + column offset + 1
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
// improved is pushed again; the older entry stays behind with a larger G and is dropped when
// it surfaces.
struct OpenEntry
{
    uint64_t key;
    int32_t index;
    int32_t g;
};

uint64_t openKey(int f, uint32_t sequence)
{
    // the sign bit flipped keeps signed F in order as an unsigned number
    const uint32_t orderedF = static_cast<uint32_t>(f) ^ 0x80000000u;
    return (static_cast<uint64_t>(orderedF) << 32) | (0xFFFFFFFFu - sequence);
}

// The open entries, the smallest key first, in a heap of four children a node: half the
// levels of a binary heap, and a node's children share a cache line or two. The entries of
// one expansion wait beside the heap until the next is taken: the estimate falls steeply
// toward the target, so that is mostly one of them, which then never enters the heap; else
// one of them takes the top's place, which saves its climb.
class OpenSteps
{
public:
    OpenSteps()
        : m_waiting(0)
    {}

    bool empty() const { return m_waiting == 0 && m_entries.empty(); }
    void clear()
    {
        m_waiting = 0;
        m_entries.clear();
    }

    // At most the eight of one expansion before the next take.
    void push(const OpenEntry& entry) { m_waitingEntries[m_waiting++] = entry; }

    OpenEntry take()
    {
        if (m_waiting == 0)
        {
            return takeFromHeap();
        }
        size_t smallest = 0;
        for (size_t i = 1; i < m_waiting; ++i)
        {
            smallest = m_waitingEntries[i].key < m_waitingEntries[smallest].key ? i : smallest;
        }
        const OpenEntry chosen = m_waitingEntries[smallest];
        m_waitingEntries[smallest] = m_waitingEntries[--m_waiting];
        for (size_t i = 0; i < m_waiting; ++i)
        {
            pushToHeap(m_waitingEntries[i]);
        }
        m_waiting = 0;
        if (m_entries.empty() || chosen.key < m_entries[0].key)
        {
            return chosen;
        }
        const OpenEntry top = m_entries[0];
        siftDown(chosen, m_entries.size());
        return top;
    }

private:
    static const size_t kChildren = 4;
    static const size_t kMostWaiting = 8;

    void pushToHeap(const OpenEntry& entry)
    {
        size_t hole = m_entries.size();
        m_entries.push_back(entry);
        OpenEntry* entries = m_entries.data();
        while (hole > 0)
        {
            const size_t parent = (hole - 1) / kChildren;
            if (entries[parent].key < entry.key)
            {
                break;
            }
            entries[hole] = entries[parent];
            hole = parent;
        }
        entries[hole] = entry;
    }

    OpenEntry takeFromHeap()
    {
        const OpenEntry top = m_entries[0];
        const OpenEntry last = m_entries.back();
        m_entries.pop_back();
        if (!m_entries.empty())
        {
            siftDown(last, m_entries.size());
        }
        return top;
    }

    // Puts the entry in the top's place and lets it sink to where it belongs.
    void siftDown(const OpenEntry& entry, size_t size)
    {
        OpenEntry* entries = m_entries.data();
        size_t hole = 0;
        for (;;)
        {
            const size_t first = hole * kChildren + 1;
            size_t smallest;
            if (first + kChildren <= size)
            {
                smallest = smallestOfFour(entries, first);
            }
            else if (first < size)
            {
                smallest = first;
                for (size_t child = first + 1; child < size; ++child)
                {
                    smallest = entries[child].key < entries[smallest].key ? child : smallest;
                }
            }
            else
            {
                break;
            }
            if (entry.key < entries[smallest].key)
            {
                break;
            }
            entries[hole] = entries[smallest];
            hole = smallest;
        }
        entries[hole] = entry;
    }

    // Without branches: which child is smaller cannot be foreseen.
    static size_t smallestOfFour(const OpenEntry* entries, size_t first)
    {
        const uint64_t keys[] = {entries[first].key, entries[first + 1].key, entries[first + 2].key,
                                 entries[first + 3].key};
        const size_t left = keys[1] < keys[0];
        const size_t right = 2 + (keys[3] < keys[2]);
        const uint64_t leftKey = std::min(keys[0], keys[1]);
        const uint64_t rightKey = std::min(keys[2], keys[3]);
        return first + (rightKey < leftKey ? right : left);
    }

    OpenEntry m_waitingEntries[kMostWaiting];
    size_t m_waiting;
    std::vector<OpenEntry> m_entries;
};

// The cells a search may step on, numbered row by row.
class SearchBox
{
public:
    SearchBox(int minColumn, int minRow, int maxColumn, int maxRow)
        : m_minColumn(minColumn)
        , m_minRow(minRow)
        , m_width(maxColumn - minColumn + 1)
        , m_height(maxRow - minRow + 1)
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

    int width() const { return m_width; }
    size_t size() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

private:
    int m_minColumn;
    int m_minRow;
    int m_width;
    int m_height;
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

    // Within the box and its margin.
    const ColumnBit& column(int column) const
    {
        return m_columns[static_cast<size_t>(column - m_minColumn)];
    }
    int32_t rowStart(int row) const { return m_rows[static_cast<size_t>(row - m_minRow)]; }

    bool isFree(const ColumnBit& bit, int32_t rowStart) const
    {
        return bit.byte >= 0 && rowStart >= 0 && !(m_bits[rowStart + bit.byte] & bit.mask);
    }

    bool isFree(int column, int row) const { return isFree(this->column(column), rowStart(row)); }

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
            m_parents.resize(cells);
        }
        else if (cells < m_records.size() / 4)
        {
            std::vector<CellRecord>(cells, CellRecord()).swap(m_records);
            std::vector<uint8_t>(cells).swap(m_parents);
        }
        if (++m_stamp == kStampLimit)
        {
            std::fill(m_records.begin(), m_records.end(), CellRecord());
            std::fill(m_asked.begin(), m_asked.end(), 0);
            m_stamp = 1;
        }
        m_open.clear();
    }

    uint32_t stamp() const { return m_stamp; }
    CellRecord* records() { return m_records.data(); }
    // Written where a cell is reached, read only along a found path, so never stale.
    uint8_t* parents() { return m_parents.data(); }
    // What isCellFree said of a cell in the search of the stamp above the lowest bit: the
    // answer in that bit.
    uint32_t* askedCells(size_t cells)
    {
        if (cells > m_asked.size())
        {
            m_asked.resize(cells, 0);
        }
        return m_asked.data();
    }

    OpenSteps& open() { return m_open; }
    CellTables& tables() { return m_tables; }

private:
    std::vector<CellRecord> m_records;
    std::vector<uint8_t> m_parents;
    std::vector<uint32_t> m_asked;
    OpenSteps m_open;
    CellTables m_tables;
    uint32_t m_stamp;
};

Workspace& workspace()
{
    static Workspace s_workspace;
    return s_workspace;
}

// Free cells as the grid's own isCellFree says, asked once a cell: its blocking may follow any
// rule, and each test may take its time (and move a driven clock, so it is asked in the
// neighbour rule's own order).
class AskedCells
{
public:
    static const int kExpansionsPerClockRead = 1;

    AskedCells(PathGrid& grid, Workspace& work, const SearchBox& box)
        : m_grid(grid)
        , m_box(box)
        , m_answers(work.askedCells(box.size()))
        , m_asked(work.stamp() << 1)
    {}

    template <class Visit>
    void forEachFreeNeighbour(const Cell& cell, Visit visit)
    {
        forEachWalkableNeighbour(
            cell.column, cell.row, [this](int column, int row) { return isFree(column, row); },
            visit);
    }

private:
    // Outside the box no cell can be free (the grid's contract).
    bool isFree(int column, int row)
    {
        if (!m_box.contains(column, row))
        {
            return false;
        }
        uint32_t& answer = m_answers[static_cast<size_t>(m_box.indexOf(column, row))];
        if ((answer & ~1u) != m_asked)
        {
            answer = m_asked | (m_grid.isCellFree(column, row) ? 1u : 0u);
        }
        return answer & 1u;
    }

    PathGrid& m_grid;
    const SearchBox& m_box;
    uint32_t* m_answers;
    uint32_t m_asked;
};

// Free cells read from the bits. Nothing in such a search can move a driven clock, and real
// time moves microseconds in this many expansions, so the clock is read that much less often.
class TabledCells
{
public:
    static const int kExpansionsPerClockRead = 256;

    TabledCells(const CellTables& tables, const SearchBox& box)
        : m_tables(tables)
        , m_box(box)
    {}

    template <class Visit>
    void forEachFreeNeighbour(const Cell& cell, Visit visit) const
    {
        if (!m_box.contains(cell.column, cell.row))
        {
            // only a start may lie outside, where the tables end
            forEachWalkableNeighbour(
                cell.column, cell.row,
                [this](int column, int row) {
                    return m_box.contains(column, row) && m_tables.isFree(column, row);
                },
                visit);
            return;
        }
        // the three columns and rows around a cell of the box lie in the tables' margin at
        // worst, and are read once for all eight neighbours
        const ColumnBit columns[] = {m_tables.column(cell.column - 1), m_tables.column(cell.column),
                                     m_tables.column(cell.column + 1)};
        const int32_t rows[] = {m_tables.rowStart(cell.row - 1), m_tables.rowStart(cell.row),
                                m_tables.rowStart(cell.row + 1)};
        forEachWalkableNeighbour(
            cell.column, cell.row,
            [this, &cell, &columns, &rows](int column, int row) {
                return m_tables.isFree(columns[column - cell.column + 1], rows[row - cell.row + 1]);
            },
            visit);
    }

private:
    const CellTables& m_tables;
    const SearchBox& m_box;
};

template <class Cells>
class Search
{
public:
    Search(Cells& cells, const SearchBox& box, const Cell& target)
        : m_cells(cells)
        , m_box(box)
        , m_target(target)
        , m_sequence(0)
        , m_work(workspace())
        , m_records(m_work.records())
        , m_parents(m_work.parents())
        , m_openMark(m_work.stamp() << kStateBits | kOpen)
        , m_closedMark(m_work.stamp() << kStateBits | kClosed)
    {}

    int estimate(int column, int row) const
    {
        return CellSearch::estimate(static_cast<float>(column) -
                                        static_cast<float>(m_target.column),
                                    static_cast<float>(row) - static_cast<float>(m_target.row));
    }

    void closeStart(const Cell& start)
    {
        if (m_box.contains(start.column, start.row))
        {
            m_records[m_box.indexOf(start.column, start.row)].mark = m_closedMark;
        }
    }

    void expand(const Cell& cell, int g)
    {
        m_cells.forEachFreeNeighbour(cell, [this, &cell, g](int column, int row) {
            offer(column, row, cell, g + CellSearch::kMoveCost);
        });
    }

    // The next step to expand; false when the open steps are used up.
    bool next(Cell& cell, int& g)
    {
        OpenSteps& open = m_work.open();
        while (!open.empty())
        {
            const OpenEntry entry = open.take();
            CellRecord& record = m_records[entry.index];
            if (record.mark != m_openMark || record.g != entry.g)
            {
                continue; // an entry left behind by a better G
            }
            record.mark = m_closedMark;
            cell = m_box.cellOf(entry.index);
            g = entry.g;
            return true;
        }
        return false;
    }

    // Follows the parents from the target back to the start.
    void collectPath(const Cell& start, std::vector<Cell>& path)
    {
        path.clear();
        Cell cell = m_target;
        const size_t limit = m_box.size();
        while ((cell.column != start.column || cell.row != start.row) &&
               m_box.contains(cell.column, cell.row) && path.size() < limit)
        {
            path.push_back(cell);
            const uint8_t parent = m_parents[m_box.indexOf(cell.column, cell.row)];
            cell.column += parentColumnOffset(parent);
            cell.row += parentRowOffset(parent);
        }
        std::reverse(path.begin(), path.end());
    }

private:
    void offer(int column, int row, const Cell& from, int g)
    {
        const int32_t index = m_box.indexOf(column, row);
        CellRecord& record = m_records[index];
        if (record.mark == m_closedMark || (record.mark == m_openMark && g >= record.g))
        {
            return;
        }
        record.mark = m_openMark;
        record.g = g;
        m_parents[index] = parentCode(from.column - column, from.row - row);
        OpenEntry entry = {openKey(g + estimate(column, row), ++m_sequence), index, g};
        m_work.open().push(entry);
    }

    Cells& m_cells;
    const SearchBox& m_box;
    Cell m_target;
    uint32_t m_sequence;
    Workspace& m_work;
    CellRecord* m_records;
    uint8_t* m_parents;
    uint32_t m_openMark;
    uint32_t m_closedMark;
};

template <class Cells>
CellSearch::Outcome searchWith(Cells& cells, const SearchBox& box, const Cell& start,
                               const Cell& target, const SearchTimer& timer,
                               std::vector<Cell>& path)
{
    Search<Cells> search(cells, box, target);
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
    const SearchBox box(minColumn, minRow, maxColumn, maxRow);
    Workspace& work = workspace();
    work.begin(box.size());
    if (grid.isBlockedByCellsAlone())
    {
        CellTables& tables = work.tables();
        tables.prepare(grid, *grid.cellGrid(), minColumn, minRow, maxColumn, maxRow);
        TabledCells cells(tables, box);
        return searchWith(cells, box, start, target, timer, path);
    }
    AskedCells cells(grid, work, box);
    return searchWith(cells, box, start, target, timer, path);
}

} // namespace QZRM
