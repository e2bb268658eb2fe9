#include "ui/UIScriptEvents.h"

#include "CCLuaEngine.h"
#include "ui/GameButton.h"
#include "ui/GameTouchLabel.h"
#include "ui/UILayer.h"
#include "ui/UIWindow.h"

USING_NS_CC;

namespace QZRM {

namespace {

int windowHandler(CCNode* node)
{
    UIWindow* window = dynamic_cast<UIWindow*>(node);
    return window ? window->getUIScriptHandler() : 0;
}

int windowId(CCNode* node)
{
    UIWindow* window = dynamic_cast<UIWindow*>(node);
    return window ? window->getUIId() : 0;
}

int guideHandler(CCNode* node)
{
    UILayer* layer = dynamic_cast<UILayer*>(node);
    return layer ? layer->getUIGuideScriptHandler() : 0;
}

int buttonTapHandler(CCNode* node)
{
    GameButton* button = dynamic_cast<GameButton*>(node);
    return button ? button->getScriptTapHandler() : 0;
}

const char* touchLabelLink(CCNode* node)
{
    GameTouchLabel* label = dynamic_cast<GameTouchLabel*>(node);
    return label ? label->getLinkString() : NULL;
}

} // namespace

void UIScriptEvents::install()
{
    static bool installed = false;
    if (installed)
    {
        return;
    }
    installed = true;
    CCLuaEngine::UIEventSource source;
    source.windowHandler = windowHandler;
    source.windowId = windowId;
    source.guideHandler = guideHandler;
    source.buttonTapHandler = buttonTapHandler;
    source.touchLabelTapHandler = GameTouchLabel::getScriptTapHandler;
    source.touchLabelLink = touchLabelLink;
    CCLuaEngine::setUIEventSource(source);
}

CCLuaEngine* UIScriptEvents::luaEngine()
{
    install();
    return dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
}

CCLuaEngine* UIScriptEvents::engineFor(ccScriptType nodeScriptType)
{
    return nodeScriptType == kScriptTypeNone ? NULL : luaEngine();
}

void UIScriptEvents::releaseHandler(int& handler)
{
    if (!handler)
    {
        return;
    }
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (engine)
    {
        engine->removeScriptHandler(handler);
    }
    handler = 0;
}

} // namespace QZRM
