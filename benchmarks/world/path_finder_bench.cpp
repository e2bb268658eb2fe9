// The path finder beside a plain textbook A* (binary heap, octile estimate, closed bitmap)
// on the same game-like maps of 512 x 512 and 1024 x 1024 cells (rooms, corridors, an open
// field, scattered and clustered obstacles) and the same start and target pairs. The path
// finder's time includes its smoothing; the textbook search only finds the cells. Prints
// both times, their ratio and how many pairs had a path; takes some seconds.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>
#include <random>
#include <vector>

#include "CCAutoreleasePool.h"
#include "base/Log.h"
#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"
#include "world/path/SearchPath.h"

USING_NS_CC;

namespace {

const unsigned kCellSize = 16;
const int kPairs = 60;

// rows x columns bytes, 1 blocked
class MapPlan
{
public:
    MapPlan(int side, unsigned seed)
        : m_side(side)
        , m_cells(static_cast<size_t>(side) * side, 0)
        , m_random(seed)
    {}

    void block(int column, int row)
    {
        if (column >= 0 && row >= 0 && column < m_side && row < m_side)
            m_cells[static_cast<size_t>(row) * m_side + column] = 1;
    }
    bool blocked(int column, int row) const
    {
        return m_cells[static_cast<size_t>(row) * m_side + column] != 0;
    }
    int uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    // Rooms of 24 to 40 cells with a door in each wall.
    void rooms(int left, int top, int size)
    {
        for (int y = top; y < top + size;)
        {
            const int height = uniform(24, 40);
            for (int x = left; x < left + size;)
            {
                const int width = uniform(24, 40);
                for (int i = 0; i <= width; ++i)
                {
                    block(x + i, y);
                    block(x + i, y + height);
                }
                for (int i = 0; i <= height; ++i)
                {
                    block(x, y + i);
                    block(x + width, y + i);
                }
                openDoor(x + uniform(2, width - 4), y, true);
                openDoor(x + uniform(2, width - 4), y + height, true);
                openDoor(x, y + uniform(2, height - 4), false);
                openDoor(x + width, y + uniform(2, height - 4), false);
                x += width;
            }
            y += height;
        }
    }

    // Parallel walls every 6 cells with a few gaps: long corridors.
    void corridors(int left, int top, int size)
    {
        for (int x = left + 3; x < left + size; x += 6)
        {
            for (int y = top; y < top + size; ++y)
                block(x, y);
            for (int gaps = uniform(1, 3); gaps > 0; --gaps)
                openDoor(x, top + uniform(0, size - 4), false);
        }
    }

    // Single rocks at the given density (percent).
    void scatter(int left, int top, int size, int density)
    {
        for (int y = top; y < top + size; ++y)
            for (int x = left; x < left + size; ++x)
                if (uniform(0, 99) < density)
                    block(x, y);
    }

    // Round blobs of 2 to 9 cells radius.
    void clusters(int left, int top, int size, int count)
    {
        for (int n = 0; n < count; ++n)
        {
            const int cx = left + uniform(0, size - 1), cy = top + uniform(0, size - 1),
                      r = uniform(2, 9);
            for (int y = -r; y <= r; ++y)
                for (int x = -r; x <= r; ++x)
                    if (x * x + y * y <= r * r)
                        block(cx + x, cy + y);
        }
    }

    QZRM::CellGrid grid() const
    {
        QZRM::CellGrid grid;
        grid.init(kCellSize, kCellSize, static_cast<unsigned>(m_side),
                  static_cast<unsigned>(m_side), static_cast<uint32_t>(m_side) * kCellSize,
                  static_cast<uint32_t>(m_side) * kCellSize, m_cells.data());
        return grid;
    }

    int side() const { return m_side; }

private:
    void openDoor(int column, int row, bool horizontal)
    {
        for (int i = 0; i < 3; ++i)
        {
            const int c = horizontal ? column + i : column, r = horizontal ? row : row + i;
            if (c >= 0 && r >= 0 && c < m_side && r < m_side)
                m_cells[static_cast<size_t>(r) * m_side + c] = 0;
        }
    }

    int m_side;
    std::vector<unsigned char> m_cells;
    std::mt19937 m_random;
};

// Four quarters: rooms, corridors, an open field with sparse rocks, clustered obstacles.
MapPlan gameLikeMap(int side, unsigned seed)
{
    MapPlan plan(side, seed);
    const int half = side / 2;
    plan.rooms(0, 0, half);
    plan.corridors(half, 0, half);
    plan.scatter(0, half, half, 6);
    plan.clusters(half, half, half, half / 3);
    plan.scatter(half, half, half, 12);
    return plan;
}

struct Pair
{
    int sourceColumn, sourceRow, targetColumn, targetRow;
};

std::vector<Pair> pairsOn(MapPlan& plan)
{
    std::vector<Pair> pairs;
    auto freeCell = [&plan](int& column, int& row) {
        do
        {
            column = plan.uniform(0, plan.side() - 1);
            row = plan.uniform(0, plan.side() - 1);
        } while (plan.blocked(column, row));
    };
    while (pairs.size() < static_cast<size_t>(kPairs))
    {
        Pair pair;
        freeCell(pair.sourceColumn, pair.sourceRow);
        freeCell(pair.targetColumn, pair.targetRow);
        pairs.push_back(pair);
    }
    return pairs;
}

// The textbook search: moves of 10 (straight) and 14 (diagonal, never past a blocked
// corner), octile estimate, a binary heap and a closed bitmap. Returns the path's length in
// cells, 0 without a path.
class TextbookAStar
{
public:
    explicit TextbookAStar(const MapPlan& plan)
        : m_plan(plan)
        , m_side(plan.side())
    {}

    int find(int sc, int sr, int tc, int tr)
    {
        const size_t cells = static_cast<size_t>(m_side) * m_side;
        std::vector<int> g(cells, INT32_MAX);
        std::vector<int> parent(cells, -1);
        std::vector<bool> closed(cells, false);
        typedef std::pair<int, int> Entry; // (f, index)
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        const int start = sr * m_side + sc, goal = tr * m_side + tc;
        g[start] = 0;
        open.push(Entry(estimate(sc, sr, tc, tr), start));
        while (!open.empty())
        {
            const int index = open.top().second;
            open.pop();
            if (closed[index])
                continue;
            closed[index] = true;
            if (index == goal)
            {
                int length = 0;
                for (int i = goal; i != start; i = parent[i])
                    ++length;
                return length;
            }
            const int c = index % m_side, r = index / m_side;
            for (int dr = -1; dr <= 1; ++dr)
            {
                for (int dc = -1; dc <= 1; ++dc)
                {
                    if (!dc && !dr)
                        continue;
                    const int nc = c + dc, nr = r + dr;
                    if (!free(nc, nr) || (dc && dr && (!free(c + dc, r) || !free(c, r + dr))))
                        continue;
                    const int next = nr * m_side + nc;
                    const int cost = g[index] + (dc && dr ? 14 : 10);
                    if (closed[next] || cost >= g[next])
                        continue;
                    g[next] = cost;
                    parent[next] = index;
                    open.push(Entry(cost + estimate(nc, nr, tc, tr), next));
                }
            }
        }
        return 0;
    }

private:
    bool free(int c, int r) const
    {
        return c >= 0 && r >= 0 && c < m_side && r < m_side && !m_plan.blocked(c, r);
    }

    static int estimate(int c, int r, int tc, int tr)
    {
        const int dx = std::abs(c - tc), dy = std::abs(r - tr);
        return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
    }

    const MapPlan& m_plan;
    int m_side;
};

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void measure(int side)
{
    MapPlan plan = gameLikeMap(side, static_cast<unsigned>(side));
    const std::vector<Pair> pairs = pairsOn(plan);
    QZRM::CellGrid cells = plan.grid();
    QZRM::PathGrid grid(&cells);
    int ourFound = 0, textbookFound = 0;
    const double ours = seconds([&]() {
        for (const Pair& pair : pairs)
        {
            const CCPoint source = grid.cellToPoint(CCPoint(pair.sourceColumn, pair.sourceRow));
            const CCPoint target = grid.cellToPoint(CCPoint(pair.targetColumn, pair.targetRow));
            if (QZRM::SearchPath::getPath(&grid, source, target, false))
                ++ourFound;
            CCPoolManager::sharedPoolManager()->pop();
        }
    });
    TextbookAStar textbook(plan);
    const double plain = seconds([&]() {
        for (const Pair& pair : pairs)
            if (textbook.find(pair.sourceColumn, pair.sourceRow, pair.targetColumn, pair.targetRow))
                ++textbookFound;
    });
    std::printf("%4d x %-4d cells, %d pairs: path finder %8.1f ms (%d paths), textbook A* %8.1f ms "
                "(%d paths), "
                "ratio %.2f\n",
                side, side, kPairs, ours * 1000, ourFound, plain * 1000, textbookFound,
                ours / plain);
}

} // namespace

int main()
{
    // searches without a route log a line each
    base::Log::setSink([](const std::string&) {});
    measure(512);
    measure(1024);
    return 0;
}
