/*
 * Stands in for a script engine by returning at once from each callback: given-back handlers, node
 * event actions and scheduled handlers are appended to public vectors in call order, while the
 * other callbacks leave no trace.
 */
#include "engine/support/RecordingScriptEngine.h"

USING_NS_CC;

namespace enginetest {

void RecordingScriptEngine::removeScriptObjectByCCObject(CCObject* pObj) {}

void RecordingScriptEngine::removeScriptHandler(int nHandler)
{
    removed.push_back(nHandler);
}

int RecordingScriptEngine::executeString(const char* codes)
{
    return 0;
}
int RecordingScriptEngine::executeScriptFile(const char* filename)
{
    return 0;
}
int RecordingScriptEngine::executeGlobalFunction(const char* functionName)
{
    return 0;
}

int RecordingScriptEngine::executeNodeEvent(CCNode* pNode, int nAction)
{
    nodeEvents.push_back(nAction);
    return 0;
}

int RecordingScriptEngine::executeMenuItemEvent(CCMenuItem* pMenuItem)
{
    return 0;
}

int RecordingScriptEngine::executeNotificationEvent(CCNotificationCenter* pNotificationCenter,
                                                    const char* pszName)
{
    return 0;
}

int RecordingScriptEngine::executeCallFuncActionEvent(CCCallFunc* pAction, CCObject* pTarget)
{
    return 0;
}

int RecordingScriptEngine::executeSchedule(int nHandler, float dt, CCNode* pNode)
{
    // Only the handler is kept, not dt or the node, so a handler called on three ticks appears
    // three times.
    scheduled.push_back(nHandler);
    return 0;
}

int RecordingScriptEngine::executeLayerTouchesEvent(CCLayer* pLayer, int eventType, CCSet* pTouches)
{
    return 0;
}

int RecordingScriptEngine::executeLayerTouchEvent(CCLayer* pLayer, int eventType, CCTouch* pTouch)
{
    // The comparison gives 1 for CCTOUCHBEGAN and 0 for moved, ended or cancelled touches.
    return eventType == CCTOUCHBEGAN;
}

} // namespace enginetest
