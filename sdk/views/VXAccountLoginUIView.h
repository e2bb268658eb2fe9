#ifndef SDK_VIEWS_VXACCOUNTLOGINUIVIEW_H
#define SDK_VIEWS_VXACCOUNTLOGINUIVIEW_H

#include "sdk/views/VXFormView.h"

#include "host/foundation/NSUserDefaults.h"
#include "host/ui/UITableView.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class UIButton;
}
class VXUIButton;
class VXUITextField;

// The first view of the login container and the one most others go back to: an account and a
// password field filled from the last login, the login button, the saved accounts in a
// drop-down list below the account field (each with "×" to forget it), and the links to
// phone registration, account registration, guest login and, when the initialisation's
// real-name switch is "SMZ_000", real-name verification; "忘记密码" starts password recovery.
//
// A login answered "VXDL_000" saves the account (its password enciphered), stores the session
// and tells the game; "VXDL_111" does the same but hands over to real-name verification, which
// tells the game once it passes. Wrong passwords in a row are counted in the login record:
// from the sixth the captcha view comes first and brings this same view back. A reply that
// names no session cannot enter the game and is shown as a failure.
class VXAccountLoginUIView : public VXFormView,
                             public host::UITableViewDataSource,
                             public host::UITableViewDelegate
{
public:
    static constexpr size_t kMaxLength = 12;
    static constexpr const char* kAccountCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    static constexpr const char* kPasswordCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Wrong passwords in a row that the login view still answers with the service's message.
    static constexpr int kWrongPasswordsBeforeCaptcha = 5;

    static constexpr const char* kSendToVerifyNotification = "sendToVerifyNotification";
    static constexpr const char* kSendToAccountRegisterNotification =
        "sendToAccountRegisterNotification";
    static constexpr const char* kSendPreviousViewToValidateCodeNotification =
        "sendPreviousViewToValidateCodeNotification";

    ~VXAccountLoginUIView() override;

    void initWithFrame(const host::CGRect& frame) override;

    VXUITextField* txtUserName() const { return m_txtUserName.get(); }
    VXUITextField* txtPassword() const { return m_txtPassword.get(); }
    host::UIButton* btnPhoneLogin() const { return m_btnPhoneLogin.get(); }
    host::UITableView* accountTableView() const { return m_accountTableView.get(); }
    bool isTableViewAppear() const { return m_isTableViewAppear; }
    const std::vector<std::string>& tableData() const { return m_tableData; }

    bool checkInputs();
    void aLogin();
    void accountRegister();
    void phoneRegister();
    void guestLogin();
    void toFindPassword();
    void verify();
    void verify(const std::string& sid, const std::string& msg);
    void displayPreviousUserName();
    void deleteSavedAccount(VXUIButton* button);
    void updateAutoInfo();
    static std::string getLastLoginAccount();

    // -- the saved-account list
    int numberOfSectionsInTableView(host::UITableView* table) override { return 1; }
    int tableViewNumberOfRowsInSection(host::UITableView* table, int section) override;
    std::shared_ptr<host::UITableViewCell>
    tableViewCellForRowAtIndexPath(host::UITableView* table, host::NSIndexPath path) override;
    void tableViewDidSelectRowAtIndexPath(host::UITableView* table,
                                          host::NSIndexPath path) override;

    void textFieldDidBeginEditing(host::UITextField* field) override;

protected:
    CharacterRule characterRuleForField(const host::UITextField* field) const override;

private:
    std::shared_ptr<VXUITextField> makeField(double y, const std::string& placeholder);
    void addLinkRow();
    void addLink(const std::string& title, double x, double width,
                 const host::CGRect& labelFraction, host::NSTextAlignment alignment,
                 const std::string& icon, const host::CGRect& iconFraction,
                 std::function<void()> action);
    void addBadge(host::UIView* container, bool fourLinks);
    void closeAccountList();
    // The real-name view for the last login's account, with the opening data.
    void openVerification(Json::Value info);
    void onLoginReply(const std::string& account, const std::string& password,
                      const VXReply& reply);
    void onPreRegisterReply(const VXReply& reply);
    // Hands over to a registered view (VXViewRegistry), with its data when it needs any.
    void openRegisteredView(const std::string& className,
                            const std::string& notification = std::string(),
                            const Json::Value& userInfo = Json::Value());

    std::shared_ptr<VXUITextField> m_txtUserName;
    std::shared_ptr<VXUITextField> m_txtPassword;
    std::shared_ptr<host::UIButton> m_btnPhoneLogin;
    std::shared_ptr<host::UITableView> m_accountTableView;
    host::NSUserDefaults::Dictionary m_accountDictionary;
    std::vector<std::string> m_tableData;
    bool m_isTableViewAppear = false;
};

#endif
