#ifndef HOST_FOUNDATION_NSUSERDEFAULTS_H
#define HOST_FOUNDATION_NSUSERDEFAULTS_H

#include <json/value.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace host {

// The application's user defaults: texts, numbers and dictionaries of texts by key, kept in
// one JSON file under the documents folder ("UserDefaults.json"). Changes are written by
// synchronize(), by the next turn of the main run loop after a change, and when the shared
// object is reset. Every write replaces the file atomically. A file that cannot be read as a
// JSON object is kept aside as "UserDefaults.json.damaged" (numbered when one exists) and
// reported, and the defaults start empty. Thread-safe.
class NSUserDefaults
{
public:
    using Dictionary = std::map<std::string, std::string>;
    static constexpr const char* kFileName = "UserDefaults.json";

    static NSUserDefaults* standardUserDefaults();
    // Writes pending changes and drops the shared object; the next standardUserDefaults()
    // reads the file again (what a restart of the program does).
    static void resetStandardUserDefaults();
    // Where the file lives; by default the documents folder. Takes effect at the next reset.
    static void setStoragePath(const std::string& path);
    static std::string storagePath();

    // The text under the key; numbers and booleans are given as text. None when absent or
    // when the value is a dictionary.
    std::optional<std::string> stringForKey(const std::string& key) const;
    // A dictionary whose values are given as text; none when absent or not a dictionary.
    std::optional<Dictionary> dictionaryForKey(const std::string& key) const;
    long long integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    // The stored value as it is (null when absent).
    Json::Value objectForKey(const std::string& key) const;
    bool hasKey(const std::string& key) const;

    void setString(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, long long value);
    void setDouble(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    void setDictionary(const std::string& key, const Dictionary& value);
    void setObject(const std::string& key, const Json::Value& value);
    void removeObjectForKey(const std::string& key);

    // Writes the file when something changed since the last write. False when writing failed
    // (the changes stay pending and are tried again).
    bool synchronize();

    Json::Value dictionaryRepresentation() const;

private:
    explicit NSUserDefaults(const std::string& path);
    void load();
    void keepDamagedFile(const std::string& reason);
    void changed();

    mutable std::mutex m_mutex;
    std::string m_path;
    Json::Value m_values{Json::objectValue};
    bool m_dirty = false;
    bool m_flushQueued = false;
};

} // namespace host

#endif
