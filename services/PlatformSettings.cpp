/*
 * Keeps the bridge's settings in one store shared by the whole process, filled from the package's
 * JSON file or from code, and falls back to a built-in default when a key has no value.
 */
#include "services/PlatformSettings.h"

#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"

namespace QZRM {

PlatformSettings* PlatformSettings::shared()
{
    static PlatformSettings s_settings;
    return &s_settings;
}

void PlatformSettings::purge()
{
    shared()->m_values.clear();
}

bool PlatformSettings::loadFromPackage()
{
    const std::string path =
        host::NSFileManager::joinPath(host::NSBundle::mainBundle()->bundlePath(), kFileName);
    // A package without the file ends here, with the stored values untouched.
    if (!host::NSFileManager::defaultManager()->fileExistsAtPath(path))
    {
        return false;
    }
    return shared()->m_values.loadFile(path);
}

void PlatformSettings::setValue(const std::string& key, const Json::Value& value)
{
    m_values.setValue(key, value);
}

std::string PlatformSettings::networkProbeHost() const
{
    return m_values.stringForKey(kNetworkProbeHost, kDefaultNetworkProbeHost);
}

} // namespace QZRM
