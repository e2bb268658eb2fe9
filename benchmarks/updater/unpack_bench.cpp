// Unpacking speed of resource archives: the same archives unpacked straight into their folder
// (the earlier way), staged and then moved in (the updater's way: a downloaded version staged
// one archive after another, the package's archives as one job per archive on the global
// queue), and by Debian's "unzip -o", the yardstick. Prints one line per way (the best of a
// few runs), each with its ratio to unzip's time (the goal: staged at or below 1.0), and
// checks that every way left the same files as unzip. Takes some seconds and a few tens of MB
// of disk in the system's temporary folder, which it removes.

#include "updater/ArchiveStaging.h"
#include "updater/ResourceArchive.h"

#include "host/device/CredentialStore.h"
#include "host/foundation/DispatchGroup.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/NSFileManager.h"
#include "tools/ZipWriter.h"

#include "base/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int kArchives = 4;
const int kEntriesPerArchive = 200;
const std::size_t kEntryBytes = 32 * 1024;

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

const int kRuns = 3;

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

// The best of a few runs of `unpack` into a fresh `target` (or one that `prepare` filled
// first, untimed), in seconds.
double bestTime(const fs::path& target, const std::function<void()>& unpack,
                const std::function<void()>& prepare = nullptr)
{
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run)
    {
        fs::remove_all(target);
        if (prepare)
        {
            prepare();
        }
        const double start = base::Clock::now();
        unpack();
        best = std::min(best, base::Clock::now() - start);
    }
    return best;
}

void report(const char* way, double seconds, double unzipSeconds, bool same)
{
    std::printf("%-44s %7.1f MB/s  %.3f s  %.2f x unzip's time%s\n", way,
                unpackedMegabytes() / seconds, seconds, seconds / unzipSeconds,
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
    staging.moveInVersion(std::nullopt, problem);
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

void unzipAll(const std::vector<std::string>& archives, const std::string& target)
{
    for (const std::string& archive : archives)
    {
        const std::string command = "unzip -o -q '" + archive + "' -d '" + target + "'";
        if (std::system(command.c_str()) != 0)
        {
            std::fprintf(stderr, "unpack_bench: %s failed\n", command.c_str());
        }
    }
}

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

    struct Way
    {
        const char* name;
        void (*unpack)(const std::vector<std::string>&, const std::string&);
        const char* folder;
        // The target holds the files already, as when an update replaces them.
        bool over = false;
    };
    // unzip first, into an empty folder and over the files: its times and its files are what
    // the others are held against.
    const Way ways[] = {
        {"unzip -o, one after another", unzipAll, "unzip"},
        {"unzip -o over the files it replaces", unzipAll, "unzip-over", true},
        {"earlier: straight in, one after another", unpackStraight, "Documents/straight"},
        {"earlier: straight in, one job per archive", unpackStraightInJobs, "Documents/jobs"},
        {"staged version, then moved in", stageVersion, "Documents/staged"},
        {"staged, one job per archive, then moved in", stageInJobs, "Documents/staged-jobs"},
        {"earlier: straight over the files it replaces", unpackStraight, "Documents/straight-over",
         true},
        {"staged version over the files it replaces", stageVersion, "Documents/staged-over", true},
    };
    std::printf("%d archives of %d entries, %.1f MB unpacked; the best of %d runs each; the ratio "
                "to unzip's time into the same kind of folder (goal for staged: at most 1.0)\n",
                kArchives, kEntriesPerArchive, unpackedMegabytes(), kRuns);
    double unzipSeconds[2] = {0, 0};
    std::map<std::string, std::string> reference;
    bool allSame = true;
    for (const Way& way : ways)
    {
        const fs::path target = root / way.folder;
        const double seconds = bestTime(
            target, [&]() { way.unpack(archives, target.string()); },
            [&]() {
                if (way.over)
                {
                    unpackStraight(archives, target.string());
                }
            });
        if (way.unpack == unzipAll)
        {
            unzipSeconds[way.over] = seconds;
            reference = filesBelow(target);
        }
        const bool same = filesBelow(target) == reference;
        allSame = allSame && same;
        report(way.name, seconds, unzipSeconds[way.over], same);
    }

    host::GlobalQueue::purge();
    fs::remove_all(root);
    return allSame ? 0 : 1;
}
