#ifndef TOOLS_ZIPWRITER_H
#define TOOLS_ZIPWRITER_H

#include <string>
#include <vector>

namespace tools {

// Writes the resource zip archives the updater unpacks (over minizip): deflated entries
// named relative to the archive's root, in the order given, all with one fixed date, so the
// same files always give the same bytes.
class ZipWriter
{
public:
    struct Entry
    {
        std::string name; // "/"-separated; a name ending in "/" is a folder
        std::string bytes;
    };

    static bool write(const std::string& archivePath, const std::vector<Entry>& entries,
                      std::string& error);
    // Every file below the folder, named relative to it, sorted by name.
    static bool writeFolder(const std::string& archivePath, const std::string& folder,
                            std::string& error);
};

} // namespace tools

#endif
