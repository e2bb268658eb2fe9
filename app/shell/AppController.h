#ifndef APP_SHELL_APPCONTROLLER_H
#define APP_SHELL_APPCONTROLLER_H

#include <memory>
#include <string>

#include "host/ui/NSObject.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "updater/runMainGameDelegate.h"

namespace cocos2d {
class CCApplication;
}
namespace host {
class UIWindow;
}
class RootViewController;
class SplashViewController;
struct VXResult;

// The application shell, the delegate gameclient runs. At launch it builds the game's window
// (the landscape root controller whose view is the engine's GL view), forgets the downloaded
// resources when a newer package is installed, configures the account SDK from its settings
// and "config.plist" and starts its initialisation. Once the SDK is ready it shows the
// updater's splash screen; when the update has finished it asks the SDK to log in with the
// saved account, and only the login's notification runs the engine, once per login. From then
// on it relays the life cycle to the engine and the SDK, looks for newer resources whenever
// the player comes back to the running game, and hands URLs and local notifications to the SDK.
//
// The alerts that end the application (the SDK's initialisation or login failed, newer
// resources while playing) end it with kEndedAfterAlert, after logging why. An initialisation
// that the SDK gave up on (the service could not be reached) starts again when the application
// becomes active. Main thread; only the re-check's version check runs on a background queue.
class AppController : public host::NSObject,
                      public host::UIApplicationDelegate,
                      public host::UIAlertViewDelegate,
                      public runMainGameDelegate
{
public:
    // The platform whose application id and key the SDK is given, and which logs in again
    // after a logout.
    static constexpr const char* kPlatformTag = "VX";
    static constexpr const char* kAlertTitle = "温馨提示";
    static constexpr const char* kAlertButton = "确定";
    static constexpr const char* kNewResourcesTitle = "发现有新资源";
    static constexpr const char* kNewResourcesMessage =
        "游戏将会退出\n请您重新打开游戏进行资源优化";
    // Seconds between becoming active and the update's retry after "NONET".
    static constexpr double kRetryDelay = 0.8;
    // The local notification's user information member that carries the user centre's address.
    static constexpr const char* kUserCenterURLKey = "vxsdk_usercenter_url";
    // The login result carries only the session id; the login information names the user so.
    static constexpr const char* kUserId = "uid";
    // The session text of the login information: the SDK's session id and this suffix.
    static constexpr const char* kSessionSuffix = ",,,2";
    // The exit code of an alert that ends the application (and of an engine that cannot start).
    static constexpr int kEndedAfterAlert = 1;

    explicit AppController(cocos2d::CCApplication& application);
    ~AppController() override;

    // -- the application's life
    bool applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                  const Json::Value& options) override;
    void applicationWillResignActive(host::UIApplication* application) override;
    void applicationDidBecomeActive(host::UIApplication* application) override;
    void applicationDidEnterBackground(host::UIApplication* application) override;
    void applicationWillEnterForeground(host::UIApplication* application) override;
    void applicationWillTerminate(host::UIApplication* application) override {}
    void applicationDidReceiveMemoryWarning(host::UIApplication* application) override;
    bool applicationOpenURL(host::UIApplication* application, const std::string& url,
                            const std::string& sourceApplication,
                            const Json::Value& annotation) override;
    bool applicationHandleOpenURL(host::UIApplication* application,
                                  const std::string& url) override;
    void
    applicationDidReceiveLocalNotification(host::UIApplication* application,
                                           const host::UILocalNotification& notification) override;

    // -- the road to the game
    // Configures the SDK (the platform tag is not used), starts its initialisation unless it
    // is done, and hears its three notifications.
    void setPlatformAppIdAndKey(const std::string& platform);
    void onSdkInitResult(const VXResult& result);
    // Shows the splash screen under everything in the root view; the update road starts
    // when it appears.
    void bugCheckUpdateInit();
    // The updater has finished: the SDK logs in with the saved account. Not while the game
    // runs (it runs once per login).
    void platformLogin(const std::string& channel) override;
    void onSdkLoginResult(const VXResult& result);
    void runMainGame();
    void onLogout(const VXResult& result);
    // The splash screen's check again, after a check that found no network.
    void doUpdate();
    // Any button of the shell's alerts ends the application.
    void alertViewClickedButtonAtIndex(host::UIAlertView* alert, int index) override;

    host::UIWindow* window() const { return m_window.get(); }
    RootViewController* viewController() const;
    SplashViewController* spViewController() const { return m_spViewController.get(); }
    // The engine has run since the last login.
    bool hasRunMainGame() const { return m_hasRunMainGame; }
    // A background look for newer resources is under way.
    bool isRechecking() const { return m_rechecking; }

    // Whether resources of the installed version are older than the package's version:
    // both read by Constants::versionNumber, the digits without their dots as one integer, so
    // "1.10" (110) counts as older than "1.9.9" (199). Stored versions are written for it.
    static bool installedResourcesAreOlder(const std::string& installedVersion,
                                           const std::string& packageVersion);

private:
    void resetDownloadedResourcesWhenOlder();
    void openUserCenter(const host::UILocalNotification& notification);
    bool gameRuns() const;
    void recheckResources();
    void showEndingAlert(const std::string& title, const std::string& message,
                         const std::string& reason);

    cocos2d::CCApplication& m_application;
    std::shared_ptr<host::UIWindow> m_window;
    std::shared_ptr<SplashViewController> m_spViewController;
    bool m_hasRunMainGame = false;
    bool m_rechecking = false;
    // Why the application ends when the shown alert's button is tapped; empty while none shows.
    std::string m_endingReason;
};

#endif
