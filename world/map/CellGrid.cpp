/*
 * Fills the bit-per-cell store of a map and derives the float values that the inline point queries
 * compare and multiply with. init sizes and clears the bits, sets the limits, then passes blocking
 * input cells to setCellBlocked, which can also change single cells later. The bits and row stride
 * must be in place before the first cell is set. The mirror mode is left as it was.
 */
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
    , m_fColumnScale(0)
    , m_fRowScale(0)
    , m_fMapWidth(0)
    , m_fMapHeight(0)
    , m_fWidthLimit(0)
    , m_fHeightLimit(0)
    , m_fColumns(0)
    , m_fRows(0)
{}

namespace {

// A power of two shares no bit with its predecessor: 16 & 15 is 0, giving 0.0625, while 24 & 23 is
// 16, giving 0 and so a division in the queries.
float exactReciprocal(unsigned size)
{
    return size != 0 && (size & (size - 1)) == 0 ? 1.0f / static_cast<float>(size) : 0.0f;
}

} // namespace

void CellGrid::init(unsigned cellWidth, unsigned cellHeight, unsigned rows, unsigned columns,
                    uint32_t mapWidth, uint32_t mapHeight, const unsigned char* cells)
{
    m_nCellWidth = cellWidth;
    m_nCellHeight = cellHeight;
    m_nRows = rows;
    m_nColumns = columns;
    m_nMapWidth = mapWidth;
    m_nMapHeight = mapHeight;
    // Rounds up to whole bytes: 20 columns take 27 / 8 = 3.
    m_nBytesPerRow = (columns + 7) / 8;
    m_fColumnScale = exactReciprocal(cellWidth);
    m_fRowScale = exactReciprocal(cellHeight);
    m_fColumns = static_cast<float>(columns);
    m_fRows = static_cast<float>(rows);
    m_bits.assign(static_cast<size_t>(m_nBytesPerRow) * rows, 0);
    const bool readable = !m_bits.empty() && cellWidth != 0 && cellHeight != 0;
    m_fMapWidth = static_cast<float>(mapWidth);
    m_fMapHeight = static_cast<float>(mapHeight);
    m_fWidthLimit = readable ? m_fMapWidth : 0;
    m_fHeightLimit = readable ? m_fMapHeight : 0;
    if (!cells)
    {
        return;
    }
    for (unsigned row = 0; row < rows; ++row)
    {
        for (unsigned column = 0; column < columns; ++column)
        {
            // Read as signed, bytes from 0x80 up turn negative and leave their cell open.
            signed char value =
                static_cast<signed char>(cells[static_cast<size_t>(row) * columns + column]);
            if (value >= 1)
            {
                setCellBlocked(column, row, true);
            }
        }
    }
}

void CellGrid::setCellBlocked(unsigned column, unsigned row, bool blocked)
{
    if (column >= m_nColumns || row >= m_nRows)
    {
        return;
    }
    // With 3 bytes per row, column 10 of row 2 is bit 2 of byte 2 * 3 + 1 = 7.
    unsigned char& byte = m_bits[static_cast<size_t>(row) * m_nBytesPerRow + column / 8];
    const unsigned char bit = static_cast<unsigned char>(1u << (column % 8));
    byte = blocked ? (byte | bit) : (byte & ~bit);
}

} // namespace QZRM
