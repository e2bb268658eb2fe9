#ifndef TESTS_ENGINE_SUPPORT_RECORDINGSCRIPTENGINE_H
#define TESTS_ENGINE_SUPPORT_RECORDINGSCRIPTENGINE_H

#include <vector>
#include "cocos2d.h"

namespace enginetest {

// A script engine without a language: it records the handlers the engine calls and gives
// back, and claims a layer's touch at its start, as a script handler returning true does.
class RecordingScriptEngine : public cocos2d::CCScriptEngineProtocol
{
public:
    std::vector<int> removed;    // handlers given back
    std::vector<int> nodeEvents; // the actions (kCCNodeOnEnter ...) of node events
    std::vector<int> scheduled;  // handlers of scheduled script functions, once a call

    virtual void removeScriptObjectByCCObject(cocos2d::CCObject* pObj);
    virtual void removeScriptHandler(int nHandler);
    virtual int executeString(const char* codes);
    virtual int executeScriptFile(const char* filename);
    virtual int executeGlobalFunction(const char* functionName);
    virtual int executeNodeEvent(cocos2d::CCNode* pNode, int nAction);
    virtual int executeMenuItemEvent(cocos2d::CCMenuItem* pMenuItem);
    virtual int executeNotificationEvent(cocos2d::CCNotificationCenter* pNotificationCenter,
                                         const char* pszName);
    virtual int executeCallFuncActionEvent(cocos2d::CCCallFunc* pAction,
                                           cocos2d::CCObject* pTarget);
    virtual int executeSchedule(int nHandler, float dt, cocos2d::CCNode* pNode);
    virtual int executeLayerTouchesEvent(cocos2d::CCLayer* pLayer, int eventType,
                                         cocos2d::CCSet* pTouches);
    virtual int executeLayerTouchEvent(cocos2d::CCLayer* pLayer, int eventType,
                                       cocos2d::CCTouch* pTouch);
};

} // namespace enginetest

#endif
