#ifndef HOST_UI_PROGRESSHUD_H
#define HOST_UI_PROGRESSHUD_H

#include <memory>
#include <string>
#include <vector>

#include "host/ui/UIView.h"

namespace host {

class UIActivityIndicatorView;
class UILabel;

// The progress overlay on a view: a dark rounded panel in the middle with a spinner and a
// label, or the label alone (the forms' short messages). It covers the whole view above its
// other subviews, so it travels with the view and nothing under it takes a tap while it shows.
// Several may stack. Hiding fades it out (on base::Clock); one that removes itself on hide
// leaves its view after the fade; hiding one already hidden does nothing. A view built on
// another thread gets its overlay on the main queue.
class ProgressHUD : public UIView
{
public:
    enum Mode {
        kModeIndeterminate,
        kModeText
    };

    static constexpr double kFadeDuration = 0.3;

    // Adds an overlay to the view and shows it.
    static std::shared_ptr<ProgressHUD> showHUDAddedTo(UIView* view, bool animated);
    // Hides the topmost overlay of the view; false when it has none.
    static bool hideHUDForView(UIView* view, bool animated);
    static std::vector<ProgressHUD*> HUDsForView(const UIView* view);
    // Every overlay showing in a window, bottom first.
    static std::vector<ProgressHUD*> visibleHUDs();

    ProgressHUD();
    void initWithFrame(const CGRect& frame) override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    const std::string& labelText() const { return m_labelText; }
    void setLabelText(const std::string& text) { m_labelText = text; }
    bool removeFromSuperViewOnHide() const { return m_removeOnHide; }
    void setRemoveFromSuperViewOnHide(bool removes) { m_removeOnHide = removes; }
    bool isShowing() const { return m_showing; }

    void show(bool animated);
    void hide(bool animated);
    void hide(bool animated, double afterDelay);

    void drawContent(UIDrawContext& context) override;
    std::string displayText() const override { return m_labelText; }
    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

private:
    void layoutPanel();
    std::string logText() const;

    Mode m_mode = kModeIndeterminate;
    std::string m_labelText;
    bool m_removeOnHide = false;
    bool m_showing = false;
    std::shared_ptr<UIActivityIndicatorView> m_spinner;
    std::shared_ptr<UILabel> m_label;
    CGRect m_panel;
};

} // namespace host

#endif
