/*
 * Builds the lookup form of password recovery and sends what the user enters to the service.
 * m_curSelectIndex is the state the parts share: the radio buttons and their titles set it, and
 * the character rule and submit() go by it. submit() checks the text and posts it, and one of two
 * reply methods then makes the next view, posts it the data and hands the screen over. The
 * sending, the messages and the tracking of the edited field come from VXFormView.
 */
#include "sdk/views/VXFindPasswordUIView.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXFindPasswordByPhoneUIView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXSelectTypeForFindPasswordUIView.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXStringTool.h"

#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"

namespace {
constexpr double kCornerRadius = 4;
constexpr double kButtonCornerRadius = 4;
constexpr double kRadioTitleGap = 26;
constexpr const char* kWaitLabel = "请稍等";
constexpr const char* kPhonePlaceholder = "请填写手机号";
constexpr const char* kAccountPlaceholder = "请填写账号";
}

std::shared_ptr<host::UILabel> VXFindPasswordUIView::helpLineLabel(const host::CGRect& frame)
{
    std::shared_ptr<host::UILabel> label =
        VXViewStyle::label(frame, kHelpLinePrefix + VXSDKSettings::shared()->helpLineNumber(),
                           host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize),
                           VXMultiVersionTool::vxTextAlignmentCenter());
    label->setTextColor(VXViewStyle::labelColor());
    // Shrinks the text when the prefix and the configured number are wider than the frame, rather
    // than cutting the number off.
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

void VXFindPasswordUIView::initWithFrame(const host::CGRect&)
{
    // The frame passed in is not used, the login rectangle is. This call comes first because it
    // makes the scroll view and the sizes that everything below is placed with.
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader("找回密码", Header::kWithBackArea);

    m_phoneRadioButton =
        addRoad(kByPhone, 0.189, "手机号", true, &VXFindPasswordUIView::phoneSelected);
    m_accountRadioButton =
        addRoad(kByAccount, 0.61, "账号", false, &VXFindPasswordUIView::accountSelected);

    // The view owns the pad and the pad gets only a weak delegate, so the two do not keep each
    // other alive. The pad is kept in a member because the field gives it up on the account road
    // and takes it back on the phone road.
    m_numberPad = makeNumberPad(weakAs<VXNumberPadKeyboardDelegate>());
    m_txtInput = addBoxedField(scrollView(),
                               host::CGRectMake(0.083 * W(), 0.388 * H(), 0.832 * W(), 0.17 * H()),
                               kPhonePlaceholder);
    m_txtInput->setTag(kInputTag);
    m_txtInput->setInputView(m_numberPad);

    m_btnSubmit =
        VXViewStyle::blueButton(host::CGRectMake(0.083 * W(), 0.615 * H(), 0.832 * W(), 0.17 * H()),
                                "提 交", VXViewStyle::kButtonFontSize, kButtonCornerRadius);
    m_btnSubmit->addTarget(retained<VXFindPasswordUIView>(), &VXFindPasswordUIView::submit,
                           host::UIControlEventTouchUpInside);
    scrollView()->addSubview(m_btnSubmit);
    scrollView()->addSubview(
        helpLineLabel(host::CGRectMake(0.27 * W(), 0.86 * H(), 0.46 * W(), 0.086 * H())));

    VXRadioButton::addObserverForGroupId(kGroup, retained<host::NSObject>());
    // Must agree with the radio button created as checked above, since submit() and the character
    // rule look at this index and not at the buttons.
    m_curSelectIndex = kByPhone;
    registerForKeyboardNotifications();
}

// Places a radio button and, beside it, a borderless button with the title, so that a tap on the
// words runs the action too. x is a fraction of the form's width: with a width of 300, 0.189 puts
// the radio at 56.7 and its title 26 further right at 82.7, with a width of 55.5.
std::shared_ptr<VXRadioButton> VXFindPasswordUIView::addRoad(uint32_t index, double x,
                                                             const std::string& title, bool checked,
                                                             void (VXFindPasswordUIView::*action)())
{
    std::shared_ptr<VXRadioButton> radio =
        VXRadioButton::create(kGroup, index, "vxsdk.bundle/uncheck.png", "vxsdk.bundle/checked.png",
                              true, std::nullopt, host::CGSizeMake(0, 0), checked, false);
    radio->setFrame(host::CGRectMake(x * W(), 0.227 * H(), radio->frame().size.width,
                                     radio->frame().size.height));
    scrollView()->addSubview(radio);

    const double y = (VXDevice::isPad() ? 0.22 : 0.23) * H();
    std::shared_ptr<host::UIButton> titleButton =
        host::UIButton::buttonWithType(VXMultiVersionTool::vxButtonType());
    titleButton->setFrame(host::CGRectMake(x * W() + kRadioTitleGap, y, 0.185 * W(), 0.067 * H()));
    titleButton->setBackgroundColor(host::UIColor::clearColor());
    titleButton->setTitle(title, host::UIControlStateNormal);
    titleButton->setTitleColor(host::UIColor::blackColor(), host::UIControlStateNormal);
    titleButton->setContentHorizontalAlignment(host::UIControlContentHorizontalAlignmentLeft);
    titleButton->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    titleButton->addTarget(retained<VXFindPasswordUIView>(), action,
                           host::UIControlEventTouchUpInside);
    scrollView()->addSubview(titleButton);
    return radio;
}

// -- the two roads

void VXFindPasswordUIView::radioButtonSelectedAtIndex(uint32_t index, const std::string&)
{
    // The text goes before the road changes because the character rule only judges new input:
    // letters left over from the account road would otherwise stay in a field meant for digits.
    m_txtInput->setText("");
    m_curSelectIndex = index;
    // Editing ends before the input view is swapped, so the next edit opens with the keyboard of
    // the new road.
    resignSelectedTextField();
    if (index == kByAccount)
    {
        m_txtInput->setInputView(nullptr);
        m_txtInput->setKeyboardType(host::UIKeyboardTypeDefault);
        m_txtInput->setAutocorrectionType(host::UITextAutocorrectionTypeNo);
        m_txtInput->setDelegate(weakAs<host::UITextFieldDelegate>());
        VXViewStyle::setPlaceholder(m_txtInput.get(), kAccountPlaceholder);
    }
    else if (index == kByPhone)
    {
        m_txtInput->setInputView(m_numberPad);
        VXViewStyle::setPlaceholder(m_txtInput.get(), kPhonePlaceholder);
    }
}

void VXFindPasswordUIView::phoneSelected()
{
    // The road is set here directly and does not depend on what the radio button reports. A second
    // report of the same road does no harm, as it sets the same values again. Tapping the title of
    // the road already chosen still empties the field.
    m_phoneRadioButton->setSelected();
    radioButtonSelectedAtIndex(kByPhone, kGroup);
    m_accountRadioButton->setUnSelected();
}

void VXFindPasswordUIView::accountSelected()
{
    m_accountRadioButton->setSelected();
    radioButtonSelectedAtIndex(kByAccount, kGroup);
    m_phoneRadioButton->setUnSelected();
}

// The field is ignored because the form has just one; the rule follows the chosen road. VXFormView
// asks for it at each change of the text, so a switch of road takes effect at once.
VXFormView::CharacterRule
VXFindPasswordUIView::characterRuleForField(const host::UITextField*) const
{
    if (m_curSelectIndex == kByPhone)
    {
        // A phone number is digits, whether typed on a keyboard or pasted.
        return CharacterRule::limited(kPhoneLength, kDigits);
    }
    if (m_curSelectIndex == kByAccount)
    {
        return CharacterRule::limited(kMaxAccountLength, kAccountCharacters);
    }
    return CharacterRule::any();
}

// -- the number pad

void VXFindPasswordUIView::numberKeyboardInput(int digit)
{
    // The digit goes to the field being edited, which VXFormView tracks from the begin and end of
    // editing. The limit is the same one the phone road's character rule sets.
    VXNumberPadKeyboard::appendDigit(selectedTextField(), digit, kPhoneLength);
}

void VXFindPasswordUIView::numberKeyboardBackspace()
{
    VXNumberPadKeyboard::removeLastCharacter(selectedTextField());
}

void VXFindPasswordUIView::finishInput()
{
    resignSelectedTextField();
}

// -- the lookup

void VXFindPasswordUIView::submit()
{
    resignSelectedTextField();
    // The text is copied and travels with the reply handler, so the next view gets the number or
    // account that was sent even if the field has changed by the time the reply comes.
    const std::string input = m_txtInput->text();
    if (m_curSelectIndex == kByAccount)
    {
        // Only blank text is refused here; the length limit and the character set were applied
        // while the text was entered.
        if (VXStringTool::isBlankString(input))
        {
            showShortMessage(kAccountPlaceholder);
            return;
        }
        sendAccountRequest(
            kWaitLabel, VXConstant::kFindAccountPath,
            VXCreateRequestData().createDataWithAccount(input),
            [this, input](const VXReply& reply) { onRetrieveByAccountReply(input, reply); });
        return;
    }
    if (m_curSelectIndex != kByPhone)
    {
        return;
    }
    if (!isMobileNumber(input))
    {
        showShortMessage(kPhoneWrongMessage);
        return;
    }
    sendAccountRequest(
        kWaitLabel, VXConstant::kFindPhonePath, VXCreateRequestData().createDataWithPhone(input),
        [this, input](const VXReply& reply) { onRetrieveByPhoneReply(input, reply); });
}

void VXFindPasswordUIView::onRetrieveByPhoneReply(const std::string& phone, const VXReply& reply)
{
    // For a failed reply requestSucceeded is called for its effects: it hides the overlay and
    // shows the alert or the service's message. Its result is known to be false here, so it is not
    // looked at.
    if (reply.isTransportError() || !reply.statusIs(VXReply::kResetCodeSent))
    {
        requestSucceeded(reply, VXReply::kResetCodeSent);
        return;
    }
    // The overlay leaves with this view.
    std::shared_ptr<VXFindPasswordByPhoneUIView> next =
        host::makeView<VXFindPasswordByPhoneUIView>();
    Json::Value info(Json::objectValue);
    info["phone"] = phone;
    // The next view already exists at this point, and has to: a notification reaches only the
    // observers registered when it is posted, so posting before making the view would lose the
    // number.
    postToNextView(kSendToFindPasswordByPhoneNotification, info);
    handOverTo(next);
}

void VXFindPasswordUIView::onRetrieveByAccountReply(const std::string& account,
                                                    const VXReply& reply)
{
    if (!requestSucceeded(reply, VXReply::kAccountFound))
    {
        return;
    }
    Json::Value info(Json::objectValue);
    const std::string phone = reply.stringForKey("phone");
    const std::string email = reply.stringForKey("email");
    // A blank phone or e-mail is left out of the data, so a key that is present always carries a
    // usable text. The account is added without a check because submit() has refused a blank one.
    if (!VXStringTool::isBlankString(phone))
    {
        info["phone"] = phone;
    }
    if (!VXStringTool::isBlankString(email))
    {
        info["email"] = email;
    }
    info["account"] = account;
    std::shared_ptr<VXSelectTypeForFindPasswordUIView> next =
        host::makeView<VXSelectTypeForFindPasswordUIView>();
    postToNextView(kGetBoundInfoNotification, info);
    handOverTo(next);
}

void VXFindPasswordUIView::backToPreviousView()
{
    handOverTo(host::makeView<VXAccountLoginUIView>());
}
