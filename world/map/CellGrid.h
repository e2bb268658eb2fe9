#ifndef WORLD_MAP_CELLGRID_H
#define WORLD_MAP_CELLGRID_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QZRM {

// The walkable cells of a map: one bit per cell (set = blocked), with the map's size and the
// mirror mode that decides which cell a point falls in. Points use the map's coordinates
// (pixels, y upward from the bottom edge); cells count their rows from the top edge. A grid
// without cells blocks every point. Needs no engine, so the tools and benchmarks share it.
class CellGrid
{
public:
    CellGrid();

    // cells holds rows x columns bytes, the top row first, each row from the left; a byte whose
    // signed value is 1 to 127 blocks its cell. Null cells leave every cell open.
    void init(unsigned cellWidth, unsigned cellHeight, unsigned rows, unsigned columns,
              uint32_t mapWidth, uint32_t mapHeight, const unsigned char* cells);

    // Whether nothing may stand at the point: on or outside the map's edge, without cells, in
    // a blocked cell or beyond the last row or column.
    bool isBlock(float x, float y) const;

    // The two halves of isBlock, which a point's coordinates decide apart: the grid column
    // that x falls in after mirroring, the grid row for y, or -1 where isBlock says blocked
    // whatever the other coordinate (on or beyond an edge, past the last column or row, no
    // cells). A point is blocked when either is -1 or its cell is.
    int columnAt(float x) const;
    int rowAt(float y) const;

    bool isCellBlocked(unsigned column, unsigned row) const;
    void setCellBlocked(unsigned column, unsigned row, bool blocked);

    bool hasCells() const { return !m_bits.empty(); }
    // The cell bits, rows x bytes per row; bit (column % 8) of byte (column / 8) of a row.
    const unsigned char* cellBits() const { return m_bits.data(); }
    unsigned cellWidth() const { return m_nCellWidth; }
    unsigned cellHeight() const { return m_nCellHeight; }
    unsigned rows() const { return m_nRows; }
    unsigned columns() const { return m_nColumns; }
    unsigned bytesPerRow() const { return m_nBytesPerRow; }
    uint32_t mapWidth() const { return m_nMapWidth; }
    uint32_t mapHeight() const { return m_nMapHeight; }

    // Bit 0 mirrors left and right, bit 1 top and bottom.
    int mirrorMode() const { return m_nMirrorMode; }
    void setMirrorMode(int mode) { m_nMirrorMode = mode; }

private:
    // The whole part of a quotient of a point inside the map (never negative) when it is below
    // the count of cells, else -1. Compared before it is converted, so a quotient past INT_MAX
    // (a point far beyond the last cell) saturates instead of overflowing the conversion.
    static int wholeBelow(float quotient, float count);

    unsigned m_nCellWidth;
    unsigned m_nCellHeight;
    unsigned m_nRows;
    unsigned m_nColumns;
    unsigned m_nBytesPerRow;
    uint32_t m_nMapWidth;
    uint32_t m_nMapHeight;
    int m_nMirrorMode;
    // 1 / cell width (height) where that is a power of two, whose product is the quotient
    // exactly; 0 where only the division gives it
    float m_fColumnScale;
    float m_fRowScale;
    // the map's size as the points compare with it, and the bounds a point's coordinates must
    // lie strictly within: the size where there are cells to read and sizes to read them by,
    // else 0, so that one comparison refuses every point
    float m_fMapWidth;
    float m_fMapHeight;
    float m_fWidthLimit;
    float m_fHeightLimit;
    // the counts of columns and rows, which a point's quotients must stay below
    float m_fColumns;
    float m_fRows;
    std::vector<unsigned char> m_bits; // rows x bytes per row
};

// Inline: the path finder asks these for every cell it reads.
inline bool CellGrid::isBlock(float x, float y) const
{
    const int column = columnAt(x);
    const int row = rowAt(y);
    return column < 0 || row < 0 ||
           isCellBlocked(static_cast<unsigned>(column), static_cast<unsigned>(row));
}

inline int CellGrid::columnAt(float x) const
{
    if (!(x > 0 && x < m_fWidthLimit))
    {
        return -1;
    }
    if (m_nMirrorMode & 1)
    {
        x = m_fMapWidth - x;
    }
    const float scaled =
        m_fColumnScale != 0 ? x * m_fColumnScale : x / static_cast<float>(m_nCellWidth);
    return wholeBelow(scaled, m_fColumns);
}

inline int CellGrid::rowAt(float y) const
{
    const float height = m_fMapHeight;
    if (!(y > 0 && y < m_fHeightLimit))
    {
        return -1;
    }
    if (m_nMirrorMode & 2)
    {
        y = height - y;
    }
    const float scaled = m_fRowScale != 0 ? (height - y) * m_fRowScale
                                          : (height - y) / static_cast<float>(m_nCellHeight);
    return wholeBelow(scaled, m_fRows);
}

inline int CellGrid::wholeBelow(float quotient, float count)
{
    return quotient < count ? static_cast<int>(quotient) : -1;
}

inline bool CellGrid::isCellBlocked(unsigned column, unsigned row) const
{
    if (column >= m_nColumns || row >= m_nRows)
    {
        return true;
    }
    return (m_bits[static_cast<size_t>(row) * m_nBytesPerRow + column / 8] >> (column % 8)) & 1;
}

} // namespace QZRM

#endif
