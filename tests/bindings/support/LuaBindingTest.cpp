#include "bindings/support/LuaBindingTest.h"

#include "bindings/LuaBindings.h"

USING_NS_CC;

namespace bindingstest {

static CCLuaEngine* sharedHost()
{
    CCLuaEngine::setBindingsOpener(openLuaBindings);
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    return engine;
}

LuaScripts::LuaScripts()
    : L(sharedHost()->getLuaState())
{
}

std::string LuaScripts::errorOf(const std::string& code)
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

std::string LuaScripts::valueOf(const std::string& expression)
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

void LuaScripts::expectError(const std::string& code, const std::string& text)
{
    const std::string message = errorOf(code);
    EXPECT_TRUE(contains(message, text)) << code << ": " << (message.empty() ? "no error" : message);
}

void* LuaScripts::objectOf(const std::string& global)
{
    lua_getglobal(L, global.c_str());
    void* object = lua_isuserdata(L, -1) ? tolua_tousertype(L, -1, 0) : NULL;
    lua_pop(L, 1);
    return object;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace bindingstest
