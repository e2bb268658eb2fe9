#ifndef UI_UIWINDOW_H
#define UI_UIWINDOW_H

#include "CCLayer.h"

namespace QZRM {

// One window of the window stack (see UILayer): a layer with the id the scripts gave it, the
// handler told when the window is closed (event 0), on top again (1) or covered (2), and the
// window's widgets as children. The first child added is found by the tag kFirstChildTag.
class UIWindow : public cocos2d::CCLayer
{
public:
    enum Event {
        kClosed = 0,
        kOnTopAgain = 1,
        kCovered = 2
    };
    static const int kFirstChildTag = 10;

    // A window with that id and no handlers; it has no size of its own.
    static UIWindow* create(int uiId);
    virtual ~UIWindow();

    int getUIId() const { return m_nUIId; }

    void registerUIScriptHandler(int handler);
    void unregisterUIScriptHandler();
    int getUIScriptHandler() const { return m_nUIHandler; }

    void registerScriptKeyBoardEventHandler(int handler);
    virtual int getScriptKeyBoardEventHandler() { return m_nKeyboardHandler; }

    // The first child gets the tag kFirstChildTag (and z order 0); later ones keep their own.
    using cocos2d::CCLayer::addChild;
    virtual void addChild(cocos2d::CCNode* child);

    // Tells the window's handler (when the window was made for scripting and the Lua engine
    // runs).
    void raiseEvent(Event event);

private:
    explicit UIWindow(int uiId);

    int m_nUIId;
    int m_nUIHandler;
    int m_nKeyboardHandler;
};

} // namespace QZRM

#endif
