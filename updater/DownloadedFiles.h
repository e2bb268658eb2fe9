#ifndef UPDATER_DOWNLOADEDFILES_H
#define UPDATER_DOWNLOADEDFILES_H

#include <string>

// The updater's record of the files it downloaded in this process. Only a file it downloaded
// may be deleted as a download, and only while it is a plain file: a path from a reply or a
// configuration can never make it delete anything else. Thread-safe.
class DownloadedFiles
{
public:
    static void noteDownloadFile(const std::string& path);
    // Deletes the noted plain file at `path` and forgets it; false (and nothing deleted) for
    // a path never noted, a folder or anything else that is not a plain file.
    static bool removeDownloadFile(const std::string& path);
};

#endif
