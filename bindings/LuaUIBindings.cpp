#include "app/services/DynamicLayer.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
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

} // namespace QZRM
