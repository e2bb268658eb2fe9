/*
 * Runs the form that sets a new password with an SMS code, leaving paths, bodies, the expected
 * code status and the account to a derived class. Building the form starts the countdown at once,
 * and the derived class passes the phone to showPhone when its hand-over notification arrives.
 * From then on there are two request paths: one asks for another code and restarts the countdown,
 * the other checks the fields, sends the reset and saves the account on success. Both replies test
 * for a transport error before they look at the status, and the alerts lead to a new login view.
 */
#include "sdk/views/VXResetPasswordUIView.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXFindPasswordUIView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXSMSCountdown.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/core/VXUserDefaultsTool.h"

#include "base/Log.h"
#include "base/text/UTF8.h"
#include "host/ui/NSAttributedString.h"
#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"

namespace {
constexpr double kCornerRadius = 5;
constexpr double kButtonCornerRadius = 4;
constexpr double kCodeButtonFontSize = 14;
constexpr double kPadCodeButtonFontSize = 18;
constexpr const char* kProcessingLabel = "处理中";
constexpr const char* kPhoneLabelHead = "正在向手机";
constexpr const char* kPhoneLabelTail = "发送验证码";
}

host::NSAttributedString VXResetPasswordUIView::phoneLabelText(const std::string& phone)
{
    const std::string head = kPhoneLabelHead;
    host::NSAttributedString text(head + phone + kPhoneLabelTail);
    // The range counts UTF-16 units, not the bytes of the std::string: the head is 15 bytes in
    // UTF-8 but 5 units, so the colour starts at 5, on the first digit of the phone.
    text.addForegroundColor(VXViewStyle::accentColor(),
                            host::NSRange::make(base::UTF8::utf16Length(head), kPhoneLength));
    return text;
}

void VXResetPasswordUIView::initWithFrame(const host::CGRect&)
{
    // The frame passed in is ignored; the form takes its place from getLoginRect().
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader("重置密码", Header::kWithBackArea);
    const bool pad = VXDevice::isPad();

    // The pad gets only a weak reference to this view. The view owns the pad, so a strong one
    // would make a cycle that keeps both alive.
    m_numberPad = makeNumberPad(weakAs<VXNumberPadKeyboardDelegate>());

    m_codeView =
        host::UIView::create(host::CGRectMake(0.083 * W(), 0.337 * H(), 0.832 * W(), 0.157 * H()));
    const double w = m_codeView->frame().size.width;
    const double h = m_codeView->frame().size.height;
    m_txtValidateCode = addBoxedField(m_codeView.get(), host::CGRectMake(0, 0, 0.732 * w, h),
                                      "请填写验证码", "vxsdk.bundle/valicode.png",
                                      pad ? host::CGSizeMake(20, 12) : host::CGSizeMake(17, 9));
    m_txtValidateCode->setTag(kCodeTag);
    m_txtValidateCode->setInputView(m_numberPad);
    // Field and button share the row's width: the field ends at 0.732, a gap of 0.021 follows, and
    // the button runs from 0.753 to exactly 1.
    m_btnTimer = VXSMSCountdown::makeButton(host::CGRectMake(0.753 * w, 0, 0.247 * w, h),
                                            pad ? kPadCodeButtonFontSize : kCodeButtonFontSize);
    m_btnTimer->addTarget(retained<VXResetPasswordUIView>(),
                          &VXResetPasswordUIView::sendValidateCode,
                          host::UIControlEventTouchUpInside);
    m_codeView->addSubview(m_btnTimer);
    scrollView()->addSubview(m_codeView);

    m_pwdView =
        host::UIView::create(host::CGRectMake(0.083 * W(), 0.518 * H(), 0.832 * W(), 0.157 * H()));
    // The sizes w and h were read from the code row. They fit here and in the submit row only
    // while all three rows keep the same 0.832 and 0.157 fractions.
    m_txtPassword = addBoxedField(m_pwdView.get(), host::CGRectMake(0, 0, w, h),
                                  "请填写新密码(只能包含数字或字母)", "vxsdk.bundle/pwd.png",
                                  pad ? host::CGSizeMake(19, 22) : host::CGSizeMake(14, 16));
    m_txtPassword->setTag(kPasswordTag);
    m_txtPassword->setSecureTextEntry(true);
    VXViewStyle::useASCIIKeyboard(m_txtPassword.get());
    scrollView()->addSubview(m_pwdView);

    std::shared_ptr<host::UIView> submitRow =
        host::UIView::create(host::CGRectMake(0.083 * W(), 0.734 * H(), 0.832 * W(), 0.157 * H()));
    m_btnSubmit = VXViewStyle::blueButton(host::CGRectMake(0, 0, w, h), "确 认",
                                          VXViewStyle::kButtonFontSize, kButtonCornerRadius);
    m_btnSubmit->addTarget(retained<VXResetPasswordUIView>(), &VXResetPasswordUIView::submit,
                           host::UIControlEventTouchUpInside);
    submitRow->addSubview(m_btnSubmit);
    scrollView()->addSubview(submitRow);

    // The name comes from a pure virtual method, so this belongs in initWithFrame: a call from the
    // base constructor would not reach the derived class.
    observe(handOverNotification(),
            [this](const host::NSNotification& notification) { getNotification(notification); });
    // The countdown needs the finished button, and startTimer uses m_countdown without a null
    // check, so this order must stay.
    m_countdown = VXSMSCountdown::create(m_btnTimer);
    startTimer();
    registerForKeyboardNotifications();
}

void VXResetPasswordUIView::showPhone(const std::string& phone)
{
    m_phoneNumber = phone;
    // The label is made on the first call only; a later hand-over replaces its text and adds no
    // second label.
    if (!m_phoneLabel)
    {
        m_phoneLabel =
            VXViewStyle::label(host::CGRectMake(0.089 * W(), 0.158 * H(), 0.823 * W(), 0.157 * H()),
                               "", host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize),
                               VXMultiVersionTool::vxTextAlignmentCenter());
        m_phoneLabel->setTextColor(VXViewStyle::labelColor());
        m_phoneLabel->setAdjustsFontSizeToFitWidth(true);
        scrollView()->addSubview(m_phoneLabel);
    }
    if (VXMultiVersionTool::systemVersion() < 6.0)
    {
        m_phoneLabel->setText(phoneLabelText(phone).string());
    }
    else
    {
        m_phoneLabel->setAttributedText(phoneLabelText(phone));
    }
}

// -- the fields

VXFormView::CharacterRule
VXResetPasswordUIView::characterRuleForField(const host::UITextField* field) const
{
    if (field == m_txtValidateCode.get())
    {
        return codeRule();
    }
    if (field == m_txtPassword.get())
    {
        return passwordRule();
    }
    return CharacterRule::any();
}

// Notes the top of the row being edited, since a field's own origin is relative to its row and is
// 0 for both. With H() at 300 the code row gives 101.1 and the password row 155.4. It is stored
// before the base handler runs, so a frame requested from there already fits the new field.
void VXResetPasswordUIView::textFieldDidBeginEditing(host::UITextField* field)
{
    if (field && field->tag() == kCodeTag)
    {
        m_tempY = m_codeView->frame().origin.y;
    }
    else if (field && field->tag() == kPasswordTag)
    {
        m_tempY = m_pwdView->frame().origin.y;
    }
    VXFormView::textFieldDidBeginEditing(field);
}

host::CGRect VXResetPasswordUIView::keyboardAvoidanceFrame() const
{
    // Each field sits at the top of its row: the row's place and the field's height.
    host::UITextField* field = selectedTextField();
    const double height = field ? field->frame().size.height : 0;
    return host::CGRectMake(0, m_tempY, W(), height);
}

void VXResetPasswordUIView::numberKeyboardInput(int digit)
{
    // Digits go to whichever field is selected, up to kCodeLength. Only the code field has the pad
    // as its input view, so the code's limit is the right one.
    VXNumberPadKeyboard::appendDigit(selectedTextField(), digit, kCodeLength);
}

void VXResetPasswordUIView::numberKeyboardBackspace()
{
    VXNumberPadKeyboard::removeLastCharacter(selectedTextField());
}

void VXResetPasswordUIView::finishInput()
{
    resignSelectedTextField();
}

// -- the code

void VXResetPasswordUIView::startTimer()
{
    // Starting again while a count runs cancels the old one and begins again from 60, with the
    // button locked.
    m_countdown->start();
}

void VXResetPasswordUIView::sendValidateCode()
{
    resignSelectedTextField();
    // The button is held before the request goes out, and the countdown starts without waiting for
    // the reply. Should a reply come before startTimer, its release is undone by the lock that the
    // new countdown sets.
    m_countdown->holdButtonForRequest();
    sendCodeRequest(codeRequestPath(), codeRequestBody(),
                    [this](const VXReply& reply) { onCodeReply(reply); });
    startTimer();
}

void VXResetPasswordUIView::onCodeReply(const VXReply& reply)
{
    // The countdown that the request started keeps the button until it ends: a tap meanwhile
    // would ask for yet another code.
    m_countdown->releaseButtonAfterRequest();
    if (reply.isTransportError())
    {
        hideRequestOverlay();
        showConnectionFailureAlert([this] { endAtTheLoginView(); });
        return;
    }
    // Success is silent, as the countdown already shows that a code was requested. A refusal shows
    // the service's message, but the countdown still runs to its end.
    if (!reply.statusIs(codeSentStatus()))
    {
        showShortMessage(reply.msg());
    }
}

// -- the reset

bool VXResetPasswordUIView::checkInputs()
{
    return checkCodeAndPassword(m_txtValidateCode->text(), m_txtPassword->text());
}

void VXResetPasswordUIView::submit()
{
    resignSelectedTextField();
    if (!checkInputs())
    {
        return;
    }
    const std::string password = m_txtPassword->text();
    sendAccountRequest(kProcessingLabel, resetPath(),
                       resetBody(m_txtValidateCode->text(), password),
                       [this](const VXReply& reply) { onResetReply(reply); });
}

void VXResetPasswordUIView::onResetReply(const VXReply& reply)
{
    // The overlay goes first, on success and failure alike, so that it does not stay behind the
    // message or alert that follows.
    hideRequestOverlay();
    if (reply.isTransportError())
    {
        showConnectionFailureAlert([this] { endAtTheLoginView(); });
        return;
    }
    // A refused reset, such as one with a wrong code, leaves the form open with its fields as they
    // are for another try.
    if (!reply.statusIs(VXReply::kPasswordChanged))
    {
        showShortMessage(reply.msg());
        return;
    }
    const std::string account = savedAccount();
    if (VXStringTool::isBlankString(account))
    {
        // A hand-over without its data names no account to keep the new password for.
        base::Log::write("sdk: the reset named no account; nothing is saved");
    }
    else
    {
        // Saving comes before the alert, because dismissing it creates the login view that is to
        // show this account. With a blank account the alert and the way to login are the same,
        // only nothing is stored.
        VXUserDefaultsTool::saveDataWithAccount(account, m_txtPassword->text());
        VXUserDefaultsTool::updateLastLoginWithAccount(account, m_txtPassword->text());
    }
    showAlert("", reply.msg(), [this] { endAtTheLoginView(); });
}

void VXResetPasswordUIView::endAtTheLoginView()
{
    handOverTo(host::makeView<VXAccountLoginUIView>());
}

void VXResetPasswordUIView::backToPreviousView()
{
    handOverTo(host::makeView<VXFindPasswordUIView>());
}
