#ifndef TESTS_APP_SUPPORT_APPTESTSUPPORT_H
#define TESTS_APP_SUPPORT_APPTESTSUPPORT_H

#include <memory>
#include <string>

#include "tools/SampleServices.h"

// What the start-up and file-layer tests share beyond tests/common.
namespace gctest {
class ScratchFolder;
}

namespace apptest {

// Points the file layer at the package (resource root) and the documents folder (writable
// folder; its "assets" is the override directory).
void useFolders(const std::string& package, const std::string& documents);

// What a test needs before it launches an AppDelegate on a client without game logic: a
// package in the scratch folder whose first script does nothing, the file layer pointed at it
// and at a documents folder beside it, the headless view of that size and the driven clock.
// False when the view cannot start.
bool prepareQuietClient(const gctest::ScratchFolder& scratch, int width, int height);

// A package in the folder that is the sample as it is (every entry linked) but for its SDK
// settings: those of settings/sdk.json with every service address (account, payment, test and
// fallback) at the base address. False when it cannot be made.
bool makeSamplePackageWithServices(const std::string& sample, const std::string& package,
                                   const std::string& baseURL);

// The sample's services as the sample package and their data folder set them up, but each on a
// port the system picks, started. Null, with the reason, when they cannot be read or started.
std::unique_ptr<tools::SampleServices>
startSampleServices(std::string& error, tools::SampleServices::Log log = nullptr);

} // namespace apptest

#endif
