#ifndef HOST_FOUNDATION_NSJSONSERIALIZATION_H
#define HOST_FOUNDATION_NSJSONSERIALIZATION_H

#include <json/value.h>

#include <string>

namespace host {

// JSON text to values and back, through jsoncpp. Texts are UTF-8 both ways; non-ASCII
// characters are written as they are, not as \u escapes.
class NSJSONSerialization
{
public:
    enum WritingOptions {
        kWritingCompact = 0,
        kWritingPrettyPrinted = 1
    };

    // Strict JSON (double-quoted names, one value, nothing after it), through base::JSONReader.
    // False, with a message, when the text is not JSON or nests deeper than the reader goes;
    // `out` is then null.
    static bool JSONObjectWithData(const std::string& data, Json::Value& out,
                                   std::string* error = nullptr);

    // Compact: no white space at all. Pretty: two-space indentation, " : " between key and
    // value, one member a line.
    static std::string dataWithJSONObject(const Json::Value& value,
                                          WritingOptions options = kWritingCompact);
};

} // namespace host

#endif
