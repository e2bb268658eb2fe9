#ifndef TESTS_APP_SUPPORT_SDKLOGINHOST_H
#define TESTS_APP_SUPPORT_SDKLOGINHOST_H

#include <string>

#include "app/host/GameHostDelegate.h"

namespace apptest {

// The application shell's part in a login, standing in for the shell until it comes: the
// game's window with the engine running (GameHostDelegate), the account SDK configured from the
// package as the shell does (the SDK settings gameclient loaded, the extension text from
// config.plist), initialised, and asked to log in once it is; what the SDK tells the host is
// logged as "sdkhost: ..." lines (never a session id) and kept for the test.
class SDKLoginHost : public GameHostDelegate
{
public:
    explicit SDKLoginHost(cocos2d::CCApplication& application)
        : GameHostDelegate(application)
    {}
    ~SDKLoginHost() override;

    bool applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                  const Json::Value& options) override;

    // What the last run heard.
    static bool initialised();
    static int loginNotifications();
    static const std::string& lastSid();
    static void forget();
};

} // namespace apptest

#endif
