/*
 * Connects the engine to Lua: engine events become calls of Lua functions, and strings and files
 * are loaded and run as chunks. An event method finds its handler id, clears the stack, pushes the
 * arguments and hands over to executeFunctionByHandler, which puts the function beneath them;
 * executeFunction then turns the result into an int. Handlers and chunks alike end in
 * callProtected, which catches errors and limits the run time through a count hook. The step
 * counters are statics shared by all engine objects, while each object owns its Lua state, which
 * exists only from init to the destructor.
 */
#include "CCLuaEngine.h"

#include <cstdio>
#include <string>

#include "CCLuaLog.h"
#include "LuaCocos2d.h"
#include "CCCommon.h"
#include "CCFileUtils.h"
#include "CCNode.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#if __has_include("CCLayer.h")
#include "CCLayer.h"
// Defined only if the header exists in the build; without it the matching event methods below
// compile to a plain return of 0.
#define CC_LUA_HAS_LAYER 1
#endif
#if __has_include("CCMenuItem.h")
#include "CCMenuItem.h"
#define CC_LUA_HAS_MENU_ITEM 1
#endif
#if __has_include("CCNotificationCenter.h")
#include "CCNotificationCenter.h"
#define CC_LUA_HAS_NOTIFICATION_CENTER 1
#endif
#if __has_include("CCActionInstant.h")
#include "CCActionInstant.h"
#define CC_LUA_HAS_CALL_FUNC 1
#endif

NS_CC_BEGIN

static CCLuaEngine* s_defaultEngine = NULL;

static void logLuaError(const char* message)
{
    std::string line = "[LUA ERROR] ";
    line += message ? message : "(error object is not a string)";
    CCLuaLog(line.c_str());
}

// The step budget of the call from the engine that is running (nested calls share it).
static const int kStepsPerCheck = 10000;
// Steps given back after a stop, so that the error handler can run without being stopped at the
// next check.
static const unsigned long kHeadroomSteps = 1000000UL;
// 0 turns the limit off.
static unsigned long s_stepLimit = 1000000000UL;
static unsigned long s_stepsTaken = 0;
// Depth of callProtected calls in progress; above 1 when a script calls into the engine and that
// runs another handler.
static int s_callDepth = 0;

// Count hook, run by Lua once per kStepsPerCheck VM instructions, so a stop comes up to that many
// steps late. With the default limit of 1000000000 the 100001st check raises the error and sets
// the count back to 999000000. A script that catches the error and goes on is therefore stopped
// again 101 checks later.
static void countSteps(lua_State* L, lua_Debug*)
{
    if (s_callDepth == 0 || s_stepLimit == 0)
    {
        return;
    }
    s_stepsTaken += kStepsPerCheck;
    if (s_stepsTaken > s_stepLimit)
    {
        // the error handler (the traceback) gets a little headroom before the next stop
        s_stepsTaken = s_stepLimit > kHeadroomSteps ? s_stepLimit - kHeadroomSteps : 0;
        // lua_pushfstring knows no %lu
        char message[96];
        snprintf(message, sizeof(message), "script stopped: it ran longer than %lu steps",
                 s_stepLimit);
        luaL_where(L, 1);
        lua_pushstring(L, message);
        lua_concat(L, 2);
        // Does not return: control jumps to the nearest protected call, so this function keeps its
        // text in a plain array and holds no object that needs a destructor.
        lua_error(L);
    }
}

void CCLuaEngine::setScriptStepLimit(unsigned long steps)
{
    // Takes effect at the next check, even for a script that is already running.
    s_stepLimit = steps;
}

unsigned long CCLuaEngine::getScriptStepLimit(void)
{
    return s_stepLimit;
}

// Expects the function and then its numArgs arguments on top of the stack, and consumes them. On
// success numResults values are left in their place, on failure nothing, so callers pop only after
// a 0 status.
int CCLuaEngine::callProtected(int numArgs, int numResults)
{
    // An absolute index, as the pushes below would shift a relative one. With 2 arguments and a
    // top of 3 it is 1: the error handler goes in at 1, the function moves to 2, and after the
    // call the result at 2 drops back to 1 when the handler is removed.
    const int functionIndex = lua_gettop(m_state) - numArgs;
    lua_getglobal(m_state, "__G__TRACKBACK__");
    const bool scriptReports = lua_isfunction(m_state, -1);
    if (scriptReports)
    {
        lua_insert(m_state, functionIndex);
    }
    else
    {
        lua_pop(m_state, 1);
    }

    // Only the outermost call resets the count and installs the hook. A nested call that did so
    // would give a looping script a fresh budget each time.
    if (s_callDepth++ == 0)
    {
        s_stepsTaken = 0;
        lua_sethook(m_state, countSteps, LUA_MASKCOUNT, kStepsPerCheck);
    }
    // Lua errors end here as a status, so the depth is always counted down again below.
    int status = lua_pcall(m_state, numArgs, numResults, scriptReports ? functionIndex : 0);
    if (--s_callDepth == 0)
    {
        lua_sethook(m_state, NULL, 0, 0);
    }

    if (scriptReports)
    {
        lua_remove(m_state, functionIndex);
    }
    if (status != 0)
    {
        // a failing "__G__TRACKBACK__" reports nothing itself
        if (!scriptReports || status == LUA_ERRERR)
        {
            logLuaError(lua_tostring(m_state, -1));
        }
        // A failed call leaves exactly one value, the error object, whatever numResults was.
        lua_pop(m_state, 1);
    }
    return status;
}

// Created on first use. The destructor clears the pointer, so a call after the engine was deleted
// makes a new one.
CCLuaEngine* CCLuaEngine::defaultEngine(void)
{
    if (!s_defaultEngine)
    {
        s_defaultEngine = new CCLuaEngine();
        s_defaultEngine->init();
    }
    return s_defaultEngine;
}

CCLuaEngine::CCLuaEngine(void)
    : m_state(NULL)
{}

CCLuaEngine::~CCLuaEngine(void)
{
    if (s_defaultEngine == this)
    {
        s_defaultEngine = NULL;
    }
    if (m_state)
    {
        lua_close(m_state);
        m_state = NULL;
    }
}

// Must run before any method that uses the stack, since the constructor leaves the state NULL. The
// standard libraries are opened before the bindings.
bool CCLuaEngine::init(void)
{
    m_state = luaL_newstate();
    luaL_openlibs(m_state);
    tolua_Cocos2d_open(m_state);
    toluafix_open(m_state);
    return true;
}

void CCLuaEngine::removeScriptObjectByCCObject(CCObject* pObj)
{
    // Objects may outlive the state (they are destroyed after the engine closed it).
    if (m_state && pObj && pObj->m_nLuaID)
    {
        toluafix_remove_ccobject_by_refid(m_state, pObj->m_nLuaID);
    }
}

void CCLuaEngine::removeScriptHandler(int nHandler)
{
    if (m_state && nHandler)
    {
        toluafix_remove_function_by_refid(m_state, nHandler);
    }
}

// Takes the status of a load that has just left either the compiled chunk or an error message on
// the stack. Load errors are logged here because callProtected never sees them. Values returned by
// the chunk are dropped.
int CCLuaEngine::runChunk(int loadStatus)
{
    if (loadStatus != 0)
    {
        logLuaError(lua_tostring(m_state, -1));
        lua_pop(m_state, 1);
        return loadStatus;
    }
    return callProtected(0, 0);
}

// Returns 0 on success and a Lua error status otherwise, unlike the handler calls, where 0 also
// stands for a failure.
int CCLuaEngine::executeString(const char* codes)
{
    if (!codes)
        return LUA_ERRRUN;
    return runChunk(luaL_loadstring(m_state, codes));
}

int CCLuaEngine::executeScriptFile(const char* filename)
{
    if (!filename)
        return LUA_ERRFILE;
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    const char* fullPath = fileUtils->fullPathFromRelativePath(filename);
    unsigned long size = 0;
    unsigned char* data = fileUtils->getFileData(fullPath, "rb", &size);
    if (!data)
    {
        std::string message = std::string("cannot open ") + filename;
        logLuaError(message.c_str());
        return LUA_ERRFILE;
    }
    // The leading "@" tells Lua that the chunk name is a file name, so error messages show the
    // path and line.
    std::string chunkName = std::string("@") + fullPath;
    int loadStatus = luaL_loadbuffer(m_state, (const char*)data, size, chunkName.c_str());
    // The chunk is compiled by now and no longer needs the buffer, so it is freed before the
    // script runs.
    delete[] data;
    return runChunk(loadStatus);
}

// Returns the function's result as executeFunction converts it; a missing function is logged and
// gives 0 as well.
int CCLuaEngine::executeGlobalFunction(const char* functionName)
{
    lua_getglobal(m_state, functionName);
    if (!lua_isfunction(m_state, -1))
    {
        std::string message = std::string("name '") + (functionName ? functionName : "") +
                              "' does not represent a Lua function";
        logLuaError(message.c_str());
        lua_pop(m_state, 1);
        return 0;
    }
    return executeFunction(0);
}

// The names are what scripts compare against, so changing one breaks their handlers. NULL for an
// unknown action means that no call is made.
static const char* nodeEventName(int nAction)
{
    switch (nAction)
    {
    case kCCNodeOnEnter:
        return "enter";
    case kCCNodeOnExit:
        return "exit";
    case kCCNodeOnEnterTransitionDidFinish:
        return "enterTransitionFinish";
    case kCCNodeOnExitTransitionDidStart:
        return "exitTransitionStart";
    case kCCNodeOnCleanup:
        return "cleanup";
    default:
        return NULL;
    }
}

int CCLuaEngine::executeNodeEvent(CCNode* pNode, int nAction)
{
    int nHandler = pNode ? pNode->getScriptHandler() : 0;
    const char* name = nodeEventName(nAction);
    if (!nHandler || !name)
        return 0;
    cleanStack();
    pushString(name);
    return executeFunctionByHandler(nHandler, 1);
}

// The script receives the tag first, then the item.
int CCLuaEngine::executeMenuItemEvent(CCMenuItem* pMenuItem)
{
#ifdef CC_LUA_HAS_MENU_ITEM
    int nHandler = pMenuItem ? pMenuItem->getScriptTapHandler() : 0;
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(pMenuItem->getTag());
    pushCCObject(pMenuItem, "CCMenuItem");
    return executeFunctionByHandler(nHandler, 2);
#else
    return 0;
#endif
}

int CCLuaEngine::executeNotificationEvent(CCNotificationCenter* pNotificationCenter,
                                          const char* pszName)
{
#ifdef CC_LUA_HAS_NOTIFICATION_CENTER
    int nHandler = pNotificationCenter ? pNotificationCenter->getScriptHandler() : 0;
    if (!nHandler)
        return 0;
    cleanStack();
    pushString(pszName);
    return executeFunctionByHandler(nHandler, 1);
#else
    return 0;
#endif
}

int CCLuaEngine::executeCallFuncActionEvent(CCCallFunc* pAction, CCObject* pTarget)
{
#ifdef CC_LUA_HAS_CALL_FUNC
    int nHandler = pAction ? pAction->getScriptHandler() : 0;
    if (!nHandler)
        return 0;
    cleanStack();
    // A target that is NULL or not a CCNode gives NULL here, and the handler is then called
    // without arguments.
    CCNode* pNode = dynamic_cast<CCNode*>(pTarget);
    if (pNode)
    {
        pushCCObject(pNode, "CCNode");
    }
    return executeFunctionByHandler(nHandler, pNode ? 1 : 0);
#else
    return 0;
#endif
}

int CCLuaEngine::executeSchedule(int nHandler, float dt, CCNode* pNode)
{
    return executeFunctionWithFloatData(nHandler, dt);
}

static const char* touchEventName(int eventType)
{
    switch (eventType)
    {
    case CCTOUCHBEGAN:
        return "began";
    case CCTOUCHMOVED:
        return "moved";
    case CCTOUCHENDED:
        return "ended";
    case CCTOUCHCANCELLED:
        return "cancelled";
    default:
        return NULL;
    }
}

#ifdef CC_LUA_HAS_LAYER
// 0 stands for no handler, whether the layer or its entry is missing.
static int layerTouchHandler(CCLayer* pLayer)
{
    CCTouchScriptHandlerEntry* entry = pLayer ? pLayer->getScriptTouchHandlerEntry() : NULL;
    return entry ? entry->getHandler() : 0;
}
#endif

// The script receives the event name and one flat array with x, y and id for each touch. Touches
// at (10, 20) with id 0 and (30, 40) with id 1 arrive as {10, 20, 0, 30, 40, 1}, to be read in
// steps of three.
int CCLuaEngine::executeLayerTouchesEvent(CCLayer* pLayer, int eventType, CCSet* pTouches)
{
#ifdef CC_LUA_HAS_LAYER
    int nHandler = layerTouchHandler(pLayer);
    const char* name = touchEventName(eventType);
    if (!nHandler || !name || !pTouches)
        return 0;
    cleanStack();
    pushString(name);
    lua_newtable(m_state);
    int index = 1;
    for (CCSetIterator it = pTouches->begin(); it != pTouches->end(); ++it)
    {
        CCTouch* pTouch = (CCTouch*)*it;
        CCPoint location = pTouch->getLocation();
        lua_pushnumber(m_state, location.x);
        // The number is on top and the table just below it, hence -2; the call pops the number and
        // leaves the table on top for the next one.
        lua_rawseti(m_state, -2, index++);
        lua_pushnumber(m_state, location.y);
        lua_rawseti(m_state, -2, index++);
        lua_pushinteger(m_state, pTouch->getID());
        lua_rawseti(m_state, -2, index++);
    }
    return executeFunctionByHandler(nHandler, 2);
#else
    return 0;
#endif
}

// Unlike the version for several touches, this passes x and y as separate arguments and leaves out
// the id.
int CCLuaEngine::executeLayerTouchEvent(CCLayer* pLayer, int eventType, CCTouch* pTouch)
{
#ifdef CC_LUA_HAS_LAYER
    int nHandler = layerTouchHandler(pLayer);
    const char* name = touchEventName(eventType);
    if (!nHandler || !name || !pTouch)
        return 0;
    CCPoint location = pTouch->getLocation();
    cleanStack();
    pushString(name);
    pushFloat(location.x);
    pushFloat(location.y);
    return executeFunctionByHandler(nHandler, 3);
#else
    return 0;
#endif
}

void CCLuaEngine::addSearchPath(const char* path)
{
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "path");
    const char* current = lua_tostring(m_state, -1);
    // Appended, so directories already in the path are searched first. The old value stays on the
    // stack during the call, which keeps its text valid.
    lua_pushfstring(m_state, "%s;%s/?.lua", current ? current : "", path ? path : "");
    // The stack holds package, the old path and the new one, so package is at -3.
    lua_setfield(m_state, -3, "path");
    lua_pop(m_state, 2);
}

// Position 1 belongs to the package.preload lookup in Lua 5.1; at 2 the new loader comes right
// after it and before the search through package.path. {a, b, c} becomes {a, func, b, c}. If
// package.loaders is not a table, nothing changes.
void CCLuaEngine::addLuaLoader(lua_CFunction func)
{
    if (!func)
        return;
    int top = lua_gettop(m_state);
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "loaders");
    if (lua_istable(m_state, -1))
    {
        // Shift entries 2..n up by one, from the end, then put the new loader at 2.
        for (int i = (int)lua_objlen(m_state, -1); i >= 2; --i)
        {
            lua_rawgeti(m_state, -1, i);
            lua_rawseti(m_state, -2, i + 1);
        }
        lua_pushcfunction(m_state, func);
        lua_rawseti(m_state, -2, 2);
    }
    lua_settop(m_state, top);
}

// Event methods call this before pushing arguments. Inside a C function called from Lua it empties
// that function's own frame, so nothing still needed may be left there.
void CCLuaEngine::cleanStack(void)
{
    lua_settop(m_state, 0);
}

void CCLuaEngine::pushInt(int value)
{
    lua_pushinteger(m_state, value);
}

void CCLuaEngine::pushFloat(float value)
{
    lua_pushnumber(m_state, value);
}

void CCLuaEngine::pushBoolean(bool value)
{
    lua_pushboolean(m_state, value ? 1 : 0);
}

void CCLuaEngine::pushString(const char* value)
{
    if (value)
    {
        lua_pushstring(m_state, value);
    }
    else
    {
        // NULL still takes up a slot as nil, so the argument count given to the call stays right.
        lua_pushnil(m_state);
    }
}

void CCLuaEngine::pushNil(void)
{
    lua_pushnil(m_state);
}

// The arguments must already be pushed. The function is fetched last and then moved beneath them:
// with 2 arguments, a, b, f becomes f, a, b, the order lua_pcall needs.
int CCLuaEngine::executeFunctionByHandler(int nHandler, int numArgs)
{
    toluafix_get_function_by_refid(m_state, nHandler);
    if (!lua_isfunction(m_state, -1))
    {
        char message[128];
        snprintf(message, sizeof(message), "function refid '%d' does not reference a Lua function",
                 nHandler);
        logLuaError(message);
        // Removes the arguments along with the value that is not a function, so a stale handler id
        // leaves the stack balanced.
        lua_pop(m_state, 1 + numArgs);
        return 0;
    }
    if (numArgs > 0)
    {
        lua_insert(m_state, -(numArgs + 1));
    }
    return executeFunction(numArgs);
}

// Gives a number as an int and a boolean as 1 or 0. Any other result, nil included, gives 0, as
// does a failed call, so the caller cannot tell these apart from a handler that returned 0 or
// false.
int CCLuaEngine::executeFunction(int numArgs)
{
    if (callProtected(numArgs, 1) != 0)
    {
        return 0;
    }
    int result = 0;
    // a number, not a text that reads as one: a handler returning a string gives 0
    if (lua_type(m_state, -1) == LUA_TNUMBER)
    {
        result = (int)lua_tointeger(m_state, -1);
    }
    else if (lua_isboolean(m_state, -1))
    {
        result = lua_toboolean(m_state, -1) ? 1 : 0;
    }
    lua_pop(m_state, 1);
    return result;
}

// Handler id 0 means none is set; this and the variants below then return before touching the
// stack.
int CCLuaEngine::executeFunctionWithIntegerData(int nHandler, int data)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(data);
    return executeFunctionByHandler(nHandler, 1);
}

int CCLuaEngine::executeFunctionWithFloatData(int nHandler, float data)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushFloat(data);
    return executeFunctionByHandler(nHandler, 1);
}

int CCLuaEngine::executeFunctionWithBooleanData(int nHandler, bool data)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushBoolean(data);
    return executeFunctionByHandler(nHandler, 1);
}

int CCLuaEngine::executeFunctionWithStringData(int nHandler, const char* data)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushString(data);
    return executeFunctionByHandler(nHandler, 1);
}

int CCLuaEngine::executeFunctionWithCCObject(int nHandler, CCObject* pObject, const char* typeName)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushCCObject(pObject, typeName);
    return executeFunctionByHandler(nHandler, 1);
}

NS_CC_END
