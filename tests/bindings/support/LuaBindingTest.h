#ifndef TESTS_BINDINGS_SUPPORT_LUABINDINGTEST_H
#define TESTS_BINDINGS_SUPPORT_LUABINDINGTEST_H

#include <string>

#include <gtest/gtest.h>

#include "CCLuaEngine.h"

namespace bindingstest {

// The fixture of the binding tests: real scripts in the shared Lua host, every binding open.
class LuaBindingTest : public ::testing::Test
{
protected:
    // Makes the shared Lua host, with the game's bindings, the current script engine.
    static void SetUpTestSuite();
    void SetUp() override;

    // The error message of running the code in a protected call; empty when it succeeded.
    std::string errorOf(const std::string& code);
    // tostring of the expression, or "error: <message>".
    std::string valueOf(const std::string& expression);
    // A failure unless the code raises an error whose message holds the text.
    void expectError(const std::string& code, const std::string& text);

    lua_State* L = nullptr;
};

bool contains(const std::string& text, const std::string& part);

} // namespace bindingstest

#endif
