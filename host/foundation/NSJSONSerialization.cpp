#include "host/foundation/NSJSONSerialization.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace host {

bool NSJSONSerialization::JSONObjectWithData(const std::string& data, Json::Value& out,
                                             std::string* error)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Top-level scalars are accepted, as the platform does with its fragments option.
    builder.settings_["allowSpecialFloats"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string message;
    out = Json::Value();
    bool parsed = reader->parse(data.data(), data.data() + data.size(), &out, &message);
    if (!parsed)
    {
        out = Json::Value();
        if (error)
        {
            *error = message.empty() ? "not JSON" : message;
        }
    }
    return parsed;
}

std::string NSJSONSerialization::dataWithJSONObject(const Json::Value& value,
                                                    WritingOptions options)
{
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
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
