#ifndef SDK_CORE_VXSENDMSGTOGAME_H
#define SDK_CORE_VXSENDMSGTOGAME_H

#include <json/value.h>

#include <string>

// Posts a result to the host: a new VXResult as the object of the named notification on the
// default centre, with no user information. Observers receive it synchronously.
class VXSendMsgToGame
{
public:
    static void sendMsgToGameWithStatus(bool status, const std::string& msg,
                                        const Json::Value& data,
                                        const std::string& notificationName);
};

#endif
