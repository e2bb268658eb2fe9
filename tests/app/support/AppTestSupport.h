#ifndef TESTS_APP_SUPPORT_APPTESTSUPPORT_H
#define TESTS_APP_SUPPORT_APPTESTSUPPORT_H

#include <string>
#include <vector>

#include "engine/support/LogCapture.h"

// What the start-up and file-layer tests share: throw-away package and documents folders,
// files written into them, the log lines of the run and the headless view.
namespace AppTest {

// A new empty folder below root, unique to this process and name.
std::string makeFolderUnder(const std::string& root, const std::string& name);

#ifdef GC_BINARY_DIR
// A new empty folder under the build folder (the macro is the test programs').
inline std::string makeFolder(const std::string& name)
{
    return makeFolderUnder(std::string(GC_BINARY_DIR) + "/tests/app-scratch", name);
}
#endif

// Writes the bytes to the path, creating its folders.
void writeFile(const std::string& path, const std::string& bytes);

void removeFile(const std::string& path);

// Points the file layer at the package (resource root) and the documents folder (writable
// folder; its "assets" is the override directory).
void useFolders(const std::string& package, const std::string& documents);

// The engine tests' log capture: every framework log line while it lives.
using CoreTest::LogCapture;

// The shared headless view of that size, attached to nothing yet; false when GL cannot start.
bool headlessView(int width, int height);

} // namespace AppTest

#endif
