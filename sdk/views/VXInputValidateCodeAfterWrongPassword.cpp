/*
 * Holds the player at a picture code after repeated wrong passwords, checking the typed copy on
 * the device. The form starts listening for the login view's notification while it is being built,
 * and keeps the view that the notification carries. A matching code resets the error count and
 * puts that same view back; a mismatch draws another code and leaves the player here.
 */
#include "sdk/views/VXInputValidateCodeAfterWrongPassword.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXValidateCodeUIView.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXLoginInfo.h"

#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr const char* kMessage = "您输入密码错误次数超过5次，请输入验证码";
constexpr double kCornerRadius = 4;

// Works byte by byte. The unsigned char parameter matters because std::tolower is undefined for
// negative values other than EOF, which a plain char above 127 can become.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return (char)std::tolower(c); });
    return text;
}
}

void VXInputValidateCodeAfterWrongPassword::initWithFrame(const host::CGRect&)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader("账号登录", Header::kWithoutBackArea);
    const bool pad = VXDevice::isPad();

    m_txtValidateCode =
        VXUITextField::create(host::CGRectMake(0.08 * W(), 0.3 * H(), 0.84 * W(), 0.16 * H()));
    VXViewStyle::setPlaceholder(m_txtValidateCode.get(), "请填写验证码");
    VXViewStyle::useASCIIKeyboard(m_txtValidateCode.get());
    VXViewStyle::styleField(m_txtValidateCode.get());
    // The delegate link is what brings this field under the form's shared editing, return key and
    // typing rules.
    m_txtValidateCode->setDelegate(weakAs<host::UITextFieldDelegate>());
    m_vxValidateCodeUIView = host::makeView<VXValidateCodeUIView>(
        pad ? host::CGRectMake(0, 0, 100, 30) : host::CGRectMake(0, 0, 70, 20));
    m_txtValidateCode->setRightView(m_vxValidateCodeUIView);
    m_txtValidateCode->setRightViewMode(host::UITextFieldViewModeAlways);
    VXViewStyle::addFieldBox(m_txtValidateCode.get(), true);
    scrollView()->addSubview(m_txtValidateCode);

    // A short stroke in front of the code picture (its width, 15 or 10 points of margin and
    // 10 more of gap from the field's right edge).
    const host::CGRect field = m_txtValidateCode->frame();
    // The stroke lies on the scroll view, not in the field, so its place is worked out from the
    // field's frame. Both offsets are the picture's width plus 25 (100 + 25 and 70 + 25), so they
    // must change together with the picture sizes above. Starting at 0.3 of the field's height and
    // 0.4 tall, it leaves 0.3 below and is centred.
    std::shared_ptr<host::UIView> divider = host::UIView::create(
        host::CGRectMake(field.origin.x + field.size.width - (pad ? 125 : 95),
                         field.origin.y + 0.3 * field.size.height, 2, 0.4 * field.size.height));
    divider->setBackgroundColor(VXViewStyle::lineColor());
    scrollView()->addSubview(divider);

    std::shared_ptr<host::UILabel> message =
        VXViewStyle::label(host::CGRectMake(0.08 * W(), 0.48 * H(), 0.7 * W(), 0.08 * H()),
                           kMessage, host::UIFont::systemFontOfSize(host::UIFont::kSystemFontSize),
                           VXMultiVersionTool::vxTextAlignmentLeft());
    message->setTextColor(VXViewStyle::labelColor());
    message->setAdjustsFontSizeToFitWidth(true);
    scrollView()->addSubview(message);

    m_btnSubmitAccount =
        VXViewStyle::blueButton(host::CGRectMake(0.08 * W(), 0.6 * H(), 0.84 * W(), 0.18 * H()),
                                "提交", VXViewStyle::kButtonFontSize, kCornerRadius);
    m_btnSubmitAccount->addTarget(retained<VXInputValidateCodeAfterWrongPassword>(),
                                  &VXInputValidateCodeAfterWrongPassword::submitValidateCode,
                                  host::UIControlEventTouchUpInside);
    scrollView()->addSubview(m_btnSubmitAccount);

    registerForKeyboardNotifications();
    // This has to be in place by the time initWithFrame returns, because the notification is
    // posted before the view shows; registered later, it would miss the view to go back to.
    observe(VXAccountLoginUIView::kSendPreviousViewToValidateCodeNotification,
            [this](const host::NSNotification& notification) { getPreviousView(notification); });
}

VXFormView::CharacterRule
VXInputValidateCodeAfterWrongPassword::characterRuleForField(const host::UITextField* field) const
{
    // Limits the length to four but accepts any character; a wrong character is caught on
    // submitting.
    return field == m_txtValidateCode.get() ? CharacterRule::limited(kMaxLength)
                                            : CharacterRule::any();
}

void VXInputValidateCodeAfterWrongPassword::getPreviousView(
    const host::NSNotification& notification)
{
    // The shared pointer keeps the login view, with its typed text, alive after it has left its
    // superview. It is null when the notification carries no view.
    m_previousUIView = viewOfNotification(notification);
}

void VXInputValidateCodeAfterWrongPassword::submitValidateCode()
{
    // Both sides are lowered before comparing, so "aB3d" matches "Ab3D". The separate test for
    // empty text refuses a blank field whatever the picture holds.
    if (lowerCase(m_txtValidateCode->text()) != lowerCase(m_vxValidateCodeUIView->code()) ||
        m_txtValidateCode->text().empty())
    {
        showShortMessage(kWrongCodeMessage);
        // A new code is drawn after each miss, so the next try has to copy a different picture
        // into an emptied field.
        m_vxValidateCodeUIView->changeValidateCode();
        m_txtValidateCode->setText("");
        return;
    }
    // The count is cleared before the login view returns, so that view starts again from zero
    // wrong passwords.
    VXLoginInfo::getInstance()->setErrorCount(0);
    // Without a kept view there is nowhere to return to, and the form stays although the count has
    // been cleared.
    if (m_previousUIView)
    {
        handOverTo(m_previousUIView);
    }
}
