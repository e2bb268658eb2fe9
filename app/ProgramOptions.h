#ifndef APP_PROGRAMOPTIONS_H
#define APP_PROGRAMOPTIONS_H

#include <string>
#include <vector>

// The command line of gameclient:
//   gameclient [--package DIR] [--documents DIR] [--headless] [--size WxH]
//              [--frames N] [--screenshot FILE] [--input FILE]
//              [--device NAME] [--os VERSION] [--ui-log FILE] [--no-animations]
//              [--game-only] [--fail-on-script-error]
struct ProgramOptions
{
    static constexpr int kDefaultWidth = 1136;
    static constexpr int kDefaultHeight = 640;
    // the largest frame side we ask GL for
    static constexpr int kMaxSide = 16384;

    std::string packageDir;   // empty: the bundled sample package
    std::string documentsDir; // empty: the user's data folder
    bool headless = false;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool sizeGiven = false;         // else the device profile's screen (1136x640 without one)
    std::string device;             // a device profile name (host::DeviceProfile)
    std::string systemVersion;      // the system version the device reports
    std::string uiLogFile;          // the "ui:" lines also go here
    bool animations = true;         // false: every UI animation ends at once
    bool gameOnly = false;          // the game at once, without the shell's SDK, update and login
    bool failOnScriptError = false; // a logged script error ends the run with kExitScriptError
    unsigned long frames = 0;       // 0: until the director ends or the window closes
    std::string screenshotFile;
    std::string inputFile;
    bool helpWanted = false;

    // False with a message for the first bad argument.
    bool parse(const std::vector<std::string>& args, std::string* error);

    // The usage text, made from the same table of options that parse reads.
    static const std::string& usage();
    // The usage, what each option means and the exit codes (--help).
    static const std::string& help();
};

// The exit codes of gameclient, as --help lists them.
enum ProgramExitCode {
    kExitNormal = 0,
    kExitCannotRun = 1,
    kExitBadCommandLine = 2,
    kExitInputCheckFailed = 3,
    kExitScriptError = 4,
};

#endif
