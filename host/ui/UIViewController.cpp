/*
 * Gives a controller its view on first access, from a registered factory or as a plain view, and
 * moves other controllers' views in and out of a window as they are presented and dismissed. The
 * presenter owns the presented controller, which points back with a raw pointer, so the destructor
 * and the dismissal have to clear that link. A presentation links the two, inserts the new view
 * and then may take the presenter's view out; removePresented undoes this, putting the presenter's
 * view back first. The callback that ends a slide checks the link again, since it may have changed
 * meanwhile.
 */
#include "host/ui/UIViewController.h"

#include <map>
#include <mutex>

#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/foundation/MainQueue.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIView.h"
#include "host/ui/UIWindow.h"

namespace host {

namespace {

std::mutex s_nibMutex;
// Built on the first call, so a registration made during static initialisation finds the map ready
// whatever the order of the source files. Callers hold s_nibMutex while they use the reference.
std::map<std::string, UINib::Factory>& nibs()
{
    static std::map<std::string, UINib::Factory> s_nibs;
    return s_nibs;
}

} // namespace

// A second registration under the same name replaces the first.
void UINib::registerNib(const std::string& name, Factory factory)
{
    std::lock_guard<std::mutex> lock(s_nibMutex);
    nibs()[name] = std::move(factory);
}

void UINib::unregisterNib(const std::string& name)
{
    std::lock_guard<std::mutex> lock(s_nibMutex);
    nibs().erase(name);
}

std::shared_ptr<UIView> UINib::instantiate(const std::string& name)
{
    // The factory is copied out and called after the lock is released: one that registers or
    // instantiates another nib would otherwise lock the same non-recursive mutex twice.
    Factory factory;
    {
        std::lock_guard<std::mutex> lock(s_nibMutex);
        auto found = nibs().find(name);
        if (found == nibs().end())
        {
            return nullptr;
        }
        factory = found->second;
    }
    // A name registered with an empty factory still gives a plain view; an unknown name gave null
    // above, which lets loadView make its own.
    return factory ? factory() : UIView::create(UIScreen::mainScreen()->bounds());
}

std::shared_ptr<UIViewController> UIViewController::create()
{
    std::shared_ptr<UIViewController> controller = alloc<UIViewController>();
    controller->init();
    return controller;
}

UIViewController::~UIViewController()
{
    // The view may have been handed to another controller since, whose back pointer must stay.
    if (m_view && m_view->m_viewController == this)
    {
        m_view->m_viewController = nullptr;
    }
    // Others may still hold the presented controller, so its raw pointer to this one must not
    // outlive it.
    if (m_presented)
    {
        m_presented->m_presenting = nullptr;
    }
}

// Only stores the name; the nib is built when the view is first asked for.
void UIViewController::initWithNibName(const std::string& nibName, NSBundle*)
{
    m_nibName = nibName;
}

UIView* UIViewController::view()
{
    return viewShared().get();
}

// loadView has to set the view without calling view() first: m_view is still null then, and the
// loading would start over. viewDidLoad runs after m_view is set, so it can use view() freely. A
// view given through setView beforehand skips both calls, and setting null makes the next access
// load again.
std::shared_ptr<UIView> UIViewController::viewShared()
{
    if (!m_view)
    {
        loadView();
        if (!m_view)
        {
            // a loadView that made nothing still leaves a view, as the platform's does
            setView(UIView::create(UIScreen::mainScreen()->bounds()));
        }
        viewDidLoad();
    }
    return m_view;
}

// Keeps the view's back pointer in step with m_view. The old view is not taken out of its
// superview here.
void UIViewController::setView(const std::shared_ptr<UIView>& view)
{
    if (m_view && m_view->m_viewController == this)
    {
        m_view->m_viewController = nullptr;
    }
    m_view = view;
    if (m_view)
    {
        m_view->m_viewController = this;
    }
}

void UIViewController::loadView()
{
    std::shared_ptr<UIView> view = m_nibName.empty() ? nullptr : UINib::instantiate(m_nibName);
    if (!view)
    {
        view = UIView::create(UIScreen::mainScreen()->bounds());
        // Only this fallback view gets the mask; one built by a nib keeps what its factory set.
        view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                  UIViewAutoresizingFlexibleHeight);
    }
    setView(view);
}

UIWindow* UIViewController::responderWindow() const
{
    return m_view ? m_view->window() : nullptr;
}

// Asks m_view directly, so walking the responder chain never loads a view.
UIResponder* UIViewController::nextResponder() const
{
    return m_view ? m_view->superview() : nullptr;
}

UIInterfaceOrientationMask UIViewController::supportedInterfaceOrientations() const
{
    if (UIDevice::currentDevice()->userInterfaceIdiom() == UIDevice::kIdiomPad)
    {
        return UIInterfaceOrientationMaskAll;
    }
    return UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscape;
}

bool UIViewController::shouldAutorotateToInterfaceOrientation(
    UIInterfaceOrientation orientation) const
{
    return orientation == UIInterfaceOrientationPortrait;
}

void UIViewController::scheduleDidAppear()
{
    // Each entry into a window earns a new viewDidAppear.
    m_appeared = false;
    if (m_appearsAfterSlide)
    {
        // the presentation's slide tells it when it ends
        return;
    }
    // Held weakly, so a queued call does not keep a released controller alive.
    std::weak_ptr<UIViewController> weak = retained<UIViewController>();
    MainQueue::shared()->async([weak] {
        if (std::shared_ptr<UIViewController> controller = weak.lock())
        {
            controller->deliverDidAppear(false);
        }
    });
}

// Delivers at most once per entry. If the view enters, leaves and enters again before the queue
// runs, two calls are waiting: the first sets m_appeared and the second returns here. A view that
// has left its window meanwhile hears nothing.
void UIViewController::deliverDidAppear(bool animated)
{
    if (m_appeared || !m_view || !m_view->window())
    {
        return;
    }
    m_appeared = true;
    viewDidAppear(animated);
}

// Falls back to the key window for a controller whose view is not loaded or not in a window, such
// as a presenter whose own view was taken out.
UIWindow* UIViewController::presentationWindow()
{
    if (m_view && m_view->window())
    {
        return m_view->window();
    }
    return UIApplication::sharedApplication()->keyWindow();
}

// Current context counts on either controller, over full screen only on the presented one.
bool UIViewController::keepsPresenterView(const UIViewController& presented) const
{
    return presented.m_presentationStyle == UIModalPresentationOverFullScreen ||
           presented.m_presentationStyle == UIModalPresentationCurrentContext ||
           m_presentationStyle == UIModalPresentationCurrentContext;
}

void UIViewController::presentViewController(const std::shared_ptr<UIViewController>& controller,
                                             bool animated, const Completion& completion)
{
    // The completion is not called here, nor when the presentation is refused below.
    if (!controller || controller.get() == this)
    {
        return;
    }
    if (!MainQueue::shared()->isMainThread())
    {
        // The strong reference keeps the presenter alive until the main thread repeats the call.
        std::shared_ptr<UIViewController> self = retained<UIViewController>();
        MainQueue::shared()->async([self, controller, animated, completion] {
            if (self)
            {
                self->presentViewController(controller, animated, completion);
            }
        });
        return;
    }
    UIWindow* window = presentationWindow();
    if (m_presented || controller->m_presenting || !window)
    {
        UIEventLog::write(
            "present refused " + controller->className() + ": " +
            (m_presented ? className() + " presents already" : std::string("no window")));
        return;
    }
    // Linked before the view loads, so the new controller's viewDidLoad can already see who
    // presents it.
    m_presented = controller;
    controller->m_presenting = this;
    std::shared_ptr<UIView> view = controller->viewShared();
    const CGRect bounds = window->bounds();
    const bool slides = animated && UIView::areAnimationsEnabled();
    UIEventLog::write("present " + controller->className() +
                      " style=" + std::to_string((int)controller->m_presentationStyle) +
                      " animated=" + (animated ? "YES" : "NO"));

    std::weak_ptr<UIViewController> weakSelf = retained<UIViewController>();
    std::weak_ptr<UIViewController> weakPresented = controller;
    if (!slides)
    {
        view->setFrame(bounds);
        window->addSubview(view);
        finishPresentation(!keepsPresenterView(*controller));
        if (completion)
        {
            // Queued rather than called, so it runs after this call has returned to its caller.
            MainQueue::shared()->async(completion);
        }
        return;
    }
    // Both flags are set before addSubview, because scheduleDidAppear reads m_appearsAfterSlide
    // when the view enters the window.
    controller->m_transitioning = true;
    controller->m_appearsAfterSlide = true;
    // Starts just below the window: with bounds of 320 by 480 at the origin, y goes from 480 to 0.
    view->setFrame(CGRectMake(bounds.origin.x, bounds.origin.y + bounds.size.height,
                              bounds.size.width, bounds.size.height));
    window->addSubview(view);
    UIView::animateWithDuration(
        kPresentationDuration, [view, bounds] { view->setFrame(bounds); },
        [weakSelf, weakPresented, completion](bool) {
            std::shared_ptr<UIViewController> self = weakSelf.lock();
            std::shared_ptr<UIViewController> presented = weakPresented.lock();
            if (presented)
            {
                presented->m_transitioning = false;
                presented->m_appearsAfterSlide = false;
            }
            // If the controller was dismissed during the slide, the presenter's view must stay
            // where it is.
            if (self && presented && self->m_presented == presented)
            {
                // the presenter's view goes first, then the new one has appeared
                self->finishPresentation(!self->keepsPresenterView(*presented));
            }
            if (presented)
            {
                presented->deliverDidAppear(true);
            }
            if (completion)
            {
                completion();
            }
        });
}

void UIViewController::finishPresentation(bool removesPresenterView)
{
    // When the view is out already, a second pass must not overwrite the saved index.
    if (!removesPresenterView || !m_view || !m_view->window() || m_hidesPresenterView)
    {
        return;
    }
    // Read before the removal, while the view still has a superview to be counted in.
    m_presenterViewIndex = m_view->indexInSuperview();
    m_hidesPresenterView = true;
    m_view->removeFromSuperview();
}

void UIViewController::dismissViewControllerAnimated(bool animated, const Completion& completion)
{
    // A controller that presents dismisses what it presents, otherwise itself. With A presenting B
    // and B presenting C, the call on B or on C removes C, and on A it removes B and C.
    UIViewController* presenter = m_presented ? this : m_presenting;
    if (!presenter || !presenter->m_presented)
    {
        return;
    }
    presenter->removePresented(animated, completion);
}

void UIViewController::removePresented(bool animated, const Completion& completion)
{
    // This reference keeps the controller alive after the presenter drops its own.
    std::shared_ptr<UIViewController> presented = m_presented;
    if (!presented)
    {
        return;
    }
    // What the presented controller itself presents goes first, without a slide, so it is finished
    // before this one starts to leave.
    if (presented->m_presented)
    {
        presented->removePresented(false, {});
    }
    UIEventLog::write("dismiss " + presented->className() +
                      " animated=" + (animated ? "YES" : "NO"));
    UIWindow* window = presented->m_view ? presented->m_view->window() : nullptr;
    if (!window)
    {
        window = presentationWindow();
    }
    // the presenter's view comes back beneath the presented one
    if (m_hidesPresenterView && m_view && window)
    {
        m_hidesPresenterView = false;
        window->insertSubviewAtIndex(m_view, m_presenterViewIndex);
    }
    std::shared_ptr<UIView> view = presented->m_view;
    // Holds the presented controller and its view until the slide ends. The presenter is passed in
    // because it may be gone by then. The links are cleared before the completion, which can
    // therefore present again.
    auto finish = [presented, view, completion](UIViewController* presenter) {
        if (view)
        {
            view->removeFromSuperview();
        }
        if (presenter && presenter->m_presented == presented)
        {
            presenter->m_presented.reset();
        }
        presented->m_presenting = nullptr;
        presented->m_transitioning = false;
        if (completion)
        {
            completion();
        }
    };
    if (!animated || !UIView::areAnimationsEnabled() || !view || !window)
    {
        finish(this);
        return;
    }
    // m_presented stays set until the slide ends, so a new presentation from this controller is
    // refused until then.
    presented->m_transitioning = true;
    const CGRect bounds = window->bounds();
    // The pointer locked in the callback lives until finish returns, so the presenter cannot
    // disappear in the middle of it.
    std::weak_ptr<UIViewController> weakSelf = retained<UIViewController>();
    UIView::animateWithDuration(
        kPresentationDuration,
        [view, bounds] {
            view->setFrame(CGRectMake(bounds.origin.x, bounds.origin.y + bounds.size.height,
                                      bounds.size.width, bounds.size.height));
        },
        [weakSelf, finish](bool) { finish(weakSelf.lock().get()); });
}

} // namespace host
