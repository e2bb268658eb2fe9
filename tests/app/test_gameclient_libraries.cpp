// The libraries the built gameclient names for loading before main. A library named there is
// loaded with everything it brings in every run, and every symbol lookup of the libraries
// loaded after it (the GL driver's, by the thousand) searches it first; those the program opens
// at their first use must not be named, and the C runtime, where most lookups end, comes first.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/ProgramRun.h"

namespace {

// The file names of the program's DT_NEEDED entries, in their order.
std::vector<std::string> neededLibraries()
{
    const gctest::ProgramRun run = gctest::runCommand(
        "readelf -d " + gctest::shellQuoted(gctest::builtProgram("gameclient")) + " 2>&1");
    EXPECT_EQ(0, run.exitCode) << run.output;
    std::vector<std::string> names;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t open = line.find("(NEEDED)");
        const size_t start = line.find('[', open);
        const size_t end = line.find(']', start);
        if (open != std::string::npos && start != std::string::npos && end != std::string::npos)
        {
            names.push_back(line.substr(start + 1, end - start - 1));
        }
    }
    return names;
}

TEST(GameclientLibraries, NamesNoneOfTheLibrariesItOpensAtTheirFirstUse)
{
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gameclient")))
        << "gameclient is not built";
    const std::vector<std::string> needed = neededLibraries();
    ASSERT_FALSE(needed.empty());
    const char* const openedWhenNeeded[] = {
        "libSDL2-2.0.so", "libSDL2_mixer", "libcurl",     "libsecret-1",   "libpng",
        "libjpeg",        "libtiff",       "libfreetype", "libfontconfig", "libxml2",
    };
    for (const std::string& name : needed)
    {
        for (const char* lazy : openedWhenNeeded)
        {
            EXPECT_NE(0u, name.rfind(lazy, 0)) << name << " is loaded before main";
        }
    }
    EXPECT_EQ("libc.so.6", needed.front());
}

} // namespace
