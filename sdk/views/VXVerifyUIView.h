#ifndef SDK_VIEWS_VXVERIFYUIVIEW_H
#define SDK_VIEWS_VXVERIFYUIVIEW_H

#include "sdk/views/VXFormView.h"

#include <memory>
#include <string>

namespace host {
class UILabel;
}
class VXUITextField;

// Real-name verification: the player's real name and identity card number for an account,
// sent to the account service. The login view opens it in two ways, told apart by the type
// of "sendToVerifyNotification": "1" when the player asks (for the last login's account; a
// pass leads back to a new login view with the service's message), "2" after a login the
// service answered "VXDL_111" (no way back; a pass finishes that login: the game hears of it
// with the login's own session and message and the container closes). The view stores
// nothing. Every typed character is accepted; the card number must be 15 or 18 characters.
class VXVerifyUIView : public VXFormView
{
public:
    static constexpr const char* kTypeAsked = "1";
    static constexpr const char* kTypeAfterLogin = "2";

    void initWithFrame(const host::CGRect& frame) override;

    VXUITextField* txtRealName() const { return m_txtRealName.get(); }
    VXUITextField* txtCardNum() const { return m_txtCardNum.get(); }
    host::UILabel* verifyAccount() const { return m_verifyAccount.get(); }
    host::UIView* goBackView() const { return m_goBackView.get(); }
    const std::string& type() const { return m_type; }
    const std::string& uaccount() const { return m_uaccount; }
    const std::string& loginSid() const { return m_loginSid; }
    const std::string& loginMsg() const { return m_loginMsg; }

    void getNotification(const host::NSNotification& notification);
    bool checkInputs();
    void submit();
    void backToPreviousView() override;

private:
    std::shared_ptr<VXUITextField> makeField(double y, const std::string& placeholder);
    void onRealNameReply(const VXReply& reply);

    std::shared_ptr<VXUITextField> m_txtRealName;
    std::shared_ptr<VXUITextField> m_txtCardNum;
    std::shared_ptr<host::UILabel> m_verifyAccount;
    std::shared_ptr<host::UIView> m_goBackView;
    std::string m_type;
    std::string m_uaccount;
    std::string m_loginSid;
    std::string m_loginMsg;
};

#endif
