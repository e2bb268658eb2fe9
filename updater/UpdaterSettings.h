#ifndef UPDATER_UPDATERSETTINGS_H
#define UPDATER_UPDATERSETTINGS_H

#include "host/foundation/Settings.h"

#include <string>

// The updater's settings, read from "settings/updater.json" of the application package when
// there is one; values set in code win (tests and the program's options):
//   "network.probeHost"            the public host whose reachability tells whether there is
//                                  a network (default "www.example.com")
//   "request.timeoutSeconds"       seconds without progress before a fetch or a download
//                                  fails (default 10)
//   "restart.firstDelaySeconds"    pause before the first restart after a failed update
//                                  (default 2); each further one doubles it ...
//   "restart.longestDelaySeconds"  ... up to this (default 60)
class UpdaterSettings
{
public:
    static constexpr const char* kFileName = "settings/updater.json";
    static constexpr const char* kProbeHost = "network.probeHost";
    static constexpr const char* kRequestTimeout = "request.timeoutSeconds";
    static constexpr const char* kFirstRestartDelay = "restart.firstDelaySeconds";
    static constexpr const char* kLongestRestartDelay = "restart.longestDelaySeconds";

    static host::Settings* shared();
    // Reads the package's settings file when it exists; false when there is none or it is damaged.
    static bool loadFromPackage();

    static std::string probeHost();
    static double requestTimeout();
    // The pause before restart number `restart` (1 for the first) of one update.
    static double restartDelay(int restart);
};

#endif
