/*
 * Lets Lua scripts ask for a route between two points and read the steps of it. getPath hands back
 * a CCArray, and toPathStep takes an object a script knows only as a CCObject and returns it typed
 * as ShortestPathStep, which is what the three step getters need as self. Arguments are checked
 * before they are read, and the step getters share stepSelf for that. The two register functions
 * put all this under its Lua class names.
 */
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "world/path/SearchPath.h"
#include "world/path/ShortestPathStep.h"

USING_NS_CC;

namespace QZRM {

namespace {

// The path finder's messages carry the class name: the texts the scripts have always seen.

int SearchPath_getPath(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("SearchPath").value("CCPoint").value("CCPoint").boolean().end().ok())
    {
        return luaArgumentError(L, "SearchPath_getPath", args);
    }
    const CCPoint source = luaValueArg<CCPoint>(L, 2);
    const CCPoint target = luaValueArg<CCPoint>(L, 3);
    // Slot 1 holds the SearchPath class table, so the two points sit at 2 and 3 and the flag at 4.
    const bool straight = tolua_toboolean(L, 4, 0) != 0;
    CCArray* path = SearchPath::getPath(source, target, straight);
    // no path is nothing to the script, never an empty array
    if (!path || path->count() == 0)
    {
        return 0;
    }
    return luaPushObject(L, path, "CCArray");
}

int SearchPath_toPathStep(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("SearchPath").object("CCObject").end().ok())
    {
        return luaArgumentError(L, "SearchPath_toPathStep", args);
    }
    // The argument check lets through any CCObject, so the cast decides: an object of another
    // class becomes null and the script gets nil.
    ShortestPathStep* step = dynamic_cast<ShortestPathStep*>(luaObjectArg<CCObject>(L, 2));
    if (!step)
    {
        return 0;
    }
    return luaPushObject(L, step, "ShortestPathStep");
}

// The step of argument 1, or null after a self error was raised (which does not return).
ShortestPathStep* stepSelf(lua_State* L, const char* functionName)
{
    LuaArgs args(L);
    if (!args.self("ShortestPathStep").end().ok())
    {
        luaArgumentError(L, functionName, args);
        return NULL;
    }
    return luaSelfArg<ShortestPathStep>(L, functionName);
}

int ShortestPathStep_getDirection(lua_State* L)
{
    // The pointer is used without a null test because a failed self check leaves through the Lua
    // error.
    ShortestPathStep* step = stepSelf(L, "ShortestPathStep_getDirection");
    return luaPushNumber(L, step->getDirection());
}

int ShortestPathStep_getDistance(lua_State* L)
{
    ShortestPathStep* step = stepSelf(L, "ShortestPathStep_getDistance");
    return luaPushNumber(L, step->getDistance());
}

int ShortestPathStep_getMapPosition(lua_State* L)
{
    ShortestPathStep* step = stepSelf(L, "ShortestPathStep_getMapPosition");
    return luaPushValue(L, step->getMapPosition(), "CCPoint");
}

} // namespace

void registerSearchPathBindings(lua_State* L)
{
    // The null pair marks the end of the table, so new functions go above it.
    static const luaL_Reg functions[] = {
        {"getPath", SearchPath_getPath},
        {"toPathStep", SearchPath_toPathStep},
        {NULL, NULL},
    };
    luaRegisterClass(L, "SearchPath", "CCObject", functions);
}

void registerShortestPathStepBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"getDirection", ShortestPathStep_getDirection},
        {"getDistance", ShortestPathStep_getDistance},
        {"getMapPosition", ShortestPathStep_getMapPosition},
        {NULL, NULL},
    };
    luaRegisterClass(L, "ShortestPathStep", "CCObject", functions);
}

} // namespace QZRM
