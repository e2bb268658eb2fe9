// The world classes as the scripts see them: the classes and their bases, the argument and
// self errors with their texts, the class-wide altitude, the optional cover flag, paths and
// their steps, and handlers that leave each other alone. Real scripts in a real Lua state.
#include <gtest/gtest.h>

#include <memory>

#include "CCLuaEngine.h"
#include "CCTextureCache.h"
#include "bindings/LuaBindings.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"
#include "engine/support/LuaScript.h"
#include "world/MapLayer.h"
#include "world/MapObject.h"
#include "world/support/LuaRecorder.h"
#include "world/support/MapFiles.h"

// Runs small Lua chunks against the real bindings and compares what they return, as text, with the
// expected values or error messages. The fixture opens the Lua state with the bindings, holds the
// shared map layer and writes a small field with a wall for the tests that need a map. Globals set
// by one chunk remain for the next, which lets a test keep a Lua reference while the C++ object
// behind it is destroyed. The layer is shared by all tests, so what they change on it has to be
// undone.
USING_NS_CC;

namespace {

class WorldScripts : public enginetest::DrawingTest
{
protected:
    WorldScripts()
        : DrawingTest(64, 64)
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        // The opener is set before this method asks the engine for its Lua state, so the world
        // classes are there when the first chunk runs.
        CCLuaEngine::setBindingsOpener(openLuaBindings);
        recorder.reset(new worldtest::LuaRecorder());
        L = CCLuaEngine::defaultEngine()->getLuaState();
        layer = QZRM::MapLayer::sharedMapLayer();
        // Paired with the release in TearDown, so the pointer stays valid while scripts and pool
        // drains come and go.
        layer->retain();
    }

    // The player is taken off first, while the layer is still held and the state can run a chunk.
    // The pool is drained before the recorder goes, so objects waiting there are destroyed while
    // it still exists.
    void TearDown() override
    {
        run("MapLayer:sharedMapLayer():setPlayer(nil)");
        layer->release();
        enginetest::drainPool();
        recorder.reset();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }

    // What the chunk returns, each value as tostring gives it, joined by ","; "error: <message>"
    // when it fails.
    std::string run(const std::string& chunk)
    {
        // The chunk becomes the body of an inner function and its results arrive as varargs.
        // select('#') counts nils too, and tostring fills them in, so "return nil, 2" gives
        // "nil,2" where a plain concat would fail. A chunk that returns nothing gives "".
        return enginetest::luaValueOf(
            L, "(function(...) local values = {...}\n"
               "for i = 1, select('#', ...) do values[i] = tostring(values[i]) end\n"
               "return table.concat(values, ',') end)((function()\n" +
                   chunk + "\nend)())");
    }

    // A 10 x 4 field of 10-pixel cells with a wall in column 5, the player standing on it.
    void fieldWithPlayer()
    {
        // The wall fills the upper three rows and leaves the bottom one open, so there is a way
        // round it. Row 0 is the top: a point with y 25 lies 15 below the top edge, in row 1.
        QZRM::MapFile cells =
            worldtest::mapOfCells({".....#....", ".....#....", ".....#....", ".........."}, 10);
        ASSERT_TRUE(package.writeMap("field.map", worldtest::quadrantPicture(100, 40), cells,
                                     worldtest::MapPackage::plainTiles(50, 40)));
        // The player is a global on purpose, since later chunks compare it with what the layer
        // returns. It stands in column 1, left of the wall.
        ASSERT_EQ(run("player = MapObject:create(1)\n"
                      "MapLayer:sharedMapLayer():setPlayer(player)\n"
                      "MapLayer:sharedMapLayer():transMapAt('field.map', ccp(15, 25))"),
                  "");
    }

    worldtest::MapPackage package;
    std::unique_ptr<worldtest::LuaRecorder> recorder;
    // Borrowed from the engine and not closed here.
    lua_State* L = nullptr;
    QZRM::MapLayer* layer = nullptr;
};

// Used for error texts, where Lua and run() put more text around the part being checked.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(WorldScripts, TheClassesStandOnTheirBases)
{
    // methods reach down the Lua bases: MapObject -> CFSprite -> CCNode, MapLayer -> CCLayer
    EXPECT_EQ(run("local object = MapObject:create(1)\n"
                  "return object.getId ~= nil, object.isContainerPoint ~= nil, object.setPosition "
                  "~= nil"),
              "true,true,true");
    EXPECT_EQ(
        run("local layer = MapLayer:sharedMapLayer()\n"
            "return layer.transMapAt ~= nil, layer.setTouchEnabled ~= nil, tolua.type(layer)"),
        "true,true,MapLayer");
    EXPECT_EQ(
        run("local node = CFNode:create(ccp(0, 0), nil)\n"
            "return node.getFNode ~= nil, node.addChild ~= nil, tolua.type(CFSprite:create())"),
        "true,true,CFSprite");
    EXPECT_EQ(run("return SearchPath.getPath ~= nil, SearchPath.toPathStep ~= nil, "
                  "ShortestPathStep.getMapPosition ~= nil"),
              "true,true,true");
}

TEST_F(WorldScripts, ArgumentErrorsNameTheirFunction)
{
    // Wrong types, missing arguments and surplus ones. The expected names are those the bindings
    // report, which are not always the method's own: sharedMapLayer answers as 'MapLayer', and the
    // path functions carry their class as a prefix.
    const struct
    {
        const char* code;
        const char* text;
    } cases[] = {
        {"MapLayer:sharedMapLayer(1)", "error in function 'MapLayer'."},
        {"MapLayer:sharedMapLayer():setPlayerView(nil)", "error in function 'setPlayerView'."},
        {"MapLayer:sharedMapLayer():setPlayer(3)", "error in function 'setPlayer'."},
        {"MapLayer:sharedMapLayer():getPlayer(1)", "error in function 'getPlayer'."},
        {"MapLayer:sharedMapLayer():transMapAt(nil, ccp(0, 0))", "error in function 'transMapAt'."},
        {"MapLayer:sharedMapLayer():addBlock(1, nil)", "error in function 'addBlock'."},
        {"MapLayer:sharedMapLayer():changeMapColor(3, nil)", "error in function 'changeMapColor'."},
        {"MapLayer:sharedMapLayer():registerMapObjectChangeScriptHandler(5)",
         "error in function 'registerMapObjectChangeScriptHandler'."},
        {"MapObject:create('x')", "error in function 'create'."},
        {"MapObject:create(1):setCover(true, 2)", "error in function 'setCover'."},
        {"CFSprite:create():setBlendFunc(nil)", "error in function 'setBlendFunc'."},
        {"CFNode:create(nil, nil)", "error in function 'create'."},
        {"SearchPath:getPath(ccp(0, 0), ccp(1, 1))", "error in function 'SearchPath_getPath'."},
        {"SearchPath:toPathStep(1)", "error in function 'SearchPath_toPathStep'."},
        {"SearchPath.getPath(MapLayer, ccp(0, 0), ccp(1, 1), false)",
         "error in function 'SearchPath_getPath'."},
        {"ShortestPathStep.getDirection(CCNode:create())",
         "error in function 'ShortestPathStep_getDirection'."},
        {"ShortestPathStep.getDistance(1)", "error in function 'ShortestPathStep_getDistance'."},
        // nil passes as no object and meets the self check
        {"ShortestPathStep.getMapPosition(nil)",
         "invalid 'self' in function 'ShortestPathStep_getMapPosition'"},
    };
    for (const auto& c : cases)
    {
        const std::string message = run(c.code);
        // A call that wrongly succeeds returns its values instead of an error, so the text is
        // missing and the case fails with its code shown.
        EXPECT_TRUE(contains(message, c.text)) << c.code << " -> " << message;
    }
}

TEST_F(WorldScripts, DestroyedObjectsRaiseTheSelfError)
{
    // Globals, because the next chunks need the same references. They keep the Lua values but not
    // the C++ objects.
    ASSERT_EQ(run("object = MapObject:create(4); sprite = CFSprite:create(); node = "
                  "CFNode:create(ccp(0, 0), nil)"),
              "");
    enginetest::drainPool(); // nothing keeps them
    EXPECT_TRUE(contains(run("return object:getId()"), "invalid 'self' in function 'getId'"));
    // The self errors do not share one wording: the sprite's height methods name 'cfsprite' where
    // others name 'self'.
    EXPECT_TRUE(
        contains(run("return sprite:getHeight()"), "invalid 'cfsprite' in function 'getHeight'"));
    EXPECT_TRUE(contains(run("sprite:setHeight(2)"), "invalid 'cfsprite' in function 'setHeight'"));
    EXPECT_TRUE(
        contains(run("return node:getFAnchor()"), "invalid 'self' in function 'getFAnchor'"));

    fieldWithPlayer();
    // The step belongs to the path array, and fetching it does not keep it alive. It becomes
    // invalid when the array is destroyed.
    ASSERT_EQ(run("local path = SearchPath:getPath(ccp(15, 25), ccp(85, 25), false)\n"
                  "step = SearchPath:toPathStep(path:objectAtIndex(0))\n"
                  "return tolua.type(step)"),
              "ShortestPathStep");
    enginetest::drainPool(); // the path went with its unit
    EXPECT_TRUE(contains(run("return step:getDirection()"),
                         "invalid 'self' in function 'ShortestPathStep_getDirection'"));
    EXPECT_TRUE(contains(run("return step:getMapPosition()"),
                         "invalid 'self' in function 'ShortestPathStep_getMapPosition'"));
}

TEST_F(WorldScripts, TheAltitudeIsClassWideAndTruncated)
{
    // 2.9 becomes 2 and not 3: the fraction is cut off, not rounded.
    EXPECT_EQ(run("local layer = MapLayer:sharedMapLayer(); layer:setAltitude(2.9); return "
                  "layer:getAltitude()"),
              "2");
    // Read without an instance, which shows that the value set through the layer belongs to the
    // class.
    EXPECT_EQ(QZRM::MapLayer::getAltitude(), 2);
    // The value would otherwise stay for the tests that follow.
    run("MapLayer:sharedMapLayer():setAltitude(0)");
}

TEST_F(WorldScripts, CoverIsTrueWhenLeftOutAndFalseForNil)
{
    // An explicit nil counts as a given argument and means false, unlike an empty argument list,
    // which means true.
    ASSERT_EQ(run("object = MapObject:create(3); object:setCover(nil)"), "");
    QZRM::MapObject* object = nullptr;
    lua_getglobal(L, "object");
    // Fetches the C++ object behind the Lua global to read its flag directly. Clearing the stack
    // afterwards does not affect it, as the pool has not been drained and still holds the object.
    object = static_cast<QZRM::MapObject*>(tolua_tousertype(L, -1, 0));
    lua_settop(L, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->isCover());
    // The flag is false at this point, so the call without an argument has to change it, and the
    // next one has to change it back.
    run("object:setCover()");
    EXPECT_TRUE(object->isCover());
    run("object:setCover(false)");
    EXPECT_FALSE(object->isCover());
}

TEST_F(WorldScripts, PathsAndTheirSteps)
{
    // Cells are 10 pixels wide, so (12,22) and (18,28) share one cell, while (55,25) lies in wall
    // column 5.
    fieldWithPlayer();
    // the same cell: nothing at all, not an empty array
    EXPECT_EQ(run("return select('#', SearchPath:getPath(ccp(12, 22), ccp(18, 28), false))"), "0");
    EXPECT_EQ(run("return select('#', SearchPath:getPath(ccp(12, 22), ccp(55, 25), false))"),
              "0"); // blocked
    // The last step ends at the requested point. Passing the array itself to toPathStep gives nil,
    // because it is an object but not a step.
    EXPECT_EQ(run("local path = SearchPath:getPath(ccp(15, 25), ccp(85, 25), false)\n"
                  "local last = SearchPath:toPathStep(path:objectAtIndex(path:count() - 1))\n"
                  "local point = last:getMapPosition()\n"
                  "return tolua.type(path), point.x, point.y, last:getDistance() > 0, "
                  "SearchPath:toPathStep(path) == nil,\n"
                  "       last.retain ~= nil"),
              "CCArray,85,25,true,true,true");
    // The route has to dip through the open bottom row and come back up, hence two steps. With the
    // last argument true the wall is ignored, and the single step measures 85 - 15 = 70.
    EXPECT_EQ(run("local path = SearchPath:getPath(ccp(15, 25), ccp(85, 25), false)\n"
                  "local codes = {}\n"
                  "for i = 0, path:count() - 1 do codes[#codes + 1] = "
                  "SearchPath:toPathStep(path:objectAtIndex(i)):getDirection() end\n"
                  "return path:count() > 1, table.concat(codes, ' ')"),
              "true,768 2304");
    // straight through the wall: one step
    EXPECT_EQ(run("local path = SearchPath:getPath(ccp(15, 25), ccp(85, 25), true)\n"
                  "local step = SearchPath:toPathStep(path:objectAtIndex(0))\n"
                  "return path:count(), step:getDirection(), step:getDistance()"),
              "1,256,70");
    // Nil and objects of another class give nil, while a plain number raises an argument error, as
    // the table of errors above shows.
    EXPECT_EQ(run("return SearchPath:toPathStep(nil) == nil, "
                  "SearchPath:toPathStep(CCNode:create()) == nil"),
              "true,true");
}

TEST_F(WorldScripts, TheMapLayerAnswersTheScripts)
{
    // Holds whatever ran before, because TearDown takes the player off the shared layer.
    EXPECT_EQ(run("return MapLayer:sharedMapLayer():getPlayer() == nil"), "true");
    fieldWithPlayer();
    // The player is the one object on the map. Comparing it with == shows that the lookup returns
    // the same object, and an unknown id gives nil.
    EXPECT_EQ(run("local layer = MapLayer:sharedMapLayer()\n"
                  "local size = layer:getMapSize()\n"
                  "return size.width, size.height, layer:getPlayer():getId(), "
                  "layer:getMapObjectsCount(),\n"
                  "       layer:isBlock(ccp(55, 25)), layer:getMapObjectById(1) == player, "
                  "layer:getMapObjectById(2) == nil"),
              "100,40,1,1,true,true,true");
    // The cell at (35,25) is free and on the player's side of the wall, so the wished point comes
    // back unchanged. Tiles of 50 x 40 cover the 100 x 40 map with two pictures.
    EXPECT_EQ(
        run("local layer = MapLayer:sharedMapLayer()\n"
            "local p = layer:getProperPointByExpectPoint(ccp(15, 25), ccp(35, 25))\n"
            "return p.x, p.y, layer:getAllMapObjectsOnMap():count(), layer:getMapTiles():count(),\n"
            "       layer:getMapMasks():count()"),
        "35,25,1,2,0");
    // The rectangle is exactly the cell around (35,25), which is blocked until the block is
    // removed by the same id. Unlike the altitude, the vertical offset keeps its fraction.
    EXPECT_EQ(run("local layer = MapLayer:sharedMapLayer()\n"
                  "layer:addBlock(1, CCRectMake(30, 20, 10, 10))\n"
                  "local blocked = layer:isBlock(ccp(35, 25))\n"
                  "layer:removeBlock(1)\n"
                  "layer:setOffY(12.5)\n"
                  "return blocked, layer:isBlock(ccp(35, 25)), layer:getOffY()"),
              "true,false,12.5");
    // Adding object 5 reports "0:5", removing it "1:5". Purging reports once, as "2:0", although
    // the player was still on the map. The move to a new map comes after unregistering and must
    // add nothing.
    EXPECT_EQ(run("local layer = MapLayer:sharedMapLayer()\n"
                  "local heard = {}\n"
                  "layer:registerMapObjectChangeScriptHandler(function(event, id) heard[#heard + "
                  "1] = event .. ':' .. id end)\n"
                  "layer:addMapObject(MapObject:create(5))\n"
                  "layer:removeMapObjectById(5)\n"
                  "layer:purgeMap()\n"
                  "layer:unregisterMapObjectChangeScriptHandler()\n"
                  "layer:transMapAt('field.map', ccp(1, 1))\n"
                  "return table.concat(heard, ' ')"),
              "0:5 1:5 2:0");
}

TEST_F(WorldScripts, AnObjectsHandlersLeaveEachOtherAlone)
{
    fieldWithPlayer();
    // The first two moves are heard, the second of them after the frame handler is gone, so
    // removing one handler keeps the other. The third comes after the position handler is removed.
    // The frame handler stays silent because moving changes no frame, and the altitude 3.7 is cut
    // to 3.
    EXPECT_EQ(run("local heard = {}\n"
                  "local object = MapObject:create(8)\n"
                  "object:registerScriptPositionChangeHandler(function(o, x, y) heard[#heard + 1] "
                  "= o:getId() .. '@' .. x .. ',' .. y end)\n"
                  "object:registerScriptFrameChangeHandler(function(x, y) heard[#heard + 1] = "
                  "'frame' end)\n"
                  "object:setPosition(ccp(3, 4))\n"
                  "object:unregisterScriptFrameChangeHandler()\n"
                  "object:setPosition(ccp(5, 6))\n"
                  "object:unregisterScriptPositionChangeHandler()\n"
                  "object:setPosition(ccp(7, 8))\n"
                  "object:setAltitude(3.7)\n"
                  "return table.concat(heard, ' '), object:getAltitude()"),
              "8@3,4 8@5,6,3");
    // A nil node is accepted and comes back as nil. The anchor is cut to whole numbers, so 1.5
    // reads as 1.
    EXPECT_EQ(run("return CFNode:create(ccp(1.5, -0.2), nil):getFNode() == nil, "
                  "CFNode:create(ccp(1.5, -0.2), nil):getFAnchor().x"),
              "true,1");
}
