/*
 * Turns XML property lists into JSON values and back. The reading functions build on one another:
 * the file becomes bytes, the bytes become a value through base::PropertyList with a fixed depth
 * limit, and the last step insists on a dictionary. Writing recurses over the value and appends to
 * one string shared by all levels. Nothing is kept between calls.
 */
#include "host/foundation/NSPropertyListSerialization.h"

#include "host/foundation/NSFileManager.h"

#include "base/Log.h"
#include "base/PropertyList.h"

#include <cstdio>

namespace host {

namespace {

// The host's lists nest a few levels; anything this deep is damage.
const int kMaxDepth = 64;

// Escapes for element content, where quotation marks may stand as they are. Each input character
// is looked at once, so the ampersand of an escape just written is not escaped again.
void appendEscaped(std::string& out, const std::string& text)
{
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // A reader turns a bare carriage return into a line feed; a reference stays itself.
        case '\r':
            out += "&#13;";
            break;
        default:
            out += c;
        }
    }
}

// The depth is the number of leading tabs. The root starts at 0, and a dictionary's keys and
// values both stand one tab further in, so an integer two dictionaries down has two tabs. Every
// branch ends its own line, so callers add no line breaks.
void writeValue(std::string& out, const Json::Value& value, int depth)
{
    std::string indent(static_cast<std::size_t>(depth), '\t');
    switch (value.type())
    {
    case Json::objectValue:
        out += indent + "<dict>\n";
        for (const std::string& key : value.getMemberNames())
        {
            out += indent + "\t<key>";
            appendEscaped(out, key);
            out += "</key>\n";
            writeValue(out, value[key], depth + 1);
        }
        out += indent + "</dict>\n";
        break;
    case Json::arrayValue:
        out += indent + "<array>\n";
        for (const Json::Value& item : value)
        {
            writeValue(out, item, depth + 1);
        }
        out += indent + "</array>\n";
        break;
    case Json::intValue:
    case Json::uintValue:
        out += indent + "<integer>" + value.asString() + "</integer>\n";
        break;
    case Json::realValue:
    {
        char text[64];
        // Seventeen significant digits are enough for a finite double to read back as the same
        // number: 0.1 is written as 0.10000000000000001. Such a text takes at most 24 characters,
        // well within the buffer.
        std::snprintf(text, sizeof(text), "%.17g", value.asDouble());
        out += indent + "<real>" + text + "</real>\n";
        break;
    }
    case Json::booleanValue:
        out += indent + (value.asBool() ? "<true/>\n" : "<false/>\n");
        break;
    // Property lists have no null. An empty string takes its place, so a key is still followed by
    // a value, but it reads back as a string and not as null.
    case Json::nullValue:
        out += indent + "<string></string>\n";
        break;
    default:
        out += indent + "<string>";
        appendEscaped(out, value.asString());
        out += "</string>\n";
    }
}

} // namespace

bool NSPropertyListSerialization::propertyListWithData(const std::string& data, Json::Value& out,
                                                       std::string* error)
{
    return base::PropertyList::read(data.data(), data.size(), out, error, kMaxDepth);
}

bool NSPropertyListSerialization::propertyListWithContentsOfFile(const std::string& path,
                                                                 Json::Value& out,
                                                                 std::string* error)
{
    std::string data;
    if (!NSFileManager::defaultManager()->contentsAtPath(path, data))
    {
        // Drops whatever the caller had in the value, so that after a failure it cannot be taken
        // for the content of this file.
        out = Json::Value();
        if (error)
        {
            *error = "cannot read " + path;
        }
        return false;
    }
    return propertyListWithData(data, out, error);
}

Json::Value NSPropertyListSerialization::dictionaryWithContentsOfFile(const std::string& path)
{
    Json::Value value;
    std::string error;
    if (!propertyListWithContentsOfFile(path, value, &error))
    {
        base::Log::write("host: property list " + path + ": " + error);
        return Json::Value();
    }
    // An array or a string at the root is a valid list and parses without error, so the kind has
    // to be checked separately.
    if (!value.isObject())
    {
        base::Log::write("host: property list " + path + " does not hold a dictionary");
        return Json::Value();
    }
    return value;
}

std::string NSPropertyListSerialization::dataWithPropertyList(const Json::Value& value)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    writeValue(out, value, 0);
    out += "</plist>\n";
    return out;
}

} // namespace host
