/*
 * Gives the updater one shared settings store, filled from the package on request, and reads
 * values from it with defaults and limits.
 */
#include "updater/UpdaterSettings.h"

#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"

#include <algorithm>

host::Settings* UpdaterSettings::shared()
{
    static host::Settings s_settings;
    return &s_settings;
}

bool UpdaterSettings::loadFromPackage()
{
    const std::string path =
        host::NSFileManager::joinPath(host::NSBundle::mainBundle()->bundlePath(), kFileName);
    if (!host::NSFileManager::defaultManager()->fileExistsAtPath(path))
    {
        return false;
    }
    return shared()->loadFile(path);
}

std::string UpdaterSettings::probeHost()
{
    return shared()->stringForKey(kProbeHost, "www.example.com");
}

double UpdaterSettings::requestTimeout()
{
    const double seconds = shared()->numberForKey(kRequestTimeout, 10);
    return seconds > 0 ? seconds : 10;
}

double UpdaterSettings::restartDelay(int restart)
{
    const double first = std::max(0.0, shared()->numberForKey(kFirstRestartDelay, 2));
    // The upper limit is never below the first delay. With the defaults, restart 5 waits 32 s,
    // while restart 6 doubles to 64 and is cut to 60. Stopping the loop at the limit also keeps a
    // high count from doubling without end.
    const double longest = std::max(first, shared()->numberForKey(kLongestRestartDelay, 60));
    double delay = first;
    for (int i = 1; i < restart && delay < longest; ++i)
    {
        delay *= 2;
    }
    return std::min(delay, longest);
}
