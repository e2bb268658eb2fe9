/*
 * Holds the running application's windows, life-cycle state, orientation and exit request, and
 * brings outside events to the views. handleWindowEvent takes a raw event: keys and text go to the
 * keyboard service, focus and minimize events to the life-cycle methods, and touches, turned from
 * pixels into points, to sendTouch. sendTouch finds the finger's route, notes how far the finger
 * has travelled and delivers the phase to the route's targets. Those targets are chosen once, when
 * the finger goes down, and are kept by finger identifier until it lifts or is cancelled. An
 * orientation change resizes the windows, the two overlay windows included.
 */
#include "host/ui/UIApplication.h"

#include <algorithm>
#include <cmath>

#include "base/gl/GLSurface.h"
#include "base/Log.h"
#include "host/device/URLOpener.h"
#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/ui/EAGLView.h"
#include "host/ui/UIControl.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UIScrollView.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

namespace host {

const char* const UIApplicationLaunchOptionsLocalNotificationKey =
    "UIApplicationLaunchOptionsLocalNotificationKey";

namespace {

double distance(const CGPoint& a, const CGPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// Where one touch goes from going down to lifting: found once, when it goes down.
struct UIApplication::TouchRoute
{
    // The route owns this touch and updates it in place, so the start location stays known for the
    // whole gesture.
    UITouch touch;
    // The targets are held weakly: a view that goes away in mid-touch is not kept alive by the
    // finger, and deliverTouch then finds a null pointer and skips it.
    std::weak_ptr<UIView> hit;
    std::weak_ptr<UIControl> control;
    std::weak_ptr<UIGestureRecognizer> recognizer;
    std::weak_ptr<UIScrollView> scroller;
    std::weak_ptr<EAGLView> glView;
    // Set once the finger has gone past the tap allowance and not cleared again, so a finger that
    // wanders off and comes back still does not tap.
    bool travelled = false;
    // Set only when the travelling finger has a scroll view that can scroll, so travelled may be
    // true while this stays false.
    bool dragging = false;
};

// The object is made at the first call and not deleted, so the pointer stays good until the
// process ends.
UIApplication* UIApplication::sharedApplication()
{
    static UIApplication* s_application = new UIApplication();
    return s_application;
}

void UIApplication::setDelegate(std::shared_ptr<UIApplicationDelegate> delegate)
{
    m_delegate = std::move(delegate);
}

// Clears the exit code along with the rest, so a caller that needs the code must read it first.
// The overlay windows are dropped here and made again when next asked for.
void UIApplication::reset()
{
    m_touches.clear();
    if (m_alertWindow)
    {
        m_alertWindow.reset();
    }
    m_keyboardWindow.reset();
    m_keyWindow.reset();
    m_windows.clear();
    m_delegate.reset();
    m_state = UIApplicationStateInactive;
    m_statusBarHidden = false;
    // Set directly rather than through setInterfaceOrientation, which would ask for the keyboard
    // and alert windows and so create them again. The screen has to be told separately for the
    // same reason.
    m_orientation = UIInterfaceOrientationLandscapeRight;
    UIScreen::mainScreen()->setInterfaceOrientationIsPortrait(false);
    m_exitRequested = false;
    m_exitCode = 0;
}

// ---- windows

UIWindow* UIApplication::keyWindow() const
{
    return m_keyWindow.get();
}

// Expired entries are skipped but left in the list. The raw pointers do not keep the windows
// alive, so they are for use at once, not for storing.
std::vector<UIWindow*> UIApplication::windows() const
{
    std::vector<UIWindow*> result;
    for (const std::weak_ptr<UIWindow>& weak : m_windows)
    {
        if (std::shared_ptr<UIWindow> window = weak.lock())
        {
            result.push_back(window.get());
        }
    }
    return result;
}

// A null window is ignored, so only reset leaves the application without a key window once it has
// one. The key window is held strongly while the list of known windows is weak; a window already
// listed keeps its place when it becomes key again.
void UIApplication::setKeyWindow(const std::shared_ptr<UIWindow>& window)
{
    if (!window)
    {
        return;
    }
    m_keyWindow = window;
    bool known = false;
    for (const std::weak_ptr<UIWindow>& weak : m_windows)
    {
        known = known || weak.lock() == window;
    }
    if (!known)
    {
        m_windows.push_back(window);
    }
}

void UIApplication::windowWillGo(UIWindow* window)
{
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                   [window](const std::weak_ptr<UIWindow>& w) {
                                       // Expired entries are removed as well as the matching one.
                                       // Were a window to call this from its destructor, its weak
                                       // pointer would already lock to null and could not be
                                       // matched by address.
                                       std::shared_ptr<UIWindow> s = w.lock();
                                       return !s || s.get() == window;
                                   }),
                    m_windows.end());
}

// An overlay is as large as the whole interface and is asked for a hit before the application's
// windows, so it has to let through touches that land on none of its own views.
std::shared_ptr<UIWindow> UIApplication::makeOverlayWindow(int level)
{
    std::shared_ptr<UIWindow> window = UIWindow::create(UIScreen::mainScreen()->interfaceBounds());
    window->setWindowLevel((UIWindow::Level)level);
    window->setPassesTouchesThrough(true);
    return window;
}

UIWindow* UIApplication::keyboardWindow()
{
    if (!m_keyboardWindow)
    {
        m_keyboardWindow = makeOverlayWindow(UIWindow::kLevelKeyboard);
    }
    return m_keyboardWindow.get();
}

UIWindow* UIApplication::alertWindow()
{
    if (!m_alertWindow)
    {
        m_alertWindow = makeOverlayWindow(UIWindow::kLevelAlert);
    }
    return m_alertWindow.get();
}

// The application's windows come in the order in which they first became key, and the key window
// is included even when it is not visible. Touches are routed through the same list backwards, so
// what draws on top is asked first; a change of order here changes both.
std::vector<UIWindow*> UIApplication::windowsInDrawingOrder()
{
    std::vector<UIWindow*> result;
    for (UIWindow* window : windows())
    {
        if (window->isVisible() || window == keyWindow())
        {
            result.push_back(window);
        }
    }
    result.push_back(keyboardWindow());
    result.push_back(alertWindow());
    return result;
}

// ---- status bar, URLs, notifications

CGRect UIApplication::statusBarFrame() const
{
    if (m_statusBarHidden)
    {
        return CGRectZero;
    }
    const double thickness = 20;
    CGRect screen = UIScreen::mainScreen()->bounds();
    // For example, a landscape interface on portrait bounds of 320 by 568 gives a bar at x 300, y
    // 0, 20 wide and 568 high.
    if (UIDevice::currentDevice()->systemVersionNumber() < 8 &&
        UIInterfaceOrientationIsLandscape(m_orientation))
    {
        // portrait screen coordinates: the bar runs down the long side
        return CGRectMake(screen.size.width - thickness, 0, thickness, screen.size.height);
    }
    return CGRectMake(0, 0, screen.size.width, thickness);
}

bool UIApplication::openURL(const std::string& url)
{
    // Checked before logging, so a rejected URL leaves no line in the event log.
    if (!URLOpener::isValidURL(url))
    {
        return false;
    }
    UIEventLog::write("openURL " + url);
    return URLOpener::shared()->openURL(url);
}

bool UIApplication::canOpenURL(const std::string& url) const
{
    return URLOpener::shared()->canOpenURL(url);
}

void UIApplication::cancelLocalNotification(const UILocalNotification& notification)
{
    LocalNotificationCenter::shared()->cancelLocalNotification(notification.identifier);
}

// ---- life cycle

void UIApplication::becomeActive()
{
    if (m_state == UIApplicationStateActive)
    {
        return;
    }
    // The state changes before the delegate is told, so a delegate that reads applicationState in
    // the callback sees active. resignActive does the reverse: there the state is still active
    // during the callback.
    m_state = UIApplicationStateActive;
    UIEventLog::write("application active");
    if (m_delegate)
    {
        m_delegate->applicationDidBecomeActive(this);
    }
}

void UIApplication::resignActive()
{
    if (m_state != UIApplicationStateActive)
    {
        return;
    }
    UIEventLog::write("application resign");
    if (m_delegate)
    {
        m_delegate->applicationWillResignActive(this);
    }
    m_state = UIApplicationStateInactive;
}

void UIApplication::enterBackground()
{
    // From the active state the delegate hears the resign first and then the background call.
    // Resigning leaves the state inactive, so the check below stops only an application that was
    // in the background already.
    resignActive();
    if (m_state == UIApplicationStateBackground)
    {
        return;
    }
    m_state = UIApplicationStateBackground;
    UIEventLog::write("application background");
    if (m_delegate)
    {
        m_delegate->applicationDidEnterBackground(this);
    }
}

void UIApplication::enterForeground()
{
    // Coming back takes two steps, background to inactive and then to active, with a delegate call
    // for each. An application that was merely inactive skips the first and just becomes active.
    if (m_state == UIApplicationStateBackground)
    {
        m_state = UIApplicationStateInactive;
        UIEventLog::write("application foreground");
        if (m_delegate)
        {
            m_delegate->applicationWillEnterForeground(this);
        }
    }
    becomeActive();
}

void UIApplication::receiveMemoryWarning()
{
    UIEventLog::write("application memory-warning");
    if (m_delegate)
    {
        m_delegate->applicationDidReceiveMemoryWarning(this);
    }
}

void UIApplication::openURLFromOutside(const std::string& url, const std::string& sourceApplication)
{
    UIEventLog::write("application open-url " + url);
    if (m_delegate)
    {
        m_delegate->applicationOpenURL(this, url, sourceApplication, Json::Value());
    }
}

void UIApplication::receiveLocalNotification(const UILocalNotification& notification)
{
    UIEventLog::write("application local-notification " + std::to_string(notification.identifier));
    if (m_delegate)
    {
        m_delegate->applicationDidReceiveLocalNotification(this, notification);
    }
}

// Only records the request and returns, so the caller's code after it still runs. The frame loop
// started by UIApplicationMain asks isExitRequested to learn that it should stop.
void UIApplication::exitApplication(int code)
{
    UIEventLog::write("exit " + std::to_string(code));
    std::fflush(stderr);
    m_exitRequested = true;
    m_exitCode = code;
}

// Leaves the exit code as it is: 0, unless exitApplication has already set another.
void UIApplication::requestQuit()
{
    m_exitRequested = true;
}

// ---- orientation

void UIApplication::rootViewControllerChanged(UIWindow* window)
{
    // A window that is not key is ignored while another one is. With no key window at all the
    // change is logged, but updateInterfaceOrientation then finds no controller and turns nothing.
    if (window != keyWindow() && keyWindow())
    {
        return;
    }
    // Done before the log line is written, so the line names the orientation that the new root
    // ends up with.
    updateInterfaceOrientation();
    UIViewController* root = window->rootViewController();
    UIEventLog::write(std::string("root ") + (root ? root->className() : std::string("none")) +
                      " orientation=" + UIInterfaceOrientationName(m_orientation));
}

void UIApplication::updateInterfaceOrientation()
{
    UIWindow* window = keyWindow();
    UIViewController* top = window ? window->topViewController() : nullptr;
    if (!top)
    {
        return;
    }
    UIInterfaceOrientationMask mask = top->supportedInterfaceOrientations();
    // The mask has one bit for each orientation, at the position of its enum value. An orientation
    // that is still supported stays, even if another comes earlier in the preference list.
    if (mask & (1u << m_orientation))
    {
        return;
    }
    // The first supported entry wins. From landscape right, a mask holding only the two portrait
    // bits skips both landscape entries and turns the interface to upright portrait; a mask with
    // none of the four bits changes nothing.
    const UIInterfaceOrientation preference[] = {
        UIInterfaceOrientationLandscapeRight, UIInterfaceOrientationLandscapeLeft,
        UIInterfaceOrientationPortrait, UIInterfaceOrientationPortraitUpsideDown};
    for (UIInterfaceOrientation orientation : preference)
    {
        if (mask & (1u << orientation))
        {
            setInterfaceOrientation(orientation);
            return;
        }
    }
}

void UIApplication::setInterfaceOrientation(UIInterfaceOrientation orientation)
{
    if (orientation == m_orientation)
    {
        return;
    }
    const bool wasLandscape = UIInterfaceOrientationIsLandscape(m_orientation);
    m_orientation = orientation;
    // Turning between the two landscapes, or between the two portraits, swaps no width and height,
    // so the frames can stay as they are.
    if (wasLandscape == UIInterfaceOrientationIsLandscape(orientation))
    {
        return;
    }
    // The screen must learn the new direction before its interface bounds are read, since those
    // bounds are given to the windows and to any overlay window that is created just below.
    UIScreen::mainScreen()->setInterfaceOrientationIsPortrait(
        !UIInterfaceOrientationIsLandscape(orientation));
    const CGRect bounds = UIScreen::mainScreen()->interfaceBounds();
    // Takes all known windows, hidden ones too, unlike windowsInDrawingOrder, so a window shown
    // later already has the right size.
    std::vector<UIWindow*> all = windows();
    all.push_back(keyboardWindow());
    all.push_back(alertWindow());
    for (UIWindow* window : all)
    {
        window->setFrame(bounds);
        // the controllers' views fill the window in the new orientation
        for (UIViewController* c = window->rootViewController(); c;
             c = c->presentedViewController())
        {
            // A controller whose view is not loaded yet is passed over, and view() is not called
            // for it.
            if (c->isViewLoaded())
            {
                c->view()->setFrame(bounds);
            }
        }
    }
}

void UIApplication::deviceRotated(UIInterfaceOrientation orientation)
{
    UIWindow* window = keyWindow();
    UIViewController* top = window ? window->topViewController() : nullptr;
    if (top && top->shouldAutorotate() &&
        (top->supportedInterfaceOrientations() & (1u << orientation)))
    {
        setInterfaceOrientation(orientation);
    }
    // Logged whether or not the interface followed. When a landscape-only controller refuses
    // portrait, the line has portrait as the rotation and the old landscape as the interface.
    UIEventLog::write(std::string("rotate ") + UIInterfaceOrientationName(orientation) +
                      " interface=" + UIInterfaceOrientationName(m_orientation));
}

// ---- input

CGPoint UIApplication::pointForPixel(double x, double y) const
{
    const double scale = UIScreen::mainScreen()->scale();
    if (UIInterfaceOrientationIsLandscape(m_orientation))
    {
        return CGPointMake(x / scale, y / scale);
    }
    // the portrait interface lies turned on the landscape frame: its top along the frame's left
    const double width = UIScreen::mainScreen()->interfaceBounds().size.width;
    // With scale 2 and a portrait interface 320 points wide, pixel (0, 0) becomes point (320, 0),
    // and pixel (1136, 640) becomes (320 - 320, 568), which is (0, 568).
    return CGPointMake(width - y / scale, x / scale);
}

void UIApplication::handleWindowEvent(const base::WindowEvent& event)
{
    UIKeyboardService* keyboard = UIKeyboardService::shared();
    switch (event.type)
    {
    case base::WindowEvent::kTouchBegan:
        sendTouch(UITouchPhaseBegan, event.touchId, pointForPixel(event.x, event.y));
        break;
    case base::WindowEvent::kTouchMoved:
        sendTouch(UITouchPhaseMoved, event.touchId, pointForPixel(event.x, event.y));
        break;
    case base::WindowEvent::kTouchEnded:
        sendTouch(UITouchPhaseEnded, event.touchId, pointForPixel(event.x, event.y));
        break;
    case base::WindowEvent::kTouchCancelled:
        sendTouch(UITouchPhaseCancelled, event.touchId, pointForPixel(event.x, event.y));
        break;
    case base::WindowEvent::kText:
        keyboard->insertText(event.text);
        break;
    case base::WindowEvent::kKey:
        switch (event.key)
        {
        case base::WindowEvent::kKeyBackspace:
            keyboard->deleteBackward();
            break;
        case base::WindowEvent::kKeyReturn:
            keyboard->returnKey();
            break;
        case base::WindowEvent::kKeySelectAll:
            keyboard->selectAll();
            break;
        case base::WindowEvent::kKeyPaste:
        {
            // There may be no surface; that case and an empty clipboard both end without a paste.
            base::GLSurface* surface = base::GLSurface::shared();
            std::string text = surface ? surface->clipboardText() : std::string();
            if (!text.empty())
            {
                keyboard->paste(text);
            }
            break;
        }
        // Escape plays the part of a device's back key.
        case base::WindowEvent::kKeyEscape:
            keyboard->sendKey(EAGLViewBridge::kKeyBack);
            break;
        case base::WindowEvent::kKeyMenu:
            keyboard->sendKey(EAGLViewBridge::kKeyMenu);
            break;
        default:
            break;
        }
        break;
    case base::WindowEvent::kFocusGained:
        becomeActive();
        break;
    case base::WindowEvent::kFocusLost:
        resignActive();
        break;
    // If a focus loss arrives along with the minimize, in either order, the delegate hears a
    // single resign, because resignActive does nothing unless the state is active.
    case base::WindowEvent::kMinimized:
        enterBackground();
        break;
    case base::WindowEvent::kRestored:
        enterForeground();
        break;
    case base::WindowEvent::kQuit:
        requestQuit();
        break;
    default:
        break;
    }
}

// Picks the touch's targets by walking from the view that was hit up through its superviews.
// Control and tap recognizer exclude each other, so at most one of them is left in the route; the
// scroll view is kept beside either, in case the finger starts to drag.
void UIApplication::routeTouchBegan(TouchRoute* route, const CGPoint& point)
{
    std::vector<UIWindow*> order = windowsInDrawingOrder();
    UIView* hit = nullptr;
    // Windows are asked from the top one down, and the first that reports a hit takes the touch.
    // The point is converted anew for each window.
    for (auto it = order.rbegin(); it != order.rend() && !hit; ++it)
    {
        hit = (*it)->hitTest((*it)->convertPointFromWindow(point));
        if (hit)
        {
            route->touch.window = *it;
        }
    }
    // The route stays without targets but is still stored by the caller, so later moves of this
    // finger find it and reach nobody, even if a view appears under the finger.
    if (!hit)
    {
        return;
    }
    route->hit = hit->retained<UIView>();
    // Walking up from the view under the finger: the deepest enabled control, the deepest
    // tap recognizer and the deepest scroll view. A control wins over recognizers above it
    // (buttons work under a tap-anywhere recognizer); a recognizer below a control wins.
    int depth = 0, controlDepth = -1, recognizerDepth = -1;
    // Depth counts upward from the hit view, which is 0, so a smaller depth means closer to the
    // finger.
    for (UIView* v = hit; v; v = v->superview(), depth++)
    {
        if (controlDepth < 0)
        {
            UIControl* control = dynamic_cast<UIControl*>(v);
            // A disabled control is passed over and the walk goes on, so an enabled control or a
            // recognizer further up can take the touch.
            if (control && control->isEnabled())
            {
                route->control = control->retained<UIControl>();
                controlDepth = depth;
            }
        }
        if (recognizerDepth < 0)
        {
            for (const std::shared_ptr<UIGestureRecognizer>& r : v->gestureRecognizers())
            {
                if (r->isEnabled() && dynamic_cast<UITapGestureRecognizer*>(r.get()))
                {
                    route->recognizer = r;
                    recognizerDepth = depth;
                    break;
                }
            }
        }
        if (route->scroller.expired())
        {
            if (UIScrollView* scroller = dynamic_cast<UIScrollView*>(v))
            {
                route->scroller = scroller->retained<UIScrollView>();
            }
        }
    }
    // A button at depth 1 under a recognizer at depth 3 keeps the touch, since 1 is not above 3. A
    // recognizer at depth 0 inside a control at depth 1 takes it instead. At equal depth the
    // control wins.
    if (controlDepth >= 0 && (recognizerDepth < 0 || controlDepth <= recognizerDepth))
    {
        route->recognizer.reset();
    }
    else
    {
        route->control.reset();
    }
    if (EAGLView* glView = dynamic_cast<EAGLView*>(hit))
    {
        // The GL view gets raw touches only when it is itself the view hit, not when a subview of
        // it is, and only if no recognizer has claimed the tap.
        if (route->recognizer.expired())
        {
            route->glView = glView->retained<EAGLView>();
        }
    }
}

void UIApplication::sendTouch(UITouchPhase phase, int identifier, const CGPoint& point)
{
    // The shared pointer keeps the route alive through delivery. A lift has already removed it
    // from the map by then, and a callback that calls reset clears the map too.
    std::shared_ptr<TouchRoute> route = touchRouteFor(phase, identifier, point);
    if (!route)
    {
        return;
    }
    UITouch& touch = route->touch;
    touch.phase = phase;
    touch.view = route->hit;
    if (phase != UITouchPhaseBegan)
    {
        // The last step of a lift counts as well, so a finger that lifts far from its start
        // without a move in between does not tap.
        noteTravel(route.get());
    }
    deliverTouch(route.get());
}

std::shared_ptr<UIApplication::TouchRoute>
UIApplication::touchRouteFor(UITouchPhase phase, int identifier, const CGPoint& point)
{
    auto found = m_touches.find(identifier);
    if (phase == UITouchPhaseBegan)
    {
        // The nested call erases the old entry from the map, so the iterator found must not be
        // used after it.
        if (found != m_touches.end())
        {
            // a finger that goes down twice lifts first
            sendTouch(UITouchPhaseCancelled, identifier, found->second->touch.location);
        }
        std::shared_ptr<TouchRoute> route = std::make_shared<TouchRoute>();
        route->touch.identifier = identifier;
        // All three locations start equal, so the travel and the first step are measured from
        // here.
        route->touch.location = route->touch.previousLocation = route->touch.startLocation = point;
        routeTouchBegan(route.get(), point);
        m_touches[identifier] = route;
        return route;
    }
    // Happens for a finger whose start was not seen, or whose route was dropped by reset; the
    // event is ignored.
    if (found == m_touches.end())
    {
        return nullptr;
    }
    std::shared_ptr<TouchRoute> route = found->second;
    route->touch.previousLocation = route->touch.location;
    route->touch.location = point;
    if (phase == UITouchPhaseEnded || phase == UITouchPhaseCancelled)
    {
        // Erased before delivery, so a callback that sends the same finger down again starts a new
        // route. The local pointer still holds the old one for the caller.
        m_touches.erase(identifier);
    }
    return route;
}

void UIApplication::noteTravel(TouchRoute* route)
{
    UITouch& touch = route->touch;
    // Runs its body once for a finger at most. A distance of exactly the allowance still counts as
    // a tap.
    if (route->travelled ||
        distance(touch.location, touch.startLocation) <= UIGestureRecognizer::kTapAllowance)
    {
        return;
    }
    route->travelled = true;
    // a finger that travels is no tap; a scroll view under it may take it over
    std::shared_ptr<UIScrollView> scroller = route->scroller.lock();
    // Without a view to scroll, the control keeps the touch and goes on tracking, however far the
    // finger goes.
    if (!scroller || !scroller->canScroll())
    {
        return;
    }
    route->dragging = true;
    if (std::shared_ptr<UIControl> control = route->control.lock())
    {
        // Only a control inside the scroll view gives the finger up; one that encloses the scroll
        // view keeps it. Clearing the route's control makes deliverTouch leave it out from this
        // very event on.
        if (control->isDescendantOfView(scroller.get()))
        {
            control->cancelTracking();
            route->control.reset();
        }
    }
    // the content follows the finger from where it went down
    touch.previousLocation = touch.startLocation;
}

void UIApplication::deliverTouch(TouchRoute* route)
{
    const UITouch& touch = route->touch;
    // Locked for the whole call, so a target that a callback removes from the screen is not
    // destroyed while it is being used.
    std::shared_ptr<UIControl> control = route->control.lock();
    std::shared_ptr<EAGLView> glView = route->glView.lock();
    std::shared_ptr<UIScrollView> scroller = route->scroller.lock();
    switch (touch.phase)
    {
    case UITouchPhaseBegan:
        if (control)
        {
            control->beginTracking(touch);
        }
        break;
    case UITouchPhaseMoved:
        if (control)
        {
            control->continueTracking(touch);
        }
        if (route->dragging && scroller)
        {
            // The step is vertical only. If y goes from 200 to 205 within the allowance and then
            // to 230 beyond it, the first drag is 30 rather than 25, because noteTravel set the
            // previous location back to the start.
            scroller->dragBy(touch.location.y - touch.previousLocation.y);
        }
        break;
    case UITouchPhaseEnded:
        // The control hears the lift even after a long travel; the tap path is only for touches
        // without a live control.
        if (control)
        {
            control->endTracking(touch);
        }
        else if (!route->travelled)
        {
            tapWithoutControl(route, scroller.get());
        }
        if (route->dragging && scroller)
        {
            scroller->endDrag();
        }
        break;
    case UITouchPhaseCancelled:
        if (control)
        {
            control->cancelTracking();
        }
        break;
    }
    // Comes after the control and scroll view, and for all phases, travelled or not. An enabled
    // control above the GL view therefore gets the touch as well as the GL view.
    if (glView)
    {
        glView->sendTouch(touch.phase, route->touch);
    }
}

void UIApplication::tapWithoutControl(TouchRoute* route, UIScrollView* scroller)
{
    const UITouch& touch = route->touch;
    // The recognizer is given the point in window coordinates, the scroll view in its own. A
    // recognizer that has gone since the finger went down leaves the tap to the scroll view.
    if (std::shared_ptr<UIGestureRecognizer> recognizer = route->recognizer.lock())
    {
        recognizer->recognize(touch.location);
    }
    else if (scroller)
    {
        scroller->handleTap(scroller->convertPointFromWindow(touch.location));
    }
}

} // namespace host
