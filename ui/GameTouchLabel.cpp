/*
 * Makes a node tappable and reports taps to a script together with a link string. The node given
 * to setLabel becomes the child and sets the touch box; a press on it claims the touch, and a
 * release still on it calls the handler. One handler serves all labels, so the script tells links
 * apart by the label and string it receives.
 */
#include "ui/GameTouchLabel.h"

#include "CCDirector.h"
#include "CCLuaEngine.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ui/GameUI.h"
#include "ui/UIScriptEvents.h"
#include "ui/UISettings.h"

USING_NS_CC;

namespace QZRM {

static int s_tapHandler = 0;

GameTouchLabel::GameTouchLabel()
    : m_pLabel(NULL)
    , m_bPressed(false)
{}

GameTouchLabel::~GameTouchLabel()
{
    CC_SAFE_RELEASE(m_pLabel);
}

GameTouchLabel* GameTouchLabel::create()
{
    GameTouchLabel* label = new GameTouchLabel();
    if (label->init())
    {
        label->autorelease();
        return label;
    }
    delete label;
    return NULL;
}

bool GameTouchLabel::init()
{
    setTouchEnabled(true);
    return true;
}

void GameTouchLabel::setLabel(CCNode* label)
{
    if (!label || label == m_pLabel)
    {
        return;
    }
    if (m_pLabel)
    {
        removeChild(m_pLabel, true);
    }
    // A reference besides the parent's, so m_pLabel stays valid even if the child is removed
    // elsewhere.
    label->retain();
    CC_SAFE_RELEASE(m_pLabel);
    m_pLabel = label;
    // hits tests this box, which is taken once: a label that changes size later must be set in a
    // new node or resized here.
    setContentSize(label->getContentSize());
    addChild(label);
}

void GameTouchLabel::setLinkString(const char* link)
{
    m_linkString = link ? link : "";
}

void GameTouchLabel::registerScriptTapHandler(int handler)
{
    unregisterScriptTapHandler();
    s_tapHandler = handler;
}

void GameTouchLabel::unregisterScriptTapHandler()
{
    UIScriptEvents::releaseHandler(s_tapHandler);
}

int GameTouchLabel::getScriptTapHandler()
{
    return s_tapHandler;
}

void GameTouchLabel::registerWithTouchDispatcher()
{
    // Priority 1 comes after delegates at 0, such as GameTextField; true swallows a claimed touch,
    // so later delegates do not get it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool GameTouchLabel::hits(CCTouch* touch)
{
    return GameUI::isShown(this) && GameUI::isTouchInBox(this, touch);
}

bool GameTouchLabel::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents() || !hits(touch))
    {
        return false;
    }
    m_bPressed = true;
    return true;
}

void GameTouchLabel::ccTouchMoved(CCTouch* touch, CCEvent* event) {}

void GameTouchLabel::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (!m_bPressed || !hits(touch))
    {
        m_bPressed = false;
        return;
    }
    m_bPressed = false;
    CCLuaEngine* engine = UIScriptEvents::engineFor(m_eScriptType);
    if (engine && s_tapHandler)
    {
        // the handler may close the window that shows this link
        retain();
        engine->executeTouchLabelTapEvent(s_tapHandler, this, UISettings::kTapEvent,
                                          m_linkString.c_str());
        release();
    }
}

void GameTouchLabel::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    m_bPressed = false;
}

} // namespace QZRM
