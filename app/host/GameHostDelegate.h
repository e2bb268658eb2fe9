#ifndef APP_HOST_GAMEHOSTDELEGATE_H
#define APP_HOST_GAMEHOSTDELEGATE_H

#include <memory>

#include "host/ui/UIApplication.h"

namespace cocos2d { class CCApplication; }
namespace host { class UIWindow; }
class GameViewController;

// What gameclient runs as its application delegate until the application shell's takes its
// place: a window whose root controller's view is the engine's GL view, the engine started at
// launch, its life cycle relayed (resign pauses, background stops the animation), and the run
// ending when the director ends. What the account SDK hears of the application it relays as
// the shell does: the return to the foreground (the Ipaynow plug-in learns a payment's outcome
// then) and the URLs opened into the application (the Alipay wallet's results); and it
// configures the SDK at launch as the shell does, so that the scripts' payments are signed.
class GameHostDelegate : public host::UIApplicationDelegate
{
public:
    explicit GameHostDelegate(cocos2d::CCApplication& application);
    ~GameHostDelegate() override;

    bool applicationDidFinishLaunchingWithOptions(host::UIApplication* application, const Json::Value& options) override;
    void applicationDidBecomeActive(host::UIApplication* application) override;
    void applicationWillResignActive(host::UIApplication* application) override;
    void applicationDidEnterBackground(host::UIApplication* application) override;
    void applicationWillEnterForeground(host::UIApplication* application) override;
    void applicationDidReceiveMemoryWarning(host::UIApplication* application) override;
    bool applicationOpenURL(host::UIApplication* application, const std::string& url,
                            const std::string& sourceApplication, const Json::Value& annotation) override;
    bool applicationHandleOpenURL(host::UIApplication* application, const std::string& url) override;

    // Whether the engine's launch succeeded.
    bool engineStarted() const { return m_started; }
    host::UIWindow* window() const { return m_window.get(); }
    GameViewController* rootController() const;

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

private:
    cocos2d::CCApplication& m_application;
    std::shared_ptr<host::UIWindow> m_window;
    bool m_started = false;
};

#endif
