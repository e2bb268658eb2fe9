/*
 * Starts the gameclient binary through the shell and judges it by its exit code and by what it
 * prints. runProgram() puts the command line together, writeScript() supplies input scripts, and
 * the fixture stops a test early when the binary is not there. Scripts and screenshots have fixed
 * names in the test temp folder, so each write replaces the one before.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/support/ProgramRun.h"

// Runs the built gameclient as a person would, through its command line.

namespace {

const std::string kBinary = std::string(GC_BINARY_DIR) + "/gameclient";

using CoreTest::ProgramRun;

// Inside single quotes the shell takes everything literally except the quote itself. Each one is
// therefore written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
    {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// output: standard output and standard error
ProgramRun runProgram(const std::string& arguments)
{
    // The arguments go into the command as they stand, so that the shell splits them into words;
    // callers must pass paths through shellQuoted() themselves.
    std::string documents = ::testing::TempDir() + "platform_program_documents";
    // no display: the program must not need one when headless
    return CoreTest::runCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + shellQuoted(kBinary) + " --documents "
                                + shellQuoted(documents) + " " + arguments + " 2>&1");
}

std::string writeScript(const std::string& name, const std::string& text)
{
    std::string path = ::testing::TempDir() + "platform_program_" + name;
    FILE* fp = fopen(path.c_str(), "wb");
    if (fp)
    {
        fwrite(text.data(), 1, text.size(), fp);
        fclose(fp);
    }
    return path;
}

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (access(kBinary.c_str(), X_OK) != 0)
        {
            // A fatal failure in SetUp makes gtest skip the test body.
            FAIL() << "gameclient is not built at " << kBinary;
        }
    }
};

} // namespace

TEST_F(ProgramTest, HeadlessRunOfThreeFramesExitsCleanly)
{
    ProgramRun run = runProgram("--headless --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(ProgramTest, ScreenshotIsAPngOfTheFrameSize)
{
    std::string shot = ::testing::TempDir() + "platform_program_shot.png";
    // Removes the picture of an earlier run, so the file opened below must come from this one.
    unlink(shot.c_str());
    ProgramRun run = runProgram("--headless --frames 2 --size 64x48 --screenshot " + shellQuoted(shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    FILE* fp = fopen(shot.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    unsigned char header[24] = {};
    // The 24 bytes are the 8-byte signature, the chunk's length and type at 4 bytes each, then
    // width and height.
    ASSERT_EQ(fread(header, 1, sizeof(header), fp), sizeof(header));
    fclose(fp);
    // The first signature byte is not a letter, so the comparison starts at the second.
    EXPECT_EQ(std::string((const char*)header + 1, 3), "PNG");
    // IHDR: width and height, big-endian, at bytes 16..23
    unsigned width = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
    // A height of 48 is stored as 0, 0, 0, 48, so only the last byte adds to the sum.
    unsigned height = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    EXPECT_EQ(width, 64u);
    EXPECT_EQ(height, 48u);
}

TEST_F(ProgramTest, WellFormedInputScriptRuns)
{
    std::string script = writeScript("good.txt",
        "# a tap, a drag and some typing\n"
        "\n"
        "1 down 0 100 200\n"
        "1 up 0 100 200\n"
        "2 down 3 10.5 20\n"
        "2 move 3 40 20\n"
        "3 cancel 3 40 20\n"
        "3 text hello\\sworld \\\\ \\n\n"
        "3 backspace\n"
        "3 return\n"
        "3 back\n"
        "9 menu\n");
    ProgramRun run = runProgram("--headless --frames 3 --input " + shellQuoted(script));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(ProgramTest, BadInputLineIsReportedWithItsLineNumber)
{
    struct Case { const char* name; const char* script; const char* reason; };
    const Case cases[] = {
        { "unknown event", "1 down 0 1 1\n1 up 0 1 1\n2 jump 0 1 1\n", ":3: unknown event \"jump\"" },
        { "frame not a number", "x down 0 1 1\n", ":1: " },
        { "frame zero", "0 return\n", ":1: " },
        { "frame goes back", "5 return\n4 return\n", ":2: frame 4 comes after frame 5" },
        { "missing coordinates", "1 down 0 1\n", ":1: down needs <id> <x> <y>" },
        { "bad coordinate", "1 down 0 1 nan\n", ":1: " },
        { "move of a finger not down", "# comment\n1 move 2 5 5\n", ":2: finger 2 is not down" },
        { "finger down twice", "1 down 1 0 0\n2 down 1 0 0\n", ":2: finger 1 is already down" },
        { "empty text", "1 text\n", ":1: text needs something to type" },
        { "unknown escape", "1 text a\\qb\n", ":1: unknown escape \\q" },
        { "extra words", "1 backspace now\n", ":1: backspace takes nothing after it" },
        { "event missing", "7\n", ":1: an event is missing" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string script = writeScript("bad.txt", c.script);
        ProgramRun run = runProgram("--headless --frames 2 --input " + shellQuoted(script));
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(script + c.reason), std::string::npos) << run.output;
    }
}

TEST_F(ProgramTest, BadCommandLinesAreRefused)
{
    // The last command ends in an option whose value is absent.
    const char* commands[] = {
        "--headless --frames 0",
        "--headless --frames many",
        "--headless --size 100",
        "--headless --size 0x10",
        "--headless --screenshot shot.jpg",
        "--headless --package /nonexistent/package",
        "--headless --input /nonexistent/input.txt",
        "--headless --bogus",
        "--headless --frames",
    };
    for (const char* command : commands)
    {
        SCOPED_TRACE(command);
        ProgramRun run = runProgram(command);
        // The code must be exactly 2, so a shell that cannot start the program, which gives 126 or
        // 127, does not pass for a refusal.
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("gameclient: "), std::string::npos) << run.output;
    }
}
