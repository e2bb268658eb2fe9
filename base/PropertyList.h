#ifndef BASE_PROPERTYLIST_H
#define BASE_PROPERTYLIST_H

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

namespace base {

// XML property lists, parsed with libxml2 told never to fetch anything from the network and
// not to expand entities (a reference to one reads as nothing). Nesting is capped, so a
// hostile file cannot run a reader out of stack. The host reads them as JSON values; the
// engine walks the elements into its own containers, keeping the order of the file.
class PropertyList
{
public:
    // One element: its name, the text directly inside it (character data and CDATA, in
    // document order) and its child elements in document order.
    struct Element
    {
        std::string name;
        std::string text;
        std::vector<Element> children;
    };

    static constexpr int kMaxDepth = 256;

    // The root element of the document. False, with a reason, for a binary property list,
    // text that is not well-formed XML, or elements nested deeper than kMaxDepth.
    static bool parse(const char* data, size_t size, Element& root, std::string* error = nullptr);

    // The value inside the <plist> root as JSON: dict -> object, array -> array, string and
    // date -> string, integer -> Int64, real -> double, true/false -> bool, data -> its Base64
    // text without white space. Anything a property list cannot hold fails the whole list
    // with a reason, as does nesting deeper than maxDepth; out is then null.
    static bool read(const char* data, size_t size, Json::Value& out, std::string* error = nullptr,
                     int maxDepth = kMaxDepth);
};

} // namespace base

#endif
