#ifndef APP_PROGRAM_H
#define APP_PROGRAM_H

#include <string>
#include <vector>
#include "app/ProgramInput.h"
#include "app/ProgramOptions.h"
#include "host/ui/UIApplicationMain.h"

namespace cocos2d {
class CCApplication;
}

// The gameclient program: reads the options, sets up the file layer, the host services and the
// scripted input, runs the application through the host's UIApplicationMain (the delegate
// factory's; by default the application shell, AppController, which runs the given engine
// application once the player has logged in, or with --game-only one that runs it at launch)
// and writes the screenshot. A run in steps: its start (everything up to the first frame,
// where a run that cannot do its job ends), its loop of frames and its end.
class Program
{
public:
    // Exit codes (ProgramExitCode): 0 a normal run (and an exit(0) of the application), 1 the
    // run could not start or finish, 2 a bad command line or input script, 3 a check of the
    // input script failed, 4 a script error was logged (with --fail-on-script-error).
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
    // Reads the command line and the input script, points the file layer and the host at the
    // package and the documents folder, finishes an interrupted update, checks what the run
    // needs and starts the host services. ownDelegates: the program's own delegates run (the
    // shell, or the game alone). False when the run ends here (or --help answered), with the
    // exit code set.
    bool start(const std::vector<std::string>& args, cocos2d::CCApplication& application,
               bool ownDelegates);
    bool readOptions(const std::vector<std::string>& args);
    void pointAtFolders(const std::string& documentsDir);
    bool checkRequirements(const std::string& documentsDir, bool shellRoad);
    // The device, the views, the sound and the resources as the options ask.
    bool applyHostOptions(cocos2d::CCApplication& application);
    // The frames, through the host's UIApplicationMain, with the given delegates (else the
    // shell, or the game alone with --game-only); the application's exit code.
    int loop(cocos2d::CCApplication& application,
             const host::UIApplicationDelegateFactory& delegates);
    // What the input script, the scripts and the application left, and the screenshot.
    void end(int applicationResult);

    bool fail(int code, const std::string& message);
    bool writeScreenshot(const std::string& path);
    void startHostServices();

    ProgramOptions m_options;
    ProgramInput m_input;
    std::string m_bundledPackage;
    int m_exitCode = 0;
    int m_hostStage = 0;
    unsigned long m_scriptErrorsAtStart = 0;
};

#endif
