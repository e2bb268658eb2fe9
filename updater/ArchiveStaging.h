#ifndef UPDATER_ARCHIVESTAGING_H
#define UPDATER_ARCHIVESTAGING_H

#include <optional>
#include <string>
#include <vector>

namespace host {
class ZipArchiveDelegate;
}

// Resource archives put in place whole or not at all. A staging is a folder of the staging
// area (Constants::kStagingFolder in the documents folder, beside the override directory and on
// its file system, so that a file moves in by one rename): archives are unpacked into it with
// every entry checked, and only when every one was sound and every file can go where it
// belongs do the files move into the target folder. The moves of a version are named first in a
// small journal, which goes once the version is recorded, so that a start after a kill in their
// middle finishes them (recoverInterruptedUpdate); whatever else a kill left in the staging
// area goes at that start. Runs on the calling thread; the moves of two stagings never mix.
class ArchiveStaging
{
public:
    static std::string stagingAreaPath();
    // At start, before the override directory is read or unpacked into: finishes the moves that
    // a journal names (and records its version), then removes the staging area. Nothing is done
    // while a staging of this process is alive.
    static void recoverInterruptedUpdate();

    // A staging named `name` (a plain file name) whose files belong below `target`, a folder
    // in the documents folder (or the documents folder itself). The halt points it passes are
    // "KIND-staged" and "KIND-moved" (UpdaterHaltPoint).
    ArchiveStaging(const std::string& kind, const std::string& name, const std::string& target);
    ~ArchiveStaging();
    ArchiveStaging(const ArchiveStaging&) = delete;
    ArchiveStaging& operator=(const ArchiveStaging&) = delete;

    // Unpacks the archive into the staging, over what an earlier archive put there; the
    // delegate hears of every entry. False, with the reason, when the archive is missing, does
    // not open, or an entry was refused (the zip reader logs which and why).
    bool stage(const std::string& zipPath, host::ZipArchiveDelegate* delegate,
               std::string& problem);
    // Moves every staged file into the target once all of them can go there: folders where
    // folders belong, files where no folder is, nothing over the store files or the staging
    // area. Without a journal, for callers whose own markers tell a finished unpacking from an
    // interrupted one. The staging is gone afterwards, whatever the answer.
    bool moveIn(std::string& problem);
    // The same for a version: the journal names the moves before they begin, and the version
    // (when there is one) is recorded as installed before the journal goes.
    bool moveInVersion(const std::optional<std::string>& version, std::string& problem);
    // Removes the staging and what it holds.
    void discard();

    const std::string& path() const { return m_path; }

private:
    struct Staged
    {
        std::string relative;
        bool isFolder;
    };

    // A journal's moves, from where they stopped, and its version recorded; false when a move
    // failed.
    static bool finishMoves(const std::string& name, const std::string& target,
                            const std::optional<std::string>& version);
    std::vector<Staged> stagedEntries() const;
    std::string problemWithMoving(const std::vector<Staged>& entries) const;
    bool moveEntries(const std::vector<Staged>& entries, std::string& problem) const;
    bool moveStaged(bool journaled, const std::optional<std::string>& version,
                    std::string& problem);
    bool writeJournal(const std::optional<std::string>& version, std::string& problem) const;
    std::vector<std::string> protectedInStaging() const;

    std::string m_kind;
    std::string m_name;
    std::string m_path;
    std::string m_target;
};

#endif
