/*
 * Answers lookups from two layers of JSON values, those set in code and those read from files,
 * with the code layer first. Loading parses and checks the whole text before merging it into the
 * file layer. The typed getters go through lookup(), which returns a copy made under the mutex, so
 * they convert without holding the lock. A value of an unsuitable type gives the fallback, or an
 * empty list, instead of an error.
 */
#include "host/foundation/Settings.h"

#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"

#include "base/Log.h"

namespace host {

Settings* Settings::hostSettings()
{
    // Never destroyed: a background job (an HTTP request, an unpacking) may still read a bound
    // while the process exits and runs the static destructors.
    static Settings* s_settings = new Settings();
    return s_settings;
}

bool Settings::loadFile(const std::string& path)
{
    std::string text;
    if (!NSFileManager::defaultManager()->contentsAtPath(path, text))
    {
        base::Log::write("host: no settings file " + path);
        return false;
    }
    return loadText(text, path);
}

bool Settings::loadText(const std::string& json, const std::string& origin)
{
    Json::Value value;
    std::string error;
    if (!NSJSONSerialization::JSONObjectWithData(json, value, &error) || !value.isObject())
    {
        base::Log::write("host: settings " + origin + " is not a JSON object: " + error);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& key : value.getMemberNames())
    {
        // Merges key by key: after {"a":1,"b":2}, loading {"b":3} leaves a at 1 and b at 3.
        m_file[key] = value[key];
    }
    return true;
}

Json::Value Settings::lookup(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Tests for membership, not for null: an override set to null hides the file's value, so has()
    // is false and getters use their fallback.
    if (m_overrides.isMember(key))
    {
        return m_overrides[key];
    }
    if (m_file.isMember(key))
    {
        return m_file[key];
    }
    return Json::Value();
}

bool Settings::has(const std::string& key) const
{
    return !lookup(key).isNull();
}

std::string Settings::stringForKey(const std::string& key, const std::string& fallback) const
{
    Json::Value value = lookup(key);
    if (value.isString() || value.isNumeric() || value.isBool())
    {
        return value.asString();
    }
    return fallback;
}

std::vector<std::string> Settings::stringListForKey(const std::string& key) const
{
    Json::Value value = lookup(key);
    std::vector<std::string> list;
    if (value.isArray())
    {
        for (const Json::Value& item : value)
        {
            if (item.isString())
            {
                list.push_back(item.asString());
            }
        }
    }
    else if (value.isString())
    {
        std::string text = value.asString();
        std::size_t start = 0;
        // Equality is allowed so that a trailing comma ends cleanly: for "a," the second round
        // starts at 2, finds an empty item, skips it and stops. "a, b ,,c" gives "a", "b" and "c".
        while (start <= text.size())
        {
            std::size_t comma = text.find(',', start);
            std::string item =
                text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            std::size_t first = item.find_first_not_of(" \t");
            if (first != std::string::npos)
            {
                list.push_back(item.substr(first, item.find_last_not_of(" \t") - first + 1));
            }
            if (comma == std::string::npos)
            {
                break;
            }
            start = comma + 1;
        }
    }
    return list;
}

double Settings::numberForKey(const std::string& key, double fallback) const
{
    Json::Value value = lookup(key);
    // No conversion from text here: "5" in quotes gives the fallback.
    return value.isNumeric() ? value.asDouble() : fallback;
}

bool Settings::boolForKey(const std::string& key, bool fallback) const
{
    Json::Value value = lookup(key);
    return value.isBool() ? value.asBool() : fallback;
}

void Settings::setValue(const std::string& key, const Json::Value& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overrides[key] = value;
}

void Settings::removeValue(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Both layers lose the key; removing only the override would bring the file's value back.
    m_overrides.removeMember(key);
    m_file.removeMember(key);
}

void Settings::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overrides = Json::Value(Json::objectValue);
    m_file = Json::Value(Json::objectValue);
}

} // namespace host
