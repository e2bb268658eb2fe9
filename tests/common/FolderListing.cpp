/*
 * Reduces a folder tree to a map of relative paths and short descriptions, then searches or
 * compares such maps. Only listFolder touches the disk; the other two functions work on the
 * snapshots it returned. The map is sorted by path, so the difference reported first does not
 * depend on the order of the directory walk.
 */
#include "common/FolderListing.h"

#include "common/Files.h"

#include <zlib.h>

#include <filesystem>

namespace gctest {

namespace fs = std::filesystem;

FolderListing listFolder(const std::string& folder)
{
    FolderListing listing;
    std::error_code code;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
         it.increment(code))
    {
        const std::string relative = fs::relative(it->path(), folder, code).string();
        // The status is that of a link itself, so a link is listed as "?" whatever it points to.
        const fs::file_status status = it->symlink_status(code);
        if (fs::is_directory(status))
        {
            listing[relative] = "/";
        }
        else if (fs::is_regular_file(status))
        {
            const std::string bytes = readFile(it->path().string());
            const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()),
                                    static_cast<uInt>(bytes.size()));
            listing[relative] = std::to_string(bytes.size()) + " " + std::to_string(crc);
        }
        else
        {
            listing[relative] = "?";
        }
    }
    return listing;
}

std::vector<std::string> entriesNamedLike(const FolderListing& listing, const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& entry : listing)
    {
        // Only the last part counts: "a/log.txt" is found by "log" but not by "a".
        if (fs::path(entry.first).filename().string().find(text) != std::string::npos)
        {
            found.push_back(entry.first);
        }
    }
    return found;
}

std::string firstDifference(const FolderListing& expected, const FolderListing& actual)
{
    for (const auto& entry : expected)
    {
        auto found = actual.find(entry.first);
        if (found == actual.end())
        {
            return entry.first + " is missing";
        }
        if (found->second != entry.second)
        {
            return entry.first + " is " + found->second + ", not " + entry.second;
        }
    }
    // Shared paths were compared above, so only those absent from the expected listing are left to
    // find.
    for (const auto& entry : actual)
    {
        if (expected.find(entry.first) == expected.end())
        {
            return entry.first + " is there too";
        }
    }
    return "";
}

} // namespace gctest
