// A script error in a headless run: the "[LUA ERROR]" line, followed by the traceback of where
// it came from, level by level; the run goes on without the game logic, and ends with an exit
// code of its own when --fail-on-script-error asks for it. The scripts' print lines arrive as
// they are printed, also through a pipe.
#include <gtest/gtest.h>

#include <string>

#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

namespace {

using gctest::ProgramRun;
using gctest::shellQuoted;

// A first script that prints, then fails two calls deep.
const char* const kFailingScript = "print('the script starts')\n"
                                   "local function explode()\n"
                                   "    error('the fuse was short')\n"
                                   "end\n"
                                   "local function light()\n"
                                   "    explode()\n"
                                   "end\n"
                                   "light()\n";

class GameclientScriptErrors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gameclient")))
            << "gameclient is not built";
    }

    ProgramRun runScript(const std::string& script, const std::string& options)
    {
        const std::string package = m_scratch.folder("package");
        gctest::writeFile(package + "/script/10.dt", script);
        return gctest::runGameclient("--headless --game-only --frames 10 " + options +
                                     " --package " + shellQuoted(package) + " --documents " +
                                     shellQuoted(m_scratch.folder("documents")));
    }

private:
    gctest::ScratchFolder m_scratch{"script-errors"};
};

} // namespace

TEST_F(GameclientScriptErrors, AnErrorIsLoggedWithItsTracebackAndTheRunGoesOn)
{
    ProgramRun run = runScript(kFailingScript, "");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string chunk = "[string \"script/10.dt\"]";
    EXPECT_EQ("", gctest::firstMissingInOrder(
                      run.output,
                      {
                          "the script starts\n",
                          "logInfo:[LUA ERROR] " + chunk + ":3: the fuse was short\n",
                          "logInfo:stack traceback:\n",
                          "logInfo:\t[C]: in function 'error'\n",
                          "logInfo:\t" + chunk + ":3: in function 'explode'\n",
                          "logInfo:\t" + chunk + ":6: in function 'light'\n",
                          "logInfo:\t" + chunk + ":8: in main chunk\n",
                          "logInfo:\t[C]: in function 'require'\n",
                      }))
        << run.output;
}

TEST_F(GameclientScriptErrors, FailOnScriptErrorEndsARunThatLoggedOneWithItsOwnCode)
{
    ProgramRun run = runScript(kFailingScript, "--fail-on-script-error");
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("[LUA ERROR]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("gameclient: 1 script error was logged (--fail-on-script-error)"),
              std::string::npos)
        << run.output;

    // a run whose scripts raise none ends as ever
    run = runScript("print('the script runs')\n", "--fail-on-script-error");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[LUA ERROR]"), std::string::npos) << run.output;
}

TEST_F(GameclientScriptErrors, TheSamplesGameRaisesNone)
{
    gctest::ScratchFolder scratch("sample-errors");
    ProgramRun run = gctest::runGameclient(
        "--headless --game-only --frames 120 --fail-on-script-error --package " +
        shellQuoted(GC_SOURCE_DIR "/sample") + " --documents " +
        shellQuoted(scratch.folder("documents")));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}
