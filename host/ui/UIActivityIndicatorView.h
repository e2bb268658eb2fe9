/*
 * Declares a wheel view that holds a style, a colour and a start time, from which drawing derives
 * its current position.
 */
#ifndef HOST_UI_UIACTIVITYINDICATORVIEW_H
#define HOST_UI_UIACTIVITYINDICATORVIEW_H

#include "host/ui/UIView.h"

namespace host {

// The spinning wheel of the progress overlay: twelve dots around a circle whose brightness
// turns once a second (on base::Clock).
class UIActivityIndicatorView : public UIView
{
public:
    static std::shared_ptr<UIActivityIndicatorView> create(UIActivityIndicatorViewStyle style);

    UIActivityIndicatorView();
    // Sets the size and colour from the style, so a colour of one's own has to be set after this
    // call.
    void initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle style);

    UIActivityIndicatorViewStyle style() const { return m_style; }
    UIColor color() const { return m_color; }
    void setColor(const UIColor& color) { m_color = color; }
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    // Just stores the choice: a wheel already stopped keeps its present visibility until the next
    // start or stop.
    void setHidesWhenStopped(bool hides) { m_hidesWhenStopped = hides; }

    void drawContent(UIDrawContext& context) override;

private:
    UIActivityIndicatorViewStyle m_style = UIActivityIndicatorViewStyleWhite;
    UIColor m_color = UIColor::whiteColor();
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
    // A base::Clock time in seconds, read only while m_animating is true.
    double m_startedAt = 0;
};

} // namespace host

#endif
