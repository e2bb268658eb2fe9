#ifndef HOST_UI_UIALERTVIEW_H
#define HOST_UI_UIALERTVIEW_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/UIView.h"

namespace host {

class UIAlertView;
class UIButton;
class UILabel;

// What an alert tells its delegate (not owned; one that has gone hears nothing).
class UIAlertViewDelegate
{
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(UIAlertView* alert, int index) {}
    virtual void alertViewDidDismissWithButtonIndex(UIAlertView* alert, int index) {}
};

// A modal message with buttons over everything else (presented controllers, the keyboard,
// overlays): while one shows, no touch reaches anything under it. The cancel button has
// index 0 and the others follow; with no cancel button the others count from 0. A tap tells
// the delegate clickedButtonAtIndex at once, then the alert fades out and the delegate hears
// didDismissWithButtonIndex. A second alert goes on top and the first shows again when it
// goes. Shown from another thread, it shows on the main queue.
class UIAlertView : public UIView
{
public:
    static constexpr double kFadeDuration = 0.2;
    static constexpr double kWidth = 270;

    static std::shared_ptr<UIAlertView>
    create(const std::string& title, const std::optional<std::string>& message,
           std::weak_ptr<UIAlertViewDelegate> delegate,
           const std::optional<std::string>& cancelButtonTitle,
           const std::vector<std::string>& otherButtonTitles = {});

    UIAlertView();
    void initWithTitle(const std::string& title, const std::optional<std::string>& message,
                       std::weak_ptr<UIAlertViewDelegate> delegate,
                       const std::optional<std::string>& cancelButtonTitle,
                       const std::vector<std::string>& otherButtonTitles);

    const std::string& title() const { return m_title; }
    const std::optional<std::string>& message() const { return m_message; }
    UIAlertViewDelegate* delegate() const;
    // The delegate's class for queries ("none" without one).
    std::string delegateClassName() const;
    int numberOfButtons() const { return (int)m_buttonTitles.size(); }
    int cancelButtonIndex() const { return m_cancelIndex; }
    std::string buttonTitleAtIndex(int index) const;
    bool isVisible() const { return m_visible; }

    void show();
    void dismissWithClickedButtonIndex(int index, bool animated);

    // The alerts shown and not yet gone, the top one last.
    static std::vector<UIAlertView*> visibleAlerts();
    static UIAlertView* topAlert();
    // Whether any alert is on the screen, one fading out after its tap included.
    static bool anyOnScreen();
    // Drops every alert without telling anyone (tests start afresh).
    static void removeAllAlerts();

    void drawContent(UIDrawContext& context) override;
    std::string displayText() const override { return m_title; }
    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

    // The button a tap on it would send (for scripts: index of a title, -1 when none).
    int indexOfButtonTitled(const std::string& title) const;

private:
    void buttonTapped(UIButton* button);
    void layoutPanel();
    static void showTop();
    std::string logText() const;

    std::string m_title;
    std::optional<std::string> m_message;
    std::weak_ptr<UIAlertViewDelegate> m_delegate;
    bool m_hasDelegate = false;
    std::vector<std::string> m_buttonTitles;
    int m_cancelIndex = -1;
    bool m_visible = false;
    bool m_dismissing = false;
    std::shared_ptr<UILabel> m_titleLabel;
    std::shared_ptr<UILabel> m_messageLabel;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
};

} // namespace host

#endif
