#ifndef HOST_FOUNDATION_NSSTRING_H
#define HOST_FOUNDATION_NSSTRING_H

#include <string>
#include <vector>

namespace host {

// The platform's text operations that the services' formats are defined by, on UTF-8 text.
class NSString
{
public:
    // The parts between the separators, empty ones kept: "a;b;" gives "a", "b" and "", and
    // a text without the separator gives itself. An empty separator gives the text whole.
    static std::vector<std::string> componentsSeparatedByString(const std::string& text,
                                                                const std::string& separator);
    // Without white space and line breaks at either end.
    static std::string stringByTrimmingWhitespaceAndNewlines(const std::string& text);
    static std::string stringByReplacingOccurrencesOfString(const std::string& text,
                                                            const std::string& target,
                                                            const std::string& replacement);
    // Every byte outside the URL's unreserved characters (letters, digits, "-", ".", "_",
    // "~") as "%XX": a text that travels as one part of a URL.
    static std::string stringByAddingPercentEncoding(const std::string& text);
    // The "%XX" escapes undone; nothing when an escape is not two hexadecimal digits.
    static bool stringByRemovingPercentEncoding(const std::string& text, std::string* decoded);
};

} // namespace host

#endif
