#ifndef HOST_FOUNDATION_NSBUNDLE_H
#define HOST_FOUNDATION_NSBUNDLE_H

#include <json/value.h>

#include <mutex>
#include <string>
#include <vector>

namespace host {

// The application package: a folder holding the resources and the file "Info.plist" with
// the package's "Info" values ("CFBundleName", "CFBundleVersion", "CFBundleIdentifier",
// "CFBundleShortVersionString", ...). The package's resources lie at its top level, so the
// resource path is the bundle path.
class NSBundle
{
public:
    static constexpr const char* kInfoFileName = "Info.plist";

    static NSBundle* mainBundle();
    // The program's --package folder; reloads the "Info" values.
    static void setMainBundlePath(const std::string& path);

    std::string bundlePath() const;
    std::string resourcePath() const;
    std::string executablePath() const;
    std::string bundleIdentifier() const;

    Json::Value infoDictionary() const;
    // The "Info" value as text ("" when absent).
    std::string objectForInfoDictionaryKey(const std::string& key) const;

    // The path of resource `name` with extension `type` ("" or no type: the name as given),
    // optionally inside a sub-folder; "" when there is no such file.
    std::string pathForResource(const std::string& name, const std::string& type,
                                const std::string& subdirectory = "") const;
    // Every file of that extension in the folder (the top level by default), sorted by name.
    std::vector<std::string> pathsForResourcesOfType(const std::string& type,
                                                     const std::string& subdirectory = "") const;

    // No translations ship with the package: a text is its own translation.
    std::string localizedStringForKey(const std::string& key, const std::string& value = "") const;

private:
    NSBundle();
    void load(const std::string& path);

    mutable std::mutex m_mutex;
    std::string m_path;
    Json::Value m_info{Json::objectValue};
};

} // namespace host

#endif
