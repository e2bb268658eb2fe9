/*
 * Parses JSON through the shared strict reader and writes values through a jsoncpp stream writer
 * built afresh on each call, so no settings carry over.
 */
#include "host/foundation/NSJSONSerialization.h"

#include <json/writer.h>

#include "base/JSONReader.h"

namespace host {

bool NSJSONSerialization::JSONObjectWithData(const std::string& data, Json::Value& out,
                                             std::string* error)
{
    return base::JSONReader::parse(data, out, base::JSONReader::kStrict, error);
}

std::string NSJSONSerialization::dataWithJSONObject(const Json::Value& value,
                                                    WritingOptions options)
{
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    // A value can carry comments attached to it; written out, they would make the text something a
    // strict reader refuses.
    builder["commentStyle"] = "None";
    if (options == kWritingPrettyPrinted)
    {
        builder["indentation"] = "  ";
    }
    else
    {
        builder["indentation"] = "";
    }
    return Json::writeString(builder, value);
}

} // namespace host
