#ifndef HOST_UI_UIKEYBOARDSERVICE_H
#define HOST_UI_UIKEYBOARDSERVICE_H

#include <json/value.h>

#include <memory>
#include <string>

#include "host/ui/EAGLView.h"
#include "host/ui/UIResponder.h"

namespace host {

class UIView;
class UIWindow;

// The keyboard: it follows the first responder of the key window. A responder with an input
// view (the SDK's number pad) shows that view, any other the system keyboard (a drawn panel of
// the device profile's keyboard height); either slides in at the bottom of the screen, above
// presented controllers and below alerts, and its keys take touches without ending editing.
//
// Every change posts the platform's notifications on the default centre, in order: will show,
// then did show when the slide ends (again on every change of field), will hide and did hide.
// Their user information holds "UIKeyboardFrameBeginUserInfoKey" and
// "UIKeyboardFrameEndUserInfoKey" as {x, y, width, height} in screen coordinates (portrait
// below system version 8) and "UIKeyboardAnimationDurationUserInfoKey". The GL view's bridge
// hears the same four.
//
// Typing from the desktop or the input script goes to the first responder (a field through its
// delegate's filter); with no first responder it goes to the GL view, so the engine's text
// fields get it.
class UIKeyboardService
{
public:
    static constexpr const char* kWillShowNotification = "UIKeyboardWillShowNotification";
    static constexpr const char* kDidShowNotification = "UIKeyboardDidShowNotification";
    static constexpr const char* kWillHideNotification = "UIKeyboardWillHideNotification";
    static constexpr const char* kDidHideNotification = "UIKeyboardDidHideNotification";
    static constexpr const char* kFrameBeginKey = "UIKeyboardFrameBeginUserInfoKey";
    static constexpr const char* kFrameEndKey = "UIKeyboardFrameEndUserInfoKey";
    static constexpr const char* kDurationKey = "UIKeyboardAnimationDurationUserInfoKey";
    static constexpr double kSlideDuration = 0.25;

    static UIKeyboardService* shared();

    void firstResponderChanged(UIWindow* window, UIResponder* responder);

    bool isVisible() const { return m_visible; }
    // "system" or "custom"
    const std::string& kind() const { return m_kind; }
    // Where the keyboard ends up, in window points.
    CGRect frame() const { return m_frame; }
    UIView* keyboardView() const { return m_view.get(); }

    // -- typing
    void insertText(const std::string& text);
    void deleteBackward();
    void paste(const std::string& text);
    void selectAll();
    void returnKey();
    void sendKey(EAGLViewBridge::Key key);
    // What typing goes to now (null: nothing takes it).
    UIKeyInput* currentInput() const;

    // Hides everything without notifications (tests start afresh).
    void reset();

    // A rectangle in window points as the notifications give it (screen coordinates).
    static CGRect screenRect(const CGRect& windowRect);
    // The rectangle a notification's user information holds under the key; the zero
    // rectangle when it holds none.
    static CGRect rectFromUserInfo(const Json::Value& userInfo, const char* key);

private:
    UIKeyboardService() = default;
    void show(UIResponder* responder);
    void hide();
    void post(const char* name, const CGRect& begin, const CGRect& end);
    EAGLView* glView() const;

    bool m_visible = false;
    std::string m_kind;
    CGRect m_frame;
    std::shared_ptr<UIView> m_view;
    std::shared_ptr<UIView> m_systemKeyboard;
    unsigned long m_generation = 0;
};

} // namespace host

#endif
