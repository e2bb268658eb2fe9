// The program on the sample package: the first script runs, a downloaded copy of it wins,
// and a package without it still runs its frames after logging the Lua error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/support/AppTestSupport.h"
#include "engine/support/ProgramRun.h"

namespace {

using CoreTest::ProgramRun;

// output: standard output and standard error together
ProgramRun runGameclient(const std::string& arguments)
{
    return CoreTest::runCommand("timeout 120 '" GC_BINARY_DIR "/gameclient' --headless " + arguments + " 2>&1");
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string kSample = GC_SOURCE_DIR "/sample";

} // namespace

TEST(GameclientRun, RunsTheSamplesFirstScript)
{
    const std::string documents = AppTest::makeFolder("sample-run");
    ProgramRun run = runGameclient("--frames 5 --package '" + kSample + "' --documents '" + documents + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "sample: script/10 started")) << run.output;
    EXPECT_FALSE(contains(run.output, "[LUA ERROR]")) << run.output;
}

TEST(GameclientRun, OverrideCopyOfTheFirstScriptWins)
{
    const std::string documents = AppTest::makeFolder("override-run");
    AppTest::writeFile(documents + "/assets/script/10.dt", "print('override: script/10 started')\n");
    ProgramRun run = runGameclient("--frames 5 --package '" + kSample + "' --documents '" + documents + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "override: script/10 started")) << run.output;
    EXPECT_FALSE(contains(run.output, "sample: script/10 started")) << run.output;
}

TEST(GameclientRun, MissingFirstScriptIsLoggedAndTheClientKeepsRunning)
{
    const std::string package = AppTest::makeFolder("empty-package");
    const std::string documents = AppTest::makeFolder("empty-run");
    AppTest::writeFile(package + "/config.plist", "<plist version=\"1.0\"><dict/></plist>\n");
    const std::string screenshot = documents + "/last.png";
    ProgramRun run = runGameclient("--frames 5 --package '" + package + "' --documents '" + documents +
                            "' --screenshot '" + screenshot + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "[LUA ERROR]")) << run.output;
    // the fifth frame was drawn and saved
    FILE* file = fopen(screenshot.c_str(), "rb");
    EXPECT_NE(file, nullptr) << run.output;
    if (file) fclose(file);
}
