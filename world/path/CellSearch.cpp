#include "world/path/CellSearch.h"

#include <algorithm>
#include <cstdint>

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
    uint8_t state;
    uint8_t walkable;
    // index into kParentOffsets: where the step was reached from
    uint8_t parent;
};

const int kParentOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

uint8_t parentCode(int columnOffset, int rowOffset)
{
    for (uint8_t code = 0; code < 8; ++code)
    {
        if (kParentOffsets[code][0] == columnOffset && kParentOffsets[code][1] == rowOffset)
        {
            return code;
        }
    }
    return 0;
}

// An open step in the heap. A step whose G improved is pushed again; the older entry stays
// behind with a larger F and is dropped when it surfaces.
struct OpenEntry
{
    int f;
    uint32_t sequence;
    int32_t index;
};

// The heap's "lower priority" test: larger F, or among equal F the older insertion.
bool expandedLater(const OpenEntry& a, const OpenEntry& b)
{
    return a.f > b.f || (a.f == b.f && a.sequence < b.sequence);
}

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
            record.state = kUnseen;
            record.walkable = kNotAsked;
            record.parent = 0;
        }
        return record;
    }

    std::vector<OpenEntry>& heap() { return m_heap; }

private:
    std::vector<CellRecord> m_records;
    std::vector<OpenEntry> m_heap;
    uint32_t m_stamp;
};

Workspace& workspace()
{
    static Workspace s_workspace;
    return s_workspace;
}

class Search
{
public:
    Search(PathGrid& grid, const Cell& target, int minColumn, int minRow, int maxColumn, int maxRow)
        : m_grid(grid)
        , m_target(target)
        , m_minColumn(minColumn)
        , m_minRow(minRow)
        , m_width(maxColumn - minColumn + 1)
        , m_height(maxRow - minRow + 1)
        , m_sequence(0)
        , m_work(workspace())
    {
        m_work.begin(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    }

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
        if (!contains(column, row))
        {
            return false;
        }
        CellRecord& record = m_work.record(indexOf(column, row));
        if (record.walkable == kNotAsked)
        {
            record.walkable = m_grid.isCellFree(column, row) ? kFree : kBlocked;
        }
        return record.walkable == kFree;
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
            std::pop_heap(heap.begin(), heap.end(), expandedLater);
            const OpenEntry entry = heap.back();
            heap.pop_back();
            CellRecord& record = m_work.record(entry.index);
            cell = cellOf(entry.index);
            if (record.state != kOpen || record.g + estimate(cell.column, cell.row) != entry.f)
            {
                continue; // an entry left behind by a better G
            }
            record.state = kClosed;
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
            const int* offset =
                kParentOffsets[m_work.record(indexOf(cell.column, cell.row)).parent];
            cell.column += offset[0];
            cell.row += offset[1];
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
        OpenEntry entry = {g + estimate(column, row), ++m_sequence, index};
        std::vector<OpenEntry>& heap = m_work.heap();
        heap.push_back(entry);
        std::push_heap(heap.begin(), heap.end(), expandedLater);
    }

    PathGrid& m_grid;
    Cell m_target;
    int m_minColumn;
    int m_minRow;
    int m_width;
    int m_height;
    uint32_t m_sequence;
    Workspace& m_work;
};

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
    Search search(grid, target, minColumn, minRow, maxColumn, maxRow);
    search.closeStart(start);
    Cell cell = start;
    int g = 0;
    do
    {
        if (cell.column == target.column && cell.row == target.row)
        {
            search.collectPath(start, path);
            return kFound;
        }
        if (timer.elapsedMilliseconds() > kTimeLimitMilliseconds)
        {
            return kTimedOut;
        }
        search.expand(cell, g);
    } while (search.next(cell, g));
    return kNoRoute;
}

} // namespace QZRM
