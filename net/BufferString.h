/*
 * Collects text and numbers in one string, where the narrower integer overloads widen to the
 * 64-bit ones and each append returns the object for chaining.
 */
#ifndef NET_BUFFERSTRING_H
#define NET_BUFFERSTRING_H

#include <cstdint>
#include <string>

// The runtime's small string builder for its diagnostic lines.
class BufferString
{
public:
    virtual ~BufferString() {}

    BufferString& append(const char* text);
    // Goes through c_str(), so text after an embedded NUL is left out.
    BufferString& append(const std::string& text) { return append(text.c_str()); }
    BufferString& append(uint64_t number);
    BufferString& append(int64_t number);
    BufferString& append(unsigned number) { return append(static_cast<uint64_t>(number)); }
    BufferString& append(int number) { return append(static_cast<int64_t>(number)); }

    const std::string& text() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }

private:
    std::string m_text;
};

#endif
