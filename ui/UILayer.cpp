/*
 * Keeps an ordered stack of windows, the last entry on top, and mirrors it into the layer's
 * children. Opening, closing and replacing change the stack and raise the window events, then call
 * showTop and notifyGuide. Window handlers run in the middle of this and may change the stack
 * themselves, so the code looks at the stack again after kCovered and kClosed. showTop puts the
 * top window in place at once and marks the layer dirty; the next visit draws the lower windows
 * into a snapshot beneath it.
 */
#include "ui/UILayer.h"

#include "CCArray.h"
#include "CCDirector.h"
#include "CCLuaEngine.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "ui/UIClipRects.h"
#include "ui/UIScriptEvents.h"
#include "ui/UIWindow.h"

USING_NS_CC;

namespace QZRM {

static UILayer* s_pUILayer = NULL;

UILayer::UILayer()
    : m_pWindows(NULL)
    , m_bDirty(false)
    , m_pFaceCover(NULL)
    , m_pGuideLayer(NULL)
    , m_nGuideHandler(0)
    , m_nBackKeyHandler(0)
{}

UILayer::~UILayer()
{
    // the slot must not name a destroyed layer; the next call builds a new one
    if (s_pUILayer == this)
    {
        s_pUILayer = NULL;
    }
    CC_SAFE_RELEASE(m_pWindows);
    CC_SAFE_RELEASE(m_pFaceCover);
    CC_SAFE_RELEASE(m_pGuideLayer);
    removeAllChildrenWithCleanup(true);
    clearClipRects();
    unregisterUIGuideScriptHandler();
    UIScriptEvents::releaseHandler(m_nBackKeyHandler);
}

UILayer* UILayer::sharedUILayer()
{
    // The new layer is autoreleased, so the first caller must give it a parent before the pool
    // drains; otherwise it dies and its destructor empties the slot.
    if (!s_pUILayer)
    {
        UILayer* layer = new UILayer();
        if (!layer->init())
        {
            delete layer;
            return NULL;
        }
        layer->autorelease();
        s_pUILayer = layer;
    }
    return s_pUILayer;
}

bool UILayer::init()
{
    if (!CCLayer::init())
    {
        return false;
    }
    m_pWindows = new CCArray();
    m_pWindows->init();
    initClipRects();
    m_pGuideLayer = CCNode::create();
    // create() returns autoreleased nodes. The layer holds its own references because showTop and
    // resetChildren keep detaching the overlays.
    m_pGuideLayer->retain();
    m_pFaceCover = CCNode::create();
    m_pFaceCover->retain();
    setKeypadEnabled(true);
    return true;
}

void UILayer::keyBackClicked()
{
    CCDirector::sharedDirector()->end();
}

bool UILayer::refuses(UIWindow* window, const char* operation)
{
    if (!window)
    {
        CCLog("UILayer::%s: no window", operation);
        return true;
    }
    if (m_pWindows->containsObject(window))
    {
        CCLog("UILayer::%s: window %d is open already", operation, window->getUIId());
        return true;
    }
    return false;
}

void UILayer::addGameUI(UIWindow* window)
{
    if (refuses(window, "addGameUI"))
    {
        return;
    }
    // Held across the event: the covered window's handler runs before the stack has a reference to
    // the new one.
    window->retain();
    if (UIWindow* covered = getCurrentUI())
    {
        // The handler may close this very window, which must survive until raiseEvent returns.
        covered->retain();
        covered->raiseEvent(UIWindow::kCovered);
        covered->release();
    }
    // the covered window's handler may have opened this window already
    if (!m_pWindows->containsObject(window))
    {
        m_pWindows->addObject(window);
    }
    window->release();
    showTop();
    notifyGuide();
}

void UILayer::closeWindow(UIWindow* window)
{
    // Off the stack before its handler runs: a handler that closes or opens windows works on
    // the stack without it.
    window->retain();
    m_pWindows->removeObject(window);
    window->raiseEvent(UIWindow::kClosed);
    // The handler may have opened the same window again; it is in use then and must not be cleaned
    // up.
    if (!m_pWindows->containsObject(window))
    {
        if (window->getParent() == this)
        {
            removeChild(window, true);
        }
        else
        {
            // showTop detaches windows without cleanup, so one that is no child now still has
            // actions and timers to stop.
            window->cleanup();
        }
    }
    window->release();
}

void UILayer::closeGameUI()
{
    UIWindow* top = getCurrentUI();
    if (!top)
    {
        return;
    }
    const unsigned int count = m_pWindows->count();
    // With windows A, B and C the count is 3 and index 1 is B. The reference keeps B's address
    // from being reused before the comparison below.
    UIWindow* below = count >= 2 ? (UIWindow*)m_pWindows->objectAtIndex(count - 2) : NULL;
    CC_SAFE_RETAIN(below);
    closeWindow(top);
    UIWindow* next = getCurrentUI();
    showTop();
    // Told only if the closing handler left the same window on top; a window that handler opened
    // gets no such event.
    if (next && next == below)
    {
        next->raiseEvent(UIWindow::kOnTopAgain);
    }
    CC_SAFE_RELEASE(below);
    notifyGuide();
}

void UILayer::closeAllUIs()
{
    removeAllChildrenWithCleanup(false);
    // the windows open now, top first; windows their handlers open stay open
    CCArray* closing = CCArray::createWithArray(m_pWindows);
    CCObject* object = NULL;
    CCARRAY_FOREACH_REVERSE(closing, object)
    {
        UIWindow* window = (UIWindow*)object;
        // A handler run earlier in this loop may have closed this window already; it must not get
        // kClosed twice.
        if (m_pWindows->containsObject(window))
        {
            closeWindow(window);
        }
    }
    showTop();
    notifyGuide();
}

void UILayer::changeGameUI(UIWindow* window)
{
    if (refuses(window, "changeGameUI"))
    {
        return;
    }
    window->retain();
    if (UIWindow* top = getCurrentUI())
    {
        closeWindow(top);
    }
    if (!m_pWindows->containsObject(window))
    {
        m_pWindows->addObject(window);
    }
    window->release();
    showTop();
    notifyGuide();
}

void UILayer::showTop()
{
    // Without cleanup, so that windows and overlays keep their actions and timers while detached.
    removeAllChildrenWithCleanup(false);
    if (UIWindow* top = getCurrentUI())
    {
        m_bDirty = true;
        addChild(top);
    }
    // Added last and in this order: at equal z order the cover draws above the window and the
    // guide layer above the cover.
    addChild(m_pFaceCover);
    addChild(m_pGuideLayer);
}

bool UILayer::isContainerUIById(int uiId)
{
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pWindows, object)
    {
        if (((UIWindow*)object)->getUIId() == uiId)
        {
            return true;
        }
    }
    return false;
}

UIWindow* UILayer::getCurrentUI()
{
    return m_pWindows->count() ? (UIWindow*)m_pWindows->lastObject() : NULL;
}

unsigned int UILayer::getUICount()
{
    return m_pWindows->count();
}

void UILayer::registerUIGuideScriptHandler(int handler)
{
    // The earlier handler goes back to the engine before its id is overwritten.
    unregisterUIGuideScriptHandler();
    m_nGuideHandler = handler;
}

void UILayer::unregisterUIGuideScriptHandler()
{
    UIScriptEvents::releaseHandler(m_nGuideHandler);
}

void UILayer::registerAndroidBackKeyHandler(int handler)
{
    UIScriptEvents::releaseHandler(m_nBackKeyHandler);
    m_nBackKeyHandler = handler;
}

void UILayer::notifyGuide()
{
    // The layer is made before the Lua engine runs, so its own script type says nothing.
    CCLuaEngine* engine = m_nGuideHandler ? UIScriptEvents::luaEngine() : NULL;
    if (engine)
    {
        engine->executeUIGuideEvent(m_nGuideHandler);
    }
}

void UILayer::visit()
{
    // Several stack changes between two frames cost one rebuild.
    if (m_bDirty)
    {
        resetChildren();
        m_bDirty = false;
    }
    CCLayer::visit();
}

void UILayer::resetChildren()
{
    CCLog("reset uilayer");
    removeAllChildrenWithCleanup(false);
    // Goes in first and so lies under the top window.
    if (CCSprite* snapshot = renderLowerWindows())
    {
        addChild(snapshot);
    }
    if (UIWindow* top = getCurrentUI())
    {
        addChild(top);
    }
    addChild(m_pFaceCover);
    addChild(m_pGuideLayer);
}

CCSprite* UILayer::renderLowerWindows()
{
    const unsigned int count = m_pWindows->count();
    if (count < 2)
    {
        return NULL;
    }
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    CCRenderTexture* target = CCRenderTexture::create((int)window.width, (int)window.height,
                                                      kCCTexture2DPixelFormat_RGBA8888);
    if (!target)
    {
        return NULL;
    }
    target->beginWithClear(0, 0, 0, 0);
    // scissor rectangles now address the texture's pixels
    setClipInPoints(false);
    // Stops short of the top: with three windows, 0 and then 1 are drawn.
    for (unsigned int i = 0; i + 1 < count; ++i)
    {
        ((UIWindow*)m_pWindows->objectAtIndex(i))->visit();
    }
    setClipInPoints(true);
    target->end();

    // The sprite keeps the texture alive after the autoreleased target is gone.
    CCSprite* snapshot = CCSprite::createWithTexture(target->getSprite()->getTexture());
    // A render texture's rows run bottom up, the reverse of a loaded picture's.
    snapshot->setFlipY(true);
    snapshot->setAnchorPoint(CCPointZero);
    ccBlendFunc blend = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    snapshot->setBlendFunc(blend);
    return snapshot;
}

} // namespace QZRM
