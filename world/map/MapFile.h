#ifndef WORLD_MAP_MAPFILE_H
#define WORLD_MAP_MAPFILE_H

// MapFile: the bytes of a map file's one entry, read and written. Big-endian records: the
// tile size, the cell size, rows and columns of cells, the map's height then width in pixels,
// one byte per cell (the top row first), a mask count and the mask records (position from
// the map's top-left corner, size, one byte per pixel). Map files are outside input: every
// size is checked against the bytes that are there and the limits of MapFormat.h before
// anything is allocated for it, and a damaged file is refused whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace QZRM {

struct MapMaskRecord
{
    uint32_t x; // pixels from the map's left edge
    uint32_t y; // pixels from the map's top edge to the mask's top edge
    uint16_t width;
    uint16_t height;
    std::vector<unsigned char> pixels; // width x height, the top row first
};

class MapFile
{
public:
    enum class Result {
        Ok,
        Truncated, // a record, the cells or a mask reach past the end of the bytes
        TileSizeZero,
        CellSizeZero, // the grid queries divide by the cell size
        TooManyCells,
        TooManyTiles,   // tile indices are 16-bit
        SizeNotOfCells, // the map's width or height is not its cells' within one cell
    };

    MapFile();

    uint16_t tileWidth;
    uint16_t tileHeight;
    uint8_t cellWidth;
    uint8_t cellHeight;
    uint16_t rows;
    uint16_t columns;
    uint32_t mapHeight;
    uint32_t mapWidth;
    std::vector<unsigned char> cells; // rows x columns, the top row first
    std::vector<MapMaskRecord> masks;

    // Tiles needed to cover the map: the quotient, plus one when a remainder is left.
    unsigned tileRows() const;
    unsigned tileColumns() const;

    // Whether the map's pixel size is its cells' within one cell on each side (columns x cell
    // width, rows x cell height: the tools make the grid cover the map, rounding up or down);
    // a map without cells has any size, and blocks every point.
    bool sizeFitsCells() const;

    // Fills map from the bytes. Bytes after the last mask are ignored.
    static Result decode(const unsigned char* data, size_t size, MapFile& map);
    // The bytes of the map; false with a reason in error when the fields do not fit the format.
    bool encode(std::vector<unsigned char>& bytes, std::string& error) const;

    static const char* describe(Result result);

    // The names a map path gives: the archive entry (the part after the last "/") and the base
    // of the tile pictures (everything before the last ".", directories included).
    static std::string entryName(const std::string& path);
    static std::string baseName(const std::string& path);
    // The picture of one tile: base + "_<index>.jpg" or ".png".
    static std::string tileName(const std::string& base, unsigned index, bool jpeg);
};

} // namespace QZRM

#endif
