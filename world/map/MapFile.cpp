/*
 * Converts between the bytes of a map entry and a MapFile, and derives tile counts and file names
 * from it. decode reads the fixed header, then the cells, then the masks, and compares each
 * claimed size with the bytes left before it resizes a vector. encode applies the same zero, count
 * and size rules and writes the fields in the same order, so the two must change together. Both
 * use tileRows, tileColumns and sizeFitsCells for the derived checks, and those work on fields
 * already filled in.
 */
#include "world/map/MapFile.h"

#include <climits>
#include <cstdio>

#include "net/CByteArrayInputStream.h"
#include "net/CByteArrayOutputStream.h"
#include "world/map/MapFormat.h"

namespace QZRM {

namespace {

// Whether count parts of the size part cover the length within one part, short or over.
bool withinOnePart(uint32_t length, unsigned count, unsigned part)
{
    // Worked in 64 bits because count times part can pass 32 bits on some callers' types. For a
    // length of 100 and parts of 16, 7 parts cover 112, a gap of 12 that passes; 8 parts cover
    // 128, a gap of 28 that fails.
    const uint64_t covered = static_cast<uint64_t>(count) * part;
    const uint64_t gap = covered > length ? covered - length : length - covered;
    return gap < part;
}

unsigned coveringCount(uint32_t length, unsigned part)
{
    // Guards the division, since a default-constructed map has tile sizes of 0.
    if (part == 0)
    {
        return 0;
    }
    // A length of 100 in parts of 16 gives 6 and a remainder of 4, so 7. Adding part - 1 before
    // dividing could wrap for lengths near the 32-bit limit.
    return length / part + (length % part ? 1 : 0);
}

// The stream's reads of unsigned fields (it reads them signed).
unsigned readU8(CByteArrayInputStream& in)
{
    // The mask undoes sign extension: a byte 0xF0 read as -16 becomes 240 again.
    return static_cast<unsigned>(in.readByte()) & 0xFFu;
}
unsigned readU16(CByteArrayInputStream& in)
{
    return static_cast<unsigned>(in.readShort()) & 0xFFFFu;
}
uint32_t readU32(CByteArrayInputStream& in)
{
    return static_cast<uint32_t>(in.readInt());
}

} // namespace

MapFile::MapFile()
    : tileWidth(0)
    , tileHeight(0)
    , cellWidth(0)
    , cellHeight(0)
    , rows(0)
    , columns(0)
    , mapHeight(0)
    , mapWidth(0)
{}

unsigned MapFile::tileRows() const
{
    return coveringCount(mapHeight, tileHeight);
}

unsigned MapFile::tileColumns() const
{
    return coveringCount(mapWidth, tileWidth);
}

bool MapFile::sizeFitsCells() const
{
    if (rows == 0 || columns == 0)
    {
        return true;
    }
    return withinOnePart(mapWidth, columns, cellWidth) &&
           withinOnePart(mapHeight, rows, cellHeight);
}

// The map is reset first and then filled field by field, so after a failure it can hold the fields
// read so far. Its contents count only when the result is Ok.
MapFile::Result MapFile::decode(const unsigned char* data, size_t size, MapFile& map)
{
    map = MapFile();
    // The stream takes its length as an int, hence the upper bound before the cast below.
    if (!data || size < MapFormat::kHeaderSize || size > static_cast<size_t>(INT_MAX))
    {
        return Result::Truncated;
    }
    CByteArrayInputStream in(data, static_cast<int>(size));
    map.tileWidth = static_cast<uint16_t>(readU16(in));
    map.tileHeight = static_cast<uint16_t>(readU16(in));
    if (map.tileWidth == 0 || map.tileHeight == 0)
    {
        return Result::TileSizeZero;
    }
    map.cellWidth = static_cast<uint8_t>(readU8(in));
    map.cellHeight = static_cast<uint8_t>(readU8(in));
    map.rows = static_cast<uint16_t>(readU16(in));
    map.columns = static_cast<uint16_t>(readU16(in));
    map.mapHeight = readU32(in);
    map.mapWidth = readU32(in);
    if (map.cellWidth == 0 || map.cellHeight == 0)
    {
        return Result::CellSizeZero;
    }
    // Even 65535 x 65535 = 4294836225 fits an unsigned 32-bit size_t, so this product cannot wrap.
    const size_t cellCount = static_cast<size_t>(map.rows) * map.columns;
    if (cellCount > MapFormat::kMaxCellCount)
    {
        return Result::TooManyCells;
    }
    // One factor is widened because the tile counts come from 32-bit pixel sizes, and with tiles
    // of one pixel their product needs 64 bits.
    if (static_cast<uint64_t>(map.tileRows()) * map.tileColumns() > MapFormat::kMaxTileCount)
    {
        return Result::TooManyTiles;
    }
    // The extra 2 bytes are the mask count that follows the cells: 12 cells need 14 bytes left.
    if (static_cast<size_t>(in.available()) < cellCount + 2)
    {
        return Result::Truncated;
    }
    if (!map.sizeFitsCells())
    {
        return Result::SizeNotOfCells;
    }
    map.cells.resize(cellCount);
    if (cellCount)
    {
        in.read(map.cells.data(), static_cast<int>(cellCount));
    }
    const unsigned maskCount = readU16(in);
    // Each mask needs at least its header, so the bytes left bound the count before the resize.
    // Dividing keeps the test free of a product.
    if (static_cast<size_t>(in.available()) / MapFormat::kMaskHeaderSize < maskCount)
    {
        return Result::Truncated;
    }
    map.masks.resize(maskCount);
    for (MapMaskRecord& mask : map.masks)
    {
        // Checked again for each mask, because the pixels of earlier masks have used up bytes that
        // the count check granted to headers.
        if (static_cast<size_t>(in.available()) < MapFormat::kMaskHeaderSize)
        {
            return Result::Truncated;
        }
        mask.x = readU32(in);
        mask.y = readU32(in);
        mask.width = static_cast<uint16_t>(readU16(in));
        mask.height = static_cast<uint16_t>(readU16(in));
        const size_t pixelCount = static_cast<size_t>(mask.width) * mask.height;
        // Passing this also bounds pixelCount by an int, which the cast in the read needs.
        if (static_cast<size_t>(in.available()) < pixelCount)
        {
            return Result::Truncated;
        }
        mask.pixels.resize(pixelCount);
        if (pixelCount)
        {
            in.read(mask.pixels.data(), static_cast<int>(pixelCount));
        }
    }
    return Result::Ok;
}

// The output is emptied at once and filled only at the very end, so a refused map leaves it empty.
// On success error is not touched.
bool MapFile::encode(std::vector<unsigned char>& bytes, std::string& error) const
{
    bytes.clear();
    if (tileWidth == 0 || tileHeight == 0 || cellWidth == 0 || cellHeight == 0)
    {
        error = "tile and cell sizes must be at least 1";
        return false;
    }
    // decode takes the number of cells from rows and columns alone, so a different count would
    // shift everything after the cells.
    if (cells.size() != static_cast<size_t>(rows) * columns)
    {
        error = "the cells must be rows x columns bytes";
        return false;
    }
    if (cells.size() > MapFormat::kMaxCellCount)
    {
        error = "too many cells";
        return false;
    }
    if (static_cast<uint64_t>(tileRows()) * tileColumns() > MapFormat::kMaxTileCount)
    {
        error = "the map needs more than 65535 tiles";
        return false;
    }
    if (!sizeFitsCells())
    {
        error = "the map's " + std::to_string(mapWidth) + " x " + std::to_string(mapHeight) +
                " pixels are not its " + std::to_string(columns) + " x " + std::to_string(rows) +
                " cells of " + std::to_string(cellWidth) + " x " + std::to_string(cellHeight) +
                " within one cell";
        return false;
    }
    // The count is written as a 16-bit field.
    if (masks.size() > 0xFFFF)
    {
        error = "more than 65535 masks";
        return false;
    }
    CByteArrayOutputStream out;
    out.writeShort(tileWidth);
    out.writeShort(tileHeight);
    out.writeByte(cellWidth);
    out.writeByte(cellHeight);
    out.writeShort(rows);
    out.writeShort(columns);
    // Height goes before width, as decode reads them; the casts to int keep the 32-bit pattern
    // that readU32 turns back to unsigned.
    out.writeInt(static_cast<int>(mapHeight));
    out.writeInt(static_cast<int>(mapWidth));
    for (unsigned char cell : cells)
    {
        out.writeByte(cell);
    }
    out.writeShort(static_cast<int>(masks.size()));
    for (const MapMaskRecord& mask : masks)
    {
        // This can fail after part of the map is written, but only into the local stream, which is
        // dropped.
        if (mask.pixels.size() != static_cast<size_t>(mask.width) * mask.height)
        {
            error = "a mask's pixels must be width x height bytes";
            return false;
        }
        out.writeInt(static_cast<int>(mask.x));
        out.writeInt(static_cast<int>(mask.y));
        out.writeShort(mask.width);
        out.writeShort(mask.height);
        for (unsigned char pixel : mask.pixels)
        {
            out.writeByte(pixel);
        }
    }
    bytes.assign(out.getBuffer(), out.getBuffer() + out.size());
    return true;
}

const char* MapFile::describe(Result result)
{
    switch (result)
    {
    case Result::Ok:
        return "ok";
    case Result::Truncated:
        return "map data cut short";
    case Result::TileSizeZero:
        return "tile w or h should be large then 0";
    case Result::CellSizeZero:
        return "cell w or h should be large then 0";
    case Result::TooManyCells:
        return "map has too many cells";
    case Result::TooManyTiles:
        return "map needs more than 65535 tiles";
    case Result::SizeNotOfCells:
        return "map size does not fit its cells";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown map data error";
}

std::string MapFile::entryName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "maps/town.map" gives "town.map"; a path ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string MapFile::baseName(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // "maps/town.map" gives "maps/town", to which tileName appends its suffix.
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string MapFile::tileName(const std::string& base, unsigned index, bool jpeg)
{
    char suffix[32];
    // The buffer size limits the suffix to 31 characters and a terminator; a longer one would be
    // cut.
    std::snprintf(suffix, sizeof(suffix),
                  jpeg ? MapFormat::kJpegTileSuffix : MapFormat::kPngTileSuffix,
                  static_cast<int>(index));
    return base + suffix;
}

} // namespace QZRM
