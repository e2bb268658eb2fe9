#ifndef APP_SCRIPTHOOKS_H
#define APP_SCRIPTHOOKS_H

namespace QZRM {

// Connects what lies above the engine to the Lua host: the script bindings that each new Lua
// state opens, and the game connection's script events, which go through the Lua engine's
// game-event operations; the platform bridge to the device's back end; and the text field's
// platform events to the bridge's queue.
class ScriptHooks
{
public:
    // Before the first CCLuaEngine::defaultEngine call; calling it again changes nothing.
    static void install();
};

} // namespace QZRM

#endif
