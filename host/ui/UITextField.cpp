/*
 * Holds a line of UTF-8 text with a selection counted in UTF-16 units, edits it under a delegate's
 * control and draws it. Typing, paste and backspace all end in replaceCharacters, which asks the
 * delegate, converts the range to bytes, moves the caret and sends the editing event; setText
 * skips that path. Becoming or resigning first responder flips m_editing, which decides the side
 * views shown, the caret and which end of a long text is in sight. Each draw lays out the side
 * views, picks text or placeholder, then places the picture and caret.
 */
#include "host/ui/UITextField.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/text/UTF8.h"
#include "host/device/UIScreen.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIWindow.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

namespace {

const char* const kBullet = "\xE2\x80\xA2"; // •
const double kCaretWidth = 2;

} // namespace

std::shared_ptr<UITextField> UITextField::create(const CGRect& frame)
{
    return makeView<UITextField>(frame);
}

UITextField::UITextField()
{
    setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
}

// ---- content

void UITextField::setText(const std::string& text)
{
    m_text = text;
    // The caret goes after the last character. The selection counts UTF-16 units, so the byte size
    // of the string would be wrong for text outside ASCII.
    size_t end = base::UTF8::utf16Length(m_text);
    m_selection = NSRange::make(end, 0);
}

std::string UITextField::placeholder() const
{
    return m_attributedPlaceholder ? m_attributedPlaceholder->string() : m_placeholder;
}

void UITextField::setPlaceholder(const std::string& placeholder)
{
    m_placeholder = placeholder;
    // placeholder() and drawnStyle prefer the attributed form, so one left here would hide the new
    // plain text.
    m_attributedPlaceholder.reset();
}

void UITextField::setAttributedPlaceholder(const NSAttributedString& placeholder)
{
    m_attributedPlaceholder = placeholder;
    m_placeholder = placeholder.string();
}

UITextFieldDelegate* UITextField::delegate() const
{
    // The caller gets a borrowed pointer, null once the delegate has gone. The methods here that
    // call the delegate hold their own lock for the length of the call.
    std::shared_ptr<UITextFieldDelegate> delegate = m_delegate.lock();
    return delegate.get();
}

// ---- side views

void UITextField::replaceSideView(std::shared_ptr<UIView>& slot,
                                  const std::shared_ptr<UIView>& view)
{
    // The old view may have been moved to another parent since it was set; then it stays there and
    // only the slot lets go of it.
    if (slot && slot->superview() == this)
    {
        slot->removeFromSuperview();
    }
    slot = view;
    // A null view just empties the slot.
    if (view)
    {
        addSubview(view);
    }
}

void UITextField::setLeftView(const std::shared_ptr<UIView>& view)
{
    replaceSideView(m_leftView, view);
}

void UITextField::setRightView(const std::shared_ptr<UIView>& view)
{
    replaceSideView(m_rightView, view);
}

bool UITextField::showsView(UITextFieldViewMode mode) const
{
    switch (mode)
    {
    case UITextFieldViewModeAlways:
        return true;
    case UITextFieldViewModeWhileEditing:
        return m_editing;
    case UITextFieldViewModeUnlessEditing:
        return !m_editing;
    default:
        return false;
    }
}

CGRect UITextField::leftViewRectForBounds(const CGRect& bounds) const
{
    if (!m_leftView)
    {
        return CGRectZero;
    }
    CGSize size = m_leftView->frame().size;
    // Centred at the view's own size: a view 20 high in bounds 44 high sits 12 down. A taller view
    // sticks out equally above and below.
    return CGRectMake(bounds.origin.x, bounds.origin.y + (bounds.size.height - size.height) / 2,
                      size.width, size.height);
}

CGRect UITextField::rightViewRectForBounds(const CGRect& bounds) const
{
    if (!m_rightView)
    {
        return CGRectZero;
    }
    CGSize size = m_rightView->frame().size;
    return CGRectMake(bounds.origin.x + bounds.size.width - size.width,
                      bounds.origin.y + (bounds.size.height - size.height) / 2, size.width,
                      size.height);
}

// Cuts the shown side views off the bounds; a hidden one takes no room. With bounds 200 wide, a
// left view of 30 and a right view of 20, the text starts at 30 and is 150 wide. The side
// rectangles come from the virtual methods, so a subclass that shifts them shifts the text too.
CGRect UITextField::textRectForBounds(const CGRect& bounds) const
{
    double left = bounds.origin.x;
    double right = bounds.origin.x + bounds.size.width;
    if (m_leftView && showsView(m_leftMode))
    {
        CGRect r = leftViewRectForBounds(bounds);
        left = r.origin.x + r.size.width;
    }
    if (m_rightView && showsView(m_rightMode))
    {
        right = rightViewRectForBounds(bounds).origin.x;
    }
    // Side views that meet or overlap leave a width of zero, not a negative one.
    return CGRectMake(left, bounds.origin.y, std::max(0.0, right - left), bounds.size.height);
}

CGRect UITextField::editingRectForBounds(const CGRect& bounds) const
{
    return textRectForBounds(bounds);
}

CGRect UITextField::placeholderRectForBounds(const CGRect& bounds) const
{
    return textRectForBounds(bounds);
}

// Whether a view shows can depend on m_editing, so the result goes stale when editing starts or
// ends. Hidden views get their frame as well.
void UITextField::layoutSideViews()
{
    const CGRect box = bounds();
    if (m_leftView)
    {
        m_leftView->setHidden(!showsView(m_leftMode));
        m_leftView->setFrame(leftViewRectForBounds(box));
    }
    if (m_rightView)
    {
        m_rightView->setHidden(!showsView(m_rightMode));
        m_rightView->setFrame(rightViewRectForBounds(box));
    }
}

// ---- editing

NSRange UITextField::rangeInText(NSRange range) const
{
    size_t length = base::UTF8::utf16Length(m_text);
    // The location is cut first, so the unsigned subtraction below cannot wrap. In a text of 5
    // units, location 3 with length 10 becomes 3 and 2, while location 9 with length 1 becomes 5
    // and 0.
    range.location = std::min(range.location, length);
    range.length = std::min(range.length, length - range.location);
    return range;
}

void UITextField::setSelectedRange(NSRange range)
{
    m_selection = rangeInText(range);
}

std::string UITextField::logName() const
{
    std::string name = className();
    std::string hint = placeholder();
    return hint.empty() ? name : name + " " + UIEventLog::quoted(hint);
}

// Logs a change the delegate turned down.
void UITextField::refused(const std::string& replacement) const
{
    // what a secure field refused is part of a password: it never reaches the log
    const bool hidden = m_secure || m_keepsTextOutOfLog;
    UIEventLog::write("refused " +
                      (hidden ? std::string("a change") : UIEventLog::quoted(replacement)) +
                      " in " + logName());
}

bool UITextField::replaceCharacters(NSRange range, const std::string& replacement)
{
    // Cut before the delegate is asked, so the range it sees fits the text.
    range = rangeInText(range);
    // the delegate may let go of the field while it answers
    std::shared_ptr<UITextField> keep = retained<UITextField>();
    if (std::shared_ptr<UITextFieldDelegate> d = m_delegate.lock())
    {
        if (!d->textFieldShouldChangeCharactersInRange(this, range, replacement))
        {
            refused(replacement);
            return false;
        }
    }
    // The range is in UTF-16 units but the string holds UTF-8 bytes. In "aéb", location 1 with
    // length 1 becomes bytes 1 to 3, so the whole "é" is replaced.
    size_t from = base::UTF8::byteOffsetOfUTF16(m_text, range.location);
    size_t to = base::UTF8::byteOffsetOfUTF16(m_text, range.end());
    m_text.replace(from, to - from, replacement);
    m_selection = NSRange::make(range.location + base::UTF8::utf16Length(replacement), 0);
    // Restarts the blink, so the caret is visible right after a change.
    m_editingSince = base::Clock::now();
    // Sent last, so that a handler reads the new text and caret.
    sendActionsForControlEvents(UIControlEventEditingChanged);
    return true;
}

void UITextField::insertText(const std::string& text)
{
    if (text.empty())
    {
        return;
    }
    // Only a lone line break counts as the return key; one inside a longer string is inserted with
    // it.
    if (text == "\n")
    {
        returnKey();
        return;
    }
    replaceCharacters(m_selection, text);
}

void UITextField::paste(const std::string& text)
{
    // Unlike insertText, a pasted lone line break is treated as text, not as the return key.
    if (!text.empty())
    {
        replaceCharacters(m_selection, text);
    }
}

void UITextField::deleteBackward()
{
    // A non-empty selection is removed as it stands; only a bare caret needs the character before
    // it looked up.
    NSRange range = m_selection;
    if (range.length == 0)
    {
        if (range.location == 0)
        {
            return;
        }
        // the character before the caret: both units of a surrogate pair
        size_t caretByte = base::UTF8::byteOffsetOfUTF16(m_text, range.location);
        std::vector<unsigned int> before = base::UTF8::toCodePoints(m_text.substr(0, caretByte));
        // An emoji outside the basic plane takes two units: with "a😀" and the caret at 3, the
        // range becomes location 1, length 2. The minimum below keeps the location from wrapping
        // below zero.
        size_t units = before.empty() ? 1 : (size_t)base::UTF8::utf16Length(before.back());
        range = NSRange::make(range.location - std::min(units, range.location),
                              std::min(units, range.location));
    }
    // Deletions pass the delegate's filter too, as an empty replacement.
    replaceCharacters(range, "");
}

void UITextField::selectAll()
{
    m_selection = NSRange::make(0, base::UTF8::utf16Length(m_text));
}

void UITextField::returnKey()
{
    // Keeps the field alive if the delegate releases it during the call.
    std::shared_ptr<UITextField> keep = retained<UITextField>();
    if (std::shared_ptr<UITextFieldDelegate> d = m_delegate.lock())
    {
        d->textFieldShouldReturn(this);
    }
}

bool UITextField::canBecomeFirstResponder() const
{
    return isEnabled() && isUserInteractionEnabled() && window() != nullptr;
}

// The field's own conditions are checked before the delegate, so it is not asked about a field
// that is disabled or outside a window. A field that is already first responder reports success
// without asking again.
bool UITextField::becomeFirstResponder()
{
    if (isFirstResponder())
    {
        return true;
    }
    if (!canBecomeFirstResponder())
    {
        return false;
    }
    std::shared_ptr<UITextField> keep = retained<UITextField>();
    if (std::shared_ptr<UITextFieldDelegate> d = m_delegate.lock())
    {
        if (!d->textFieldShouldBeginEditing(this))
        {
            return false;
        }
    }
    return UIControl::becomeFirstResponder();
}

bool UITextField::resignFirstResponder()
{
    if (!isFirstResponder())
    {
        // There is nothing to give up, so this counts as success and the delegate is not asked.
        return true;
    }
    std::shared_ptr<UITextField> keep = retained<UITextField>();
    if (std::shared_ptr<UITextFieldDelegate> d = m_delegate.lock())
    {
        if (!d->textFieldShouldEndEditing(this))
        {
            return false;
        }
    }
    return UIControl::resignFirstResponder();
}

void UITextField::didBecomeFirstResponder()
{
    // The state is set before the delegate hears of it, so isEditing() is already true in its
    // callback. The caret moves to the end whatever was selected before.
    m_editing = true;
    m_editingSince = base::Clock::now();
    size_t end = base::UTF8::utf16Length(m_text);
    m_selection = NSRange::make(end, 0);
    UIEventLog::write("first-responder " + logName());
    if (std::shared_ptr<UITextFieldDelegate> d = m_delegate.lock())
    {
        d->textFieldDidBeginEditing(this);
    }
}

void UITextField::didResignFirstResponder()
{
    // Cleared first, so the delegate's callback sees a field that is no longer editing.
    m_editing = false;
    if (std::shared_ptr<UITextFieldDelegate> d = m_delegate.lock())
    {
        d->textFieldDidEndEditing(this);
    }
}

void UITextField::endTracking(const UITouch& touch)
{
    // Worked out before the base class ends the tracking that this asks about.
    bool inside = isTracking() && isEnabled() && touchIsInside(touch);
    UIControl::endTracking(touch);
    // The window is checked after the base call, as an action run by it may have taken the field
    // off screen.
    if (inside && window())
    {
        becomeFirstResponder();
    }
}

// ---- drawing

std::string UITextField::shownText() const
{
    return m_secure ? bullets() : m_text;
}

std::string UITextField::bullets() const
{
    return bulletsFor(m_text);
}

// Counts code points, not bytes or units: an emoji of four bytes and two units gives one bullet,
// while a separate combining mark gets its own.
std::string UITextField::bulletsFor(const std::string& text)
{
    std::string bullets;
    for (size_t i = 0, n = base::UTF8::toCodePoints(text).size(); i < n; i++)
    {
        bullets += kBullet;
    }
    return bullets;
}

void UITextField::drawContent(UIDrawContext& context)
{
    // Comes first so that views shown only while editing, or only otherwise, match the present
    // state in this frame.
    layoutSideViews();
    const CGRect box = bounds();
    const double scale = context.scale();
    const bool showsText = !m_text.empty();
    const CGRect area = showsText ? editingRectForBounds(box) : placeholderRectForBounds(box);
    const TextStyle style = drawnStyle(showsText, area);
    // Text and placeholder keep separate pictures, so neither replaces the other's when the field
    // is emptied or filled.
    TextPicture& picture = showsText ? m_textPicture : m_placeholderPicture;
    CGSize size;
    GLTexture* texture = picture.texture(style, scale, &size);
    const CGPoint origin = textOrigin(area, size, showsText);
    // A long text is wider than the area; without the clip it would run under the side views and
    // past the edges.
    context.pushClip(area);
    if (texture)
    {
        context.drawTexture(*texture, context.pixelAligned(
                                          CGRectMake(origin.x, origin.y, size.width, size.height)));
    }
    // The caret shows for the first half of each period: 0.3 and 1.2 after m_editingSince draw it,
    // 0.7 does not.
    if (m_editing && std::fmod(base::Clock::now() - m_editingSince, 1.0) < 0.5)
    {
        drawCaret(context, style, area, origin.x, showsText);
    }
    context.popClip();
}

TextStyle UITextField::drawnStyle(bool showsText, const CGRect& area) const
{
    TextStyle style;
    style.font = m_font;
    style.alignment = m_alignment;
    style.numberOfLines = 1;
    style.lineBreakMode = NSLineBreakByClipping;
    // The text sets no maxWidth, because textOrigin needs its full width to slide a long one. The
    // placeholder is held to the area and truncated instead.
    if (showsText)
    {
        style.text = NSAttributedString(shownText());
        style.color = m_textColor;
        return style;
    }
    style.text =
        m_attributedPlaceholder ? *m_attributedPlaceholder : NSAttributedString(m_placeholder);
    style.color = m_placeholderColor;
    style.lineBreakMode = NSLineBreakByTruncatingTail;
    style.maxWidth = area.size.width;
    return style;
}

CGPoint UITextField::textOrigin(const CGRect& area, const CGSize& size, bool showsText) const
{
    double x = area.origin.x;
    if (m_alignment == NSTextAlignmentCenter)
    {
        x += (area.size.width - size.width) / 2;
    }
    else if (m_alignment == NSTextAlignmentRight)
    {
        x += area.size.width - size.width;
    }
    // An overflowing text ignores the alignment. With an area 150 wide at 0 and a text 200 wide,
    // editing puts x at -52, so the text ends at 148 and leaves 2 for the caret.
    if (showsText && size.width > area.size.width)
    {
        // the end of a long text stays in sight while editing, its start otherwise
        x = m_editing ? area.origin.x + area.size.width - size.width - kCaretWidth : area.origin.x;
    }
    // Without a picture height, the font's line height stands in.
    const double textHeight = size.height > 0 ? size.height : m_font.lineHeight();
    double y = area.origin.y + (area.size.height - textHeight) / 2;
    if (contentVerticalAlignment() == UIControlContentVerticalAlignmentTop)
    {
        y = area.origin.y;
    }
    else if (contentVerticalAlignment() == UIControlContentVerticalAlignmentBottom)
    {
        y = area.origin.y + area.size.height - textHeight;
    }
    return CGPointMake(x, y);
}

void UITextField::drawCaret(UIDrawContext& context, const TextStyle& style, const CGRect& area,
                            double textX, bool showsText)
{
    // the caret after the text before the selection
    const double scale = context.scale();
    TextStyle prefix = style;
    const std::string before =
        m_text.substr(0, base::UTF8::byteOffsetOfUTF16(m_text, m_selection.location));
    // Measured in bullets for a secure field, since the width must match what is drawn, not the
    // real characters.
    prefix.text = NSAttributedString(m_secure ? bulletsFor(before) : before);
    prefix.maxWidth = 0;
    // Measuring is repeated only when the style, the text before the caret or the scale changes;
    // frames that merely blink the caret reuse the offset.
    if (m_caretScale != scale || m_caretStyle != prefix)
    {
        m_caretStyle = prefix;
        m_caretScale = scale;
        m_caretOffset = TextPicture::measure(prefix, scale).size.width;
    }
    // With only a placeholder showing there is no text to stand after, so the caret goes to the
    // placeholder's start.
    double caretX = showsText ? textX + m_caretOffset : textX;
    if (!showsText && m_alignment == NSTextAlignmentLeft)
    {
        caretX = area.origin.x;
    }
    const double lineHeight = m_font.lineHeight();
    context.fillRect(CGRectMake(caretX, area.origin.y + (area.size.height - lineHeight) / 2,
                                kCaretWidth, lineHeight),
                     UIColor::rgb(0, 122, 255));
}

void UITextField::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIControl::describe(facts);
    // Each fact is listed only when it holds, so a missing entry means no.
    if (m_secure)
    {
        facts->push_back({"secure", "YES"});
    }
    if (m_editing)
    {
        facts->push_back({"editing", "YES"});
    }
    if (m_inputView)
    {
        facts->push_back({"inputView", m_inputView->className()});
    }
}

} // namespace host
