// A start after an update was cut short in the middle of its moves: the moves its journal names
// are finished before the first script runs, whatever road the run takes, so the game alone
// never starts on an override folder that is half the old version and half the new.
#include <gtest/gtest.h>

#include <string>

#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

namespace {

using gctest::ProgramRun;
using gctest::shellQuoted;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(GameclientInterruptedMoves, TheGameAloneStartsOnTheWholeNewVersion)
{
    gctest::ScratchFolder scratch("interrupted-moves");
    const std::string package = scratch.folder("package");
    const std::string documents = scratch.folder("documents");
    ASSERT_TRUE(gctest::writeFile(package + "/script/10.dt", "print('the old version runs')\n"));
    // Version 1.0.1 of the update brings a first script and the part it needs. The part had
    // moved into the override folder when the update stopped; the first script is still staged,
    // and the journal, written before the moves, names them.
    ASSERT_TRUE(gctest::writeFile(documents + "/assets/script/part.dt", "part = 'whole'\n"));
    ASSERT_TRUE(gctest::writeFile(documents + "/.update-staging/update/assets/script/10.dt",
                                  "require 'script/part'\n"
                                  "print('the new version runs ' .. part)\n"));
    ASSERT_TRUE(
        gctest::writeFile(documents + "/.update-staging/journal",
                          "{\"staging\":\"update\",\"target\":\"\",\"version\":\"1.0.1\"}"));

    ProgramRun run =
        gctest::runGameclient("--headless --game-only --frames 5 --package " +
                              shellQuoted(package) + " --documents " + shellQuoted(documents));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ("", gctest::firstMissingInOrder(
                      run.output, {"updater: the interrupted moves of version 1.0.1 are finished",
                                   "start main game", "the new version runs whole"}))
        << run.output;
    EXPECT_FALSE(contains(run.output, "the old version runs")) << run.output;
    EXPECT_FALSE(contains(run.output, "[LUA ERROR]")) << run.output;
    EXPECT_FALSE(gctest::fileExists(documents + "/.update-staging")) << run.output;
}
