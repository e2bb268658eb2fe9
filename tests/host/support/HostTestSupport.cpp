/*
 * Runs the host's main queue while a test waits for something, and moves the host's process-wide
 * services into and out of a per-test state. As those services are shared, the isolate and restore
 * calls belong in pairs around a test.
 */
#include "host/support/HostTestSupport.h"

#include "host/device/CredentialStore.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/foundation/Settings.h"
#include "host/net/Reachability.h"

#include "base/Clock.h"

#include "common/Wait.h"

#include <chrono>
#include <thread>

namespace hosttest {

bool pumpUntil(const std::function<bool()>& done, double realSeconds)
{
    return gctest::waitUntil(
        done,
        [] {
            // A pump that ran nothing is followed by a short sleep, so the wait does not spin
            // while other threads work.
            if (host::MainQueue::shared()->pump() == 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        },
        realSeconds);
}

void isolateHostServices(const std::string& root)
{
    const std::string documents = root + "/Documents";
    host::MainQueue::purge();
    host::MainQueue::shared()->bindToCurrentThread();
    host::NSUserDefaults::resetStandardUserDefaults();
    host::NSFileManager::setDocumentsDirectory(documents);
    host::NSUserDefaults::setStoragePath("");
    host::CredentialStore::purge();
    host::CredentialStore::usePrivateFile(root + "/keyring/credentials.json");
    host::Settings::hostSettings()->clear();
    // Gives the same answer for whatever host is asked about, so results do not depend on the
    // machine's network.
    host::Reachability::setProbe(
        [](const std::string&) { return host::Reachability::ReachableViaWiFi; });
}

void restoreHostServices()
{
    host::GlobalQueue::purge();
    host::NSUserDefaults::resetStandardUserDefaults();
    host::MainQueue::purge();
    host::CredentialStore::purge();
    host::CredentialStore::usePrivateFile("");
    host::Settings::hostSettings()->clear();
    host::Reachability::setProbe(nullptr);
    // isolateHostServices leaves the clock alone; this ends a driven time that the test itself set
    // up.
    base::Clock::useRealTime();
}

} // namespace hosttest
