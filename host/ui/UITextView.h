#ifndef HOST_UI_UITEXTVIEW_H
#define HOST_UI_UITEXTVIEW_H

#include <memory>
#include <optional>

#include "base/text/TextLayout.h"
#include "host/ui/NSAttributedString.h"
#include "host/ui/UIScrollView.h"

namespace host {

class GLTexture;
class UITextView;

class UITextViewDelegate
{
public:
    virtual ~UITextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(UITextView* view) { return true; }
    virtual void textViewDidBeginEditing(UITextView* view) {}
    virtual void textViewDidEndEditing(UITextView* view) {}
    virtual void textViewDidChange(UITextView* view) {}
};

// A text of many lines that scrolls: the text keeps its line breaks and wraps at the view's
// width; the content height is the laid-out text's. An editable view asks its delegate on a tap
// before it takes the keyboard (the splash notice says no, so it only scrolls).
class UITextView : public UIScrollView, public UIKeyInput
{
public:
    // The platform's insets of the text inside the view.
    static constexpr double kInsetTop = 8;
    static constexpr double kInsetSide = 5;

    static std::shared_ptr<UITextView> create(const CGRect& frame = CGRectZero);

    UITextView();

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
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    void setDelegate(std::weak_ptr<UITextViewDelegate> delegate)
    {
        m_delegate = std::move(delegate);
    }

    // The content height follows the text: laid out now for the current width.
    void updateContentSize();
    bool canScroll() const override;
    void handleTap(const CGPoint& point) override;

    bool canBecomeFirstResponder() const override { return m_editable && window() != nullptr; }
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;
    bool hasText() const override { return !text().empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;

    void drawContent(UIDrawContext& context) override;
    std::string displayText() const override { return text(); }

private:
    bool layoutIsCurrent(double scale) const;
    void relayout(double scale);

    std::string m_text;
    std::optional<NSAttributedString> m_attributed;
    UIFont m_font = UIFont::systemFontOfSize(12);
    UIColor m_textColor = UIColor::blackColor();
    NSTextAlignment m_alignment = NSTextAlignmentLeft;
    bool m_editable = true;
    std::weak_ptr<UITextViewDelegate> m_delegate;

    // the laid-out text and the band of it last drawn
    base::TextLayout m_layout;
    double m_layoutScale = 0;
    double m_layoutWidth = -1;
    unsigned long m_layoutRevision = 0;
    unsigned long m_revision = 1;
    std::shared_ptr<GLTexture> m_band;
    int m_bandTop = 0;
    int m_bandHeight = 0;
};

} // namespace host

#endif
