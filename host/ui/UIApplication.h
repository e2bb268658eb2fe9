#ifndef HOST_UI_UIAPPLICATION_H
#define HOST_UI_UIAPPLICATION_H

#include <json/value.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/gl/WindowEvent.h"
#include "host/device/LocalNotificationCenter.h"
#include "host/ui/UIResponder.h"

namespace host {

class UIApplication;
class UIScrollView;
class UIWindow;

// The key of a local notification in the launch options.
extern const char* const UIApplicationLaunchOptionsLocalNotificationKey;

// What the application tells its delegate about its life.
class UIApplicationDelegate
{
public:
    virtual ~UIApplicationDelegate() = default;
    virtual bool applicationDidFinishLaunchingWithOptions(UIApplication* application,
                                                          const Json::Value& options)
    {
        return true;
    }
    virtual void applicationDidBecomeActive(UIApplication* application) {}
    virtual void applicationWillResignActive(UIApplication* application) {}
    virtual void applicationDidEnterBackground(UIApplication* application) {}
    virtual void applicationWillEnterForeground(UIApplication* application) {}
    virtual void applicationWillTerminate(UIApplication* application) {}
    virtual void applicationDidReceiveMemoryWarning(UIApplication* application) {}
    virtual bool applicationOpenURL(UIApplication* application, const std::string& url,
                                    const std::string& sourceApplication,
                                    const Json::Value& annotation)
    {
        return false;
    }
    virtual bool applicationHandleOpenURL(UIApplication* application, const std::string& url)
    {
        return false;
    }
    virtual void applicationDidReceiveLocalNotification(UIApplication* application,
                                                        const UILocalNotification& notification)
    {}
};

// The application object: its delegate, its windows, its state, the status bar, opening URLs,
// and the entry points of the window's and the input script's events. One per program.
class UIApplication : public UIResponder
{
public:
    static UIApplication* sharedApplication();

    UIApplicationDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate);

    UIWindow* keyWindow() const;
    std::vector<UIWindow*> windows() const;
    // The kit's own windows above the application's.
    UIWindow* keyboardWindow();
    UIWindow* alertWindow();
    // Every window from the bottom (the key window) to the top (alerts), as they draw.
    std::vector<UIWindow*> windowsInDrawingOrder();

    UIApplicationState applicationState() const { return m_state; }

    bool isStatusBarHidden() const { return m_statusBarHidden; }
    void setStatusBarHidden(bool hidden, bool animated = false) { m_statusBarHidden = hidden; }
    // The zero rectangle while hidden; else a 20-point bar along the top (in portrait screen
    // coordinates below version 8).
    CGRect statusBarFrame() const;

    UIInterfaceOrientation interfaceOrientation() const { return m_orientation; }
    UIInterfaceOrientation statusBarOrientation() const { return m_orientation; }

    // A valid URL goes to the system (recorded, see URLOpener); an invalid one does nothing.
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    void cancelLocalNotification(const UILocalNotification& notification);

    // -- events from the window or the input script
    void becomeActive();
    void resignActive();
    void enterBackground(); // resigns first when active
    void enterForeground(); // becomes active after
    void receiveMemoryWarning();
    // A URL opened into the app by another application.
    void openURLFromOutside(const std::string& url, const std::string& sourceApplication);
    void receiveLocalNotification(const UILocalNotification& notification);
    // The device turned: the interface follows when the top controller allows it.
    void deviceRotated(UIInterfaceOrientation orientation);

    // A touch in window points (of the interface's orientation).
    void sendTouch(UITouchPhase phase, int identifier, const CGPoint& point);
    // A window event in frame pixels (touches are turned into points first).
    void handleWindowEvent(const base::WindowEvent& event);
    // Frame pixels to window points and back, through the scale and the orientation.
    CGPoint pointForPixel(double x, double y) const;

    // exit(code): logged as "ui: exit <code>"; the frame loop ends after the current frame.
    void exitApplication(int code);
    // The window was closed: the run ends without an exit of the application's own.
    void requestQuit();
    bool isExitRequested() const { return m_exitRequested; }
    int exitCode() const { return m_exitCode; }

    // -- the kit's own bookkeeping
    void setKeyWindow(const std::shared_ptr<UIWindow>& window);
    void windowWillGo(UIWindow* window);
    void rootViewControllerChanged(UIWindow* window);
    // Turns the interface to what the top controller of the key window supports.
    void updateInterfaceOrientation();
    void setInterfaceOrientation(UIInterfaceOrientation orientation);

    // Forgets the windows, the delegate and every state (tests start afresh with it).
    void reset();

private:
    UIApplication() = default;
    struct TouchRoute;
    void routeTouchBegan(TouchRoute* route, const CGPoint& point);
    // The parts of sendTouch: the finger's route (a new one when it goes down; null for a
    // finger that is not down), what its travel changes, and the delivery to the route's views.
    std::shared_ptr<TouchRoute> touchRouteFor(UITouchPhase phase, int identifier,
                                              const CGPoint& point);
    void noteTravel(TouchRoute* route);
    void deliverTouch(TouchRoute* route);
    // A lift that no control takes and that did not travel: the recognizer's, else the scroll
    // view's tap.
    void tapWithoutControl(TouchRoute* route, UIScrollView* scroller);
    std::shared_ptr<UIWindow> makeOverlayWindow(int level);

    std::shared_ptr<UIApplicationDelegate> m_delegate;
    std::vector<std::weak_ptr<UIWindow>> m_windows;
    std::shared_ptr<UIWindow> m_keyWindow;
    std::shared_ptr<UIWindow> m_keyboardWindow;
    std::shared_ptr<UIWindow> m_alertWindow;
    UIApplicationState m_state = UIApplicationStateInactive;
    bool m_statusBarHidden = false;
    UIInterfaceOrientation m_orientation = UIInterfaceOrientationLandscapeRight;
    bool m_exitRequested = false;
    int m_exitCode = 0;
    std::map<int, std::shared_ptr<TouchRoute>> m_touches;
};

} // namespace host

#endif
