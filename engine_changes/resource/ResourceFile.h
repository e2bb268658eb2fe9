#ifndef ENGINE_CHANGES_RESOURCE_RESOURCEFILE_H
#define ENGINE_CHANGES_RESOURCE_RESOURCEFILE_H

#include <cstddef>
#include <string>

namespace cocos2d {

// Whole-file reads and writes on the local disk, in the buffer convention of the file layer:
// a read returns a new[] array that the caller owns. Used where no file layer is installed
// (the script loader's default source, the tools).
class ResourceFile
{
public:
    // Null when the file cannot be opened or read; *size is then 0. An empty file gives a
    // one-byte array with *size 0, so that success and failure stay apart.
    static unsigned char* readAll(const std::string& path, unsigned long* size);

    // Replaces the file with the bytes; false when it cannot be written completely.
    static bool writeAll(const std::string& path, const unsigned char* data, size_t size);
};

} // namespace cocos2d

#endif
