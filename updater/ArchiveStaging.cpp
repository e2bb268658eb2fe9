#include "updater/ArchiveStaging.h"

#include "updater/ResourceArchive.h"
#include "updater/UpdaterHaltPoint.h"

#include "config/Constants.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/zip/ZipArchive.h"

#include "base/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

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

std::string journalPath()
{
    return host::NSFileManager::joinPath(ArchiveStaging::stagingAreaPath(), kJournalFile);
}

// The path below the documents folder ("" for the folder itself), or the path itself when it
// lies elsewhere.
std::string relativeToDocuments(const std::string& path)
{
    const std::string documents = host::NSFileManager::normalisedPath(Constants::getDocumentPath());
    if (path == documents)
    {
        return "";
    }
    return host::NSFileManager::isPathInside(path, documents) ? path.substr(documents.size() + 1)
                                                              : path;
}

std::string fromDocuments(const std::string& relative)
{
    if (relative.empty())
    {
        return Constants::getDocumentPath();
    }
    return relative[0] == '/'
               ? relative
               : host::NSFileManager::joinPath(Constants::getDocumentPath(), relative);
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

} // namespace

std::string ArchiveStaging::stagingAreaPath()
{
    return host::NSFileManager::joinPath(Constants::getDocumentPath(), Constants::kStagingFolder);
}

void ArchiveStaging::recoverInterruptedUpdate()
{
    std::unique_lock<std::mutex> lock(stagingLock());
    if (livingStagings() > 0 || !fs::exists(fs::symlink_status(stagingAreaPath())))
    {
        return;
    }
    std::string bytes;
    Json::Value journal;
    if (host::NSFileManager::defaultManager()->contentsAtPath(journalPath(), bytes) &&
        host::NSJSONSerialization::JSONObjectWithData(bytes, journal) && journal.isObject() &&
        journal[kJournalStaging].isString() && journal[kJournalTarget].isString() &&
        isPlainName(journal[kJournalStaging].asString()))
    {
        const std::string name = journal[kJournalStaging].asString();
        std::optional<std::string> version;
        if (journal[kJournalVersion].isString())
        {
            version = journal[kJournalVersion].asString();
        }
        lock.unlock();
        const bool finished =
            finishMoves(name, fromDocuments(journal[kJournalTarget].asString()), version);
        lock.lock();
        // Moves that fail again are tried again at the next start, their journal kept.
        if (!finished || livingStagings() > 0)
        {
            return;
        }
    }
    else
    {
        base::Log::write("updater: the staging folder of an interrupted unpacking is removed");
    }
    removeQuietly(stagingAreaPath());
}

bool ArchiveStaging::finishMoves(const std::string& name, const std::string& target,
                                 const std::optional<std::string>& version)
{
    ArchiveStaging staging("recovered", name, target);
    std::string problem;
    // Every file was checked before the journal was written; what moved already is no longer
    // staged, so the moves take up where they stopped.
    if (!staging.moveEntries(staging.stagedEntries(), problem))
    {
        base::Log::write("updater: the interrupted moves cannot be finished: " + problem);
        return false;
    }
    if (version)
    {
        Constants::setAppVersion(*version);
    }
    base::Log::write("updater: the interrupted moves of " +
                     (version ? "version " + *version : name) + " are finished");
    return true;
}

ArchiveStaging::ArchiveStaging(const std::string& kind, const std::string& name,
                               const std::string& target)
    : m_kind(kind)
    , m_name(name)
    , m_path(host::NSFileManager::normalisedPath(
          host::NSFileManager::joinPath(stagingAreaPath(), name)))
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
    StagingDelegate hearing(delegate, m_kind + "-staged");
    if (ResourceArchive::unZipPath(zipPath, m_path, &hearing, protectedInStaging()))
    {
        return true;
    }
    problem = host::NSFileManager::lastPathComponent(zipPath) + " did not unpack whole";
    return false;
}

std::vector<ArchiveStaging::Staged> ArchiveStaging::stagedEntries() const
{
    std::vector<Staged> entries;
    std::error_code code;
    // Folders come before what they hold.
    for (fs::recursive_directory_iterator it(m_path, code), end; !code && it != end;
         it.increment(code))
    {
        const fs::file_status status = it->symlink_status(code);
        if (code)
        {
            break;
        }
        entries.push_back(
            {it->path().string().substr(m_path.size() + 1), fs::is_directory(status)});
    }
    return entries;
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
            newFolder = entry.isFolder ? entry.relative : "";
            continue;
        }
        if (entry.isFolder && !S_ISDIR(info.st_mode))
        {
            return place + " is in the way of a folder and is not one";
        }
        if (!entry.isFolder && S_ISDIR(info.st_mode))
        {
            return "a folder is in the place of " + place;
        }
    }
    return "";
}

bool ArchiveStaging::moveEntries(const std::vector<Staged>& entries, std::string& problem) const
{
    std::error_code code;
    fs::create_directories(m_target, code);
    const std::string point = m_kind + "-moved";
    bool moved = true;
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
        if (entry.isFolder)
        {
            struct stat info
            {};
            if (::lstat(place.c_str(), &info) != 0 && errno == ENOENT &&
                ::rename(staged.c_str(), place.c_str()) == 0)
            {
                movedFolder = entry.relative;
                UpdaterHaltPoint::pass(point);
                continue;
            }
            if (::mkdir(place.c_str(), 0755) != 0 && errno != EEXIST)
            {
                problem = "cannot create the folder " + place + ": " + std::strerror(errno);
                moved = false;
            }
            continue;
        }
        if (::rename(staged.c_str(), place.c_str()) != 0)
        {
            problem = "cannot move " + entry.relative + " in: " + std::strerror(errno);
            moved = false;
            continue;
        }
        UpdaterHaltPoint::pass(point);
    }
    return moved;
}

bool ArchiveStaging::writeJournal(const std::optional<std::string>& version,
                                  std::string& problem) const
{
    Json::Value journal(Json::objectValue);
    journal[kJournalStaging] = m_name;
    journal[kJournalTarget] = relativeToDocuments(m_target);
    if (version)
    {
        journal[kJournalVersion] = *version;
    }
    std::string error;
    std::error_code code;
    fs::create_directories(stagingAreaPath(), code);
    if (!host::NSFileManager::defaultManager()->writeFileAtomically(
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
    const std::vector<Staged> entries = stagedEntries();
    problem = problemWithMoving(entries);
    if (!problem.empty())
    {
        discard();
        return false;
    }
    if (journaled)
    {
        if (!writeJournal(version, problem))
        {
            discard();
            return false;
        }
        UpdaterHaltPoint::pass("journal-written");
    }
    // Past the check a move fails only when the disk does; the journal then stays, and the
    // next start tries the rest again.
    if (!moveEntries(entries, problem))
    {
        return false;
    }
    if (version)
    {
        Constants::setAppVersion(*version);
        UpdaterHaltPoint::pass("version-recorded");
    }
    if (journaled)
    {
        ::unlink(journalPath().c_str());
    }
    discard();
    return true;
}

void ArchiveStaging::discard()
{
    removeQuietly(m_path);
    // The area goes with its last staging, so a normal start finds nothing to recover.
    std::error_code code;
    fs::remove(stagingAreaPath(), code);
}
