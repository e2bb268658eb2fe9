/*
 * Exposes the map layer and the map objects to Lua scripts as the classes MapLayer and MapObject.
 * Each wrapper first describes the arguments it expects through a LuaArgs chain, then reads them
 * from the Lua stack, calls the C++ method and returns the number of results it leaves for Lua.
 * Four small helpers hold the check-and-fetch-self step for calls with no argument or one;
 * wrappers with longer or optional lists spell out the chain themselves. The wrappers are local to
 * this unit, so scripts reach them only through the tables that the two register functions at the
 * end hand to luaRegisterClass.
 */
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "world/MapLayer.h"
#include "world/MapObject.h"

// Lets CCPoint, CCSize, CCRect and ccColor3B be written below without the cocos2d namespace.
USING_NS_CC;

namespace QZRM {

namespace {

// -- MapLayer

int MapLayer_sharedMapLayer(lua_State* L)
{
    // The call is made on the class, so stack slot 1 holds the class table and not an instance;
    // end() closes the list, as there are no further arguments.
    LuaArgs args(L);
    if (!args.classTable("MapLayer").end().ok())
    {
        // The error names the class, not the function: the text the scripts have always seen.
        return luaArgumentError(L, "MapLayer", args);
    }
    return luaPushPlain(L, MapLayer::sharedMapLayer(), "MapLayer");
}

// The map layer of argument 1 after checking it and nothing else.
MapLayer* layerWithoutArguments(lua_State* L, const char* functionName, const char* what = "self")
{
    // Argument positions count self: in layer:getMapSize() the layer is at index 1, and a first
    // real argument would be at index 2.
    LuaArgs args(L);
    if (!args.self("MapLayer").end().ok())
    {
        // The result is dropped because this helper returns a pointer and not a result count. If
        // luaArgumentError does return, control goes on to luaSelfArg below, unlike in the
        // wrappers that return its value at once.
        luaArgumentError(L, functionName, args);
    }
    // The what text goes straight to luaSelfArg; a caller passes its own only where it needs a
    // word other than "self".
    return luaSelfArg<MapLayer>(L, functionName, what);
}

// The map layer of argument 1 followed by one argument of the kind the check adds.
template <class Check>
MapLayer* layerWithArgument(lua_State* L, const char* functionName, Check check)
{
    // The check runs after self() and before end(), so it describes argument 2 and the list is
    // closed behind it. For isBlock the chain becomes self("MapLayer").value("CCPoint").end(). A
    // check that added two arguments would work here too, but the helper returns only self, and
    // the caller must still read the others by index.
    LuaArgs args(L);
    if (!check(args.self("MapLayer")).end().ok())
    {
        luaArgumentError(L, functionName, args);
    }
    return luaSelfArg<MapLayer>(L, functionName);
}

// This and the next three functions share one signature, taking and returning the LuaArgs
// reference, so that each can be passed as the Check of layerWithArgument or objectWithArgument
// and the chain can go on after it.
LuaArgs& aMapObject(LuaArgs& args)
{
    return args.object("MapObject");
}
LuaArgs& aPoint(LuaArgs& args)
{
    return args.value("CCPoint");
}
// Serves integer and float parameters alike; the caller picks the conversion afterwards with
// luaIntArg or luaFloatArg.
LuaArgs& aNumber(LuaArgs& args)
{
    return args.number();
}
LuaArgs& aFunction(LuaArgs& args)
{
    return args.function();
}

int MapLayer_setPlayer(lua_State* L)
{
    layerWithArgument(L, "setPlayer", aMapObject)->setPlayer(luaObjectArg<MapObject>(L, 2));
    return 0;
}

int MapLayer_getPlayer(lua_State* L)
{
    // The push helper's return value is passed on as this function's result count, which is why
    // getters end in a push while setters return 0.
    return luaPushObject(L, layerWithoutArguments(L, "getPlayer")->getPlayer(), "MapObject");
}

int MapLayer_getMapSize(lua_State* L)
{
    return luaPushValue(L, layerWithoutArguments(L, "getMapSize")->getMapSize(), "CCSize");
}

int MapLayer_setPlayerView(lua_State* L)
{
    layerWithArgument(L, "setPlayerView", aPoint)->setPlayerView(luaValueArg<CCPoint>(L, 2));
    return 0;
}

int MapLayer_setCameraView(lua_State* L)
{
    // Two points follow self, more than layerWithArgument describes with the single-argument
    // checks above, so the chain is written out. The points are then read from indexes 2 and 3, in
    // the same order as in the chain.
    LuaArgs args(L);
    if (!args.self("MapLayer").value("CCPoint").value("CCPoint").end().ok())
    {
        return luaArgumentError(L, "setCameraView", args);
    }
    luaSelfArg<MapLayer>(L, "setCameraView")
        ->setCameraView(luaValueArg<CCPoint>(L, 2), luaValueArg<CCPoint>(L, 3));
    return 0;
}

int MapLayer_isBlock(lua_State* L)
{
    return luaPushBoolean(
        L, layerWithArgument(L, "isBlock", aPoint)->isBlock(luaValueArg<CCPoint>(L, 2)));
}

int MapLayer_transMapAt(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self("MapLayer").ownedText().value("CCPoint").end().ok())
    {
        return luaArgumentError(L, "transMapAt", args);
    }
    // Self is fetched into a local before the string is built, and argument 2 is read only after
    // the chain has accepted it.
    MapLayer* self = luaSelfArg<MapLayer>(L, "transMapAt");
    // copied before the call: the map change runs script handlers, which may move the stack
    const std::string name = tolua_tostring(L, 2, "");
    self->transMapAt(name.c_str(), luaValueArg<CCPoint>(L, 3));
    return 0;
}

int MapLayer_setMapTranType(lua_State* L)
{
    layerWithArgument(L, "setMapTranType", aNumber)->setMapTranType(luaIntArg(L, 2));
    return 0;
}

int MapLayer_addMapObject(lua_State* L)
{
    layerWithArgument(L, "addMapObject", aMapObject)->addMapObject(luaObjectArg<MapObject>(L, 2));
    return 0;
}

int MapLayer_removeMapObjectById(lua_State* L)
{
    layerWithArgument(L, "removeMapObjectById", aNumber)->removeMapObjectById(luaIntArg(L, 2));
    return 0;
}

int MapLayer_purgeMap(lua_State* L)
{
    layerWithoutArguments(L, "purgeMap")->purgeMap();
    return 0;
}

int MapLayer_getMapObjectsCount(lua_State* L)
{
    return luaPushNumber(L, layerWithoutArguments(L, "getMapObjectsCount")->getMapObjectsCount());
}

int MapLayer_getMapObjectByPoint(lua_State* L)
{
    // Keeping self in a local finishes the check before argument 2 is read as a point.
    MapLayer* self = layerWithArgument(L, "getMapObjectByPoint", aPoint);
    return luaPushObject(L, self->getMapObjectByPoint(luaValueArg<CCPoint>(L, 2)), "MapObject");
}

int MapLayer_getMapObjectById(lua_State* L)
{
    MapLayer* self = layerWithArgument(L, "getMapObjectById", aNumber);
    // The lookup result is not tested here; what a script sees when nothing matches is decided by
    // getMapObjectById and luaPushObject together.
    return luaPushObject(L, self->getMapObjectById(luaIntArg(L, 2)), "MapObject");
}

int MapLayer_getProperPointByExpectPoint(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self("MapLayer").value("CCPoint").value("CCPoint").end().ok())
    {
        return luaArgumentError(L, "getProperPointByExpectPoint", args);
    }
    MapLayer* self = luaSelfArg<MapLayer>(L, "getProperPointByExpectPoint", "mapLayer");
    return luaPushValue(
        L,
        self->getProperPointByExpectPoint(luaValueArg<CCPoint>(L, 2), luaValueArg<CCPoint>(L, 3)),
        "CCPoint");
}

int MapLayer_getAllMapObjectsOnMap(lua_State* L)
{
    MapLayer* self = layerWithoutArguments(L, "getAllMapObjectsOnMap", "control");
    return luaPushObject(L, self->getAllMapObjectsOnMap(), "CCArray");
}

int MapLayer_addBlock(lua_State* L)
{
    // With layer:addBlock(7, rect), index 1 is the layer, index 2 the number 7 and index 3 the
    // rect; the chain and the reads below must keep that order.
    LuaArgs args(L);
    if (!args.self("MapLayer").number().value("CCRect").end().ok())
    {
        return luaArgumentError(L, "addBlock", args);
    }
    luaSelfArg<MapLayer>(L, "addBlock")->addBlock(luaIntArg(L, 2), luaValueArg<CCRect>(L, 3));
    return 0;
}

int MapLayer_removeBlock(lua_State* L)
{
    layerWithArgument(L, "removeBlock", aNumber)->removeBlock(luaIntArg(L, 2));
    return 0;
}

int MapLayer_registerMapObjectChangeScriptHandler(lua_State* L)
{
    // The check must be done before toluafix_ref_function runs, since that call stores a reference
    // to the function at index 2 and yields an integer for it. The layer receives this integer,
    // not the Lua function itself.
    MapLayer* self = layerWithArgument(L, "registerMapObjectChangeScriptHandler", aFunction);
    self->registerMapObjectChangeScriptHandler(toluafix_ref_function(L, 2, 0));
    return 0;
}

int MapLayer_unregisterMapObjectChangeScriptHandler(lua_State* L)
{
    // Takes no handler argument: registering returns nothing to the script, so there is no id it
    // could pass back.
    layerWithoutArguments(L, "unregisterMapObjectChangeScriptHandler")
        ->unregisterMapObjectChangeScriptHandler();
    return 0;
}

int MapLayer_getMapMasks(lua_State* L)
{
    return luaPushObject(L, layerWithoutArguments(L, "getMapMasks")->getMapMasks(), "CCArray");
}

int MapLayer_getMapTiles(lua_State* L)
{
    return luaPushObject(L, layerWithoutArguments(L, "getMapTiles")->getMapTiles(), "CCArray");
}

int MapLayer_getAltitude(lua_State* L)
{
    // Called only for its check of argument 1; the returned layer is ignored because the altitude
    // is read through a static method. The value therefore belongs to the class and not to the
    // layer the script names.
    layerWithoutArguments(L, "getAltitude");
    return luaPushNumber(L, MapLayer::getAltitude());
}

int MapLayer_setAltitude(lua_State* L)
{
    // As in the getter, self is checked and then ignored, and the static setter changes the one
    // value shared through the class.
    layerWithArgument(L, "setAltitude", aNumber);
    MapLayer::setAltitude(luaIntArg(L, 2));
    return 0;
}

int MapLayer_changeMapColor(lua_State* L)
{
    LuaArgs args(L);
    if (!args.self("MapLayer").number().value("ccColor3B").end().ok())
    {
        return luaArgumentError(L, "changeMapColor", args);
    }
    luaSelfArg<MapLayer>(L, "changeMapColor")
        ->changeMapColor(luaIntArg(L, 2), luaValueArg<ccColor3B>(L, 3));
    return 0;
}

int MapLayer_setOffY(lua_State* L)
{
    // Read with luaFloatArg, unlike the other single-number setters here, which use luaIntArg.
    layerWithArgument(L, "setOffY", aNumber)->setOffY(luaFloatArg(L, 2));
    return 0;
}

int MapLayer_getOffY(lua_State* L)
{
    return luaPushNumber(L, layerWithoutArguments(L, "getOffY")->getOffY());
}

// -- MapObject

int MapObject_create(lua_State* L)
{
    // Like sharedMapLayer this is called on the class: in MapObject:create(5) the class table is
    // at index 1 and the number 5 at index 2.
    LuaArgs args(L);
    if (!args.classTable("MapObject").number().end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    return luaPushObject(L, MapObject::create(luaIntArg(L, 2)), "MapObject");
}

MapObject* objectWithoutArguments(lua_State* L, const char* functionName)
{
    // Counterpart of layerWithoutArguments for MapObject, without the adjustable what text; the
    // error result is dropped here in the same way.
    LuaArgs args(L);
    if (!args.self("MapObject").end().ok())
    {
        luaArgumentError(L, functionName, args);
    }
    return luaSelfArg<MapObject>(L, functionName);
}

template <class Check>
MapObject* objectWithArgument(lua_State* L, const char* functionName, Check check)
{
    // Same pattern as layerWithArgument, and it accepts the same check functions, since these only
    // add to the list and do not depend on the type of self.
    LuaArgs args(L);
    if (!check(args.self("MapObject")).end().ok())
    {
        luaArgumentError(L, functionName, args);
    }
    return luaSelfArg<MapObject>(L, functionName);
}

int MapObject_registerScriptReleaseHandler(lua_State* L)
{
    // The function is turned into a reference only after this line has checked it; the object is
    // then given the integer reference.
    MapObject* self = objectWithArgument(L, "registerScriptReleaseHandler", aFunction);
    self->registerScriptReleaseHandler(toluafix_ref_function(L, 2, 0));
    return 0;
}

int MapObject_unregisterScriptReleaseHandler(lua_State* L)
{
    objectWithoutArguments(L, "unregisterScriptReleaseHandler")->unregisterScriptReleaseHandler();
    return 0;
}

int MapObject_registerScriptPositionChangeHandler(lua_State* L)
{
    MapObject* self = objectWithArgument(L, "registerScriptPositionChangeHandler", aFunction);
    self->registerScriptPositionChangeHandler(toluafix_ref_function(L, 2, 0));
    return 0;
}

int MapObject_unregisterScriptPositionChangeHandler(lua_State* L)
{
    objectWithoutArguments(L, "unregisterScriptPositionChangeHandler")
        ->unregisterScriptPositionChangeHandler();
    return 0;
}

int MapObject_getId(lua_State* L)
{
    return luaPushNumber(L, objectWithoutArguments(L, "getId")->getId());
}

int MapObject_setCover(lua_State* L)
{
    // the flag may be left out, which means true; nil means false
    const bool given = lua_gettop(L) >= 2;
    // The list is built in separate statements because the boolean is added only when a second
    // argument exists. This works because args itself keeps what each call adds.
    LuaArgs args(L);
    args.self("MapObject");
    if (given)
    {
        args.boolean();
    }
    if (!args.end().ok())
    {
        return luaArgumentError(L, "setCover", args);
    }
    MapObject* self = luaSelfArg<MapObject>(L, "setCover");
    // Traced by stack size: obj:setCover() has a top of 1 and passes true, while obj:setCover(nil)
    // has a top of 2, so tolua_toboolean reads the nil as 0 and false is passed. Testing the value
    // instead of the count would merge these two cases.
    self->setCover(given ? tolua_toboolean(L, 2, 0) != 0 : true);
    return 0;
}

int MapObject_getAltitude(lua_State* L)
{
    // Called through the object, unlike the MapLayer function of the same name, which goes through
    // the class.
    return luaPushNumber(L, objectWithoutArguments(L, "getAltitude")->getAltitude());
}

int MapObject_setAltitude(lua_State* L)
{
    objectWithArgument(L, "setAltitude", aNumber)->setAltitude(luaIntArg(L, 2));
    return 0;
}

} // namespace

void registerMapLayerBindings(lua_State* L)
{
    // The names on the left are what scripts call. A new wrapper stays out of their reach until it
    // has a row here, placed before the closing {NULL, NULL} pair that marks the end of a luaL_Reg
    // array.
    static const luaL_Reg functions[] = {
        {"sharedMapLayer", MapLayer_sharedMapLayer},
        {"setPlayer", MapLayer_setPlayer},
        {"getPlayer", MapLayer_getPlayer},
        {"getMapSize", MapLayer_getMapSize},
        {"setPlayerView", MapLayer_setPlayerView},
        {"setCameraView", MapLayer_setCameraView},
        {"isBlock", MapLayer_isBlock},
        {"transMapAt", MapLayer_transMapAt},
        {"setMapTranType", MapLayer_setMapTranType},
        {"addMapObject", MapLayer_addMapObject},
        {"removeMapObjectById", MapLayer_removeMapObjectById},
        {"purgeMap", MapLayer_purgeMap},
        {"getMapObjectsCount", MapLayer_getMapObjectsCount},
        {"getMapObjectByPoint", MapLayer_getMapObjectByPoint},
        {"getMapObjectById", MapLayer_getMapObjectById},
        {"getProperPointByExpectPoint", MapLayer_getProperPointByExpectPoint},
        {"getAllMapObjectsOnMap", MapLayer_getAllMapObjectsOnMap},
        {"addBlock", MapLayer_addBlock},
        {"removeBlock", MapLayer_removeBlock},
        {"registerMapObjectChangeScriptHandler", MapLayer_registerMapObjectChangeScriptHandler},
        {"unregisterMapObjectChangeScriptHandler", MapLayer_unregisterMapObjectChangeScriptHandler},
        {"getMapMasks", MapLayer_getMapMasks},
        {"getMapTiles", MapLayer_getMapTiles},
        {"getAltitude", MapLayer_getAltitude},
        {"setAltitude", MapLayer_setAltitude},
        {"changeMapColor", MapLayer_changeMapColor},
        {"setOffY", MapLayer_setOffY},
        {"getOffY", MapLayer_getOffY},
        {NULL, NULL},
    };
    // The class name must stay the same string that the self and classTable checks above use, and
    // "CCLayer" is given as the base class.
    luaRegisterClass(L, "MapLayer", "CCLayer", functions);
}

void registerMapObjectBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"create", MapObject_create},
        {"registerScriptReleaseHandler", MapObject_registerScriptReleaseHandler},
        {"unregisterScriptReleaseHandler", MapObject_unregisterScriptReleaseHandler},
        {"registerScriptPositionChangeHandler", MapObject_registerScriptPositionChangeHandler},
        {"unregisterScriptPositionChangeHandler", MapObject_unregisterScriptPositionChangeHandler},
        {"getId", MapObject_getId},
        {"setCover", MapObject_setCover},
        {"getAltitude", MapObject_getAltitude},
        {"setAltitude", MapObject_setAltitude},
        {NULL, NULL},
    };
    // "MapObject" is also the type name used when the wrappers above push map objects, so the two
    // must be changed together.
    luaRegisterClass(L, "MapObject", "CFSprite", functions);
}

} // namespace QZRM
