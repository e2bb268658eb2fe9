/*
 * Hands callbacks to the Lua engine, the game connection, the platform layer and the text field,
 * so that those parts reach each other through function objects. The callbacks look their target
 * up at the moment of the call and keep no engine pointer, so a replaced or absent engine leaves
 * nothing dangling here. An event that finds no target is dropped.
 */
#include "app/ScriptHooks.h"

#include "CCLuaEngine.h"
#include "CCTextFieldTTF.h"
#include "app/PlatformBridgeIOS.h"
#include "services/PlatformInvoke.h"
#include "bindings/LuaBindings.h"
#include "net/ConnectionManager.h"

USING_NS_CC;

namespace QZRM {

namespace {

ConnectionManager::ScriptBridge connectionBridge()
{
    ConnectionManager::ScriptBridge bridge;
    bridge.executeNetPacketHandler = [](int handler, int packetId) {
        // With no engine installed the packet handler answers 0, so the connection can deliver
        // packets before Lua is up.
        CCLuaEngine* engine = CCLuaEngine::installedEngine();
        return engine ? engine->executeNetPacketHandler(handler, packetId) : 0;
    };
    bridge.executeConnStateHandler = [](int handler, int code) {
        CCLuaEngine* engine = CCLuaEngine::installedEngine();
        return engine ? engine->executeConnStateHandler(handler, code) : 0;
    };
    bridge.executePacketIdHandler = [](int handler) {
        CCLuaEngine* engine = CCLuaEngine::installedEngine();
        return engine ? engine->executePacketIdHandler(handler) : 0;
    };
    bridge.removeScriptHandler = [](int handler) {
        CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (engine)
        {
            engine->removeScriptHandler(handler);
        }
    };
    return bridge;
}

// The text field's platform events (backspace in an empty chat line) join the platform
// bridge's queue, which hands them to the scripts.
void postPlatformEvent(int code, const char* text, const char* data)
{
    // The queue may not exist yet when the text field reports a key; the event is then lost rather
    // than held.
    if (PlatformInvoke* invoke = sharedPlatformInvoke())
    {
        invoke->postPlatformEvent(code, text, data);
    }
}

} // namespace

void ScriptHooks::install()
{
    CCLuaEngine::setBindingsOpener(openLuaBindings);
    ConnectionManager::setScriptBridge(connectionBridge());
    PlatformInvoke::setPlatformBridge(PlatformBridgeIOS::shared());
    CCTextFieldTTF::setPlatformEventPoster(postPlatformEvent);
}

} // namespace QZRM
