// Runs the built gameclient as a person would, through its command line: options, the
// screenshot and the input script.
#include <gtest/gtest.h>

#include <climits>
#include <stdlib.h>
#include <string>

#include "app/Program.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

namespace {

using gctest::ProgramRun;
using gctest::shellQuoted;

// Runs the built gameclient as a separate process and judges it by its exit code and its output
// alone. The fixture gives each test a scratch folder, which holds the documents folder passed to
// the program as well as the input scripts and the screenshot. The tests tell three endings apart:
// 0 for a good run, 2 for a command line or script that is refused, and 3 for a script whose
// expectation failed or was never reached.
class GameclientCommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing program gives
        // this one message and not a row of puzzling exit codes.
        ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gameclient")))
            << "gameclient is not built";
    }

    // A run with a documents folder of the test's own.
    ProgramRun gameclient(const std::string& arguments)
    {
        return gctest::runGameclient("--documents " + shellQuoted(m_scratch.folder("documents")) +
                                     " " + arguments);
    }

    // Returns the full path, which the tests need twice: for the command line and as the start of
    // the error message they look for. Writing the same name again replaces the earlier script.
    std::string writeScript(const std::string& name, const std::string& text)
    {
        const std::string path = m_scratch.file(name);
        gctest::writeFile(path, text);
        return path;
    }

    std::string scratchFile(const std::string& name) const { return m_scratch.file(name); }

private:
    gctest::ScratchFolder m_scratch{"command-line"};
};

} // namespace

TEST_F(GameclientCommandLine, HeadlessRunOfThreeFramesExitsCleanly)
{
    ProgramRun run = gameclient("--headless --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GameclientCommandLine, ScreenshotIsAPngOfTheFrameSize)
{
    const std::string shot = scratchFile("shot.png");
    ProgramRun run =
        gameclient("--headless --frames 2 --size 64x48 --screenshot " + shellQuoted(shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const gctest::Bytes header = gctest::readBytes(shot);
    // Checked before the indexing below, which reads up to byte 23: 8 bytes of signature, 4 of
    // chunk length, 4 of chunk type, then 4 each for width and height.
    ASSERT_GE(header.size(), 24u);
    // The first byte of a PNG is not a letter, so the name starts at index 1.
    EXPECT_EQ(std::string((const char*)&header[1], 3), "PNG");
    // IHDR: width and height, big-endian, at bytes 16..23
    unsigned width = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
    // For a height of 48 the four bytes are 0, 0, 0 and 0x30, and only the last one adds to the
    // sum.
    unsigned height = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    EXPECT_EQ(width, 64u);
    EXPECT_EQ(height, 48u);
}

TEST_F(GameclientCommandLine, WellFormedInputScriptRuns)
{
    // Covers comments, blank lines, several events in one frame, a fractional coordinate and the
    // escapes for a space, a backslash and a line end. The last event is for frame 9 of a run of 3
    // frames: an event that is never reached does no harm.
    std::string script = writeScript("good.txt", "# a tap, a drag and some typing\n"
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
    ProgramRun run = gameclient("--headless --frames 3 --input " + shellQuoted(script));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GameclientCommandLine, BadInputLineIsReportedWithItsLineNumber)
{
    // in: terms nested deep enough to run the parser off the stack
    std::string deepSelector = "1 expect ";
    // Builds about 300,000 characters of nesting. The parser has to stop at its own limit of 16,
    // as the matching case below expects, and report an error where unbounded recursion would
    // crash.
    for (int i = 0; i < 100000; i++)
    {
        deepSelector += "in:";
    }
    deepSelector += "tag:1\n";
    struct Case
    {
        const char* name;
        std::string script;
        const char* reason;
    };
    const Case cases[] = {
        {"unknown event", "1 down 0 1 1\n1 up 0 1 1\n2 jump 0 1 1\n", ":3: unknown event \"jump\""},
        {"frame not a number", "x down 0 1 1\n", ":1: "},
        {"frame zero", "0 return\n", ":1: "},
        {"frame goes back", "5 return\n4 return\n", ":2: frame 4 comes after frame 5"},
        {"missing coordinates", "1 down 0 1\n", ":1: down needs <id> <x> <y>"},
        {"bad coordinate", "1 down 0 1 nan\n", ":1: "},
        {"move of a finger not down", "# comment\n1 move 2 5 5\n", ":2: finger 2 is not down"},
        {"finger down twice", "1 down 1 0 0\n2 down 1 0 0\n", ":2: finger 1 is already down"},
        {"empty text", "1 text\n", ":1: text needs something to type"},
        {"unknown escape", "1 text a\\qb\n", ":1: unknown escape \\q"},
        {"extra words", "1 backspace now\n", ":1: backspace takes nothing after it"},
        {"event missing", "7\n", ":1: an event is missing"},
        {"relative frame not a number", "+x return\n", ":1: \"+x\" is not a frame number"},
        {"tap without a selector", "1 tap\n", ":1: tap: a selector is missing"},
        {"unknown selector term", "1 tap colour:red\n",
         ":1: tap: unknown selector term \"colour\""},
        {"unclosed quote", "1 expect text:\"open\n", ":1: expect: unclosed quote"},
        {"expect-text without its text", "1 expect-text tag:1\n",
         ":1: expect-text needs a selector and a quoted text"},
        {"pad key", "1 pad 42\n", ":1: pad needs a digit, done or back"},
        {"orientation", "1 rotate sideways\n", ":1: rotate needs portrait"},
        {"selector nested too deep", deepSelector, ":1: expect: in: nests more than 16 deep"},
        {"frames past nine digits", "1 wait-for alert 99999999999999999999\n", ":1: wait-for: "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string script = writeScript("bad.txt", c.script);
        ProgramRun run = gameclient("--headless --frames 2 --input " + shellQuoted(script));
        // Any failure code will do here; the message is what tells one case from another.
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(script + c.reason), std::string::npos) << run.output;
    }
}

TEST_F(GameclientCommandLine, OtherWhiteSpaceIsPartOfAWordAndReportedAsABadOne)
{
    // Only spaces and tabs separate words or make a line blank: a vertical tab, a form feed or a
    // carriage return left after the line end's one is a character of a word.
    struct Case
    {
        const char* name;
        std::string script;
        const char* reason;
    };
    const Case cases[] = {
        {"vertical tab", "\v\n", ":1: \"\\v\" is not a frame number"},
        {"form feed", "1 return\n\f\n", ":2: \"\\f\" is not a frame number"},
        {"second carriage return", "1 return\r\n\r\r\n", ":2: \"\\r\" is not a frame number"},
        {"between blanks", " \t\v \n", ":1: \"\\v\" is not a frame number"},
        {"between words", "1\vreturn\n", ":1: \"1\\vreturn\" is not a frame number"},
        {"before a number", "\v5 return\n", ":1: \"\\v5\" is not a frame number"},
        {"after an event", "1 return\r\r\n", ":1: unknown event \"return\\r\""},
        {"after a point", "1 down 0 1 2\f\n", ":1: \"1 2\\f\" is not a point"},
        {"in a UI line", "1 tap\v#x\n", ":1: unknown event \"tap\\v#x\""},
        {"NUL in a frame", std::string("+\0 return\n", 10), ":1: \"+\\x00\" is not a frame number"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string script = writeScript("white.txt", c.script);
        ProgramRun run = gameclient("--headless --frames 2 --input " + shellQuoted(script));
        // Stricter than the test above: the code must be 2, so the script is refused and not
        // merely failed in some way.
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(script + c.reason), std::string::npos) << run.output;
    }
    // while line ends of CR LF and lines of spaces and tabs alone are as good as ever
    std::string script = writeScript("crlf.txt", "1 down 0 1 1\r\n \t \r\n\r\n2 up 0 1 1\r\n");
    ProgramRun run = gameclient("--headless --frames 3 --input " + shellQuoted(script));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GameclientCommandLine, AnExpectTheRunEndsBeforeIsReportedNotPassed)
{
    // a run that stops before its checks has not checked them: it must not end with 0
    std::string script = writeScript("late.txt", "1 wait-for class:EAGLView\n"
                                                 "+1 down 0 1 1\n"
                                                 "100 expect class:EAGLView\n");
    // The run lasts 10 frames, so the expectation set for frame 100 can't be reached.
    ProgramRun run =
        gameclient("--headless --game-only --frames 10 --input " + shellQuoted(script));
    // The code is 3 and not 2, because the script itself is well formed and only its check went
    // unanswered.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find(":3: expect class:EAGLView: never ran: the run ended before it"),
              std::string::npos)
        << run.output;
    // touches and text left over are no claim: the run ends as it would
    script = writeScript("late.txt", "1 wait-for class:EAGLView\n"
                                     "+1 expect class:EAGLView\n"
                                     "100 down 0 1 1\n");
    run = gameclient("--headless --game-only --frames 10 --input " + shellQuoted(script));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GameclientCommandLine, UILinesRunOnTheClientsOwnViews)
{
    // the game's window holds the engine's GL view as its root view
    std::string script =
        writeScript("ui.txt", "1 wait-for class:EAGLView\n"
                              "+1 expect class:EAGLView ready=YES interactive:yes\n");
    // The script copies ready=YES from the form the dump prints, which selectors do not accept, so
    // the run ends with 2 before any check could give 3.
    ProgramRun run = gameclient("--headless --game-only --frames 5 --input " + shellQuoted(script));
    EXPECT_EQ(run.exitCode, 2) << "ready=YES is no selector term: " << run.output;
    script = writeScript("ui.txt", "1 wait-for class:EAGLView\n"
                                   "+1 expect class:EAGLView interactive:yes\n"
                                   "+1 dump-ui\n"
                                   "+1 expect text:\"nothing like it\"\n");
    run = gameclient("--headless --game-only --frames 10 --input " + shellQuoted(script));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(
        run.output.find(
            "ui: dump   EAGLView frame={0,0,568,320} ready=YES controller=RootViewController"),
        std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find(script + ":4: expect text:\"nothing like it\": nothing showing matches"),
        std::string::npos)
        << run.output;
    // Uses the same script on another device. Only the dump is checked, because the script's last
    // expectation can't succeed here either; the root view must now be 1024 by 768 where it was
    // 568 by 320.
    run = gameclient(
        "--headless --game-only --frames 3 --device pad --os 7.1 --no-animations --input " +
        shellQuoted(script));
    EXPECT_NE(run.output.find("ui: dump   EAGLView frame={0,0,1024,768}"), std::string::npos)
        << run.output;
    // An unknown device is refused with the list of accepted names, so adding or renaming a device
    // means changing the text below.
    run = gameclient("--headless --frames 3 --device phone3");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--device names one of phone4, phone5, phone6, pad, pad-retina"),
              std::string::npos);
}

TEST_F(GameclientCommandLine, BadCommandLinesAreRefused)
{
    // Covers values out of range, malformed values, files that do not exist, an unknown option and
    // an option without its value. In the form used by 64x48, the size 0x10 is a width of 0, not a
    // hexadecimal number.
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
        ProgramRun run = gameclient(command);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // The program's name in front shows that it printed a message of its own, so a silent exit
        // with 2 would not pass.
        EXPECT_NE(run.output.find("gameclient: "), std::string::npos) << run.output;
    }
}

TEST(GameclientBundledSample, IsFoundWhereverTheProgramLies)
{
    // One byte more than PATH_MAX, since realpath writes the resolved path into this buffer
    // without being told its size.
    char resolved[PATH_MAX + 1];
    ASSERT_NE(realpath(GC_SOURCE_DIR "/sample", resolved), nullptr);
    // The program path given does not exist, so no sample can lie beside it and the one in the
    // source tree has to be found. The expected path went through realpath, so the answer must be
    // free of symbolic links and dot segments to be equal.
    EXPECT_EQ(Program::findBundledPackage("/nowhere/at/all/gameclient"), std::string(resolved));
}
