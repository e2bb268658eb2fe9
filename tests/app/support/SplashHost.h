#ifndef TESTS_APP_SUPPORT_SPLASHHOST_H
#define TESTS_APP_SUPPORT_SPLASHHOST_H

#include <memory>
#include <string>
#include <vector>

#include "host/ui/UIApplication.h"
#include "updater/SplashViewController.h"
#include "updater/runMainGameDelegate.h"

namespace cocos2d {
class CCApplication;
}
namespace host {
class UIWindow;
}

namespace apptest {

// The application shell's part around the updater, as small as the tests need it until the
// shell exists: the game's window with the engine's GL view as its root view, the splash
// controller made from its interface file with this host as its delegate and its view
// inserted at the bottom of the root view. The login the updater asks for is heard, logged
// "splash host: platformLogin <channel>", and answered as a successful login would be: the
// splash view goes and the engine starts; half a second into the game the run ends.
class SplashHostDelegate : public host::UIApplicationDelegate, public runMainGameDelegate
{
public:
    static constexpr double kGameSeconds = 0.5;

    explicit SplashHostDelegate(cocos2d::CCApplication& application)
        : m_application(application)
    {}

    bool applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                  const Json::Value& options) override;
    void platformLogin(const std::string& channel) override;

    SplashViewController* splash() const { return m_splash.get(); }
    const std::vector<std::string>& logins() const { return m_logins; }
    bool engineStarted() const { return m_engineStarted; }

private:
    cocos2d::CCApplication& m_application;
    std::shared_ptr<host::UIWindow> m_window;
    std::shared_ptr<SplashViewController> m_splash;
    std::vector<std::string> m_logins;
    bool m_engineStarted = false;
};

} // namespace apptest

#endif
