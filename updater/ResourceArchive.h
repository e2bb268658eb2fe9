#ifndef UPDATER_RESOURCEARCHIVE_H
#define UPDATER_RESOURCEARCHIVE_H

#include <string>
#include <vector>

namespace host {
class ZipArchiveDelegate;
}

// Unpacks one resource archive below a folder, overwriting what is there, with the host's
// zip reader: nothing lands outside the folder and nothing replaces the client's own store
// files (Constants::storeFilePaths), nor over the paths the caller protects besides.
class ResourceArchive
{
public:
    // True only when the archive opened and every entry was written; the delegate hears of
    // every entry before it is written. `diskFailed`, when given, tells whether a failure was
    // the disk's (a write or a folder it refused) rather than the archive's. Runs on the
    // calling thread.
    static bool unZipPath(const std::string& zipPath, const std::string& folder,
                          host::ZipArchiveDelegate* delegate = nullptr,
                          const std::vector<std::string>& alsoProtected = {},
                          bool* diskFailed = nullptr);
};

#endif
