/*
 * Wraps an outcome in a fresh VXResult and posts it under the given name.
 */
#include "sdk/core/VXSendMsgToGame.h"

#include "sdk/core/VXResult.h"

#include "host/foundation/NSNotificationCenter.h"

#include <memory>

void VXSendMsgToGame::sendMsgToGameWithStatus(bool status, const std::string& msg,
                                              const Json::Value& data,
                                              const std::string& notificationName)
{
    auto result = std::make_shared<VXResult>();
    result->isSuccess = status;
    result->msg = msg;
    result->data = data;
    // The pointer is converted to const first because VXResult::fromNotification looks the object
    // up under exactly that type.
    host::NSNotificationCenter::defaultCenter()->postNotificationName(
        notificationName, std::shared_ptr<const VXResult>(result));
}
