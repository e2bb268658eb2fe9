/*
 * Supplies the phone variant of the password reset: the base class asks these hooks for the
 * notification, paths, bodies and status it needs. Both request bodies and the saved account read
 * phoneNumber() at the moment of the call, so they name the same number only while it stays
 * unchanged between those calls.
 */
#include "sdk/views/VXFindPasswordByPhoneUIView.h"

#include "sdk/views/VXFindPasswordUIView.h"

#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXReply.h"

const char* VXFindPasswordByPhoneUIView::handOverNotification() const
{
    return VXFindPasswordUIView::kSendToFindPasswordByPhoneNotification;
}

void VXFindPasswordByPhoneUIView::getNotification(const host::NSNotification& notification)
{
    // A payload that is not an object leaves the view untouched, while an object without a text
    // "phone" passes the empty text on.
    if (notification.userInfo.isObject())
    {
        showPhone(textOf(notification.userInfo, "phone"));
    }
}

const char* VXFindPasswordByPhoneUIView::codeRequestPath() const
{
    return VXConstant::kPhoneResetCodePath;
}

std::string VXFindPasswordByPhoneUIView::codeRequestBody() const
{
    return VXCreateRequestData().createDataWithPhone(phoneNumber());
}

const char* VXFindPasswordByPhoneUIView::codeSentStatus() const
{
    return VXReply::kPhoneResetCodeSent;
}

const char* VXFindPasswordByPhoneUIView::resetPath() const
{
    return VXConstant::kResetByPhonePath;
}

std::string VXFindPasswordByPhoneUIView::resetBody(const std::string& code,
                                                   const std::string& password) const
{
    return VXCreateRequestData().createDataWithPhoneAndValidateCodeAndPassword(phoneNumber(), code,
                                                                               password);
}

std::string VXFindPasswordByPhoneUIView::savedAccount() const
{
    return phoneNumber();
}
