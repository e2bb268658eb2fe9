// The map node: reading the map file and its tiles (JPEG before PNG), failing cleanly on
// missing or damaged files, masks rendered from the tiles, mirror and colour modes, all read
// back from the headless GL.
#include <gtest/gtest.h>

#include "CCTextureCache.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"
#include "world/MapLayer.h"
#include "world/map/MapFormat.h"
#include "world/map/MapMask.h"
#include "world/map/WebMap.h"
#include "world/support/MapFiles.h"

// Writes small maps into a package, loads them with WebMap::create and checks the result in the
// node tree, in the captured log and in pixels read back after a frame is drawn. Node positions
// count y from the bottom edge while pixelAt counts it from the top, so tile 0 at (0,32) is read
// at pixel (10,10). The masks are rendered during the load, which moves the map, so tests that
// compare pixels of a masked map first put it back at the origin. The texture cache is shared by
// the whole process and is emptied after each test.
USING_NS_CC;
using enginetest::near;
using enginetest::Pixel;
using enginetest::pixelAt;
using QZRM::MapFile;
using QZRM::WebMap;
using worldtest::mapOfCells;
using worldtest::MapPackage;
using worldtest::quadrantPicture;

namespace {

const unsigned char kRedPixel[4] = {255, 0, 0, 255};
const unsigned char kBluePixel[4] = {0, 0, 255, 255};

// The view is 64 x 64, the size of the usual test map, so one map pixel falls on one view pixel.
class WebMapTest : public enginetest::DrawingTest
{
protected:
    WebMapTest()
        : DrawingTest(64, 64)
    {}

    // Without emptying the cache, pictures loaded by one test would still be there for the next.
    // Draining the pool then frees the maps and sprites that create() left autoreleased.
    void TearDown() override
    {
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        enginetest::drainPool();
    }

    // A 64 x 64 map of four 32-pixel tiles showing the quadrant picture, 8-pixel cells.
    WebMap* quadrantMap(const std::string& path = "map/field.map")
    {
        // EXPECT rather than ASSERT, because ASSERT macros need a function returning void. The
        // caller therefore checks the returned map for null before using it.
        EXPECT_TRUE(package.writeMap(path, quadrantPicture(64, 64),
                                     mapOfCells(std::vector<std::string>(8, "........"), 8)));
        return WebMap::create(path.c_str());
    }

    // Holds the files a test writes. Names given to it are relative, the same ones that go to
    // WebMap::create.
    MapPackage package;
};

// Encodes a valid 16 x 16 map and overwrites its first six bytes, so a damaged-file case differs
// from a good file in just the values it passes. The tile sizes take two bytes each, high byte
// first (16 becomes 00 10), the cell sizes one byte each.
std::vector<unsigned char> headerBytes(unsigned tileWidth, unsigned tileHeight, unsigned cellWidth,
                                       unsigned cellHeight)
{
    MapFile map = mapOfCells({"..", ".."}, 8);
    std::vector<unsigned char> bytes;
    std::string error;
    // Tile, map and cells agree here: two columns and two rows of 8 give 16 x 16, covered by a
    // single tile. The encoding must succeed before the header can be patched.
    map.tileWidth = 16;
    map.tileHeight = 16;
    map.mapWidth = 16;
    map.mapHeight = 16;
    EXPECT_TRUE(map.encode(bytes, error));
    bytes[0] = static_cast<unsigned char>(tileWidth >> 8);
    bytes[1] = static_cast<unsigned char>(tileWidth);
    bytes[2] = static_cast<unsigned char>(tileHeight >> 8);
    bytes[3] = static_cast<unsigned char>(tileHeight);
    bytes[4] = static_cast<unsigned char>(cellWidth);
    bytes[5] = static_cast<unsigned char>(cellHeight);
    return bytes;
}

} // namespace

TEST_F(WebMapTest, LoadsTilesFromTheBottomUp)
{
    gctest::LogCapture log;
    WebMap* map = quadrantMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.contains("map fullname=" + package.fullPath("map/field.map")));
    EXPECT_TRUE(log.hasLine("WebMap::readBlock mapSize(64,64)"));
    EXPECT_EQ(map->getContentSize().width, 64);
    EXPECT_EQ(map->getColor().r, 0);
    // Two columns by two rows. Index 0 is the top-left tile, with its lower edge at 64 - 32 = 32;
    // index 3 is the bottom-right one at (32,0).
    ASSERT_EQ(map->getTiles()->count(), 4u);
    CCSprite* topLeft = static_cast<CCSprite*>(map->getTiles()->objectAtIndex(0));
    EXPECT_EQ(topLeft->getTag(), 0);
    EXPECT_TRUE(topLeft->getPosition().equals(CCPoint(0, 32)));
    EXPECT_TRUE(static_cast<CCNode*>(map->getTiles()->objectAtIndex(3))
                    ->getPosition()
                    .equals(CCPoint(32, 0)));
    // A map without masks still has an array, only an empty one. A null array is what a load with
    // a missing tile gives.
    ASSERT_NE(map->getMasks(), nullptr);
    EXPECT_EQ(map->getMasks()->count(), 0u);

    enginetest::drawFrame(map);
    // One pixel from each tile, so swapped tiles or swapped rows would show up as a wrong colour.
    EXPECT_TRUE(near(pixelAt(10, 10), kRed));
    EXPECT_TRUE(near(pixelAt(50, 10), kGreen));
    EXPECT_TRUE(near(pixelAt(10, 50), kBlue));
    EXPECT_TRUE(near(pixelAt(50, 50), kWhite));
}

TEST_F(WebMapTest, TheTopTileRowReachesAboveAShortMap)
{
    // 40 pixels high in 32-pixel tiles: two tile rows stacked from the bottom edge
    ASSERT_TRUE(package.writeMap("short.map", quadrantPicture(64, 40),
                                 mapOfCells(std::vector<std::string>(5, "........"), 8)));
    WebMap* map = WebMap::create("short.map");
    ASSERT_NE(map, nullptr);
    // 40 / 32 rounds up to 2 rows. The lower one starts at y 0 and the upper one at 32, so the
    // upper tile reaches to 64 although the map ends at 40.
    EXPECT_EQ(map->getTileRows(), 2u);
    EXPECT_TRUE(static_cast<CCNode*>(map->getTiles()->objectAtIndex(0))
                    ->getPosition()
                    .equals(CCPoint(0, 32)));
    enginetest::drawFrame(map);
    // the map's top row of pixels is the picture's top row
    EXPECT_TRUE(near(pixelAt(10, 64 - 40), kRed));
    EXPECT_TRUE(near(pixelAt(10, 63), kBlue));
}

TEST_F(WebMapTest, AJpegTileWinsOverAPngTile)
{
    // This load proves that the PNG tiles alone make a good map, so the blue seen later can come
    // only from the added JPEG.
    WebMap* plain = quadrantMap("map/both.map");
    ASSERT_NE(plain, nullptr);
    // a blue JPEG beside the red-quadrant PNG of tile 0
    tools::MapWriter::Picture blue = worldtest::solidPicture(32, 32, kBluePixel);
    std::vector<unsigned char> jpeg;
    std::string error;
    ASSERT_TRUE(tools::TextureWriter::encodeJpeg(blue, 95, jpeg, error));
    ASSERT_TRUE(package.writeFile("map/both_0.jpg", jpeg));
    // Emptied so that the second load has to read its pictures from the files again.
    CCTextureCache::sharedTextureCache()->removeAllTextures();
    WebMap* map = WebMap::create("map/both.map");
    ASSERT_NE(map, nullptr);
    // the JPEG is asked for in 16 bits; the format for pictures with alpha is back as it was
    EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    enginetest::drawFrame(map);
    // The tolerance is wider here because JPEG is lossy and 16-bit colour has coarser steps than 8
    // bits per channel.
    EXPECT_TRUE(near(pixelAt(10, 10), Pixel{0, 0, 255, 255}, 8));
}

TEST_F(WebMapTest, AMissingTileIsNamedAndTheMapStillLoadsWithoutMasks)
{
    MapFile cells = mapOfCells(std::vector<std::string>(8, "........"), 8);
    // The file does hold a mask, and it lies in tile 0, which is present. A null mask array below
    // therefore comes from the missing tile 2, not from the mask itself or from a file without
    // masks.
    QZRM::MapMaskRecord mask = {4, 4, 2, 2, {1, 1, 1, 1}};
    cells.masks.push_back(mask);
    ASSERT_TRUE(package.writeMap("holes.map", quadrantPicture(64, 64), cells));
    ASSERT_TRUE(package.removeFile("holes_2.png"));
    gctest::LogCapture log;
    WebMap* map = WebMap::create("holes.map");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.contains("map tile picture missing: holes_2.png"));
    EXPECT_TRUE(log.hasLine("map data error:setup map error"));
    // Tiles 0, 1 and 3 remain, so one missing picture does not stop the tiles after it from
    // loading.
    EXPECT_EQ(map->getTiles()->count(), 3u);
    EXPECT_EQ(map->getMasks(), nullptr);
}

// Each case prepares bad.map in its own way and must end in a null map plus the general log line.
// Where the reader can say what is wrong, the specific reason is checked as well.
TEST_F(WebMapTest, MissingOrDamagedFilesGiveNoMap)
{
    struct Case
    {
        const char* name;
        std::function<bool(MapPackage&)> write;
        // Null when the case expects no particular reason, just the general line.
        const char* reason;
    };
    const Case cases[] = {
        {"no archive", [](MapPackage&) { return true; }, nullptr},
        {"not an archive",
         [](MapPackage& p) {
             return p.writeFile("bad.map", {1, 2, 3});
         },
         nullptr},
        {"entry named otherwise",
         [](MapPackage& p) {
             // The entry differs from the archive's name in the case of one letter, which is
             // enough for it not to be found.
             return p.writeArchive("bad.map", "Bad.map", headerBytes(16, 16, 8, 8));
         },
         nullptr},
        {"empty entry", [](MapPackage& p) { return p.writeArchive("bad.map", "bad.map", {}); },
         nullptr},
        {"cut short",
         [](MapPackage& p) {
             std::vector<unsigned char> b = headerBytes(16, 16, 8, 8);
             // The first 20 bytes still carry valid tile and cell sizes, so the load fails on the
             // length and not on an earlier check.
             b.resize(20);
             return p.writeArchive("bad.map", "bad.map", b);
         },
         "map data cut short"},
        {"tile width 0",
         [](MapPackage& p) {
             return p.writeArchive("bad.map", "bad.map", headerBytes(0, 16, 8, 8));
         },
         "tile w or h should be large then 0"},
        {"cell height 0",
         [](MapPackage& p) {
             return p.writeArchive("bad.map", "bad.map", headerBytes(16, 16, 8, 0));
         },
         "cell w or h should be large then 0"},
        {"far wider than its cells",
         [](MapPackage& p) {
             std::vector<unsigned char> b = headerBytes(0xFFFF, 0xFFFF, 8, 8);
             // These two bytes are the high half of the map width: 0x9F25 * 65536 = 2,670,002,176,
             // above the largest signed 32-bit value, while two columns of 8 pixels cover just 16.
             b[14] = 0x9F; // 2.67e9 pixels wide, over two columns of 8
             b[15] = 0x25;
             return p.writeArchive("bad.map", "bad.map", b);
         },
         "map size does not fit its cells"},
    };
    for (const Case& c : cases)
    {
        // A package per case, so that no bad.map written by an earlier case is left over. The "no
        // archive" case writes nothing and depends on finding none.
        MapPackage fresh;
        ASSERT_TRUE(c.write(fresh)) << c.name;
        gctest::LogCapture log;
        EXPECT_EQ(WebMap::create("bad.map"), nullptr) << c.name;
        EXPECT_TRUE(log.hasLine("map data should be not null")) << c.name << "\n" << log.text();
        if (c.reason)
        {
            EXPECT_TRUE(log.hasLine(c.reason)) << c.name << "\n" << log.text();
        }
    }
}

TEST_F(WebMapTest, TilePictureNamesLongerThanTheBufferAreRefused)
{
    // 57 characters of base name: "_0.jpg" still fits in 63, "_15.jpg" (the last of 16 tiles) does not
    const std::string base = "maps/" + std::string(52, 'a');
    // Tiles of 16 x 16 split the 64 x 64 map into 4 x 4 = 16 pictures, numbered 0 to 15. The
    // two-digit numbers make the last names one character longer than the first.
    ASSERT_TRUE(package.writeMap(base + ".map", quadrantPicture(64, 64),
                                 mapOfCells(std::vector<std::string>(8, "........"), 8),
                                 MapPackage::plainTiles(16, 16)));
    gctest::LogCapture log;
    // The length is judged by the longest name, so the whole map is refused, although pictures 0
    // to 9 would fit: 57 + 6 = 63.
    EXPECT_EQ(WebMap::create((base + ".map").c_str()), nullptr);
    EXPECT_TRUE(log.contains("map tile picture names too long: " + base + "_15.jpg"));
    // One character less: 5 + 51 = 56, and "_15.jpg" adds 7, which gives exactly 63.
    const std::string fits = "maps/" + std::string(51, 'b');
    ASSERT_TRUE(package.writeMap(fits + ".map", quadrantPicture(64, 64),
                                 mapOfCells(std::vector<std::string>(8, "........"), 8),
                                 MapPackage::plainTiles(16, 16)));
    EXPECT_NE(WebMap::create((fits + ".map").c_str()), nullptr);
}

TEST_F(WebMapTest, MasksShowTheSceneryOverWhatStandsBehind)
{
    MapFile cells = mapOfCells(std::vector<std::string>(8, "........"), 8);
    // a 10 x 6 mask inside the red quadrant, 4 pixels from the left and 20 from the top
    QZRM::MapMaskRecord mask = {4, 20, 10, 6, std::vector<unsigned char>(60, 1)};
    // A zero leaves the pixel out of the mask. The flags run from the top-left corner, so entry 0
    // is view pixel (4,20).
    mask.pixels[0] = 0; // the mask's top-left pixel lies outside
    cells.masks.push_back(mask);
    ASSERT_TRUE(package.writeMap("masked.map", quadrantPicture(64, 64), cells));
    WebMap* map = WebMap::create("masked.map");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getMasks()->count(), 1u);
    CCSprite* maskSprite = static_cast<CCSprite*>(map->getMasks()->objectAtIndex(0));
    EXPECT_EQ(maskSprite->getParent(), map);
    EXPECT_TRUE(maskSprite->getPosition().equals(CCPoint(4, 38))); // bottom-left: 64 - 20 - 6
    // The z order grows as the lower edge nears the bottom of the map, so things standing further
    // down are drawn in front. Here it is 26.
    EXPECT_EQ(maskSprite->getZOrder(), 64 - 38);
    // The tag packs the position, x in the upper 16 bits and the bottom-left y in the lower ones:
    // 4 * 65536 + 38 = 262182.
    EXPECT_EQ(maskSprite->getTag(), (4 << 16) | 38);
    // rendering the masks left the map moved; the map layer places it
    EXPECT_TRUE(map->getPosition().equals(CCPoint(-4, -38)));
    // The pixel checks below count from the map's corner and would be off by (4,38) without this.
    map->setPosition(CCPointZero);

    // a white object over the whole map, behind the mask (a smaller z)
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->addImage(
        enginetest::writeSolidPng("white.png", 64, 64, kWhite).c_str());
    ASSERT_NE(white, nullptr);
    // One below the mask's 26, so the object covers the tiles and is itself covered by the mask.
    map->addChild(spriteAt(white, 0, 0), maskSprite->getZOrder() - 1);
    enginetest::drawFrame(map);
    // inside the mask the scenery shows again at 221/255, over the object
    const Pixel inside = pixelAt(8, 23);
    // Red at 221/255 over white leaves green and blue at 255 - 221 = 34, while red stays at 255.
    // The bounds leave room for rounding but exclude both plain white and the bare object.
    EXPECT_GT(inside.r, 200) << int(inside.r);
    EXPECT_LT(inside.g, 60) << int(inside.g);
    EXPECT_LT(inside.b, 60) << int(inside.b);
    EXPECT_TRUE(near(pixelAt(4, 20), kWhite)); // the pixel the mask leaves out
    // The mask covers x from 4 to 13, so x 20 lies to its right and the white object shows
    // unchanged.
    EXPECT_TRUE(near(pixelAt(20, 23), kWhite));
}

TEST_F(WebMapTest, MasksWithoutAreaOrOutsideTheirTagAreLeftOut)
{
    MapFile cells = mapOfCells(std::vector<std::string>(8, "........"), 8);
    // No width, so there is nothing to render and no pixels to give.
    cells.masks.push_back({4, 4, 0, 3, {}});
    // The tag would need 40000 * 65536 = 2,621,440,000, more than a signed 32-bit value holds.
    cells.masks.push_back({40000, 4, 1, 1, {1}});
    // A good mask after the two bad ones shows that leaving those out does not end the reading of
    // the list.
    cells.masks.push_back({2, 2, 2, 2, {1, 1, 1, 1}});
    ASSERT_TRUE(package.writeMap("odd.map", quadrantPicture(64, 64), cells));
    gctest::LogCapture log;
    WebMap* map = WebMap::create("odd.map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMasks()->count(), 1u);
    EXPECT_TRUE(log.contains("map mask at (40000,4) refused"));
}

TEST_F(WebMapTest, MasksTakeTheAltitudeOfTheirLoad)
{
    MapFile cells = mapOfCells(std::vector<std::string>(8, "........"), 8);
    cells.masks.push_back({2, 2, 2, 2, {1, 1, 1, 1}});
    ASSERT_TRUE(package.writeMap("high.map", quadrantPicture(64, 64), cells));
    QZRM::MapLayer::setAltitude(7);
    WebMap* map = WebMap::create("high.map");
    // The altitude belongs to the class and would leak into later tests. It is reset before the
    // first ASSERT, so a failed load cannot leave the 7 behind.
    QZRM::MapLayer::setAltitude(0);
    ASSERT_NE(map, nullptr);
    // The mask's lower edge is 64 - 2 - 2 = 60, so its z is 4 + 7 = 11. The 7 stays although the
    // altitude is already back at 0, since z was set during the load.
    EXPECT_EQ(static_cast<CCNode*>(map->getMasks()->objectAtIndex(0))->getZOrder(), 64 - 60 + 7);
}

TEST_F(WebMapTest, MirrorModesMoveThePicturesAndTheBlockedCells)
{
    MapFile cells = mapOfCells({"#.......", "........", "........", "........", "........",
                                "........", "........", "........"},
                               8);
    // The mask covers exactly the blocked top-left cell, so both can be followed to the same
    // corner.
    cells.masks.push_back({0, 0, 8, 8, std::vector<unsigned char>(64, 1)});
    ASSERT_TRUE(package.writeMap("mirror.map", quadrantPicture(64, 64), cells));
    WebMap* map = WebMap::create("mirror.map");
    ASSERT_NE(map, nullptr);
    map->setPosition(CCPointZero);
    // y 60 from the bottom is 4 from the top, which is row 0; x 4 is column 0.
    EXPECT_TRUE(map->isBlock(CCPoint(4, 60)));

    // Mode 3 mirrors both axes, so opposite corners change places: white comes to the top left and
    // red to the bottom right.
    map->setMapTranType(3);
    EXPECT_EQ(map->getMapTranType(), 3);
    enginetest::drawFrame(map);
    EXPECT_TRUE(near(pixelAt(10, 10), kWhite));
    EXPECT_TRUE(near(pixelAt(50, 50), kRed));
    EXPECT_TRUE(near(pixelAt(10, 50), kGreen));
    EXPECT_TRUE(map->isBlock(CCPoint(60, 4)));
    EXPECT_FALSE(map->isBlock(CCPoint(4, 60)));
    CCSprite* mask = static_cast<CCSprite*>(map->getMasks()->objectAtIndex(0));
    // The unmirrored lower left corner (0,56) becomes 64 - 0 and 64 - 56. With the anchor at (1,1)
    // that point is the upper right corner, so the mask covers x 56 to 64 and y 0 to 8, the cell
    // now blocked.
    EXPECT_TRUE(mask->getPosition().equals(CCPoint(64, 8)));
    EXPECT_TRUE(mask->getAnchorPoint().equals(CCPoint(1, 1)));

    map->setMapTranType(3); // the same mode again: nothing
    // An unknown mode must leave both the stored mode and the pictures alone.
    map->setMapTranType(4); // no such mode
    EXPECT_EQ(map->getMapTranType(), 3);
    enginetest::drawFrame(map);
    EXPECT_TRUE(near(pixelAt(50, 50), kRed));

    // a later mode places the pictures where the blocked cells now are
    map->setMapTranType(1);
    enginetest::drawFrame(map);
    EXPECT_TRUE(near(pixelAt(50, 10), kRed));
    EXPECT_TRUE(near(pixelAt(10, 50), kWhite));
    EXPECT_TRUE(map->isBlock(CCPoint(60, 60)));
    map->setMapTranType(0);
    enginetest::drawFrame(map);
    EXPECT_TRUE(near(pixelAt(10, 10), kRed));
    EXPECT_TRUE(map->isBlock(CCPoint(4, 60)));
}

TEST_F(WebMapTest, ColourModesTintGrayOrRestoreThePictures)
{
    WebMap* map = quadrantMap();
    ASSERT_NE(map, nullptr);
    // Setting the colour comes first because mode 3 tints with the map's current colour, and a new
    // map starts with red at 0.
    map->setColor(ccc3(0, 0, 255));
    map->applyColorMode(3);
    enginetest::drawFrame(map);
    // The tint multiplies each channel: white times (0,0,255) leaves blue, and red has no blue to
    // leave, so it turns black.
    EXPECT_TRUE(near(pixelAt(50, 50), Pixel{0, 0, 255, 255})); // white tinted blue
    EXPECT_TRUE(near(pixelAt(10, 10), Pixel{0, 0, 0, 255}));   // red tinted blue

    // Tinting with white takes the blue tint away again. Otherwise the red quadrant would still be
    // black when the gray mode is checked.
    map->setColor(ccWHITE);
    map->applyColorMode(3);
    map->applyColorMode(1);
    enginetest::drawFrame(map);
    const Pixel gray = pixelAt(10, 10);
    EXPECT_EQ(gray.r, gray.g);
    EXPECT_EQ(gray.g, gray.b);
    // Black also has three equal channels, so equality alone would not prove a gray picture.
    EXPECT_GT(gray.r, 0);

    map->applyColorMode(2);
    enginetest::drawFrame(map);
    EXPECT_TRUE(near(pixelAt(10, 10), kRed));
    map->applyColorMode(7); // nothing
    enginetest::drawFrame(map);
    EXPECT_TRUE(near(pixelAt(10, 10), kRed));
}
