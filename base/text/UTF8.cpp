/*
 * Converts between UTF-8 bytes and code points, and maps UTF-16 positions onto UTF-8 text. Reading
 * and offset search both learn a character's length from its lead byte, while the UTF-16 length of
 * a text is counted on the decoded code points. No state is kept between calls.
 */
#include "base/text/UTF8.h"

namespace base {

namespace {

// The continuation bytes a lead byte announces; -1 for a byte that cannot lead.
int continuationBytes(unsigned int lead)
{
    if (lead < 0x80)
    {
        return 0;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        return 1;
    }
    if ((lead & 0xF0) == 0xE0)
    {
        return 2;
    }
    if ((lead & 0xF8) == 0xF0)
    {
        return 3;
    }
    // Reached by stray continuation bytes (0x80 to 0xBF) and by 0xF8 and above.
    return -1;
}

} // namespace

std::vector<unsigned int> UTF8::toCodePoints(const char* text)
{
    std::vector<unsigned int> out;
    const unsigned char* p = (const unsigned char*)(text ? text : "");
    while (*p)
    {
        unsigned int c = *p;
        int extra = continuationBytes(c);
        if (extra < 0)
        {
            out.push_back(kReplacementCharacter);
            p++;
            continue;
        }
        // Strips the length marker: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation
        // bytes. E4 B8 AD starts as 4, then becomes 0x138 and finally 0x4E2D.
        c &= extra == 0 ? 0x7F : (0x3F >> extra);
        p++;
        bool valid = true;
        for (int i = 0; i < extra; i++)
        {
            // A byte that does not continue the character (the NUL too) starts the next one.
            if ((*p & 0xC0) != 0x80)
            {
                valid = false;
                break;
            }
            // The pointer moves only past an accepted byte, so the terminating NUL is never
            // stepped over.
            c = (c << 6) | (*p++ & 0x3F);
        }
        out.push_back(valid ? c : kReplacementCharacter);
    }
    return out;
}

void UTF8::append(unsigned int c, std::string* text)
{
    // Replaced before the length is chosen, so the substitute is written as its own three bytes,
    // EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    {
        c = kReplacementCharacter;
    }
    if (c < 0x80)
    {
        *text += (char)c;
    }
    else if (c < 0x800)
    {
        *text += (char)(0xC0 | (c >> 6));
        *text += (char)(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        *text += (char)(0xE0 | (c >> 12));
        *text += (char)(0x80 | ((c >> 6) & 0x3F));
        *text += (char)(0x80 | (c & 0x3F));
    }
    else
    {
        *text += (char)(0xF0 | (c >> 18));
        *text += (char)(0x80 | ((c >> 12) & 0x3F));
        *text += (char)(0x80 | ((c >> 6) & 0x3F));
        *text += (char)(0x80 | (c & 0x3F));
    }
}

std::string UTF8::fromCodePoints(const std::vector<unsigned int>& codePoints)
{
    std::string text;
    // A lower bound, as each code point takes at least one byte; longer ones let the string grow.
    text.reserve(codePoints.size());
    for (unsigned int c : codePoints)
    {
        append(c, &text);
    }
    return text;
}

// A malformed character counts as one unit, because U+FFFD lies in the basic plane.
size_t UTF8::utf16Length(const std::string& text)
{
    size_t units = 0;
    for (unsigned int c : toCodePoints(text))
    {
        units += (size_t)utf16Length(c);
    }
    return units;
}

// Walks character by character, so the offset never lands inside a well-formed one.
size_t UTF8::byteOffsetOfUTF16(const std::string& text, size_t units)
{
    size_t offset = 0;
    size_t counted = 0;
    while (offset < text.size() && counted < units)
    {
        unsigned char lead = (unsigned char)text[offset];
        int extra = continuationBytes(lead);
        size_t length = extra < 0 ? 1 : (size_t)extra + 1;
        // a character cut short counts as its lead byte alone, as the reader takes it
        for (size_t i = 1; i < length; i++)
        {
            if (offset + i >= text.size() || ((unsigned char)text[offset + i] & 0xC0) != 0x80)
            {
                length = 1;
                break;
            }
        }
        // Only four-byte characters lie beyond the basic plane and need a surrogate pair.
        counted += length == 4 ? 2 : 1;
        // The wanted unit is the second half of a pair, so offset stays at the character's start.
        // For "a", a four-byte character and "b", units 2 raises counted from 1 to 3 and gives
        // offset 1; units 3 gives 5.
        if (counted > units)
        {
            break;
        }
        offset += length;
    }
    return offset;
}

} // namespace base
