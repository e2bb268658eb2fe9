/*
 * Makes a uniquely named temporary folder, hands out paths inside it and deletes the tree on
 * destruction.
 */
#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace gctest {

ScratchFolder::ScratchFolder(const std::string& label)
{
    std::string pattern = (fs::temp_directory_path() / ("gc-" + label + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(&pattern[0]))
    {
        m_path = pattern;
    }
    else
    {
        // The path stays empty, which tells the destructor to remove nothing.
        ADD_FAILURE() << "cannot make a scratch folder " << pattern;
    }
}

ScratchFolder::~ScratchFolder()
{
    if (!m_path.empty())
    {
        // The error_code overload reports failures without throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
}

std::string ScratchFolder::folder(const std::string& relative) const
{
    const std::string path = file(relative);
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return path;
}

const ScratchFolder& programScratchFolder()
{
    static const ScratchFolder folder("program");
    return folder;
}

} // namespace gctest
