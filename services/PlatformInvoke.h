#ifndef SERVICES_PLATFORMINVOKE_H
#define SERVICES_PLATFORMINVOKE_H

#include <mutex>
#include <string>
#include <vector>

#include "CCNode.h"

namespace QZRM {

class PlatformBridge;

// One event from the platform to the scripts: a code and two texts.
struct PlatformEvent
{
    int code;
    std::string text;
    std::string data;
};

// The node that carries calls between the scripts and the host platform. Scripts call
// scriptInvokePlatform with a code and two texts and ask for the device description and the
// login information; the work is the installed PlatformBridge's. The other way, native code
// on any thread posts platform events into a queue that the node's per-frame update hands,
// oldest first, to the one Lua handler. It sits in the root scene so its update runs with it.
class PlatformInvoke : public cocos2d::CCNode
{
public:
    // Codes of scriptInvokePlatform.
    enum InvokeCode {
        kOpenURL = 1,
        kPay = 3,
        kLogin = 4,
        kShare = 22,
        kAnimationFolder = 2001,
    };
    // Codes of the platform events.
    enum EventCode {
        kChatMessageDeleteEvent = 8,
        kLogoutEvent = 888,
    };

    virtual ~PlatformInvoke();

    // Deletes the node and clears the singleton slot; called by the root scene's destructor
    // once the scene's children are gone.
    static void purge();

    // The back end the calls go to (not owned); without one they do nothing and the texts are
    // empty.
    static void setPlatformBridge(PlatformBridge* bridge);

    // Code 2001 chooses the animation folder here; every call, 2001 included, then goes to
    // the back end.
    void scriptInvokePlatform(int code, const char* text, const char* data);

    // Releases the current handler and keeps the new one.
    void registerPlatformInvokeScriptHandler(int handler);
    void unregisterScriptHandler();
    int getScriptHandler() const { return m_nScriptHandler; }

    // Any thread. Both texts are copied; a null text counts as empty.
    void postPlatformEvent(int code, const char* text, const char* data);
    size_t pendingEventCount();

    std::string getPlatformInfo();
    std::string getSDKInfo();

    // The per-frame update: dispatchPendingEvents.
    virtual void update(float dt);
    // With a handler registered, takes every queued event and hands each, oldest first, to the
    // handler. The queue is released before the first handler call, so a handler may post
    // (its events wait for the next frame). Without a handler the events stay queued; without
    // a Lua engine they are dropped.
    void dispatchPendingEvents();

    // The animation folder selector that the animation cache reads at each load: -1 until code
    // 2001 sets it, 0 for "animate2/", any other value for "animate/".
    static void setAnimationFolderSelector(int selector);
    static int animationFolderSelector();
    static const char* animationFolder();

private:
    friend PlatformInvoke* sharedPlatformInvoke();
    PlatformInvoke();

    int m_nScriptHandler;
    std::mutex m_eventMutex;
    std::vector<PlatformEvent> m_events;
};

// The node, created on first use with its update scheduled. The slot keeps the creation
// reference, so the node lives until purge.
PlatformInvoke* sharedPlatformInvoke();

} // namespace QZRM

#endif
