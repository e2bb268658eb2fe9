#ifndef SDK_VIEWS_VXNEWACCOUNTUIVIEW_H
#define SDK_VIEWS_VXNEWACCOUNTUIVIEW_H

#include "sdk/views/VXFormView.h"

#include <memory>
#include <string>

namespace host {
class UIButton;
}
class VXAgreementRow;
class VXUITextField;

// What the account registration and the guest binding share: an account name and a password
// field (letters and digits, at most 12 typed), the agreement row and the confirm button,
// and the request that names the new account and its password under a "uid" the view holds
// (the reserved account's or the guest's), sent with the overlay "注册中". The check before
// it: an account name of 4 characters up to the view's upper bound ("请输入4至12位账号"),
// then a password of 6 to 12 ("请输入6至12位密码"). The views say where the request goes and
// what a success stores.
class VXNewAccountUIView : public VXFormView
{
public:
    VXUITextField* txtUserName() const { return m_txtUserName.get(); }
    VXUITextField* txtPassword() const { return m_txtPassword.get(); }
    // btnSubmit of the registration, btnBind of the binding.
    host::UIButton* confirmButton() const { return m_confirmButton.get(); }
    VXAgreementRow* agreementRow() const { return m_agreementRow.get(); }
    const std::string& uuid() const { return m_uuid; }

    bool checkInputs();
    void selectAgree();
    void displayRule();

protected:
    struct Layout
    {
        const char* title;
        const char* confirmTitle;
        // The icons' sizes on a phone and on a tablet.
        host::CGSize accountIcon, padAccountIcon;
        host::CGSize passwordIcon, padPasswordIcon;
        // The longest account name the check lets through.
        size_t longestAccount;
    };
    // The form, in place of initWithFrame's content.
    void buildForm(const Layout& layout);
    // Ends editing, checks the fields and sends the account, the password and the uid to the
    // path; the reply goes to onNewAccountReply.
    void sendNewAccount(const char* path);
    virtual void onNewAccountReply(const VXReply& reply) = 0;

    CharacterRule characterRuleForField(const host::UITextField* field) const override;

    std::string m_uuid;

private:
    std::shared_ptr<VXUITextField> m_txtUserName;
    std::shared_ptr<VXUITextField> m_txtPassword;
    std::shared_ptr<host::UIButton> m_confirmButton;
    std::shared_ptr<VXAgreementRow> m_agreementRow;
    size_t m_longestAccount = 0;
};

#endif
