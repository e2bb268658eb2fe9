/*
 * Holds the root controller's view at the bottom of a view tree, tracks which responder has the
 * focus, and reports changes to the application and the keyboard service. State is updated before
 * the others are told, so whoever is called back sees the new root or responder.
 */
#include "host/ui/UIWindow.h"

#include "host/ui/UIApplication.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UIViewController.h"

namespace host {

std::shared_ptr<UIWindow> UIWindow::create(const CGRect& frame)
{
    return makeView<UIWindow>(frame);
}

UIWindow::~UIWindow()
{
    UIApplication::sharedApplication()->windowWillGo(this);
}

void UIWindow::makeKeyAndVisible()
{
    // Set first, so the window counts as visible while the application switches its key window.
    m_visible = true;
    makeKeyWindow();
}

void UIWindow::makeKeyWindow()
{
    UIApplication::sharedApplication()->setKeyWindow(retained<UIWindow>());
}

bool UIWindow::isKeyWindow() const
{
    return UIApplication::sharedApplication()->keyWindow() == this;
}

void UIWindow::setRootViewController(const std::shared_ptr<UIViewController>& controller)
{
    if (controller == m_root)
    {
        return;
    }
    // Keeps the old root alive until the application has heard of the change.
    std::shared_ptr<UIViewController> old = m_root;
    if (old && old->m_view && old->m_view->superview() == this)
    {
        old->m_view->removeFromSuperview();
    }
    // Assigned before the view loads, so viewDidLoad already finds its controller as the root.
    m_root = controller;
    if (controller)
    {
        std::shared_ptr<UIView> view = controller->viewShared();
        view->setFrame(bounds());
        if (view->superview() != this)
        {
            insertSubviewAtIndex(view, 0);
        }
    }
    UIApplication::sharedApplication()->rootViewControllerChanged(this);
}

UIViewController* UIWindow::topViewController() const
{
    UIViewController* top = m_root.get();
    while (top && top->presentedViewController())
    {
        top = top->presentedViewController();
    }
    return top;
}

UIResponder* UIWindow::firstResponder() const
{
    // The weak pointer tells whether the object still lives; the raw one gives it as a
    // UIResponder. Once it is destroyed, the raw pointer is never handed out.
    return m_firstResponder.expired() ? nullptr : m_firstResponderRaw;
}

bool UIWindow::makeFirstResponder(UIResponder* responder)
{
    UIResponder* old = firstResponder();
    // Also covers null when nothing has the focus: no one is notified.
    if (old == responder)
    {
        return true;
    }
    if (responder)
    {
        // Only views are checked for their window; another kind of responder is accepted as it is.
        UIView* view = dynamic_cast<UIView*>(responder);
        if (view && view->window() != this)
        {
            return false;
        }
    }
    // the responder may lose its last owner while it resigns
    std::shared_ptr<NSObject> keepOld = old ? old->retained<NSObject>() : nullptr;
    std::shared_ptr<NSObject> keepNew = responder ? responder->retained<NSObject>() : nullptr;
    // Cleared before the old one is told, so firstResponder() is null while it resigns.
    m_firstResponder.reset();
    m_firstResponderRaw = nullptr;
    if (old)
    {
        old->didResignFirstResponder();
    }
    if (responder)
    {
        m_firstResponder = keepNew;
        m_firstResponderRaw = responder;
        responder->didBecomeFirstResponder();
    }
    // Told last, after both responders; a null responder means the focus is gone.
    UIKeyboardService::shared()->firstResponderChanged(this, responder);
    return true;
}

UIView* UIWindow::hitTest(const CGPoint& point)
{
    UIView* hit = UIView::hitTest(point);
    // Null makes a search over the windows go on to the one beneath.
    return hit == this && m_passesTouches ? nullptr : hit;
}

UIResponder* UIWindow::nextResponder() const
{
    return UIApplication::sharedApplication();
}

} // namespace host
