// The map writer of tools/: cells from text and pictures, masks from regions of a picture, and
// a map the client reads back whole (archive entry, tiles cut from the bottom, scrambled tiles).
#include <gtest/gtest.h>

#include <sstream>

#include "CCFileUtils.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "engine_changes/resource/ResourceScramble.h"
#include "tools/MapTool.h"
#include "tools/MapWriter.h"
#include "world/map/MapFormat.h"
#include "world/support/MapFiles.h"

using QZRM::MapFile;
using tools::MapWriter;
using worldtest::Picture;

// Feeds small literal inputs to the map writer and compares the results value by value, then
// closes the loop by decoding a written map with the client's own reader. Cells come from text or
// from a picture's dark pixels, masks from a picture's alpha. The last two tests write real files
// into a scratch folder, once through the library call and once through the command line. The
// calls fill a MapFile and an error string handed in by the test, so several checks share one
// pair.
TEST(MapWriter, ReadsCellsFromText)
{
    MapFile map;
    std::string error;
    // Line ends may be \r\n or \n, the blank last line adds no row, and a space counts as open
    // like a dot: ". #" reads as 0, 0, 1.
    ASSERT_TRUE(MapWriter::cellsFromText("#..\r\n. #\n\n", map, error)) << error;
    EXPECT_EQ(map.rows, 2);
    EXPECT_EQ(map.columns, 3);
    EXPECT_EQ(map.cells, (std::vector<unsigned char>{1, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(MapWriter::cellsFromText("#..\n.#\n", map, error));
    // The message counts rows from 1: the second has 2 cells where the first has 3.
    EXPECT_NE(error.find("row 2"), std::string::npos);
    EXPECT_FALSE(MapWriter::cellsFromText("#x.\n", map, error));
    EXPECT_FALSE(MapWriter::cellsFromText("", map, error));
}

TEST(MapWriter, ReadsCellsFromAPictureLaidOverTheGrid)
{
    // 4 x 2 pixels over 2 x 1 cells: the pixel under each cell's centre decides
    Picture picture;
    picture.width = 4;
    picture.height = 2;
    // The last pixel of the first row is black but transparent, to show that being dark does not
    // block by itself.
    picture.rgba = {255, 255, 255, 255, 255, 255, 255, 255, 0,   0,   0,   255, 0,   0,   0,   0,
                    255, 255, 255, 255, 0,   0,   0,   255, 255, 255, 255, 255, 255, 255, 255, 255};
    MapFile map;
    // Rows come before columns: 1 row of 2 columns makes cells of 2 x 2 pixels, with centres at
    // 0.5 * 2 = 1 and 1.5 * 2 = 3 across and 0.5 * 2 = 1 down.
    MapWriter::cellsFromPicture(picture, 1, 2, map);
    // centres at (1, 1) (dark, opaque) and (3, 1) (white)
    EXPECT_EQ(map.cells, (std::vector<unsigned char>{1, 0}));
    MapWriter::cellsFromPicture(picture, 2, 4, map);
    EXPECT_EQ(map.cells, (std::vector<unsigned char>{0, 0, 1, 0, 0, 1, 0, 0}));
}

TEST(MapWriter, EachRegionOfOpaquePixelsBecomesAMask)
{
    const char* rows[] = {"##....", "#...##", "....#.", "......"};
    Picture picture;
    picture.width = 6;
    picture.height = 4;
    // All pixels share one colour, so only the alpha tells a region from its surroundings.
    for (const char* row : rows)
        for (const char* c = row; *c; ++c)
            picture.rgba.insert(picture.rgba.end(),
                                {10, 20, 30, static_cast<unsigned char>(*c == '#' ? 255 : 0)});
    std::vector<QZRM::MapMaskRecord> masks = MapWriter::masksFromPicture(picture);
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[0].x, 0u);
    EXPECT_EQ(masks[0].y, 0u);
    EXPECT_EQ(masks[0].width, 2);
    EXPECT_EQ(masks[0].height, 2);
    // The box's fourth pixel, at (1, 1), is transparent and stays 0: a mask keeps the region's
    // shape, not its filled box.
    EXPECT_EQ(masks[0].pixels, (std::vector<unsigned char>{1, 1, 1, 0}));
    EXPECT_EQ(masks[1].x, 4u);
    EXPECT_EQ(masks[1].y, 1u);
    EXPECT_EQ(masks[1].pixels, (std::vector<unsigned char>{1, 1, 1, 0}));
}

TEST(MapWriter, WritesAMapTheClientReadsBack)
{
    gctest::ScratchFolder folder("gcmap");
    MapFile cells = worldtest::mapOfCells({"#...", "...."}, 10);
    std::vector<std::string> written;
    std::string error;
    MapWriter::Options options;
    // 16 divides neither side of the 40 x 20 picture, so the tile counts round up to 3 and 2.
    // Those 6 tiles and the map make the 7 names expected below.
    options.tileWidth = 16;
    options.tileHeight = 16;
    ASSERT_TRUE(MapWriter::write(folder.file("town.v2.map"), worldtest::quadrantPicture(40, 20),
                                 cells, options, written, error))
        << error;
    // 3 tile columns by 2 tile rows
    ASSERT_EQ(written.size(), 7u);
    // Only the last extension is dropped for a tile's name, so ".v2" stays.
    EXPECT_EQ(written[1], folder.file("town.v2_0.jpg"));
    unsigned long size = 0;
    // The archive entry bears the map file's own name, extension included. The caller owns the
    // returned array, hence the unique_ptr.
    std::unique_ptr<unsigned char[]> entry(
        cocos2d::CCFileUtils::sharedFileUtils()->getFileDataFromZip(
            folder.file("town.v2.map").c_str(), "town.v2.map", &size));
    ASSERT_TRUE(entry);
    MapFile read;
    ASSERT_EQ(MapFile::decode(entry.get(), size, read), MapFile::Result::Ok);
    EXPECT_EQ(read.mapWidth, 40u);
    EXPECT_EQ(read.mapHeight, 20u);
    EXPECT_EQ(read.tileWidth, 16);
    EXPECT_EQ(read.cells, cells.cells);

    // tiles are stored scrambled: unscrambled, they are JPEG pictures
    gctest::Bytes tile = gctest::readBytes(written[1]);
    ASSERT_GT(tile.size(), 3u);
    EXPECT_NE(tile[0], 0xFF);
    // Works in place, so the same buffer is checked before and after. FF D8 opens a JPEG file.
    cocos2d::ResourceScramble::unscramble(tile.data(), tile.size());
    EXPECT_EQ(tile[0], 0xFF);
    EXPECT_EQ(tile[1], 0xD8);
}

TEST(MapWriter, CommandLine)
{
    gctest::ScratchFolder folder("gcmap-cli");
    std::vector<unsigned char> png;
    std::string error;
    ASSERT_TRUE(tools::TextureWriter::encodePng(worldtest::quadrantPicture(32, 32), png, error));
    ASSERT_TRUE(gctest::writeFile(folder.file("scenery.png"), png));
    ASSERT_TRUE(gctest::writeFile(folder.file("cells.txt"), std::string("#.\n..\n")));
    std::ostringstream out, err;
    // The status is 0 for a map made, 1 when the input cannot be made into one and 2 for wrong
    // arguments.
    EXPECT_EQ(tools::MapTool::run({folder.file("a.map"), "--picture", folder.file("scenery.png"),
                                   "--cell", "16x16", "--grid", folder.file("cells.txt"), "--png",
                                   "--plain"},
                                  out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("2 x 2 cells, 0 masks, 1 tiles"), std::string::npos) << out.str();
    gctest::Bytes tile = gctest::readBytes(folder.file("a_0.png"));
    ASSERT_GT(tile.size(), 4u);
    EXPECT_EQ(tile[1], 'P'); // plain PNG
    // a grid that does not cover the picture within one cell makes no map the client refuses
    std::ostringstream refused;
    // 2 x 2 cells of 8 pixels span 16 x 16, which leaves 16 pixels of the 32 x 32 picture
    // uncovered each way, two whole cells.
    EXPECT_EQ(tools::MapTool::run({folder.file("c.map"), "--picture", folder.file("scenery.png"),
                                   "--cell", "8x8", "--grid", folder.file("cells.txt")},
                                  out, refused),
              1);
    EXPECT_NE(refused.str().find("pixels are not its 2 x 2 cells of 8 x 8"), std::string::npos)
        << refused.str();
    EXPECT_FALSE(gctest::fileExists(folder.file("c.map")));
    // Naming no picture is a wrong argument (2); naming one that does not exist is a failed run
    // (1).
    EXPECT_EQ(tools::MapTool::run({folder.file("b.map")}, out, err), 2);
    EXPECT_EQ(
        tools::MapTool::run({folder.file("b.map"), "--picture", folder.file("none.png")}, out, err),
        1);
    EXPECT_EQ(tools::MapTool::run(
                  {folder.file("b.map"), "--picture", folder.file("scenery.png"), "--cell", "0x4"},
                  out, err),
              2);
}
