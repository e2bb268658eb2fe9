#ifndef SDK_VIEWS_VXRESETPASSWORDUIVIEW_H
#define SDK_VIEWS_VXRESETPASSWORDUIVIEW_H

#include "sdk/views/VXFormView.h"
#include "sdk/views/VXNumberPadKeyboard.h"

#include <memory>
#include <string>

namespace host {
class UIButton;
class UILabel;
}
class VXSMSCountdown;
class VXUITextField;

// The last step of password recovery, once the service has sent an SMS code: "正在向手机…发送
// 验证码" with the phone (from the hand-over), the code field (the number pad, four letters or
// digits), the new password (6 to 12 letters or digits) and "确 认". The view is made right
// after the code went out, so the 60-second countdown on the code button starts with it; the
// button asks for a new code once it has run out. "VXZHMM_012" saves the account the reset
// was for with its new password as the last login and confirms with an alert; the dismissal
// of any alert of this view (the connection alerts too) ends recovery at a new login view,
// which shows that account. Back leads to a new recovery entry.
//
// The reset by phone and the reset by code for an account are this view with their own
// hand-over, requests and the account they save.
class VXResetPasswordUIView : public VXFormView, public VXNumberPadKeyboardDelegate
{
public:
    static constexpr int kCodeTag = 11;
    static constexpr int kPasswordTag = 22;

    void initWithFrame(const host::CGRect& frame) override;

    host::UIView* codeView() const { return m_codeView.get(); }
    VXUITextField* txtValidateCode() const { return m_txtValidateCode.get(); }
    host::UIButton* btnTimer() const { return m_btnTimer.get(); }
    host::UIView* pwdView() const { return m_pwdView.get(); }
    VXUITextField* txtPassword() const { return m_txtPassword.get(); }
    host::UIButton* btnSubmit() const { return m_btnSubmit.get(); }
    // Null until the hand-over brought the phone.
    host::UILabel* phoneLabel() const { return m_phoneLabel.get(); }
    const std::string& phoneNumber() const { return m_phoneNumber; }
    double tempY() const { return m_tempY; }
    VXSMSCountdown* countdown() const { return m_countdown.get(); }

    void startTimer();
    void sendValidateCode();
    bool checkInputs();
    void submit();
    void backToPreviousView() override;

    void numberKeyboardInput(int digit) override;
    void numberKeyboardBackspace() override;
    void finishInput() override;
    void textFieldDidBeginEditing(host::UITextField* field) override;

    // "正在向手机%@发送验证码" with the number's eleven characters in the accent colour (fewer
    // when the text ends before).
    static host::NSAttributedString phoneLabelText(const std::string& phone);

protected:
    // What the two resets do in their own way.
    virtual const char* handOverNotification() const = 0;
    virtual void getNotification(const host::NSNotification& notification) = 0;
    virtual const char* codeRequestPath() const = 0;
    virtual std::string codeRequestBody() const = 0;
    virtual const char* codeSentStatus() const = 0;
    virtual const char* resetPath() const = 0;
    virtual std::string resetBody(const std::string& code, const std::string& password) const = 0;
    // The account that the new password belongs to on this device.
    virtual std::string savedAccount() const = 0;

    // The hand-over's phone, shown in the label.
    void showPhone(const std::string& phone);

    CharacterRule characterRuleForField(const host::UITextField* field) const override;
    host::CGRect keyboardAvoidanceFrame() const override;

private:
    void onCodeReply(const VXReply& reply);
    void onResetReply(const VXReply& reply);
    // Where every alert of the view leads.
    void endAtTheLoginView();

    std::shared_ptr<host::UIView> m_codeView;
    std::shared_ptr<VXUITextField> m_txtValidateCode;
    std::shared_ptr<host::UIButton> m_btnTimer;
    std::shared_ptr<host::UIView> m_pwdView;
    std::shared_ptr<VXUITextField> m_txtPassword;
    std::shared_ptr<host::UIButton> m_btnSubmit;
    std::shared_ptr<host::UILabel> m_phoneLabel;
    std::shared_ptr<VXNumberPadKeyboard> m_numberPad;
    std::shared_ptr<VXSMSCountdown> m_countdown;
    std::string m_phoneNumber;
    double m_tempY = 0;
};

#endif
