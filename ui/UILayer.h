#ifndef UI_UILAYER_H
#define UI_UILAYER_H

#include "CCLayer.h"

namespace cocos2d {
class CCArray;
class CCSprite;
}

namespace QZRM {

class UIWindow;

// The window stack of the root scene, drawn over the map. Only the top window is part of the
// scene (it takes touches and runs); the windows below it are drawn once into one snapshot
// picture after every change of the stack. Two overlay nodes that scripts fill freely, the
// cover and the guide layer (the topmost), always stay above the windows. After every change
// the guide handler is called.
class UILayer : public cocos2d::CCLayer
{
public:
    // The layer, created on first use (autoreleased: the root scene's child reference keeps
    // it alive); null when it cannot be initialised.
    static UILayer* sharedUILayer();

    virtual ~UILayer();
    virtual bool init();
    // The device's back key ends the application.
    virtual void keyBackClicked();
    // Rebuilds the children (and the snapshot) first when the stack changed.
    virtual void visit();

    // Opens the window above the others (the previous top is told it is covered). A null
    // window or one already on the stack is refused.
    void addGameUI(UIWindow* window);
    // Closes the top window; the one below it is told it is on top again.
    void closeGameUI();
    // Closes every window, top first.
    void closeAllUIs();
    // Closes the top window and opens this one in its place; no other window is told.
    void changeGameUI(UIWindow* window);

    bool isContainerUIById(int uiId);
    UIWindow* getCurrentUI();
    unsigned int getUICount();
    cocos2d::CCNode* getFaceConver() { return m_pFaceCover; }
    cocos2d::CCNode* getGameGuideLayer() { return m_pGuideLayer; }

    void registerUIGuideScriptHandler(int handler);
    void unregisterUIGuideScriptHandler();
    int getUIGuideScriptHandler() const { return m_nGuideHandler; }
    // Kept for the scripts; nothing calls it.
    void registerAndroidBackKeyHandler(int handler);

private:
    UILayer();

    bool refuses(UIWindow* window, const char* operation);
    // Takes the window off the stack, tells it it is closed, then cleans it up.
    void closeWindow(UIWindow* window);
    // The children after a change: the top window and the overlays; the snapshot follows
    // at the next visit.
    void showTop();
    void notifyGuide();
    void resetChildren();
    cocos2d::CCSprite* renderLowerWindows();

    cocos2d::CCArray* m_pWindows;
    bool m_bDirty;
    cocos2d::CCNode* m_pFaceCover;
    cocos2d::CCNode* m_pGuideLayer;
    int m_nGuideHandler;
    int m_nBackKeyHandler;
};

} // namespace QZRM

#endif
