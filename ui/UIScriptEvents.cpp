/*
 * Finds the Lua engine for widget events and gives script handlers back.
 */
#include "ui/UIScriptEvents.h"

#include "CCLuaEngine.h"

USING_NS_CC;

namespace QZRM {

CCLuaEngine* UIScriptEvents::luaEngine()
{
    return dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
}

CCLuaEngine* UIScriptEvents::engineFor(ccScriptType nodeScriptType)
{
    return nodeScriptType == kScriptTypeNone ? NULL : luaEngine();
}

void UIScriptEvents::releaseHandler(int& handler)
{
    if (!handler)
    {
        return;
    }
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (engine)
    {
        engine->removeScriptHandler(handler);
    }
    // Cleared even when no engine runs, so releasing the same variable again does nothing.
    handler = 0;
}

} // namespace QZRM
