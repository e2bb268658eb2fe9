/*
 * Reads a whole file into memory or overwrites one through C stdio, with handles that close
 * themselves on every early return.
 */
#include "engine_changes/resource/ResourceFile.h"

#include <cstdio>
#include <memory>

namespace cocos2d {

namespace {
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;
} // namespace

unsigned char* ResourceFile::readAll(const std::string& path, unsigned long* size)
{
    *size = 0;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
    {
        return nullptr;
    }
    // The position at the end of the file is its length; the seek back to the start must come
    // before the read.
    const long length = std::ftell(file.get());
    if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
    {
        return nullptr;
    }
    std::unique_ptr<unsigned char[]> data(new unsigned char[length > 0 ? length : 1]);
    if (std::fread(data.get(), 1, static_cast<size_t>(length), file.get()) !=
        static_cast<size_t>(length))
    {
        // The array is still held by data, so a short read frees it.
        return nullptr;
    }
    *size = static_cast<unsigned long>(length);
    return data.release();
}

bool ResourceFile::writeAll(const std::string& path, const unsigned char* data, size_t size)
{
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        return false;
    }
    if (size > 0 && std::fwrite(data, 1, size, file.get()) != size)
    {
        return false;
    }
    // fclose flushes buffered bytes, so a failed write may show only here. release() keeps the
    // handle from closing the file twice.
    return std::fclose(file.release()) == 0;
}

} // namespace cocos2d
