#ifndef __SCRIPT_SUPPORT_H__
#define __SCRIPT_SUPPORT_H__

#include "CCObject.h"
#include "ccTypes.h"

NS_CC_BEGIN

class CCTimer;
class CCLayer;
class CCMenuItem;
class CCNotificationCenter;
class CCCallFunc;
class CCNode;
class CCTouch;
class CCSet;

enum ccScriptType {
    kScriptTypeNone = 0,
    kScriptTypeLua,
    kScriptTypeJavascript
};

/** A script handler id together with an id of its own registration. */
class CC_DLL CCScriptHandlerEntry : public CCObject
{
public:
    static CCScriptHandlerEntry* create(int nHandler);
    ~CCScriptHandlerEntry(void);

    int getHandler(void) { return m_nHandler; }
    int getEntryId(void) { return m_nEntryId; }

protected:
    CCScriptHandlerEntry(int nHandler);

    int m_nHandler;
    int m_nEntryId;
};

/** A script function the scheduler calls: its timer, paused state and removal mark. */
class CC_DLL CCSchedulerScriptHandlerEntry : public CCScriptHandlerEntry
{
public:
    static CCSchedulerScriptHandlerEntry* create(int nHandler, float fInterval, bool bPaused);
    ~CCSchedulerScriptHandlerEntry(void);

    CCTimer* getTimer(void) { return m_pTimer; }
    bool isPaused(void) { return m_bPaused; }
    void markedForDeletion(void) { m_bMarkedForDeletion = true; }
    bool isMarkedForDeletion(void) { return m_bMarkedForDeletion; }

private:
    CCSchedulerScriptHandlerEntry(int nHandler);
    bool init(float fInterval, bool bPaused);

    CCTimer* m_pTimer;
    bool m_bPaused;
    bool m_bMarkedForDeletion;
};

/** A layer's script touch handler and how it wants touches. */
class CC_DLL CCTouchScriptHandlerEntry : public CCScriptHandlerEntry
{
public:
    static CCTouchScriptHandlerEntry* create(int nHandler, bool bIsMultiTouches, int nPriority,
                                             bool bSwallowsTouches);
    ~CCTouchScriptHandlerEntry(void);

    bool isMultiTouches(void) { return m_bIsMultiTouches; }
    int getPriority(void) { return m_nPriority; }
    bool getSwallowsTouches(void) { return m_bSwallowsTouches; }

private:
    CCTouchScriptHandlerEntry(int nHandler);
    bool init(bool bIsMultiTouches, int nPriority, bool bSwallowsTouches);

    bool m_bIsMultiTouches;
    int m_nPriority;
    bool m_bSwallowsTouches;
};

/** What the engine asks of a script host (the Lua engine implements it). */
class CC_DLL CCScriptEngineProtocol : public CCObject
{
public:
    virtual ~CCScriptEngineProtocol() {}

    virtual ccScriptType getScriptType() { return kScriptTypeNone; }

    /** The object is going away: drop the script's reference to it. */
    virtual void removeScriptObjectByCCObject(CCObject* pObj) = 0;

    /** Releases a handler id the scripts registered. */
    virtual void removeScriptHandler(int nHandler) {}

    /** Runs a chunk of script text; 0 on success. */
    virtual int executeString(const char* codes) = 0;
    virtual int executeScriptFile(const char* filename) = 0;
    virtual int executeGlobalFunction(const char* functionName) = 0;

    /** A node event (kCCNodeOnEnter ...) for the node's handler. */
    virtual int executeNodeEvent(CCNode* pNode, int nAction) = 0;
    virtual int executeMenuItemEvent(CCMenuItem* pMenuItem) = 0;
    virtual int executeNotificationEvent(CCNotificationCenter* pNotificationCenter,
                                         const char* pszName) = 0;
    virtual int executeCallFuncActionEvent(CCCallFunc* pAction, CCObject* pTarget = NULL) = 0;
    /** A scheduled script function, with the delta time (and the node whose update it is). */
    virtual int executeSchedule(int nHandler, float dt, CCNode* pNode = NULL) = 0;
    virtual int executeLayerTouchesEvent(CCLayer* pLayer, int eventType, CCSet* pTouches) = 0;
    virtual int executeLayerTouchEvent(CCLayer* pLayer, int eventType, CCTouch* pTouch) = 0;
};

/** Holds the current script engine (none by default). */
class CC_DLL CCScriptEngineManager
{
public:
    ~CCScriptEngineManager(void);

    CCScriptEngineProtocol* getScriptEngine(void) { return m_pScriptEngine; }
    /** Takes the engine, releasing the previous one. */
    void setScriptEngine(CCScriptEngineProtocol* pScriptEngine);
    void removeScriptEngine(void);

    static CCScriptEngineManager* sharedManager(void);
    static void purgeSharedManager(void);

private:
    CCScriptEngineManager(void)
        : m_pScriptEngine(NULL)
    {}

    CCScriptEngineProtocol* m_pScriptEngine;
};

NS_CC_END

#endif
