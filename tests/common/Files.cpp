/*
 * Reads and writes whole files for tests, and mirrors a folder through symbolic links. Both
 * writeFile overloads go through writeRaw, and it and linkEntries record a GoogleTest failure
 * besides returning false. The readers record nothing, so an unreadable file looks like an empty
 * one.
 */
#include "common/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace gctest {

namespace {

bool writeRaw(const std::string& path, const char* data, size_t size)
{
    std::error_code ignored;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty())
    {
        // The error can be dropped because a folder that could not be made shows as a failed open
        // below.
        fs::create_directories(parent, ignored);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a write that fails only then is still caught by the check.
    out.close();
    if (!out)
    {
        ADD_FAILURE() << "cannot write " << path;
        return false;
    }
    return true;
}

} // namespace

bool writeFile(const std::string& path, const std::string& bytes)
{
    return writeRaw(path, bytes.data(), bytes.size());
}

bool writeFile(const std::string& path, const Bytes& bytes)
{
    return writeRaw(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes readBytes(const std::string& path)
{
    return bytesOf(readFile(path));
}

bool fileExists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::string textOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

bool linkEntries(const std::string& from, const std::string& to,
                 const std::vector<std::string>& except)
{
    std::error_code error;
    fs::create_directories(to, error);
    // If the folder cannot be opened the iterator is already at its end, and the error is reported
    // after the loop.
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
    {
        const std::string name = entry.path().filename().string();
        if (std::find(except.begin(), except.end(), name) == except.end())
        {
            // A relative link target is resolved from the link's own folder, so a relative `from`
            // must also hold good seen from `to`.
            fs::create_symlink(entry.path(), fs::path(to) / name, error);
        }
        if (error)
        {
            break;
        }
    }
    if (error)
    {
        ADD_FAILURE() << "cannot link the entries of " << from << " into " << to << ": "
                      << error.message();
        return false;
    }
    return true;
}

} // namespace gctest
