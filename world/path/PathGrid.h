#ifndef WORLD_PATH_PATHGRID_H
#define WORLD_PATH_PATHGRID_H

#include "CCArray.h"
#include "CCGeometry.h"
#include "world/map/CellGrid.h"

namespace QZRM {

// Where the last sight tests from one point found their blocks: a few grid lines (an x when
// the walk went along x, else a y) with the grid columns or rows on either side, which the
// test of another segment from that point tries first, since such segments are mostly
// blocked in the same few places.
struct SightHint
{
    struct Line
    {
        bool alongX;
        float position;
        int before; // the column (row) before the line, -1 where every point is blocked
        int after;
    };

    static const int kLines = 4;

    SightHint()
        : count(0)
        , newest(0)
        , blockedColumn(-1)
        , blockedRow(-1)
    {}

    Line lines[kLines];
    int count;
    int newest;
    // the grid cell that blocked the last blocked test, -1 when none did (an edge, say)
    int blockedColumn;
    int blockedRow;
};

// The walkable cells of a map as the path finder reads them: which points are blocked, the
// conversions between map points and cells (column from the left edge, row from the top
// edge), a cell's free neighbours and the line of sight between two points. MapLayer is the
// grid of the current map; tests and benchmarks put one over a CellGrid of their own.
//
// Contract for subclasses: a point outside the map (on or beyond its edges) is blocked, so
// every free cell lies inside freeCellBox.
class PathGrid
{
public:
    explicit PathGrid(const CellGrid* grid = NULL);
    virtual ~PathGrid();

    // The map's cells; null without a map, when every point is blocked and the conversions
    // answer (0, 0).
    virtual const CellGrid* cellGrid();
    // Whether nothing may stand at the point; here what the cell grid says.
    virtual bool isBlock(const cocos2d::CCPoint& point);

    cocos2d::CCPoint pointToCell(const cocos2d::CCPoint& point);
    // The cell's centre, truncated to whole pixels.
    cocos2d::CCPoint cellToPoint(const cocos2d::CCPoint& cell);
    // The same of a grid's cell, for the many cells of one grid.
    static cocos2d::CCPoint centreOf(const CellGrid& grid, const cocos2d::CCPoint& cell)
    {
        const float cellWidth = static_cast<float>(grid.cellWidth());
        const float cellHeight = static_cast<float>(grid.cellHeight());
        const float mapHeight = static_cast<float>(grid.mapHeight());
        // the row's centre is worked out in double precision, the column's in float
        const int x = static_cast<int>(cell.x * cellWidth + cellWidth * 0.5f);
        const int y = static_cast<int>((mapHeight - cell.y * cellHeight) - cellHeight * 0.5);
        return cocos2d::CCPoint(static_cast<float>(x), static_cast<float>(y));
    }
    // A cell is free when its centre is not blocked.
    bool isCellFree(int column, int row);

    // The free neighbours of a cell as "{column, row}" texts (CCPointFromString reads them),
    // in the order the search expands them; a new autoreleased array.
    cocos2d::CCArray* getWalkableNeighbours(const cocos2d::CCPoint& cell);

    // Whether isBlock answers exactly what the cell grid says, with no rule of its own: the
    // searches and sight tests may then read the cells themselves. A plain PathGrid does; a
    // subclass only when it says so, for one that blocks more points, or counts the tests,
    // must see every test.
    virtual bool isBlockedByCellsAlone();

    // Whether the segment a-b crosses a blocked cell, sampled where it crosses grid lines.
    // Blocked without a map.
    bool isBlockBetween(const cocos2d::CCPoint& a, const cocos2d::CCPoint& b);
    // The same answer. On a grid blocked by its cells alone the samples on the hint's lines,
    // where the segment has them, are taken first, and a blocked walk leaves its line there.
    bool isBlockBetween(const cocos2d::CCPoint& a, const cocos2d::CCPoint& b, SightHint& hint);
    // Whether a cell touching a point on the grid lines is blocked.
    bool isBorderPointBlocked(const cocos2d::CCPoint& point);

    // A box of cells (inclusive) outside which no cell can be free; false without a map.
    bool freeCellBox(int& minColumn, int& minRow, int& maxColumn, int& maxRow);

private:
    const CellGrid* m_pGrid;
};

// isBorderPointBlocked for many points of one grid, such as the samples of a walk: what the test
// needs to know of the grid is asked once, when it is made. The grid must outlive it and not
// change meanwhile.
class BorderPoints
{
public:
    explicit BorderPoints(PathGrid& grid);

    bool isBlocked(float x, float y) const;

private:
    PathGrid& m_grid;
    // null where every point is blocked
    const CellGrid* m_pCells;
    bool m_bCellsAlone;
};

// The neighbour rule, once for the text form and the search: up, left, down, right, each
// when free; then the diagonals up-left, down-left, down-right, up-right, each when it is
// free and so are both orthogonal cells beside it (no corner is cut).
template <class IsFree, class Visit>
void forEachWalkableNeighbour(int column, int row, IsFree isFree, Visit visit)
{
    const bool up = isFree(column, row - 1);
    const bool left = isFree(column - 1, row);
    const bool down = isFree(column, row + 1);
    const bool right = isFree(column + 1, row);
    if (up)
        visit(column, row - 1);
    if (left)
        visit(column - 1, row);
    if (down)
        visit(column, row + 1);
    if (right)
        visit(column + 1, row);
    if (up && left && isFree(column - 1, row - 1))
        visit(column - 1, row - 1);
    if (left && down && isFree(column - 1, row + 1))
        visit(column - 1, row + 1);
    if (down && right && isFree(column + 1, row + 1))
        visit(column + 1, row + 1);
    if (up && right && isFree(column + 1, row - 1))
        visit(column + 1, row - 1);
}

} // namespace QZRM

#endif
