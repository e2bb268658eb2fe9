/*
 * Checks the binary map format by building maps in memory, encoding them to bytes and decoding
 * them back. Most tests start from one small valid map and change a single thing, either a field
 * before encoding or bytes at known offsets afterwards, and then look at the result code. Reader
 * and writer are held to the same rules on tile counts and on a pixel size that matches the cells.
 * Since the writer refuses bad fields, damaged input has to be patched in after encoding. The last
 * test covers the names derived from a map's path.
 */
#include <gtest/gtest.h>

#include <functional>

#include "world/map/MapFile.h"
#include "world/map/MapFormat.h"

using QZRM::MapFile;
using QZRM::MapMaskRecord;
using Result = QZRM::MapFile::Result;

namespace {

// 2 x 3 cells of 10 pixels, tiles of 16, one 2 x 2 mask.
MapFile smallMap()
{
    // Consistent in itself, so that one change breaks one rule: 2 x 3 = 6 cells, a size of 3 x 10
    // by 2 x 10 pixels, and 2 x 2 = 4 mask pixels. A test that changes rows or columns has to
    // adjust the cells and the map's size as well.
    MapFile map;
    map.tileWidth = 16;
    map.tileHeight = 16;
    map.cellWidth = 10;
    map.cellHeight = 10;
    map.rows = 2;
    map.columns = 3;
    map.mapHeight = 20;
    map.mapWidth = 30;
    map.cells = {0, 1, 0x80, 0x7F, 0xFF, 0};
    MapMaskRecord mask;
    mask.x = 4;
    mask.y = 2;
    mask.width = 2;
    mask.height = 2;
    mask.pixels = {1, 0, 2, 1};
    map.masks.push_back(mask);
    return map;
}

std::vector<unsigned char> encoded(const MapFile& map)
{
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_TRUE(map.encode(bytes, error)) << error;
    return bytes;
}

// High byte first, the order the format uses. It overwrites in place, so the offset must already
// lie inside the bytes.
void putShort(std::vector<unsigned char>& bytes, size_t offset, unsigned value)
{
    bytes[offset] = static_cast<unsigned char>(value >> 8);
    bytes[offset + 1] = static_cast<unsigned char>(value);
}

void putInt(std::vector<unsigned char>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// Offsets into the small map's bytes.
const size_t kCellsAt = QZRM::MapFormat::kHeaderSize;
// The 6 is the small map's number of cells at one byte each, and the mask count after them takes
// two bytes. The offsets are wrong for a map with another number of cells.
const size_t kMaskCountAt = kCellsAt + 6;
const size_t kMaskAt = kMaskCountAt + 2;

} // namespace

TEST(MapFile, ReadsWhatItWrites)
{
    const MapFile written = smallMap();
    const std::vector<unsigned char> bytes = encoded(written);
    // 18 bytes of header, 6 cells, 2 for the mask count, 12 of mask header and 4 mask pixels make
    // 42.
    ASSERT_EQ(bytes.size(), kMaskAt + QZRM::MapFormat::kMaskHeaderSize + 4);
    MapFile read;
    ASSERT_EQ(MapFile::decode(bytes.data(), bytes.size(), read), Result::Ok);
    EXPECT_EQ(read.tileWidth, 16);
    EXPECT_EQ(read.cellWidth, 10);
    EXPECT_EQ(read.rows, 2);
    EXPECT_EQ(read.columns, 3);
    EXPECT_EQ(read.mapHeight, 20u);
    EXPECT_EQ(read.mapWidth, 30u);
    EXPECT_EQ(read.cells, written.cells);
    ASSERT_EQ(read.masks.size(), 1u);
    EXPECT_EQ(read.masks[0].x, 4u);
    EXPECT_EQ(read.masks[0].y, 2u);
    EXPECT_EQ(read.masks[0].pixels, written.masks[0].pixels);
    // Tile counts round up: 20 pixels need two rows of 16 and 30 pixels two columns.
    EXPECT_EQ(read.tileRows(), 2u);
    EXPECT_EQ(read.tileColumns(), 2u);
}

TEST(MapFile, HeightComesBeforeWidthAndSizesAreUnsigned)
{
    MapFile map = smallMap();
    // Read as a signed 16-bit number this would be negative, as would the mask's x below in 32
    // bits.
    map.tileWidth = 0xFFF0;
    map.rows = 4;
    map.columns = 1;
    map.cells = {0, 1, 0, 1};
    map.mapHeight = 40;
    // Narrower than the single 10 pixel column but by less than one cell, so it is accepted. It
    // also differs from the height, which shows which of the two comes first.
    map.mapWidth = 7;
    map.masks[0].x = 0xFFFFFFF0u;
    std::vector<unsigned char> bytes = encoded(map);
    // The height fills bytes 10 to 13, high byte first. With the width in front, a 7 would stand
    // here.
    EXPECT_EQ(bytes[13], 40); // the map height's last byte
    MapFile read;
    ASSERT_EQ(MapFile::decode(bytes.data(), bytes.size(), read), Result::Ok);
    EXPECT_EQ(read.tileWidth, 0xFFF0);
    EXPECT_EQ(read.mapHeight, 40u);
    EXPECT_EQ(read.masks[0].x, 0xFFFFFFF0u);
}

TEST(MapFile, MapsWithoutCellsOrMasksAreWhole)
{
    MapFile map = smallMap();
    // The columns stay at 3, but 0 x 3 leaves no cells, and without cells the pixel size of 30 by
    // 20 is not compared with them. The file ends after the two bytes of the mask count.
    map.rows = 0;
    map.cells.clear();
    map.masks.clear();
    const std::vector<unsigned char> bytes = encoded(map);
    EXPECT_EQ(bytes.size(), kCellsAt + 2);
    MapFile read;
    EXPECT_EQ(MapFile::decode(bytes.data(), bytes.size(), read), Result::Ok);
    EXPECT_TRUE(read.cells.empty());
}

TEST(MapFile, BytesAfterTheLastMaskAreIgnored)
{
    std::vector<unsigned char> bytes = encoded(smallMap());
    bytes.push_back(9);
    MapFile read;
    EXPECT_EQ(MapFile::decode(bytes.data(), bytes.size(), read), Result::Ok);
}

// Damaged files are refused whole, before anything is allocated for their sizes.
TEST(MapFile, DamagedFilesAreRefused)
{
    // Each entry damages a fresh encoding of the small map in one way and names the result
    // expected. Where an input breaks several rules the expected result also fixes the order of
    // the checks: 40 rows neither fit the bytes nor match the height, and Truncated must win.
    struct Damage
    {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> apply;
        Result expected;
    };
    const Damage damages[] = {
        {"empty", [](std::vector<unsigned char>& b) { b.clear(); }, Result::Truncated},
        {"header cut", [](std::vector<unsigned char>& b) { b.resize(kCellsAt - 1); },
         Result::Truncated},
        {"tile width 0", [](std::vector<unsigned char>& b) { putShort(b, 0, 0); },
         Result::TileSizeZero},
        {"tile height 0", [](std::vector<unsigned char>& b) { putShort(b, 2, 0); },
         Result::TileSizeZero},
        {"cell width 0", [](std::vector<unsigned char>& b) { b[4] = 0; }, Result::CellSizeZero},
        {"cell height 0", [](std::vector<unsigned char>& b) { b[5] = 0; }, Result::CellSizeZero},
        {"cells cut", [](std::vector<unsigned char>& b) { b.resize(kCellsAt + 5); },
         Result::Truncated},
        {"more rows than bytes", [](std::vector<unsigned char>& b) { putShort(b, 6, 40); },
         Result::Truncated},
        {"absurd rows and columns",
         [](std::vector<unsigned char>& b) {
             // 65535 x 65535 is 4294836225, which just fits in 32 bits, so the product has to be
             // refused for its size and not by waiting for an overflow.
             putShort(b, 6, 0xFFFF);
             putShort(b, 8, 0xFFFF);
         },
         Result::TooManyCells},
        {"no mask count", [](std::vector<unsigned char>& b) { b.resize(kMaskCountAt + 1); },
         Result::Truncated},
        {"more masks than bytes",
         [](std::vector<unsigned char>& b) { putShort(b, kMaskCountAt, 2); }, Result::Truncated},
        {"absurd mask count",
         [](std::vector<unsigned char>& b) { putShort(b, kMaskCountAt, 0xFFFF); },
         Result::Truncated},
        {"mask record cut", [](std::vector<unsigned char>& b) { b.resize(kMaskAt + 7); },
         Result::Truncated},
        {"mask pixels cut", [](std::vector<unsigned char>& b) { b.pop_back(); }, Result::Truncated},
        {"absurd mask size",
         [](std::vector<unsigned char>& b) {
             // A mask's width and height follow its 4-byte x and y, at 8 and 10. Their product is
             // far more than the 4 pixel bytes left, and has to be compared with those before room
             // is made for it.
             putShort(b, kMaskAt + 8, 0xFFFF);
             putShort(b, kMaskAt + 10, 0xFFFF);
         },
         Result::Truncated},
        {"map too wide for 16-bit tile counts",
         [](std::vector<unsigned char>& b) {
             // With tiles one pixel wide, 65536 pixels need 65536 columns, one more than 16 bits
             // hold. The width does not match the cells either, so the tile count is checked
             // before that.
             putShort(b, 0, 1);
             putInt(b, 14, 65536);
         },
         Result::TooManyTiles},
        {"largest width in 32 bits",
         [](std::vector<unsigned char>& b) { putInt(b, 14, 0xFFFFFFFFu); }, Result::TooManyTiles},
    };
    for (const Damage& damage : damages)
    {
        std::vector<unsigned char> bytes = encoded(smallMap());
        damage.apply(bytes);
        MapFile read;
        EXPECT_EQ(MapFile::decode(bytes.data(), bytes.size(), read), damage.expected)
            << damage.name;
        EXPECT_STRNE(MapFile::describe(damage.expected), "ok");
    }
    MapFile read;
    // A null pointer is refused whatever length comes with it.
    EXPECT_EQ(MapFile::decode(nullptr, 100, read), Result::Truncated);
}

// The bytes of a map as a fuzzer wrote one: tiles of 65535, cells of one pixel, 4 rows of 8
// cells, all open, no masks; 52 bytes, whose map is as high as its cells and this wide.
std::vector<unsigned char> mapOfFiftyTwoBytes(uint32_t width)
{
    std::vector<unsigned char> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 0, 4, 0, 8};
    // Height first, then width, each written high byte first like the rest of the header.
    for (uint32_t field : {4u, width})
    {
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            bytes.push_back(static_cast<unsigned char>(field >> shift));
        }
    }
    // Adds the 32 open cells and a mask count of 0: 18 + 32 + 2 = 52 bytes.
    bytes.resize(bytes.size() + 32 + 2, 0);
    return bytes;
}

// A map's pixel size is its cells' within one cell, rounded up or down, as the tools write it;
// a map far larger (or smaller) than its cells is damaged. A map without cells blocks every
// point whatever its size.
TEST(MapFile, TheMapsSizeIsItsCellsWithinOneCell)
{
    // In tiles of 65535 this width needs 40742 columns, which 16 bits still hold. The limit on
    // tiles lets it pass, and only the comparison with the 8 cells of one pixel refuses it.
    const std::vector<unsigned char> fuzzed = mapOfFiftyTwoBytes(2670000000u);
    ASSERT_EQ(fuzzed.size(), 52u);
    MapFile read;
    EXPECT_EQ(MapFile::decode(fuzzed.data(), fuzzed.size(), read), Result::SizeNotOfCells);
    EXPECT_EQ(MapFile::decode(mapOfFiftyTwoBytes(8).data(), 52, read), Result::Ok);

    // The difference must be less than one cell in either direction. Against 30 by 20 pixels,
    // widths 21 to 39 and heights 11 to 29 fit, while 20 or 40 wide does not. Without rows or
    // without columns any size fits.
    const struct
    {
        const char* what;
        unsigned rows, columns;
        uint32_t width, height;
        bool fits;
    } cases[] = {
        // cells of 10
        {"exactly its cells", 2, 3, 30, 20, true},
        {"rounded up", 2, 3, 21, 11, true},
        {"rounded down", 2, 3, 39, 29, true},
        {"a whole cell wider", 2, 3, 40, 20, false},
        {"a whole cell narrower", 2, 3, 20, 20, false},
        {"a whole cell higher", 2, 3, 30, 30, false},
        {"a whole cell lower", 2, 3, 30, 10, false},
        {"far wider", 2, 3, 4000000000u, 20, false},
        {"far higher", 2, 3, 30, 4000000000u, false},
        {"no rows", 0, 3, 5000, 7000, true},
        {"no columns", 2, 0, 5000, 7000, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        MapFile map = smallMap();
        // The largest tiles keep even 4000000000 pixels down to 61037 columns, so the tile limit
        // cannot answer in place of the rule under test.
        map.tileWidth = 0xFFFF;
        map.tileHeight = 0xFFFF;
        map.rows = static_cast<uint16_t>(c.rows);
        map.columns = static_cast<uint16_t>(c.columns);
        map.cells.assign(static_cast<size_t>(c.rows) * c.columns, 0);
        map.mapWidth = c.width;
        map.mapHeight = c.height;
        EXPECT_EQ(map.sizeFitsCells(), c.fits);
        std::vector<unsigned char> bytes;
        std::string error;
        EXPECT_EQ(map.encode(bytes, error), c.fits) << error;
        if (!c.fits)
        {
            EXPECT_NE(error.find("not its"), std::string::npos) << error;
            // The writer has just refused this map, so its bytes are made by a detour: encode it
            // without cells, where any size is allowed, then write the real rows and columns into
            // the header and insert the cells right after it.
            map.rows = map.columns = 0;
            map.cells.clear();
            bytes = encoded(map);
            putShort(bytes, 6, c.rows);
            putShort(bytes, 8, c.columns);
            bytes.insert(bytes.begin() + kCellsAt, static_cast<size_t>(c.rows) * c.columns, 0);
        }
        EXPECT_EQ(MapFile::decode(bytes.data(), bytes.size(), read),
                  c.fits ? Result::Ok : Result::SizeNotOfCells);
    }
    EXPECT_STRNE(MapFile::describe(Result::SizeNotOfCells), "ok");
}

TEST(MapFile, TileCountsUpTo16BitsLoad)
{
    MapFile map = smallMap();
    map.tileWidth = 1;
    map.mapHeight = 1;    // one tile row
    map.mapWidth = 65535; // 65535 tile columns, under 257 cells of 255
    map.cellWidth = 255;
    map.rows = 1;
    // A cell is at most 255 pixels wide, and 257 x 255 is exactly 65535. With 256 columns the
    // cells would end at 65280, a whole cell short, and the map would be refused for its size.
    map.columns = 257;
    map.cells.assign(257, 0);
    std::vector<unsigned char> bytes = encoded(map);
    MapFile read;
    EXPECT_EQ(MapFile::decode(bytes.data(), bytes.size(), read), Result::Ok);
    EXPECT_EQ(read.tileColumns(), 65535u);
}

TEST(MapFile, WriterRefusesFieldsThatDoNotFit)
{
    std::vector<unsigned char> bytes;
    std::string error;
    // The map is built anew before each change, so a refusal comes from that change and not from
    // one left over. The first two leave 5 cells for 2 x 3 and 3 pixels for a 2 x 2 mask.
    MapFile map = smallMap();
    map.cells.pop_back();
    EXPECT_FALSE(map.encode(bytes, error));
    map = smallMap();
    map.masks[0].pixels.pop_back();
    EXPECT_FALSE(map.encode(bytes, error));
    map = smallMap();
    map.cellHeight = 0;
    EXPECT_FALSE(map.encode(bytes, error));
    map = smallMap();
    map.tileWidth = 1;
    map.mapWidth = 70000;
    EXPECT_FALSE(map.encode(bytes, error));
    EXPECT_FALSE(error.empty());
}

TEST(MapFile, NamesComeFromThePath)
{
    // Only what follows the last dot is cut off, so the inner dot of b.c stays, and a path without
    // an extension comes back unchanged.
    EXPECT_EQ(MapFile::baseName("a/b.c.map"), "a/b.c");
    EXPECT_EQ(MapFile::entryName("a/b.c.map"), "b.c.map");
    EXPECT_EQ(MapFile::baseName("map/1001"), "map/1001");
    EXPECT_EQ(MapFile::entryName("1001.map"), "1001.map");
    // The index is added to the base name without padding, and the flag chooses between jpg and
    // png.
    EXPECT_EQ(MapFile::tileName("map/1001", 0, true), "map/1001_0.jpg");
    EXPECT_EQ(MapFile::tileName("map/1001", 12, false), "map/1001_12.png");
}
