#ifndef SDK_VIEWS_VXFORMVIEW_H
#define SDK_VIEWS_VXFORMVIEW_H

#include "sdk/core/vxsdk.h"

#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UITextField.h"
#include "host/ui/UIView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace host {
class ProgressHUD;
class UIGestureRecognizer;
class UIScrollView;
class UITapGestureRecognizer;
}

// What every SDK form shares: a rounded panel of the SDK's palette at one of the layout
// rectangles, with a scroll view over all of it that holds every element, and one way of
// living with the keyboard, of filtering what is typed, of showing a request overlay, short
// messages and the connection-failure alert, of handing over to the next view of the login
// container and of ending a login.
//
// Keyboard rule: while the keyboard is up a tap anywhere on the form ends editing; when it
// shows, a field whose bottom plus the device's share of the screen height (VXDevice) would
// lie below the keyboard's top scrolls the form up by the difference plus the status bar's
// thickness; when it hides, the form scrolls back to (0, 0). The return key only ends editing.
// A form without a scroll view (the payment views, whose elements lie on the form itself)
// moves itself instead: by the difference plus the status bar, with no share added, over 0.3
// seconds, and back to y 0 once the keyboard has gone.
//
// A form hears the keyboard and its internal notifications from its initWithFrame until it
// goes: the destructor removes it from the notification centre, so nothing reaches a form that
// has gone. Alerts and overlays hold it weakly, an alert's follow-up runs only while the form
// is still shown. Main thread only.
class VXNumberPadKeyboard;
class VXNumberPadKeyboardDelegate;
class VXReply;
class VXUITextField;

class VXFormView : public host::UIView,
                   public host::UITextFieldDelegate,
                   public host::UIAlertViewDelegate
{
public:
    // Posted by every successful way in; the login container closes on it.
    static constexpr const char* kCloseLoginViewControllerNotification = "closeLoginViewController";
    // The SDK's own connection-failure alert.
    static constexpr const char* kNetworkUnavailableMessage = vxsdk::kNetworkUnavailableMessage;
    static constexpr const char* kAlertButton = vxsdk::kAlertButton;
    static constexpr double kShortMessageSeconds = 1.0;
    // What the account forms' fields take, and the messages of their length checks.
    static constexpr const char* kLettersAndDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr const char* kDigits = "0123456789";
    static constexpr const char* kAccountLengthMessage = "请输入4至12位账号";
    static constexpr const char* kPasswordLengthMessage = "请输入6至12位密码";
    static constexpr const char* kCodeLengthMessage = "请输入4位验证码";
    static constexpr const char* kPhoneWrongMessage = "请填写正确的手机号";
    // The SMS code the service sends, and the passwords it takes.
    static constexpr size_t kCodeLength = 4;
    static constexpr size_t kMinPasswordLength = 6;
    static constexpr size_t kMaxPasswordLength = 12;
    // The mobile numbers the service takes.
    static constexpr size_t kPhoneLength = 11;
    // How long a form without a scroll view takes to move up or back.
    static constexpr double kFormMoveDuration = 0.3;

    // What a field accepts as typed or pasted: at most maxLength UTF-16 units (0: no limit),
    // every character from `allowed` (empty: any). Text set by the form is never filtered.
    struct CharacterRule
    {
        size_t maxLength = 0;
        std::string allowed;

        static CharacterRule any() { return CharacterRule(); }
        static CharacterRule limited(size_t maxLength, std::string allowed = std::string());
    };
    // Whether replacing the range of the text by the replacement keeps to the rule: the new
    // length may not exceed the limit, and no character of the replacement may lie outside
    // the allowed set (a deletion always passes that test).
    static bool changeIsAllowed(const std::string& text, host::NSRange range,
                                const std::string& replacement, const CharacterRule& rule);
    // What the forms' length checks refuse: a blank text, or one shorter or longer than
    // allowed (in UTF-16 units, white space counted).
    static bool isBlankOrOutside(const std::string& text, size_t least, size_t most);
    // Eleven characters beginning with "1": what the service takes for a mobile number.
    static bool isMobileNumber(const std::string& text);

    ~VXFormView() override;

    const host::CGRect& rect() const { return m_rect; }
    const host::CGSize& rectSize() const { return m_rectSize; }
    host::UIScrollView* scrollView() const { return m_scrollView.get(); }
    host::UITextField* selectedTextField() const { return m_selectedTextField.lock().get(); }
    host::UITapGestureRecognizer* tapRecognizer() const { return m_tapRecognizer.get(); }
    double keyboardY() const { return m_keyboardY; }
    double statusBarHeight() const { return m_statusBarHeight; }
    host::ProgressHUD* progressHUD() const { return m_progressHUD.get(); }

    // -- the keyboard
    void registerForKeyboardNotifications();
    void keyboardWasShown(const host::NSNotification& notification);
    void keyboardWillBeHidden(const host::NSNotification& notification);
    void didTapAnywhere(host::UIGestureRecognizer* recognizer);
    // A form without a scroll view: its frame's y, in a 0.3-second animation.
    void moveFormTo(double y);
    // Ends editing of the selected field (what every request and link does first).
    void resignSelectedTextField();

    // -- the fields
    void textFieldDidBeginEditing(host::UITextField* field) override;
    void textFieldDidEndEditing(host::UITextField* field) override;
    bool textFieldShouldReturn(host::UITextField* field) override;
    bool textFieldShouldChangeCharactersInRange(host::UITextField* field, host::NSRange range,
                                                const std::string& replacement) override;

    // -- requests
    // Shows the request overlay with the label and posts the body to the account service's
    // path; the reply reaches the handler on the main queue, with the form kept alive until
    // then (the overlay covers it meanwhile, so nothing else happens on it).
    using ReplyHandler = std::function<void(const VXReply& reply)>;
    void sendAccountRequest(const std::string& overlayLabel, const std::string& path,
                            const std::string& body, ReplyHandler handler);
    // The same to the payment service's path.
    void sendPaymentRequest(const std::string& overlayLabel, const std::string& path,
                            const std::string& body, ReplyHandler handler);
    // A request for an SMS code to the account service's path: no overlay, the form stays
    // usable while it runs (its code button is what the request holds, see VXSMSCountdown).
    void sendCodeRequest(const std::string& path, const std::string& body, ReplyHandler handler);
    // What most replies begin with: the request overlay goes; a transport failure shows the
    // connection alert and a status other than the success its message. True when the reply
    // is the success, for the view to go on with.
    bool requestSucceeded(const VXReply& reply, const char* success);
    // The same for a reply that lets the player in, which must also name a session (a reply
    // without one cannot enter the game and fails like any other status); on success the
    // request overlay still shows, for the way in to hide it in its own order.
    bool loginReplySucceeded(const VXReply& reply, const char* success);

    // -- overlays and alerts
    // The spinner overlay that covers the form while its request runs.
    void showRequestOverlay(const std::string& label);
    // The same overlay on any view; it leaves its view once hidden.
    static std::shared_ptr<host::ProgressHUD> showRequestOverlayOn(host::UIView* view,
                                                                   const std::string& label);
    // Hides it (animated); nothing when none shows.
    void hideRequestOverlay();
    // A text-only overlay hidden after one second; messages stack.
    std::shared_ptr<host::ProgressHUD> showShortMessage(const std::string& text);
    static std::shared_ptr<host::ProgressHUD>
    showShortMessageOn(host::UIView* view, const std::string& text,
                       double seconds = kShortMessageSeconds);
    // The alert of a failed connection: empty title, "网络连接不可用,请稍后重试", "确定"; the form
    // keeps what was typed. The follow-up, when given, runs as showAlert's does.
    void showConnectionFailureAlert(std::function<void()> afterDismissal = nullptr);
    // An alert with the form as delegate; the follow-up runs once it has gone, and only while
    // the form is still shown (a form that closed meanwhile is not called).
    void showAlert(const std::string& title, const std::string& message,
                   std::function<void()> afterDismissal);
    void alertViewDidDismissWithButtonIndex(host::UIAlertView* alert, int index) override;

    // -- the login container
    // Puts the next view in this one's place (a zero-duration transition); this view leaves
    // its superview once the transition has finished.
    void handOverTo(const std::shared_ptr<host::UIView>& next);
    // The data for the next view, with this view as the notification's object; the next view
    // hears it before it shows.
    void postToNextView(const std::string& name, const Json::Value& userInfo = Json::Value());
    // A text of a hand-over's user information ("" when absent or not a text).
    static std::string textOf(const Json::Value& userInfo, const char* key);
    // The view a hand-over notification came from (null when it carries none).
    static std::shared_ptr<host::UIView>
    viewOfNotification(const host::NSNotification& notification);

    // The end of every successful way in, once the view has stored what it owns: the game
    // hears "vxsdk_login_result_notification" with {"sid": sid} and the message, the request
    // overlay goes (before or after that, as the view's way in has it), the view leaves and
    // "closeLoginViewController" closes the container.
    enum class OverlayOrder {
        kHiddenBeforeTheNotification,
        kHiddenAfterTheNotification
    };
    void finishLogin(const std::string& sid, const std::string& msg, OverlayOrder order);
    // The end of a way in that made an account or logged one in: the account and password
    // join the saved accounts and become the last login, the session is stored, then
    // finishLogin with the reply's session and message.
    void finishAccountLogin(const std::string& account, const std::string& password,
                            const VXReply& reply, OverlayOrder order);

    // The back area of the header (the views with one override it).
    virtual void backToPreviousView() {}

protected:
    // The header of the account views: a back area with "vxsdk.bundle/back.png", a centred
    // title and a separator line. The captcha has no back area; the agreement its own title
    // frame and a thinner line.
    enum class Header {
        kWithBackArea,
        kWithoutBackArea,
        kAgreement
    };

    // How the form keeps the edited field above the keyboard: by scrolling the scroll view
    // that holds its elements, or, with no scroll view, by moving itself.
    enum class KeyboardAvoidance {
        kScrollsContent,
        kMovesForm
    };

    // The first steps of a form's initWithFrame (in place of the plain view's): the landscape
    // screen size, the form's frame (whatever frame it was made with), the palette's
    // background, the corner radius and the scroll view over the whole form (none for a form
    // that moves itself).
    void beginForm(const host::CGRect& rect, double cornerRadius,
                   KeyboardAvoidance avoidance = KeyboardAvoidance::kScrollsContent);
    // Width and height of the form.
    double W() const { return m_rect.size.width; }
    double H() const { return m_rect.size.height; }
    // The header on the scroll view; returns the back area (null without one).
    std::shared_ptr<host::UIView> addHeader(const std::string& title, Header kind);
    // A tap on the view runs the form's action while the form lives.
    void addTapAction(host::UIView* view, std::function<void()> action);
    // A field of the account forms on the parent (the scroll view or a row): the placeholder
    // in its grey, the fields' traits, a white rounded box with the line-coloured border, this
    // form as its delegate and, when one is named, the icon at its left, always shown.
    std::shared_ptr<VXUITextField>
    addBoxedField(host::UIView* parent, const host::CGRect& frame, const std::string& placeholder,
                  const std::string& icon = "",
                  const host::CGSize& iconSize = host::CGSizeMake(0, 0));

    // Observes a notification from any sender until the form goes.
    void observe(const std::string& name, host::NSNotificationCenter::Handler handler);

    // The number pad of the form's digit fields, along the bottom of the screen.
    std::shared_ptr<VXNumberPadKeyboard>
    makeNumberPad(std::weak_ptr<VXNumberPadKeyboardDelegate> delegate) const;

    // The typing rules of the SMS code and password fields.
    static CharacterRule codeRule()
    {
        return CharacterRule::limited(kCodeLength, kLettersAndDigits);
    }
    static CharacterRule passwordRule()
    {
        return CharacterRule::limited(kMaxPasswordLength, kLettersAndDigits);
    }
    // The check before a request that carries an SMS code and a password: a code of four
    // characters, then a password of 6 to 12; the first that fails shows its message.
    bool checkCodeAndPassword(const std::string& code, const std::string& password);

    // The field's typing rule (default: anything).
    virtual CharacterRule characterRuleForField(const host::UITextField* field) const;
    // The frame the keyboard rule keeps above the keyboard (default: the selected field's, in
    // the scroll view's content).
    virtual host::CGRect keyboardAvoidanceFrame() const;

private:
    void sendRequest(const std::string& overlayLabel, const std::string& url,
                     const std::string& body, ReplyHandler handler);
    // Posts the body, keeping the form alive until the handler has run on the main queue.
    void post(const std::string& url, const std::string& body, ReplyHandler handler);

    host::CGRect m_rect;
    host::CGSize m_rectSize;
    KeyboardAvoidance m_avoidance = KeyboardAvoidance::kScrollsContent;
    std::shared_ptr<host::UIScrollView> m_scrollView;
    std::weak_ptr<host::UITextField> m_selectedTextField;
    std::shared_ptr<host::UITapGestureRecognizer> m_tapRecognizer;
    double m_keyboardY = 0;
    double m_statusBarHeight = 0;
    std::shared_ptr<host::ProgressHUD> m_progressHUD;
    std::map<const host::UIAlertView*, std::function<void()>> m_afterAlerts;
};

#endif
