#ifndef SERVICES_PLATFORMSETTINGS_H
#define SERVICES_PLATFORMSETTINGS_H

#include <string>

#include "host/foundation/Settings.h"

namespace QZRM {

// What a person configures for the platform bridge: the host whose reachability tells the
// scripts which network the device is on. The package's "settings/platform.json" holds it
// (read at start-up when there is one); values set in code win.
class PlatformSettings
{
public:
    static constexpr const char* kFileName = "settings/platform.json";

    static constexpr const char* kNetworkProbeHost = "network.probeHost";
    // A widely reachable public web site.
    static constexpr const char* kDefaultNetworkProbeHost = "www.example.com";

    static PlatformSettings* shared();
    // Forgets every value: the defaults apply again.
    static void purge();

    // Reads the package's settings file when it exists; false when there is none or it is damaged.
    static bool loadFromPackage();
    void setValue(const std::string& key, const Json::Value& value);

    std::string networkProbeHost() const;

private:
    PlatformSettings() {}

    host::Settings m_values;
};

} // namespace QZRM

#endif
