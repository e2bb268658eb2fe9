// The path finder beside a textbook A* that follows the finder's own rules: a binary heap
// ordered by F and, among equal F, newest first; the eight neighbours in the finder's order
// (up, left, down, right, then the diagonals whose two orthogonal cells are free); every move
// costing 10; the estimate (int)((dx² + dy²) × 14) worked out in float; no closed cell
// reopened. Its cell records live in arrays allocated once per map and reset by a search
// stamp, so it pays no allocation per search either.
//
// Maps of 512 x 512 and 1024 x 1024 cells of 16 pixels with 20, 25 and 30 % of the cells
// blocked at random, and game-like maps (rooms, corridors, fields, clustered rocks); 200 pairs
// of free cells on each. Every pair's cells must be the same from both searches, and getPath
// must find a path exactly when they do and keep the waypoints the rules' thinning of those
// cells keeps (the collinear pass, then from each waypoint every later one tested in turn for
// the farthest in sight); a difference stops the program with an error.
//
// Prints, per map, the median over the rounds (interleaved: textbook, search, getPath) of the
// time for all pairs: the textbook search, the finder's search (CellSearch::run) and its ratio
// to the textbook, getPath (search, both smoothing passes and the waypoints) and its ratios to
// the textbook and to the finder's search alone. Goals: the search at most 1.0 x the textbook,
// getPath at most 2 x the search alone. "--rounds N" sets the rounds (default 9), "--map TEXT"
// measures only the maps whose name holds the text.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "CCAutoreleasePool.h"
#include "base/Log.h"
#include "world/map/CellGrid.h"
#include "world/path/CellSearch.h"
#include "world/path/PathGrid.h"
#include "world/path/SearchPath.h"
#include "world/path/ShortestPathStep.h"

USING_NS_CC;

namespace {

const unsigned kCellSize = 16;
const int kPairs = 200;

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

MapPlan scatteredMap(int side, int density, unsigned seed)
{
    MapPlan plan(side, seed);
    plan.scatter(0, 0, side, density);
    return plan;
}

struct Pair
{
    int sourceColumn, sourceRow, targetColumn, targetRow;
};

// Free cells off the map's border row and column, whose centres the finder may stand on.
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
        if (pair.sourceColumn != pair.targetColumn || pair.sourceRow != pair.targetRow)
            pairs.push_back(pair);
    }
    return pairs;
}

struct Cell
{
    int column, row;
};

class TextbookAStar
{
public:
    explicit TextbookAStar(const MapPlan& plan)
        : m_plan(plan)
        , m_side(plan.side())
        , m_nodes(static_cast<size_t>(m_side) * m_side)
        , m_stamp(0)
    {}

    // The cells from the first move to the target; false without a path.
    bool find(const Pair& pair, std::vector<Cell>& path)
    {
        path.clear();
        ++m_stamp;
        m_open.clear();
        m_sequence = 0;
        m_targetColumn = pair.targetColumn;
        m_targetRow = pair.targetRow;
        const int start = pair.sourceRow * m_side + pair.sourceColumn;
        const int goal = pair.targetRow * m_side + pair.targetColumn;
        Node& first = node(start);
        first.closed = true;
        int current = start;
        while (current != goal)
        {
            expand(current);
            if (!popOpen(current))
                return false;
        }
        for (int i = goal; i != start; i = node(i).parent)
            path.push_back(Cell{i % m_side, i / m_side});
        std::reverse(path.begin(), path.end());
        return true;
    }

private:
    struct Node
    {
        uint32_t stamp;
        int g;
        int parent;
        bool open;
        bool closed;
    };

    struct Entry
    {
        int f;
        uint32_t sequence;
        int index;
    };

    static bool later(const Entry& a, const Entry& b)
    {
        return a.f > b.f || (a.f == b.f && a.sequence < b.sequence);
    }

    Node& node(int index)
    {
        Node& n = m_nodes[static_cast<size_t>(index)];
        if (n.stamp != m_stamp)
            n = Node{m_stamp, 0, -1, false, false};
        return n;
    }

    bool free(int c, int r) const
    {
        return c >= 0 && r >= 0 && c < m_side && r < m_side && !m_plan.blocked(c, r);
    }

    int estimate(int c, int r) const
    {
        const float dx = static_cast<float>(c) - static_cast<float>(m_targetColumn);
        const float dy = static_cast<float>(r) - static_cast<float>(m_targetRow);
        return static_cast<int>((dx * dx + dy * dy) * 14);
    }

    void expand(int index)
    {
        const int c = index % m_side, r = index / m_side;
        const bool up = free(c, r - 1), left = free(c - 1, r), down = free(c, r + 1),
                   right = free(c + 1, r);
        const int g = node(index).g + 10;
        if (up)
            offer(c, r - 1, index, g);
        if (left)
            offer(c - 1, r, index, g);
        if (down)
            offer(c, r + 1, index, g);
        if (right)
            offer(c + 1, r, index, g);
        if (up && left && free(c - 1, r - 1))
            offer(c - 1, r - 1, index, g);
        if (left && down && free(c - 1, r + 1))
            offer(c - 1, r + 1, index, g);
        if (down && right && free(c + 1, r + 1))
            offer(c + 1, r + 1, index, g);
        if (up && right && free(c + 1, r - 1))
            offer(c + 1, r - 1, index, g);
    }

    void offer(int c, int r, int from, int g)
    {
        const int index = r * m_side + c;
        Node& n = node(index);
        if (n.closed || (n.open && g >= n.g))
            return;
        n.open = true;
        n.g = g;
        n.parent = from;
        m_open.push_back(Entry{g + estimate(c, r), ++m_sequence, index});
        std::push_heap(m_open.begin(), m_open.end(), later);
    }

    bool popOpen(int& index)
    {
        while (!m_open.empty())
        {
            std::pop_heap(m_open.begin(), m_open.end(), later);
            const Entry entry = m_open.back();
            m_open.pop_back();
            Node& n = node(entry.index);
            if (n.closed || n.g + estimate(entry.index % m_side, entry.index / m_side) != entry.f)
                continue; // left behind by a better G
            n.closed = true;
            index = entry.index;
            return true;
        }
        return false;
    }

    const MapPlan& m_plan;
    int m_side;
    std::vector<Node> m_nodes;
    std::vector<Entry> m_open;
    uint32_t m_stamp;
    uint32_t m_sequence;
    int m_targetColumn, m_targetRow;
};

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The rules' thinning of a search's cells, written out plainly: the cells' centres, the first at
// the source and the last at the target; the collinear pass from the last waypoint back; then
// from each waypoint the farthest later one in sight, every one tested, from the last down.
// getPath's steps leave out the first waypoint, which stands at the source.
std::vector<CCPoint> rulesWaypoints(QZRM::PathGrid& grid, const std::vector<QZRM::Cell>& cells,
                                    const CCPoint& source, const CCPoint& target)
{
    std::vector<CCPoint> p;
    for (const QZRM::Cell& cell : cells)
        p.push_back(grid.cellToPoint(
            CCPoint(static_cast<float>(cell.column), static_cast<float>(cell.row))));
    p.front() = source;
    p.back() = target;
    if (p.size() >= 3)
    {
        for (int a = static_cast<int>(p.size()) - 1; a >= 2;)
        {
            int b = a - 1;
            while (b >= 1 && (p[b - 1].x - p[b].x) * (p[b].y - p[a].y) ==
                                 (p[b - 1].y - p[b].y) * (p[b].x - p[a].x))
                --b;
            if (b < 1)
            {
                --a;
                continue;
            }
            // the marked waypoints lie between the bend and the anchor
            p.erase(p.begin() + b + 1, p.begin() + a);
            a = b - 1;
        }
    }
    for (size_t i = 0; p.size() >= i + 3; ++i)
    {
        for (size_t k = p.size() - 1; k >= i + 2; --k)
        {
            if (!grid.isBlockBetween(p[i], p[k]))
            {
                p.erase(p.begin() + static_cast<long>(i) + 1, p.begin() + static_cast<long>(k));
                break;
            }
        }
    }
    if (p.size() >= 2)
        p.erase(p.begin());
    return p;
}

bool sameWaypoints(CCArray* steps, const std::vector<CCPoint>& expected)
{
    if (steps->count() != expected.size())
        return false;
    for (unsigned int i = 0; i < steps->count(); ++i)
        if (!static_cast<QZRM::ShortestPathStep*>(steps->objectAtIndex(i))
                 ->getMapPosition()
                 .equals(expected[i]))
            return false;
    return true;
}

void fail(const char* map, int pair, const char* what)
{
    std::fprintf(stderr, "path_finder_bench: %s, pair %d: %s\n", map, pair, what);
    std::exit(1);
}

bool sameCells(const std::vector<Cell>& a, const std::vector<QZRM::Cell>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].column != b[i].column || a[i].row != b[i].row)
            return false;
    return true;
}

void measure(const char* name, MapPlan plan, int rounds)
{
    const std::vector<Pair> pairs = pairsOn(plan);
    QZRM::CellGrid cells = plan.grid();
    QZRM::PathGrid grid(&cells);
    TextbookAStar textbook(plan);
    auto sourcePoint = [&grid](const Pair& p) {
        return grid.cellToPoint(CCPoint(p.sourceColumn, p.sourceRow));
    };
    auto targetPoint = [&grid](const Pair& p) {
        return grid.cellToPoint(CCPoint(p.targetColumn, p.targetRow));
    };

    // the answers first: the same cells from both searches, a path from getPath exactly then
    int found = 0;
    std::vector<Cell> expected;
    std::vector<QZRM::Cell> path;
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const Pair& p = pairs[i];
        const bool textbookFound = textbook.find(p, expected);
        const QZRM::CellSearch::Outcome outcome = QZRM::CellSearch::run(
            grid, QZRM::Cell{p.sourceColumn, p.sourceRow}, QZRM::Cell{p.targetColumn, p.targetRow},
            QZRM::SearchTimer(), path);
        if (outcome == QZRM::CellSearch::kTimedOut)
            fail(name, static_cast<int>(i), "the finder's search ran out of time");
        if (textbookFound != (outcome == QZRM::CellSearch::kFound))
            fail(name, static_cast<int>(i), "one search found a path, the other none");
        if (!sameCells(expected, path))
            fail(name, static_cast<int>(i), "the searches found different cells");
        CCArray* waypoints =
            QZRM::SearchPath::getPath(&grid, sourcePoint(p), targetPoint(p), false);
        if ((waypoints != NULL) != textbookFound)
            fail(name, static_cast<int>(i), "getPath disagrees with the search");
        if (waypoints &&
            !sameWaypoints(waypoints, rulesWaypoints(grid, path, sourcePoint(p), targetPoint(p))))
            fail(name, static_cast<int>(i), "getPath keeps other waypoints than the rules");
        CCPoolManager::sharedPoolManager()->pop();
        found += textbookFound ? 1 : 0;
    }

    std::vector<double> textbookTimes, searchTimes, getPathTimes;
    for (int round = 0; round < rounds; ++round)
    {
        textbookTimes.push_back(seconds([&]() {
            for (const Pair& p : pairs)
                textbook.find(p, expected);
        }));
        searchTimes.push_back(seconds([&]() {
            for (const Pair& p : pairs)
                QZRM::CellSearch::run(grid, QZRM::Cell{p.sourceColumn, p.sourceRow},
                                      QZRM::Cell{p.targetColumn, p.targetRow}, QZRM::SearchTimer(),
                                      path);
        }));
        getPathTimes.push_back(seconds([&]() {
            for (const Pair& p : pairs)
            {
                QZRM::SearchPath::getPath(&grid, sourcePoint(p), targetPoint(p), false);
                CCPoolManager::sharedPoolManager()->pop();
            }
        }));
    }
    const double reference = median(textbookTimes);
    const double search = median(searchTimes);
    const double getPath = median(getPathTimes);
    std::printf("%-22s %3d/%d paths  textbook %8.2f ms  search %8.2f ms  ratio %5.2f  "
                "getPath %8.2f ms  ratio %5.2f  to the search %5.2f\n",
                name, found, kPairs, reference * 1000, search * 1000, search / reference,
                getPath * 1000, getPath / reference, getPath / search);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 9;
    const char* only = "";
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--map") == 0)
            only = argv[i + 1];
    }
    // searches without a route log a line each
    base::Log::setSink([](const std::string&) {});
    std::printf("median of %d rounds, %d pairs a map; goals: search <= 1.0 x the textbook search, "
                "getPath <= 2 x the search alone\n",
                rounds, kPairs);
    for (int side : {512, 1024})
    {
        for (int density : {20, 25, 30})
        {
            char name[40];
            std::snprintf(name, sizeof name, "%4d^2 %d %% blocked", side, density);
            if (std::strstr(name, only))
                measure(name, scatteredMap(side, density, static_cast<unsigned>(side + density)),
                        rounds);
        }
        char name[40];
        std::snprintf(name, sizeof name, "%4d^2 game-like", side);
        if (std::strstr(name, only))
            measure(name, gameLikeMap(side, static_cast<unsigned>(side)), rounds);
    }
    return 0;
}
