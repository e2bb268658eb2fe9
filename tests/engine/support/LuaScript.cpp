/*
 * Runs Lua text in protected calls and turns the outcome into a string, clearing the stack before
 * and after.
 */
#include "engine/support/LuaScript.h"

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

namespace enginetest {

namespace {

std::string topText(lua_State* L, const char* absent)
{
    const char* text = lua_tostring(L, -1);
    // Copied before the stack is cleared, because Lua may free the text once its value is popped.
    std::string result = text ? text : absent;
    lua_settop(L, 0);
    return result;
}

} // namespace

std::string luaErrorOf(lua_State* L, const std::string& code)
{
    lua_settop(L, 0);
    if (luaL_dostring(L, code.c_str()) == 0)
    {
        lua_settop(L, 0);
        return std::string();
    }
    return topText(L, "(no message)");
}

std::string luaValueOf(lua_State* L, const std::string& expression)
{
    lua_settop(L, 0);
    // The expression 1 + 1 runs as return tostring(1 + 1) and gives 2.
    if (luaL_dostring(L, ("return tostring(" + expression + ")").c_str()) != 0)
    {
        return "error: " + topText(L, "(no message)");
    }
    return topText(L, "");
}

} // namespace enginetest
