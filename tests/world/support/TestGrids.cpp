/*
 * Builds cell grids from text or random numbers, and adds two grids whose isBlock does more than
 * look up a cell: one checks extra rectangles, the other moves the clock.
 */
#include "world/support/TestGrids.h"

#include "base/Clock.h"

USING_NS_CC;

namespace worldtest {

QZRM::CellGrid textGrid(const std::vector<std::string>& rows, unsigned cellWidth,
                        unsigned cellHeight, uint32_t mapWidth, uint32_t mapHeight)
{
    // The first row sets the width: longer rows are cut and shorter ones filled with open cells.
    const unsigned columns = rows.empty() ? 0 : static_cast<unsigned>(rows[0].size());
    std::vector<unsigned char> cells;
    for (const std::string& row : rows)
    {
        for (unsigned column = 0; column < columns; ++column)
        {
            cells.push_back(column < row.size() && row[column] == '#' ? 1 : 0);
        }
    }
    QZRM::CellGrid grid;
    grid.init(cellWidth, cellHeight, static_cast<unsigned>(rows.size()), columns,
              mapWidth ? mapWidth : columns * cellWidth,
              mapHeight ? mapHeight : rows.size() * cellHeight, cells.data());
    return grid;
}

QZRM::CellGrid scatteredGrid(std::mt19937& random, int side, unsigned cellSize, int density)
{
    std::vector<std::string> rows(static_cast<size_t>(side), std::string(side, '.'));
    for (std::string& row : rows)
    {
        for (char& cell : row)
        {
            // The remainder runs from 0 to 99, so density 0 blocks nothing and 100 everything. One
            // number is drawn per cell, so an equally seeded generator repeats the grid.
            cell = static_cast<int>(random() % 100) < density ? '#' : '.';
        }
    }
    return textGrid(rows, cellSize, cellSize);
}

bool RectBlockedGrid::isBlock(const CCPoint& point)
{
    if (QZRM::PathGrid::isBlock(point))
    {
        return true;
    }
    for (const CCRect& rect : rects)
    {
        if (rect.containsPoint(point))
        {
            return true;
        }
    }
    return false;
}

bool AgeingGrid::isBlock(const CCPoint& point)
{
    // The clock moves before the lookup, so blocked and open points cost the same time.
    base::Clock::advance(m_secondsPerTest);
    return QZRM::PathGrid::isBlock(point);
}

CCPoint cellCentre(QZRM::PathGrid& grid, int column, int row)
{
    return grid.cellToPoint(CCPoint(static_cast<float>(column), static_cast<float>(row)));
}

} // namespace worldtest
