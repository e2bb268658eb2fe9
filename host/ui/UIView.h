#ifndef HOST_UI_UIVIEW_H
#define HOST_UI_UIVIEW_H

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ui/CALayer.h"
#include "host/ui/UIColor.h"
#include "host/ui/UIResponder.h"

namespace host {

class UIDrawContext;
class UIGestureRecognizer;
class UIViewController;
class UIWindow;

// A rectangle of the screen with its subviews: the kit's building block.
//
// Geometry is in points, origin at the top left; a view's frame is in its superview's
// coordinates, and its bounds' origin is where its own coordinates start (a scroll view's
// offset). Subviews draw in their order (later ones on top) and are owned by their superview.
// Hidden views and views with alpha below 0.01 neither draw nor take touches; a view that
// refuses interaction hides its whole subtree from touches (labels and image views refuse by
// default). Clear views still take touches.
//
// Made with init()/initWithFrame() after host::alloc (initWithFrame is virtual, so a subclass
// that overrides it is reached from init()), or with create().
//
// Changes to the tree of a view in a window made on another thread are carried out on the main
// queue: views may be built anywhere, but only the main thread touches what is on screen.
class UIView : public UIResponder
{
public:
    using Animations = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    static std::shared_ptr<UIView> create(const CGRect& frame = CGRectZero);

    UIView();
    ~UIView() override;

    void init() { initWithFrame(CGRectZero); }
    virtual void initWithFrame(const CGRect& frame);

    // -- geometry
    CGRect frame() const { return m_frame; }
    virtual void setFrame(const CGRect& frame);
    CGRect bounds() const;
    void setBounds(const CGRect& bounds);
    CGPoint center() const;
    void setCenter(const CGPoint& center);

    // -- the tree
    UIView* superview() const { return m_superview; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return m_subviews; }
    // The window this view is in, or null.
    UIWindow* window() const;
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubviewAtIndex(const std::shared_ptr<UIView>& view, long index);
    void insertSubviewBelowSubview(const std::shared_ptr<UIView>& view, const UIView* sibling);
    void insertSubviewAboveSubview(const std::shared_ptr<UIView>& view, const UIView* sibling);
    // Removing a view that has no superview does nothing.
    void removeFromSuperview();
    void bringSubviewToFront(const UIView* view);
    void sendSubviewToBack(const UIView* view);
    bool isDescendantOfView(const UIView* view) const;
    long indexInSuperview() const;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // This view or the first descendant (depth first) with the tag; null when none.
    std::shared_ptr<UIView> viewWithTag(int tag);

    // -- appearance and interaction
    bool isHidden() const { return m_hidden; }
    virtual void setHidden(bool hidden);
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    UIColor backgroundColor() const { return m_backgroundColor; }
    virtual void setBackgroundColor(const UIColor& color) { m_backgroundColor = color; }
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }
    bool isMultipleTouchEnabled() const { return m_multipleTouchEnabled; }
    void setMultipleTouchEnabled(bool enabled) { m_multipleTouchEnabled = enabled; }
    bool clipsToBounds() const { return m_layer->masksToBounds(); }
    void setClipsToBounds(bool clips) { m_layer->setMasksToBounds(clips); }
    UIViewAutoresizing autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(UIViewAutoresizing mask) { m_autoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool autoresizes) { m_autoresizesSubviews = autoresizes; }
    UIViewContentMode contentMode() const { return m_contentMode; }
    void setContentMode(UIViewContentMode mode) { m_contentMode = mode; }
    // The view's own layer: corner radius, border, clipping, decoration sublayers.
    CALayer* layer() const { return m_layer.get(); }

    // -- gestures
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const UIGestureRecognizer* recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const
    {
        return m_recognizers;
    }

    // -- hit testing and coordinates
    // The deepest view under the point (in this view's coordinates) that takes touches.
    virtual UIView* hitTest(const CGPoint& point);
    virtual bool pointInside(const CGPoint& point) const;
    CGPoint convertPointToView(const CGPoint& point, const UIView* view) const;
    CGPoint convertPointFromView(const CGPoint& point, const UIView* view) const;
    CGRect convertRectToView(const CGRect& rect, const UIView* view) const;
    CGPoint convertPointToWindow(const CGPoint& point) const;
    CGPoint convertPointFromWindow(const CGPoint& point) const;
    // The frame in window points (the superview chain's offsets applied).
    CGRect frameInWindow() const;

    // Ends the editing of the first responder in this view's subtree (the keyboard hides).
    bool endEditing(bool force);

    // -- sizing and layout
    virtual CGSize sizeThatFits(const CGSize& size) const;
    void sizeToFit();
    virtual void layoutSubviews() {}
    void setNeedsLayout() { m_needsLayout = true; }
    void layoutIfNeeded();
    // A view drawn by the renderer asks for a new picture of its content.
    void setNeedsDisplay() {}

    // -- animation (all on base::Clock)
    // Animates frame, alpha and bounds origin changes made inside `animations` over
    // `duration` seconds (ease in and out); the model values change at once. The completion
    // runs when the animation ends, or on a later run-loop turn when nothing animates.
    static void animateWithDuration(double duration, const Animations& animations,
                                    const Completion& completion = {});
    // `to` takes `from`'s place (same superview, same index) and `from` leaves its superview;
    // the completion gets true on a later run-loop turn. Both views are kept until then.
    static void transitionFromView(const std::shared_ptr<UIView>& from,
                                   const std::shared_ptr<UIView>& to, double duration,
                                   unsigned int options, const Completion& completion = {});
    // Off: every animation completes at once (the values jump), for tests and --no-animations.
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();

    // What shows now while an animation runs (the model values otherwise).
    CGRect presentationFrame() const;
    double presentationAlpha() const;
    CGPoint presentationBoundsOrigin() const;
    bool isAnimating() const;

    // -- drawing (the renderer calls these on the main thread)
    // The view's own content, after its background and decoration layers, before its
    // subviews. Subclasses draw text and images here.
    virtual void drawContent(UIDrawContext& context) {}
    // Whether the renderer should clip the subviews to the bounds.
    bool drawsClipped() const { return clipsToBounds(); }

    // -- description, for the tree dump and the script's selectors
    // The text a script finds the view by (a label's text, a button's title).
    virtual std::string displayText() const { return std::string(); }
    virtual std::string placeholderText() const { return std::string(); }
    // Image names shown by the view (an image view's image, a button's images).
    virtual std::vector<std::string> imageNames() const { return {}; }
    // Extra "key=value" facts for the dump.
    virtual void describe(std::vector<std::pair<std::string, std::string>>* facts) const;

    // -- responder chain
    UIResponder* nextResponder() const override;
    // The controller whose view this is (null for other views).
    UIViewController* viewController() const { return m_viewController; }

    // -- moving between windows (the kit's hooks; subclasses may add to them)
    virtual void willMoveToWindow(UIWindow* window) {}
    virtual void didMoveToWindow() {}
    virtual void didMoveToSuperview() {}

protected:
    UIWindow* responderWindow() const override { return window(); }
    // Applies the autoresizing masks of the subviews to a change of this view's size.
    void resizeSubviews(const CGSize& oldSize);

private:
    friend class UIViewController;
    friend class UIWindow;

    struct Animation
    {
        enum Property {
            kFrame,
            kAlpha,
            kBoundsOrigin
        } property;
        CGRect fromRect;
        double fromAlpha = 1;
        double start = 0;
        double duration = 0;
    };

    static bool recordAnimation(UIView* view, Animation::Property property, const CGRect& fromRect,
                                double fromAlpha);
    double animationProgress(const Animation& animation) const;
    const Animation* activeAnimation(Animation::Property property) const;
    void insertSubviewAt(const std::shared_ptr<UIView>& view, size_t index);
    void detachFromSuperview();
    // Tells the subtree (and its controllers) that it enters or leaves a window.
    void notifyWindowChange(UIWindow* oldWindow, UIWindow* newWindow);
    void willChangeWindow(UIWindow* newWindow);
    void didChangeWindow(UIWindow* oldWindow);
    // A change of the tree of an on-screen view from another thread goes to the main queue.
    bool deferToMainThread(std::function<void()> change);

    CGRect m_frame;
    CGPoint m_boundsOrigin;
    UIView* m_superview = nullptr;
    std::vector<std::shared_ptr<UIView>> m_subviews;
    int m_tag = 0;
    bool m_hidden = false;
    double m_alpha = 1;
    UIColor m_backgroundColor = UIColor::clearColor();
    bool m_multipleTouchEnabled = false;
    UIViewAutoresizing m_autoresizingMask = UIViewAutoresizingNone;
    bool m_autoresizesSubviews = true;
    UIViewContentMode m_contentMode = UIViewContentModeScaleToFill;
    bool m_needsLayout = false;
    std::shared_ptr<CALayer> m_layer;
    std::vector<std::shared_ptr<UIGestureRecognizer>> m_recognizers;
    mutable std::vector<Animation> m_animations;
    UIViewController* m_viewController = nullptr;

protected:
    bool m_userInteractionEnabled = true;
};

// Makes a view of class T with the frame (host::alloc, then initWithFrame).
template <class T>
std::shared_ptr<T> makeView(const CGRect& frame = CGRectZero)
{
    std::shared_ptr<T> view = alloc<T>();
    view->initWithFrame(frame);
    return view;
}

} // namespace host

#endif
