#ifndef HOST_UI_UIAPPLICATIONMAIN_H
#define HOST_UI_UIAPPLICATIONMAIN_H

#include <json/value.h>

#include <functional>
#include <memory>
#include <string>

namespace host {

class UIApplicationDelegate;

// How the program starts the application.
struct UIApplicationLaunch
{
    bool headless = true;
    // The frame in pixels; 0 x 0: the device profile's screen.
    int width = 0;
    int height = 0;
    std::string title = "gameclient";
    // Stop after this many frames (0: until the application exits or the window closes).
    unsigned long frameLimit = 0;
    // Keep each frame for a screenshot (windows lose their back buffer at the swap).
    bool keepsLastFrame = false;
    // A device profile name; empty: the host setting "device.profile", else the frame size's.
    std::string deviceProfile;
    // Passed to the delegate's didFinishLaunching (a launching local notification, say).
    Json::Value launchOptions;
};

using UIApplicationDelegateFactory = std::function<std::shared_ptr<UIApplicationDelegate>()>;

// The program's life from here on, as on the device: opens the drawing surface (a window or
// headless) for the device profile, installs the UI kit's frame stages (input routing, the
// host run loop, drawing the views over the engine's frame and the one swap), makes the
// delegate, tells it the application finished launching and became active, and runs frames
// until the application exits (exit(0) from an alert), the window closes or the frame limit
// is reached. Headless frames move the clock by exactly 1/60 s. Returns the exit code; 1 when
// the surface cannot be made.
int UIApplicationMain(const UIApplicationLaunch& launch,
                      const UIApplicationDelegateFactory& factory);

// The UI kit's stages of base::FrameLoop, for UIApplicationMain and for tests that drive
// frames themselves.
class UIFrameStages
{
public:
    static constexpr double kFrameInterval = 1.0 / 60.0;

    // Opens (or takes over) the surface for the device profile and adds the stages; false
    // when no surface can be made. Applies the profile to the screen and the device.
    static bool install(const UIApplicationLaunch& launch);
    static void uninstall();
    static bool isInstalled();

    // What the stages do each frame.
    static void routeInput();
    static void present();
};

} // namespace host

#endif
