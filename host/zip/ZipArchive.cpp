/*
 * Unpacks the entries of one zip archive below a folder, treating what the archive says about
 * itself as claims to be checked. unzipOpenFile must succeed first; unzipFileTo then moves
 * minizip's cursor, held behind m_zip, from entry to entry, and the reading and writing methods
 * act on whichever entry it stands on. An entry passes tests of its name, kind, protected paths
 * and size before its bytes go through a temporary file. Trouble with one entry becomes a line in
 * m_report and the walk goes on, so the final result is whether that list stayed empty.
 */
#include "host/zip/ZipArchive.h"

#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSString.h"
#include "host/foundation/Settings.h"

#include "base/Log.h"

#include <unzip.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// Upper byte of an entry's "version made by" field; only with this value are the upper 16 bits of
// the external attributes read as a Unix mode.
const uLong kUnixMadeBy = 3;
const uLong kEncryptedFlag = 1;
// Bounds the name buffer in readEntryInfo; an entry with a longer name is reported as unreadable
// instead of written.
const std::size_t kLongestName = 4096;
const std::size_t kReadChunk = 64 * 1024;

// The entry's path parts, without the empty and "." ones a name may hold.
std::vector<std::string> componentsOf(const std::string& name)
{
    // "a//./b/" gives "a" and "b". A ".." is kept, as refusalOfEntryName looks for it in this
    // list.
    std::vector<std::string> parts;
    for (std::string& part : NSString::componentsSeparatedByString(name, "/"))
    {
        if (!part.empty() && part != ".")
        {
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

// Makes every folder of `parts` below root, refusing to go through anything but a real folder;
// `failedToWrite` tells a folder the disk would not make from one the archive has in the way.
bool makeFolders(const std::string& root, const std::vector<std::string>& parts, std::size_t count,
                 std::string& problem, bool& failedToWrite)
{
    std::string path = root;
    for (std::size_t i = 0; i < count; ++i)
    {
        path += "/" + parts[i];
        struct stat info
        {};
        // lstat looks at a link itself, so a link to a folder fails the S_ISDIR test below and
        // does not lead the entry out of root.
        if (::lstat(path.c_str(), &info) == 0)
        {
            if (!S_ISDIR(info.st_mode))
            {
                problem = path + " is in the way and is not a folder";
                return false;
            }
            continue;
        }
        if (!NSFileManager::defaultManager()->createDirectory(path, 0755) && errno != EEXIST)
        {
            problem = "cannot create the folder " + path + ": " + std::strerror(errno);
            failedToWrite = true;
            return false;
        }
    }
    return true;
}

} // namespace

struct ZipArchive::Entry
{
    std::string name;
    unz_file_info64 info{};
    bool isFolder = false;
};

ZipArchive::ZipArchive()
    : m_maximumEntrySize(static_cast<long long>(Settings::hostSettings()->numberForKey(
          Settings::kZipMaxEntryBytes, static_cast<double>(kDefaultMaximumEntrySize))))
{}

ZipArchive::~ZipArchive()
{
    unzipCloseFile();
}

bool ZipArchive::unzipOpenFile(const std::string& path)
{
    unzipCloseFile();
    m_report = Report();
    m_path = path;
    m_zip = unzOpen64(path.c_str());
    if (!m_zip)
    {
        problem(path, "is not a zip archive that can be read");
        return false;
    }
    return true;
}

bool ZipArchive::unzipCloseFile()
{
    if (!m_zip)
    {
        return false;
    }
    // The handle is dropped even when minizip reports an error, so a second call finds nothing to
    // close and returns false.
    bool closed = unzClose(static_cast<unzFile>(m_zip)) == UNZ_OK;
    m_zip = nullptr;
    return closed;
}

std::string ZipArchive::refusalOfEntryName(const std::string& name)
{
    // System calls stop at a NUL, so the name checked here and the path written would differ.
    if (name.find('\0') != std::string::npos)
    {
        return "its name holds a NUL byte";
    }
    if (name.find('\\') != std::string::npos)
    {
        return "its name holds a backslash";
    }
    if (!name.empty() && name[0] == '/')
    {
        return "its name is an absolute path";
    }
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
    {
        return "its name begins with a drive";
    }
    std::vector<std::string> parts = componentsOf(name);
    for (const std::string& part : parts)
    {
        // Only a whole part counts: "a..b" passes, while "a/../b" is refused even though it would
        // end inside the folder.
        if (part == "..")
        {
            return "its name climbs out of its folder";
        }
    }
    // Catches "", "." and "./". unzipCurrentEntry depends on it, as it takes the name's last
    // character and subtracts one from the number of parts.
    if (parts.empty())
    {
        return "it has no name";
    }
    return "";
}

bool ZipArchive::unzipFileTo(const std::string& folder, bool overwrite)
{
    m_report = Report();
    if (!m_zip)
    {
        problem(folder, "no archive is open");
        return false;
    }
    std::string trouble;
    if (!NSFileManager::defaultManager()->createDirectoryAtPath(folder, true, &trouble))
    {
        failedToWrite(folder, "cannot create the folder: " + trouble);
        return false;
    }
    const std::string root = NSFileManager::normalisedPath(folder);
    std::vector<std::string> protectedPaths;
    for (const std::string& path : m_protected)
    {
        protectedPaths.push_back(NSFileManager::normalisedPath(path));
    }

    unzFile zip = static_cast<unzFile>(m_zip);
    int status = unzGoToFirstFile(zip);
    while (status == UNZ_OK)
    {
        unzipCurrentEntry(root, protectedPaths, overwrite);
        status = unzGoToNextFile(zip);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE)
    {
        problem(m_path, "its directory is damaged");
    }
    return m_report.problems.empty();
}

// Reads the header twice: first without a buffer, to learn and bound the name's length, then with
// one of that length plus a terminator. The explicit length in assign keeps a NUL inside the name
// visible to refusalOfEntryName.
bool ZipArchive::readEntryInfo(Entry& entry)
{
    unzFile zip = static_cast<unzFile>(m_zip);
    if (unzGetCurrentFileInfo64(zip, &entry.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        entry.info.size_filename > kLongestName)
    {
        return false;
    }
    std::vector<char> name(entry.info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(zip, &entry.info, name.data(), name.size(), nullptr, 0, nullptr,
                                0) != UNZ_OK)
    {
        return false;
    }
    entry.name.assign(name.data(), entry.info.size_filename);
    return true;
}

void ZipArchive::unzipCurrentEntry(const std::string& root,
                                   const std::vector<std::string>& protectedPaths, bool overwrite)
{
    Entry entry;
    if (!readEntryInfo(entry))
    {
        problem(m_path, "an entry's header cannot be read");
        return;
    }
    // Told ahead of the tests, so refused and kept entries count towards the progress too.
    if (m_delegate)
    {
        m_delegate->unZipProcess(static_cast<long long>(entry.info.compressed_size));
    }
    std::string refusal = refusalOfEntryName(entry.name);
    if (!refusal.empty())
    {
        problem(entry.name, "refused: " + refusal);
        return;
    }
    // An external_fa of 0x81A40000 gives 0x81A4, octal 0100644: a regular file with mode 0644.
    // Entries made on other systems get 0, which passes the type tests below. Only the type bits
    // are used; writeCurrentEntry sets the permissions itself.
    const mode_t mode = (entry.info.version >> 8) == kUnixMadeBy
                            ? static_cast<mode_t>(entry.info.external_fa >> 16)
                            : 0;
    const mode_t type = mode & S_IFMT;
    if (type == S_IFLNK)
    {
        problem(entry.name, "refused: it is a link");
        return;
    }
    if (type != 0 && type != S_IFREG && type != S_IFDIR)
    {
        problem(entry.name, "refused: it is not a file or a folder");
        return;
    }
    if (entry.info.flag & kEncryptedFlag)
    {
        problem(entry.name, "refused: it is encrypted");
        return;
    }
    entry.isFolder = entry.name.back() == '/' || type == S_IFDIR;

    const std::vector<std::string> parts = componentsOf(entry.name);
    std::string target = root;
    for (const std::string& part : parts)
    {
        target += "/" + part;
    }
    // Done before makeFolders, so an entry refused here leaves no new folders behind.
    for (const std::string& path : protectedPaths)
    {
        if (NSFileManager::isPathInside(target, path))
        {
            problem(entry.name, "refused: it would replace " + path);
            return;
        }
    }
    std::string trouble;
    bool diskFailed = false;
    // For the file "a/b/c.txt" the first two parts are made; for the folder "a/b/" both are.
    if (!makeFolders(root, parts, entry.isFolder ? parts.size() : parts.size() - 1, trouble,
                     diskFailed))
    {
        diskFailed ? failedToWrite(entry.name, trouble) : problem(entry.name, trouble);
        return;
    }
    if (entry.isFolder)
    {
        return;
    }
    // Testing the declared size is enough, because writeCurrentEntry stops at the first chunk that
    // goes beyond it.
    if (entry.info.uncompressed_size > static_cast<ZPOS64_T>(m_maximumEntrySize))
    {
        problem(entry.name, "refused: it declares " + std::to_string(entry.info.uncompressed_size) +
                                " bytes, more than the limit of " +
                                std::to_string(m_maximumEntrySize));
        return;
    }
    struct stat existing
    {};
    if (::lstat(target.c_str(), &existing) == 0)
    {
        if (S_ISDIR(existing.st_mode))
        {
            problem(entry.name, "a folder is in its place");
            return;
        }
        if (!overwrite)
        {
            ++m_report.kept;
            return;
        }
    }
    if (!writeCurrentEntry(entry, target, trouble, diskFailed))
    {
        diskFailed ? failedToWrite(entry.name, trouble) : problem(entry.name, trouble);
        return;
    }
    ++m_report.written;
}

bool ZipArchive::writeCurrentEntry(const Entry& entry, const std::string& target,
                                   std::string& trouble, bool& diskFailed)
{
    NSFileManager* files = NSFileManager::defaultManager();
    unzFile zip = static_cast<unzFile>(m_zip);
    if (unzOpenCurrentFile(zip) != UNZ_OK)
    {
        trouble = "its data cannot be read";
        return false;
    }
    // The target "root/a/b.txt" gets the pattern "root/a/.b.txt.unzip-XXXXXX". In the same folder
    // it is on the same file system, which a rename needs.
    const std::size_t slash = target.rfind('/');
    std::string temporary =
        target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".unzip-XXXXXX";
    int fd = files->createUniqueFile(temporary);
    if (fd < 0)
    {
        unzCloseCurrentFile(zip);
        trouble = "cannot create " + temporary + ": " + std::strerror(errno);
        diskFailed = true;
        return false;
    }
    ::fchmod(fd, 0644);
    const ZPOS64_T declared = entry.info.uncompressed_size;
    ZPOS64_T total = 0;
    std::vector<char> buffer(kReadChunk);
    bool sound = true;
    // What the disk refused, as against what the archive holds.
    auto cannotWrite = [&](const char* what) {
        trouble = std::string(what) + std::strerror(errno);
        diskFailed = true;
        sound = false;
    };
    while (sound)
    {
        int count = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (count < 0)
        {
            trouble = "its data is damaged";
            sound = false;
            break;
        }
        if (count == 0)
        {
            break;
        }
        total += static_cast<ZPOS64_T>(count);
        // Tested before the chunk is written, so the file does not receive more than the declared
        // bytes.
        if (total > declared)
        {
            trouble = "it holds more bytes than it declares";
            sound = false;
            break;
        }
        // A write may take only part of the chunk; done moves on by what was taken. An interrupted
        // write is tried again, and one of zero bytes counts as a failure, as it would otherwise
        // repeat without end.
        for (int done = 0; done < count;)
        {
            const long long wrote = files->writeToFile(fd, buffer.data() + done,
                                                       static_cast<std::size_t>(count - done));
            if (wrote < 0 && errno == EINTR)
            {
                continue;
            }
            if (wrote <= 0)
            {
                cannotWrite("cannot write it: ");
                break;
            }
            done += static_cast<int>(wrote);
        }
    }
    // minizip compares the checksum when a fully read entry is closed, so the result matters only
    // if the loop reached the end of the data.
    int closed = unzCloseCurrentFile(zip);
    if (sound && closed == UNZ_CRCERROR)
    {
        trouble = "its checksum does not match";
        sound = false;
    }
    else if (sound && total != declared)
    {
        trouble = "it is shorter than it declares";
        sound = false;
    }
    // closeFile stands first in the condition so that the descriptor is closed for a failed entry
    // too; its own failure counts only if nothing went wrong earlier, which keeps the first reason
    // in trouble.
    if (!files->closeFile(fd) && sound)
    {
        cannotWrite("cannot write it: ");
    }
    if (sound && !files->renameItem(temporary, target))
    {
        cannotWrite("cannot move it into place: ");
    }
    if (!sound)
    {
        files->removeFile(temporary);
    }
    return sound;
}

void ZipArchive::failedToWrite(const std::string& name, const std::string& reason)
{
    m_report.failedToWrite = true;
    problem(name, reason);
}

void ZipArchive::problem(const std::string& name, const std::string& reason)
{
    std::string line = name + ": " + reason;
    m_report.problems.push_back(line);
    base::Log::write("zip: " + m_path + ": " + line);
    if (m_delegate)
    {
        m_delegate->errorMessage(line);
    }
}

} // namespace host
