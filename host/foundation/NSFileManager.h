#ifndef HOST_FOUNDATION_NSFILEMANAGER_H
#define HOST_FOUNDATION_NSFILEMANAGER_H

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// File operations of the shell, the updater and the SDK, and the application's writable
// documents folder. Failures come back as false (or -1) with a message in `error`; nothing
// here throws.
//
// Whatever must reach the disk in a known order (the files the zip reader writes, the
// updater's moves, its journal, every file written atomically) goes through the system calls
// below, which answer as the calls themselves do: false or -1 with errno set. A manager of
// another kind put in place with setDefaultManager sees them all, in order, and may fail any
// of them as a full or failing disk would; that is how the order of a power-safe update is
// shown and its failures are staged.
class NSFileManager
{
public:
    static NSFileManager* defaultManager();
    // The manager every later call of defaultManager() hands out (null: the real one). The
    // caller keeps it alive while it is in place and swaps it only while no file work runs.
    static void setDefaultManager(NSFileManager* manager);

    virtual ~NSFileManager() = default;

    bool fileExistsAtPath(const std::string& path, bool* isDirectory = nullptr) const;
    bool isDirectoryAtPath(const std::string& path) const;
    // Removes a file, or a folder with everything in it. A missing path is a failure.
    bool removeItemAtPath(const std::string& path, std::string* error = nullptr) const;
    bool createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                               std::string* error = nullptr) const;
    bool moveItemAtPath(const std::string& from, const std::string& to,
                        std::string* error = nullptr) const;
    // Moves a file that cannot be used out of the way, to `path` + `suffix` (".damaged"), or
    // with ".1", ".2", ... appended when that name is taken, so nothing kept aside before is
    // replaced. The name it now has comes back in `aside`.
    bool keepItemAsideAtPath(const std::string& path, const std::string& suffix, std::string* aside,
                             std::string* error = nullptr) const;
    // Size in bytes of a regular file, -1 when there is none.
    long long fileSizeAtPath(const std::string& path) const;
    // Names (not paths) in the folder, sorted; empty when it cannot be read.
    std::vector<std::string> contentsOfDirectoryAtPath(const std::string& path) const;

    bool contentsAtPath(const std::string& path, std::string& data) const;
    // Writes the bytes to a temporary file beside the target, flushes it to disk, renames it
    // over the target and flushes the folder, so a reader sees the old content or the new,
    // never a mix, and once it answers true a power cut keeps the new. `mode` is the new
    // file's permission bits.
    bool writeFileAtomically(const std::string& path, const std::string& data, unsigned mode = 0644,
                             std::string* error = nullptr) const;

    // What a folder holds, as listDirectory and enumerateDirectoryAtPath give it.
    struct DirectoryEntry
    {
        enum class Kind {
            File,
            Folder,
            Link,
            // devices, pipes, sockets
            Other
        };
        // A name in listDirectory, a path relative to the walked folder in
        // enumerateDirectoryAtPath.
        std::string name;
        Kind kind = Kind::File;
    };
    // The folder and everything below it, each folder before what it holds and the names of a
    // folder in order; links are listed, not followed. False, with the reason, at the first
    // folder that cannot be read: a walk that stopped half-way must not pass for a whole one.
    bool enumerateDirectoryAtPath(const std::string& path, std::vector<DirectoryEntry>& entries,
                                  std::string* error = nullptr) const;

    // The system calls, each as its namesake: open(O_WRONLY | O_CREAT | O_TRUNC), mkstemp (the
    // template's XXXXXX become the name), write, fsync, close, rename, mkdir, unlink.
    virtual int openFileForWriting(const std::string& path, unsigned mode) const;
    virtual int createUniqueFile(std::string& pathTemplate) const;
    virtual long long writeToFile(int fd, const char* bytes, std::size_t count) const;
    virtual bool synchronizeFile(int fd) const;
    virtual bool closeFile(int fd) const;
    virtual bool renameItem(const std::string& from, const std::string& to) const;
    virtual bool createDirectory(const std::string& path, unsigned mode) const;
    virtual bool removeFile(const std::string& path) const;
    // fsync of the folder itself: the names created, renamed or removed in it are on disk.
    virtual bool synchronizeDirectory(const std::string& path) const;
    // syncfs: every written byte of the file system that holds the path is on disk.
    virtual bool synchronizeFileSystem(const std::string& path) const;
    // The names in one folder (without "." and ".."), unsorted, with their kinds (lstat).
    virtual bool listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries) const;

    // The writable documents folder: set by the program (--documents), else a folder under
    // the user's data directory. Created when first asked for.
    static std::string documentsDirectory();
    static void setDocumentsDirectory(const std::string& path);

    // The user's data directory ($XDG_DATA_HOME, else ~/.local/share) joined with "gameclient".
    static std::string userDataDirectory();

    static std::string joinPath(const std::string& folder, const std::string& name);
    static std::string lastPathComponent(const std::string& path);
    // The absolute path with its links resolved as far as they exist, without "." and ".."
    // steps or a trailing "/" (the path as given when it cannot be resolved).
    static std::string normalisedPath(const std::string& path);
    // Whether the normalised path is the normalised folder or lies below it.
    static bool isPathInside(const std::string& path, const std::string& folder);

private:
    bool enumerateBelow(const std::string& root, const std::string& relative,
                        std::vector<DirectoryEntry>& entries, std::string* error) const;
};

} // namespace host

#endif
