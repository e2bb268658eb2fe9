#include "app/services/DynamicLayer.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "ui/TypesetUI.h"
#include "ui/UILayer.h"

namespace QZRM {

namespace {

int UILayer_sharedUILayer(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("UILayer").end().ok())
    {
        return luaArgumentError(L, "sharedUILayer", args);
    }
    return luaPushPlain(L, UILayer::sharedUILayer(), "UILayer");
}

int DynamicLayer_sharedDynamicLayer(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("DynamicLayer").end().ok())
    {
        // The error names the class, not the function: the text the scripts have always seen.
        return luaArgumentError(L, "DynamicLayer", args);
    }
    return luaPushPlain(L, sharedDynamicLayer(), "DynamicLayer");
}

// Fills the rich text's colour table from "c0|c1|...".
int TypesetUI_setMyColor(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("TypesetUI").text().end().ok())
    {
        return luaArgumentError(L, "setMyColor", args);
    }
    TypesetUI::setMyColor(tolua_tostring(L, 2, 0));
    return 0;
}

} // namespace

void registerUILayerBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"sharedUILayer", UILayer_sharedUILayer},
        {NULL, NULL},
    };
    luaRegisterClass(L, "UILayer", "CCLayer", functions);
}

void registerDynamicLayerBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"sharedDynamicLayer", DynamicLayer_sharedDynamicLayer},
        {NULL, NULL},
    };
    luaRegisterClass(L, "DynamicLayer", "CCLayer", functions);
}

void registerTypesetUIBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"setMyColor", TypesetUI_setMyColor},
        {NULL, NULL},
    };
    luaRegisterClass(L, "TypesetUI", "CCNode", functions);
}

} // namespace QZRM
