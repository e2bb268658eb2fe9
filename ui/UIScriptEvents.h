#ifndef UI_UISCRIPTEVENTS_H
#define UI_UISCRIPTEVENTS_H

#include "CCScriptSupport.h"

namespace cocos2d {
class CCLuaEngine;
}

namespace QZRM {

// How the toolkit's widgets reach the scripts: through the Lua engine's game-event
// operations, when the Lua engine runs.
class UIScriptEvents
{
public:
    // The current script engine when it is the Lua engine, else null.
    static cocos2d::CCLuaEngine* luaEngine();

    // The engine a node's event goes to: the current script engine when it is the Lua engine
    // and the node was made for scripting (its script type, passed in, is not none). Null
    // otherwise: the event is dropped.
    static cocos2d::CCLuaEngine* engineFor(cocos2d::ccScriptType nodeScriptType);

    // Gives a handler back to the script engine and clears it; nothing for 0.
    static void releaseHandler(int& handler);
};

} // namespace QZRM

#endif
