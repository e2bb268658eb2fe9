#include "CCLuaEngine.h"

#include <cstdio>
#include <string>

#include "CCLuaLog.h"
#include "LuaCocos2d.h"
#include "CCCommon.h"
#include "CCFileUtils.h"
#include "CCGeometry.h"
#include "engine_changes/resource/ScriptModuleLoader.h"
#include "CCNode.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#if __has_include("CCLayer.h")
#include "CCLayer.h"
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
static CCLuaEngine::BindingsOpener s_bindingsOpener = NULL;

void CCLuaEngine::setBindingsOpener(BindingsOpener opener)
{
    s_bindingsOpener = opener;
}

// Every script error reported since the start, however it was reported.
static unsigned long s_scriptErrors = 0;
// Where the error of the call that failed last came from, level by level; taken by its report.
static std::string s_traceback;

// "[LUA ERROR] %s" with the message, then the traceback of where it came from, when known.
static void logLuaError(const char* message)
{
    ++s_scriptErrors;
    std::string line = "[LUA ERROR] ";
    line += message ? message : "(error object is not a string)";
    CCLuaLog(line.c_str());
    size_t start = 0;
    while (start < s_traceback.size())
    {
        size_t end = s_traceback.find('\n', start);
        if (end == std::string::npos)
        {
            end = s_traceback.size();
        }
        CCLuaLog(s_traceback.substr(start, end - start).c_str());
        start = end + 1;
    }
    s_traceback.clear();
}

// One level of the traceback, as Lua's own traceback writes it.
static void appendLevel(std::string& out, const lua_Debug& ar)
{
    out += "\n\t";
    out += ar.short_src;
    out += ":";
    if (ar.currentline > 0)
    {
        out += std::to_string(ar.currentline) + ":";
    }
    if (ar.namewhat && *ar.namewhat)
    {
        out += std::string(" in function '") + (ar.name ? ar.name : "?") + "'";
    }
    else if (*ar.what == 'm')
    {
        out += " in main chunk";
    }
    else if (*ar.what == 'C' || *ar.what == 't')
    {
        out += " ?";
    }
    else
    {
        out += std::string(" in function <") + ar.short_src + ":" + std::to_string(ar.linedefined) +
               ">";
    }
}

// The message handler of the calls whose scripts define no "__G__TRACKBACK__": notes the
// levels the error came through (the first twelve and the last ten of a deeper stack, as Lua's
// traceback does) and leaves the error as it was, so the "[LUA ERROR]" line stays the same.
static int noteTraceback(lua_State* L)
{
    const int kFirstLevels = 12;
    const int kLastLevels = 10;
    std::string traceback = "stack traceback:";
    lua_Debug ar;
    lua_Debug probe;
    for (int level = 1; lua_getstack(L, level, &ar); ++level)
    {
        if (level == kFirstLevels + 1 && lua_getstack(L, level + kLastLevels, &probe))
        {
            traceback += "\n\t...";
            // on to the last levels
            int last = level + kLastLevels;
            while (lua_getstack(L, last + 1, &probe))
            {
                ++last;
            }
            level = last - kLastLevels;
            continue;
        }
        lua_getinfo(L, "Snl", &ar);
        appendLevel(traceback, ar);
    }
    s_traceback = traceback;
    return 1;
}

unsigned long CCLuaEngine::scriptErrorCount(void)
{
    return s_scriptErrors;
}

// The step budget of the call from the engine that is running (nested calls share it).
static const int kStepsPerCheck = 10000;
static const unsigned long kHeadroomSteps = 1000000UL;
static unsigned long s_stepLimit = 1000000000UL;
static unsigned long s_stepsTaken = 0;
static int s_callDepth = 0;
// debug.sethook ran since the step counter was last set: a script's hook replaced it
static bool s_stepHookTaken = false;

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
        lua_error(L);
    }
}

// The scripts' debug.sethook, noting that the step counter has to be set again.
static int setHookAndNote(lua_State* L)
{
    s_stepHookTaken = true;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// The step counter stays set for the state's life: outside a call from the engine it does
// nothing, and setting it for each call would make every call dearer.
static void installStepCounter(lua_State* L)
{
    lua_sethook(L, countSteps, LUA_MASKCOUNT, kStepsPerCheck);
    lua_getglobal(L, "debug");
    if (lua_istable(L, -1))
    {
        lua_getfield(L, -1, "sethook");
        lua_pushcclosure(L, setHookAndNote, 1);
        lua_setfield(L, -2, "sethook");
    }
    lua_pop(L, 1);
}

void CCLuaEngine::setScriptStepLimit(unsigned long steps)
{
    s_stepLimit = steps;
}

unsigned long CCLuaEngine::getScriptStepLimit(void)
{
    return s_stepLimit;
}

// Pushes the message handler of a call: the scripts' global "__G__TRACKBACK__", read raw
// through the string the registry keeps under nameRef, when it is a function (true: the
// scripts report the error), else the engine's own under tracebackRef (false: the engine logs
// it, with its traceback). Scripts define it as a plain global, so a raw read finds it, defined
// or redefined at any time; a full read would run the bindings' module lookup on the globals'
// metatable on every call that finds none.
static inline bool pushErrorHandler(lua_State* L, int nameRef, int tracebackRef)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, nameRef);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (lua_type(L, -1) == LUA_TFUNCTION)
    {
        return true;
    }
    lua_pop(L, 1);
    lua_rawgeti(L, LUA_REGISTRYINDEX, tracebackRef);
    return false;
}

// lua_pcall of the function under the numArgs arguments on top of the stack, within the step
// limit, with the message handler right below the function (where it stays). When
// scriptReports, the scripts' handler reports the error, otherwise it is logged. Pops the
// error.
static inline int callWithinStepLimit(lua_State* L, int numArgs, int numResults, bool scriptReports)
{
    if (s_callDepth++ == 0)
    {
        s_stepsTaken = 0;
        if (s_stepHookTaken)
        {
            s_stepHookTaken = false;
            lua_sethook(L, countSteps, LUA_MASKCOUNT, kStepsPerCheck);
        }
    }
    int status = lua_pcall(L, numArgs, numResults, -(numArgs + 2));
    --s_callDepth;

    if (status != 0)
    {
        // a failing "__G__TRACKBACK__" reports nothing itself
        if (!scriptReports || status == LUA_ERRERR)
        {
            logLuaError(lua_tostring(L, -1));
        }
        else
        {
            ++s_scriptErrors;
        }
        lua_pop(L, 1);
    }
    return status;
}

// The value at index as a handler's result: a number, not a text that reads as one (a
// handler returning a string gives 0), or 1/0 for a boolean.
static inline int handlerResult(lua_State* L, int index)
{
    switch (lua_type(L, index))
    {
    case LUA_TNUMBER:
        return (int)lua_tointeger(L, index);
    case LUA_TBOOLEAN:
        return lua_toboolean(L, index) ? 1 : 0;
    default:
        return 0;
    }
}

int CCLuaEngine::callProtected(int numArgs, int numResults)
{
    const bool scriptReports = pushErrorHandler(m_state, m_errorHandlerNameRef, m_tracebackRef);
    lua_insert(m_state, -(numArgs + 2));
    int status = callWithinStepLimit(m_state, numArgs, numResults, scriptReports);
    lua_remove(m_state, status == 0 ? -(numResults + 1) : -1);
    return status;
}

CCLuaEngine* CCLuaEngine::defaultEngine(void)
{
    if (!s_defaultEngine)
    {
        s_defaultEngine = new CCLuaEngine();
        s_defaultEngine->init();
    }
    return s_defaultEngine;
}

CCLuaEngine* CCLuaEngine::installedEngine(void)
{
    return dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
}

CCLuaEngine::CCLuaEngine(void)
    : m_state(NULL)
    , m_errorHandlerNameRef(LUA_NOREF)
    , m_tracebackRef(LUA_NOREF)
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

bool CCLuaEngine::init(void)
{
    m_state = luaL_newstate();
    luaL_openlibs(m_state);
    installStepCounter(m_state);
    // kept as a Lua string, so the calls need not make it anew each time
    lua_pushliteral(m_state, "__G__TRACKBACK__");
    m_errorHandlerNameRef = luaL_ref(m_state, LUA_REGISTRYINDEX);
    lua_pushcfunction(m_state, noteTraceback);
    m_tracebackRef = luaL_ref(m_state, LUA_REGISTRYINDEX);
    if (s_bindingsOpener)
    {
        s_bindingsOpener(m_state);
    }
    else
    {
        tolua_Cocos2d_open(m_state);
    }
    toluafix_open(m_state);
    installScriptFileSource();
    addLuaLoader(scriptModuleLoader);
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
    std::string chunkName = std::string("@") + fullPath;
    int loadStatus = luaL_loadbuffer(m_state, (const char*)data, size, chunkName.c_str());
    delete[] data;
    return runChunk(loadStatus);
}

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
static int layerTouchHandler(CCLayer* pLayer)
{
    CCTouchScriptHandlerEntry* entry = pLayer ? pLayer->getScriptTouchHandlerEntry() : NULL;
    return entry ? entry->getHandler() : 0;
}
#endif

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
    lua_pushfstring(m_state, "%s;%s/?.lua", current ? current : "", path ? path : "");
    lua_setfield(m_state, -3, "path");
    lua_pop(m_state, 2);
}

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

// Out of the handler call's way: its message buffer would widen every call's frame.
static __attribute__((noinline, cold)) int rejectHandler(lua_State* L, int nHandler, int numArgs)
{
    char message[128];
    snprintf(message, sizeof(message), "function refid '%d' does not reference a Lua function",
             nHandler);
    logLuaError(message);
    lua_settop(L, -(numArgs + 3));
    return 0;
}

int CCLuaEngine::executeFunctionByHandler(int nHandler, int numArgs)
{
    // Above the arguments go the message handler, the function and the arguments again: the
    // call needs nothing moved, and one drop clears it all.
    lua_State* L = m_state;
    const bool scriptReports = pushErrorHandler(L, m_errorHandlerNameRef, m_tracebackRef);
    toluafix_get_function_by_refid(L, nHandler);
    if (__builtin_expect(lua_type(L, -1) != LUA_TFUNCTION, 0))
    {
        return rejectHandler(L, nHandler, numArgs);
    }
    for (int i = 0; i < numArgs; ++i)
    {
        lua_pushvalue(L, -(numArgs + 2));
    }
    int result = 0;
    const int status = callWithinStepLimit(L, numArgs, 1, scriptReports);
    if (__builtin_expect(status == 0, 1))
    {
        result = handlerResult(L, -1);
    }
    lua_settop(L, -(numArgs + (status == 0 ? 3 : 2)));
    return result;
}

int CCLuaEngine::executeFunction(int numArgs)
{
    if (callProtected(numArgs, 1) != 0)
    {
        return 0;
    }
    int result = handlerResult(m_state, -1);
    lua_pop(m_state, 1);
    return result;
}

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

void CCLuaEngine::installScriptFileSource(void)
{
    ScriptModuleLoader::FileSource source;
    source.fullPath = [](const std::string& relativeName) {
        return std::string(
            CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(relativeName.c_str()));
    };
    source.readFile = [](const std::string& fullPath, unsigned long* size) {
        // a module missing here is normal: require goes on to the next loader
        CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
        bool notify = fileUtils->isPopupNotify();
        fileUtils->setPopupNotify(false);
        unsigned char* data = fileUtils->getFileData(fullPath.c_str(), "rb", size);
        fileUtils->setPopupNotify(notify);
        return data;
    };
    ScriptModuleLoader::setFileSource(source);
}

int CCLuaEngine::executeUIWindowEvent(int nHandler, int nUIId, int nEvent)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(nUIId);
    pushInt(nEvent);
    return executeFunctionByHandler(nHandler, 2);
}

int CCLuaEngine::executeUIGuideEvent(int nHandler)
{
    if (!nHandler)
        return 0;
    cleanStack();
    return executeFunctionByHandler(nHandler, 0);
}

int CCLuaEngine::executeButtonTapEvent(int nHandler, CCNode* pButton, int nEvent)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(pButton ? pButton->getTag() : 0);
    pushInt(nEvent);
    return executeFunctionByHandler(nHandler, 2);
}

int CCLuaEngine::executePanelCheckedEvent(int nHandler, CCNode* pCheckedNode, bool bSame)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(pCheckedNode ? pCheckedNode->getTag() : 0);
    pushBoolean(bSame);
    return executeFunctionByHandler(nHandler, 2);
}

int CCLuaEngine::executePageChangeEvent(int nHandler, int nCurrentPage, int nMaxPage)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(nCurrentPage);
    pushInt(nMaxPage);
    return executeFunctionByHandler(nHandler, 2);
}

int CCLuaEngine::executeTouchLabelTapEvent(int nHandler, CCNode* pLabel, int nEvent,
                                           const char* pszLink)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(pLabel ? pLabel->getTag() : 0);
    pushInt(nEvent);
    pushString(pszLink ? pszLink : "");
    return executeFunctionByHandler(nHandler, 3);
}

int CCLuaEngine::executePlatformEvent(int nHandler, int nCode, const char* pszText,
                                      const char* pszData)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(nCode);
    pushString(pszText);
    pushString(pszData);
    return executeFunctionByHandler(nHandler, 3);
}

int CCLuaEngine::executeTextInputEvent(int nHandler, const char* pszText)
{
    return executeFunctionWithStringData(nHandler, pszText);
}

int CCLuaEngine::executeMapObjectChangeEvent(int nHandler, int nEvent, int nId)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(nEvent);
    pushInt(nId);
    return executeFunctionByHandler(nHandler, 2);
}

int CCLuaEngine::executeMapObjectReleaseEvent(CCObject* pMapObject, int nHandler)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushEmptiedBox(pMapObject, "MapObject");
    return executeFunctionByHandler(nHandler, 1);
}

void CCLuaEngine::pushEmptiedBox(CCObject* pObject, const char* typeName)
{
    if (!pObject)
    {
        lua_pushnil(m_state);
        return;
    }
    toluafix_push_ubox_table(m_state, typeName);
    if (lua_istable(m_state, -1))
    {
        lua_pushlightuserdata(m_state, pObject);
        lua_rawget(m_state, -2);
        lua_remove(m_state, -2);
    }
    else
    {
        lua_pop(m_state, 1);
        lua_pushnil(m_state);
    }
    // the box, if any, is on top; the object's record empties it
    removeScriptObjectByCCObject(pObject);
}

int CCLuaEngine::executeMapObjectPositionEvent(CCObject* pMapObject, int nHandler,
                                               const CCPoint* pPosition)
{
    // without a position there are no coordinates to hand over
    if (!nHandler || !pPosition)
        return 0;
    cleanStack();
    pushCCObject(pMapObject, "MapObject");
    pushFloat(pPosition->x);
    pushFloat(pPosition->y);
    return executeFunctionByHandler(nHandler, 3);
}

int CCLuaEngine::executeFrameChangeEvent(int nHandler, const CCPoint* pPoint)
{
    // without a point there are no values to hand over
    if (!nHandler || !pPoint)
        return 0;
    cleanStack();
    pushFloat(pPoint->x);
    pushFloat(pPoint->y);
    return executeFunctionByHandler(nHandler, 2);
}

int CCLuaEngine::executeFrameEvent(int nHandler, int nFrameIndex)
{
    return executeFunctionWithIntegerData(nHandler, nFrameIndex);
}

int CCLuaEngine::executeNetPacketHandler(int nHandler, int nPacketId)
{
    return executeFunctionWithIntegerData(nHandler, nPacketId);
}

int CCLuaEngine::executeConnStateHandler(int nHandler, int nState)
{
    return executeFunctionWithIntegerData(nHandler, nState);
}

int CCLuaEngine::executePacketIdHandler(int nHandler)
{
    if (!nHandler)
        return 0;
    cleanStack();
    return executeFunctionByHandler(nHandler, 0);
}

int CCLuaEngine::executeAsyncTextureEvent(int nHandler, int nLoaded, int nPending)
{
    if (!nHandler)
        return 0;
    cleanStack();
    pushInt(nLoaded);
    pushInt(nPending);
    return executeFunctionByHandler(nHandler, 2);
}

NS_CC_END
