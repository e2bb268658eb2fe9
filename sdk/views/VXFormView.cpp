/*
 * Carries what the SDK's forms have in common: input rules, header and field building, keyboard
 * avoidance, requests, overlays, alerts and the passage from one view to the next. A form calls
 * beginForm first, then adds its parts and registers for the keyboard. The text field callbacks
 * record the field being edited, which the keyboard code reads to decide how far to move. Requests
 * pass through post, whose reply handler checks the result and either shows a message, hands over
 * to another view or finishes the login. Handlers capture the bare form, so their lifetime rests
 * on the destructor, the lifetime token or a retained pointer.
 */
#include "sdk/views/VXFormView.h"

#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXNumberPadKeyboard.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXHttpTool.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXSendMsgToGame.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "base/text/UTF8.h"
#include "host/ui/ProgressHUD.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"

#include <algorithm>

namespace {
constexpr double kTitleFontSize = 20;
}

// A maxLength of 0 sets no length limit and an empty set allows any character, as changeIsAllowed
// reads them.
VXFormView::CharacterRule VXFormView::CharacterRule::limited(size_t maxLength, std::string allowed)
{
    CharacterRule rule;
    rule.maxLength = maxLength;
    rule.allowed = std::move(allowed);
    return rule;
}

// Works out the length the text would have, in UTF-16 units, without building it. With a limit of
// 11 and 11 digits present, replacing 3 of them by 4 gives 11 - 3 + 4 = 12 and is refused. Only
// the replacement's characters are compared with the allowed set, so a deletion, whose replacement
// is empty, passes that part.
bool VXFormView::changeIsAllowed(const std::string& text, host::NSRange range,
                                 const std::string& replacement, const CharacterRule& rule)
{
    const size_t current = base::UTF8::utf16Length(text);
    // Clamped because the lengths are unsigned: a range longer than the text would make the
    // subtraction below wrap to a huge number.
    const size_t removed = std::min(range.length, current);
    const size_t length = current - removed + base::UTF8::utf16Length(replacement);
    if (rule.maxLength > 0 && length > rule.maxLength)
    {
        return false;
    }
    if (rule.allowed.empty())
    {
        return true;
    }
    // Compared as code points rather than bytes, so a character of several UTF-8 bytes matches
    // whole or not at all.
    const std::vector<unsigned int> allowed = base::UTF8::toCodePoints(rule.allowed);
    for (unsigned int character : base::UTF8::toCodePoints(replacement))
    {
        if (std::find(allowed.begin(), allowed.end(), character) == allowed.end())
        {
            return false;
        }
    }
    return true;
}

// Both bounds are inclusive, and blank text counts as outside even when its length would fit.
bool VXFormView::isBlankOrOutside(const std::string& text, size_t least, size_t most)
{
    const size_t length = base::UTF8::utf16Length(text);
    return VXStringTool::isBlankString(text) || length < least || length > most;
}

bool VXFormView::isMobileNumber(const std::string& text)
{
    // Checks the length and the leading 1, not that the rest are digits; the field's character
    // rule sees to that. The order matters, as text[0] is read only once the text is known not to
    // be empty.
    return !VXStringTool::isBlankString(text) && base::UTF8::utf16Length(text) == kPhoneLength &&
           text[0] == '1';
}

// Stops at the first failure, so the user sees one message at a time, the one about the code
// before the one about the password.
bool VXFormView::checkCodeAndPassword(const std::string& code, const std::string& password)
{
    if (VXStringTool::isBlankString(code) || base::UTF8::utf16Length(code) != kCodeLength)
    {
        showShortMessage(kCodeLengthMessage);
        return false;
    }
    if (isBlankOrOutside(password, kMinPasswordLength, kMaxPasswordLength))
    {
        showShortMessage(kPasswordLengthMessage);
        return false;
    }
    return true;
}

std::shared_ptr<VXNumberPadKeyboard>
VXFormView::makeNumberPad(std::weak_ptr<VXNumberPadKeyboardDelegate> delegate) const
{
    // The pad sits at the bottom of the area that beginForm measured, over its full width, so
    // beginForm must have run before.
    std::shared_ptr<VXNumberPadKeyboard> pad = VXNumberPadKeyboard::create(
        host::CGRectMake(0, rectSize().height - VXNumberPadKeyboard::kPhoneHeight, rectSize().width,
                         VXNumberPadKeyboard::kPhoneHeight));
    pad->setDelegate(std::move(delegate));
    return pad;
}

VXFormView::~VXFormView()
{
    // The handlers given to observe() hold a bare pointer to the form, so a notification arriving
    // after its destruction would call into freed memory.
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void VXFormView::beginForm(const host::CGRect& rect, double cornerRadius,
                           KeyboardAvoidance avoidance)
{
    // The base method is named explicitly because forms override initWithFrame and call beginForm
    // from it; a virtual call would come back here without end.
    host::UIView::initWithFrame(rect);
    m_rectSize = VXMultiVersionTool::getRectSize();
    m_rect = rect;
    m_avoidance = avoidance;
    setBackgroundColor(VXViewStyle::viewBackgroundColor());
    layer()->setCornerRadius(cornerRadius);
    if (avoidance == KeyboardAvoidance::kScrollsContent)
    {
        m_scrollView = host::UIScrollView::create(host::CGRectMake(0, 0, W(), H()));
        addSubview(m_scrollView);
    }
}

// Returns the tappable back area, or null for a header without one. It adds to m_scrollView, which
// beginForm creates only when the form scrolls its content. The arrow is placed in fractions of
// the back area, not of the form.
std::shared_ptr<host::UIView> VXFormView::addHeader(const std::string& title, Header kind)
{
    std::shared_ptr<host::UIView> backArea;
    if (kind != Header::kWithoutBackArea)
    {
        backArea = host::UIView::create(host::CGRectMake(0, 0, 0.194 * W(), 0.117 * H()));
        const double w = backArea->frame().size.width;
        const double h = backArea->frame().size.height;
        backArea->addSubview(VXViewStyle::imageView(
            host::CGRectMake(0.107 * w, 0.22 * h, 0.22 * w, 0.66 * h), "vxsdk.bundle/back.png"));
        addTapAction(backArea.get(), [this] { backToPreviousView(); });
        m_scrollView->addSubview(backArea);
    }
    const host::CGRect titleFrame =
        kind == Header::kAgreement
            ? host::CGRectMake(0.3 * W(), 0.01 * H(), 0.4 * W(), 0.106 * H())
            : host::CGRectMake(0.387 * W(), 0.01 * H(), 0.226 * W(), 0.106 * H());
    std::shared_ptr<host::UILabel> titleLabel =
        VXViewStyle::label(titleFrame, title, host::UIFont::systemFontOfSize(kTitleFontSize),
                           VXMultiVersionTool::vxTextAlignmentCenter());
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_scrollView->addSubview(titleLabel);
    const double lineHeight = kind == Header::kAgreement ? 0.3 : VXViewStyle::kLineWidth;
    m_scrollView->addSubview(
        VXViewStyle::separator(host::CGRectMake(0, 0.136 * H(), W(), lineHeight)));
    return backArea;
}

void VXFormView::addTapAction(host::UIView* view, std::function<void()> action)
{
    view->addGestureRecognizer(host::UITapGestureRecognizer::create(
        lifetimeToken(), [action](host::UIGestureRecognizer*) { action(); }));
}

std::shared_ptr<VXUITextField> VXFormView::addBoxedField(host::UIView* parent,
                                                         const host::CGRect& frame,
                                                         const std::string& placeholder,
                                                         const std::string& icon,
                                                         const host::CGSize& iconSize)
{
    std::shared_ptr<VXUITextField> field = VXUITextField::create(frame);
    VXViewStyle::setPlaceholder(field.get(), placeholder);
    VXViewStyle::styleField(field.get());
    VXViewStyle::addFieldBox(field.get(), true);
    if (!icon.empty())
    {
        field->setLeftView(
            VXViewStyle::imageView(host::CGRectMake(0, 0, iconSize.width, iconSize.height), icon));
        field->setLeftViewMode(host::UITextFieldViewModeAlways);
    }
    // Makes the form the field's delegate, which brings in the edited-field tracking and the
    // character rules below.
    field->setDelegate(weakAs<host::UITextFieldDelegate>());
    parent->addSubview(field);
    return field;
}

void VXFormView::observe(const std::string& name, host::NSNotificationCenter::Handler handler)
{
    // Registered under the form itself, so the single removeObserver in the destructor covers each
    // handler added here.
    host::NSNotificationCenter::defaultCenter()->addObserver(this, name, std::move(handler));
}

// -- the keyboard

void VXFormView::registerForKeyboardNotifications()
{
    observe(host::UIKeyboardService::kDidShowNotification,
            [this](const host::NSNotification& notification) { keyboardWasShown(notification); });
    // A form that moves itself waits until the keyboard has gone before it moves back.
    observe(
        m_avoidance == KeyboardAvoidance::kMovesForm
            ? host::UIKeyboardService::kDidHideNotification
            : host::UIKeyboardService::kWillHideNotification,
        [this](const host::NSNotification& notification) { keyboardWillBeHidden(notification); });
    // Made once here but attached only while the keyboard is up, so a tap on the background closes
    // the keyboard and taps are otherwise left alone.
    m_tapRecognizer = host::UITapGestureRecognizer::create(
        lifetimeToken(),
        [this](host::UIGestureRecognizer* recognizer) { didTapAnywhere(recognizer); });
}

// Moves the content or the form up when the edited field would be covered. With an area 320 high
// and a keyboard of 162, the keyboard's top is at 158. A field at 124 with a height of 54 and a
// margin of 0.15 * 320 = 48 ends at 226, so with a status bar of 20 the rise is 226 - 158 + 20 =
// 88.
void VXFormView::keyboardWasShown(const host::NSNotification& notification)
{
    addGestureRecognizer(m_tapRecognizer);
    const host::CGRect keyboard = host::UIKeyboardService::rectFromUserInfo(
        notification.userInfo, host::UIKeyboardService::kFrameBeginKey);
    const host::CGRect statusBar = host::UIApplication::sharedApplication()->statusBarFrame();
    // Below version 8 both rectangles are in portrait screen coordinates.
    if (VXMultiVersionTool::systemVersion() < 8.0)
    {
        // For a screen held sideways the portrait width is the extent up the screen, which is why
        // widths serve as heights in this branch.
        m_statusBarHeight = statusBar.size.width;
        m_keyboardY = m_rectSize.height - keyboard.size.width;
    }
    else
    {
        m_statusBarHeight = statusBar.size.height;
        m_keyboardY = m_rectSize.height - keyboard.size.height;
    }
    // The field's frame lies in the scroll view's content while keyboardY is a screen y: the
    // rule was made that way and the forms are laid out for it.
    const host::CGRect field = keyboardAvoidanceFrame();
    const bool moves = m_avoidance == KeyboardAvoidance::kMovesForm;
    // The margin keeps some room below the field when content scrolls; a form that moves itself
    // goes just as far as the field needs.
    const double margin =
        moves ? 0 : m_rectSize.height * VXDevice::getInstance()->rectSizeHeightPercent();
    const double bottom = field.origin.y + field.size.height + margin;
    if (bottom <= m_keyboardY)
    {
        return;
    }
    const double rise = bottom - m_keyboardY + m_statusBarHeight;
    if (moves)
    {
        // The target is an absolute position worked out from the field's place within the form, so
        // repeated keyboard notifications do not add up.
        moveFormTo(-rise);
    }
    else
    {
        m_scrollView->setContentOffset(host::CGPointMake(0, rise), true);
    }
}

void VXFormView::keyboardWillBeHidden(const host::NSNotification&)
{
    removeGestureRecognizer(m_tapRecognizer.get());
    if (m_avoidance == KeyboardAvoidance::kMovesForm)
    {
        moveFormTo(0);
    }
    else
    {
        m_scrollView->setContentOffset(host::CGPointMake(0, 0), true);
    }
}

void VXFormView::moveFormTo(double y)
{
    host::UIView::animateWithDuration(kFormMoveDuration, [this, y] {
        host::CGRect moved = frame();
        moved.origin.y = y;
        setFrame(moved);
    });
}

void VXFormView::didTapAnywhere(host::UIGestureRecognizer*)
{
    resignSelectedTextField();
}

void VXFormView::resignSelectedTextField()
{
    // The tracked field is held weakly and may be gone. The local pointer also keeps it alive
    // through the resignation, during which textFieldDidEndEditing clears the member.
    if (std::shared_ptr<host::UITextField> field = m_selectedTextField.lock())
    {
        field->resignFirstResponder();
    }
}

host::CGRect VXFormView::keyboardAvoidanceFrame() const
{
    host::UITextField* field = selectedTextField();
    // With no field being edited the zero rectangle leaves only the margin as the bottom, for
    // example 48 against a keyboard top of 158, so nothing moves.
    return field ? field->frame() : host::CGRectZero;
}

// -- the fields

void VXFormView::textFieldDidBeginEditing(host::UITextField* field)
{
    m_selectedTextField = field ? field->retained<host::UITextField>() : nullptr;
}

void VXFormView::textFieldDidEndEditing(host::UITextField*)
{
    m_selectedTextField.reset();
}

bool VXFormView::textFieldShouldReturn(host::UITextField* field)
{
    field->resignFirstResponder();
    return true;
}

bool VXFormView::textFieldShouldChangeCharactersInRange(host::UITextField* field,
                                                        host::NSRange range,
                                                        const std::string& replacement)
{
    // The field still holds its old text when this is asked, so the check has to combine that text
    // with the proposed change. Forms narrow what is accepted by overriding characterRuleForField.
    return changeIsAllowed(field->text(), range, replacement, characterRuleForField(field));
}

VXFormView::CharacterRule VXFormView::characterRuleForField(const host::UITextField*) const
{
    return CharacterRule::any();
}

// -- requests

void VXFormView::sendAccountRequest(const std::string& overlayLabel, const std::string& path,
                                    const std::string& body, ReplyHandler handler)
{
    sendRequest(overlayLabel, VXConstant::loginAppendURL(path), body, std::move(handler));
}

void VXFormView::sendPaymentRequest(const std::string& overlayLabel, const std::string& path,
                                    const std::string& body, ReplyHandler handler)
{
    sendRequest(overlayLabel, VXConstant::payAppendURL(path), body, std::move(handler));
}

void VXFormView::sendRequest(const std::string& overlayLabel, const std::string& url,
                             const std::string& body, ReplyHandler handler)
{
    // The overlay is up before the request goes out, because the reply handler hides the one
    // stored in m_progressHUD and must find it there.
    showRequestOverlay(overlayLabel);
    post(url, body, std::move(handler));
}

// Sends to the account service without an overlay. The handler can still use requestSucceeded,
// since hideRequestOverlay does nothing when no overlay was ever shown.
void VXFormView::sendCodeRequest(const std::string& path, const std::string& body,
                                 ReplyHandler handler)
{
    post(VXConstant::loginAppendURL(path), body, std::move(handler));
}

void VXFormView::post(const std::string& url, const std::string& body, ReplyHandler handler)
{
    // The callback owns a reference to the form, so a handler that captured the bare pointer still
    // finds it alive when the reply arrives, even if the form has left the screen by then.
    std::shared_ptr<host::UIView> self = retained<host::UIView>();
    VXHttpTool::sendAsynchronousHttpRequestWithURL(
        url, body,
        [self, handler](const host::NSHTTPURLResponse&, const std::string& data,
                        const host::NSErrorPtr& error) { handler(VXReply(data, error)); });
}

// Hides the overlay in each case, then reports a failure itself, so a caller only has to return on
// false. A transport error is handled before the status is looked at and gets an alert; another
// status gets the service's own message.
bool VXFormView::requestSucceeded(const VXReply& reply, const char* success)
{
    hideRequestOverlay();
    if (reply.isTransportError())
    {
        showConnectionFailureAlert();
        return false;
    }
    if (!reply.statusIs(success))
    {
        showShortMessage(reply.msg());
        return false;
    }
    return true;
}

// Differs from requestSucceeded in two ways. On success the overlay stays, because finishLogin
// hides it at the moment its caller chose. The right status without a session counts as a failure
// too, as there would be no sid to pass to the game.
bool VXFormView::loginReplySucceeded(const VXReply& reply, const char* success)
{
    if (!reply.isTransportError() && reply.statusIs(success) && reply.hasSession())
    {
        return true;
    }
    hideRequestOverlay();
    if (reply.isTransportError())
    {
        showConnectionFailureAlert();
    }
    else
    {
        showShortMessage(reply.msg());
    }
    return false;
}

// -- overlays and alerts

void VXFormView::showRequestOverlay(const std::string& label)
{
    m_progressHUD = showRequestOverlayOn(this, label);
}

std::shared_ptr<host::ProgressHUD> VXFormView::showRequestOverlayOn(host::UIView* view,
                                                                    const std::string& label)
{
    std::shared_ptr<host::ProgressHUD> overlay = host::ProgressHUD::showHUDAddedTo(view, true);
    overlay->setMode(host::ProgressHUD::kModeIndeterminate);
    overlay->setLabelText(label);
    overlay->setRemoveFromSuperViewOnHide(true);
    return overlay;
}

void VXFormView::hideRequestOverlay()
{
    // The pointer is kept after hiding, so a later call hides the same overlay again until a new
    // request replaces it.
    if (m_progressHUD)
    {
        m_progressHUD->hide(true);
    }
}

std::shared_ptr<host::ProgressHUD> VXFormView::showShortMessage(const std::string& text)
{
    return showShortMessageOn(this, text);
}

std::shared_ptr<host::ProgressHUD>
VXFormView::showShortMessageOn(host::UIView* view, const std::string& text, double seconds)
{
    // The message is not stored in m_progressHUD, so hiding the request overlay does not cut it
    // short; it goes by itself after the given seconds.
    std::shared_ptr<host::ProgressHUD> message = host::ProgressHUD::showHUDAddedTo(view, true);
    message->setMode(host::ProgressHUD::kModeText);
    message->setLabelText(text);
    message->setRemoveFromSuperViewOnHide(true);
    message->hide(true, seconds);
    return message;
}

void VXFormView::showConnectionFailureAlert(std::function<void()> afterDismissal)
{
    showAlert("", kNetworkUnavailableMessage, std::move(afterDismissal));
}

void VXFormView::showAlert(const std::string& title, const std::string& message,
                           std::function<void()> afterDismissal)
{
    std::shared_ptr<host::UIAlertView> alert = host::UIAlertView::create(
        title, message, weakAs<host::UIAlertViewDelegate>(), std::string(kAlertButton));
    if (afterDismissal)
    {
        // Stored before the alert shows, so the dismissal finds it. The key is the alert's
        // address; the entry is erased at dismissal, so a later alert at the same address does not
        // inherit the action.
        m_afterAlerts[alert.get()] = std::move(afterDismissal);
    }
    alert->show();
}

void VXFormView::alertViewDidDismissWithButtonIndex(host::UIAlertView* alert, int)
{
    auto found = m_afterAlerts.find(alert);
    if (found == m_afterAlerts.end())
    {
        return;
    }
    // The action is moved out and its entry erased before it runs, because it may show another
    // alert and so change the map.
    std::function<void()> afterDismissal = std::move(found->second);
    m_afterAlerts.erase(found);
    // A form that left the screen while its alert showed has nothing left to do.
    if (window())
    {
        afterDismissal();
    }
}

// -- the login container

void VXFormView::handOverTo(const std::shared_ptr<host::UIView>& next)
{
    // The strong reference keeps this form alive until the transition ends, while the next view is
    // held weakly so that the callback does not prolong its life.
    std::shared_ptr<host::UIView> self = retained<host::UIView>();
    std::weak_ptr<host::UIView> shown = next;
    host::UIView::transitionFromView(self, next, 0, 0, [self, shown](bool finished) {
        // A view handed back to before the transition finished (the captcha or the agreement
        // returning at once) keeps its place.
        std::shared_ptr<host::UIView> successor = shown.lock();
        // The form counts as brought back when it has a superview that the successor does not
        // share, or when the successor is gone. If both still sit in the same container, the
        // normal case, the form is removed.
        const bool broughtBack =
            self->superview() && (!successor || successor->superview() != self->superview());
        if (finished && !broughtBack)
        {
            self->removeFromSuperview();
        }
    });
}

void VXFormView::postToNextView(const std::string& name, const Json::Value& userInfo)
{
    host::NSNotificationCenter::defaultCenter()->postNotificationName(
        name, retained<host::UIView>(), userInfo);
}

std::string VXFormView::textOf(const Json::Value& userInfo, const char* key)
{
    // A missing key reads as null through the const reference and adds nothing to the data.
    // Anything that is not a string, such as the number 5, gives the empty text.
    const Json::Value& value = userInfo.isObject() ? userInfo[key] : Json::Value::nullSingleton();
    return value.isString() ? value.asString() : "";
}

std::shared_ptr<host::UIView>
VXFormView::viewOfNotification(const host::NSNotification& notification)
{
    const std::shared_ptr<host::UIView>* view =
        notification.objectAs<std::shared_ptr<host::UIView>>();
    return view ? *view : nullptr;
}

void VXFormView::finishAccountLogin(const std::string& account, const std::string& password,
                                    const VXReply& reply, OverlayOrder order)
{
    // The account, the last login and the sid are stored before finishLogin tells the game, so
    // code that reacts to the result already finds the new values.
    VXUserDefaultsTool::saveDataWithAccount(account, password);
    VXUserDefaultsTool::updateLastLoginWithAccount(account, password);
    VXLoginInfo::updateSid(reply.sid());
    finishLogin(reply.sid(), reply.msg(), order);
}

void VXFormView::finishLogin(const std::string& sid, const std::string& msg, OverlayOrder order)
{
    // The view leaves its container below; it lives to the end of this.
    std::shared_ptr<host::UIView> self = retained<host::UIView>();
    // The order decides whether the overlay is still up while the game handles the result; either
    // way it is told to hide before the view leaves its container.
    if (order == OverlayOrder::kHiddenBeforeTheNotification)
    {
        hideRequestOverlay();
    }
    Json::Value data(Json::objectValue);
    data["sid"] = sid;
    VXSendMsgToGame::sendMsgToGameWithStatus(true, msg, data, vxsdk::kLoginResultNotification);
    if (order == OverlayOrder::kHiddenAfterTheNotification)
    {
        hideRequestOverlay();
    }
    // Comes after the game has been told and before the request to close the login controller, so
    // the container no longer holds this view when it closes.
    removeFromSuperview();
    host::NSNotificationCenter::defaultCenter()->postNotificationName(
        kCloseLoginViewControllerNotification);
}
