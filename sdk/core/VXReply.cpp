/*
 * Turns a transport result into either an error or a parsed JSON body and reads its texts without
 * failing on a wrong shape.
 */
#include "sdk/core/VXReply.h"

#include "sdk/core/VXStringTool.h"

#include "host/foundation/NSJSONSerialization.h"

VXReply::VXReply(const std::string& data, const host::NSErrorPtr& error)
    : m_error(error)
{
    if (!m_error)
    {
        host::NSJSONSerialization::JSONObjectWithData(data, m_body);
    }
}

bool VXReply::statusIs(const char* code) const
{
    // jsoncpp refuses a key lookup on an array or a plain value, so such bodies are compared as
    // null and match no code.
    const Json::Value& value = m_body.isObject() ? m_body["status"] : Json::Value::nullSingleton();
    return value.isString() && value.asString() == code;
}

std::string VXReply::stringForKey(const char* key) const
{
    if (!m_body.isObject())
    {
        return "";
    }
    const Json::Value& value = m_body[key];
    return value.isString() ? value.asString() : "";
}

bool VXReply::hasSession() const
{
    return !VXStringTool::isBlankString(sid());
}
