/*
 * Wraps the file system in two layers. Small primitives such as openFileForWriting(), renameItem()
 * and listDirectory() each make a system call or a short series of them and leave the reason for a
 * failure in errno. The larger operations combine them, as writeFileAtomically() does, and turn
 * errno into a message, so cleanup between the two must not disturb it. Apart from the manager
 * objects, the shared state is the documents folder, which has its own mutex, and an atomic
 * pointer to an installed manager.
 */
#include "host/foundation/NSFileManager.h"

#include "base/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {

namespace {
std::mutex s_documentsMutex;
std::string s_documents;
std::atomic<NSFileManager*> s_installedManager{nullptr};

void setError(std::string* error, const std::string& message)
{
    // Callers that do not want the text pass null.
    if (error)
    {
        *error = message;
    }
}

// Runs the flush on the folder opened for reading; errno stays the flush's own on failure.
bool flushOpenedFolder(const std::string& path, int (*flush)(int))
{
    // O_DIRECTORY makes the open fail on anything but a folder.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    const bool flushed = flush(fd) == 0;
    // close() may overwrite errno, and callers report the flush's error from it.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return flushed;
}
} // namespace

NSFileManager* NSFileManager::defaultManager()
{
    static NSFileManager s_manager;
    // The acquire here pairs with the release in setDefaultManager(): a thread that sees the new
    // pointer also sees the object as it was set up before being installed.
    NSFileManager* installed = s_installedManager.load(std::memory_order_acquire);
    return installed ? installed : &s_manager;
}

void NSFileManager::setDefaultManager(NSFileManager* manager)
{
    // Only the pointer is kept and nothing here deletes it, so the manager must outlive its use.
    // Null brings back the built-in one.
    s_installedManager.store(manager, std::memory_order_release);
}

bool NSFileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) const
{
    std::error_code code;
    // Follows links, so a link whose target is missing counts as absent, as does a path whose
    // status cannot be read.
    fs::file_status status = fs::status(path, code);
    bool exists = !code && fs::exists(status);
    if (isDirectory)
    {
        *isDirectory = exists && fs::is_directory(status);
    }
    return exists;
}

bool NSFileManager::isDirectoryAtPath(const std::string& path) const
{
    bool isDirectory = false;
    return fileExistsAtPath(path, &isDirectory) && isDirectory;
}

bool NSFileManager::removeItemAtPath(const std::string& path, std::string* error) const
{
    std::error_code code;
    // Looks at the link itself, so a dangling link can be removed too. An empty path is refused
    // before anything is touched.
    if (path.empty() || !fs::exists(fs::symlink_status(path, code)))
    {
        setError(error, "no such file: " + path);
        return false;
    }
    // Takes a folder with all its contents; a link is removed without touching its target.
    fs::remove_all(path, code);
    if (code)
    {
        setError(error, code.message());
        return false;
    }
    return true;
}

bool NSFileManager::createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                                          std::string* error) const
{
    if (isDirectoryAtPath(path))
    {
        return true;
    }
    if (withIntermediateDirectories)
    {
        const std::size_t slash = path.find_last_of('/');
        const std::string parent =
            slash == std::string::npos || slash == 0 ? "" : path.substr(0, slash);
        // Parents are made first, by recursion: for "a/b/c" the calls go down to "a", then create
        // "a", "a/b" and "a/b/c". A path directly below "/" has no parent to create.
        if (!parent.empty() && !createDirectoryAtPath(parent, true, error))
        {
            return false;
        }
    }
    // EEXIST is fine when a folder is there: someone else may have created it since the check
    // above, or a path such as "a/b/" was already made as its own parent.
    if (!createDirectory(path, 0755) && !(errno == EEXIST && isDirectoryAtPath(path)))
    {
        setError(error, errno == EEXIST ? "not a folder: " + path : std::strerror(errno));
        return false;
    }
    return true;
}

bool NSFileManager::moveItemAtPath(const std::string& from, const std::string& to,
                                   std::string* error) const
{
    std::error_code code;
    // Replaces an existing file at the destination, and fails when the two paths lie on different
    // file systems.
    fs::rename(from, to, code);
    if (code)
    {
        setError(error, code.message());
        return false;
    }
    return true;
}

bool NSFileManager::keepItemAsideAtPath(const std::string& path, const std::string& suffix,
                                        std::string* aside, std::string* error) const
{
    std::string target = path + suffix;
    // Looks for a free name so that earlier copies survive: with suffix ".bad", "save" goes to
    // "save.bad", then "save.bad.1", then "save.bad.2".
    for (int n = 1; fileExistsAtPath(target); ++n)
    {
        target = path + suffix + "." + std::to_string(n);
    }
    if (aside)
    {
        *aside = target;
    }
    return moveItemAtPath(path, target, error);
}

long long NSFileManager::fileSizeAtPath(const std::string& path) const
{
    std::error_code code;
    if (!fs::is_regular_file(path, code))
    {
        // -1 keeps a missing item or a folder apart from an empty file, whose size is 0.
        return -1;
    }
    auto size = fs::file_size(path, code);
    return code ? -1 : static_cast<long long>(size);
}

std::vector<std::string> NSFileManager::contentsOfDirectoryAtPath(const std::string& path) const
{
    std::vector<std::string> names;
    std::error_code code;
    for (fs::directory_iterator it(path, code), end; !code && it != end; it.increment(code))
    {
        names.push_back(it->path().filename().string());
    }
    // The system lists a folder in no fixed order; NSBundle relies on this sort for its resource
    // lists. A folder that cannot be opened gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

bool NSFileManager::contentsAtPath(const std::string& path, std::string& data) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::ostringstream buffer;
    // For an empty file this sets the fail bit on buffer, not on in, so the result is still true
    // with empty data.
    buffer << in.rdbuf();
    if (in.bad())
    {
        return false;
    }
    data = buffer.str();
    return true;
}

bool NSFileManager::writeFileAtomically(const std::string& path, const std::string& data,
                                        unsigned mode, std::string* error) const
{
    // The temporary file lies beside the target because rename() works only within one file
    // system. Readers of the path see either the old contents or the complete new ones.
    const std::string temporary = path + ".tmp-" + std::to_string(static_cast<long>(getpid()));
    int fd = openFileForWriting(temporary, mode);
    if (fd < 0)
    {
        setError(error, std::strerror(errno));
        return false;
    }
    // The umask must not widen or narrow what the caller asked for (a private file stays private).
    ::fchmod(fd, mode);
    const char* cursor = data.data();
    std::size_t left = data.size();
    bool ok = true;
    while (ok && left > 0)
    {
        // A write may take only part of the data: if 4 of 10 bytes are written, the cursor moves
        // by 4 and 6 are left. An interrupted call is repeated; a zero result counts as failure,
        // so the loop cannot spin.
        const long long written = writeToFile(fd, cursor, left);
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        ok = written > 0;
        if (ok)
        {
            cursor += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    ok = ok && synchronizeFile(fd);
    // Saved at once, since closing the file may change errno.
    std::string message = ok ? "" : std::strerror(errno);
    // closeFile() stands first so that the descriptor is closed after a failure too; its own error
    // counts only when nothing failed earlier.
    if (!closeFile(fd) && ok)
    {
        ok = false;
        message = std::strerror(errno);
    }
    if (ok && !renameItem(temporary, path))
    {
        ok = false;
        message = std::strerror(errno);
    }
    if (!ok)
    {
        // On this path the target has not been replaced, so only the temporary file needs
        // removing.
        removeFile(temporary);
        setError(error, message);
        return false;
    }
    // The rename is a change of the folder: only its own flush keeps it through a power cut.
    const std::size_t slash = path.rfind('/');
    // The folder of "a" is ".", of "/a" it is "/", and of "/d/a" it is "/d".
    if (!synchronizeDirectory(slash == std::string::npos ? "."
                              : slash == 0               ? "/"
                                                         : path.substr(0, slash)))
    {
        // The new file is already in place here: this failure means the rename may not survive a
        // power cut, not that the old contents are still there.
        setError(error, std::string("cannot flush the folder: ") + std::strerror(errno));
        return false;
    }
    return true;
}

bool NSFileManager::enumerateDirectoryAtPath(const std::string& path,
                                             std::vector<DirectoryEntry>& entries,
                                             std::string* error) const
{
    entries.clear();
    return enumerateBelow(path, "", entries, error);
}

bool NSFileManager::enumerateBelow(const std::string& root, const std::string& relative,
                                   std::vector<DirectoryEntry>& entries, std::string* error) const
{
    const std::string folder = relative.empty() ? root : joinPath(root, relative);
    // A separate list is needed because listDirectory() clears the one it is given, which would
    // wipe the entries gathered so far.
    std::vector<DirectoryEntry> names;
    if (!listDirectory(folder, names))
    {
        setError(error, "cannot read the folder " + folder + ": " + std::strerror(errno));
        return false;
    }
    std::sort(names.begin(), names.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    for (DirectoryEntry& entry : names)
    {
        if (!relative.empty())
        {
            // Names become relative to the root, and a folder comes right before its contents:
            // folder "a" holding "b", next to file "c", gives "a", "a/b", "c".
            entry.name = relative + "/" + entry.name;
        }
        entries.push_back(entry);
        // Links are reported as links and not entered, so a link pointing back up the tree cannot
        // make this recursion endless.
        if (entry.kind == DirectoryEntry::Kind::Folder &&
            !enumerateBelow(root, entry.name, entries, error))
        {
            return false;
        }
    }
    return true;
}

int NSFileManager::openFileForWriting(const std::string& path, unsigned mode) const
{
    // Empties an existing file. The mode applies only to a newly created file and is cut by the
    // umask, which is why writeFileAtomically() sets it again afterwards.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
}

int NSFileManager::createUniqueFile(std::string& pathTemplate) const
{
    // The template must end in "XXXXXX"; the call overwrites those characters in place, so
    // pathTemplate then holds the name of the file created.
    return ::mkostemp(&pathTemplate[0], O_CLOEXEC);
}

long long NSFileManager::writeToFile(int fd, const char* bytes, std::size_t count) const
{
    return ::write(fd, bytes, count);
}

bool NSFileManager::synchronizeFile(int fd) const
{
    return ::fsync(fd) == 0;
}

bool NSFileManager::closeFile(int fd) const
{
    return ::close(fd) == 0;
}

bool NSFileManager::renameItem(const std::string& from, const std::string& to) const
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool NSFileManager::createDirectory(const std::string& path, unsigned mode) const
{
    return ::mkdir(path.c_str(), mode) == 0;
}

bool NSFileManager::removeFile(const std::string& path) const
{
    // Unlinks files and links; a folder makes it fail.
    return ::unlink(path.c_str()) == 0;
}

bool NSFileManager::synchronizeDirectory(const std::string& path) const
{
    return flushOpenedFolder(path, ::fsync);
}

bool NSFileManager::synchronizeFileSystem(const std::string& path) const
{
    // Flushes the whole file system that holds the folder, where synchronizeDirectory() flushes
    // the folder alone.
    return flushOpenedFolder(path, ::syncfs);
}

bool NSFileManager::listDirectory(const std::string& path,
                                  std::vector<DirectoryEntry>& entries) const
{
    entries.clear();
    DIR* folder = ::opendir(path.c_str());
    if (!folder)
    {
        return false;
    }
    // The descriptor belongs to the DIR, and closedir() closes it.
    const int fd = ::dirfd(folder);
    bool sound = true;
    for (;;)
    {
        // readdir() returns null both at the end and on an error; only an errno cleared beforehand
        // tells the two apart.
        errno = 0;
        const dirent* item = ::readdir(folder);
        if (!item)
        {
            sound = errno == 0;
            break;
        }
        const std::string name = item->d_name;
        if (name == "." || name == "..")
        {
            continue;
        }
        struct stat info
        {};
        // Describes a link itself and not its target. An entry that cannot be examined, for
        // instance because it was just deleted, fails the whole listing.
        if (::fstatat(fd, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        {
            sound = false;
            break;
        }
        DirectoryEntry entry;
        entry.name = name;
        entry.kind = S_ISREG(info.st_mode)   ? DirectoryEntry::Kind::File
                     : S_ISDIR(info.st_mode) ? DirectoryEntry::Kind::Folder
                     : S_ISLNK(info.st_mode) ? DirectoryEntry::Kind::Link
                                             : DirectoryEntry::Kind::Other;
        entries.push_back(entry);
    }
    // closedir() may change errno, which enumerateBelow() puts into its message.
    const int saved = errno;
    ::closedir(folder);
    errno = saved;
    return sound;
}

std::string NSFileManager::userDataDirectory()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string root;
    // A relative XDG_DATA_HOME is ignored. With HOME set to "/home/u" the result is then
    // "/home/u/.local/share/gameclient".
    if (xdg && *xdg == '/')
    {
        root = xdg;
    }
    else
    {
        const char* home = std::getenv("HOME");
        root = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    return joinPath(root, "gameclient");
}

std::string NSFileManager::documentsDirectory()
{
    std::lock_guard<std::mutex> lock(s_documentsMutex);
    if (s_documents.empty())
    {
        s_documents = joinPath(userDataDirectory(), "Documents");
    }
    std::string error;
    // Runs on each call, so a folder deleted meanwhile comes back. The mutex is held throughout,
    // so creating the folder must not lead back into this method. On failure the path is returned
    // all the same.
    if (!defaultManager()->createDirectoryAtPath(s_documents, true, &error))
    {
        base::Log::write("host: cannot create the documents folder " + s_documents + ": " + error);
    }
    return s_documents;
}

void NSFileManager::setDocumentsDirectory(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_documentsMutex);
    // An empty path makes the next documentsDirectory() choose the default again.
    s_documents = path;
    while (s_documents.size() > 1 && s_documents.back() == '/')
    {
        s_documents.pop_back();
    }
}

std::string NSFileManager::normalisedPath(const std::string& path)
{
    std::error_code code;
    std::filesystem::path resolved =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, code), code);
    std::string text = code ? path : resolved.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
    {
        text.pop_back();
    }
    return text;
}

bool NSFileManager::isPathInside(const std::string& path, const std::string& folder)
{
    // The slash check stops "/data2/x" from passing as inside "/data". Only text is compared, so
    // both paths must be normalised beforehand and the folder must not end in a slash.
    return path == folder ||
           (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/');
}

std::string NSFileManager::joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
    {
        return name;
    }
    if (name.empty())
    {
        return folder;
    }
    if (folder.back() == '/')
    {
        // Drops one of two meeting slashes: "a/" and "/b" give "a/b".
        return name.front() == '/' ? folder + name.substr(1) : folder + name;
    }
    return name.front() == '/' ? folder + name : folder + "/" + name;
}

std::string NSFileManager::lastPathComponent(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
    {
        trimmed.pop_back();
    }
    std::size_t slash = trimmed.rfind('/');
    // "/a/b//" gives "b", and "/" alone gives empty text.
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

} // namespace host
