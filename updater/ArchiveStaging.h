#ifndef UPDATER_ARCHIVESTAGING_H
#define UPDATER_ARCHIVESTAGING_H

#include "host/foundation/NSFileManager.h"

#include <optional>
#include <set>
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
//
// A power cut keeps the order too. Every staged byte reaches the disk (one flush of the
// documents folder's file system, far cheaper than a flush per file) before the journal is
// written or any file moves in; the folders that received moves are flushed before the
// version is recorded, and the journal goes only after the record is on disk. So whatever
// the journal or the record says is done is on disk whole, and what is not done is redone.
// All of it goes through NSFileManager's system calls.
class ArchiveStaging
{
public:
    static std::string stagingAreaPath();
    // At start, before the override directory is read or unpacked into: finishes the moves that
    // a journal names (and records its version), then removes the staging area. Nothing is done
    // while a staging of this process is alive. The journal is outside input (a torn write, a
    // damaged disk, a hand): its target must be a folder inside the documents folder, and only
    // plain files and folders move, never over the store files; a journal that asks for more
    // goes with its staging, and the log says why. Moves that fail on the disk keep their
    // journal for the next start, and the version is not recorded.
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
    // not open, an entry was refused (the zip reader logs which and why) or the disk failed.
    bool stage(const std::string& zipPath, host::ZipArchiveDelegate* delegate,
               std::string& problem);
    // Moves every staged file into the target once all of them can go there: folders where
    // folders belong, files where no folder is, nothing over the store files or the staging
    // area, nothing that is not a plain file or folder. Without a journal, for callers whose
    // own markers tell a finished unpacking from an interrupted one. Any error while listing,
    // checking or moving stops it: nothing more moves. The staging is gone afterwards, whatever
    // the answer.
    bool moveIn(std::string& problem);
    // The same for a version: the journal names the moves before they begin, and the version
    // (when there is one) is recorded as installed before the journal goes. When a move or a
    // flush fails on the disk, the journal stays for the next start and the version is not
    // recorded.
    bool moveInVersion(const std::optional<std::string>& version, std::string& problem);
    // Removes the staging and what it holds.
    void discard();

    // Whether the last failure of stage, moveIn or moveInVersion was the disk's (no space, an
    // I/O error, a folder that cannot be made or read) rather than the archives' own: another
    // try may succeed.
    bool diskFailed() const { return m_diskFailed; }

    const std::string& path() const { return m_path; }

private:
    struct Staged
    {
        std::string relative;
        host::NSFileManager::DirectoryEntry::Kind kind;
        bool isFolder() const { return kind == host::NSFileManager::DirectoryEntry::Kind::Folder; }
    };
    enum class Recovery {
        Finished,
        // the disk failed: the journal stays for the next start
        TryAgain,
        // the journal asks for what no update does: it goes with its staging
        Refused
    };

    struct Journal
    {
        std::string staging;
        // normalised, inside the documents folder
        std::string target;
        std::optional<std::string> version;
    };

    // The moves a journal names, or why it names none an update may make.
    static std::optional<Journal> readJournal(const std::string& bytes, std::string& problem);
    // A journal's moves, from where they stopped, and its version recorded.
    static Recovery finishMoves(const Journal& journal, std::string& problem);
    // The target folder a journal names (relative to the documents folder), or why it is not
    // one an update may write.
    static std::optional<std::string> journalTarget(const std::string& relative,
                                                    std::string& problem);
    bool stagedEntries(std::vector<Staged>& entries, std::string& problem);
    std::string problemWithMoving(const std::vector<Staged>& entries) const;
    bool moveEntries(const std::vector<Staged>& entries, std::set<std::string>& receivers,
                     std::string& problem) const;
    bool moveStaged(bool journaled, const std::optional<std::string>& version,
                    std::string& problem);
    // Every staged byte on disk, then the journal (when there is one).
    bool flushBeforeTheMoves(bool journaled, const std::optional<std::string>& version,
                             std::string& problem);
    // The moves, the flush of the folders that received them, the version's record.
    bool moveAndRecord(const std::vector<Staged>& entries,
                       const std::optional<std::string>& version, std::string& problem);
    bool writeJournal(const std::optional<std::string>& version, std::string& problem) const;
    std::vector<std::string> protectedInStaging() const;
    // The failure (false), noted as the disk's.
    bool diskFailure(std::string& problem, const std::string& reason);
    bool diskFailure();

    std::string m_kind;
    std::string m_name;
    std::string m_path;
    std::string m_target;
    bool m_diskFailed = false;
    bool m_journalWritten = false;
};

#endif
