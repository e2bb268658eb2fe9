#ifndef SDK_VIEWS_VXPHONEREGISTERUIVIEW_H
#define SDK_VIEWS_VXPHONEREGISTERUIVIEW_H

#include "sdk/views/VXFormView.h"
#include "sdk/views/VXNumberPadKeyboard.h"

#include <memory>
#include <string>

namespace host {
class UIButton;
}
class VXAgreementRow;
class VXSMSCountdown;
class VXUITextField;

// Registration of an account named by a mobile number: the player types the number on the
// SDK's number pad, has the service send an SMS code to it ("获取验证码", then a 60-second
// countdown on the button, with the number locked meanwhile), types the four-character code
// and a password and confirms. "VXZC_000" saves the number as the account and the last
// login, stores the session, tells the game and closes the container. The number field takes
// digits only, typed, pasted or from the pad (an 11-character number that begins with "1" is
// what the service accepts). Back leads to a new login view; the agreement view comes back to
// this same form, with its countdown still running.
class VXPhoneRegisterUIView : public VXFormView, public VXNumberPadKeyboardDelegate
{
public:
    static constexpr int kPhoneTag = 100;
    static constexpr int kCodeTag = 200;

    void initWithFrame(const host::CGRect& frame) override;

    VXUITextField* txtPhoneNumber() const { return m_txtPhoneNumber.get(); }
    VXUITextField* txtValidateCode() const { return m_txtValidateCode.get(); }
    VXUITextField* txtPassword() const { return m_txtPassword.get(); }
    host::UIButton* btnTimer() const { return m_btnTimer.get(); }
    host::UIButton* btnSubmit() const { return m_btnSubmit.get(); }
    VXSMSCountdown* countdown() const { return m_countdown.get(); }
    VXAgreementRow* agreementRow() const { return m_agreementRow.get(); }

    bool checkPhoneNumber();
    void sendValidateCode();
    void startTimer();
    bool checkInputs();
    void submit();
    void selectAgree();
    void displayRule();
    void backToPreviousView() override;

    void numberKeyboardInput(int digit) override;
    void numberKeyboardBackspace() override;
    void finishInput() override;

protected:
    CharacterRule characterRuleForField(const host::UITextField* field) const override;

private:
    void onCodeReply(const VXReply& reply);
    void onRegisterReply(const VXReply& reply);

    std::shared_ptr<VXUITextField> m_txtPhoneNumber;
    std::shared_ptr<VXUITextField> m_txtValidateCode;
    std::shared_ptr<VXUITextField> m_txtPassword;
    std::shared_ptr<host::UIButton> m_btnTimer;
    std::shared_ptr<host::UIButton> m_btnSubmit;
    std::shared_ptr<VXAgreementRow> m_agreementRow;
    std::shared_ptr<VXNumberPadKeyboard> m_numberPad;
    std::shared_ptr<VXSMSCountdown> m_countdown;
};

#endif
