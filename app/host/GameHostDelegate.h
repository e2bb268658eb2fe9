#ifndef APP_HOST_GAMEHOSTDELEGATE_H
#define APP_HOST_GAMEHOSTDELEGATE_H

#include <memory>

#include "host/ui/UIApplication.h"

namespace cocos2d {
class CCApplication;
}
namespace host {
class UIWindow;
}
class RootViewController;

// The game alone, without the shell's road before it (gameclient --game-only, and the
// demonstrations): a window whose root controller's view is the engine's GL view, the engine
// started at launch, its life cycle relayed (resign pauses, background stops the animation),
// and the run ending when the director ends. The account SDK is configured at launch, so that
// the scripts' payments are signed, and hears the return to the foreground (the Ipaynow plug-in
// learns a payment's outcome then) and the URLs opened into the application (the Alipay
// wallet's results). Its window, engine start, SDK configuration and SDK relays are the
// shell's (AppController) too.
class GameHostDelegate : public host::UIApplicationDelegate
{
public:
    explicit GameHostDelegate(cocos2d::CCApplication& application);
    ~GameHostDelegate() override;

    bool applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                  const Json::Value& options) override;
    void applicationDidBecomeActive(host::UIApplication* application) override;
    void applicationWillResignActive(host::UIApplication* application) override;
    void applicationDidEnterBackground(host::UIApplication* application) override;
    void applicationWillEnterForeground(host::UIApplication* application) override;
    void applicationDidReceiveMemoryWarning(host::UIApplication* application) override;
    bool applicationOpenURL(host::UIApplication* application, const std::string& url,
                            const std::string& sourceApplication,
                            const Json::Value& annotation) override;
    bool applicationHandleOpenURL(host::UIApplication* application,
                                  const std::string& url) override;

    // Whether the engine's launch succeeded.
    bool engineStarted() const { return m_started; }
    host::UIWindow* window() const { return m_window.get(); }
    RootViewController* rootController() const;

    // The game's window, key and visible with the status bar hidden: its root controller's view
    // is the GL view, made after the engine's own view so that it hands the engine its touches.
    // For the shell's launch too.
    static std::shared_ptr<host::UIWindow> makeGameWindow(host::UIApplication* application);
    // Puts the engine's view on the shared surface and starts the engine with its GL view in
    // the window; the director's end then ends the run. For the shell's runMainGame too.
    static bool startEngine(cocos2d::CCApplication& application, host::UIWindow* window);
    // The facade's application id, key and release flag from the SDK settings, and
    // "channelId|subChannel" of the package's config.plist as its extension text.
    static void configureAccountSDK();
    // What the account SDK hears of the application: the return to the foreground, and a URL
    // opened into the application by another one.
    static void relayWillEnterForegroundToSDK();
    static void relayOpenURLToSDK(const std::string& url, const std::string& sourceApplication);

private:
    cocos2d::CCApplication& m_application;
    std::shared_ptr<host::UIWindow> m_window;
    bool m_started = false;
};

#endif
