/*
 * Turns the guest account kept on the device into a regular one, using the account form of its
 * base class. The form opens with the guest's name filled in, the button sends the new account to
 * the binding path, and the reply ends the login only when it reports success.
 */
#include "sdk/views/VXGuestBindUIView.h"

#include "sdk/views/VXGuestRegisterUIView.h"
#include "sdk/views/VXUITextField.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/core/VXUserDefaultsTool.h"

#include "base/Log.h"
#include "host/ui/UIButton.h"

void VXGuestBindUIView::initWithFrame(const host::CGRect&)
{
    Layout layout;
    layout.title = "转为正式账号";
    layout.confirmTitle = "确认";
    layout.accountIcon = host::CGSizeMake(15, 17);
    layout.padAccountIcon = host::CGSizeMake(28, 30);
    layout.passwordIcon = host::CGSizeMake(14, 16);
    layout.padPasswordIcon = host::CGSizeMake(25, 25);
    layout.longestAccount = kLongestAccount;
    buildForm(layout);
    // The guest's name is held apart from the field, so it stays the same when the player types
    // another account name over it.
    m_uuid = VXUserDefaultsTool::getGuestAccount();
    txtUserName()->setText(m_uuid);
    btnBind()->addTarget(retained<VXGuestBindUIView>(), &VXGuestBindUIView::guestBind,
                         host::UIControlEventTouchUpInside);
    registerForKeyboardNotifications();
}

void VXGuestBindUIView::guestBind()
{
    sendNewAccount(VXConstant::kBindGuestPath);
}

void VXGuestBindUIView::onNewAccountReply(const VXReply& reply)
{
    // A refused reply returns before anything is stored or deleted, so the guest record survives a
    // failed binding.
    if (!loginReplySucceeded(reply, VXReply::kGuestBound))
    {
        return;
    }
    std::string account = reply.stringForKey("account");
    if (VXStringTool::isBlankString(account))
    {
        // The service bound the name it was sent.
        base::Log::write("sdk: the binding named no account; the account typed is kept");
        account = txtUserName()->text();
    }
    VXUserDefaultsTool::deleteGuestInfo();
    finishAccountLogin(account, txtPassword()->text(), reply,
                       OverlayOrder::kHiddenAfterTheNotification);
}

void VXGuestBindUIView::backToPreviousView()
{
    handOverTo(host::makeView<VXGuestRegisterUIView>());
}
