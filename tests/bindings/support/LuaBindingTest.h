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

    // The error message of running the code in a protected call; empty when it succeeded.
    std::string errorOf(const std::string& code);
    // tostring of the expression, or "error: <message>".
    std::string valueOf(const std::string& expression);
    // A failure unless the code raises an error whose message holds the text.
    void expectError(const std::string& code, const std::string& text);
    // The global as the object it holds (null when it holds none).
    void* objectOf(const std::string& global);

    lua_State* L;
};

// The fixture of the binding tests that need nothing more.
class LuaBindingTest : public ::testing::Test, protected LuaScripts
{
};

bool contains(const std::string& text, const std::string& part);

} // namespace bindingstest

#endif
