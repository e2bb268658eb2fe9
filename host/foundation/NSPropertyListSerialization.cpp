#include "host/foundation/NSPropertyListSerialization.h"

#include "host/foundation/NSFileManager.h"

#include "base/Log.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host {

namespace {

const char* name(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

bool isElement(const xmlNode* node, const char* wanted)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(name(node), wanted) == 0;
}

std::string textOf(const xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

const xmlNode* nextElement(const xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE) {
        node = node->next;
    }
    return node;
}

std::string trimmed(const std::string& text)
{
    const char* space = " \t\r\n";
    std::size_t start = text.find_first_not_of(space);
    if (start == std::string::npos) {
        return "";
    }
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

bool convert(const xmlNode* node, Json::Value& out, std::string& error, int depth)
{
    if (depth > 64) {
        error = "property list nested too deeply";
        return false;
    }
    const std::string kind = name(node);
    if (kind == "dict") {
        out = Json::Value(Json::objectValue);
        for (const xmlNode* child = nextElement(node->children); child; child = nextElement(child->next)) {
            if (!isElement(child, "key")) {
                error = "dict entry without <key>";
                return false;
            }
            std::string key = textOf(child);
            const xmlNode* value = nextElement(child->next);
            if (!value) {
                error = "no value for key \"" + key + "\"";
                return false;
            }
            if (!convert(value, out[key], error, depth + 1)) {
                return false;
            }
            child = value;
        }
        return true;
    }
    if (kind == "array") {
        out = Json::Value(Json::arrayValue);
        for (const xmlNode* child = nextElement(node->children); child; child = nextElement(child->next)) {
            Json::Value item;
            if (!convert(child, item, error, depth + 1)) {
                return false;
            }
            out.append(item);
        }
        return true;
    }
    if (kind == "string" || kind == "date") {
        out = textOf(node);
        return true;
    }
    if (kind == "data") {
        std::string text = textOf(node);
        std::string compact;
        for (char c : text) {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
                compact += c;
            }
        }
        out = compact;
        return true;
    }
    if (kind == "integer") {
        std::string text = trimmed(textOf(node));
        char* end = nullptr;
        long long value = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0') {
            error = "bad <integer> \"" + text + "\"";
            return false;
        }
        out = Json::Value(static_cast<Json::Int64>(value));
        return true;
    }
    if (kind == "real") {
        std::string text = trimmed(textOf(node));
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') {
            error = "bad <real> \"" + text + "\"";
            return false;
        }
        out = value;
        return true;
    }
    if (kind == "true" || kind == "false") {
        out = (kind == "true");
        return true;
    }
    error = "unknown property list element <" + kind + ">";
    return false;
}

void appendEscaped(std::string& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
}

void writeValue(std::string& out, const Json::Value& value, int depth)
{
    std::string indent(static_cast<std::size_t>(depth), '\t');
    switch (value.type()) {
    case Json::objectValue:
        out += indent + "<dict>\n";
        for (const std::string& key : value.getMemberNames()) {
            out += indent + "\t<key>";
            appendEscaped(out, key);
            out += "</key>\n";
            writeValue(out, value[key], depth + 1);
        }
        out += indent + "</dict>\n";
        break;
    case Json::arrayValue:
        out += indent + "<array>\n";
        for (const Json::Value& item : value) {
            writeValue(out, item, depth + 1);
        }
        out += indent + "</array>\n";
        break;
    case Json::intValue:
    case Json::uintValue:
        out += indent + "<integer>" + value.asString() + "</integer>\n";
        break;
    case Json::realValue: {
        char text[64];
        std::snprintf(text, sizeof(text), "%.17g", value.asDouble());
        out += indent + "<real>" + text + "</real>\n";
        break;
    }
    case Json::booleanValue:
        out += indent + (value.asBool() ? "<true/>\n" : "<false/>\n");
        break;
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

bool NSPropertyListSerialization::propertyListWithData(const std::string& data, Json::Value& out, std::string* error)
{
    out = Json::Value();
    std::string message;
    if (data.compare(0, 6, "bplist") == 0) {
        message = "binary property lists are not supported";
    } else {
        xmlDocPtr document = xmlReadMemory(data.data(), static_cast<int>(data.size()), "plist", nullptr,
                                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!document) {
            message = "not XML";
        } else {
            const xmlNode* root = xmlDocGetRootElement(document);
            const xmlNode* top = root && isElement(root, "plist") ? nextElement(root->children) : nullptr;
            if (!top) {
                message = "no <plist> value";
            } else if (!convert(top, out, message, 0)) {
                out = Json::Value();
            }
            xmlFreeDoc(document);
        }
    }
    if (!message.empty() && error) {
        *error = message;
    }
    return message.empty();
}

bool NSPropertyListSerialization::propertyListWithContentsOfFile(const std::string& path, Json::Value& out,
                                                                 std::string* error)
{
    std::string data;
    if (!NSFileManager::defaultManager()->contentsAtPath(path, data)) {
        out = Json::Value();
        if (error) {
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
    if (!propertyListWithContentsOfFile(path, value, &error)) {
        base::Log::write("host: property list " + path + ": " + error);
        return Json::Value();
    }
    if (!value.isObject()) {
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
