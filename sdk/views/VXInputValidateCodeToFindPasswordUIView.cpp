/*
 * Gives the password reset flow of VXResetPasswordUIView its account-specific parts: the
 * notification to listen for, the two request paths and what the requests carry. The account
 * arrives through getNotification and stays in m_uaccount, which the code request, the reset and
 * savedAccount all read, so the hand-over has to come before any of them.
 */
#include "sdk/views/VXInputValidateCodeToFindPasswordUIView.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXReply.h"

const char* VXInputValidateCodeToFindPasswordUIView::handOverNotification() const
{
    return kSendBoundPhoneNotification;
}

void VXInputValidateCodeToFindPasswordUIView::getNotification(
    const host::NSNotification& notification)
{
    // Without an object in userInfo, the account and the displayed phone stay as they were.
    if (!notification.userInfo.isObject())
    {
        return;
    }
    m_uaccount = textOf(notification.userInfo, "account");
    showPhone(textOf(notification.userInfo, "phone"));
}

const char* VXInputValidateCodeToFindPasswordUIView::codeRequestPath() const
{
    return VXConstant::kSendResetCodePath;
}

std::string VXInputValidateCodeToFindPasswordUIView::codeRequestBody() const
{
    // Only the account and type 1 are passed; the phone on display is not.
    return VXCreateRequestData().createDataWithAccountAndType(m_uaccount, kCodeBySMS);
}

const char* VXInputValidateCodeToFindPasswordUIView::codeSentStatus() const
{
    return VXReply::kResetCodeSent;
}

const char* VXInputValidateCodeToFindPasswordUIView::resetPath() const
{
    return VXConstant::kResetByAccountPath;
}

std::string VXInputValidateCodeToFindPasswordUIView::resetBody(const std::string& code,
                                                               const std::string& password) const
{
    return VXCreateRequestData().createDataWithAccountAndValidateCodeAndPassword(m_uaccount, code,
                                                                                 password);
}

std::string VXInputValidateCodeToFindPasswordUIView::savedAccount() const
{
    return m_uaccount;
}
