/*
 * Fits the shared new-account form to registration by account name. The opening notification
 * supplies the reserved id and the proposed name, submit sends the form, and the reply either ends
 * there or goes on into the common login finish.
 */
#include "sdk/views/VXAccountRegisterUIView.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXUITextField.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXReply.h"

#include "host/ui/UIButton.h"

void VXAccountRegisterUIView::initWithFrame(const host::CGRect&)
{
    Layout layout;
    layout.title = "账号注册";
    layout.confirmTitle = "确 认";
    layout.accountIcon = host::CGSizeMake(15, 17);
    layout.padAccountIcon = host::CGSizeMake(20, 24);
    layout.passwordIcon = host::CGSizeMake(14, 16);
    layout.padPasswordIcon = host::CGSizeMake(19, 22);
    // Equal to VXAccountLoginUIView::kMaxLength, so a name typed here is never longer than the
    // login form's own limit.
    layout.longestAccount = 12;
    buildForm(layout);
    // Has to follow buildForm, since the button belongs to the form.
    confirmButton()->addTarget(retained<VXAccountRegisterUIView>(),
                               &VXAccountRegisterUIView::submit, host::UIControlEventTouchUpInside);
    observe(VXAccountLoginUIView::kSendToAccountRegisterNotification,
            [this](const host::NSNotification& notification) { getNotification(notification); });
    registerForKeyboardNotifications();
}

void VXAccountRegisterUIView::getNotification(const host::NSNotification& notification)
{
    const Json::Value& info = notification.userInfo;
    // Without an object, the reserved id and the account field keep their present values.
    if (!info.isObject())
    {
        return;
    }
    m_uuid = textOf(info, "uid");
    m_uaccount = textOf(info, "account");
    // Set by the form, so the typing rule does not cut a longer proposal.
    txtUserName()->setText(m_uaccount);
}

void VXAccountRegisterUIView::submit()
{
    sendNewAccount(VXConstant::kRegisterAccountPath);
}

void VXAccountRegisterUIView::onNewAccountReply(const VXReply& reply)
{
    if (!loginReplySucceeded(reply, VXReply::kRegistered))
    {
        return;
    }
    // The fields are read when the reply arrives, not when the request left.
    finishAccountLogin(txtUserName()->text(), txtPassword()->text(), reply,
                       OverlayOrder::kHiddenAfterTheNotification);
}

void VXAccountRegisterUIView::backToPreviousView()
{
    handOverTo(host::makeView<VXAccountLoginUIView>());
}
