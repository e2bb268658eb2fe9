/*
 * Turns a tap into a request to the parent panel and swaps two skins to show the answer. If a
 * touch has not become a drag and ends inside the box, the parent's setCheckedChild() is called,
 * which comes back through setCheckState() on the checkable children of the group. The checked
 * flag changes only there, so without a parent panel a tap checks nothing.
 */
#include "ui/GameRadioPanel.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ui/GameUICache.h"
#include "ui/UIClickSound.h"
#include "ui/UISkin.h"

USING_NS_CC;

namespace QZRM {

// A finger that moves this far (points, either way) is a drag, not a tap.
static const int kTapSlop = 6;

GameRadioPanel::GameRadioPanel()
    : m_touchStart(CCPointZero)
    , m_bPressed(false)
    , m_bChecked(false)
{}

GameRadioPanel::~GameRadioPanel() {}

bool GameRadioPanel::initWithJson(const Json::Value& json)
{
    const UIDescriptionReader element = readerOf(json);
    // A false result alone does not stop here: the checked skin is still loaded and false is
    // returned at the end. Only a reader failure leaves early.
    bool built = GamePanel::initWithJson(json);
    if (!element.ok())
    {
        return false;
    }
    setTouchEnabled(true);
    UISkin* checkedSkin = UISkin::create(element.member("checkedSkin"));
    if (!element.ok())
    {
        return false;
    }
    m_checkedSkin.hold(checkedSkin);
    return built;
}

bool GameRadioPanel::isChecked()
{
    return m_bChecked;
}

void GameRadioPanel::showSkin(UISkin* skin)
{
    skin->resize(getContentSize());
    if (skin->getParent() != this)
    {
        // Order -1 draws the skin behind children of order 0 and up.
        addChild(skin, -1);
    }
}

void GameRadioPanel::hideSkin(UISkin* skin)
{
    if (skin && skin->getParent() == this)
    {
        removeChild(skin, false);
    }
}

void GameRadioPanel::setCheckState(bool checked)
{
    // Lets setCheckedChild() uncheck the whole group without touching skins that are already
    // right.
    if (checked == m_bChecked)
    {
        return;
    }
    m_bChecked = checked;
    if (checked)
    {
        // Without a checked skin the ordinary one stays in place.
        if (UISkin* checkedSkin = m_checkedSkin.get())
        {
            hideSkin(m_pSkin);
            showSkin(checkedSkin);
        }
    }
    else
    {
        if (m_pSkin)
        {
            showSkin(m_pSkin);
        }
        // a checked skin not yet copied was never shown
        hideSkin(m_checkedSkin.made());
    }
}

void GameRadioPanel::setChecked(bool checked)
{
    if (!checked)
    {
        setCheckState(false);
        return;
    }
    if (GamePanel* parent = dynamic_cast<GamePanel*>(m_pParentUI))
    {
        parent->setCheckedChild(this);
    }
}

void GameRadioPanel::setUIToGray(bool gray)
{
    m_bGray = gray;
    setGrayPrograms(gray);
}

void GameRadioPanel::copyPropertiesTo(GameUI* target)
{
    GamePanel::copyPropertiesTo(target);
    GameRadioPanel* radio = dynamic_cast<GameRadioPanel*>(target);
    if (!radio)
    {
        return;
    }
    radio->setTouchEnabled(true);
    radio->m_checkedSkin.copyFrom(m_checkedSkin, GameUICache::isCopyingPrototype(), NULL);
}

void GameRadioPanel::registerWithTouchDispatcher()
{
    // Priority 1, and a touch taken in ccTouchBegan() is swallowed: delegates further down do not
    // see it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool GameRadioPanel::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!containsTouch(touch) || !isEnable() ||
        !CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents())
    {
        return false;
    }
    m_bPressed = true;
    m_touchStart = touch->getLocation();
    return true;
}

void GameRadioPanel::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    const CCPoint location = touch->getLocation();
    const int dy = (int)(location.y - m_touchStart.y);
    const int dx = (int)(location.x - m_touchStart.x);
    // The distances are cut to whole points on each axis: 5.9 across is still a tap, 6 is a drag.
    // Moving back does not make it a tap again.
    if (abs(dy) >= kTapSlop || abs(dx) >= kTapSlop)
    {
        m_bPressed = false;
    }
}

void GameRadioPanel::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (!m_bPressed || !containsTouch(touch))
    {
        m_bPressed = false;
        return;
    }
    m_bPressed = false;
    // the checked handler may close the window that holds this panel
    retain();
    if (GamePanel* parent = dynamic_cast<GamePanel*>(m_pParentUI))
    {
        // Tapping the panel that is already checked raises the event too, with true.
        parent->setCheckedChild(this);
    }
    UIClickSound::play();
    release();
}

void GameRadioPanel::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    m_bPressed = false;
}

} // namespace QZRM
