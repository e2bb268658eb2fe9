/*
 * Keeps one JSON object in memory as the store and writes it back to a file in batches. The shared
 * object is created and loaded on first use. Setters change the values under the object's mutex,
 * then mark them dirty and queue a single flush on the main queue. That flush, a direct call or a
 * reset ends in synchronize(), which writes only when something is dirty. Getters convert loosely
 * between texts, numbers and booleans instead of failing.
 */
#include "host/foundation/NSUserDefaults.h"

#include "host/foundation/MainQueue.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"

#include "base/Log.h"

#include <cstdlib>

namespace host {

namespace {
// Guards the shared pointer and the configured path. Where both locks are held, this one is taken
// before the object's own mutex; keep that order, or a flush could deadlock.
std::mutex s_sharedMutex;
NSUserDefaults* s_shared = nullptr;
std::string s_storagePath;
}

NSUserDefaults* NSUserDefaults::standardUserDefaults()
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (!s_shared)
    {
        std::string path =
            s_storagePath.empty()
                ? NSFileManager::joinPath(NSFileManager::documentsDirectory(), kFileName)
                : s_storagePath;
        s_shared = new NSUserDefaults(path);
    }
    return s_shared;
}

void NSUserDefaults::resetStandardUserDefaults()
{
    NSUserDefaults* defaults = nullptr;
    {
        // The pointer is cleared under the lock, but the write and the delete happen outside it. A
        // flush still in the queue then finds null or a newer object, not this one.
        std::lock_guard<std::mutex> lock(s_sharedMutex);
        defaults = s_shared;
        s_shared = nullptr;
    }
    if (defaults)
    {
        defaults->synchronize();
        delete defaults;
    }
}

void NSUserDefaults::setStoragePath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    s_storagePath = path;
}

std::string NSUserDefaults::storagePath()
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    // A live object reports the path it was built with, even when setStoragePath() has since named
    // another.
    if (s_shared)
    {
        return s_shared->m_path;
    }
    return s_storagePath.empty()
               ? NSFileManager::joinPath(NSFileManager::documentsDirectory(), kFileName)
               : s_storagePath;
}

NSUserDefaults::NSUserDefaults(const std::string& path)
    : m_path(path)
{
    load();
}

void NSUserDefaults::load()
{
    NSFileManager* files = NSFileManager::defaultManager();
    // A missing file is the normal first run: the values stay an empty object and nothing is
    // reported.
    if (!files->fileExistsAtPath(m_path))
    {
        return;
    }
    std::string text;
    if (!files->contentsAtPath(m_path, text))
    {
        keepDamagedFile("it cannot be read");
        return;
    }
    Json::Value values;
    std::string error;
    if (!NSJSONSerialization::JSONObjectWithData(text, values, &error))
    {
        keepDamagedFile("it is not JSON (" + error + ")");
        return;
    }
    if (!values.isObject())
    {
        keepDamagedFile("it does not hold a JSON object");
        return;
    }
    // Assigned only after every check has passed, so a damaged file leaves the empty object in
    // place.
    m_values = values;
}

void NSUserDefaults::keepDamagedFile(const std::string& reason)
{
    std::string aside;
    std::string error;
    if (NSFileManager::defaultManager()->keepItemAsideAtPath(m_path, ".damaged", &aside, &error))
    {
        base::Log::write("host: user defaults " + m_path + " are damaged: " + reason +
                         "; kept as " + aside);
    }
    else
    {
        base::Log::write("host: user defaults " + m_path + " are damaged: " + reason +
                         "; could not keep them aside (" + error + ")");
    }
}

std::optional<std::string> NSUserDefaults::stringForKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The const lookup yields a null value for an absent key and inserts nothing, so a read does
    // not change what is later written.
    const Json::Value& value = m_values[key];
    if (value.isString() || value.isNumeric() || value.isBool())
    {
        return value.asString();
    }
    return std::nullopt;
}

std::optional<NSUserDefaults::Dictionary>
NSUserDefaults::dictionaryForKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Json::Value& value = m_values[key];
    if (!value.isObject())
    {
        return std::nullopt;
    }
    Dictionary dictionary;
    for (const std::string& member : value.getMemberNames())
    {
        const Json::Value& item = value[member];
        if (item.isString() || item.isNumeric() || item.isBool())
        {
            // Numbers and booleans become text, null becomes an empty text, and nested arrays or
            // objects are left out.
            dictionary[member] = item.asString();
        }
        else if (item.isNull())
        {
            dictionary[member] = "";
        }
    }
    return dictionary;
}

long long NSUserDefaults::integerForKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Json::Value& value = m_values[key];
    if (value.isNumeric() || value.isBool())
    {
        return static_cast<long long>(value.asDouble());
    }
    if (value.isString())
    {
        // Reads leading digits only: "12abc" gives 12 and "abc" gives 0.
        return std::strtoll(value.asCString(), nullptr, 10);
    }
    return 0;
}

double NSUserDefaults::doubleForKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Json::Value& value = m_values[key];
    if (value.isNumeric() || value.isBool())
    {
        return value.asDouble();
    }
    if (value.isString())
    {
        return std::strtod(value.asCString(), nullptr);
    }
    return 0;
}

bool NSUserDefaults::boolForKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Json::Value& value = m_values[key];
    if (value.isBool())
    {
        return value.asBool();
    }
    if (value.isNumeric())
    {
        return value.asDouble() != 0;
    }
    if (value.isString())
    {
        std::string text = value.asString();
        // Besides the three words, a text counts as true when it starts with a non-zero number:
        // "2" is true, while "0", "no" and "True" are false.
        return text == "YES" || text == "yes" || text == "true" ||
               std::strtol(text.c_str(), nullptr, 10) != 0;
    }
    return false;
}

Json::Value NSUserDefaults::objectForKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values.isMember(key) ? m_values[key] : Json::Value();
}

bool NSUserDefaults::hasKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values.isMember(key);
}

void NSUserDefaults::setString(const std::string& key, const std::string& value)
{
    setObject(key, Json::Value(value));
}

void NSUserDefaults::setInteger(const std::string& key, long long value)
{
    setObject(key, Json::Value(static_cast<Json::Int64>(value)));
}

void NSUserDefaults::setDouble(const std::string& key, double value)
{
    setObject(key, Json::Value(value));
}

void NSUserDefaults::setBool(const std::string& key, bool value)
{
    setObject(key, Json::Value(value));
}

void NSUserDefaults::setDictionary(const std::string& key, const Dictionary& value)
{
    Json::Value object(Json::objectValue);
    for (const auto& entry : value)
    {
        object[entry.first] = entry.second;
    }
    setObject(key, object);
}

void NSUserDefaults::setObject(const std::string& key, const Json::Value& value)
{
    {
        // The inner scope releases the mutex before changed() locks it again; it is not recursive,
        // so holding it across that call would hang.
        std::lock_guard<std::mutex> lock(m_mutex);
        // Storing null removes the key, so a null never sits under a key set here. Unlike
        // removeObjectForKey(), this marks the values dirty even if the key was absent.
        if (value.isNull())
        {
            m_values.removeMember(key);
        }
        else
        {
            m_values[key] = value;
        }
    }
    changed();
}

void NSUserDefaults::removeObjectForKey(const std::string& key)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_values.isMember(key))
        {
            return;
        }
        m_values.removeMember(key);
    }
    changed();
}

void NSUserDefaults::changed()
{
    bool queue = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dirty = true;
        // Only the first change since the last synchronize() queues a flush: three setters in a
        // row lead to one queued write.
        queue = !m_flushQueued;
        m_flushQueued = true;
    }
    if (queue)
    {
        // The flush looks the shared object up again: it may have been reset meanwhile.
        MainQueue::shared()->async([] {
            // Held during the whole write, so that a reset on another thread cannot take and
            // delete the object midway.
            std::lock_guard<std::mutex> lock(s_sharedMutex);
            if (s_shared)
            {
                s_shared->synchronize();
            }
        });
    }
}

bool NSUserDefaults::synchronize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared before the outcome is known, so that after a failed write the next change can queue
    // another flush.
    m_flushQueued = false;
    if (!m_dirty)
    {
        return true;
    }
    // "/a/b/x.json" gives "/a/b"; a bare "x.json" gives an empty folder, and the creation step is
    // skipped.
    std::string folder =
        m_path.substr(0, m_path.rfind('/') == std::string::npos ? 0 : m_path.rfind('/'));
    NSFileManager* files = NSFileManager::defaultManager();
    if (!folder.empty())
    {
        files->createDirectoryAtPath(folder, true);
    }
    std::string error;
    std::string text = NSJSONSerialization::dataWithJSONObject(
        m_values, NSJSONSerialization::kWritingPrettyPrinted);
    if (!files->writeFileAtomically(m_path, text + "\n", 0600, &error))
    {
        base::Log::write("host: cannot write the user defaults " + m_path + ": " + error);
        return false;
    }
    // Reached only after a successful write; on failure the flag stays set and a later call writes
    // again.
    m_dirty = false;
    return true;
}

Json::Value NSUserDefaults::dictionaryRepresentation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values;
}

} // namespace host
