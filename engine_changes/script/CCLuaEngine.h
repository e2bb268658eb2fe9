#ifndef __CC_LUA_ENGINE_H__
#define __CC_LUA_ENGINE_H__

extern "C" {
#include "lua.h"
#include "lualib.h"
#include "lauxlib.h"
}

#include "CCScriptSupport.h"
#include "tolua_fix.h"

NS_CC_BEGIN

class CCPoint;

/** The engine's Lua host: owns the one Lua state, runs script text and files, and calls the
 *  Lua functions that scripts registered as handlers (by handler id, see tolua_fix.h).
 *
 *  Its virtual operations end with addSearchPath; a host that adds event operations of its
 *  own declares them after it, so the engine's slots keep their order. */
class CC_DLL CCLuaEngine : public CCScriptEngineProtocol
{
public:
    /** The engine's Lua host, created and initialised on first use. Hand it to
     *  CCScriptEngineManager::setScriptEngine to make it the current script engine. */
    static CCLuaEngine* defaultEngine(void);
    /** The same host as defaultEngine(). */
    static CCLuaEngine* engine(void) { return defaultEngine(); }
    /** The installed script engine when it is a Lua host; null for another engine or none.
     *  The game's script events go only to a Lua host: without one they are dropped. */
    static CCLuaEngine* installedEngine(void);

    virtual ~CCLuaEngine(void);

    /** Creates the state, opens the standard libraries, the engine's bindings and the glue's
     *  reference tables. Returns true. */
    bool init(void);

    lua_State* getLuaState(void) { return m_state; }

    /** How many Lua steps (VM instructions) one call from the engine into the scripts may take
     *  before it is stopped with a Lua error, so a script caught in a loop is reported (through
     *  "__G__TRACKBACK__", with the scripts' traceback) instead of freezing the game. 0: no limit. */
    static void setScriptStepLimit(unsigned long steps);
    static unsigned long getScriptStepLimit(void);

    /** How many script errors were reported since the program started: those logged as
     *  "[LUA ERROR] %s" (each followed by the traceback of where it came from) and those the
     *  scripts' "__G__TRACKBACK__" reported. Errors the scripts catch themselves do not count. */
    static unsigned long scriptErrorCount(void);

    virtual ccScriptType getScriptType() { return kScriptTypeLua; }

    /** The object is being destroyed: its Lua box (if any) is emptied. */
    virtual void removeScriptObjectByCCObject(CCObject* pObj);
    /** Releases the Lua function kept under the handler id. */
    virtual void removeScriptHandler(int nHandler);

    /** Runs script text; 0 on success, otherwise the error is logged and Lua's error code returned. */
    virtual int executeString(const char* codes);
    /** Runs a script file found through the file utilities; 0 on success. */
    virtual int executeScriptFile(const char* filename);
    /** Calls the global function of that name with no arguments; returns its result. */
    virtual int executeGlobalFunction(const char* functionName);

    /** Calls the node's script handler with "enter", "exit", "enterTransitionFinish",
     *  "exitTransitionStart" or "cleanup". */
    virtual int executeNodeEvent(CCNode* pNode, int nAction);
    /** Calls the item's tap handler with its tag and the item. */
    virtual int executeMenuItemEvent(CCMenuItem* pMenuItem);
    /** Calls the notification center's script handler with the notification name. */
    virtual int executeNotificationEvent(CCNotificationCenter* pNotificationCenter,
                                         const char* pszName);
    /** Calls the action's script handler, with the target node when there is one. */
    virtual int executeCallFuncActionEvent(CCCallFunc* pAction, CCObject* pTarget = NULL);
    /** Calls a scheduled script function with the delta time. */
    virtual int executeSchedule(int nHandler, float dt, CCNode* pNode = NULL);
    /** Calls the layer's touch handler with the event name ("began", "moved", "ended",
     *  "cancelled") and a table {x1, y1, id1, x2, y2, id2, ...} of the touches. */
    virtual int executeLayerTouchesEvent(CCLayer* pLayer, int eventType, CCSet* pTouches);
    /** Calls the layer's touch handler with the event name and the touch's x and y. */
    virtual int executeLayerTouchEvent(CCLayer* pLayer, int eventType, CCTouch* pTouch);
    /** Appends "<path>/?.lua" to package.path. */
    virtual void addSearchPath(const char* path);

    // -- the game's event operations, after the engine's own. Each calls a script handler
    //    with the values of its event and returns the handler's result; a handler id of 0
    //    returns 0 at once, without touching the Lua stack.

    /** A window's event (0 closed, 1 on top again, 2 covered), for the window's UI handler:
     *  the window's UI id and the event. */
    virtual int executeUIWindowEvent(int nHandler, int nUIId, int nEvent);
    /** The window stack changed: the guide handler is called without arguments. */
    virtual int executeUIGuideEvent(int nHandler);
    /** A button was tapped, for its tap handler: the button's tag and the event. */
    virtual int executeButtonTapEvent(int nHandler, CCNode* pButton, int nEvent);
    /** A panel's child was checked: the child's tag and whether it was checked already. */
    virtual int executePanelCheckedEvent(int nHandler, CCNode* pCheckedNode, bool bSame);
    virtual int executePageChangeEvent(int nHandler, int nCurrentPage, int nMaxPage);
    /** A link of rich text was tapped, for the one handler of all links: the link label's
     *  tag, the event and its link text. */
    virtual int executeTouchLabelTapEvent(int nHandler, CCNode* pLabel, int nEvent,
                                          const char* pszLink);
    /** A platform event (code, text, data) for the scripts' platform handler. */
    virtual int executePlatformEvent(int nHandler, int nCode, const char* pszText,
                                     const char* pszData);
    virtual int executeTextInputEvent(int nHandler, const char* pszText);
    virtual int executeMapObjectChangeEvent(int nHandler, int nEvent, int nId);
    /** A map object is being destroyed: the handler gets the box the scripts know it by,
     *  emptied first (nil when the scripts never saw it), so it still finds the object in
     *  their tables but can call nothing through it nor keep it alive. The map objects live
     *  above the engine, so they come as the engine object they are. */
    virtual int executeMapObjectReleaseEvent(CCObject* pMapObject, int nHandler);
    /** A map object was placed: the object ("MapObject"), then the position's x and y. */
    virtual int executeMapObjectPositionEvent(CCObject* pMapObject, int nHandler,
                                              const CCPoint* pPosition);
    /** The displayed frame's point moved: its x and y. */
    virtual int executeFrameChangeEvent(int nHandler, const CCPoint* pPoint);
    virtual int executeFrameEvent(int nHandler, int nFrameIndex);
    /** A packet arrived: its id, for the game connection's exec handler. */
    virtual int executeNetPacketHandler(int nHandler, int nPacketId);
    virtual int executeConnStateHandler(int nHandler, int nState);
    /** A packet was sent: the handler is called without arguments. */
    virtual int executePacketIdHandler(int nHandler);
    /** A background image load finished: how many are done and how many still wait. */
    virtual int executeAsyncTextureEvent(int nHandler, int nLoaded, int nPending);

    // -- what the game plugs into the host before the first defaultEngine() call

    /** Registers every script binding in a new state. The game's opener registers the
     *  engine's API and its own classes; without one a state gets the engine's API alone.
     *  It lives above the engine, hence the hook. */
    typedef int (*BindingsOpener)(lua_State* L);
    static void setBindingsOpener(BindingsOpener opener);

    /** Inserts a module loader into package.loaders at index 2, right after the preload
     *  loader: the loaders from index 2 upward move up by one. */
    void addLuaLoader(lua_CFunction func);

    // -- handler calls: push the arguments, then call the handler with their count

    /** Empties the Lua stack of the current frame. */
    void cleanStack(void) { lua_settop(m_state, 0); }
    void pushInt(int value) { lua_pushinteger(m_state, value); }
    void pushFloat(float value) { lua_pushnumber(m_state, value); }
    void pushBoolean(bool value) { lua_pushboolean(m_state, value ? 1 : 0); }
    /** A null text pushes nil. */
    void pushString(const char* value)
    {
        if (value)
            lua_pushstring(m_state, value);
        else
            lua_pushnil(m_state);
    }
    void pushNil(void) { lua_pushnil(m_state); }
    /** Pushes an engine object under a Lua type name, reusing its box when it has one. */
    template <class T>
    void pushCCObject(T* pObject, const char* typeName)
    {
        toluafix_pushusertype_object(m_state, pObject, typeName);
    }
    /** Pushes the object's box (nil when it has none) after emptying it: for objects being
     *  destroyed, which must not look alive to the scripts. */
    void pushEmptiedBox(CCObject* pObject, const char* typeName);

    /** Calls the function kept under nHandler with the numArgs values on top of the stack,
     *  through the global "__G__TRACKBACK__" when the scripts define it. Returns the handler's
     *  result as an int (a number, or 1/0 for a boolean; anything else gives 0); errors are
     *  reported, never raised into the caller, and give 0. */
    int executeFunctionByHandler(int nHandler, int numArgs);
    int executeFunctionWithIntegerData(int nHandler, int data);
    int executeFunctionWithFloatData(int nHandler, float data);
    int executeFunctionWithBooleanData(int nHandler, bool data);
    int executeFunctionWithStringData(int nHandler, const char* data);
    int executeFunctionWithCCObject(int nHandler, CCObject* pObject, const char* typeName);

protected:
    CCLuaEngine(void);

    /** Calls the function under the numArgs arguments on top of the stack; see executeFunctionByHandler. */
    int executeFunction(int numArgs);
    /** Runs a loaded chunk on top of the stack; logs a load or run error. */
    int runChunk(int loadStatus);
    /** lua_pcall of the function under the numArgs arguments on top of the stack, through
     *  "__G__TRACKBACK__" when the scripts define it (which then reports the error), otherwise
     *  logging "[LUA ERROR] %s"; within the step limit. Leaves numResults values (0 or more,
     *  not LUA_MULTRET) on success and nothing on failure. */
    int callProtected(int numArgs, int numResults);

    lua_State* m_state;

private:
    /** Where the registry keeps the string "__G__TRACKBACK__". */
    int m_errorHandlerNameRef;
    /** Where the registry keeps the message handler of calls whose scripts define none. */
    int m_tracebackRef;

    /** Hands the script module loader the file layer: the override-aware path and a read
     *  that raises no notification for a missing module. */
    static void installScriptFileSource(void);
};

NS_CC_END

#endif // __CC_LUA_ENGINE_H__
