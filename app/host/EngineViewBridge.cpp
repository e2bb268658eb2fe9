/*
 * Carries input from the host's GL view into the engine and the engine's keyboard requests back to
 * that view. Events go inward through the shared engine view or the shared dispatchers, looked up
 * afresh at each call; keyboard requests come outward through a handler that makeGLView stores in
 * the engine view. The keyboard notifications share one conversion from window points with a
 * top-left origin to design points with a bottom-left origin.
 */
#include "app/host/EngineViewBridge.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCIMEDispatcher.h"
#include "CCKeypadDispatcher.h"
#include "ccGLStateCache.h"
#include "host/device/UIScreen.h"

USING_NS_CC;

namespace {

// Looks the shared view up without creating one, so callers must expect null when the engine has
// no view yet.
CCEGLView* engineView()
{
    return CCEGLView::existingOpenGLView();
}

// A keyboard rectangle in window points as the engine's IME delegates take it: design
// points with the origin at the bottom left, as the device's GL view hands them on.
CCIMEKeyboardNotificationInfo keyboardInfo(const host::CGRect& end, double duration)
{
    CCIMEKeyboardNotificationInfo info;
    CCEGLView* view = engineView();
    // The screen's scale turns window points into frame pixels; the viewport origin and the view's
    // scale then turn those into design points.
    const double scale = host::UIScreen::mainScreen()->scale();
    // A missing view or a scale that is not positive falls back to 1, which keeps the divisions
    // below defined.
    float scaleX = view && view->getScaleX() > 0 ? view->getScaleX() : 1.0f;
    float scaleY = view && view->getScaleY() > 0 ? view->getScaleY() : 1.0f;
    float frameHeight = view ? view->getFrameSize().height : 0.0f;
    const CCRect& port = view ? view->getViewPortRect() : CCRectZero;
    float x = (float)(end.origin.x * scale - port.origin.x) / scaleX;
    // Flips the axis by measuring the keyboard's lower edge from the frame's bottom. With a frame
    // 640 pixels high, screen scale 2 and no viewport offset, a keyboard at y 160 and 160 points
    // high ends at pixel 640, so y is 0.
    float y =
        (float)(frameHeight - (end.origin.y + end.size.height) * scale - port.origin.y) / scaleY;
    info.end = CCRectMake(x, y, (float)(end.size.width * scale) / scaleX,
                          (float)(end.size.height * scale) / scaleY);
    // The host gives just the end frame, so begin is the same rectangle one keyboard height lower:
    // end y 0 with height 160 gives begin y -160.
    info.begin = CCRectMake(x, y - info.end.size.height, info.end.size.width, info.end.size.height);
    info.duration = (float)duration;
    return info;
}

// The member pointer picks the notification. The info is a local handed over by reference, valid
// only during the dispatch.
void dispatchKeyboard(void (CCIMEDispatcher::*dispatch)(CCIMEKeyboardNotificationInfo&),
                      const host::CGRect& end, double duration)
{
    CCIMEKeyboardNotificationInfo info = keyboardInfo(end, duration);
    (CCIMEDispatcher::sharedDispatcher()->*dispatch)(info);
}

} // namespace

std::shared_ptr<host::EAGLView> EngineViewBridge::makeGLView(const host::CGRect& frame)
{
    std::shared_ptr<host::EAGLView> view = host::EAGLView::create(frame);
    view->setBridge(std::make_shared<EngineViewBridge>());
    view->setMultipleTouchEnabled(true);
    // The handler lives in the engine's view, so it holds the GL view weakly; a shared pointer
    // there would keep the GL view alive after its window let it go.
    std::weak_ptr<host::EAGLView> weak = view;
    // Without an engine view at this point no handler is installed, and text fields could not
    // raise the keyboard through this GL view. The engine's view therefore has to be made first.
    if (CCEGLView* engine = engineView())
    {
        engine->setIMEKeyboardHandler([weak](bool open) {
            std::shared_ptr<host::EAGLView> gl = weak.lock();
            if (!gl)
            {
                return;
            }
            if (open)
            {
                gl->becomeFirstResponder();
            }
            else
            {
                gl->resignFirstResponder();
            }
        });
    }
    return view;
}

void EngineViewBridge::touchBegan(int identifier, float x, float y)
{
    // The engine takes arrays of touches; the addresses of the parameters serve as arrays of one.
    if (CCEGLView* view = engineView())
        view->handleTouchesBegin(1, &identifier, &x, &y);
}

void EngineViewBridge::touchMoved(int identifier, float x, float y)
{
    if (CCEGLView* view = engineView())
        view->handleTouchesMove(1, &identifier, &x, &y);
}

void EngineViewBridge::touchEnded(int identifier, float x, float y)
{
    if (CCEGLView* view = engineView())
        view->handleTouchesEnd(1, &identifier, &x, &y);
}

void EngineViewBridge::touchCancelled(int identifier, float x, float y)
{
    if (CCEGLView* view = engineView())
        view->handleTouchesCancel(1, &identifier, &x, &y);
}

void EngineViewBridge::insertText(const std::string& text)
{
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), (int)text.size());
}

void EngineViewBridge::deleteBackward()
{
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

bool EngineViewBridge::hasText() const
{
    // Null and an empty string both count as no text.
    const char* text = CCIMEDispatcher::sharedDispatcher()->getContentText();
    return text && *text;
}

void EngineViewBridge::keyPressed(Key key)
{
    // Every key other than kKeyMenu is sent as the back key.
    CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(
        key == kKeyMenu ? kTypeMenuClicked : kTypeBackClicked);
}

void EngineViewBridge::keyboardWillShow(const host::CGRect& endFrame, double duration)
{
    dispatchKeyboard(&CCIMEDispatcher::dispatchKeyboardWillShow, endFrame, duration);
}

void EngineViewBridge::keyboardDidShow(const host::CGRect& endFrame, double duration)
{
    dispatchKeyboard(&CCIMEDispatcher::dispatchKeyboardDidShow, endFrame, duration);
}

void EngineViewBridge::keyboardWillHide(const host::CGRect& endFrame, double duration)
{
    dispatchKeyboard(&CCIMEDispatcher::dispatchKeyboardWillHide, endFrame, duration);
}

void EngineViewBridge::keyboardDidHide(const host::CGRect& endFrame, double duration)
{
    dispatchKeyboard(&CCIMEDispatcher::dispatchKeyboardDidHide, endFrame, duration);
}

void EngineViewBridge::glStateChanged()
{
    // The engine skips GL calls that its cache says are already in effect. Once other code has
    // changed the state, those skipped calls would leave wrong programs, textures or blending in
    // the next draw.
    ccGLInvalidateStateCache();
}
