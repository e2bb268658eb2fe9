#ifndef TESTS_BINDINGS_SUPPORT_LUABINDINGTEST_H
#define TESTS_BINDINGS_SUPPORT_LUABINDINGTEST_H

#include <string>

#include <gtest/gtest.h>

#include "CCLuaEngine.h"

namespace bindingstest {

// Real scripts in the shared Lua host, every binding open: made the current script engine on
// construction (the first one creates the host with the game's bindings).
class LuaScripts
{
public:
    LuaScripts();

    // enginetest::luaErrorOf and luaValueOf in the shared host.
    std::string errorOf(const std::string& code);
    std::string valueOf(const std::string& expression);
    // A failure unless the code raises an error whose message holds the text.
    void expectError(const std::string& code, const std::string& text);

    lua_State* L;
};

// The fixture of the binding tests that need nothing more.
class LuaBindingTest : public ::testing::Test, protected LuaScripts
{};

bool contains(const std::string& text, const std::string& part);

} // namespace bindingstest

#endif
