#ifndef UI_GAMETOUCHLABEL_H
#define UI_GAMETOUCHLABEL_H

#include <string>

#include "CCLayer.h"

namespace QZRM {

// One tappable run of rich text: it shows a label and carries the run's link string. A tap on
// it calls the one handler shared by every link with the label's tag, the tap event and the
// link string, so the scripts tell links apart by their strings.
class GameTouchLabel : public cocos2d::CCLayer
{
public:
    static GameTouchLabel* create();
    GameTouchLabel();
    virtual ~GameTouchLabel();
    virtual bool init();

    // Shows this label (the one shown before goes, with cleanup); the touch label takes its size.
    void setLabel(cocos2d::CCNode* label);
    cocos2d::CCNode* getLabel() { return m_pLabel; }
    void setLinkString(const char* link);
    const char* getLinkString() const { return m_linkString.c_str(); }

    static void registerScriptTapHandler(int handler);
    static void unregisterScriptTapHandler();
    static int getScriptTapHandler();

    virtual void registerWithTouchDispatcher();
    virtual bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    virtual void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event);

private:
    // The touch lies on the label, and the label and every node above it are visible (a
    // hidden link leaves taps to what lies under it).
    bool hits(cocos2d::CCTouch* touch);

    cocos2d::CCNode* m_pLabel;
    bool m_bPressed;
    std::string m_linkString;
};

} // namespace QZRM

#endif
