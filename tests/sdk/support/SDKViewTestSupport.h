#ifndef TESTS_SDK_SUPPORT_SDKVIEWTESTSUPPORT_H
#define TESTS_SDK_SUPPORT_SDKVIEWTESTSUPPORT_H

#include "loopback/AccountService.h"
#include "sdk/support/SDKTestSupport.h"
#include "host/support/UITestSupport.h"
#include "common/ScratchFolder.h"

#include "sdk/views/VXFormView.h"
#include "sdk/views/VXNumberPadKeyboard.h"
#include "sdk/views/VXUITextField.h"

#include "host/ui/UIApplication.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIView.h"
#include "host/ui/UIWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {
class UITextField;
}
class VXAccountLoginUIView;
class VXLoginViewController;

namespace sdktest {

// A form of the tests' own, built as the SDK's forms are: a panel at the login rectangle with
// the header and one field ("请填写数字", digits only, at most six) whose input view may be the
// SDK's number pad. It opens the agreement and uses the pad as the registration views will.
class FixtureForm : public VXFormView, public VXNumberPadKeyboardDelegate
{
public:
    static constexpr size_t kMaxDigits = 6;

    void initWithFrame(const host::CGRect& frame) override;

    VXUITextField* field() const { return m_field.get(); }
    // The number pad as the field's input view, with this form as its delegate.
    void useNumberPad();
    int backTaps = 0;

    void numberKeyboardInput(int digit) override;
    void numberKeyboardBackspace() override;
    void finishInput() override;
    void backToPreviousView() override { ++backTaps; }

protected:
    CharacterRule characterRuleForField(const host::UITextField* field) const override;

private:
    std::shared_ptr<VXUITextField> m_field;
};

// One test of the SDK's views: the UI kit on a headless screen of a device profile (a phone of
// class 5 by default), the SDK's environment, the loopback account service the facade is
// configured for (test mode, the service as configured and fallback base), the facade drawing
// with the views as the program installs them, and the host's notifications recorded. Taps go
// through the application's touch routing and text through the keyboard, one character a
// change, as a person's would; the clock is driven, 1/60 s a frame.
class SDKViewTest : public hosttest::UIKitTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts afresh on another device profile and system version.
    void useDevice(const std::string& profile, const std::string& systemVersion = "9.0");

    // Runs frames until done, at most for the real seconds (a guard against a hang); the
    // background work a frame started ends before the next frame.
    bool runUntil(const std::function<bool()>& done, double realSeconds = 10);
    // Frames, each followed by the end of the background work it started; undrawn, as in
    // seconds(): the views are drawn when a test looks at them.
    void settledFrames(int count);
    // Initialises the SDK against the service; true once it answered "VXCSH_000".
    bool initialise();
    // The facade's login entry as the host calls it; the login view once it shows.
    VXAccountLoginUIView* openLogin();
    // The presented login container, or null.
    VXLoginViewController* container() const;

    // Every view in the application's windows, top window last, each tree depth first.
    std::vector<host::UIView*> allViews() const;
    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        for (host::UIView* view : allViews())
        {
            if (T* match = dynamic_cast<T*>(view))
            {
                found.push_back(match);
            }
        }
        return found;
    }
    template <class T>
    T* find() const
    {
        std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    // The account view of class T once it is the only one in the login container (the view
    // it replaced has gone), or null.
    template <class T>
    T* waitForView()
    {
        T* shown = nullptr;
        runUntil([&] {
            shown = onlyAccountView<T>();
            return shown != nullptr;
        });
        return shown;
    }
    template <class T>
    T* onlyAccountView() const
    {
        host::UIView* only = onlyAccountView();
        return only ? dynamic_cast<T*>(only) : nullptr;
    }
    host::UIView* onlyAccountView() const;
    // The visible view that shows the text (a label's text, a button's title), or null.
    host::UIView* viewWithText(const std::string& text) const;
    // Taps the view showing the text; fails the test when none does.
    void tapText(const std::string& text);
    // Taps the field (it becomes the first responder; a keyboard that shows for another field
    // is closed first) and types the text.
    void typeInto(host::UITextField* field, const std::string& text);
    // The keyboard's return key; waits until the keyboard has gone.
    void pressReturn();
    // Taps keys of the number pad that shows as the keyboard: digits, "<" backspace, "."
    // "完成"; fails the test when no pad shows.
    void pressPad(const std::string& keys);
    // The text as one paste into the first responder, its backspace key, and the whole text
    // selected.
    void paste(const std::string& text);
    void backspace();
    void selectAll();
    // Waits for an alert and taps its button; the alert's message, or "" when none came.
    std::string tapAlertButton();
    // The labels of the overlays showing now, bottom first.
    std::vector<std::string> overlayTexts() const;
    bool showsOverlay(const std::string& text) const;
    // Waits until the overlay with the text shows.
    bool waitForOverlay(const std::string& text);
    // Waits until no overlay shows (a request answered, a message gone).
    bool waitForNoOverlay();

    std::unique_ptr<gctest::ScratchFolder> m_folder;
    std::unique_ptr<SDKEnvironment> m_environment;
    loopback::AccountService service{kAppId, kAppKey};
    std::unique_ptr<NotificationRecorder> notifications;
    // The end of a way in, in order: the login notification to the game and the container's
    // "closeLoginViewController".
    std::vector<std::string> loginEnding;
};

} // namespace sdktest

#endif
