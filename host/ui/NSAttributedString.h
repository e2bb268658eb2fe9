#ifndef HOST_UI_NSATTRIBUTEDSTRING_H
#define HOST_UI_NSATTRIBUTEDSTRING_H

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/UIColor.h"
#include "host/ui/UIFont.h"
#include "host/ui/UIKitDefines.h"

namespace host {

// Attribute names, as the platform spells them; the text system's older keys are aliases.
extern const char* const NSFontAttributeName;
extern const char* const NSForegroundColorAttributeName;
extern const char* const kCTFontAttributeName;
extern const char* const kCTForegroundColorAttributeName;

// A text with a font and a foreground colour over ranges of it. Ranges and lengths count
// UTF-16 units, as the platform's texts do; a range running past the end stops at the end.
// Characters without a font or colour of their own take the defaults of whatever shows the
// text (the label's font and colour, or the button's title font and colour). A value: the
// views keep a copy. It is also the mutable form (NSMutableAttributedString).
class NSAttributedString
{
public:
    NSAttributedString() = default;
    explicit NSAttributedString(const std::string& text);
    static NSAttributedString initWithString(const std::string& text)
    {
        return NSAttributedString(text);
    }

    // The plain text (UTF-8).
    std::string string() const;
    // In UTF-16 units.
    size_t length() const;

    // name: one of the attribute names above; value: a UIFont or a UIColor. Anything else is
    // ignored.
    void addAttribute(const std::string& name, const std::any& value, NSRange range);
    void addFont(const UIFont& font, NSRange range);
    void addForegroundColor(const UIColor& color, NSRange range);
    void appendAttributedString(const NSAttributedString& other);
    void appendString(const std::string& text);

    // Per character (code point): the font and colour of its own, if any.
    const std::vector<unsigned int>& codePoints() const { return m_chars; }
    const std::optional<UIFont>& fontAt(size_t character) const { return m_fonts[character]; }
    const std::optional<UIColor>& colorAt(size_t character) const { return m_colors[character]; }

    bool operator==(const NSAttributedString& other) const;
    bool operator!=(const NSAttributedString& other) const { return !(*this == other); }

private:
    // The characters whose UTF-16 units lie in the range.
    void characterSpan(NSRange range, size_t* first, size_t* last) const;

    std::vector<unsigned int> m_chars;
    std::vector<std::optional<UIFont>> m_fonts;
    std::vector<std::optional<UIColor>> m_colors;
};

typedef NSAttributedString NSMutableAttributedString;

} // namespace host

#endif
