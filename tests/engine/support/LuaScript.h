#ifndef TESTS_ENGINE_SUPPORT_LUASCRIPT_H
#define TESTS_ENGINE_SUPPORT_LUASCRIPT_H

#include <string>

struct lua_State;

namespace enginetest {

// Script text run the way a test reads its outcome; both leave the Lua stack empty.

// The error message of running the code in a protected call; empty when it ran.
std::string luaErrorOf(lua_State* L, const std::string& code);

// The value of a Lua expression as tostring gives it ("nil" for nil); "error: <message>" when
// evaluating it fails.
std::string luaValueOf(lua_State* L, const std::string& expression);

} // namespace enginetest

#endif
