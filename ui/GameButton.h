#ifndef UI_GAMEBUTTON_H
#define UI_GAMEBUTTON_H

#include "ui/GameUI.h"
#include "ui/UICaption.h"
#include "ui/UISkinSlot.h"

namespace QZRM {

// The push button ("class" "ButtonUI"): a caption ("property" "Text", "Color", "typle",
// "fntName", "size") centred in its box; while pressed it shrinks to 0.9 about its centre and
// shows its "clickSkins" instead of its skin. A press too soon after the last click (the click
// frequency, in milliseconds) is not taken. A click calls the tap handler with the button's
// tag and the tap event, then plays the click sound.
class GameButton : public GameUI
{
public:
    GameButton();
    virtual ~GameButton();

    virtual unsigned int getClickFrequency() { return m_nClickFrequency; }
    virtual void setClickFrequency(unsigned int milliseconds) { m_nClickFrequency = milliseconds; }

    void registerScriptTapHandler(int handler);
    void unregisterScriptTapHandler();
    int getScriptTapHandler() const { return m_nTapHandler; }

    // Writes the caption in the button's size and colour.
    void setText(const char* text);
    // The caption's text; "" without a caption.
    const char* getText();
    UISkin* getClickSkin() { return m_clickSkin.get(); }
    const UICaption& getCaption() const { return m_caption; }
    bool isPressed() const { return m_bPressed; }

    virtual bool initWithJson(const Json::Value& element);
    virtual void reSize(const cocos2d::CCSize& size);
    virtual void copyPropertiesTo(GameUI* target);

    virtual void registerWithTouchDispatcher();
    virtual bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);

private:
    // Back to the look before the press: the normal skin and the scale.
    void endPress();
    void click();
    static unsigned int nowInMilliseconds();

    unsigned int m_nClickFrequency;
    UISkinSlot m_clickSkin;
    UISkin* m_pHeldSkin;
    bool m_bPressed;
    int m_nTapHandler;
    UICaption m_caption;
    unsigned int m_nLastClickTime;
    float m_fSavedScaleX;
    float m_fSavedScaleY;
};

} // namespace QZRM

#endif
