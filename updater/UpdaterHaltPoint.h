#ifndef UPDATER_UPDATERHALTPOINT_H
#define UPDATER_UPDATERHALTPOINT_H

#include <string>

// Named moments of putting resources in place, where a test that kills the client wants it to
// be: with the environment variable GC_UPDATER_HALT_AT set to "NAME" or "NAME:COUNT", the
// process logs "updater: halted at NAME:COUNT" and stops itself (SIGSTOP) the COUNT-th time
// (from 1) it passes that point, so the test can kill it there and no other moment, however
// the machine is loaded. Unset, as the client runs, a pass costs one test of a flag.
// The points: "packaged-staged" and "update-staged" (an entry of a packaged or a downloaded
// archive is about to be unpacked into the staging area), "packaged-moved" and "update-moved"
// (a staged file, or a folder new to the target with all it holds, has moved in), "journal-written" (the moves of a version are about to begin),
// "version-recorded" (the version is recorded; its journal is still there). Thread-safe.
class UpdaterHaltPoint
{
public:
    static constexpr const char* kVariable = "GC_UPDATER_HALT_AT";

    static void pass(const std::string& name);
};

#endif
