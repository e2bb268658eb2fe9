#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "world/MapLayer.h"

namespace QZRM {

namespace {

int MapLayer_sharedMapLayer(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("MapLayer").end().ok())
    {
        // The error names the class, not the function: the text the scripts have always seen.
        return luaArgumentError(L, "MapLayer", args);
    }
    return luaPushPlain(L, MapLayer::sharedMapLayer(), "MapLayer");
}

} // namespace

void registerMapLayerBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"sharedMapLayer", MapLayer_sharedMapLayer},
        {NULL, NULL},
    };
    luaRegisterClass(L, "MapLayer", "CCLayer", functions);
}

} // namespace QZRM
