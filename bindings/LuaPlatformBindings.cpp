#include "app/services/PlatformInvoke.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"

namespace QZRM {

namespace {

int PlatformInvoke_sharedPlatformInvoke(lua_State* L)
{
    LuaArgs args(L);
    if (!args.classTable("PlatformInvoke").end().ok())
    {
        return luaArgumentError(L, "sharedPlatformInvoke", args);
    }
    return luaPushPlain(L, sharedPlatformInvoke(), "PlatformInvoke");
}

} // namespace

void registerPlatformInvokeBindings(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"sharedPlatformInvoke", PlatformInvoke_sharedPlatformInvoke},
        {NULL, NULL},
    };
    // a node for the engine, but the scripts see it without a base
    luaRegisterClass(L, "PlatformInvoke", "", functions);
}

} // namespace QZRM
