/*
 * Builds and checks a form for a new account name and password, and sends both together with
 * m_uuid. A derived view calls buildForm with its titles, icon sizes and account length limit, and
 * sendNewAccount with its path; the reply comes back through onNewAccountReply. m_uuid is not set
 * here, so the derived view has to fill it in before sending.
 */
#include "sdk/views/VXNewAccountUIView.h"

#include "sdk/views/VXAgreementRow.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/VXCreateRequestData.h"

#include "host/ui/UIButton.h"
#include "host/ui/UIScrollView.h"

namespace {
constexpr double kCornerRadius = 5;
constexpr double kButtonCornerRadius = 4;
constexpr size_t kMaxTyped = 12;
constexpr const char* kRegisteringLabel = "注册中";
}

void VXNewAccountUIView::buildForm(const Layout& layout)
{
    beginForm(VXMultiVersionTool::getLoginRect(), kCornerRadius);
    addHeader(layout.title, Header::kWithBackArea);
    m_longestAccount = layout.longestAccount;
    const bool pad = VXDevice::isPad();

    m_txtUserName = addBoxedField(
        scrollView(), host::CGRectMake(0.083 * W(), 0.165 * H(), 0.832 * W(), 0.17 * H()),
        "请填写账号", "vxsdk.bundle/newregis.png",
        pad ? layout.padAccountIcon : layout.accountIcon);
    VXViewStyle::useASCIIKeyboard(m_txtUserName.get());
    m_txtPassword = addBoxedField(
        scrollView(), host::CGRectMake(0.083 * W(), 0.363 * H(), 0.832 * W(), 0.17 * H()),
        "请填写密码(只能包含数字或字母)", "vxsdk.bundle/pwd.png",
        pad ? layout.padPasswordIcon : layout.passwordIcon);
    VXViewStyle::useASCIIKeyboard(m_txtPassword.get());
    m_txtPassword->setSecureTextEntry(true);

    m_confirmButton = VXViewStyle::blueButton(
        host::CGRectMake(0.083 * W(), 0.676 * H(), 0.832 * W(), 0.17 * H()), layout.confirmTitle,
        VXViewStyle::kButtonFontSize, kButtonCornerRadius);
    // The row is handed the confirm button, so the button must be created first. The row lies
    // between the password field, which ends at 0.533 H, and the button at 0.676 H.
    m_agreementRow = VXAgreementRow::create(
        host::CGRectMake(0.083 * W(), 0.561 * H(), 0.832 * W(), 0.08 * H()), this, m_confirmButton);
    scrollView()->addSubview(m_agreementRow);
    scrollView()->addSubview(m_confirmButton);
}

VXFormView::CharacterRule VXNewAccountUIView::characterRuleForField(const host::UITextField*) const
{
    // The field argument is not looked at: name and password share one rule.
    return CharacterRule::limited(kMaxTyped, kLettersAndDigits);
}

bool VXNewAccountUIView::checkInputs()
{
    // m_longestAccount is 0 until buildForm stores the layout's limit, so this check relies on the
    // form having been built. The first failing field returns at once, which means one message per
    // attempt.
    if (isBlankOrOutside(m_txtUserName->text(), 4, m_longestAccount))
    {
        showShortMessage(kAccountLengthMessage);
        return false;
    }
    if (isBlankOrOutside(m_txtPassword->text(), kMinPasswordLength, kMaxTyped))
    {
        showShortMessage(kPasswordLengthMessage);
        return false;
    }
    return true;
}

void VXNewAccountUIView::selectAgree()
{
    m_agreementRow->selectAgree();
}

void VXNewAccountUIView::displayRule()
{
    m_agreementRow->displayRule();
}

void VXNewAccountUIView::sendNewAccount(const char* path)
{
    resignSelectedTextField();
    if (!checkInputs())
    {
        return;
    }
    // The password goes ahead of the account name in this call. The arguments are all strings, so
    // swapping them would still compile.
    sendAccountRequest(kRegisteringLabel, path,
                       VXCreateRequestData().createDataWithUidAndPasswordAndNewAccount(
                           m_uuid, m_txtPassword->text(), m_txtUserName->text()),
                       [this](const VXReply& reply) { onNewAccountReply(reply); });
}
