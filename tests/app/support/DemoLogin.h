#ifndef TESTS_APP_SUPPORT_DEMOLOGIN_H
#define TESTS_APP_SUPPORT_DEMOLOGIN_H

#include <memory>
#include <string>

#include "app/host/GameHostDelegate.h"
#include "CCApplication.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UITextField.h"
#include "host/ui/UIViewController.h"

namespace host {
class ProgressHUD;
class UIButton;
class UIScrollView;
class UITapGestureRecognizer;
} // namespace host

namespace apptest {

// The engine's side of the demonstration: a dark stage with a title and an orange marker that
// jumps to every touch the engine gets; each touch is logged "demo: engine touch X,Y" (frame
// pixels, origin top left).
class DemoEngine : public cocos2d::CCApplication
{
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// A login-like form on the host's views over the engine's scene, built the way the SDK's
// forms are: a panel of the SDK's palette in the middle of the screen, its elements placed
// by fractions of it; an account and a password field behind a character filter (letters and
// digits, at most 12), a login button, a short message when a field is too short, a request
// overlay, then an alert whose button takes the form away. The keyboard moves the panel's
// scroll view as the forms' rule does, and a tap anywhere on the panel ends editing.
class DemoLoginController : public host::UIViewController,
                            public host::UITextFieldDelegate,
                            public host::UIAlertViewDelegate
{
public:
    static constexpr double kRequestSeconds = 1.5;

    ~DemoLoginController() override;
    void loadView() override;
    void viewDidLoad() override;

    bool textFieldShouldChangeCharactersInRange(host::UITextField* field, host::NSRange range,
                                                const std::string& replacement) override;
    bool textFieldShouldReturn(host::UITextField* field) override;
    void textFieldDidBeginEditing(host::UITextField* field) override { m_editing = field; }
    void textFieldDidEndEditing(host::UITextField* field) override { m_editing = nullptr; }
    void alertViewDidDismissWithButtonIndex(host::UIAlertView* alert, int index) override;

    void login();

private:
    void keyboardDidShow(const Json::Value& info);
    void keyboardWillHide();
    void shortMessage(const std::string& text);

    std::shared_ptr<host::UIScrollView> m_scroll;
    std::shared_ptr<host::UITextField> m_account;
    std::shared_ptr<host::UITextField> m_password;
    std::shared_ptr<host::UIButton> m_login;
    std::shared_ptr<host::ProgressHUD> m_request;
    std::shared_ptr<host::UITapGestureRecognizer> m_tapAnywhere;
    host::UITextField* m_editing = nullptr;
};

// The demonstration's application delegate: the game's window with the engine running
// (GameHostDelegate), and the form's view on the engine's GL view.
class DemoAppDelegate : public GameHostDelegate
{
public:
    explicit DemoAppDelegate(cocos2d::CCApplication& application)
        : GameHostDelegate(application)
    {}
    bool applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                  const Json::Value& options) override;

private:
    std::shared_ptr<DemoLoginController> m_form;
};

} // namespace apptest

#endif
