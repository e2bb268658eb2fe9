#ifndef BASE_JSONREADER_H
#define BASE_JSONREADER_H

#include <json/value.h>

#include <string>

namespace base {

// The one way JSON text becomes values, for every layer. jsoncpp reports some faults by
// throwing (nesting past its stack limit, for one), and a file from the documents folder, the
// override folder or a reply must never end the program: here every failure, thrown or not,
// is a false with a reason, and `out` is then null.
class JSONReader
{
public:
    enum Dialect {
        // one array or object, double-quoted names, no comments, nothing after it
        kStrict,
        // what the game's own files hold: comments allowed
        kWithComments
    };

    // Deeper nesting is refused instead of read (each level costs the reader stack).
    static constexpr int kMaxDepth = 1000;

    static bool parse(const std::string& text, Json::Value& out, Dialect dialect,
                      std::string* error = nullptr);
};

} // namespace base

#endif
