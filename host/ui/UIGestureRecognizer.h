/*
 * Declares the base gesture recognizer and its tap variant. The view is attached through setView,
 * touch routing reports a finished gesture to recognize, and the action gets the recognizer back
 * so that it can ask for the state and location. Neither the view nor the target is kept alive
 * from here.
 */
#ifndef HOST_UI_UIGESTURERECOGNIZER_H
#define HOST_UI_UIGESTURERECOGNIZER_H

#include <functional>
#include <memory>

#include "host/ui/NSObject.h"
#include "host/ui/UIKitDefines.h"

namespace host {

class UIView;

enum UIGestureRecognizerState {
    UIGestureRecognizerStatePossible = 0,
    UIGestureRecognizerStateRecognized = 3,
    UIGestureRecognizerStateFailed = 5,
};

// A gesture on a view. The target is not owned: the action runs only while the target (its
// lifetime token) lives.
class UIGestureRecognizer : public NSObject
{
public:
    using Action = std::function<void(UIGestureRecognizer* recognizer)>;

    // Calling it again replaces target and action together.
    void initWithTarget(std::weak_ptr<const void> target, Action action);
    template <class T>
    void initWithTarget(const std::shared_ptr<T>& target, void (T::*method)(UIGestureRecognizer*))
    {
        std::weak_ptr<T> weak = target;
        // The lambda holds only a weak pointer, so a target that owns its recognizer forms no
        // reference cycle. Locking it keeps the target alive until the method returns.
        initWithTarget(std::weak_ptr<const void>(target), [weak, method](UIGestureRecognizer* r) {
            if (std::shared_ptr<T> t = weak.lock())
            {
                (t.get()->*method)(r);
            }
        });
    }

    // The view it is attached to (null when detached).
    UIView* view() const { return m_view; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    UIGestureRecognizerState state() const { return m_state; }
    bool cancelsTouchesInView() const { return m_cancelsTouchesInView; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouchesInView = cancels; }
    CGPoint locationInView(const UIView* view) const;

    // The kit's touch routing: a touch that began and ended on the view without travelling
    // further than the tap allowance.
    static constexpr double kTapAllowance = 10;
    void recognize(const CGPoint& windowLocation);

protected:
    friend class UIView;
    void setView(UIView* view) { m_view = view; }

private:
    // A plain pointer that recognize only tests for null, so it must be reset through setView
    // before the view is destroyed.
    UIView* m_view = nullptr;
    bool m_enabled = true;
    bool m_cancelsTouchesInView = true;
    UIGestureRecognizerState m_state = UIGestureRecognizerStatePossible;
    WeakTarget m_target;
    Action m_action;
    // In window coordinates, from the latest recognized gesture; locationInView converts it on
    // request.
    CGPoint m_location;
};

class UITapGestureRecognizer : public UIGestureRecognizer
{
public:
    static std::shared_ptr<UITapGestureRecognizer> create(std::weak_ptr<const void> target,
                                                          Action action);
    template <class T>
    static std::shared_ptr<UITapGestureRecognizer> create(const std::shared_ptr<T>& target,
                                                          void (T::*method)(UIGestureRecognizer*))
    {
        std::shared_ptr<UITapGestureRecognizer> recognizer = alloc<UITapGestureRecognizer>();
        recognizer->initWithTarget(target, method);
        return recognizer;
    }

    int numberOfTapsRequired() const { return m_taps; }
    // Zero and negative counts become 1.
    void setNumberOfTapsRequired(int taps) { m_taps = taps > 0 ? taps : 1; }

private:
    int m_taps = 1;
};

} // namespace host

#endif
