/*
 * Records calls made from the engine into Lua and reads them back as text. The constructor defines
 * the global recordCall, newHandler turns functions into handler ids, and heard joins what the
 * global heardCalls has gathered. All of it lives in the shared default engine's state, so ids and
 * records belong to the recorder alive at the time.
 */
#include "world/support/LuaRecorder.h"

#include <gtest/gtest.h>
#include "CCLuaEngine.h"

USING_NS_CC;

namespace worldtest {

LuaRecorder::LuaRecorder()
{
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    // select('#') also counts nil arguments, so recordCall(3, nil) is kept as "3,nil" instead of
    // being cut short.
    EXPECT_EQ(0, engine->executeString(
                     "heardCalls = {}\n"
                     "function recordCall(...)\n"
                     "    local values = {}\n"
                     "    for i = 1, select('#', ...) do values[i] = tostring(select(i, ...)) end\n"
                     "    heardCalls[#heardCalls + 1] = table.concat(values, ',')\n"
                     "end\n"));
}

LuaRecorder::~LuaRecorder()
{
    // the manager owns the host: this ends it and its state, and the next recorder starts afresh
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

int LuaRecorder::newHandler()
{
    lua_State* L = CCLuaEngine::defaultEngine()->getLuaState();
    lua_getglobal(L, "recordCall");
    int handler = toluafix_ref_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return handler;
}

int LuaRecorder::newHandler(const std::string& function)
{
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    // The global only carries the function to the stack. The next call overwrites it, while
    // earlier ids keep their own function through the reference.
    EXPECT_EQ(0, engine->executeString(("recorderFunction = " + function).c_str())) << function;
    lua_State* L = engine->getLuaState();
    lua_getglobal(L, "recorderFunction");
    int handler = toluafix_ref_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return handler;
}

std::string LuaRecorder::heard()
{
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    engine->executeString("heardText = table.concat(heardCalls, ';')");
    lua_State* L = engine->getLuaState();
    lua_getglobal(L, "heardText");
    std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_settop(L, 0);
    return text;
}

void LuaRecorder::clear()
{
    CCLuaEngine::defaultEngine()->executeString("heardCalls = {}");
}

} // namespace worldtest
