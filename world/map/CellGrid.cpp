#include "world/map/CellGrid.h"

#include <cstddef>

namespace QZRM {

CellGrid::CellGrid()
    : m_nCellWidth(0)
    , m_nCellHeight(0)
    , m_nRows(0)
    , m_nColumns(0)
    , m_nBytesPerRow(0)
    , m_nMapWidth(0)
    , m_nMapHeight(0)
    , m_nMirrorMode(0)
{}

void CellGrid::init(unsigned cellWidth, unsigned cellHeight, unsigned rows, unsigned columns,
                    uint32_t mapWidth, uint32_t mapHeight, const unsigned char* cells)
{
    m_nCellWidth = cellWidth;
    m_nCellHeight = cellHeight;
    m_nRows = rows;
    m_nColumns = columns;
    m_nMapWidth = mapWidth;
    m_nMapHeight = mapHeight;
    m_nBytesPerRow = (columns + 7) / 8;
    m_bits.assign(static_cast<size_t>(m_nBytesPerRow) * rows, 0);
    if (!cells)
    {
        return;
    }
    for (unsigned row = 0; row < rows; ++row)
    {
        for (unsigned column = 0; column < columns; ++column)
        {
            signed char value =
                static_cast<signed char>(cells[static_cast<size_t>(row) * columns + column]);
            if (value >= 1)
            {
                setCellBlocked(column, row, true);
            }
        }
    }
}

bool CellGrid::isBlock(float x, float y) const
{
    const int column = columnAt(x);
    const int row = rowAt(y);
    return column < 0 || row < 0 ||
           isCellBlocked(static_cast<unsigned>(column), static_cast<unsigned>(row));
}

int CellGrid::columnAt(float x) const
{
    const float width = static_cast<float>(m_nMapWidth);
    if (x <= 0 || x >= width || m_bits.empty() || m_nCellWidth == 0 || m_nCellHeight == 0)
    {
        return -1;
    }
    if (m_nMirrorMode & 1)
    {
        x = width - x;
    }
    unsigned column = static_cast<unsigned>(static_cast<int>(x / static_cast<float>(m_nCellWidth)));
    return column < m_nColumns ? static_cast<int>(column) : -1;
}

int CellGrid::rowAt(float y) const
{
    const float height = static_cast<float>(m_nMapHeight);
    if (y <= 0 || y >= height || m_bits.empty() || m_nCellWidth == 0 || m_nCellHeight == 0)
    {
        return -1;
    }
    if (m_nMirrorMode & 2)
    {
        y = height - y;
    }
    unsigned row =
        static_cast<unsigned>(static_cast<int>((height - y) / static_cast<float>(m_nCellHeight)));
    return row < m_nRows ? static_cast<int>(row) : -1;
}

bool CellGrid::isCellBlocked(unsigned column, unsigned row) const
{
    if (column >= m_nColumns || row >= m_nRows)
    {
        return true;
    }
    return (m_bits[static_cast<size_t>(row) * m_nBytesPerRow + column / 8] >> (column % 8)) & 1;
}

void CellGrid::setCellBlocked(unsigned column, unsigned row, bool blocked)
{
    if (column >= m_nColumns || row >= m_nRows)
    {
        return;
    }
    unsigned char& byte = m_bits[static_cast<size_t>(row) * m_nBytesPerRow + column / 8];
    const unsigned char bit = static_cast<unsigned char>(1u << (column % 8));
    byte = blocked ? (byte | bit) : (byte & ~bit);
}

} // namespace QZRM
