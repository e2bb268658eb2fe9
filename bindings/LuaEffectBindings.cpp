/*
 * Lets scripts create a ChartletEffect from a text and registers the class under CCNode, so the
 * scripts can treat the effect as a node.
 */
#include "services/ChartletEffect.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"

namespace QZRM {

namespace {

int ChartletEffect_create(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("ChartletEffect").text().end().ok())
    {
        return luaArgumentError(L, "create", args);
    }
    // The class table sits at index 1, so the text is at 2.
    return luaPushObject(L, ChartletEffect::create(tolua_tostring(L, 2, 0)), "ChartletEffect");
}

} // namespace

void registerChartletEffectBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"create", ChartletEffect_create},
        {NULL, NULL},
    };
    luaRegisterClass(L, "ChartletEffect", "CCNode", functions);
}

} // namespace QZRM
