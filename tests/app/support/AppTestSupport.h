#ifndef TESTS_APP_SUPPORT_APPTESTSUPPORT_H
#define TESTS_APP_SUPPORT_APPTESTSUPPORT_H

#include <string>

// What the start-up and file-layer tests share beyond tests/common.
namespace apptest {

// Points the file layer at the package (resource root) and the documents folder (writable
// folder; its "assets" is the override directory).
void useFolders(const std::string& package, const std::string& documents);

} // namespace apptest

#endif
