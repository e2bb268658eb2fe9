// The program on the sample package: the first script runs, a downloaded copy of it wins,
// a package without it still runs its frames after logging the Lua error, and a run in a
// documents folder of its own writes its credential file there.
#include <gtest/gtest.h>

#include <string>

#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

namespace {

using gctest::ProgramRun;
using gctest::shellQuoted;

ProgramRun runHeadless(const std::string& arguments)
{
    return gctest::runGameclient("--headless --game-only " + arguments);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string kSample = GC_SOURCE_DIR "/sample";

} // namespace

TEST(GameclientRun, RunsTheSamplesFirstScript)
{
    gctest::ScratchFolder scratch("app");
    const std::string documents = scratch.folder("sample-run");
    ProgramRun run = runHeadless("--frames 5 --package " + shellQuoted(kSample) + " --documents " +
                                 shellQuoted(documents));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "sample: script/10 started")) << run.output;
    EXPECT_FALSE(contains(run.output, "[LUA ERROR]")) << run.output;
}

TEST(GameclientRun, OverrideCopyOfTheFirstScriptWins)
{
    gctest::ScratchFolder scratch("app");
    const std::string documents = scratch.folder("override-run");
    gctest::writeFile(documents + "/assets/script/10.dt", "print('override: script/10 started')\n");
    ProgramRun run = runHeadless("--frames 5 --package " + shellQuoted(kSample) + " --documents " +
                                 shellQuoted(documents));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "override: script/10 started")) << run.output;
    EXPECT_FALSE(contains(run.output, "sample: script/10 started")) << run.output;
}

TEST(GameclientRun, MissingFirstScriptIsLoggedAndTheClientKeepsRunning)
{
    gctest::ScratchFolder scratch("app");
    const std::string package = scratch.folder("empty-package");
    const std::string documents = scratch.folder("empty-run");
    gctest::writeFile(package + "/config.plist", "<plist version=\"1.0\"><dict/></plist>\n");
    const std::string screenshot = documents + "/last.png";
    ProgramRun run =
        runHeadless("--frames 5 --package " + shellQuoted(package) + " --documents " +
                    shellQuoted(documents) + " --screenshot " + shellQuoted(screenshot));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "[LUA ERROR]")) << run.output;
    // the fifth frame was drawn and saved
    EXPECT_TRUE(gctest::fileExists(screenshot)) << run.output;
}

// The credential store's file (no keyring on the session bus here) stays in the documents
// folder of the run, out of the user's data directory and home.
TEST(GameclientRun, ARunInItsOwnFolderKeepsTheCredentialFileThere)
{
    gctest::ScratchFolder scratch("app");
    const std::string documents = scratch.folder("credentials-run");
    const std::string dataHome = scratch.folder("data-home");
    const std::string home = scratch.folder("home");
    ASSERT_TRUE(gctest::writeFile(documents + "/PERSISTENT", "{\"password\":\"pw-of-the-run\"}"));
    // the older file's password moves to the credential store as the store loads
    ASSERT_TRUE(gctest::writeFile(documents + "/assets/script/10.dt",
                                  "Persistent:sharedPersistent():loadPersistentData()\n"
                                  "print('credentials: loaded')\n"));
    ProgramRun run = gctest::runCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS XDG_DATA_HOME=" +
        shellQuoted(dataHome) + " HOME=" + shellQuoted(home) + " timeout 60 " +
        shellQuoted(gctest::builtProgram("gameclient")) + " --headless --game-only --frames 3" +
        " --package " + shellQuoted(kSample) + " --documents " + shellQuoted(documents) + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "credentials: loaded")) << run.output;
    EXPECT_TRUE(
        contains(gctest::readFile(documents + "/keyring/credentials.json"), "pw-of-the-run"))
        << run.output;
    EXPECT_EQ(gctest::readFile(documents + "/PERSISTENT").find("pw-of-the-run"), std::string::npos);
    for (const std::string& outside : {dataHome, home})
    {
        ProgramRun listing = gctest::runCommand("find " + shellQuoted(outside) + " -mindepth 1");
        EXPECT_EQ(listing.output, "") << outside;
    }
}
