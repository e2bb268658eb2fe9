/*
 * Takes a press, shows it, and turns a release over the button into a script call. ccTouchBegan
 * either refuses a touch or saves the scale, swaps the skins and sets m_bPressed; a release or a
 * cancel then goes through endPress, which undoes the swap and the shrinking. Only a release over
 * a button still marked as pressed reaches click. The caption is filled by initWithJson and
 * copyPropertiesTo in the same order: font file, kind, layout, colour, text.
 */
#include "ui/GameButton.h"

#include <string>

#include "CCDirector.h"
#include "CCLuaEngine.h"
#include "CCTime.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ui/GameUICache.h"
#include "ui/UIClickSound.h"
#include "ui/UIScriptEvents.h"
#include "ui/UISettings.h"
#include "ui/UINumbers.h"
#include "ui/UISkin.h"

USING_NS_CC;

namespace QZRM {

static const unsigned int kDefaultFontSize = 18;
static const double kPressedScale = 0.9;

GameButton::GameButton()
    : m_nClickFrequency(0)
    , m_pHeldSkin(NULL)
    , m_bPressed(false)
    , m_nTapHandler(0)
    , m_caption(UICaption::kButton)
    , m_nLastClickTime(0)
    , m_fSavedScaleX(1)
    , m_fSavedScaleY(1)
{}

GameButton::~GameButton()
{
    unregisterScriptTapHandler();
    CC_SAFE_RELEASE(m_pHeldSkin);
}

// Values are read in groups and ok() is asked before a group is applied, so a faulty description
// returns false before its values reach the click skin or the caption.
bool GameButton::initWithJson(const Json::Value& json)
{
    if (!GameUI::initWithJson(json))
    {
        return false;
    }
    setTouchEnabled(true);
    const UIDescriptionReader element = readerOf(json);
    const UIDescriptionReader property = element.member("property");
    const bool hasText = property.has("Text");
    const std::string text = property.text("Text");
    const unsigned int colour = property.whole("Color");
    if (!element.ok())
    {
        return false;
    }

    UISkin* clickSkin = UISkin::create(element.member("clickSkins"));
    if (!element.ok())
    {
        return false;
    }
    m_clickSkin.hold(clickSkin);
    m_clickSkin.resize(getContentSize());

    const unsigned int kind = property.whole("typle");
    const std::string fontFile = property.text("fntName");
    const unsigned int size = property.fontSize("size", kDefaultFontSize);
    if (!element.ok())
    {
        return false;
    }
    m_caption.setFontFile(fontFile);
    m_caption.setKind(this, kind);

    const CCSize box = getContentSize();
    // The y counts down from the top edge, which depends on the anchor: a box of 100 by 41 gives
    // (50, 41 - 20) = (50, 21) with anchor y 0 and (50, -20) with anchor y 1.
    const CCPoint position((int)(box.width * 0.5f),
                           (1 - getAnchorPoint().y) * box.height + (int)(-box.height * 0.5f));
    m_caption.layout(ccp(0.5f, 0.5f), position, size);
    if (colour)
    {
        m_caption.setTextColor(colour);
    }
    m_caption.writeText(hasText ? text.c_str() : NULL, size, colour);
    return true;
}

void GameButton::registerScriptTapHandler(int handler)
{
    unregisterScriptTapHandler();
    m_nTapHandler = handler;
}

void GameButton::unregisterScriptTapHandler()
{
    UIScriptEvents::releaseHandler(m_nTapHandler);
}

void GameButton::setText(const char* text)
{
    m_caption.writeText(text, m_caption.getFontSize(), m_caption.getTextColor());
}

const char* GameButton::getText()
{
    return m_caption.getText();
}

void GameButton::reSize(const CCSize& size)
{
    GameUI::reSize(size);
    m_clickSkin.resize(size);
}

// The tap handler is not handed on here: a button releases its handler in the destructor, so two
// buttons must not hold the same one.
void GameButton::copyPropertiesTo(GameUI* target)
{
    GameUI::copyPropertiesTo(target);
    GameButton* button = dynamic_cast<GameButton*>(target);
    if (!button)
    {
        return;
    }
    button->setTouchEnabled(true);
    const CCSize size = button->getContentSize();
    button->m_clickSkin.copyFrom(m_clickSkin, GameUICache::isCopyingPrototype(), &size);
    UICaption& caption = button->m_caption;
    caption.setFontFile(m_caption.getFontFile());
    caption.setKind(button, m_caption.getKind());
    caption.layout(m_caption.getAnchor(), m_caption.getPosition(), m_caption.getFontSize());
    if (m_caption.getTextColor())
    {
        caption.setTextColor(m_caption.getTextColor());
    }
    caption.writeTextOf(m_caption, caption.getFontSize(), caption.getTextColor());
}

void GameButton::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

unsigned int GameButton::nowInMilliseconds()
{
    cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, NULL);
    // The product may wrap around in 32 bits. That does no harm, because the result is used only
    // in an unsigned subtraction, which still gives the right distance across the wrap.
    return (unsigned int)now.tv_sec * 1000u + (unsigned int)(now.tv_usec / 1000);
}

bool GameButton::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    // one finger at a time: a second one neither shrinks the button again nor swaps skins
    if (m_bPressed)
    {
        return false;
    }
    if (!containsTouch(touch) || !isEnable() ||
        !CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents())
    {
        return false;
    }
    // With a frequency of 500 and a click at 1000, a press at 1400 is refused and one at 1500 is
    // taken. A frequency of 0 refuses nothing, as no unsigned number is below 0.
    if (nowInMilliseconds() - m_nLastClickTime < m_nClickFrequency)
    {
        return false;
    }
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_fSavedScaleX = getScaleX();
    m_fSavedScaleY = getScaleY();
    setScaleX((float)(m_fSavedScaleX * kPressedScale));
    setScaleY((float)(m_fSavedScaleY * kPressedScale));
    m_bPressed = true;
    if (UISkin* clickSkin = m_clickSkin.get())
    {
        if (m_pSkin)
        {
            // removeChild drops the parent's reference, so the button takes its own to keep the
            // skin alive until endPress puts it back.
            CC_SAFE_RELEASE(m_pHeldSkin);
            m_pHeldSkin = m_pSkin;
            m_pHeldSkin->retain();
            removeChild(m_pSkin, false);
        }
        if (!clickSkin->getParent())
        {
            addChild(clickSkin, 0);
        }
    }
    return true;
}

void GameButton::ccTouchMoved(CCTouch* touch, CCEvent* event) {}

void GameButton::endPress()
{
    if (!m_clickSkin.isEmpty())
    {
        if (UISkin* clickSkin = m_clickSkin.made())
        {
            removeChild(clickSkin, false);
        }
        if (m_pSkin && !m_pSkin->getParent())
        {
            addChild(m_pSkin, 0);
        }
        // Released only after addChild has taken a new reference; the other way round the skin
        // could be destroyed in between.
        CC_SAFE_RELEASE_NULL(m_pHeldSkin);
    }
    setScaleX(m_fSavedScaleX);
    setScaleY(m_fSavedScaleY);
}

void GameButton::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    // Comes before the hit test, so containsTouch sees the button at its normal scale and not at
    // 0.9 of it.
    endPress();
    if (!m_bPressed || !containsTouch(touch))
    {
        m_bPressed = false;
        return;
    }
    m_nLastClickTime = nowInMilliseconds();
    m_bPressed = false;
    click();
}

void GameButton::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    if (m_bPressed)
    {
        endPress();
        m_bPressed = false;
    }
}

void GameButton::click()
{
    CCLuaEngine* engine = UIScriptEvents::engineFor(scriptType());
    if (!engine || !m_nTapHandler)
    {
        // Without a handler there is no click sound either.
        return;
    }
    // the handler may close the window that holds this button
    retain();
    engine->executeButtonTapEvent(m_nTapHandler, this, UISettings::kTapEvent);
    UIClickSound::play();
    release();
}

} // namespace QZRM
