#include "host/ui/NSAttributedString.h"

#include "base/text/UTF8.h"

namespace host {

const char* const NSFontAttributeName = "NSFont";
const char* const NSForegroundColorAttributeName = "NSColor";
const char* const kCTFontAttributeName = "NSFont";
const char* const kCTForegroundColorAttributeName = "CTForegroundColor";

NSAttributedString::NSAttributedString(const std::string& text)
{
    appendString(text);
}

std::string NSAttributedString::string() const
{
    return base::UTF8::fromCodePoints(m_chars);
}

size_t NSAttributedString::length() const
{
    size_t units = 0;
    for (unsigned int c : m_chars)
    {
        units += (size_t)base::UTF8::utf16Length(c);
    }
    return units;
}

void NSAttributedString::characterSpan(NSRange range, size_t* first, size_t* last) const
{
    // a character is in the range when its first unit is
    size_t unit = 0;
    *first = m_chars.size();
    *last = m_chars.size();
    for (size_t i = 0; i < m_chars.size(); i++)
    {
        if (unit >= range.location && *first == m_chars.size())
        {
            *first = i;
        }
        if (unit >= range.end())
        {
            *last = i;
            break;
        }
        unit += (size_t)base::UTF8::utf16Length(m_chars[i]);
    }
    if (*first > *last)
    {
        *first = *last;
    }
}

void NSAttributedString::addAttribute(const std::string& name, const std::any& value, NSRange range)
{
    if (name == NSFontAttributeName)
    {
        if (const UIFont* font = std::any_cast<UIFont>(&value))
        {
            addFont(*font, range);
        }
    }
    else if (name == NSForegroundColorAttributeName || name == kCTForegroundColorAttributeName)
    {
        if (const UIColor* color = std::any_cast<UIColor>(&value))
        {
            addForegroundColor(*color, range);
        }
    }
}

void NSAttributedString::addFont(const UIFont& font, NSRange range)
{
    size_t first = 0, last = 0;
    characterSpan(range, &first, &last);
    for (size_t i = first; i < last; i++)
    {
        m_fonts[i] = font;
    }
}

void NSAttributedString::addForegroundColor(const UIColor& color, NSRange range)
{
    size_t first = 0, last = 0;
    characterSpan(range, &first, &last);
    for (size_t i = first; i < last; i++)
    {
        m_colors[i] = color;
    }
}

void NSAttributedString::appendAttributedString(const NSAttributedString& other)
{
    m_chars.insert(m_chars.end(), other.m_chars.begin(), other.m_chars.end());
    m_fonts.insert(m_fonts.end(), other.m_fonts.begin(), other.m_fonts.end());
    m_colors.insert(m_colors.end(), other.m_colors.begin(), other.m_colors.end());
}

void NSAttributedString::appendString(const std::string& text)
{
    std::vector<unsigned int> chars = base::UTF8::toCodePoints(text);
    m_chars.insert(m_chars.end(), chars.begin(), chars.end());
    m_fonts.resize(m_chars.size());
    m_colors.resize(m_chars.size());
}

bool NSAttributedString::operator==(const NSAttributedString& other) const
{
    return m_chars == other.m_chars && m_fonts == other.m_fonts && m_colors == other.m_colors;
}

} // namespace host
