/*
 * Registers an account by phone number: a code is requested by SMS, entered with a password, and a
 * successful registration leads into the login. initWithFrame builds the fields and wires the
 * buttons to sendValidateCode and submit, while the number pad reports its keys to the delegate
 * methods, which edit the selected field. The code request and the registration are separate
 * requests with their own reply handlers: onCodeReply drives m_countdown, and onRegisterReply ends
 * in finishAccountLogin. Both requests check the phone number, since it can change between them.
 */
#include "sdk/views/VXPhoneRegisterUIView.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXAgreementRow.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXSMSCountdown.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"

#include "host/ui/UIButton.h"
#include "host/ui/UIScrollView.h"

namespace {
constexpr double kCornerRadius = 5;
constexpr double kButtonCornerRadius = 4;
constexpr double kSubmitFontSize = 24;
constexpr double kPadCodeButtonFontSize = 18;
constexpr const char* kRegisteringLabel = "注册中";
constexpr const char* kPhoneMissingMessage = "手机号不能为空";
}

// The frame passed in is not used; the panel takes its rectangle from getLoginRect.
void VXPhoneRegisterUIView::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader("手机注册", Header::kWithBackArea);
    const bool pad = VXDevice::isPad();

    // One pad serves both the phone and the code field. It gets only a weak reference to this
    // view, so the view and its pad do not keep each other alive.
    m_numberPad = makeNumberPad(weakAs<VXNumberPadKeyboardDelegate>());

    std::shared_ptr<host::UIView> phoneRow =
        host::UIView::create(host::CGRectMake(0.083 * W(), 0.164 * H(), 0.832 * W(), 0.141 * H()));
    // Inside the row, positions are fractions of the row's own size. The field takes 0.732 w and
    // the button runs from 0.753 w to the right edge, leaving a gap of 0.021 w.
    const double w = phoneRow->frame().size.width;
    const double h = phoneRow->frame().size.height;
    m_txtPhoneNumber = addBoxedField(phoneRow.get(), host::CGRectMake(0, 0, 0.732 * w, h),
                                     "请填写手机号", "vxsdk.bundle/phone_login.png",
                                     pad ? host::CGSizeMake(20, 23) : host::CGSizeMake(15, 17));
    // numberKeyboardInput uses this tag to pick the length limit.
    m_txtPhoneNumber->setTag(kPhoneTag);
    m_txtPhoneNumber->setInputView(m_numberPad);
    m_btnTimer = VXSMSCountdown::makeButton(host::CGRectMake(0.753 * w, 0, 0.247 * w, h),
                                            pad ? kPadCodeButtonFontSize : 0);
    VXSMSCountdown::showIdleTitle(m_btnTimer.get());
    m_btnTimer->addTarget(retained<VXPhoneRegisterUIView>(),
                          &VXPhoneRegisterUIView::sendValidateCode,
                          host::UIControlEventTouchUpInside);
    phoneRow->addSubview(m_btnTimer);
    scrollView()->addSubview(phoneRow);

    m_txtValidateCode = addBoxedField(
        scrollView(), host::CGRectMake(0.083 * W(), 0.333 * H(), 0.832 * W(), 0.141 * H()),
        "请填写验证码", "vxsdk.bundle/valicode.png",
        pad ? host::CGSizeMake(20, 12) : host::CGSizeMake(17, 9));
    m_txtValidateCode->setTag(kCodeTag);
    m_txtValidateCode->setInputView(m_numberPad);

    m_txtPassword = addBoxedField(
        scrollView(), host::CGRectMake(0.083 * W(), 0.502 * H(), 0.832 * W(), 0.141 * H()),
        "请填写密码(只能包含数字或字母)", "vxsdk.bundle/pwd.png",
        pad ? host::CGSizeMake(19, 22) : host::CGSizeMake(14, 16));
    m_txtPassword->setSecureTextEntry(true);
    VXViewStyle::useASCIIKeyboard(m_txtPassword.get());

    m_btnSubmit = VXViewStyle::blueButton(
        host::CGRectMake(0.083 * W(), 0.782 * H(), 0.832 * W(), 0.141 * H()), "确 认",
        kSubmitFontSize, kButtonCornerRadius);
    m_btnSubmit->addTarget(retained<VXPhoneRegisterUIView>(), &VXPhoneRegisterUIView::submit,
                           host::UIControlEventTouchUpInside);
    m_agreementRow = VXAgreementRow::create(
        host::CGRectMake(0.083 * W(), 0.667 * H(), 0.832 * W(), 0.08 * H()), this, m_btnSubmit);
    scrollView()->addSubview(m_agreementRow);
    scrollView()->addSubview(m_btnSubmit);

    // The countdown is given the code button and the phone field, so both must have been created
    // by now.
    m_countdown = VXSMSCountdown::create(m_btnTimer, m_txtPhoneNumber);
    registerForKeyboardNotifications();
}

VXFormView::CharacterRule
VXPhoneRegisterUIView::characterRuleForField(const host::UITextField* field) const
{
    if (field == m_txtPhoneNumber.get())
    {
        // Letters have no place in a phone number, whether typed or pasted.
        return CharacterRule::limited(kPhoneLength, kDigits);
    }
    if (field == m_txtValidateCode.get())
    {
        return codeRule();
    }
    if (field == m_txtPassword.get())
    {
        return passwordRule();
    }
    // Reached for a field that is none of the three above, which is left without a limit.
    return CharacterRule::any();
}

// -- the number pad

void VXPhoneRegisterUIView::numberKeyboardInput(int digit)
{
    host::UITextField* field = selectedTextField();
    if (field)
    {
        // The pad writes into the field without going through characterRuleForField, so the limit
        // has to be chosen here too. A field without the phone tag gets the code's limit; the
        // password field has no place here, as it does not use the pad.
        VXNumberPadKeyboard::appendDigit(field, digit,
                                         field->tag() == kPhoneTag ? kPhoneLength : kCodeLength);
    }
}

void VXPhoneRegisterUIView::numberKeyboardBackspace()
{
    // No test for a selected field is needed, because removeLastCharacter accepts null.
    VXNumberPadKeyboard::removeLastCharacter(selectedTextField());
}

void VXPhoneRegisterUIView::finishInput()
{
    // The finish key only ends the editing; it sends nothing.
    resignSelectedTextField();
}

// -- the SMS code

bool VXPhoneRegisterUIView::checkPhoneNumber()
{
    const std::string& phone = m_txtPhoneNumber->text();
    // Blank is tested ahead of the number format so that an empty field gets its own message
    // instead of the one for a wrong number.
    if (VXStringTool::isBlankString(phone))
    {
        showShortMessage(kPhoneMissingMessage);
        return false;
    }
    if (!isMobileNumber(phone))
    {
        showShortMessage(kPhoneWrongMessage);
        return false;
    }
    return true;
}

void VXPhoneRegisterUIView::sendValidateCode()
{
    resignSelectedTextField();
    if (!checkPhoneNumber())
    {
        return;
    }
    // The button is held only once the number has passed, because its release comes in
    // onCodeReply. Holding it before the check would leave it held after a refused number, with no
    // reply to free it.
    m_countdown->holdButtonForRequest();
    sendCodeRequest(VXConstant::kPhoneRegisterCodePath,
                    VXCreateRequestData().createDataWithPhone(m_txtPhoneNumber->text()),
                    [this](const VXReply& reply) { onCodeReply(reply); });
}

void VXPhoneRegisterUIView::onCodeReply(const VXReply& reply)
{
    // Comes before the early return so that the button is released after a transport error as
    // well.
    m_countdown->releaseButtonAfterRequest();
    if (reply.isTransportError())
    {
        showConnectionFailureAlert();
        return;
    }
    // Only the status for a sent code starts the countdown; the service's message is shown in
    // either case.
    if (reply.statusIs(VXReply::kRegisterCodeSent))
    {
        startTimer();
    }
    showShortMessage(reply.msg());
}

void VXPhoneRegisterUIView::startTimer()
{
    m_countdown->start();
}

// -- the registration

bool VXPhoneRegisterUIView::checkInputs()
{
    // Unlike checkPhoneNumber, this has no separate message for a blank number. The code and the
    // password are looked at only once the number has passed.
    if (!isMobileNumber(m_txtPhoneNumber->text()))
    {
        showShortMessage(kPhoneWrongMessage);
        return false;
    }
    return checkCodeAndPassword(m_txtValidateCode->text(), m_txtPassword->text());
}

void VXPhoneRegisterUIView::submit()
{
    resignSelectedTextField();
    if (!checkInputs())
    {
        return;
    }
    // Phone, code and password are read after the check, with no editing step between, so the
    // values sent are the values checked.
    sendAccountRequest(
        kRegisteringLabel, VXConstant::kPhoneRegisterPath,
        VXCreateRequestData().createDataWithPhoneAndValidateCodeAndPassword(
            m_txtPhoneNumber->text(), m_txtValidateCode->text(), m_txtPassword->text()),
        [this](const VXReply& reply) { onRegisterReply(reply); });
}

void VXPhoneRegisterUIView::onRegisterReply(const VXReply& reply)
{
    // On any other outcome the view stays as it is with the fields untouched, so the user can
    // correct them and submit again.
    if (!loginReplySucceeded(reply, VXReply::kRegistered))
    {
        return;
    }
    // The phone number serves as the account name. Both fields are read again when the reply
    // arrives, so they must still hold what submit sent.
    finishAccountLogin(m_txtPhoneNumber->text(), m_txtPassword->text(), reply,
                       OverlayOrder::kHiddenAfterTheNotification);
}

// -- the other ways out

void VXPhoneRegisterUIView::selectAgree()
{
    m_agreementRow->selectAgree();
}

void VXPhoneRegisterUIView::displayRule()
{
    m_agreementRow->displayRule();
}

void VXPhoneRegisterUIView::backToPreviousView()
{
    // The login view is created anew, and nothing typed here is passed to it.
    handOverTo(host::makeView<VXAccountLoginUIView>());
}
