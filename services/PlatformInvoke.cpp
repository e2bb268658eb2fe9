/*
 * Passes script calls straight to the installed back end on the caller's thread, and collects
 * platform events for the one Lua handler. Posted events wait in a vector until the node's update
 * drains it. The node, the back end and the folder selector are file statics used without a lock;
 * the mutex guards just the event queue, the part that other threads reach.
 */
#include "services/PlatformInvoke.h"

#include <cstring>

#include "CCLuaEngine.h"
#include "services/PlatformBridge.h"
#include "services/PlatformSettings.h"

USING_NS_CC;

namespace QZRM {

namespace {

PlatformInvoke* s_pPlatformInvoke = NULL;
PlatformBridge* s_pPlatformBridge = NULL;
// Kept outside the node, so the last choice survives a purge and holds for the next node.
int s_nAnimationFolderSelector = -1;

const char* const kDefaultAnimationFolder = "animate/";
const char* const kAlternativeAnimationFolder = "animate2/";

} // namespace

PlatformInvoke::PlatformInvoke()
    : m_nScriptHandler(0)
{}

PlatformInvoke::~PlatformInvoke()
{
    unregisterScriptHandler();
}

PlatformInvoke* sharedPlatformInvoke()
{
    if (!s_pPlatformInvoke)
    {
        s_pPlatformInvoke = new PlatformInvoke();
        s_pPlatformInvoke->scheduleUpdate();
    }
    return s_pPlatformInvoke;
}

void PlatformInvoke::purge()
{
    if (s_pPlatformInvoke)
    {
        PlatformInvoke* node = s_pPlatformInvoke;
        // Emptied before the release, so a sharedPlatformInvoke call made during destruction
        // creates a new node instead of returning the dying one.
        s_pPlatformInvoke = NULL;
        node->release();
    }
}

void PlatformInvoke::setPlatformBridge(PlatformBridge* bridge)
{
    s_pPlatformBridge = bridge;
}

void PlatformInvoke::scriptInvokePlatform(int code, const char* text, const char* data)
{
    if (code == kAnimationFolder && text)
    {
        // Text "1" stores 0, which animationFolder turns into "animate2/"; other text, the empty
        // one included, stores 1 and gives "animate/". A null text leaves the selector as it was.
        setAnimationFolderSelector(std::strcmp(text, "1") == 0 ? 0 : 1);
    }
    if (s_pPlatformBridge)
    {
        s_pPlatformBridge->invoke(code, text, data);
    }
}

void PlatformInvoke::registerPlatformInvokeScriptHandler(int handler)
{
    unregisterScriptHandler();
    m_nScriptHandler = handler;
}

void PlatformInvoke::unregisterScriptHandler()
{
    // Zero stands for "no handler", so a repeated call, or the destructor after an explicit one,
    // releases nothing twice.
    if (m_nScriptHandler == 0)
    {
        return;
    }
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (engine)
    {
        engine->removeScriptHandler(m_nScriptHandler);
    }
    m_nScriptHandler = 0;
}

void PlatformInvoke::postPlatformEvent(int code, const char* text, const char* data)
{
    // The texts are copied before the lock is taken, which keeps the posting thread's hold on the
    // queue short.
    PlatformEvent event;
    event.code = code;
    event.text = text ? text : "";
    event.data = data ? data : "";
    std::lock_guard<std::mutex> lock(m_eventMutex);
    m_events.push_back(event);
}

size_t PlatformInvoke::pendingEventCount()
{
    std::lock_guard<std::mutex> lock(m_eventMutex);
    return m_events.size();
}

std::string PlatformInvoke::getPlatformInfo()
{
    if (!s_pPlatformBridge)
    {
        return std::string();
    }
    // The host text is a temporary that lives until this call returns, so the back end must not
    // keep the pointer.
    return s_pPlatformBridge->getPlatformInfo(
        PlatformSettings::shared()->networkProbeHost().c_str());
}

std::string PlatformInvoke::getSDKInfo()
{
    return s_pPlatformBridge ? s_pPlatformBridge->getSDKInfo() : std::string();
}

void PlatformInvoke::update(float dt)
{
    dispatchPendingEvents();
}

void PlatformInvoke::dispatchPendingEvents()
{
    if (m_nScriptHandler == 0)
    {
        return;
    }
    std::vector<PlatformEvent> batch;
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        // The swap empties the queue in one step. The mutex is not recursive: a handler that
        // posted while it was held would lock it twice on one thread.
        batch.swap(m_events);
    }
    for (size_t i = 0; i < batch.size(); ++i)
    {
        // looked up per event: a handler may register another handler, or end the engine
        CCLuaEngine* engine = CCLuaEngine::installedEngine();
        if (engine)
        {
            // The handler number is read for each event too: if the first of three events
            // registers another handler, the other two go to that one.
            engine->executePlatformEvent(m_nScriptHandler, batch[i].code, batch[i].text.c_str(),
                                         batch[i].data.c_str());
        }
    }
}

void PlatformInvoke::setAnimationFolderSelector(int selector)
{
    s_nAnimationFolderSelector = selector;
}

int PlatformInvoke::animationFolderSelector()
{
    return s_nAnimationFolderSelector;
}

const char* PlatformInvoke::animationFolder()
{
    return s_nAnimationFolderSelector == 0 ? kAlternativeAnimationFolder : kDefaultAnimationFolder;
}

} // namespace QZRM
