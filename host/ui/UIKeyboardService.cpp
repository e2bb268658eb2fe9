/*
 * Shows, swaps and hides the keyboard as the first responder changes, and routes typed input to
 * whatever takes it. show and hide update the state, post the "will" notification, start the slide
 * and queue the "did" notification for its end. Each of them raises a generation counter, and a
 * queued step runs only if the counter has not moved since, so quick focus changes leave no stale
 * notifications. Notifications carry screen coordinates, while the GL view's bridge gets window
 * points.
 */
#include "host/ui/UIKeyboardService.h"

#include <cstdio>

#include "base/gl/GLSurface.h"

#include "host/device/DeviceProfile.h"
#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UISystemKeyboardView.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

namespace host {

namespace {

Json::Value rectValue(const CGRect& rect)
{
    Json::Value value(Json::objectValue);
    value["x"] = rect.origin.x;
    value["y"] = rect.origin.y;
    value["width"] = rect.size.width;
    value["height"] = rect.size.height;
    return value;
}

std::string rectText(const CGRect& rect)
{
    char text[96];
    std::snprintf(text, sizeof(text), "{%g,%g,%g,%g}", rect.origin.x, rect.origin.y,
                  rect.size.width, rect.size.height);
    return text;
}

} // namespace

UIKeyboardService* UIKeyboardService::shared()
{
    static UIKeyboardService s_service;
    return &s_service;
}

CGRect UIKeyboardService::screenRect(const CGRect& rect)
{
    if (UIDevice::currentDevice()->systemVersionNumber() >= 8 ||
        UIScreen::mainScreen()->isInterfacePortrait())
    {
        return rect;
    }
    // Below 8 the screen's coordinates stay portrait while the interface is landscape: the
    // landscape x runs down the portrait screen and the landscape bottom is its left edge.
    const double landscapeHeight = UIScreen::mainScreen()->interfaceBounds().size.height;
    // On a 480 x 320 landscape interface, a keyboard at (0, 158) sized 480 x 162 becomes x = 320 -
    // 158 - 162 = 0, y = 0, sized 162 x 480.
    return CGRectMake(landscapeHeight - rect.origin.y - rect.size.height, rect.origin.x,
                      rect.size.height, rect.size.width);
}

CGRect UIKeyboardService::rectFromUserInfo(const Json::Value& userInfo, const char* key)
{
    const Json::Value& value = userInfo.isObject() ? userInfo[key] : Json::Value::nullSingleton();
    if (!value.isObject())
    {
        return CGRectZero;
    }
    return CGRectMake(value["x"].asDouble(), value["y"].asDouble(), value["width"].asDouble(),
                      value["height"].asDouble());
}

void UIKeyboardService::post(const char* name, const CGRect& begin, const CGRect& end)
{
    Json::Value info(Json::objectValue);
    info[kFrameBeginKey] = rectValue(screenRect(begin));
    info[kFrameEndKey] = rectValue(screenRect(end));
    info[kDurationKey] = kSlideDuration;
    // Observers run synchronously or not as the centre decides, but the bridge is told only after
    // this call returns.
    NSNotificationCenter::defaultCenter()->postNotificationName(name, {}, info);
    if (EAGLView* gl = glView())
    {
        if (EAGLViewBridge* bridge = gl->bridge())
        {
            std::string which = name;
            if (which == kWillShowNotification)
                bridge->keyboardWillShow(end, kSlideDuration);
            else if (which == kDidShowNotification)
                bridge->keyboardDidShow(end, kSlideDuration);
            else if (which == kWillHideNotification)
                bridge->keyboardWillHide(end, kSlideDuration);
            else
                bridge->keyboardDidHide(end, kSlideDuration);
        }
    }
}

void UIKeyboardService::firstResponderChanged(UIWindow* window, UIResponder* responder)
{
    // A responder that takes no key input hides the keyboard just as a null one does.
    if (responder && dynamic_cast<UIKeyInput*>(responder))
    {
        show(responder);
    }
    else
    {
        hide();
    }
}

void UIKeyboardService::show(UIResponder* responder)
{
    std::shared_ptr<UIView> view = responder->inputView();
    std::string kind = view ? "custom" : "system";
    const CGRect screen = UIScreen::mainScreen()->interfaceBounds();
    if (!view)
    {
        if (!m_systemKeyboard)
        {
            m_systemKeyboard = makeView<UISystemKeyboardView>();
        }
        view = m_systemKeyboard;
    }
    // A custom input view keeps its own height and must be sized beforehand; the system keyboard
    // takes its height from the device profile. The width is the screen's in both cases.
    const double height =
        kind == "custom" ? view->bounds().size.height : DeviceProfile::current().keyboardHeight;
    const CGRect end = CGRectMake(0, screen.size.height - height, screen.size.width, height);
    const CGRect offscreen = CGRectMake(0, screen.size.height, screen.size.width, height);
    // a keyboard that replaces another starts where the other ended
    const CGRect begin = m_visible ? m_frame : offscreen;

    UIWindow* window = UIApplication::sharedApplication()->keyboardWindow();
    // A replaced keyboard leaves at once, without sliding out; the new one starts from its frame.
    if (m_view && m_view != view)
    {
        m_view->removeFromSuperview();
    }
    // A view still in the window, for instance one caught halfway through hiding, is not moved to
    // the start and animates from where it is.
    if (view->superview() != window)
    {
        view->setFrame(begin);
        window->addSubview(view);
    }
    m_view = view;
    m_kind = kind;
    m_frame = end;
    m_visible = true;
    if (base::GLSurface* surface = base::GLSurface::shared())
    {
        // the desktop's keyboard and input method type while the device's would show
        const double scale = UIScreen::mainScreen()->scale();
        surface->setTextInputActive(true);
        if (UIView* field = dynamic_cast<UIView*>(responder))
        {
            CGRect at = field->frameInWindow();
            // The surface is given pixels, hence the scale.
            surface->setTextInputRect((int)(at.origin.x * scale), (int)(at.origin.y * scale),
                                      (int)(at.size.width * scale), (int)(at.size.height * scale));
        }
    }
    // Taken before posting, so if an observer changes the focus during the "will" notification,
    // the step queued below is already out of date.
    const unsigned long generation = ++m_generation;
    UIEventLog::write("keyboard show " + kind + " frame=" + rectText(screenRect(end)));
    post(kWillShowNotification, begin, end);
    UIView::animateWithDuration(kSlideDuration, [view, end] { view->setFrame(end); });
    MainQueue::shared()->performAfterDelay(kSlideDuration, [this, generation, begin, end] {
        if (generation == m_generation && m_visible)
        {
            post(kDidShowNotification, begin, end);
        }
    });
}

void UIKeyboardService::hide()
{
    if (!m_visible)
    {
        // Hiding twice posts nothing the second time.
        return;
    }
    // Cleared before posting, so observers that ask isVisible already get false.
    m_visible = false;
    if (base::GLSurface* surface = base::GLSurface::shared())
    {
        surface->setTextInputActive(false);
    }
    const CGRect begin = m_frame;
    const CGRect end =
        CGRectMake(begin.origin.x, UIScreen::mainScreen()->interfaceBounds().size.height,
                   begin.size.width, begin.size.height);
    const unsigned long generation = ++m_generation;
    // The closures hold this view themselves, since m_view may point to another keyboard by the
    // time they run.
    std::shared_ptr<UIView> view = m_view;
    UIEventLog::write("keyboard hide");
    post(kWillHideNotification, begin, end);
    if (view)
    {
        UIView::animateWithDuration(kSlideDuration, [view, end] { view->setFrame(end); });
    }
    MainQueue::shared()->performAfterDelay(kSlideDuration, [this, generation, view, begin, end] {
        // A show during the slide has raised the counter: the view then stays in the window and no
        // "did hide" is posted.
        if (generation != m_generation)
        {
            return;
        }
        if (view && !m_visible)
        {
            view->removeFromSuperview();
            if (m_view == view)
            {
                m_view.reset();
            }
        }
        post(kDidHideNotification, begin, end);
    });
}

void UIKeyboardService::reset()
{
    // Makes the steps still queued by show or hide do nothing, so no late notification follows a
    // reset.
    ++m_generation;
    if (m_view)
    {
        m_view->removeFromSuperview();
    }
    m_view.reset();
    m_visible = false;
    m_kind.clear();
    m_frame = CGRectZero;
}

EAGLView* UIKeyboardService::glView() const
{
    UIWindow* window = UIApplication::sharedApplication()->keyWindow();
    if (!window)
    {
        return nullptr;
    }
    if (EAGLView* first = dynamic_cast<EAGLView*>(window->firstResponder()))
    {
        return first;
    }
    UIViewController* root = window->rootViewController();
    // Checking isViewLoaded first means that looking for the GL view does not ask an unloaded
    // controller for its view.
    return root && root->isViewLoaded() ? dynamic_cast<EAGLView*>(root->view()) : nullptr;
}

UIKeyInput* UIKeyboardService::currentInput() const
{
    UIWindow* window = UIApplication::sharedApplication()->keyWindow();
    if (window)
    {
        if (UIResponder* first = window->firstResponder())
        {
            // A first responder that takes no key input gives null here; the GL view is used only
            // when there is no first responder at all.
            return dynamic_cast<UIKeyInput*>(first);
        }
    }
    return glView();
}

void UIKeyboardService::insertText(const std::string& text)
{
    // With nothing to take the input, the text is dropped; the other typing calls below behave
    // alike.
    if (UIKeyInput* input = currentInput())
    {
        input->insertText(text);
    }
}

void UIKeyboardService::deleteBackward()
{
    if (UIKeyInput* input = currentInput())
    {
        input->deleteBackward();
    }
}

void UIKeyboardService::paste(const std::string& text)
{
    if (UIKeyInput* input = currentInput())
    {
        input->paste(text);
    }
}

void UIKeyboardService::selectAll()
{
    if (UIKeyInput* input = currentInput())
    {
        input->selectAll();
    }
}

void UIKeyboardService::returnKey()
{
    if (UIKeyInput* input = currentInput())
    {
        input->returnKey();
    }
}

void UIKeyboardService::sendKey(EAGLViewBridge::Key key)
{
    // Unlike the typing calls, keys skip currentInput and go straight to the GL view's bridge,
    // even while a text field is first responder.
    EAGLView* gl = glView();
    if (gl && gl->bridge())
    {
        gl->bridge()->keyPressed(key);
    }
}

} // namespace host
