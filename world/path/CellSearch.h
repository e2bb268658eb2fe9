#ifndef WORLD_PATH_CELLSEARCH_H
#define WORLD_PATH_CELLSEARCH_H

// CellSearch: the A* search over the cells of a PathGrid that the path finder runs. Its
// answer is fixed by the game's rules, not by textbook A*: every move costs 10, the estimate
// is fourteen times the squared cell distance, neighbours come in the grid's order, and the
// step with the smallest F = G + H is expanded next, the one inserted last among equal F
// (a step whose G improves is inserted again). The search keeps that order with a heap keyed
// on (F, newest first), which the best step of an expansion mostly skips, and cell-indexed
// marks, so long searches stay near n log n.

#include <vector>

#include "CCTime.h"

namespace QZRM {

class PathGrid;

// Milliseconds since a start read from the engine's time (the program's one clock), counted
// as whole seconds times 1000 plus whole microseconds / 1000.
class SearchTimer
{
public:
    SearchTimer();
    int elapsedMilliseconds() const;

private:
    cocos2d::cc_timeval m_start;
};

struct Cell
{
    int column;
    int row;
};

class CellSearch
{
public:
    enum Outcome {
        kFound,
        kNoRoute,
        kTimedOut,
    };

    // A search is abandoned once it has run this long.
    static const int kTimeLimitMilliseconds = 3000;

    // The cells from the first move to the target (the start excluded) on kFound. The time
    // limit is checked before the neighbours of each expanded cell; on a grid blocked by its
    // cells alone, whose tests cannot move the clock, before those of every 256th.
    static Outcome run(PathGrid& grid, const Cell& start, const Cell& target,
                       const SearchTimer& timer, std::vector<Cell>& path);

    // The estimate from a cell to the target: fourteen times the squared distance in cells,
    // worked out in float and truncated.
    static int estimate(float columnDistance, float rowDistance)
    {
        return static_cast<int>((columnDistance * columnDistance + rowDistance * rowDistance) * 14);
    }

    static const int kMoveCost = 10;
};

} // namespace QZRM

#endif
