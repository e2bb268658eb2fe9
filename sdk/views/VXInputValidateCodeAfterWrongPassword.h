#ifndef SDK_VIEWS_VXINPUTVALIDATECODEAFTERWRONGPASSWORD_H
#define SDK_VIEWS_VXINPUTVALIDATECODEAFTERWRONGPASSWORD_H

#include "sdk/views/VXFormView.h"

#include <memory>

namespace host {
class UIButton;
}
class VXUITextField;
class VXValidateCodeUIView;

// The captcha the login view puts in its place from the sixth wrong password in a row: the
// player copies a four-character code the device made up (letter case does not matter). A
// correct copy clears the wrong-password count and brings back the very login view that was
// left, with what was typed in it; a wrong one shows "验证码错误", draws a new code and empties
// the field. Nothing goes to the account service: the code only slows a person down, it is no
// defence against a scripted attacker, which the service must stop by limiting attempts.
class VXInputValidateCodeAfterWrongPassword : public VXFormView
{
public:
    static constexpr const char* kWrongCodeMessage = "验证码错误";
    static constexpr size_t kMaxLength = 4;

    void initWithFrame(const host::CGRect& frame) override;

    VXUITextField* txtValidateCode() const { return m_txtValidateCode.get(); }
    VXValidateCodeUIView* vxValidateCodeUIView() const { return m_vxValidateCodeUIView.get(); }
    host::UIButton* btnSubmitAccount() const { return m_btnSubmitAccount.get(); }
    host::UIView* previousUIView() const { return m_previousUIView.get(); }

    void getPreviousView(const host::NSNotification& notification);
    void submitValidateCode();

protected:
    CharacterRule characterRuleForField(const host::UITextField* field) const override;

private:
    std::shared_ptr<VXUITextField> m_txtValidateCode;
    std::shared_ptr<VXValidateCodeUIView> m_vxValidateCodeUIView;
    std::shared_ptr<host::UIButton> m_btnSubmitAccount;
    std::shared_ptr<host::UIView> m_previousUIView;
};

#endif
