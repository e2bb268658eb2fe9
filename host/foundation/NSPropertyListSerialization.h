#ifndef HOST_FOUNDATION_NSPROPERTYLISTSERIALIZATION_H
#define HOST_FOUNDATION_NSPROPERTYLISTSERIALIZATION_H

#include <json/value.h>

#include <string>

namespace host {

// XML property lists ("config.plist", "Info.plist", effect settings) as JSON values:
// dict -> object, array -> array, string and date -> string, integer -> Int64, real -> double,
// true/false -> bool, data -> its Base64 text as it stands in the file. Read by
// base::PropertyList (no network, no entity expansion), at most 64 levels deep.
class NSPropertyListSerialization
{
public:
    // False, with a message, for text that is not an XML property list (a binary one included).
    static bool propertyListWithData(const std::string& data, Json::Value& out,
                                     std::string* error = nullptr);
    static bool propertyListWithContentsOfFile(const std::string& path, Json::Value& out,
                                               std::string* error = nullptr);

    // The dictionary at the root of the file, or null when the file is missing, damaged or
    // holds something else (the reason is logged).
    static Json::Value dictionaryWithContentsOfFile(const std::string& path);

    // An XML property list of the value (objects, arrays, strings, numbers, booleans), as
    // the tools write "config.plist".
    static std::string dataWithPropertyList(const Json::Value& value);
};

} // namespace host

#endif
