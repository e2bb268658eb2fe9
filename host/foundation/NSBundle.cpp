/*
 * Turns resource names into file paths inside one package folder and serves the values of that
 * folder's Info file. The single instance starts on the working directory, and setMainBundlePath()
 * moves it by running load() again. The mutex guards the folder and the values; lookups copy the
 * folder out through bundlePath() and then ask NSFileManager without holding the lock.
 */
#include "host/foundation/NSBundle.h"

#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSPropertyListSerialization.h"

#include "base/Log.h"

#include <climits>
#include <unistd.h>

namespace host {

namespace {
std::string currentDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof(buffer)) ? buffer : ".";
}

bool isPlainName(const std::string& part)
{
    // Keeps lookups below the bundle folder: "ui/icon" passes, "../icon" and "/icon" do not. Two
    // dots are refused anywhere, so "a..b" fails as well. Empty text passes because it means the
    // top level.
    return part.find("..") == std::string::npos && (part.empty() || part.front() != '/');
}
}

NSBundle* NSBundle::mainBundle()
{
    static NSBundle s_bundle;
    return &s_bundle;
}

NSBundle::NSBundle()
{
    load(currentDirectory());
}

void NSBundle::setMainBundlePath(const std::string& path)
{
    mainBundle()->load(path);
}

void NSBundle::load(const std::string& path)
{
    std::string folder = path;
    // "/pkg//" becomes "/pkg", while a lone "/" stays as it is.
    while (folder.size() > 1 && folder.back() == '/')
    {
        folder.pop_back();
    }
    // Starts from an empty object, so a missing or unreadable Info file clears the values of the
    // previous folder.
    Json::Value info(Json::objectValue);
    std::string infoPath = NSFileManager::joinPath(folder, kInfoFileName);
    if (NSFileManager::defaultManager()->fileExistsAtPath(infoPath))
    {
        Json::Value read = NSPropertyListSerialization::dictionaryWithContentsOfFile(infoPath);
        if (read.isObject())
        {
            info = read;
        }
    }
    // The file is read before the lock is taken, so readers wait only for the swap and see folder
    // and values change together.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = folder;
    m_info = info;
}

std::string NSBundle::bundlePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

std::string NSBundle::resourcePath() const
{
    return bundlePath();
}

std::string NSBundle::executablePath() const
{
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    // readlink() does not terminate the text, so the length it returns sets the end of the string.
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : "";
}

std::string NSBundle::bundleIdentifier() const
{
    return objectForInfoDictionaryKey("CFBundleIdentifier");
}

Json::Value NSBundle::infoDictionary() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info;
}

std::string NSBundle::objectForInfoDictionaryKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // On a const value the lookup of an absent key gives a null value and inserts nothing. Numbers
    // and booleans become text; null, arrays and objects give "".
    const Json::Value& value = m_info[key];
    return value.isString() || value.isNumeric() || value.isBool() ? value.asString() : "";
}

std::string NSBundle::pathForResource(const std::string& name, const std::string& type,
                                      const std::string& subdirectory) const
{
    if (name.empty() || !isPlainName(name) || !isPlainName(subdirectory) ||
        type.find('/') != std::string::npos)
    {
        return "";
    }
    std::string file = type.empty() ? name : name + "." + type;
    // "icon", "png" and "ui" give <bundle>/ui/icon.png; joinPath() leaves the folder unchanged
    // when the subdirectory is empty.
    std::string path =
        NSFileManager::joinPath(NSFileManager::joinPath(bundlePath(), subdirectory), file);
    bool isDirectory = false;
    if (!NSFileManager::defaultManager()->fileExistsAtPath(path, &isDirectory) || isDirectory)
    {
        return "";
    }
    return path;
}

std::vector<std::string> NSBundle::pathsForResourcesOfType(const std::string& type,
                                                           const std::string& subdirectory) const
{
    std::vector<std::string> paths;
    if (!isPlainName(subdirectory))
    {
        return paths;
    }
    std::string folder = NSFileManager::joinPath(bundlePath(), subdirectory);
    std::string suffix = "." + type;
    NSFileManager* files = NSFileManager::defaultManager();
    for (const std::string& entry : files->contentsOfDirectoryAtPath(folder))
    {
        // The name must be longer than the suffix, so for "png" the entry "a.png" matches but a
        // file named just ".png" does not.
        if (entry.size() <= suffix.size() ||
            entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
        {
            continue;
        }
        std::string path = NSFileManager::joinPath(folder, entry);
        if (!files->isDirectoryAtPath(path))
        {
            paths.push_back(path);
        }
    }
    return paths;
}

std::string NSBundle::localizedStringForKey(const std::string& key, const std::string& value) const
{
    return value.empty() ? key : value;
}

} // namespace host
