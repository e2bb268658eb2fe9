#ifndef SDK_CORE_VXRESULT_H
#define SDK_CORE_VXRESULT_H

#include <json/value.h>

#include <memory>
#include <string>

namespace host {
struct NSNotification;
}

// The object of every notification the SDK posts to the host: whether the operation
// succeeded, the service's message (or a text of the SDK's own) and the data, which is the
// empty text or, after a login, {"sid": session id}.
struct VXResult
{
    bool isSuccess = false;
    std::string msg;
    Json::Value data{""};

    // The result a notification of the SDK carries; null for any other notification.
    static std::shared_ptr<const VXResult>
    fromNotification(const host::NSNotification& notification);
};

#endif
