#ifndef TESTS_WORLD_SUPPORT_TESTGRIDS_H
#define TESTS_WORLD_SUPPORT_TESTGRIDS_H

#include <random>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"

// Grids for the path finder and map tests, drawn as text: one string a row, the top row
// first, '#' a blocked cell and any other character an open one.
namespace worldtest {

// The map is exactly as large as its cells unless a size is given.
QZRM::CellGrid textGrid(const std::vector<std::string>& rows, unsigned cellWidth = 10,
                        unsigned cellHeight = 10, uint32_t mapWidth = 0, uint32_t mapHeight = 0);

// A side × side grid of single rocks: each cell is blocked with the given chance (percent),
// drawn from random row by row, the top row first.
QZRM::CellGrid scatteredGrid(std::mt19937& random, int side, unsigned cellSize, int density);

// A grid that also blocks what lies in its rectangles, as the map layer's dynamic blocks do.
class RectBlockedGrid : public QZRM::PathGrid
{
public:
    explicit RectBlockedGrid(const QZRM::CellGrid& grid)
        : QZRM::PathGrid(&m_cells)
        , m_cells(grid)
    {}

    virtual bool isBlock(const cocos2d::CCPoint& point);

    QZRM::CellGrid m_cells;
    std::vector<cocos2d::CCRect> rects;
};

// Every blocked-point test moves the driven clock on, so a search grows old as it works.
class AgeingGrid : public QZRM::PathGrid
{
public:
    AgeingGrid(const QZRM::CellGrid& grid, double secondsPerTest)
        : QZRM::PathGrid(&m_cells)
        , m_cells(grid)
        , m_secondsPerTest(secondsPerTest)
    {}

    virtual bool isBlock(const cocos2d::CCPoint& point);

    QZRM::CellGrid m_cells;
    double m_secondsPerTest;
};

// The map point at the centre of a cell of the grid (column, row from the top).
cocos2d::CCPoint cellCentre(QZRM::PathGrid& grid, int column, int row);

} // namespace worldtest

#endif
