/*
 * Parses JSON text with a jsoncpp reader built anew for each call and set up by the dialect.
 * Refused text and thrown errors meet in one failure path, which nulls the output and gives the
 * reason.
 */
#include "base/JSONReader.h"

#include <json/reader.h>

#include <memory>

namespace base {

namespace {

std::unique_ptr<Json::CharReader> newReader(JSONReader::Dialect dialect)
{
    Json::CharReaderBuilder builder;
    if (dialect == JSONReader::kStrict)
    {
        Json::CharReaderBuilder::strictMode(&builder.settings_);
        builder.settings_["allowSpecialFloats"] = false;
    }
    else
    {
        builder["allowComments"] = true;
    }
    // Set last, because strictMode writes a stack limit of its own.
    builder["stackLimit"] = JSONReader::kMaxDepth;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

} // namespace

bool JSONReader::parse(const std::string& text, Json::Value& out, Dialect dialect,
                       std::string* error)
{
    std::string message;
    bool parsed = false;
    out = Json::Value();
    try
    {
        parsed = newReader(dialect)->parse(text.data(), text.data() + text.size(), &out, &message);
    }
    catch (const Json::Exception& thrown)
    {
        message = thrown.what();
    }
    if (!parsed)
    {
        // The reader may have filled in part of the value before it met the fault.
        out = Json::Value();
        if (error)
        {
            *error = message.empty() ? "not JSON" : message;
        }
    }
    return parsed;
}

} // namespace base
