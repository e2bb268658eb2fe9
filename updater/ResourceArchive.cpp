/*
 * Unpacks one zip file into a folder, passing its progress to the given delegate, and answers
 * whether that worked.
 */
#include "updater/ResourceArchive.h"

#include "config/Constants.h"
#include "host/foundation/NSFileManager.h"
#include "host/zip/ZipArchive.h"

bool ResourceArchive::unZipPath(const std::string& zipPath, const std::string& folder,
                                host::ZipArchiveDelegate* delegate,
                                const std::vector<std::string>& alsoProtected, bool* diskFailed)
{
    bool isFolder = false;
    // The early returns leave `*diskFailed` untouched, so the caller must set it beforehand.
    if (!host::NSFileManager::defaultManager()->fileExistsAtPath(zipPath, &isFolder) || isFolder)
    {
        return false;
    }
    host::ZipArchive zip;
    zip.setDelegate(delegate);
    // The paths from Constants are protected in every call; the caller can add to them but not
    // take any away.
    std::vector<std::string> protectedPaths = Constants::storeFilePaths();
    protectedPaths.insert(protectedPaths.end(), alsoProtected.begin(), alsoProtected.end());
    zip.setProtectedPaths(protectedPaths);
    if (!zip.unzipOpenFile(zipPath))
    {
        return false;
    }
    const bool unpacked = zip.unzipFileTo(folder, true);
    zip.unzipCloseFile();
    if (diskFailed)
    {
        *diskFailed = zip.report().failedToWrite;
    }
    return unpacked;
}
