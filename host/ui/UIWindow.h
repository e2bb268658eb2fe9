#ifndef HOST_UI_UIWINDOW_H
#define HOST_UI_UIWINDOW_H

#include <memory>

#include "host/ui/UIView.h"

namespace host {

class UIViewController;

// The top of a view tree on the screen. The application's window holds the root controller's
// view and the presented controllers' views above it; the kit keeps two more windows above
// it, one for the keyboard and one for alerts, which let touches through where they show
// nothing. Each window has at most one first responder.
class UIWindow : public UIView
{
public:
    enum Level {
        kLevelNormal = 0,
        kLevelKeyboard = 1,
        kLevelAlert = 2
    };

    static std::shared_ptr<UIWindow> create(const CGRect& frame);
    ~UIWindow() override;

    // Makes this the key window (the one the SDK presents from) and shows it.
    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    bool isVisible() const { return m_visible; }

    UIViewController* rootViewController() const { return m_root.get(); }
    // Loads the controller's view at once (its viewDidLoad runs inside this call) and puts it
    // at the bottom of the window in place of the old root's, which leaves the window; the
    // interface turns to what the new root supports.
    void setRootViewController(const std::shared_ptr<UIViewController>& controller);
    // The root, then whatever it presents, up to the topmost presented controller.
    UIViewController* topViewController() const;

    UIResponder* firstResponder() const;
    // The kit's first-responder switch: the old one resigns (a field ends editing), the new one
    // takes over, and the keyboard shows, changes or hides. False when the window is not
    // the responder's.
    bool makeFirstResponder(UIResponder* responder);

    Level windowLevel() const { return m_level; }
    void setWindowLevel(Level level) { m_level = level; }
    // A window that lets touches through where none of its subviews takes them.
    void setPassesTouchesThrough(bool passes) { m_passesTouches = passes; }

    UIView* hitTest(const CGPoint& point) override;
    UIResponder* nextResponder() const override;

private:
    std::shared_ptr<UIViewController> m_root;
    std::weak_ptr<NSObject> m_firstResponder;
    UIResponder* m_firstResponderRaw = nullptr;
    Level m_level = kLevelNormal;
    bool m_visible = false;
    bool m_passesTouches = false;
};

} // namespace host

#endif
