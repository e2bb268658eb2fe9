/*
 * Writes a zip archive from entries held in memory, or from a folder whose files are first read
 * into such entries. Both ways end in write(), which fills a temporary file and renames it to the
 * final name only once the archive is complete. The first failure stops the work and its reason is
 * the one reported.
 */
#include "tools/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tools {

namespace {

const int kBestCompression = 9;

bool addEntry(zipFile zip, const ZipWriter::Entry& entry, std::string& error)
{
    zip_fileinfo info{};
    // The fields left at 0 mean January and midnight, so each entry is dated 1 January 1980, where
    // zip dates begin.
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    const bool folder = !entry.name.empty() && entry.name.back() == '/';
    // Must be known before any data is written, as it reserves room for 64-bit sizes; 0xffffffff
    // is no longer usable as a plain 32-bit size.
    const int large = entry.bytes.size() >= 0xffffffffULL ? 1 : 0;
    if (zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                              folder ? 0 : Z_DEFLATED, folder ? 0 : kBestCompression,
                              large) != ZIP_OK)
    {
        error = "cannot add " + entry.name;
        return false;
    }
    std::size_t done = 0;
    while (done < entry.bytes.size())
    {
        // minizip takes a 32-bit length, so data goes in pieces of at most 1 GiB: 2.5 GiB takes
        // three calls. An empty entry takes none.
        const unsigned chunk =
            static_cast<unsigned>(std::min<std::size_t>(entry.bytes.size() - done, 1u << 30));
        if (zipWriteInFileInZip(zip, entry.bytes.data() + done, chunk) != ZIP_OK)
        {
            zipCloseFileInZip(zip);
            error = "cannot write " + entry.name;
            return false;
        }
        done += chunk;
    }
    if (zipCloseFileInZip(zip) != ZIP_OK)
    {
        error = "cannot finish " + entry.name;
        return false;
    }
    return true;
}

} // namespace

bool ZipWriter::write(const std::string& archivePath, const std::vector<Entry>& entries,
                      std::string& error)
{
    const std::string temporary = archivePath + ".writing";
    zipFile zip = zipOpen64(temporary.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
    {
        error = "cannot create " + archivePath;
        return false;
    }
    bool written = true;
    for (const Entry& entry : entries)
    {
        if (!addEntry(zip, entry, error))
        {
            written = false;
            break;
        }
    }
    // zipClose runs even after a failed entry, to release the file; testing written second keeps
    // the earlier error. It also writes the central directory, so the rename has to follow it.
    if (zipClose(zip, nullptr) != ZIP_OK && written)
    {
        error = "cannot finish " + archivePath;
        written = false;
    }
    if (written && std::rename(temporary.c_str(), archivePath.c_str()) != 0)
    {
        error = "cannot write " + archivePath;
        written = false;
    }
    if (!written)
    {
        std::remove(temporary.c_str());
    }
    return written;
}

bool ZipWriter::writeFolder(const std::string& archivePath, const std::string& folder,
                            std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    if (!fs::is_directory(folder, code))
    {
        error = folder + " is not a folder";
        return false;
    }
    std::vector<Entry> entries;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
         it.increment(code))
    {
        // Folders are passed over, so an empty one leaves no trace in the archive.
        if (!it->is_regular_file())
        {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Tests the input stream, not the output: copying an empty file sets the fail bit of bytes
        // only, and such a file is a valid entry.
        if (!in)
        {
            error = "cannot read " + it->path().string();
            return false;
        }
        entries.push_back({fs::relative(it->path(), folder).generic_string(), bytes.str()});
    }
    // A listing error also ends the loop, so this tells it from a normal end.
    if (code)
    {
        error = "cannot list " + folder + ": " + code.message();
        return false;
    }
    // Directory order is unspecified. Names compare by byte, so "B.png" precedes "a.png".
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return write(archivePath, entries, error);
}

} // namespace tools
