/*
 * Finds what would stop a run and words the first problem for the user. The public checks return
 * an empty string when there is nothing to report, and they keep no state of their own: the Run
 * passed in decides which libraries and package files matter. Two of them do more than look, as
 * one creates the documents folder and another loads the libraries.
 */
#include "app/RunRequirements.h"

#include "base/SharedLibrary.h"
#include "config/Constants.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSPropertyListSerialization.h"
#include "sdk/core/VXSDKSettings.h"

namespace {

using Run = RunRequirements::Run;

// A library with the test for whether a run needs it; neededFor completes the message "cannot load
// NAME, needed for ...".
struct NeededLibrary
{
    const base::SharedLibrary::Library* library;
    const char* neededFor;
    bool (*isNeeded)(const Run& run);
};

bool always(const Run&)
{
    return true;
}

bool inAWindow(const Run& run)
{
    return run.window;
}

bool onTheShellsRoad(const Run& run)
{
    return run.shellRoad;
}

std::string configurationPath()
{
    // the override folder's copy wins, as for the shell
    return Constants::getRightFullpath(Constants::kConfigFile);
}

// On the shell's road the answer is yes without a look at the disk, and a missing file is left for
// configurationProblem to report. Off that road the file is optional and counts only if it is
// there.
bool readsConfiguration(const Run& run)
{
    return run.shellRoad ||
           host::NSFileManager::defaultManager()->fileExistsAtPath(configurationPath());
}

// In the order a run first needs them. The engine and the host's views draw pictures and text
// from the first frame on.
const NeededLibrary kNeededLibraries[] = {
    {&base::libraries::kSDL, "the window (--headless runs without one)", inAWindow},
    {&base::libraries::kPng, "PNG pictures", always},
    {&base::libraries::kJpeg, "JPEG pictures", always},
    {&base::libraries::kFreeType, "text", always},
    {&base::libraries::kFontconfig, "finding the fonts of text", always},
    {&base::libraries::kXml2, "reading config.plist", readsConfiguration},
    {&base::libraries::kCurl,
     "the update and the account service of the shell's road (--game-only runs without them)",
     onTheShellsRoad},
};

// Why the file cannot be read as what the road needs; empty when it can.
std::string configurationProblem(const Run& run)
{
    const std::string path = configurationPath();
    // Tested before reading, so that a missing file gets the message that names --game-only and
    // not a reading error.
    if (!host::NSFileManager::defaultManager()->fileExistsAtPath(path))
    {
        return "the package " + run.packageDir + " has no " + Constants::kConfigFile +
               ", which the shell's road needs for its addresses (--game-only runs without it)";
    }
    Json::Value config;
    std::string error;
    if (!host::NSPropertyListSerialization::propertyListWithContentsOfFile(path, config, &error))
    {
        return path + " cannot be read: " + error;
    }
    // A property list can be well formed and still have an array or a string at its root.
    if (!config.isObject())
    {
        return path + " holds no dictionary";
    }
    return std::string();
}

std::string sdkSettingsProblem(const Run& run)
{
    // Joined straight to the package folder, without the override lookup that configurationPath
    // makes.
    const std::string path =
        host::NSFileManager::joinPath(run.packageDir, VXSDKSettings::kFileName);
    std::string text;
    if (!host::NSFileManager::defaultManager()->contentsAtPath(path, text))
    {
        return "the package " + run.packageDir + " has no " + VXSDKSettings::kFileName +
               ", which the account SDK needs on the shell's road (--game-only runs without it)";
    }
    Json::Value settings;
    std::string error;
    if (!host::NSJSONSerialization::JSONObjectWithData(text, settings, &error) ||
        !settings.isObject())
    {
        // Valid JSON of another kind, such as an array, may come here with no parser message; the
        // colon is then left out too.
        return path + " is not a JSON object" + (error.empty() ? std::string() : ": " + error);
    }
    return std::string();
}

} // namespace

std::string RunRequirements::documentsProblem(const Run& run)
{
    std::string error;
    if (!host::NSFileManager::defaultManager()->createDirectoryAtPath(run.documentsDir, true,
                                                                      &error))
    {
        return "cannot create the documents folder " + run.documentsDir + ": " + error;
    }
    return std::string();
}

std::string RunRequirements::libraryProblem(const Run& run)
{
    for (const NeededLibrary& needed : kNeededLibraries)
    {
        std::string problem;
        // The order of the test keeps libraries that are not needed from being loaded. With no
        // window, no shell's road and no configuration file, just the four rows marked always are
        // loaded.
        if (needed.isNeeded(run) && !base::SharedLibrary::load(*needed.library, problem))
        {
            return std::string("cannot load ") + needed.library->name + ", needed for " +
                   needed.neededFor + ": " + problem;
        }
    }
    return std::string();
}

std::string RunRequirements::packageProblem(const Run& run)
{
    if (!run.shellRoad)
    {
        return std::string();
    }
    // The SDK settings are looked at once the configuration has passed, so one problem is reported
    // at a time.
    const std::string problem = configurationProblem(run);
    return problem.empty() ? sdkSettingsProblem(run) : problem;
}
