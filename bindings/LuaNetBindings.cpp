#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "net/ConnectionManager.h"

namespace QZRM {

void registerConnectionStateConstants(lua_State* L)
{
    // the codes the connection-state handler receives, in the order the scripts know them
    tolua_constant(L, "CONN_STATE_EXCEPTION", CONN_STATE_EXCEPTION);
    tolua_constant(L, "CONN_STATE_SESSION_ACCEPT", CONN_STATE_SESSION_ACCEPT);
    tolua_constant(L, "CONN_STATE_SESSION_CLOSE", CONN_STATE_SESSION_CLOSE);
}

} // namespace QZRM
