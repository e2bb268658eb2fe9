#include "bindings/support/LuaBindingTest.h"

#include "bindings/LuaBindings.h"

USING_NS_CC;

namespace bindingstest {

void LuaBindingTest::SetUpTestSuite()
{
    CCLuaEngine::setBindingsOpener(openLuaBindings);
    CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
}

void LuaBindingTest::SetUp()
{
    L = CCLuaEngine::defaultEngine()->getLuaState();
}

std::string LuaBindingTest::errorOf(const std::string& code)
{
    lua_settop(L, 0);
    if (luaL_dostring(L, code.c_str()) == 0)
    {
        lua_settop(L, 0);
        return std::string();
    }
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(no message)";
    lua_settop(L, 0);
    return message;
}

std::string LuaBindingTest::valueOf(const std::string& expression)
{
    std::string code = "return tostring(" + expression + ")";
    lua_settop(L, 0);
    if (luaL_dostring(L, code.c_str()) != 0)
    {
        std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(no message)";
        lua_settop(L, 0);
        return "error: " + message;
    }
    std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_settop(L, 0);
    return text;
}

void LuaBindingTest::expectError(const std::string& code, const std::string& text)
{
    const std::string message = errorOf(code);
    EXPECT_TRUE(contains(message, text)) << code << ": " << (message.empty() ? "no error" : message);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace bindingstest
