// Unpacking speed of resource archives: the same archives unpacked one after another and as
// one job per archive on the global queue, as the updater unpacks the package's archives.
// Prints one line per way of unpacking; takes a few seconds and a few tens of MB of disk in
// the system's temporary folder, which it removes.

#include "updater/ResourceArchive.h"

#include "host/device/CredentialStore.h"
#include "host/foundation/DispatchGroup.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/NSFileManager.h"
#include "tools/ZipWriter.h"

#include "base/Clock.h"

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <string>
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

void report(const char* way, double seconds)
{
    std::printf("%-36s %8.1f MB/s unpacked   (%.3f s for %d archives)\n", way,
                unpackedMegabytes() / seconds, seconds, kArchives);
}

} // namespace

int main()
{
    const fs::path root =
        fs::temp_directory_path() / ("gc-unpack-bench-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // The store files the unpacking guards live in the scratch folder too.
    host::NSFileManager::setDocumentsDirectory((root / "Documents").string());
    host::CredentialStore::usePrivateFile((root / "keyring" / "credentials.json").string());
    const std::vector<std::string> archives = writeArchives(root.string());
    if (archives.empty())
    {
        return 1;
    }

    double start = base::Clock::now();
    for (const std::string& archive : archives)
    {
        ResourceArchive::unZipPath(archive, (root / "one-after-another").string());
    }
    report("one after another", base::Clock::now() - start);

    start = base::Clock::now();
    std::shared_ptr<host::DispatchGroup> group = host::DispatchGroup::create();
    const std::string target = (root / "one-job-per-archive").string();
    for (const std::string& archive : archives)
    {
        group->async(host::GlobalQueue::shared(),
                     [archive, target]() { ResourceArchive::unZipPath(archive, target); });
    }
    group->wait(600);
    report("one job per archive (global queue)", base::Clock::now() - start);

    host::GlobalQueue::purge();
    fs::remove_all(root);
    return 0;
}
