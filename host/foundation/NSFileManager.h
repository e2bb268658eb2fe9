#ifndef HOST_FOUNDATION_NSFILEMANAGER_H
#define HOST_FOUNDATION_NSFILEMANAGER_H

#include <string>
#include <vector>

namespace host {

// File operations of the shell, the updater and the SDK, and the application's writable
// documents folder. Failures come back as false (or -1) with a message in `error`; nothing
// here throws.
class NSFileManager
{
public:
    static NSFileManager* defaultManager();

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
    // Writes the bytes to a temporary file beside the target, flushes it to disk and renames
    // it over the target, so a reader sees the old content or the new, never a mix.
    // `mode` is the new file's permission bits.
    bool writeFileAtomically(const std::string& path, const std::string& data, unsigned mode = 0644,
                             std::string* error = nullptr) const;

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
};

} // namespace host

#endif
