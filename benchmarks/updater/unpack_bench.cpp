// Unpacking speed of resource archives, flushed to disk as the updater does it: a downloaded
// version staged one archive after another and the package's archives as one job per archive,
// then moved in, with every staged byte flushed before the moves and the receiving folders
// after them (one syncfs of the file system, the updater's way; or an fsync of every staged
// file and folder as it is written, the other way a careful installer may go). The reference
// is Debian's "unzip -o" of the same archives followed by "sync" of the same files: of their
// file system ("sync -f") or of each file and folder ("sync FILE..."). Beside them the earlier
// figures: straight in and staged, nothing flushed, against "unzip -o" alone. Prints one line
// per way (the median of a few runs, each begun with nothing left to flush), each with its
// ratio to its reference (the goal: the flushed updater at or below 1.0 of unzip and sync),
// and checks that every way left the same files as unzip. Takes a minute or so and a few tens
// of MB of disk in the system's temporary folder, which it removes.

#include "updater/ArchiveStaging.h"
#include "updater/ResourceArchive.h"

#include "host/device/CredentialStore.h"
#include "host/foundation/DispatchGroup.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/NSFileManager.h"
#include "tools/ZipWriter.h"

#include "base/Clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int kArchives = 4;
const int kEntriesPerArchive = 200;
const std::size_t kEntryBytes = 32 * 1024;
const int kRuns = 5;

// Text that compresses about as well as scripts and descriptions do.
std::string entryBytes(int archive, int entry)
{
    std::string bytes;
    unsigned state = static_cast<unsigned>(archive * 7919 + entry * 104729 + 1);
    while (bytes.size() < kEntryBytes)
    {
        state = state * 1103515245u + 12345u;
        bytes += "local value" + std::to_string((state >> 16) % 977) + " = widget:create(" +
                 std::to_string(state % 31) + ")\n";
    }
    bytes.resize(kEntryBytes);
    return bytes;
}

std::vector<std::string> writeArchives(const std::string& folder)
{
    std::vector<std::string> paths;
    for (int a = 0; a < kArchives; ++a)
    {
        std::vector<tools::ZipWriter::Entry> entries;
        for (int e = 0; e < kEntriesPerArchive; ++e)
        {
            entries.push_back({"res" + std::to_string(a) + "/file" + std::to_string(e) + ".lua",
                               entryBytes(a, e)});
        }
        std::string error;
        const std::string path = folder + "/res" + std::to_string(a) + ".zip";
        if (!tools::ZipWriter::write(path, entries, error))
        {
            std::fprintf(stderr, "unpack_bench: %s\n", error.c_str());
            return {};
        }
        paths.push_back(path);
    }
    return paths;
}

double unpackedMegabytes()
{
    return static_cast<double>(kArchives) * kEntriesPerArchive * kEntryBytes / (1024.0 * 1024.0);
}

// The file layer with nothing flushed: the staged ways as they were before they flushed.
class UnflushedFiles : public host::NSFileManager
{
public:
    bool synchronizeFile(int) const override { return true; }
    bool synchronizeDirectory(const std::string&) const override { return true; }
    bool synchronizeFileSystem(const std::string&) const override { return true; }
};

// The other way to flush: every file fsynced as it is closed, and every folder that received
// a name fsynced where the updater flushes the file system, instead of the one syncfs.
class FlushingEachFile : public host::NSFileManager
{
public:
    bool closeFile(int fd) const override
    {
        const bool flushed = synchronizeFile(fd);
        return host::NSFileManager::closeFile(fd) && flushed;
    }
    bool createDirectory(const std::string& path, unsigned mode) const override
    {
        note(parentOf(path));
        return host::NSFileManager::createDirectory(path, mode);
    }
    bool renameItem(const std::string& from, const std::string& to) const override
    {
        note(parentOf(to));
        return host::NSFileManager::renameItem(from, to);
    }
    bool synchronizeFileSystem(const std::string&) const override
    {
        std::set<std::string> folders;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            folders.swap(m_folders);
        }
        for (const std::string& folder : folders)
        {
            if (fs::exists(folder) && !synchronizeDirectory(folder))
            {
                return false;
            }
        }
        return true;
    }

private:
    static std::string parentOf(const std::string& path)
    {
        return fs::path(path).parent_path().string();
    }
    void note(const std::string& folder) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_folders.insert(folder);
    }
    mutable std::mutex m_mutex;
    mutable std::set<std::string> m_folders;
};

// Every file below the folder with its bytes, to hold each way's result against unzip's.
std::map<std::string, std::string> filesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code code;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
         it.increment(code))
    {
        if (it->is_regular_file())
        {
            std::string bytes;
            host::NSFileManager::defaultManager()->contentsAtPath(it->path().string(), bytes);
            files[fs::relative(it->path(), folder).string()] = bytes;
        }
    }
    return files;
}

// The median of a few runs of `unpack` into a fresh `target` (or one that `prepare` filled
// first, untimed), in seconds. Every run begins with nothing left to flush, so that a flushing
// way pays for its own bytes only (and those other programs write meanwhile).
double medianTime(const fs::path& target, const std::function<void()>& unpack,
                  const std::function<void()>& prepare = nullptr)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run)
    {
        fs::remove_all(target);
        if (prepare)
        {
            prepare();
        }
        ::sync();
        const double start = base::Clock::now();
        unpack();
        times.push_back(base::Clock::now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* way, double seconds, const char* reference, double referenceSeconds,
            bool same)
{
    std::printf("%-50s %7.1f MB/s  %.3f s  %.2f x %s%s\n", way, unpackedMegabytes() / seconds,
                seconds, seconds / referenceSeconds, reference,
                same ? "" : "   DIFFERENT FILES THAN UNZIP");
}

void unpackStraight(const std::vector<std::string>& archives, const std::string& target)
{
    for (const std::string& archive : archives)
    {
        ResourceArchive::unZipPath(archive, target);
    }
}

void unpackStraightInJobs(const std::vector<std::string>& archives, const std::string& target)
{
    std::shared_ptr<host::DispatchGroup> group = host::DispatchGroup::create();
    for (const std::string& archive : archives)
    {
        group->async(host::GlobalQueue::shared(),
                     [archive, target]() { ResourceArchive::unZipPath(archive, target); });
    }
    group->wait(600);
}

// As a downloaded version goes in: every archive staged, then all moved in with a journal.
void stageVersion(const std::vector<std::string>& archives, const std::string& target)
{
    ArchiveStaging staging("bench", "version", target);
    std::string problem;
    for (const std::string& archive : archives)
    {
        staging.stage(archive, nullptr, problem);
    }
    if (!staging.moveInVersion(std::nullopt, problem))
    {
        std::fprintf(stderr, "unpack_bench: %s\n", problem.c_str());
    }
}

// As the package's archives go in: each staged by a job of its own, then moved in in order.
void stageInJobs(const std::vector<std::string>& archives, const std::string& target)
{
    std::vector<std::unique_ptr<ArchiveStaging>> stagings;
    std::shared_ptr<host::DispatchGroup> group = host::DispatchGroup::create();
    for (std::size_t i = 0; i < archives.size(); ++i)
    {
        stagings.push_back(
            std::make_unique<ArchiveStaging>("bench", "job-" + std::to_string(i), target));
        ArchiveStaging* staging = stagings.back().get();
        const std::string archive = archives[i];
        group->async(host::GlobalQueue::shared(), [staging, archive]() {
            std::string problem;
            staging->stage(archive, nullptr, problem);
        });
    }
    group->wait(600);
    for (const std::unique_ptr<ArchiveStaging>& staging : stagings)
    {
        std::string problem;
        staging->moveIn(problem);
    }
}

bool runShell(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
    {
        std::fprintf(stderr, "unpack_bench: %s failed\n", command.c_str());
        return false;
    }
    return true;
}

void unzipAll(const std::vector<std::string>& archives, const std::string& target)
{
    for (const std::string& archive : archives)
    {
        runShell("unzip -o -q '" + archive + "' -d '" + target + "'");
    }
}

void unzipAndSyncFileSystem(const std::vector<std::string>& archives, const std::string& target)
{
    unzipAll(archives, target);
    runShell("sync -f '" + target + "'");
}

void unzipAndSyncEachFile(const std::vector<std::string>& archives, const std::string& target)
{
    unzipAll(archives, target);
    runShell("find '" + target + "' -print0 | xargs -0 sync");
}

enum class Flush {
    // the file layer as it is
    AsTheUpdater,
    Nothing,
    EachFile
};

} // namespace

int main()
{
    const fs::path root =
        fs::temp_directory_path() / ("gc-unpack-bench-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // The store files the unpacking guards and the staging area live in the scratch folder too.
    const fs::path documents = root / "Documents";
    host::NSFileManager::setDocumentsDirectory(documents.string());
    host::CredentialStore::usePrivateFile((root / "keyring" / "credentials.json").string());
    const std::vector<std::string> archives = writeArchives(root.string());
    if (archives.empty() || std::system("unzip -v >/dev/null 2>&1") != 0)
    {
        std::fprintf(stderr, "unpack_bench: needs its archives and Debian's unzip\n");
        fs::remove_all(root);
        return 1;
    }
    UnflushedFiles unflushed;
    FlushingEachFile eachFile;

    struct Way
    {
        const char* name;
        void (*unpack)(const std::vector<std::string>&, const std::string&);
        const char* folder;
        // The target holds the files already, as when an update replaces them.
        bool over = false;
        Flush flush = Flush::AsTheUpdater;
        // The yardstick this way's time is, for itself and the ways after it.
        const char* measures = nullptr;
        // The yardstick this way is held against.
        const char* heldAgainst = "unzip";
    };
    const char* const kUnzip = "unzip";
    const char* const kUnzipOver = "unzip over";
    const char* const kSyncFileSystem = "unzip && sync -f";
    const char* const kSyncEachFile = "unzip && sync FILES";
    const char* const kSyncOver = "unzip over && sync -f";
    const Way ways[] = {
        {"unzip -o, one after another", unzipAll, "unzip", false, Flush::Nothing, kUnzip},
        {"unzip -o over the files it replaces", unzipAll, "unzip-over", true, Flush::Nothing,
         kUnzipOver, kUnzipOver},
        {"unzip -o && sync -f (their file system)", unzipAndSyncFileSystem, "unzip-syncfs", false,
         Flush::Nothing, kSyncFileSystem, kSyncFileSystem},
        {"unzip -o && sync FILES (each file and folder)", unzipAndSyncEachFile, "unzip-sync", false,
         Flush::Nothing, kSyncEachFile, kSyncEachFile},
        {"unzip -o over the files && sync -f", unzipAndSyncFileSystem, "unzip-over-syncfs", true,
         Flush::Nothing, kSyncOver, kSyncOver},
        {"staged version, flushed, moved in", stageVersion, "Documents/staged", false,
         Flush::AsTheUpdater, nullptr, kSyncFileSystem},
        {"staged version, moved in, fsync of each file", stageVersion, "Documents/staged-each",
         false, Flush::EachFile, nullptr, kSyncEachFile},
        {"staged, one job per archive, flushed, moved in", stageInJobs, "Documents/staged-jobs",
         false, Flush::AsTheUpdater, nullptr, kSyncFileSystem},
        {"staged version over the files, flushed", stageVersion, "Documents/staged-over", true,
         Flush::AsTheUpdater, nullptr, kSyncOver},
        {"earlier: straight in, one after another", unpackStraight, "Documents/straight", false,
         Flush::Nothing, nullptr, kUnzip},
        {"earlier: straight in, one job per archive", unpackStraightInJobs, "Documents/jobs", false,
         Flush::Nothing, nullptr, kUnzip},
        {"earlier: staged version, not flushed", stageVersion, "Documents/staged-unflushed", false,
         Flush::Nothing, nullptr, kUnzip},
        {"earlier: staged, one job per archive, not flushed", stageInJobs,
         "Documents/staged-jobs-unflushed", false, Flush::Nothing, nullptr, kUnzip},
        {"earlier: straight over the files it replaces", unpackStraight, "Documents/straight-over",
         true, Flush::Nothing, nullptr, kUnzipOver},
    };
    std::printf("%d archives of %d entries, %.1f MB unpacked; the median of %d runs each; the "
                "ratio to its reference, the same archives into the same kind of folder (goal "
                "for the flushed updater: at most 1.0 of unzip and sync)\n",
                kArchives, kEntriesPerArchive, unpackedMegabytes(), kRuns);
    std::map<std::string, double> yardsticks;
    std::map<std::string, std::string> unzipped;
    bool allSame = true;
    for (const Way& way : ways)
    {
        const fs::path target = root / way.folder;
        host::NSFileManager* files = nullptr;
        if (way.flush != Flush::AsTheUpdater)
        {
            files = way.flush == Flush::Nothing ? static_cast<host::NSFileManager*>(&unflushed)
                                                : &eachFile;
        }
        host::NSFileManager::setDefaultManager(files);
        const double seconds = medianTime(
            target, [&]() { way.unpack(archives, target.string()); },
            [&]() {
                if (way.over)
                {
                    unpackStraight(archives, target.string());
                }
            });
        host::NSFileManager::setDefaultManager(nullptr);
        if (way.measures)
        {
            yardsticks[way.measures] = seconds;
        }
        if (way.unpack == unzipAll && !way.over)
        {
            unzipped = filesBelow(target);
        }
        const bool same = filesBelow(target) == unzipped;
        allSame = allSame && same;
        report(way.name, seconds, way.heldAgainst, yardsticks[way.heldAgainst], same);
    }

    host::GlobalQueue::purge();
    fs::remove_all(root);
    return allSame ? 0 : 1;
}
