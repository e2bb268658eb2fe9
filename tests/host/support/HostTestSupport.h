#ifndef TESTS_HOST_SUPPORT_HOSTTESTSUPPORT_H
#define TESTS_HOST_SUPPORT_HOSTTESTSUPPORT_H

#include <functional>
#include <string>

namespace hosttest {

// Pumps the host's main queue until `done` answers true or `realSeconds` of wall time have
// passed (a guard against a hung test, not a timing assumption); returns done().
bool pumpUntil(const std::function<bool()>& done, double realSeconds = 10.0);

// Puts the host's shared services into a known state for one test: the calling thread is the
// main thread, the documents folder (and so the user defaults) is `root`/Documents, the
// credential store uses the private file `root`/keyring/credentials.json and every host
// counts as reachable over WiFi. restoreHostServices()
// undoes it (call it before `root` goes).
void isolateHostServices(const std::string& root);
void restoreHostServices();

} // namespace hosttest

#endif
