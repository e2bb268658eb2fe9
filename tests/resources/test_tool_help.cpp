// Every tool answers --help (and -h) with its usage on standard output and exit code 0, and
// writes nothing; a bad command line still gets the usage on standard error and exit code 2.
#include "common/Files.h"
#include "common/FolderListing.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The arguments go into the shell command unquoted: "one two three" arrives as three arguments and
// "" as none.
struct Tool
{
    const char* name;
    const char* badArguments;
};

const Tool kTools[] = {
    {"gcresource", ""},         {"gcmap", "a.map"},  {"gcpictures", "one two three"},
    {"gcanimation", "samples"}, {"gcsdkbundle", ""}, {"gcservices", "--bogus"},
};

// The program run in the folder with the arguments; standard error goes to the file.
gctest::ProgramRun runIn(const gctest::ScratchFolder& folder, const std::string& program,
                         const std::string& arguments, const std::string& errors)
{
    // Changing into the folder makes files written under relative names land where the test looks.
    // A tool that hangs is ended after 60 seconds, and timeout's own exit code then fails the
    // check. The error redirection keeps the captured output to standard output alone.
    return gctest::runCommand("cd " + gctest::shellQuoted(folder.path()) + " && timeout 60 " +
                              gctest::shellQuoted(gctest::builtProgram(program)) + " " + arguments +
                              " 2>" + gctest::shellQuoted(errors));
}

TEST(ToolHelp, EveryToolAnswersHelpWithItsUsage)
{
    // The error file lives in a folder of its own, because the tool's working folder must still be
    // empty after the run.
    gctest::ScratchFolder logs("tool-help-logs");
    for (const Tool& tool : kTools)
    {
        for (const char* word : {"--help", "-h"})
        {
            SCOPED_TRACE(std::string(tool.name) + " " + word);
            gctest::ScratchFolder folder("tool-help");
            const std::string errors = logs.file("errors");
            const gctest::ProgramRun run = runIn(folder, tool.name, word, errors);
            EXPECT_EQ(run.exitCode, 0);
            // rfind from position 0 can match only at the start, so the usage must be the very
            // first output.
            EXPECT_EQ(run.output.rfind(std::string("usage: ") + tool.name, 0), 0u) << run.output;
            EXPECT_GE(std::count(run.output.begin(), run.output.end(), '\n'), 3)
                << "more than the usage line: what the arguments mean";
            EXPECT_EQ(gctest::readFile(errors), "");
            EXPECT_TRUE(gctest::listFolder(folder.path()).empty()) << "it wrote files";
        }
    }
}

TEST(ToolHelp, ABadCommandLineGetsTheUsageOnStandardError)
{
    gctest::ScratchFolder logs("tool-help-logs");
    for (const Tool& tool : kTools)
    {
        SCOPED_TRACE(std::string(tool.name) + " " + tool.badArguments);
        gctest::ScratchFolder folder("tool-help");
        const std::string errors = logs.file("errors");
        const gctest::ProgramRun run = runIn(folder, tool.name, tool.badArguments, errors);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, "");
        // Here the usage may stand anywhere, which leaves room for an error message before it.
        EXPECT_NE(gctest::readFile(errors).find(std::string("usage: ") + tool.name),
                  std::string::npos);
    }
}

} // namespace
