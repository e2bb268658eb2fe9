/*
 * Runs Lua snippets for the binding tests in one script host that all of them share. Constructing
 * the helper fetches that host and makes it the current script engine; the calls then run on its
 * Lua state, so globals set by one snippet stay visible to later ones.
 */
#include "bindings/support/LuaBindingTest.h"

#include "bindings/LuaBindings.h"
#include "engine/support/LuaScript.h"

USING_NS_CC;

namespace bindingstest {

static CCLuaEngine* sharedHost()
{
    // Set before defaultEngine(), whose first call creates the host and needs the opener by then.
    CCLuaEngine::setBindingsOpener(openLuaBindings);
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    return engine;
}

LuaScripts::LuaScripts()
    : L(sharedHost()->getLuaState())
{}

std::string LuaScripts::errorOf(const std::string& code)
{
    return enginetest::luaErrorOf(L, code);
}

std::string LuaScripts::valueOf(const std::string& expression)
{
    return enginetest::luaValueOf(L, expression);
}

void LuaScripts::expectError(const std::string& code, const std::string& text)
{
    const std::string message = errorOf(code);
    // An empty message means that no error was raised.
    EXPECT_TRUE(contains(message, text))
        << code << ": " << (message.empty() ? "no error" : message);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace bindingstest
