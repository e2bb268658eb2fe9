// The map layer and its objects: map changes and their events in order, the player carried
// from map to map, objects added, replaced and removed by id, depth order with masks, the view
// following the player, dynamic blocks, the nearest walkable point and the colour rules.
#include <gtest/gtest.h>

#include <memory>

#include "CCDirector.h"
#include "CCLuaEngine.h"
#include "CCTextureCache.h"
#include "bindings/LuaBindings.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "ui/GameUICache.h"
#include "world/MapLayer.h"
#include "world/MapObject.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/ClipFrame.h"
#include "world/map/WebMap.h"
#include "world/path/SearchPath.h"
#include "world/path/ShortestPathStep.h"
#include "world/support/AnimationTest.h"
#include "world/support/LuaRecorder.h"
#include "world/support/MapFiles.h"
#include "world/support/ReferencePathFinder.h"

USING_NS_CC;
using QZRM::MapFile;
using QZRM::MapLayer;
using QZRM::MapObject;
using QZRM::SearchPath;
using QZRM::ShortestPathStep;
using worldtest::mapOfCells;

namespace {

// Each test drives the shared map layer with small maps written into a scratch package and then
// compares what the Lua handlers heard, as one string. The recorder joins the arguments of a call
// with commas and the calls with semicolons, so the order of events is checked along with their
// content.
class MapLayerTest : public worldtest::AnimationTest
{
protected:
    // The view test works its numbers out from this window: half of it is 240 by 160.
    MapLayerTest()
        : AnimationTest(480, 320)
    {}

    void SetUp() override
    {
        AnimationTest::SetUp();
        // the handlers are handed map objects: the scripts' state needs their classes
        CCLuaEngine::setBindingsOpener(openLuaBindings);
        recorder.reset(new worldtest::LuaRecorder());
        layer = MapLayer::sharedMapLayer();
        // The test's own reference keeps the pointer valid through the whole test body; TearDown
        // gives it back.
        layer->retain();
    }

    void TearDown() override
    {
        // The layer's reference goes before the base tears down, while the recorder stays alive
        // until that is done. The shared texture cache is emptied last, so that no picture is
        // carried into the next test.
        layer->release();
        AnimationTest::TearDown();
        recorder.reset();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }

    // A map of cells of 10 pixels as large as its rows say, its picture the quadrants.
    void writeMap(const std::string& path, const std::vector<std::string>& rows,
                  const std::vector<QZRM::MapMaskRecord>& masks = {})
    {
        // The first row is the top of the map, while points count y from the bottom. With two
        // rows, a cell in the first one spans y 10 to 20. The width is taken from the first row,
        // so rows must not be empty and should all be equally long.
        MapFile cells = mapOfCells(rows, 10);
        cells.masks = masks;
        // A fatal failure here leaves this helper only; the calling test goes on without its map.
        ASSERT_TRUE(
            package.writeMap(path,
                             worldtest::quadrantPicture(static_cast<int>(rows[0].size()) * 10,
                                                        static_cast<int>(rows.size()) * 10),
                             cells, worldtest::MapPackage::plainTiles(100, 100)));
    }

    void openField(const std::string& path = "field.map", int columns = 40, int rows = 30)
    {
        // By default 40 by 30 free cells, which makes a field of 400 by 300 pixels.
        writeMap(path, std::vector<std::string>(rows, std::string(columns, '.')));
    }

    // A player with id 7 whose moves are written down, on a map of its own.
    MapObject* playerOn(const std::string& path, const CCPoint& at)
    {
        // The order matters: the handler is registered first so that the placing on the map is
        // heard as a move, and the player is set before the map change, because transMapAt without
        // a player loads nothing.
        MapObject* player = MapObject::create(7);
        player->registerScriptPositionChangeHandler(recorder->newHandler(
            "function(object, x, y) recordCall('moved ' .. object:getId(), x, y) end"));
        layer->setPlayer(player);
        layer->transMapAt(path.c_str(), at);
        return player;
    }

    // The plain handler writes down the event and the id: 0 is an object added, 1 an object taken
    // off, and 2, with id 0, the clearing of the map at a change or a purge. Call it before
    // playerOn to hear the first map change too.
    void hearChanges() { layer->registerMapObjectChangeScriptHandler(recorder->newHandler()); }

    worldtest::MapPackage package;
    std::unique_ptr<worldtest::LuaRecorder> recorder;
    MapLayer* layer = nullptr;
};

} // namespace

TEST_F(MapLayerTest, AMapChangeRaisesItsEventsInOrder)
{
    openField("a.map");
    openField("b.map");
    hearChanges();
    MapObject* player = playerOn("a.map", CCPoint(50, 60));
    // the first change: no map to take the player off
    EXPECT_EQ(recorder->heard(), "2,0;moved 7,50,60;0,7");
    ASSERT_NE(layer->getMap(), nullptr);
    EXPECT_EQ(player->getParent(), layer->getMap());
    EXPECT_TRUE(layer->getMap()->getPosition().equals(CCPointZero));

    // Added before the recorder is cleared, so its own event 0 stays out of the string compared
    // below.
    layer->addMapObject(MapObject::create(9));
    recorder->clear();
    // The player leaves the old map, the map is cleared, the player is placed at the new point and
    // is then added to the new map. A handler of the move therefore runs before the player has
    // joined that map.
    layer->transMapAt("b.map", CCPoint(20, 30));
    // the other object goes with the old map, without an event of its own
    EXPECT_EQ(recorder->heard(), "1,7;2,0;moved 7,20,30;0,7");
    // The one object left is the player, who was carried over.
    EXPECT_EQ(layer->getMapObjectsCount(), 1);
    EXPECT_EQ(layer->getMapObjectById(9), nullptr);
    EXPECT_EQ(layer->getMapName(), "b.map");
    EXPECT_EQ(layer->getPlayer(), player);
}

// Event 0 comes from inside transMapAt, so the count its handler sees tells whether the cache was
// emptied before or after the player was added again. The count read after the call is 0 in both
// cases and could not tell them apart.
TEST_F(MapLayerTest, TheUICacheEmptiesBeforeANewMapAndAfterTheSameMap)
{
    openField("a.map");
    openField("b.map");
    const std::string panel = worldtest::writeScratchFile(
        "ui/panel.json", "{\"GameUIs\": [{\"class\": \"UIGroup\", \"layout\": {\"layoutW\": 10, "
                         "\"layoutH\": 10}}]}");
    QZRM::GameUICache* cache = QZRM::GameUICache::sharedGameUICache();
    // the handler of event 0 (the player added again) writes down how full the cache is
    lua_State* L = CCLuaEngine::defaultEngine()->getLuaState();
    // A lambda without captures converts to a plain Lua C function; returning 1 tells Lua that one
    // result lies on the stack.
    lua_register(L, "cachedPrototypes", [](lua_State* state) -> int {
        lua_pushnumber(state, QZRM::GameUICache::sharedGameUICache()->prototypeCount());
        return 1;
    });
    layer->registerMapObjectChangeScriptHandler(recorder->newHandler(
        "function(event) if event == 0 then recordCall('cached', cachedPrototypes()) end end"));
    // Set directly rather than through playerOn, whose move handler would mix its own entries with
    // the cached ones.
    layer->setPlayer(MapObject::create(7));
    layer->transMapAt("a.map", CCPointZero);

    // Puts one prototype into the cache, which is the 1 the handler reports for the same map.
    ASSERT_NE(cache->createWithFile(panel.c_str()), nullptr);
    recorder->clear();
    layer->transMapAt("a.map", CCPoint(5, 5)); // the same map: emptied last
    EXPECT_EQ(recorder->heard(), "cached,1");
    EXPECT_EQ(cache->prototypeCount(), 0u);

    ASSERT_NE(cache->createWithFile(panel.c_str()), nullptr);
    recorder->clear();
    layer->transMapAt("b.map", CCPoint(5, 5)); // another map: emptied before it is read
    EXPECT_EQ(recorder->heard(), "cached,0");
    EXPECT_EQ(cache->prototypeCount(), 0u);
}

TEST_F(MapLayerTest, WithoutAPlayerAMapChangeOnlyLogs)
{
    openField();
    hearChanges();
    gctest::LogCapture log;
    layer->transMapAt("field.map", CCPoint(5, 5));
    EXPECT_TRUE(log.contains("transMapAt: no player is set"));
    EXPECT_EQ(layer->getMap(), nullptr);
    EXPECT_EQ(recorder->heard(), "");

    // nor after the player was taken away again, or purged with the map
    MapObject* player = MapObject::create(7);
    layer->setPlayer(player);
    // The object itself lives on in the autorelease pool, which is not drained here, so it can be
    // set as the player again below.
    layer->setPlayer(NULL);
    layer->transMapAt("field.map", CCPoint(5, 5));
    EXPECT_EQ(layer->getMap(), nullptr);
    layer->setPlayer(player);
    layer->transMapAt("field.map", CCPoint(5, 5));
    ASSERT_NE(layer->getMap(), nullptr);
    layer->purgeMap();
    EXPECT_EQ(layer->getPlayer(), nullptr);
    // The purge dropped the player but kept the map, so this change is refused like the first one
    // and the object count stays at 0.
    layer->transMapAt("field.map", CCPoint(5, 5));
    EXPECT_EQ(layer->getMapObjectsCount(), 0);
}

// The change runs as far as placing the player and stops where there is no map to add it to. From
// then on the layer has to answer without a map: the point is blocked, the size is zero, the tile
// and mask lists are null, and the search for a proper point hands back the current point.
TEST_F(MapLayerTest, AMapThatCannotBeReadLeavesNoMap)
{
    hearChanges();
    gctest::LogCapture log;
    MapObject* player = playerOn("missing.map", CCPoint(5, 6));
    EXPECT_TRUE(log.hasLine("map should not null"));
    EXPECT_EQ(layer->getMap(), nullptr);
    // placed, but not added: no event 0
    EXPECT_EQ(recorder->heard(), "2,0;moved 7,5,6");
    EXPECT_TRUE(player->getPosition().equals(CCPoint(5, 6)));
    EXPECT_TRUE(layer->isBlock(CCPoint(5, 6)));
    EXPECT_TRUE(layer->getMapSize().equals(CCSizeZero));
    EXPECT_EQ(layer->getMapTiles(), nullptr);
    EXPECT_EQ(layer->getMapMasks(), nullptr);
    EXPECT_TRUE(
        layer->getProperPointByExpectPoint(CCPoint(1, 1), CCPoint(9, 9)).equals(CCPoint(1, 1)));
}

TEST_F(MapLayerTest, PurgingKeepsTheMapAndItsCells)
{
    writeMap("walls.map", {"#...", "...."});
    hearChanges();
    playerOn("walls.map", CCPoint(25, 5));
    layer->addMapObject(MapObject::create(3));
    // Covers x 20 to 30 and y 0 to 10 on a free cell, so only this rectangle can block (25,5). The
    // wall at (5,15) belongs to the cells, and the two checks below tell the kinds apart.
    layer->addBlock(1, CCRect(20, 0, 10, 10));
    recorder->clear();
    layer->purgeMap();
    // A purge raises a single event for the clearing; neither the player nor object 3 is reported
    // as leaving.
    EXPECT_EQ(recorder->heard(), "2,0");
    EXPECT_EQ(layer->getMapObjectsCount(), 0);
    EXPECT_EQ(layer->getPlayer(), nullptr);
    ASSERT_NE(layer->getMap(), nullptr);
    EXPECT_EQ(layer->getMap()->getChildrenCount(), 0u);
    EXPECT_TRUE(layer->isBlock(CCPoint(5, 15)));
    EXPECT_FALSE(layer->isBlock(CCPoint(25, 5))); // the block went
    EXPECT_EQ(layer->getMapName(), "walls.map");
}

TEST_F(MapLayerTest, ObjectsAreRemovedOnceById)
{
    openField();
    playerOn("field.map", CCPoint(5, 5));
    MapObject* object = MapObject::create(9);
    // the scripts keep the object they saw moving; destroyed, it reaches them emptied
    object->registerScriptPositionChangeHandler(recorder->newHandler("function(o) seen = o end"));
    // Fires the handler above, which stores the script's object in the global that the release
    // handler compares with.
    object->setPosition(CCPoint(30, 30));
    object->registerScriptReleaseHandler(
        recorder->newHandler("function(o) recordCall('released', rawequal(o, seen), "
                             "(pcall(function() return o:getId() end))) end"));
    layer->addMapObject(object);
    hearChanges();
    recorder->clear();
    layer->removeMapObjectById(9);
    // The id is gone by now, so this call, like the one with an unknown id, raises no event.
    layer->removeMapObjectById(9);
    layer->removeMapObjectById(12345);
    EXPECT_EQ(recorder->heard(), "1,9");
    EXPECT_EQ(layer->getMapObjectById(9), nullptr);
    // The autorelease pool held the last reference, so the object is destroyed here and not on
    // removal. The handler gets the very same script object, but its getId now raises an error,
    // hence true and false. The C++ pointer must not be used after this line.
    enginetest::drainPool();
    EXPECT_EQ(recorder->heard(), "1,9;released,true,false");
}

TEST_F(MapLayerTest, AnObjectTakenOffTheMapByAScriptIsReportedOnce)
{
    openField();
    playerOn("field.map", CCPoint(5, 5));
    MapObject* object = MapObject::create(9);
    layer->addMapObject(object);
    // the handler removes the object once more while it hears of it leaving
    layer->registerMapObjectChangeScriptHandler(
        recorder->newHandler("function(event, id) recordCall(event, id); if event == 1 then "
                             "MapLayer:sharedMapLayer():removeMapObjectById(id) end end"));
    recorder->clear();
    // Goes past the layer and takes the node straight off the map, which still raises event 1. The
    // handler's nested removal must find the id already gone; otherwise the event would be raised
    // again from within itself.
    layer->getMap()->removeChild(object, true);
    EXPECT_EQ(recorder->heard(), "1,9");
    EXPECT_EQ(layer->getMapObjectsCount(), 1);
}

TEST_F(MapLayerTest, AReAddedIdReplacesTheEarlierObject)
{
    openField();
    playerOn("field.map", CCPoint(5, 5));
    hearChanges();
    recorder->clear();
    MapObject* first = MapObject::create(5);
    first->registerScriptReleaseHandler(
        recorder->newHandler("function() recordCall('first released') end"));
    layer->addMapObject(first);
    MapObject* second = MapObject::create(5);
    // The earlier object leaves before the new one is reported, so a listener that goes by id
    // hears 1,5 and then 0,5. Removing the old object must not take the new entry with it, which
    // the lookup below checks.
    layer->addMapObject(second);
    EXPECT_EQ(layer->getMapObjectById(5), second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), layer->getMap());
    EXPECT_EQ(layer->getMapObjectsCount(), 2);
    enginetest::drainPool();
    // the earlier one left the map and went away: nothing leaks
    EXPECT_EQ(recorder->heard(), "0,5;1,5;0,5;first released");

    // the same object twice is refused
    gctest::LogCapture log;
    layer->addMapObject(second);
    EXPECT_TRUE(log.contains("map object 5 is on the map already"));
}

TEST_F(MapLayerTest, TheObjectListIsNullWhenEmptyAndInKeyOrder)
{
    EXPECT_EQ(layer->getAllMapObjectsOnMap(), nullptr);
    EXPECT_EQ(layer->getMapObjectByPoint(CCPoint(1, 1)), nullptr);
    openField();
    playerOn("field.map", CCPoint(5, 5));
    layer->addMapObject(MapObject::create(30));
    layer->addMapObject(MapObject::create(2));
    CCArray* all = layer->getAllMapObjectsOnMap();
    // An empty layer gives a null list and not an empty one, so callers have to test for null
    // before they count.
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->count(), 3u);
    EXPECT_EQ(static_cast<MapObject*>(all->objectAtIndex(0))->getId(), 7);
    // Id 30 comes before 2: the list follows the order in which the objects were added, not the
    // size of their ids.
    EXPECT_EQ(static_cast<MapObject*>(all->objectAtIndex(1))->getId(), 30);
    EXPECT_EQ(static_cast<MapObject*>(all->objectAtIndex(2))->getId(), 2);
}

TEST_F(MapLayerTest, ObjectsAtAPointNeverIncludeThePlayer)
{
    openField();
    MapObject* player = playerOn("field.map", CCPoint(100, 100));
    QZRM::CFAnimation* animation = loadFrame({worldtest::clipJson(0, 0, 0)});
    ASSERT_NE(animation, nullptr);
    player->setDisplayFrame(animation->getFrameAt(0));
    // Shows that the player's picture does cover the point, so the null below comes from leaving
    // the player out and not from a miss.
    EXPECT_TRUE(player->isContainerPoint(CCPoint(100, 100)));
    EXPECT_EQ(layer->getMapObjectByPoint(CCPoint(100, 100)), nullptr);
    MapObject* chest = MapObject::create(4);
    chest->setDisplayFrame(animation->getFrameAt(0));
    // Two pixels right and one up from the point asked, so the hit must come from the picture's
    // area and not from an equal position.
    chest->setPosition(CCPoint(102, 101));
    layer->addMapObject(chest);
    EXPECT_EQ(layer->getMapObjectByPoint(CCPoint(100, 100)), chest);
    EXPECT_EQ(layer->getMapObjectByPoint(CCPoint(300, 300)), nullptr);
}

TEST_F(MapLayerTest, CoverObjectsSortByTheirFeetWithTheMasks)
{
    // a mask whose bottom edge lies 100 pixels above the map's bottom (300 high)
    writeMap("masked.map", std::vector<std::string>(30, std::string(40, '.')),
             {{100, 180, 20, 20, std::vector<unsigned char>(400, 1)}});
    playerOn("masked.map", CCPoint(50, 50));
    QZRM::WebMap* map = layer->getMap();
    CCNode* mask = static_cast<CCNode*>(map->getMasks()->objectAtIndex(0));
    // The mask starts 180 pixels from the top and is 20 high, so its bottom edge is 200 from the
    // top, which is its depth.
    EXPECT_EQ(mask->getZOrder(), 300 - 100);

    MapObject* walker = MapObject::create(1);
    EXPECT_EQ(walker->getZOrder(), 0);
    layer->addMapObject(walker);
    EXPECT_EQ(walker->getZOrder(), 0);     // keeps its depth until it moves
    walker->setPosition(CCPoint(110, 90)); // foot below the mask's bottom: in front
    // The depth is the map's height less y, plus the altitude: 300 - 90 + 0 = 210. A lower foot
    // gives a larger value and is drawn further in front.
    EXPECT_EQ(walker->getZOrder(), 210);
    EXPECT_GT(walker->getZOrder(), mask->getZOrder());
    walker->setAltitude(-30);
    walker->setPosition(CCPoint(110, 110)); // foot above it: behind
    // 300 - 110 - 30 = 160, below the mask's 200.
    EXPECT_EQ(walker->getZOrder(), 160);
    EXPECT_LT(walker->getZOrder(), mask->getZOrder());

    MapObject* banner = MapObject::create(2);
    banner->setCover(false);
    layer->addMapObject(banner);
    banner->setPosition(CCPoint(10, 10));
    // An object that is not cover gets this fixed depth when it moves, whatever its y; by its foot
    // it would have had 290.
    EXPECT_EQ(banner->getZOrder(), 5000);

    // an object moved before it is added brings its depth along
    MapObject* early = MapObject::create(3);
    early->setPosition(CCPoint(0, 280));
    layer->addMapObject(early);
    // 300 - 280 = 20, worked out by setPosition while the map was already loaded. Adding does not
    // compute a depth, as the walker's 0 above shows.
    EXPECT_EQ(early->getZOrder(), 20);
}

TEST_F(MapLayerTest, TheViewFollowsThePlayerInsideTheMap)
{
    // 1000 x 300 pixels in a 480 x 320 window
    openField("wide.map", 100, 30);
    playerOn("wide.map", CCPoint(5, 5));
    layer->setPlayerView(CCPoint(100, 150));
    // Centring the player asks for 240 - 100 = 140, which would bare the space left of the map, so
    // x stops at 0.
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0);
    layer->setPlayerView(CCPoint(900, 150));
    // 240 - 900 = -660 is held at 480 - 1000 = -520, where the map's right edge meets the
    // window's.
    EXPECT_FLOAT_EQ(layer->getPositionX(), -520);
    layer->setPlayerView(CCPoint(600, 150));
    // 240 - 600 = -360 lies between both limits and is taken as it is.
    EXPECT_FLOAT_EQ(layer->getPositionX(), -360);

    layer->setOffY(40);
    layer->setPlayerView(CCPoint(600, 10));
    // Centring would give 160 - 10 = 150; the offset is the upper limit for y.
    EXPECT_FLOAT_EQ(layer->getPositionY(), 40);
    layer->setPlayerView(CCPoint(600, 150));
    EXPECT_LE(layer->getPositionY(), 40);

    layer->setCameraView(CCPoint(100, 50), CCPoint(0.5f, 0.25f));
    // The second point is the place in the window as a fraction: 480 * 0.5 - 100 = 140 and 320 *
    // 0.25 - 50 = 30. An x above 0 shows that the limits of setPlayerView do not hold here.
    EXPECT_TRUE(layer->getPosition().equals(CCPoint(140, 30)));
}

TEST_F(MapLayerTest, DynamicBlocksBlockUntilRemovedOrTheMapChanges)
{
    openField();
    playerOn("field.map", CCPoint(5, 5));
    EXPECT_FALSE(layer->isBlock(CCPoint(55, 55)));
    layer->addBlock(1, CCRect(50, 50, 10, 10));
    EXPECT_TRUE(layer->isBlock(CCPoint(55, 55)));
    layer->addBlock(1, CCRect(0, 0, 1, 1)); // the same key replaces
    EXPECT_FALSE(layer->isBlock(CCPoint(55, 55)));
    layer->addBlock(2, CCRect(50, 50, 10, 10));
    layer->removeBlock(2);
    EXPECT_FALSE(layer->isBlock(CCPoint(55, 55)));
    layer->addBlock(3, CCRect(50, 50, 10, 10));
    // Changing to the map that is already shown drops the dynamic blocks as well.
    layer->transMapAt("field.map", CCPoint(5, 5));
    EXPECT_FALSE(layer->isBlock(CCPoint(55, 55)));
}

// Without dynamic blocks the path finder reads the map's cells itself; with one it asks the
// layer. Either way it finds what the rules find.
TEST_F(MapLayerTest, PathsFollowTheRulesWithAndWithoutDynamicBlocks)
{
    std::vector<std::string> rows(20, std::string(30, '.'));
    rows[8] = "..#######################.....";
    rows[12] = ".....###########.###########..";
    writeMap("walls.map", rows);
    playerOn("walls.map", CCPoint(5, 5));
    // The two walls, at y 110 to 120 and y 70 to 80, lie between these points, so the path has to
    // find its way past both.
    const CCPoint source(15, 185), target(285, 25);
    // The reference finder is built anew on the layer at each call, so the second run takes the
    // added block into account. The paths are compared point by point, after their lengths are
    // found equal.
    auto expectTheRules = [&]() {
        std::vector<worldtest::ReferenceWaypoint> expected;
        worldtest::ReferencePathFinder reference(*layer);
        ASSERT_TRUE(reference.findPath(source, target, expected));
        CCArray* path = SearchPath::getPath(layer, source, target, false);
        ASSERT_NE(path, nullptr);
        ASSERT_EQ(path->count(), expected.size());
        for (unsigned int i = 0; i < path->count(); ++i)
        {
            EXPECT_TRUE(static_cast<ShortestPathStep*>(path->objectAtIndex(i))
                            ->getMapPosition()
                            .equals(expected[i].point));
        }
    };
    EXPECT_TRUE(layer->isBlockedByCellsAlone());
    expectTheRules();
    // Column 16 is the gap, x 160 to 170, and the rectangle spans the wall's full height. The way
    // past the lower wall now leads round one of its ends.
    layer->addBlock(1, CCRect(160, 60, 10, 30)); // the gap in the lower wall
    EXPECT_FALSE(layer->isBlockedByCellsAlone());
    expectTheRules();
}

TEST_F(MapLayerTest, TheSameMapIsReadAgain)
{
    writeMap("again.map", {"....", "...."});
    playerOn("again.map", CCPoint(5, 5));
    EXPECT_FALSE(layer->isBlock(CCPoint(15, 15)));
    // Overwrites the file under the same name with a wall at x 10 to 20, y 0 to 10. Cells kept
    // from the first reading would leave (15,5) free.
    writeMap("again.map", {"....", ".#.."});
    layer->transMapAt("again.map", CCPoint(5, 5));
    EXPECT_TRUE(layer->isBlock(CCPoint(15, 5)));
}

// The rock covers x 40 to 60 and y 30 to 50. In the last check, (51,51) is about 11 pixels from
// the rock's centre, while a free point on a diagonal is at least about 14 away, so the current
// point is returned.
TEST_F(MapLayerTest, TheProperPointIsTheNearestFreeOneOnADiagonal)
{
    writeMap("rock.map", {
                             "..........",
                             "..........",
                             "..........",
                             "....##....",
                             "....##....",
                             "..........",
                             "..........",
                             "..........",
                         });
    playerOn("rock.map", CCPoint(5, 5));
    const CCPoint current(15, 15);
    EXPECT_TRUE(
        layer->getProperPointByExpectPoint(current, CCPoint(75, 75)).equals(CCPoint(75, 75)));
    // the rock's centre: along the diagonals the free points lie 10 pixels further on
    const CCPoint proper = layer->getProperPointByExpectPoint(current, CCPoint(50, 40));
    // These two checks leave open which diagonal wins; they ask for a free point nearer to the
    // centre than the current one, which is about 43 pixels away.
    EXPECT_FALSE(layer->isBlock(proper));
    EXPECT_LT(ccpDistance(proper, CCPoint(50, 40)), ccpDistance(current, CCPoint(50, 40)));
    // a current point nearer than any free candidate wins
    EXPECT_TRUE(layer->getProperPointByExpectPoint(CCPoint(51, 51), CCPoint(50, 40))
                    .equals(CCPoint(51, 51)));
}

TEST_F(MapLayerTest, MapColourRulesRefuseMisuse)
{
    openField();
    playerOn("field.map", CCPoint(5, 5));
    gctest::LogCapture log;
    // Mode 3 tints and refuses black. Mode 1 is refused with white but with black swaps the tiles'
    // shader, and mode 2 puts the normal shader back. The first tile stands for the rest.
    layer->changeMapColor(3, ccc3(0, 0, 0));
    EXPECT_TRUE(log.hasLine("do not set the map color to black"));
    layer->changeMapColor(1, ccWHITE);
    EXPECT_TRUE(
        log.hasLine("please use like this,the first param must be 3,changeMapColor(3,color)"));
    CCSprite* tile = static_cast<CCSprite*>(layer->getMapTiles()->objectAtIndex(0));
    CCGLProgram* normal = tile->getShaderProgram();
    layer->changeMapColor(1, ccc3(0, 0, 0));
    EXPECT_NE(tile->getShaderProgram(), normal);
    layer->changeMapColor(2, ccc3(0, 0, 0));
    EXPECT_EQ(tile->getShaderProgram(), normal);
    layer->changeMapColor(3, ccc3(10, 20, 30));
    EXPECT_EQ(tile->getColor().g, 20);
}

TEST_F(MapLayerTest, TheAltitudeIsOneForTheProgram)
{
    MapLayer::setAltitude(12);
    EXPECT_EQ(MapLayer::getAltitude(), 12);
    // The value is static and outlives the test, so it is put back to 0 for the tests that follow.
    MapLayer::setAltitude(0);
}
