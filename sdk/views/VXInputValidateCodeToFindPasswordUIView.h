#ifndef SDK_VIEWS_VXINPUTVALIDATECODETOFINDPASSWORDUIVIEW_H
#define SDK_VIEWS_VXINPUTVALIDATECODETOFINDPASSWORDUIVIEW_H

#include "sdk/views/VXResetPasswordUIView.h"

// The reset by code for an account: the method choice hands over the account and the phone
// bound to it, as the service wrote it ("sendBoundPhoneNotification" with "account" and
// "phone"); a new code goes to that phone ("VXZHMM_005" says it went), the reset names the
// account, and the account is saved with the new password.
class VXInputValidateCodeToFindPasswordUIView : public VXResetPasswordUIView
{
public:
    static constexpr const char* kSendBoundPhoneNotification = "sendBoundPhoneNotification";
    // The reset type of a new code to the bound phone.
    static constexpr int kCodeBySMS = 1;

    const std::string& uaccount() const { return m_uaccount; }

protected:
    const char* handOverNotification() const override;
    void getNotification(const host::NSNotification& notification) override;
    const char* codeRequestPath() const override;
    std::string codeRequestBody() const override;
    const char* codeSentStatus() const override;
    const char* resetPath() const override;
    std::string resetBody(const std::string& code, const std::string& password) const override;
    std::string savedAccount() const override;

private:
    std::string m_uaccount;
};

#endif
