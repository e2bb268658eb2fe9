#ifndef HOST_UI_UIRESPONDER_H
#define HOST_UI_UIRESPONDER_H

#include <memory>
#include <string>
#include <vector>

#include "host/ui/NSObject.h"
#include "host/ui/UIKitDefines.h"

namespace host {

class UIView;
class UIWindow;

enum UITouchPhase {
    UITouchPhaseBegan = 0,
    UITouchPhaseMoved = 1,
    UITouchPhaseEnded = 3,
    UITouchPhaseCancelled = 4
};

// One finger (or the mouse) on the screen, from going down to lifting.
class UITouch
{
public:
    int identifier = 0;
    UITouchPhase phase = UITouchPhaseBegan;
    // window points
    CGPoint location;
    CGPoint previousLocation;
    CGPoint startLocation;
    UIWindow* window = nullptr;
    // the view the touch began on; it stays with it until it ends
    std::weak_ptr<UIView> view;

    CGPoint locationInView(const UIView* view) const;
};

// The object that may take typed text and the touches sent to it.
class UIResponder : public NSObject
{
public:
    virtual UIResponder* nextResponder() const { return nullptr; }
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // False when this responder cannot take typing (or is not in a window).
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;

    virtual void touchesBegan(const std::vector<UITouch*>& touches) {}
    virtual void touchesMoved(const std::vector<UITouch*>& touches) {}
    virtual void touchesEnded(const std::vector<UITouch*>& touches) {}
    virtual void touchesCancelled(const std::vector<UITouch*>& touches) {}

    // Called by the window when the responder gains or loses the keyboard.
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}
    // The view that shows in place of the system keyboard while this responder edits.
    virtual std::shared_ptr<UIView> inputView() const { return nullptr; }

protected:
    // The window whose first responder this would be.
    virtual UIWindow* responderWindow() const { return nullptr; }
};

// What the keyboard types into: text fields, text views and the GL view.
class UIKeyInput
{
public:
    virtual ~UIKeyInput() = default;
    virtual bool hasText() const = 0;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // The desktop's paste (one change), select all and return; a key input may ignore them.
    virtual void paste(const std::string& text) { insertText(text); }
    virtual void selectAll() {}
    virtual void returnKey() { insertText("\n"); }
};

} // namespace host

#endif
