#ifndef SDK_VIEWS_VXACCOUNTREGISTERUIVIEW_H
#define SDK_VIEWS_VXACCOUNTREGISTERUIVIEW_H

#include "sdk/views/VXNewAccountUIView.h"

// Registration under the account the service reserved: the login view's pre-registration
// hands over the reserved "uid" and the proposed "account" ("sendToAccountRegisterNotification"),
// which fills the account field; the player keeps the name or types another, chooses a
// password and confirms. "VXZC_000" saves the typed account as the last login, stores the
// session, tells the game and closes the container; any other reply shows its message and the
// form keeps what was typed. Back leads to a new login view and drops the reservation.
class VXAccountRegisterUIView : public VXNewAccountUIView
{
public:
    void initWithFrame(const host::CGRect& frame) override;

    const std::string& uaccount() const { return m_uaccount; }

    void getNotification(const host::NSNotification& notification);
    void submit();
    void backToPreviousView() override;

protected:
    void onNewAccountReply(const VXReply& reply) override;

private:
    std::string m_uaccount;
};

#endif
