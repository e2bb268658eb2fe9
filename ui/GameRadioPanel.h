#ifndef UI_GAMERADIOPANEL_H
#define UI_GAMERADIOPANEL_H

#include "ui/Checkable.h"
#include "ui/GamePanel.h"
#include "ui/UISkinSlot.h"

namespace QZRM {

// A panel that can be checked ("class" "GameRadioPanel"): a tap on it asks its parent panel to
// make it the one checked child of the group, and while checked it shows the element's
// "checkedSkin" instead of its skin. Taps play the click sound.
class GameRadioPanel : public GamePanel, public Checkable
{
public:
    GameRadioPanel();
    virtual ~GameRadioPanel();

    virtual bool isChecked();
    // Swaps the skins for the state; no event.
    virtual void setCheckState(bool checked);
    // What scripts call: true checks it through its parent panel (which unchecks the others
    // and raises the checked event; nothing without a parent UI), false only unchecks it.
    void setChecked(bool checked);

    virtual bool initWithJson(const Json::Value& element);
    // Grays the look only: a gray radio panel still takes taps.
    virtual void setUIToGray(bool gray);
    virtual void copyPropertiesTo(GameUI* target);

    virtual void registerWithTouchDispatcher();
    virtual bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);

    UISkin* getCheckedSkin() { return m_checkedSkin.get(); }

private:
    void showSkin(UISkin* skin);
    void hideSkin(UISkin* skin);

    UISkinSlot m_checkedSkin;
    cocos2d::CCPoint m_touchStart;
    bool m_bPressed;
    bool m_bChecked;
};

} // namespace QZRM

#endif
