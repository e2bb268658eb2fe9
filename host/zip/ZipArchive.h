#ifndef HOST_ZIP_ZIPARCHIVE_H
#define HOST_ZIP_ZIPARCHIVE_H

#include <string>
#include <vector>

namespace host {

// Told about an unpacking as it goes, on the thread that unpacks.
class ZipArchiveDelegate
{
public:
    virtual ~ZipArchiveDelegate() = default;
    // Once for every entry, before it is written, with the entry's compressed size.
    virtual void unZipProcess(long long compressedBytes) {}
    // Why an entry was not written, or why the archive could not be read.
    virtual void errorMessage(const std::string& message) {}
};

// Reads zip archives (over minizip) and writes their entries below a folder. Archives come
// from outside, so an entry is written only inside its folder: names that are absolute, hold
// "..", a backslash or a drive prefix, links and other special files are refused; folders on
// the way must be real folders, not links; an entry is never written over a protected path
// (the caller's own store files); an entry larger than the size limit (the host setting
// "zip.maxEntryBytes", default 1 GiB) or larger than it declares is refused. Each file is
// written beside its place and renamed into it once complete and checked, so a damaged
// entry never leaves half a file. Its files are written through NSFileManager's system calls.
// One object per thread.
class ZipArchive
{
public:
    static constexpr long long kDefaultMaximumEntrySize = 1LL << 30;

    // What the last unzipFileTo did.
    struct Report
    {
        int written = 0;
        // Entries not written because a file was there and overwriting was off.
        int kept = 0;
        // One line per entry that was refused or failed, and for a damaged directory.
        std::vector<std::string> problems;
        // Among them, a write the disk refused (no space, an I/O error, a folder that cannot
        // be made): the archive itself may be sound, and another try may succeed.
        bool failedToWrite = false;
    };

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    void setDelegate(ZipArchiveDelegate* delegate) { m_delegate = delegate; }
    // Files, or folders with everything in them, that no entry may replace.
    void setProtectedPaths(const std::vector<std::string>& paths) { m_protected = paths; }
    void setMaximumEntrySize(long long bytes) { m_maximumEntrySize = bytes; }
    long long maximumEntrySize() const { return m_maximumEntrySize; }

    // False when the file is missing or is not a zip archive.
    bool unzipOpenFile(const std::string& path);
    // Writes every entry below `folder` (created when missing). True only when every entry
    // was written (or kept); otherwise the report says what went wrong, and the entries
    // that were sound are written all the same.
    bool unzipFileTo(const std::string& folder, bool overwrite);
    bool unzipCloseFile();
    bool isOpen() const { return m_zip != nullptr; }

    const Report& report() const { return m_report; }

    // Why an entry of this name may never be written, or "" when it may.
    static std::string refusalOfEntryName(const std::string& name);

private:
    struct Entry;

    bool readEntryInfo(Entry& entry);
    void unzipCurrentEntry(const std::string& root, const std::vector<std::string>& protectedPaths,
                           bool overwrite);
    bool writeCurrentEntry(const Entry& entry, const std::string& target, std::string& problem,
                           bool& diskFailed);
    void problem(const std::string& name, const std::string& reason);
    void failedToWrite(const std::string& name, const std::string& reason);

    void* m_zip = nullptr; // minizip's unzFile
    std::string m_path;
    ZipArchiveDelegate* m_delegate = nullptr;
    std::vector<std::string> m_protected;
    long long m_maximumEntrySize;
    Report m_report;
};

} // namespace host

#endif
