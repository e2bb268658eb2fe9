#ifndef HOST_FOUNDATION_SETTINGS_H
#define HOST_FOUNDATION_SETTINGS_H

#include <json/value.h>

#include <mutex>
#include <string>
#include <vector>

namespace host {

// A settings file: one JSON object of named values that a person configures (service
// addresses, bounds, identifiers). Every subsystem may keep its own; the host's
// services read theirs from hostSettings(). Values set in code win over the file's, so a
// test or the program's options can override any of them. Thread-safe.
class Settings
{
public:
    // Names of the host's own settings.
    static constexpr const char* kCredentialService = "credentials.service"; // text
    static constexpr const char* kCredentialFile = "credentials.file";       // text (path)
    static constexpr const char* kSystemVersion = "device.systemVersion";    // text, e.g. "9.0"
    static constexpr const char* kInterfaceIdiom =
        "device.interfaceIdiom"; // "phone", "pad", "none"
    static constexpr const char* kOpenURLsOnDesktop = "device.openURLsOnDesktop"; // bool
    static constexpr const char* kZipMaxEntryBytes = "zip.maxEntryBytes";         // number
    static constexpr const char* kHTTPMaxReplyBytes = "http.maxReplyBytes";       // number

    static Settings* hostSettings();

    // Reads the file; its values replace the file values read before. False (logged) when the
    // file is missing or not a JSON object; the earlier values stay.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& json, const std::string& origin = "settings");

    bool has(const std::string& key) const;
    std::string stringForKey(const std::string& key, const std::string& fallback = "") const;
    // An array of texts, or a single text split at commas.
    std::vector<std::string> stringListForKey(const std::string& key) const;
    double numberForKey(const std::string& key, double fallback = 0) const;
    bool boolForKey(const std::string& key, bool fallback = false) const;

    void setValue(const std::string& key, const Json::Value& value);
    void removeValue(const std::string& key);
    // Forgets every value, from files and from code.
    void clear();

private:
    Json::Value lookup(const std::string& key) const;

    mutable std::mutex m_mutex;
    Json::Value m_file{Json::objectValue};
    Json::Value m_overrides{Json::objectValue};
};

} // namespace host

#endif
