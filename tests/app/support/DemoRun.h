#ifndef TESTS_APP_SUPPORT_DEMORUN_H
#define TESTS_APP_SUPPORT_DEMORUN_H

#include <string>
#include <vector>

#include "base/image/ImageCodec.h"
#include "host/ui/UIApplicationMain.h"

namespace cocos2d {
class CCApplication;
}

namespace gctest {
class ScratchFolder;
}

namespace apptest {

// What a run of the program in this process left: its exit code, the "ui:" lines and the
// framework log.
struct DemoRun
{
    int exitCode = -1;
    std::vector<std::string> uiLines;
    std::string log;

    bool hasUILine(const std::string& text) const;
    // Everything, for failure messages.
    std::string text() const;
};

// Runs gameclient's program in this process with the demonstration's delegate and engine
// (apptest::DemoAppDelegate, DemoEngine), the package and documents in the folder.
DemoRun runDemo(const gctest::ScratchFolder& folder, std::vector<std::string> args);
// Runs gameclient's program in this process with the engine and the delegates the factory makes.
DemoRun runProgram(cocos2d::CCApplication& engine, const std::vector<std::string>& args,
                   const host::UIApplicationDelegateFactory& delegates);

// A screenshot read back (GC_DEMO_SCREENSHOTS=DIR keeps a copy there for a person to look at).
struct DemoPicture
{
    base::DecodedImage image;
    bool near(int x, int y, int r, int g, int b, int tolerance = 4) const;
};
DemoPicture readScreenshot(const std::string& path);

} // namespace apptest

#endif
