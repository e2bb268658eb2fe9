/*
 * Keeps one process-wide set of downloaded paths behind a mutex; removal matches the exact string
 * that was noted.
 */
#include "updater/DownloadedFiles.h"

#include "base/Log.h"
#include "host/foundation/NSFileManager.h"

#include <mutex>
#include <set>
#include <sys/stat.h>

namespace {

std::mutex s_downloadsMutex;
std::set<std::string> s_downloads;

} // namespace

void DownloadedFiles::noteDownloadFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_downloadsMutex);
    s_downloads.insert(path);
}

bool DownloadedFiles::removeDownloadFile(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(s_downloadsMutex);
        // The entry goes before the file is checked, so a second call answers false even if this
        // one deleted nothing.
        if (s_downloads.erase(path) == 0)
        {
            base::Log::write("updater: " + path + " was not downloaded here; it stays");
            return false;
        }
    }
    struct stat info
    {};
    // lstat does not follow links, so a symbolic link is refused.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        return false;
    }
    return host::NSFileManager::defaultManager()->removeItemAtPath(path);
}
