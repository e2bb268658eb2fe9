#ifndef TESTS_ENGINE_SUPPORT_LUATESTENGINE_H
#define TESTS_ENGINE_SUPPORT_LUATESTENGINE_H

#include "CCLuaEngine.h"

namespace enginetest {

// A Lua host of its own for each test (the engine's shared host lives for the process and
// its constructor is not public). Hand it to CCScriptEngineManager, which then owns it.
class LuaTestEngine : public cocos2d::CCLuaEngine
{
public:
    LuaTestEngine() { init(); }

    // A handler id for the global function of that name.
    int handlerFor(const char* globalName)
    {
        lua_getglobal(m_state, globalName);
        int handler = toluafix_ref_function(m_state, -1, 0);
        lua_pop(m_state, 1);
        return handler;
    }
};

} // namespace enginetest

#endif
