#ifndef TESTS_COMMON_SCRATCHFOLDER_H
#define TESTS_COMMON_SCRATCHFOLDER_H

#include <string>

namespace gctest {

// A fresh folder of its own under the system's temporary folder (TMPDIR), named
// "gc-<label>-XXXXXX", removed with everything in it when the object goes. Parallel test
// programs never share one.
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::string& label = "scratch");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }
    // The path of a file or folder inside (nothing is created).
    std::string file(const std::string& relative) const { return m_path + "/" + relative; }
    // A folder inside, created with its parents; returns its path.
    std::string folder(const std::string& relative) const;

private:
    std::string m_path;
};

// The scratch folder of the whole test program, made on first use and removed when the program
// exits: for helpers that hand out file paths without owning a folder themselves.
const ScratchFolder& programScratchFolder();

} // namespace gctest

#endif
