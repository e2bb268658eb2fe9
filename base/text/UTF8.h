#ifndef BASE_TEXT_UTF8_H
#define BASE_TEXT_UTF8_H

#include <string>
#include <vector>

namespace base {

// The program's one UTF-8 reader and writer. Texts come from files, the server and the
// keyboard, so a bad byte costs one character (U+FFFD) instead of the rest of the text.
class UTF8
{
public:
    static constexpr unsigned int kReplacementCharacter = 0xFFFD;

    // The code points of a NUL-terminated text (null reads as empty). A byte that cannot
    // start a character, or a character cut short, becomes U+FFFD.
    static std::vector<unsigned int> toCodePoints(const char* text);
    static std::vector<unsigned int> toCodePoints(const std::string& text)
    {
        return toCodePoints(text.c_str());
    }

    // Code points above U+10FFFF and surrogate halves are written as U+FFFD.
    static std::string fromCodePoints(const std::vector<unsigned int>& codePoints);
    static void append(unsigned int codePoint, std::string* text);

    // UTF-16 units a code point takes (2 beyond the basic plane).
    static int utf16Length(unsigned int codePoint) { return codePoint > 0xFFFF ? 2 : 1; }
    // UTF-16 units of a whole text.
    static size_t utf16Length(const std::string& text);
    // The byte offset where the character holding the given UTF-16 unit starts (a unit inside
    // a surrogate pair counts as its character's start); the text's size past the end.
    static size_t byteOffsetOfUTF16(const std::string& text, size_t units);
};

} // namespace base

#endif
