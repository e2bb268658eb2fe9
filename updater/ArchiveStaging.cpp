#include "updater/ArchiveStaging.h"

#include "updater/ResourceArchive.h"
#include "updater/UpdaterHaltPoint.h"

#include "config/Constants.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSString.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/zip/ZipArchive.h"

#include "base/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Kind = host::NSFileManager::DirectoryEntry::Kind;

const char* const kJournalFile = "journal";
const char* const kJournalStaging = "staging";
const char* const kJournalTarget = "target";
const char* const kJournalVersion = "version";

// The moves of two stagings never mix, and no recovery runs beside a living staging.
std::mutex& stagingLock()
{
    static std::mutex lock;
    return lock;
}

int& livingStagings()
{
    static int count = 0;
    return count;
}

host::NSFileManager* files()
{
    return host::NSFileManager::defaultManager();
}

std::string journalPath()
{
    return host::NSFileManager::joinPath(ArchiveStaging::stagingAreaPath(), kJournalFile);
}

std::string documentsFolder()
{
    return host::NSFileManager::normalisedPath(Constants::getDocumentPath());
}

std::string parentOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

// Hears the zip reader for the staging: the halt point first, then the caller's delegate.
class StagingDelegate : public host::ZipArchiveDelegate
{
public:
    StagingDelegate(host::ZipArchiveDelegate* outer, std::string point)
        : m_outer(outer)
        , m_point(std::move(point))
    {}
    void unZipProcess(long long compressedBytes) override
    {
        UpdaterHaltPoint::pass(m_point);
        if (m_outer)
        {
            m_outer->unZipProcess(compressedBytes);
        }
    }
    void errorMessage(const std::string& message) override
    {
        if (m_outer)
        {
            m_outer->errorMessage(message);
        }
    }

private:
    host::ZipArchiveDelegate* m_outer;
    std::string m_point;
};

bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

void removeQuietly(const std::string& path)
{
    std::error_code code;
    fs::remove_all(path, code);
}

// Records the version as installed and answers whether the record is on disk: the journal
// that could redo it must not go before.
bool recordVersion(const std::string& version)
{
    Constants::setAppVersion(version);
    // A write that failed left the defaults unwritten; this tries once more and says so.
    return host::NSUserDefaults::standardUserDefaults()->synchronize();
}

} // namespace

std::string ArchiveStaging::stagingAreaPath()
{
    return host::NSFileManager::joinPath(Constants::getDocumentPath(), Constants::kStagingFolder);
}

void ArchiveStaging::recoverInterruptedUpdate()
{
    std::unique_lock<std::mutex> lock(stagingLock());
    const std::string area = stagingAreaPath();
    struct stat info
    {};
    if (livingStagings() > 0 || ::lstat(area.c_str(), &info) != 0)
    {
        return;
    }
    std::string bytes;
    if (!S_ISDIR(info.st_mode) || !files()->contentsAtPath(journalPath(), bytes))
    {
        base::Log::write("updater: the staging folder of an interrupted unpacking is removed");
        removeQuietly(area);
        return;
    }
    std::string problem;
    Recovery recovery = Recovery::Refused;
    if (std::optional<Journal> journal = readJournal(bytes, problem))
    {
        lock.unlock();
        recovery = finishMoves(*journal, problem);
        lock.lock();
    }
    if (recovery == Recovery::TryAgain)
    {
        base::Log::write("updater: the interrupted moves cannot be finished: " + problem);
        return;
    }
    if (livingStagings() > 0)
    {
        return;
    }
    if (recovery == Recovery::Refused)
    {
        base::Log::write(
            "updater: the journal of an interrupted update is discarded with its staging folder: " +
            problem);
    }
    removeQuietly(area);
}

std::optional<ArchiveStaging::Journal> ArchiveStaging::readJournal(const std::string& bytes,
                                                                   std::string& problem)
{
    Json::Value value;
    if (!host::NSJSONSerialization::JSONObjectWithData(bytes, value) || !value.isObject() ||
        !value[kJournalStaging].isString() || !isPlainName(value[kJournalStaging].asString()) ||
        !value[kJournalTarget].isString() ||
        !(value[kJournalVersion].isNull() || value[kJournalVersion].isString()))
    {
        problem = "it cannot be read";
        return std::nullopt;
    }
    Journal journal;
    journal.staging = value[kJournalStaging].asString();
    if (value[kJournalVersion].isString())
    {
        journal.version = value[kJournalVersion].asString();
    }
    std::optional<std::string> target = journalTarget(value[kJournalTarget].asString(), problem);
    if (!target)
    {
        return std::nullopt;
    }
    journal.target = *target;
    return journal;
}

std::optional<std::string> ArchiveStaging::journalTarget(const std::string& relative,
                                                         std::string& problem)
{
    // Only what writeJournal writes: "" for the documents folder, else plain names below it.
    if (!relative.empty())
    {
        for (const std::string& part : host::NSString::componentsSeparatedByString(relative, "/"))
        {
            if (!isPlainName(part))
            {
                problem = "its target " + relative + " is not a folder inside the documents folder";
                return std::nullopt;
            }
        }
    }
    const std::string documents = documentsFolder();
    const std::string target =
        host::NSFileManager::normalisedPath(host::NSFileManager::joinPath(documents, relative));
    // A link on the way may lead anywhere.
    if (!host::NSFileManager::isPathInside(target, documents))
    {
        problem = "its target " + relative + " leads out of the documents folder, to " + target;
        return std::nullopt;
    }
    return target;
}

ArchiveStaging::Recovery ArchiveStaging::finishMoves(const Journal& journal, std::string& problem)
{
    ArchiveStaging staging("recovered", journal.staging, journal.target);
    // Every file was checked before the journal was written; what moved already is no longer
    // staged, so the moves take up where they stopped. The journal is read from disk, though,
    // and its staging with it: they are checked again.
    std::vector<Staged> entries;
    if (!staging.stagedEntries(entries, problem))
    {
        return staging.diskFailed() ? Recovery::TryAgain : Recovery::Refused;
    }
    problem = staging.problemWithMoving(entries);
    if (!problem.empty())
    {
        return Recovery::Refused;
    }
    std::set<std::string> receivers;
    if (!staging.moveEntries(entries, receivers, problem))
    {
        return Recovery::TryAgain;
    }
    // Which folders the moves before the interruption reached is not known: the whole file
    // system is flushed.
    if (!files()->synchronizeFileSystem(documentsFolder()))
    {
        problem = std::string("cannot flush the moved files: ") + std::strerror(errno);
        return Recovery::TryAgain;
    }
    if (journal.version && !recordVersion(*journal.version))
    {
        problem = "the version " + *journal.version + " cannot be recorded";
        return Recovery::TryAgain;
    }
    base::Log::write("updater: the interrupted moves of " +
                     (journal.version ? "version " + *journal.version : journal.staging) +
                     " are finished");
    return Recovery::Finished;
}

ArchiveStaging::ArchiveStaging(const std::string& kind, const std::string& name,
                               const std::string& target)
    : m_kind(kind)
    , m_name(name)
    // The staging's own name is not resolved: a link in its place is no staging of ours.
    , m_path(host::NSFileManager::joinPath(host::NSFileManager::normalisedPath(stagingAreaPath()),
                                           name))
    , m_target(host::NSFileManager::normalisedPath(target))
{
    std::lock_guard<std::mutex> lock(stagingLock());
    ++livingStagings();
}

ArchiveStaging::~ArchiveStaging()
{
    std::lock_guard<std::mutex> lock(stagingLock());
    --livingStagings();
}

bool ArchiveStaging::diskFailure(std::string& problem, const std::string& reason)
{
    problem = reason;
    return diskFailure();
}

bool ArchiveStaging::diskFailure()
{
    m_diskFailed = true;
    return false;
}

std::vector<std::string> ArchiveStaging::protectedInStaging() const
{
    // An entry lands in the staging where its file will land in the target: what must never
    // be replaced in the target must not be written at its staged place either.
    std::vector<std::string> guarded = Constants::storeFilePaths();
    guarded.push_back(stagingAreaPath());
    std::vector<std::string> mirrored;
    for (const std::string& path : guarded)
    {
        const std::string place = host::NSFileManager::normalisedPath(path);
        if (host::NSFileManager::isPathInside(place, m_target))
        {
            mirrored.push_back(m_path + place.substr(m_target.size()));
        }
    }
    return mirrored;
}

bool ArchiveStaging::stage(const std::string& zipPath, host::ZipArchiveDelegate* delegate,
                           std::string& problem)
{
    m_diskFailed = false;
    StagingDelegate hearing(delegate, m_kind + "-staged");
    bool diskFailed = false;
    if (ResourceArchive::unZipPath(zipPath, m_path, &hearing, protectedInStaging(), &diskFailed))
    {
        return true;
    }
    problem = host::NSFileManager::lastPathComponent(zipPath) +
              (diskFailed ? " did not unpack whole: the disk failed to write it"
                          : " did not unpack whole");
    m_diskFailed = diskFailed;
    return false;
}

bool ArchiveStaging::stagedEntries(std::vector<Staged>& entries, std::string& problem)
{
    entries.clear();
    struct stat info
    {};
    if (::lstat(m_path.c_str(), &info) != 0)
    {
        // Nothing was staged (a version without archives), or all of it moved in already.
        if (errno == ENOENT)
        {
            return true;
        }
        return diskFailure(problem, "cannot read the staging folder " + m_path + ": " +
                                        std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode))
    {
        problem = "its staging " + m_path + " is not a folder";
        return false;
    }
    std::vector<host::NSFileManager::DirectoryEntry> found;
    std::string error;
    if (!files()->enumerateDirectoryAtPath(m_path, found, &error))
    {
        return diskFailure(problem, "cannot list the staged files: " + error);
    }
    for (const host::NSFileManager::DirectoryEntry& entry : found)
    {
        entries.push_back({entry.name, entry.kind});
    }
    return true;
}

std::string ArchiveStaging::problemWithMoving(const std::vector<Staged>& entries) const
{
    std::vector<std::string> guarded;
    for (const std::string& path : Constants::storeFilePaths())
    {
        guarded.push_back(host::NSFileManager::normalisedPath(path));
    }
    guarded.push_back(host::NSFileManager::normalisedPath(stagingAreaPath()));
    // Below a folder the target does not have, nothing can be in the way.
    std::string newFolder;
    for (const Staged& entry : entries)
    {
        if (entry.kind != Kind::File && entry.kind != Kind::Folder)
        {
            return entry.relative +
                   (entry.kind == Kind::Link ? " is a link" : " is a special file") +
                   ", not a plain file or folder";
        }
        const std::string place = m_target + "/" + entry.relative;
        for (const std::string& path : guarded)
        {
            if (host::NSFileManager::isPathInside(place, path))
            {
                return entry.relative + " would replace " + path;
            }
        }
        if (!newFolder.empty() && host::NSFileManager::isPathInside(entry.relative, newFolder))
        {
            continue;
        }
        struct stat info
        {};
        if (::lstat(place.c_str(), &info) != 0)
        {
            newFolder = entry.isFolder() ? entry.relative : "";
            continue;
        }
        if (entry.isFolder() && !S_ISDIR(info.st_mode))
        {
            return place + " is in the way of a folder and is not one";
        }
        if (!entry.isFolder() && S_ISDIR(info.st_mode))
        {
            return "a folder is in the place of " + place;
        }
    }
    return "";
}

bool ArchiveStaging::moveEntries(const std::vector<Staged>& entries,
                                 std::set<std::string>& receivers, std::string& problem) const
{
    std::string error;
    if (!files()->createDirectoryAtPath(m_target, true, &error))
    {
        problem = "cannot create the folder " + m_target + ": " + error;
        return false;
    }
    const std::string point = m_kind + "-moved";
    // A folder the target does not have moves in whole, by one rename, with all it holds.
    std::string movedFolder;
    for (const Staged& entry : entries)
    {
        if (!movedFolder.empty() && host::NSFileManager::isPathInside(entry.relative, movedFolder))
        {
            continue;
        }
        const std::string place = m_target + "/" + entry.relative;
        const std::string staged = m_path + "/" + entry.relative;
        if (entry.isFolder())
        {
            // A folder the target has is checked to be one; it takes the files one by one.
            struct stat info
            {};
            if (::lstat(place.c_str(), &info) == 0)
            {
                continue;
            }
            if (errno != ENOENT || !files()->renameItem(staged, place))
            {
                problem =
                    "cannot move the folder " + entry.relative + " in: " + std::strerror(errno);
                return false;
            }
            movedFolder = entry.relative;
            receivers.insert(parentOf(place));
            UpdaterHaltPoint::pass(point);
            continue;
        }
        // The rest stays staged: its journal finishes it at the next start.
        if (!files()->renameItem(staged, place))
        {
            problem = "cannot move " + entry.relative + " in: " + std::strerror(errno);
            return false;
        }
        receivers.insert(parentOf(place));
        UpdaterHaltPoint::pass(point);
    }
    return true;
}

bool ArchiveStaging::writeJournal(const std::optional<std::string>& version,
                                  std::string& problem) const
{
    const std::string documents = documentsFolder();
    if (!host::NSFileManager::isPathInside(m_target, documents))
    {
        problem = "the target " + m_target + " is not inside the documents folder";
        return false;
    }
    Json::Value journal(Json::objectValue);
    journal[kJournalStaging] = m_name;
    journal[kJournalTarget] = m_target == documents ? "" : m_target.substr(documents.size() + 1);
    if (version)
    {
        journal[kJournalVersion] = *version;
    }
    std::string error;
    if (!files()->createDirectoryAtPath(stagingAreaPath(), true, &error) ||
        !files()->writeFileAtomically(
            journalPath(), host::NSJSONSerialization::dataWithJSONObject(journal), 0644, &error))
    {
        problem = "cannot write the journal of the moves: " + error;
        return false;
    }
    return true;
}

bool ArchiveStaging::moveIn(std::string& problem)
{
    return moveStaged(false, std::nullopt, problem);
}

bool ArchiveStaging::moveInVersion(const std::optional<std::string>& version, std::string& problem)
{
    return moveStaged(true, version, problem);
}

bool ArchiveStaging::moveStaged(bool journaled, const std::optional<std::string>& version,
                                std::string& problem)
{
    std::lock_guard<std::mutex> lock(stagingLock());
    m_diskFailed = false;
    std::vector<Staged> entries;
    const bool moved = stagedEntries(entries, problem) &&
                       (problem = problemWithMoving(entries)).empty() &&
                       flushBeforeTheMoves(journaled, version, problem) &&
                       moveAndRecord(entries, version, problem);
    if (moved && journaled && !files()->removeFile(journalPath()))
    {
        // Harmless: the next start finds nothing left to move and records the version again.
        base::Log::write("updater: cannot remove the journal " + journalPath() + ": " +
                         std::strerror(errno));
    }
    // A journal that names the moves keeps their staging for the next start.
    if (moved || !m_journalWritten)
    {
        discard();
    }
    return moved;
}

bool ArchiveStaging::flushBeforeTheMoves(bool journaled, const std::optional<std::string>& version,
                                         std::string& problem)
{
    // The staged bytes go to the disk before anything says they are in place: the journal, or
    // the caller's markers once this answers.
    if (!files()->synchronizeFileSystem(documentsFolder()))
    {
        return diskFailure(problem,
                           std::string("cannot flush the staged files: ") + std::strerror(errno));
    }
    if (journaled)
    {
        if (!writeJournal(version, problem))
        {
            return diskFailure();
        }
        m_journalWritten = true;
        UpdaterHaltPoint::pass("journal-written");
    }
    return true;
}

bool ArchiveStaging::moveAndRecord(const std::vector<Staged>& entries,
                                   const std::optional<std::string>& version, std::string& problem)
{
    // Past the check a move fails only when the disk does; a journal then stays, and the next
    // start tries the rest again.
    std::set<std::string> receivers;
    if (!moveEntries(entries, receivers, problem))
    {
        return diskFailure();
    }
    for (const std::string& folder : receivers)
    {
        if (!files()->synchronizeDirectory(folder))
        {
            return diskFailure(problem,
                               "cannot flush the folder " + folder + ": " + std::strerror(errno));
        }
    }
    if (version)
    {
        if (!recordVersion(*version))
        {
            return diskFailure(problem, "the version " + *version + " cannot be recorded");
        }
        UpdaterHaltPoint::pass("version-recorded");
    }
    return true;
}

void ArchiveStaging::discard()
{
    removeQuietly(m_path);
    // The area goes with its last staging, so a normal start finds nothing to recover.
    std::error_code code;
    fs::remove(stagingAreaPath(), code);
}
