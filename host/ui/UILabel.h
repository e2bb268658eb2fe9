#ifndef HOST_UI_UILABEL_H
#define HOST_UI_UILABEL_H

#include <optional>

#include "host/ui/NSAttributedString.h"
#include "host/ui/UIView.h"
#include "host/ui/render/TextPicture.h"

namespace host {

// A text on the screen: plain or attributed, one line by default (0 lines: any number),
// centred vertically in its frame, shrinking to its width when asked. Defaults: the system
// font of 17, black, clear background, no interaction (taps go to what lies under it).
class UILabel : public UIView
{
public:
    static std::shared_ptr<UILabel> create(const CGRect& frame = CGRectZero);

    UILabel();

    // The plain text (for attributed text, its characters).
    std::string text() const;
    void setText(const std::string& text);
    const std::optional<NSAttributedString>& attributedText() const { return m_attributed; }
    void setAttributedText(const NSAttributedString& text);

    UIFont font() const { return m_font; }
    void setFont(const UIFont& font) { m_font = font; }
    UIColor textColor() const { return m_textColor; }
    void setTextColor(const UIColor& color) { m_textColor = color; }
    NSTextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(NSTextAlignment alignment) { m_alignment = alignment; }
    int numberOfLines() const { return m_lines; }
    void setNumberOfLines(int lines) { m_lines = lines < 0 ? 0 : lines; }
    NSLineBreakMode lineBreakMode() const { return m_lineBreak; }
    void setLineBreakMode(NSLineBreakMode mode) { m_lineBreak = mode; }
    bool adjustsFontSizeToFitWidth() const { return m_shrinks; }
    void setAdjustsFontSizeToFitWidth(bool shrinks) { m_shrinks = shrinks; }
    double minimumScaleFactor() const { return m_minimumScale; }
    void setMinimumScaleFactor(double factor) { m_minimumScale = factor; }
    // Top instead of centred (the attributed-text label of the splash notice).
    bool alignsTop() const { return m_alignsTop; }
    void setAlignsTop(bool top) { m_alignsTop = top; }

    // The font size the text shows at (smaller than the font's after shrinking).
    double displayedPointSize() const;

    CGSize sizeThatFits(const CGSize& size) const override;
    void drawContent(UIDrawContext& context) override;
    std::string displayText() const override { return text(); }
    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

    // The style the label lays its text out with in a box of the width.
    TextStyle textStyle(double width) const;

private:
    std::string m_text;
    std::optional<NSAttributedString> m_attributed;
    UIFont m_font = UIFont::systemFontOfSize(UIFont::kSystemFontSize);
    UIColor m_textColor = UIColor::blackColor();
    NSTextAlignment m_alignment = NSTextAlignmentLeft;
    int m_lines = 1;
    NSLineBreakMode m_lineBreak = NSLineBreakByTruncatingTail;
    bool m_shrinks = false;
    double m_minimumScale = 0;
    bool m_alignsTop = false;
    TextPicture m_picture;
    // the last size asked for (buttons, alerts and overlays lay their labels out each frame)
    mutable TextStyle m_fittedStyle;
    mutable double m_fittedScale = 0;
    mutable CGSize m_fittedSize;
};

} // namespace host

#endif
