/*
 * A layer that owns two script handlers, one for window events and one for the keyboard, and gives
 * them back when replaced or destroyed. raiseEvent forwards a window event with the window's id to
 * Lua.
 */
#include "ui/UIWindow.h"

#include "CCLuaEngine.h"
#include "ui/UIScriptEvents.h"

USING_NS_CC;

namespace QZRM {

UIWindow::UIWindow(int uiId)
    : m_nUIId(uiId)
    , m_nUIHandler(0)
    , m_nKeyboardHandler(0)
{}

UIWindow* UIWindow::create(int uiId)
{
    UIWindow* window = new UIWindow(uiId);
    window->autorelease();
    return window;
}

UIWindow::~UIWindow()
{
    cleanup();
    unregisterUIScriptHandler();
    if (m_nKeyboardHandler >= 1)
    {
        UIScriptEvents::releaseHandler(m_nKeyboardHandler);
    }
}

void UIWindow::registerUIScriptHandler(int handler)
{
    unregisterUIScriptHandler();
    m_nUIHandler = handler;
}

void UIWindow::unregisterUIScriptHandler()
{
    UIScriptEvents::releaseHandler(m_nUIHandler);
}

void UIWindow::registerScriptKeyBoardEventHandler(int handler)
{
    // as every other handler, a new one gives the previous one back
    if (m_nKeyboardHandler >= 1 && m_nKeyboardHandler != handler)
    {
        // Registering the same id again skips this, or the handler about to be stored would be
        // released.
        UIScriptEvents::releaseHandler(m_nKeyboardHandler);
    }
    m_nKeyboardHandler = handler;
    CCLog("UIWindow::registerScriptKeyBoardEventHandler(%d)", handler);
}

void UIWindow::addChild(CCNode* child)
{
    // The tag is looked up on each call, so once the tagged child is removed, the next one added
    // here takes the tag.
    if (!getChildByTag(kFirstChildTag))
    {
        CCLayer::addChild(child, 0, kFirstChildTag);
    }
    else
    {
        CCLayer::addChild(child);
    }
}

void UIWindow::raiseEvent(Event event)
{
    CCLuaEngine* engine = UIScriptEvents::engineFor(m_eScriptType);
    if (engine && m_nUIHandler)
    {
        engine->executeUIWindowEvent(m_nUIHandler, m_nUIId, event);
    }
}

} // namespace QZRM
