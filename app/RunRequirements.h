#ifndef APP_RUNREQUIREMENTS_H
#define APP_RUNREQUIREMENTS_H

#include <string>

// What a run of gameclient needs before its first frame. Without one of them the run cannot
// do its job and shows it only as a black or frozen screen (a game without pictures or text, a
// road that cannot reach its services, an update that restarts for ever), so the program
// checks them at its start and ends with the one line that names what is missing.
//
// The libraries a run needs are loaded here, before the first frame; those of features that
// may fail alone (sound, the keyring, TIFF pictures, HTTP when the game runs alone) are still
// opened at their first use.
class RunRequirements
{
public:
    struct Run
    {
        std::string packageDir;
        std::string documentsDir;
        bool window = false;    // in a window, not headless
        bool shellRoad = false; // the shell's SDK initialisation, update and login come first
    };

    // Each answers what of its kind the run needs and is missing, as the line that says what,
    // where and why; empty when it has all of it. The last two read the package's configuration
    // files, through the override folder, so that must be whole (an interrupted update
    // finished) before they are asked.

    // The documents folder, made when it is missing.
    static std::string documentsProblem(const Run& run);
    // The libraries of what the run does, loaded now.
    static std::string libraryProblem(const Run& run);
    // config.plist and settings/sdk.json, which the shell's road reads.
    static std::string packageProblem(const Run& run);
};

#endif
