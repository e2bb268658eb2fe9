#ifndef UPDATER_UPDATERHALTPOINT_H
#define UPDATER_UPDATERHALTPOINT_H

#include <string>

// Named moments of putting resources in place, where a test that kills the client wants it to
// be. The client only passes them: an observer hears of each pass, and none is installed in
// the shipped program, so there a pass costs one load of a pointer. The test build of the
// client (tests/app/halting) installs one that stops the process at the moment a test names.
// The points: "packaged-staged" and "update-staged" (an entry of a packaged or a downloaded
// archive is about to be unpacked into the staging area), "packaged-moved" and "update-moved"
// (a staged file, or a folder new to the target with all it holds, has moved in),
// "journal-written" (the moves of a version are about to begin), "version-recorded" (the
// version is recorded; its journal is still there). Thread-safe.
class UpdaterHaltPoint
{
public:
    class Observer
    {
    public:
        virtual ~Observer() = default;
        // On the thread that passes the point.
        virtual void passed(const std::string& name) = 0;
    };

    // The observer from now on (null: none); it must outlive its time in place.
    static void setObserver(Observer* observer);
    static void pass(const std::string& name);
};

#endif
