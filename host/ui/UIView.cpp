/*
 * Holds the view tree and its behaviour: geometry, tree edits, window hooks, hit testing,
 * coordinate conversion and property animation. The insert methods end in insertSubviewAt, which,
 * like removeFromSuperview, wraps the change of the lists in a will/did pair of subtree walks when
 * the window changes. Parents own children through shared pointers, while the pointer back to the
 * parent is raw and has to be cleared by hand. Setters put the final value in the model at once;
 * recordAnimation notes the value shown before, and the presentation getters blend the two by the
 * clock. The animation block in progress is shared state, reached through a file-level pointer.
 */
#include "host/ui/UIView.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "host/foundation/MainQueue.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

namespace host {

namespace {

// The animations block being run, if any.
struct AnimationCapture
{
    double duration = 0;
    // Read once per block, so every change made in the block starts at the same instant and runs
    // in step.
    double start = 0;
    // Set by recordAnimation when a change really animates; animateWithDuration reads it
    // afterwards to choose when the completion runs.
    bool animated = false;
};

// Points at a local of animateWithDuration, so it is valid only while that block runs; null means
// that changes jump.
AnimationCapture* s_capture = nullptr;
bool s_animationsEnabled = true;

// Clamps the progress, then eases it with zero slope at both ends: 0.25 gives 0.0625 * 2.5 =
// 0.15625, and 0.5 stays 0.5.
double eased(double t)
{
    t = std::min(1.0, std::max(0.0, t));
    return t * t * (3 - 2 * t);
}

double mix(double from, double to, double t)
{
    return from + (to - from) * t;
}

} // namespace

std::shared_ptr<UIView> UIView::create(const CGRect& frame)
{
    return makeView<UIView>(frame);
}

// The layer has to exist from construction on, because setFrame and the clipping accessors use it
// without a null check.
UIView::UIView()
    : m_layer(alloc<CALayer>())
{}

// Subviews and recognizers can outlive this view when others share them, so their raw pointers
// back to it are cleared here.
UIView::~UIView()
{
    for (const std::shared_ptr<UIView>& subview : m_subviews)
    {
        subview->m_superview = nullptr;
    }
    for (const std::shared_ptr<UIGestureRecognizer>& recognizer : m_recognizers)
    {
        recognizer->setView(nullptr);
    }
}

void UIView::initWithFrame(const CGRect& frame)
{
    setFrame(frame);
}

// ---- geometry

void UIView::setFrame(const CGRect& frame)
{
    // An equal frame returns before recordAnimation, so setting the model value again does not cut
    // short an animation already running towards it.
    if (frame == m_frame)
    {
        return;
    }
    // Must come before m_frame changes: presentationFrame blends towards m_frame, and the value
    // wanted here is what shows now. A frame animation under way is thus taken over from its
    // current position.
    recordAnimation(this, Animation::kFrame, presentationFrame(), 0);
    CGSize oldSize = m_frame.size;
    m_frame = frame;
    m_layer->setFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    // A pure move skips this: subview frames are relative to this view, so only a new size affects
    // them.
    if (oldSize.width != frame.size.width || oldSize.height != frame.size.height)
    {
        resizeSubviews(oldSize);
        setNeedsLayout();
    }
}

CGRect UIView::bounds() const
{
    return CGRectMake(m_boundsOrigin.x, m_boundsOrigin.y, m_frame.size.width, m_frame.size.height);
}

// The origin and the size are handled apart: the origin is stored here with its own animation,
// while the size goes through setFrame and is animated as a frame change.
void UIView::setBounds(const CGRect& bounds)
{
    if (bounds.origin.x != m_boundsOrigin.x || bounds.origin.y != m_boundsOrigin.y)
    {
        CGPoint shown = presentationBoundsOrigin();
        recordAnimation(this, Animation::kBoundsOrigin, CGRectMake(shown.x, shown.y, 0, 0), 0);
        m_boundsOrigin = bounds.origin;
    }
    if (bounds.size.width != m_frame.size.width || bounds.size.height != m_frame.size.height)
    {
        // Resizing through the bounds keeps the centre fixed. A frame of (10, 10, 100, 50) given a
        // 60 by 30 bounds has its centre at (60, 35) and becomes (30, 20, 60, 30).
        CGPoint keep = center();
        setFrame(CGRectMake(keep.x - bounds.size.width / 2, keep.y - bounds.size.height / 2,
                            bounds.size.width, bounds.size.height));
    }
}

CGPoint UIView::center() const
{
    return CGPointMake(m_frame.origin.x + m_frame.size.width / 2,
                       m_frame.origin.y + m_frame.size.height / 2);
}

void UIView::setCenter(const CGPoint& center)
{
    setFrame(CGRectMake(center.x - m_frame.size.width / 2, center.y - m_frame.size.height / 2,
                        m_frame.size.width, m_frame.size.height));
}

void UIView::resizeSubviews(const CGSize& oldSize)
{
    // A view growing from an empty size leaves its subviews as they were set, so children placed
    // before the parent has its first real size are not stretched.
    if (!m_autoresizesSubviews || oldSize.width <= 0 || oldSize.height <= 0)
    {
        return;
    }
    const double dw = m_frame.size.width - oldSize.width;
    const double dh = m_frame.size.height - oldSize.height;
    for (const std::shared_ptr<UIView>& subview : m_subviews)
    {
        UIViewAutoresizing mask = subview->m_autoresizingMask;
        if (mask == UIViewAutoresizingNone)
        {
            continue;
        }
        CGRect f = subview->m_frame;
        // the growth is shared among the flexible parts of each axis
        auto share = [](double delta, bool a, bool b, bool c, double* first, double* size) {
            // Flexible parts get equal shares whatever their present size. If the width grows by
            // 30 and both margins and the width are flexible, x and the width each gain 10, and
            // the right margin takes the last 10 without being stored.
            int parts = (a ? 1 : 0) + (b ? 1 : 0) + (c ? 1 : 0);
            if (parts == 0)
            {
                return;
            }
            double each = delta / parts;
            if (a)
                *first += each;
            if (b)
                *size += each;
        };
        share(dw, mask & UIViewAutoresizingFlexibleLeftMargin,
              mask & UIViewAutoresizingFlexibleWidth, mask & UIViewAutoresizingFlexibleRightMargin,
              &f.origin.x, &f.size.width);
        share(dh, mask & UIViewAutoresizingFlexibleTopMargin,
              mask & UIViewAutoresizingFlexibleHeight,
              mask & UIViewAutoresizingFlexibleBottomMargin, &f.origin.y, &f.size.height);
        // Going through the virtual setFrame carries the resize down to deeper levels and, inside
        // an animation block, animates the subviews too.
        subview->setFrame(f);
    }
}

// ---- the tree

UIWindow* UIView::window() const
{
    // Walks to the root of the tree; a root that is not a UIWindow makes the cast give null, which
    // is how a detached tree is told apart.
    const UIView* top = this;
    while (top->m_superview)
    {
        top = top->m_superview;
    }
    return dynamic_cast<UIWindow*>(const_cast<UIView*>(top));
}

// True means the change was queued and the caller must return at once; false means the caller goes
// on by itself. The queued call enters the same method again, finds itself on the main thread and
// then does the work.
bool UIView::deferToMainThread(std::function<void()> change)
{
    if (MainQueue::shared()->isMainThread() || !window())
    {
        return false;
    }
    // The queued change holds a raw `this`, so this reference keeps the view alive until it has
    // run.
    std::shared_ptr<UIView> keep = retained<UIView>();
    MainQueue::shared()->async([keep, change] { change(); });
    return true;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view)
{
    insertSubviewAt(view, m_subviews.size());
}

void UIView::insertSubviewAtIndex(const std::shared_ptr<UIView>& view, long index)
{
    // Only the lower end is handled here; insertSubviewAt cuts an index that is too large down to
    // the end of the list.
    insertSubviewAt(view, index < 0 ? 0 : (size_t)index);
}

void UIView::insertSubviewBelowSubview(const std::shared_ptr<UIView>& view, const UIView* sibling)
{
    // A sibling that is null or has another parent puts the view on top. The index is the one
    // before any move; insertSubviewAt corrects it if the view is already a child here.
    long at = sibling && sibling->m_superview == this ? sibling->indexInSuperview()
                                                      : (long)m_subviews.size();
    insertSubviewAt(view, (size_t)at);
}

void UIView::insertSubviewAboveSubview(const std::shared_ptr<UIView>& view, const UIView* sibling)
{
    long at = sibling && sibling->m_superview == this ? sibling->indexInSuperview() + 1
                                                      : (long)m_subviews.size();
    insertSubviewAt(view, (size_t)at);
}

long UIView::indexInSuperview() const
{
    if (!m_superview)
    {
        return -1;
    }
    const auto& list = m_superview->m_subviews;
    for (size_t i = 0; i < list.size(); i++)
    {
        if (list[i].get() == this)
        {
            return (long)i;
        }
    }
    return -1;
}

// The one place where a view enters a subview list. The order matters: will-hooks while the old
// tree stands, detach, insert, then did-hooks on the new tree.
void UIView::insertSubviewAt(const std::shared_ptr<UIView>& view, size_t index)
{
    // Refusing the view itself and its ancestors keeps the tree free of cycles; the walks up the
    // superview chain would not end in one.
    if (!view || view.get() == this || isDescendantOfView(view.get()))
    {
        return;
    }
    if (deferToMainThread([this, view, index] { insertSubviewAt(view, index); }))
    {
        return;
    }
    // The parameter may refer to an element of the very list that is erased from below, so a copy
    // of the pointer is needed.
    std::shared_ptr<UIView> keep = view;
    if (keep->m_superview == this)
    {
        // a move among the subviews: nothing enters or leaves a window
        long at = keep->indexInSuperview();
        m_subviews.erase(m_subviews.begin() + at);
        // Taking the view out shifts later entries down by one. In [A, B, C, D], moving A to index
        // 2 leaves [B, C, D], so the index becomes 1 and the result is [B, A, C, D]: A still lands
        // just before C.
        if ((long)index > at)
        {
            index--;
        }
        index = std::min(index, m_subviews.size());
        m_subviews.insert(m_subviews.begin() + (long)index, keep);
        return;
    }
    UIWindow* oldWindow = keep->window();
    UIWindow* newWindow = window();
    // A move within one window, or between two detached trees, sends no window hooks, only
    // didMoveToSuperview.
    if (oldWindow != newWindow)
    {
        keep->willChangeWindow(newWindow);
    }
    keep->detachFromSuperview();
    // The size is read only now because the hooks above run subclass and controller code that can
    // change the list.
    index = std::min(index, m_subviews.size());
    m_subviews.insert(m_subviews.begin() + (long)index, keep);
    keep->m_superview = this;
    if (oldWindow != newWindow)
    {
        keep->didChangeWindow(oldWindow);
    }
    keep->didMoveToSuperview();
}

// Changes only the links and calls no hooks. The erase may drop the parent's owning reference, so
// callers hold their own while this runs.
void UIView::detachFromSuperview()
{
    UIView* parent = m_superview;
    if (!parent)
    {
        return;
    }
    m_superview = nullptr;
    auto& list = parent->m_subviews;
    for (auto it = list.begin(); it != list.end(); ++it)
    {
        if (it->get() == this)
        {
            list.erase(it);
            break;
        }
    }
}

void UIView::removeFromSuperview()
{
    if (!m_superview)
    {
        return;
    }
    if (deferToMainThread([this] { removeFromSuperview(); }))
    {
        return;
    }
    // the view may have no other owner: it lives to the end of this call
    std::shared_ptr<UIView> keep = retained<UIView>();
    // Taken before detaching, since afterwards window() can no longer find it.
    UIWindow* oldWindow = window();
    if (oldWindow)
    {
        willChangeWindow(nullptr);
    }
    detachFromSuperview();
    if (oldWindow)
    {
        didChangeWindow(oldWindow);
    }
    didMoveToSuperview();
}

void UIView::bringSubviewToFront(const UIView* view)
{
    if (view && view->m_superview == this)
    {
        // Index size() is past the end; once the view has been taken out of the list, the
        // correction in insertSubviewAt makes it the last place.
        insertSubviewAt(const_cast<UIView*>(view)->retained<UIView>(), m_subviews.size());
    }
}

void UIView::sendSubviewToBack(const UIView* view)
{
    if (view && view->m_superview == this)
    {
        insertSubviewAt(const_cast<UIView*>(view)->retained<UIView>(), 0);
    }
}

// A view counts as its own descendant, which the cycle check and the first responder checks depend
// on.
bool UIView::isDescendantOfView(const UIView* view) const
{
    for (const UIView* v = this; v; v = v->m_superview)
    {
        if (v == view)
        {
            return true;
        }
    }
    return false;
}

std::shared_ptr<UIView> UIView::viewWithTag(int tag)
{
    if (m_tag == tag)
    {
        return retained<UIView>();
    }
    for (const std::shared_ptr<UIView>& subview : m_subviews)
    {
        if (std::shared_ptr<UIView> found = subview->viewWithTag(tag))
        {
            return found;
        }
    }
    return nullptr;
}

// Must run while the view still hangs in its old tree, because it finds the old window by walking
// up from here.
void UIView::willChangeWindow(UIWindow* newWindow)
{
    UIWindow* oldWindow = window();
    if (oldWindow && !newWindow)
    {
        // a first responder leaving the window resigns by itself
        UIResponder* first = oldWindow->firstResponder();
        UIView* firstView = dynamic_cast<UIView*>(first);
        if (firstView && firstView->isDescendantOfView(this))
        {
            // Done before the hooks, so the responder has been asked to resign while its view is
            // still in the window.
            oldWindow->makeFirstResponder(nullptr);
        }
    }
    std::function<void(UIView*)> visit = [&](UIView* view) {
        view->willMoveToWindow(newWindow);
        if (view->m_viewController)
        {
            if (newWindow)
            {
                view->m_viewController->viewWillAppear(false);
            }
            else
            {
                view->m_viewController->viewWillDisappear(false);
            }
        }
        // Walks a copy of the list, parent before children: a hook may add or remove subviews,
        // which would invalidate iterators into the real one, and the copy keeps the children
        // alive.
        for (const std::shared_ptr<UIView>& subview :
             std::vector<std::shared_ptr<UIView>>(view->m_subviews))
        {
            visit(subview.get());
        }
    };
    visit(this);
}

void UIView::didChangeWindow(UIWindow* oldWindow)
{
    // The tree has already changed, so this finds the new window, or null after a removal.
    UIWindow* newWindow = window();
    std::function<void(UIView*)> visit = [&](UIView* view) {
        view->didMoveToWindow();
        if (UIViewController* controller = view->m_viewController)
        {
            if (newWindow)
            {
                // Appearing is handed to the controller to schedule, while disappearing is
                // reported directly in this walk.
                controller->scheduleDidAppear();
            }
            else
            {
                // Cleared first, so that viewDidDisappear already finds the controller marked as
                // not appeared.
                controller->m_appeared = false;
                controller->viewDidDisappear(false);
            }
        }
        for (const std::shared_ptr<UIView>& subview :
             std::vector<std::shared_ptr<UIView>>(view->m_subviews))
        {
            visit(subview.get());
        }
    };
    visit(this);
}

// ---- appearance

void UIView::setHidden(bool hidden)
{
    if (hidden == m_hidden)
    {
        return;
    }
    m_hidden = hidden;
    // A first responder inside the hidden subtree is asked to give up its role; showing the view
    // again does not bring it back.
    if (hidden)
    {
        if (UIWindow* w = window())
        {
            UIView* first = dynamic_cast<UIView*>(w->firstResponder());
            if (first && first->isDescendantOfView(this))
            {
                w->makeFirstResponder(nullptr);
            }
        }
    }
}

void UIView::setAlpha(double alpha)
{
    // Clamped before the comparison, so 1.5 on an opaque view counts as no change and leaves a
    // running fade alone.
    alpha = std::min(1.0, std::max(0.0, alpha));
    if (alpha == m_alpha)
    {
        return;
    }
    recordAnimation(this, Animation::kAlpha, CGRectZero, presentationAlpha());
    m_alpha = alpha;
}

// ---- gestures

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer)
{
    if (!recognizer)
    {
        return;
    }
    // A recognizer belongs to one view at a time; adding it here takes it from its previous view
    // first.
    if (UIView* previous = recognizer->view())
    {
        previous->removeGestureRecognizer(recognizer.get());
    }
    m_recognizers.push_back(recognizer);
    recognizer->setView(this);
}

void UIView::removeGestureRecognizer(const UIGestureRecognizer* recognizer)
{
    for (auto it = m_recognizers.begin(); it != m_recognizers.end(); ++it)
    {
        if (it->get() == recognizer)
        {
            // The list may hold the last reference, and the recognizer must survive the erase for
            // its view pointer to be cleared.
            std::shared_ptr<UIGestureRecognizer> keep = *it;
            m_recognizers.erase(it);
            keep->setView(nullptr);
            return;
        }
    }
}

// ---- hit testing and coordinates

UIView* UIView::hitTest(const CGPoint& point)
{
    // Failing here rules out the whole subtree, so parts of a subview outside its parent's bounds
    // get no touches even if they are drawn. The model alpha counts, not the one shown during a
    // fade.
    if (m_hidden || !m_userInteractionEnabled || m_alpha < 0.01 || !pointInside(point))
    {
        return nullptr;
    }
    std::vector<std::shared_ptr<UIView>> subviews = m_subviews;
    // Goes backwards because later subviews draw on top; the first hit wins.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
    {
        UIView* subview = it->get();
        // Turns the point into the subview's own coordinates. With the frame at (10, 100) and the
        // bounds origin at (0, 30), the point (50, 120) becomes (40, 50).
        CGPoint local =
            CGPointMake(point.x - subview->m_frame.origin.x + subview->m_boundsOrigin.x,
                        point.y - subview->m_frame.origin.y + subview->m_boundsOrigin.y);
        if (UIView* hit = subview->hitTest(local))
        {
            return hit;
        }
    }
    return this;
}

bool UIView::pointInside(const CGPoint& point) const
{
    return CGRectContainsPoint(bounds(), point);
}

CGPoint UIView::convertPointToWindow(const CGPoint& point) const
{
    CGPoint p = point;
    // Stops before the root, whose own frame and bounds origin are not applied: the result is in
    // the root's coordinates, which are window points when the root is a window.
    for (const UIView* v = this; v && v->m_superview; v = v->m_superview)
    {
        p.x += v->m_frame.origin.x - v->m_boundsOrigin.x;
        p.y += v->m_frame.origin.y - v->m_boundsOrigin.y;
    }
    return p;
}

CGPoint UIView::convertPointFromWindow(const CGPoint& point) const
{
    // Conversions are pure shifts, so the window position of this view's (0, 0) is enough to undo
    // them.
    CGPoint origin = convertPointToWindow(CGPointMake(0, 0));
    return CGPointMake(point.x - origin.x, point.y - origin.y);
}

// A null view stands for window coordinates here and in convertPointFromView.
CGPoint UIView::convertPointToView(const CGPoint& point, const UIView* view) const
{
    CGPoint inWindow = convertPointToWindow(point);
    return view ? view->convertPointFromWindow(inWindow) : inWindow;
}

CGPoint UIView::convertPointFromView(const CGPoint& point, const UIView* view) const
{
    CGPoint inWindow = view ? view->convertPointToWindow(point) : point;
    return convertPointFromWindow(inWindow);
}

CGRect UIView::convertRectToView(const CGRect& rect, const UIView* view) const
{
    CGPoint origin = convertPointToView(rect.origin, view);
    // No step of a conversion scales or rotates, so the size carries over as it is.
    return CGRectMake(origin.x, origin.y, rect.size.width, rect.size.height);
}

CGRect UIView::frameInWindow() const
{
    // The view's top left corner is its bounds origin in its own coordinates; starting from (0, 0)
    // would shift a scrolled view by its offset.
    CGPoint origin = convertPointToWindow(m_boundsOrigin);
    return CGRectMake(origin.x, origin.y, m_frame.size.width, m_frame.size.height);
}

// Having nothing to end in this subtree counts as success. Without force the responder is asked
// first and may refuse; with force that question is skipped.
bool UIView::endEditing(bool force)
{
    UIWindow* w = window();
    if (!w)
    {
        return true;
    }
    UIView* first = dynamic_cast<UIView*>(w->firstResponder());
    if (!first || !first->isDescendantOfView(this))
    {
        return true;
    }
    if (!force && !first->canResignFirstResponder())
    {
        return false;
    }
    return w->makeFirstResponder(nullptr);
}

// ---- sizing

CGSize UIView::sizeThatFits(const CGSize&) const
{
    // The default is the current size, so sizeToFit changes nothing unless a subclass overrides
    // this.
    return m_frame.size;
}

void UIView::sizeToFit()
{
    CGSize size = sizeThatFits(m_frame.size);
    setFrame(CGRectMake(m_frame.origin.x, m_frame.origin.y, size.width, size.height));
}

void UIView::layoutIfNeeded()
{
    if (m_needsLayout)
    {
        // Cleared before the call, so a setNeedsLayout made during layoutSubviews stays set for
        // the next pass.
        m_needsLayout = false;
        layoutSubviews();
    }
}

// ---- animation

void UIView::setAnimationsEnabled(bool enabled)
{
    s_animationsEnabled = enabled;
}

bool UIView::areAnimationsEnabled()
{
    return s_animationsEnabled;
}

// Called by the setters before they store the new value. Returns true only if an animation was
// added; otherwise the change shows at once.
bool UIView::recordAnimation(UIView* view, Animation::Property property, const CGRect& fromRect,
                             double fromAlpha)
{
    // a change made outside an animation jumps: a running animation of the property ends
    auto& list = view->m_animations;
    // At most one animation per property remains. The caller worked out the starting value before
    // this erase, so it still includes the animation dropped here.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [property](const Animation& a) { return a.property == property; }),
               list.end());
    if (!s_capture || !s_animationsEnabled || s_capture->duration <= 0)
    {
        return false;
    }
    Animation animation;
    animation.property = property;
    animation.fromRect = fromRect;
    animation.fromAlpha = fromAlpha;
    animation.start = s_capture->start;
    animation.duration = s_capture->duration;
    list.push_back(animation);
    s_capture->animated = true;
    return true;
}

void UIView::animateWithDuration(double duration, const Animations& animations,
                                 const Completion& completion)
{
    AnimationCapture capture;
    capture.duration = duration;
    capture.start = base::Clock::now();
    // Blocks can nest: the inner one has its own duration and flag, and the outer one takes over
    // again afterwards. Changes in the inner block do not count as animated for the outer.
    AnimationCapture* outer = s_capture;
    s_capture = &capture;
    if (animations)
    {
        animations();
    }
    s_capture = outer;
    if (!completion)
    {
        return;
    }
    if (capture.animated)
    {
        // The delay is a timer of its own, not tied to the animations: the completion still comes
        // with true if a later change replaced them.
        MainQueue::shared()->performAfterDelay(duration, [completion] { completion(true); });
    }
    else
    {
        MainQueue::shared()->async([completion] { completion(true); });
    }
}

// The unnamed duration and options play no part; the swap happens at once, and only the completion
// waits for a later turn.
void UIView::transitionFromView(const std::shared_ptr<UIView>& from,
                                const std::shared_ptr<UIView>& to, double, unsigned int,
                                const Completion& completion)
{
    if (!from || !to || from == to)
    {
        return;
    }
    if (UIView* parent = from->superview())
    {
        long at = from->indexInSuperview();
        // Inserting before removing keeps the place: [A, from, B] becomes [A, to, from, B] and
        // then [A, to, B].
        parent->insertSubviewAtIndex(to, at);
        from->removeFromSuperview();
    }
    // the device keeps both views to the end of a transition and finishes it on a later turn
    MainQueue::shared()->async([from, to, completion] {
        if (completion)
        {
            completion(true);
        }
    });
}

double UIView::animationProgress(const Animation& animation) const
{
    // Guards the division below; an animation without length counts as finished.
    if (animation.duration <= 0)
    {
        return 1;
    }
    return eased((base::Clock::now() - animation.start) / animation.duration);
}

// The pointer returned leads into m_animations, so it holds only until the next call here or the
// next recorded change; callers use it at once.
const UIView::Animation* UIView::activeAnimation(Animation::Property property) const
{
    const double now = base::Clock::now();
    // Finished animations are dropped on lookup, which is why the list is mutable. One ends
    // exactly at start + duration, and from then on the model value shows.
    m_animations.erase(
        std::remove_if(m_animations.begin(), m_animations.end(),
                       [now](const Animation& a) { return now >= a.start + a.duration; }),
        m_animations.end());
    for (const Animation& animation : m_animations)
    {
        if (animation.property == property)
        {
            return &animation;
        }
    }
    return nullptr;
}

CGRect UIView::presentationFrame() const
{
    const Animation* animation = activeAnimation(Animation::kFrame);
    if (!animation)
    {
        return m_frame;
    }
    // The model already holds the target, so only the start is stored. Half way through a move of
    // x from 0 to 100 this gives 50.
    double t = animationProgress(*animation);
    const CGRect& a = animation->fromRect;
    return CGRectMake(mix(a.origin.x, m_frame.origin.x, t), mix(a.origin.y, m_frame.origin.y, t),
                      mix(a.size.width, m_frame.size.width, t),
                      mix(a.size.height, m_frame.size.height, t));
}

double UIView::presentationAlpha() const
{
    const Animation* animation = activeAnimation(Animation::kAlpha);
    return animation ? mix(animation->fromAlpha, m_alpha, animationProgress(*animation)) : m_alpha;
}

CGPoint UIView::presentationBoundsOrigin() const
{
    const Animation* animation = activeAnimation(Animation::kBoundsOrigin);
    if (!animation)
    {
        return m_boundsOrigin;
    }
    double t = animationProgress(*animation);
    return CGPointMake(mix(animation->fromRect.origin.x, m_boundsOrigin.x, t),
                       mix(animation->fromRect.origin.y, m_boundsOrigin.y, t));
}

bool UIView::isAnimating() const
{
    return activeAnimation(Animation::kFrame) || activeAnimation(Animation::kAlpha) ||
           activeAnimation(Animation::kBoundsOrigin);
}

// ---- responder chain and description

UIResponder* UIView::nextResponder() const
{
    // Events pass from a controller's root view to the controller before they go on to the
    // superview.
    if (m_viewController)
    {
        return m_viewController;
    }
    return m_superview;
}

void UIView::describe(std::vector<std::pair<std::string, std::string>>*) const {}

} // namespace host
