#ifndef HOST_UI_UITEXTFIELD_H
#define HOST_UI_UITEXTFIELD_H

#include <optional>

#include "host/ui/NSAttributedString.h"
#include "host/ui/UIControl.h"
#include "host/ui/render/TextPicture.h"

namespace host {

class UITextField;

// What a field asks and tells its delegate (not owned; a delegate that has gone is not asked).
class UITextFieldDelegate
{
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField* field) { return true; }
    virtual void textFieldDidBeginEditing(UITextField* field) {}
    virtual bool textFieldShouldEndEditing(UITextField* field) { return true; }
    virtual void textFieldDidEndEditing(UITextField* field) {}
    // Every typed character, paste and backspace (never text set by code); range in UTF-16
    // units of the current text.
    virtual bool textFieldShouldChangeCharactersInRange(UITextField* field, NSRange range,
                                                        const std::string& replacement)
    {
        return true;
    }
    virtual bool textFieldShouldReturn(UITextField* field) { return true; }
};

// A one-line editable text. A tap makes it the first responder (the keyboard, or its input
// view, shows); typed characters replace the selection one at a time through the delegate's
// filter, a paste replaces it at once, backspace removes the character before the caret (both
// units of a surrogate pair). Left and right views sit at the field's edges, vertically
// centred at their own size, and take their own taps; the text lies between them.
class UITextField : public UIControl, public UIKeyInput
{
public:
    static std::shared_ptr<UITextField> create(const CGRect& frame = CGRectZero);

    UITextField();

    // -- content (set by code: never filtered)
    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    std::string placeholder() const;
    void setPlaceholder(const std::string& placeholder);
    const std::optional<NSAttributedString>& attributedPlaceholder() const
    {
        return m_attributedPlaceholder;
    }
    void setAttributedPlaceholder(const NSAttributedString& placeholder);
    // The placeholder's colour (the platform's older key path to its label's colour).
    UIColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const UIColor& color) { m_placeholderColor = color; }
    UIColor textColor() const { return m_textColor; }
    void setTextColor(const UIColor& color) { m_textColor = color; }
    UIFont font() const { return m_font; }
    void setFont(const UIFont& font) { m_font = font; }
    NSTextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(NSTextAlignment alignment) { m_alignment = alignment; }

    // -- traits (kept; on a desktop they change only the drawing of the text)
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure) { m_secure = secure; }
    // A field whose text is shown but must not reach the log (a prepaid card's number): the
    // dump, the scripts' selectors and the refused-change lines see only bullets, as they do
    // for a secure field.
    bool keepsTextOutOfLog() const { return m_keepsTextOutOfLog; }
    void setKeepsTextOutOfLog(bool keeps) { m_keepsTextOutOfLog = keeps; }
    UIKeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(UIKeyboardType type) { m_keyboardType = type; }
    UITextAutocorrectionType autocorrectionType() const { return m_autocorrection; }
    void setAutocorrectionType(UITextAutocorrectionType type) { m_autocorrection = type; }
    UITextAutocapitalizationType autocapitalizationType() const { return m_autocapitalization; }
    void setAutocapitalizationType(UITextAutocapitalizationType type)
    {
        m_autocapitalization = type;
    }

    // -- side views and input view
    const std::shared_ptr<UIView>& leftView() const { return m_leftView; }
    void setLeftView(const std::shared_ptr<UIView>& view);
    UITextFieldViewMode leftViewMode() const { return m_leftMode; }
    void setLeftViewMode(UITextFieldViewMode mode) { m_leftMode = mode; }
    const std::shared_ptr<UIView>& rightView() const { return m_rightView; }
    void setRightView(const std::shared_ptr<UIView>& view);
    UITextFieldViewMode rightViewMode() const { return m_rightMode; }
    void setRightViewMode(UITextFieldViewMode mode) { m_rightMode = mode; }
    std::shared_ptr<UIView> inputView() const override { return m_inputView; }
    void setInputView(const std::shared_ptr<UIView>& view) { m_inputView = view; }

    // The geometry a subclass may shift (the SDK's field moves each by a few points).
    virtual CGRect textRectForBounds(const CGRect& bounds) const;
    virtual CGRect editingRectForBounds(const CGRect& bounds) const;
    virtual CGRect placeholderRectForBounds(const CGRect& bounds) const;
    virtual CGRect leftViewRectForBounds(const CGRect& bounds) const;
    virtual CGRect rightViewRectForBounds(const CGRect& bounds) const;

    void setDelegate(std::weak_ptr<UITextFieldDelegate> delegate)
    {
        m_delegate = std::move(delegate);
    }
    UITextFieldDelegate* delegate() const;

    // -- editing
    bool isEditing() const { return m_editing; }
    NSRange selectedRange() const { return m_selection; }
    void setSelectedRange(NSRange range);
    // Replaces the range through the delegate's filter; false (and logged) when refused.
    bool replaceCharacters(NSRange range, const std::string& replacement);

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

    bool hasText() const override { return !m_text.empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void paste(const std::string& text) override;
    void selectAll() override;
    void returnKey() override;

    void endTracking(const UITouch& touch) override;
    void drawContent(UIDrawContext& context) override;
    // A secure field shows (and tells the dump and the scripts) only its bullets.
    std::string displayText() const override
    {
        return m_keepsTextOutOfLog ? bullets() : shownText();
    }
    std::string placeholderText() const override { return placeholder(); }
    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

    // Lays the side views out (also done before each draw).
    void layoutSideViews();
    // The field as the log names it: its class and placeholder.
    std::string logName() const;

private:
    bool showsView(UITextFieldViewMode mode) const;
    // The side view in `slot` leaves the field and `view` takes its place.
    void replaceSideView(std::shared_ptr<UIView>& slot, const std::shared_ptr<UIView>& view);
    std::string shownText() const;
    // One bullet a character of the text.
    std::string bullets() const;
    static std::string bulletsFor(const std::string& text);
    // The parts of drawContent: the style of the text or placeholder drawn in the area, where
    // the drawn picture of that size goes, and the caret after the text before the selection.
    TextStyle drawnStyle(bool showsText, const CGRect& area) const;
    CGPoint textOrigin(const CGRect& area, const CGSize& size, bool showsText) const;
    void drawCaret(UIDrawContext& context, const TextStyle& style, const CGRect& area, double textX,
                   bool showsText);
    void refused(const std::string& replacement) const;
    // The range cut to the text's length.
    NSRange rangeInText(NSRange range) const;

    std::string m_text;
    std::string m_placeholder;
    std::optional<NSAttributedString> m_attributedPlaceholder;
    UIColor m_placeholderColor = UIColor::rgb(199, 199, 205);
    UIColor m_textColor = UIColor::blackColor();
    UIFont m_font = UIFont::systemFontOfSize(UIFont::kSystemFontSize);
    NSTextAlignment m_alignment = NSTextAlignmentLeft;
    bool m_secure = false;
    bool m_keepsTextOutOfLog = false;
    UIKeyboardType m_keyboardType = UIKeyboardTypeDefault;
    UITextAutocorrectionType m_autocorrection = UITextAutocorrectionTypeDefault;
    UITextAutocapitalizationType m_autocapitalization = UITextAutocapitalizationTypeSentences;
    std::shared_ptr<UIView> m_leftView;
    std::shared_ptr<UIView> m_rightView;
    UITextFieldViewMode m_leftMode = UITextFieldViewModeNever;
    UITextFieldViewMode m_rightMode = UITextFieldViewModeNever;
    std::shared_ptr<UIView> m_inputView;
    std::weak_ptr<UITextFieldDelegate> m_delegate;
    bool m_editing = false;
    NSRange m_selection;
    double m_editingSince = 0;
    TextPicture m_textPicture;
    TextPicture m_placeholderPicture;
    // where the caret stands after the text before the selection, measured once per change
    TextStyle m_caretStyle;
    double m_caretScale = 0;
    double m_caretOffset = 0;
};

} // namespace host

#endif
