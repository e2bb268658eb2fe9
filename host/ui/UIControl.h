#ifndef HOST_UI_UICONTROL_H
#define HOST_UI_UICONTROL_H

#include <functional>
#include <memory>
#include <vector>

#include "host/ui/UIView.h"

namespace host {

// A view that turns touches into actions: buttons and text fields. A touch that begins on an
// enabled control and ends inside it (or within kTouchMargin of it) sends touch up inside;
// while the finger is inside, the control is highlighted. A disabled control sends nothing.
// Targets are not owned: an action whose target has gone is skipped.
class UIControl : public UIView
{
public:
    using Action = std::function<void(UIControl* sender)>;

    // How far outside its frame a finger may lift and still count as inside.
    static constexpr double kTouchMargin = 10;

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    bool isTracking() const { return m_tracking; }
    UIControlState state() const;

    UIControlContentHorizontalAlignment contentHorizontalAlignment() const { return m_horizontal; }
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment)
    {
        m_horizontal = alignment;
    }
    UIControlContentVerticalAlignment contentVerticalAlignment() const { return m_vertical; }
    void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment)
    {
        m_vertical = alignment;
    }

    // target: the receiver's lifetime token (NSObject::lifetimeToken), or empty for an action
    // that always runs.
    void addTarget(std::weak_ptr<const void> target, Action action, UIControlEvents events);
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(), UIControlEvents events)
    {
        std::weak_ptr<T> weak = target;
        addTarget(
            std::weak_ptr<const void>(target),
            [weak, method](UIControl*) {
                if (std::shared_ptr<T> t = weak.lock())
                    (t.get()->*method)();
            },
            events);
    }
    template <class T, class Sender>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(Sender*),
                   UIControlEvents events)
    {
        std::weak_ptr<T> weak = target;
        addTarget(
            std::weak_ptr<const void>(target),
            [weak, method](UIControl* sender) {
                if (std::shared_ptr<T> t = weak.lock())
                    (t.get()->*method)(dynamic_cast<Sender*>(sender));
            },
            events);
    }
    // Removes the target's actions for the events (every target's for an empty token).
    void removeTarget(const std::weak_ptr<const void>& target, UIControlEvents events);
    size_t actionCount() const { return m_actions.size(); }
    void sendActionsForControlEvents(UIControlEvents events);

    // The touch routing's calls (window points in the touch).
    virtual void beginTracking(const UITouch& touch);
    virtual void continueTracking(const UITouch& touch);
    virtual void endTracking(const UITouch& touch);
    virtual void cancelTracking();

    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

protected:
    bool touchIsInside(const UITouch& touch) const;

private:
    struct Entry
    {
        WeakTarget target;
        Action action;
        UIControlEvents events;
    };

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_tracking = false;
    UIControlContentHorizontalAlignment m_horizontal = UIControlContentHorizontalAlignmentCenter;
    UIControlContentVerticalAlignment m_vertical = UIControlContentVerticalAlignmentCenter;
    std::vector<Entry> m_actions;
};

} // namespace host

#endif
