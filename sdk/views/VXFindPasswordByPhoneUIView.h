#ifndef SDK_VIEWS_VXFINDPASSWORDBYPHONEUIVIEW_H
#define SDK_VIEWS_VXFINDPASSWORDBYPHONEUIVIEW_H

#include "sdk/views/VXResetPasswordUIView.h"

// The reset by phone: the recovery entry hands over the number the service sent the code to
// ("sendToFindPasswordByPhoneNotification" with "phone"); a new code goes to that number
// ("VXYZCF_000" says it went), the reset names the number, and the number is the account
// saved with the new password.
class VXFindPasswordByPhoneUIView : public VXResetPasswordUIView
{
protected:
    const char* handOverNotification() const override;
    void getNotification(const host::NSNotification& notification) override;
    const char* codeRequestPath() const override;
    std::string codeRequestBody() const override;
    const char* codeSentStatus() const override;
    const char* resetPath() const override;
    std::string resetBody(const std::string& code, const std::string& password) const override;
    std::string savedAccount() const override;
};

#endif
