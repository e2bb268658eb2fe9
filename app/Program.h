#ifndef APP_PROGRAM_H
#define APP_PROGRAM_H

#include <string>
#include <vector>
#include "app/ProgramOptions.h"
#include "host/ui/UIApplicationMain.h"

namespace cocos2d {
class CCApplication;
}

// The gameclient program: reads the options, sets up the file layer, the host services and the
// scripted input, runs the application through the host's UIApplicationMain (the delegate
// factory's; by default the application shell, AppController, which runs the given engine
// application once the player has logged in, or with --game-only one that runs it at launch)
// and writes the screenshot.
class Program
{
public:
    // Exit codes: 0 a normal run (and an exit(0) of the application), 1 the run could not start
    // or finish, 2 a bad command line or input script, 3 a check of the input script failed.
    static int main(int argc, char** argv, cocos2d::CCApplication& application);
    static int main(int argc, char** argv, cocos2d::CCApplication& application,
                    const host::UIApplicationDelegateFactory& delegates);

    int
    run(const std::vector<std::string>& args, cocos2d::CCApplication& application,
        const host::UIApplicationDelegateFactory& delegates = host::UIApplicationDelegateFactory());

    // The bundled sample package: the source tree's sample/ that the build names, else a
    // sample/ beside the executable or beside its folder. Empty when none exists.
    static std::string findBundledPackage(const std::string& executablePath);

private:
    bool fail(int code, const std::string& message);
    bool writeScreenshot(const std::string& path);
    void startHostServices(const std::string& documentsDir);

    ProgramOptions m_options;
    std::string m_bundledPackage;
    int m_exitCode = 0;
    int m_hostStage = 0;
};

#endif
