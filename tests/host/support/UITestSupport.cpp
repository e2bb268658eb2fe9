/*
 * Runs UI tests on a headless GL surface: start() sets up the host services, a key window and a
 * root controller, the helpers send touches and advance a driven clock frame by frame, and stop()
 * takes it all down. Pixels are fetched late. m_pictureBehind says that frames ran without being
 * presented, m_frameStale that the copy in m_frame is out of date; a pixel read presents if
 * needed, copies the frame and serves later reads from that copy.
 */
#include "host/support/UITestSupport.h"

#include <cmath>
#include <ostream>

#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "base/gl/GLSurface.h"
#include "base/image/ImageCodec.h"
#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIApplicationMain.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UIView.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

namespace hosttest {

namespace {

// Depth first, as the drawing lays out the views it shows; the children are held while they
// lay out, as one's layout may take a sibling away.
void layOutShownViews(host::UIView* view)
{
    // Returning here leaves out the whole subtree, as the drawing does.
    if (view->isHidden() || view->presentationAlpha() <= 0.001)
    {
        return;
    }
    view->layoutIfNeeded();
    // Read after the view's own layout, so that subviews added by it are visited too.
    const std::vector<std::shared_ptr<host::UIView>> children = view->subviews();
    for (const std::shared_ptr<host::UIView>& child : children)
    {
        layOutShownViews(child.get());
    }
}

} // namespace

// Compares colour only, not alpha, and the tolerance is inclusive: with 8, a red of 108 is near
// 100 and 109 is not.
bool Pixel::near(int red, int green, int blue, int tolerance) const
{
    return std::abs(r - red) <= tolerance && std::abs(g - green) <= tolerance &&
           std::abs(b - blue) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel)
{
    return out << "(" << pixel.r << "," << pixel.g << "," << pixel.b << "," << pixel.a << ")";
}

void UIKitTest::SetUp()
{
    start("phone5");
}

void UIKitTest::TearDown()
{
    stop();
}

void UIKitTest::start(const std::string& profile)
{
    // From a fixed start, time moves on as the frame helpers advance it, not with the wall clock.
    base::Clock::drive(1000.0);
    host::MainQueue::purge();
    host::MainQueue::shared()->bindToCurrentThread();
    host::UIDevice::currentDevice()->resetToMachineValues();
    host::UIDevice::currentDevice()->setSystemVersion("9.0");
    host::UIView::setAnimationsEnabled(true);
    // The sink holds this fixture's pointer, so stop() has to replace it before the fixture goes.
    host::UIEventLog::setSink([this](const std::string& line) { uiLines.push_back(line); });
    host::UIApplicationLaunch launch;
    launch.headless = true;
    launch.deviceProfile = profile;
    // On failure this leaves start() alone, with window and root still null.
    ASSERT_TRUE(host::UIFrameStages::install(launch)) << "the headless GL did not start";
    m_window = host::UIWindow::create(host::UIScreen::mainScreen()->interfaceBounds());
    root = host::UIViewController::create();
    m_window->setRootViewController(root);
    m_window->makeKeyAndVisible();
    window = m_window.get();
}

void UIKitTest::stop()
{
    // Pixels copied before the stop must not answer for the next profile's screen.
    m_frameStale = true;
    m_pictureBehind = false;
    host::UIAlertView::removeAllAlerts();
    host::UIKeyboardService::shared()->reset();
    host::UIApplication::sharedApplication()->reset();
    // The controller and the window are let go before the GL stages they were shown with are
    // uninstalled.
    root.reset();
    m_window.reset();
    window = nullptr;
    host::UIFrameStages::uninstall();
    host::MainQueue::purge();
    host::UIEventLog::setSink(host::UIEventLog::Sink());
    host::UIDevice::currentDevice()->resetToMachineValues();
    host::UIView::setAnimationsEnabled(true);
    base::Clock::useRealTime();
}

void UIKitTest::useProfile(const std::string& name)
{
    // Window and root are new objects afterwards, so pointers a test took from the old ones no
    // longer hold. uiLines is kept.
    stop();
    start(name);
}

void UIKitTest::frames(int count)
{
    for (int i = 0; i < count; i++)
    {
        base::Clock::advance(host::UIFrameStages::kFrameInterval);
        base::FrameLoop::sharedFrameLoop()->runFrame();
    }
    // runFrame includes the present stage, so the picture is current and just the copy in m_frame
    // is old.
    m_frameStale = true;
    m_pictureBehind = false;
}

void UIKitTest::seconds(double duration)
{
    // Rounded up to whole frames, so at least the asked time passes: two and a half intervals run
    // three frames.
    undrawnFrames((int)std::ceil(duration / host::UIFrameStages::kFrameInterval));
}

void UIKitTest::undrawnFrames(int count)
{
    for (int i = 0; i < count; i++)
    {
        base::Clock::advance(host::UIFrameStages::kFrameInterval);
        base::FrameLoop::sharedFrameLoop()->runFrameWithout(base::FrameLoop::kPresent);
        // Layout normally comes with the drawing that was just left out, so it is done by hand to
        // keep the views' frames current.
        layOutWindows();
    }
    m_frameStale = true;
    // Earlier undrawn frames still count: a call with 0 frames must not clear the flag.
    m_pictureBehind = m_pictureBehind || count > 0;
}

void UIKitTest::layOutWindows()
{
    for (host::UIWindow* shown : host::UIApplication::sharedApplication()->windowsInDrawingOrder())
    {
        layOutShownViews(shown);
    }
}

void UIKitTest::drawWhenBehind()
{
    // However many frames went undrawn, one present catches up with them.
    if (m_pictureBehind)
    {
        m_pictureBehind = false;
        host::UIFrameStages::present();
    }
}

Pixel UIKitTest::pixelAtPixel(int x, int y)
{
    drawWhenBehind();
    base::GLSurface* surface = base::GLSurface::shared();
    if (m_frameStale && surface)
    {
        // A failed read leaves the copy stale, so this call returns a default Pixel and the next
        // one tries again.
        m_frameStale = !surface->readFramePixels(m_frame, m_frameWidth, m_frameHeight);
    }
    Pixel pixel;
    if (m_frameStale || x < 0 || y < 0 || x >= m_frameWidth || y >= m_frameHeight)
    {
        return pixel;
    }
    // Four bytes a pixel, row after row: in a frame 640 wide, pixel (2, 1) starts at (640 + 2) * 4
    // = 2568.
    const unsigned char* p = &m_frame[((size_t)y * m_frameWidth + x) * 4];
    pixel.r = p[0];
    pixel.g = p[1];
    pixel.b = p[2];
    pixel.a = p[3];
    return pixel;
}

Pixel UIKitTest::pixelAt(double x, double y)
{
    const double scale = host::UIScreen::mainScreen()->scale();
    // Points to pixels: at scale 2, 10.6 becomes 21. floor keeps a slightly negative point
    // negative, so it is turned away as outside, where a bare cast would make it pixel 0.
    return pixelAtPixel((int)std::floor(x * scale), (int)std::floor(y * scale));
}

bool UIKitTest::saveFrame(const std::string& path)
{
    drawWhenBehind();
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    base::GLSurface* surface = base::GLSurface::shared();
    // Reads into its own buffer and leaves m_frame and its flag as they are.
    return surface && surface->readFramePixels(rgba, w, h) &&
           base::ImageCodec::writePng(path, rgba.data(), w, h, 4, false);
}

void UIKitTest::tap(double x, double y)
{
    // A fresh id per gesture keeps it apart from earlier touches. No frame runs between the two
    // phases.
    int id = m_nextTouch++;
    host::UIApplication* app = host::UIApplication::sharedApplication();
    app->sendTouch(host::UITouchPhaseBegan, id, host::CGPointMake(x, y));
    app->sendTouch(host::UITouchPhaseEnded, id, host::CGPointMake(x, y));
}

void UIKitTest::tapView(const host::UIView* view)
{
    host::CGRect frame = view->frameInWindow();
    // The centre in window coordinates: a view at x 20 and 100 wide is tapped at 70.
    tap(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
}

void UIKitTest::drag(double x, double y, double dy)
{
    int id = m_nextTouch++;
    host::UIApplication* app = host::UIApplication::sharedApplication();
    app->sendTouch(host::UITouchPhaseBegan, id, host::CGPointMake(x, y));
    const int steps = 5;
    for (int i = 1; i <= steps; i++)
    {
        // Five equal steps: a dy of 50 moves by 10, 20, 30, 40 and 50. The last move is already at
        // the end point, so lifting the finger adds no distance.
        app->sendTouch(host::UITouchPhaseMoved, id, host::CGPointMake(x, y + dy * i / steps));
    }
    app->sendTouch(host::UITouchPhaseEnded, id, host::CGPointMake(x, y + dy));
}

bool UIKitTest::logged(const std::string& text) const
{
    for (const std::string& line : uiLines)
    {
        // Matches part of a line, and looks through what was logged before a change of profile as
        // well.
        if (line.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

} // namespace hosttest
