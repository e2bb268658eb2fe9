/*
 * Runs an application from launch to exit on the shared frame loop. UIApplicationMain installs the
 * frame stages, which set up the device profile, the surface and the main queue, then resets the
 * application object, gives it a delegate and runs the loop until an exit is requested or the
 * frame limit ends it. In each frame the input stage hands window events to the application and
 * the present stage draws the views over the engine's picture. Afterwards the stages are removed
 * and the shared objects reset, so another run can follow in the same process.
 */
#include "host/ui/UIApplicationMain.h"

#include <cmath>

#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "base/gl/GLSurface.h"
#include "base/Log.h"
#include "host/device/DeviceProfile.h"
#include "host/device/UIPasteboard.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/foundation/Settings.h"
#include "host/ui/EAGLView.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"
#include "host/ui/render/UIRenderer.h"

namespace host {

namespace {

// Stage numbers from the frame loop, with 0 meaning not installed; install and isInstalled rely on
// that.
int s_inputStage = 0;
int s_presentStage = 0;

// The launch's own profile name comes before the one in the host settings. An unknown name is
// logged and then treated like no name: the frame size decides, with 1136 by 640 filling in for
// whatever is not given.
DeviceProfile profileFor(const UIApplicationLaunch& launch)
{
    std::string name = launch.deviceProfile;
    if (name.empty())
    {
        name = Settings::hostSettings()->stringForKey(DeviceProfile::kSettingKey);
    }
    if (std::optional<DeviceProfile> named = DeviceProfile::named(name))
    {
        DeviceProfile profile = *named;
        // For instance, a frame 1704 pixels wide on a device 568 points wide gets scale 3. Only
        // the width is looked at.
        if (launch.width > 0 && launch.width != profile.pixelWidth())
        {
            // a frame of another size keeps the device's points: its scale follows the frame
            profile.scale = launch.width / profile.width;
        }
        return profile;
    }
    if (!name.empty())
    {
        base::Log::write("ui: no device profile \"" + name + "\"; the frame size decides");
    }
    return DeviceProfile::forFrameSize(launch.width > 0 ? launch.width : 1136,
                                       launch.height > 0 ? launch.height : 640);
}

// Null as soon as one link is missing: no key window, no root controller, a view not loaded yet,
// or a root view that is not a GL view.
EAGLViewBridge* engineBridge()
{
    UIWindow* window = UIApplication::sharedApplication()->keyWindow();
    UIViewController* root = window ? window->rootViewController() : nullptr;
    EAGLView* gl = root && root->isViewLoaded() ? dynamic_cast<EAGLView*>(root->view()) : nullptr;
    return gl ? gl->bridge() : nullptr;
}

} // namespace

bool UIFrameStages::install(const UIApplicationLaunch& launch)
{
    DeviceProfile profile = profileFor(launch);
    // Applied before the surface opens; a width or height the launch leaves out comes from the
    // same profile, so frame and device agree.
    profile.apply();
    int width = launch.width > 0 ? launch.width : profile.pixelWidth();
    int height = launch.height > 0 ? launch.height : profile.pixelHeight();
    base::GLSurface* surface = base::GLSurface::open(launch.headless ? base::GLSurface::kHeadless
                                                                     : base::GLSurface::kWindow,
                                                     width, height, launch.title);
    if (!surface)
    {
        return false;
    }
    surface->setComposited(true);
    surface->setKeepsLastFrame(launch.keepsLastFrame);
    // Binds the queue to the calling thread, so install has to be called on the thread that will
    // run the frame loop.
    MainQueue::shared()->bindToCurrentThread();
    base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
    MainQueue::shared()->addToFrameLoop(loop);
    // The check keeps a second install from adding the stage twice, which would run it twice a
    // frame.
    if (!s_inputStage)
    {
        s_inputStage = loop->addStage(base::FrameLoop::kInput, "ui input", [] { routeInput(); });
    }
    if (!s_presentStage)
    {
        s_presentStage = loop->addStage(base::FrameLoop::kPresent, "ui present", [] { present(); });
    }
    NSNotificationCenter::defaultCenter()->setPostWatcher([](const NSNotification& notification) {
        UIEventLog::write("notification " + notification.name);
    });
    // the application's copies reach the desktop's clipboard in a window
    UIPasteboard::generalPasteboard()->setSystemSink([](const std::string& text) {
        UIEventLog::write("pasteboard " + UIEventLog::quoted(text));
        if (base::GLSurface* surface = base::GLSurface::shared())
        {
            surface->setClipboardText(text);
        }
    });
    return true;
}

// Also takes back the two callbacks given out by install, so notifications and copies made after
// the run are no longer logged or sent to the clipboard.
void UIFrameStages::uninstall()
{
    base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
    loop->removeStage(s_inputStage);
    loop->removeStage(s_presentStage);
    s_inputStage = s_presentStage = 0;
    NSNotificationCenter::defaultCenter()->setPostWatcher(nullptr);
    UIPasteboard::generalPasteboard()->setSystemSink(nullptr);
    if (base::GLSurface* surface = base::GLSurface::shared())
    {
        surface->setComposited(false);
    }
}

bool UIFrameStages::isInstalled()
{
    return s_presentStage != 0;
}

void UIFrameStages::routeInput()
{
    base::GLSurface* surface = base::GLSurface::shared();
    if (!surface)
    {
        return;
    }
    std::vector<base::WindowEvent> events;
    surface->pollEvents(&events);
    for (const base::WindowEvent& event : events)
    {
        UIApplication::sharedApplication()->handleWindowEvent(event);
    }
}

void UIFrameStages::present()
{
    base::GLSurface* surface = base::GLSurface::shared();
    if (!surface || !surface->makeCurrent())
    {
        return;
    }
    // the engine's frame, when it drew one, lies under the views
    const bool engineDrew = surface->takeDrawnFrame();
    UIRenderer::shared()->drawFrame(UIApplication::sharedApplication()->windowsInDrawingOrder(),
                                    surface->width(), surface->height(), !engineDrew);
    // Drawing the views changes GL state behind the engine's back, so its bridge is told before
    // the engine draws again.
    if (EAGLViewBridge* bridge = engineBridge())
    {
        bridge->glStateChanged();
    }
    surface->presentFrame();
}

int UIApplicationMain(const UIApplicationLaunch& launch,
                      const UIApplicationDelegateFactory& factory)
{
    if (!UIFrameStages::install(launch))
    {
        base::Log::write(launch.headless ? "ui: cannot start headless GL"
                                         : "ui: cannot open a window");
        return 1;
    }
    // headless frames are the same every run: time moves by exactly one frame a frame; a
    // window's frames follow real time
    if (launch.headless && !base::Clock::isDriven())
    {
        base::Clock::drive();
    }
    else if (!launch.headless)
    {
        base::Clock::useRealTime();
    }
    UIApplication* application = UIApplication::sharedApplication();
    // Must come before setDelegate, because reset drops the delegate.
    application->reset();
    application->setDelegate(factory ? factory() : nullptr);
    // The launch runs inside the first frame, before its input: the engine started from it
    // joins the running loop and draws in that frame.
    base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
    int launchStage = 0;
    // launchStage is captured by reference because its number is known only after addStage
    // returns. The references to locals hold because the loop runs inside this function. The stage
    // removes itself first, so the launch happens once.
    launchStage = loop->addStage(0, "ui launch", [&launchStage, &launch, application, loop] {
        loop->removeStage(launchStage);
        if (UIApplicationDelegate* delegate = application->delegate())
        {
            delegate->applicationDidFinishLaunchingWithOptions(application, launch.launchOptions);
        }
        // sent once after launch, as the device does
        application->becomeActive();
    });
    base::FrameLoop::sharedFrameLoop()->run(
        launch.frameLimit, [] { return UIFrameStages::kFrameInterval; }, launch.headless,
        [application] { return !application->isExitRequested(); });
    // Matters when the loop ended before the launch stage ran: left behind, it would refer to
    // locals of a finished call.
    loop->removeStage(launchStage);
    UIFrameStages::uninstall();
    // Read before the reset below sets it back to 0.
    const int code = application->exitCode();
    // the application's objects go with the run (a program may run another one, as tests do)
    UIAlertView::removeAllAlerts();
    UIKeyboardService::shared()->reset();
    application->reset();
    return code;
}

} // namespace host
