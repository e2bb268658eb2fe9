// A run that cannot do its job ends before its first frame with exit code 1 and one line that
// names what is missing, rather than running its frames on a black or frozen screen: a
// documents folder that cannot be made, a file of the package the shell's road reads, a library
// the run needs. What only a feature needs (HTTP when the game runs alone, the keyring, sound)
// still fails that feature alone.
#include <gtest/gtest.h>

#include <string>

#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

namespace {

using gctest::ProgramRun;
using gctest::shellQuoted;

const std::string kSample = GC_SOURCE_DIR "/sample";
const char* const kNoSuchFile = "cannot open shared object file: No such file or directory";

class GameclientStartFailures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gameclient")))
            << "gameclient is not built";
    }

    // A headless run of a few frames; the frames the failures below would otherwise run.
    ProgramRun gameclient(const std::string& arguments, const std::string& environment = "")
    {
        return gctest::runGameclient("--headless --frames 30 " + arguments, environment);
    }

    // A small package: a first script, and what the shell's road reads unless left out.
    std::string package(const std::string& name, bool withConfig, bool withSDKSettings)
    {
        const std::string folder = m_scratch.folder(name);
        gctest::writeFile(folder + "/script/10.dt", "print('the first script runs')\n");
        if (withConfig)
        {
            gctest::writeFile(folder + "/config.plist", "<plist version=\"1.0\"><dict/></plist>\n");
        }
        if (withSDKSettings)
        {
            gctest::writeFile(folder + "/settings/sdk.json", "{}\n");
        }
        return folder;
    }

    std::string documents(const std::string& name) { return m_scratch.folder(name); }
    std::string scratchFile(const std::string& name) const { return m_scratch.file(name); }

    // The last line of the output, which is the one that says why.
    static std::string lastLine(const std::string& output)
    {
        std::string text = output;
        while (!text.empty() && text.back() == '\n')
        {
            text.pop_back();
        }
        const size_t start = text.rfind('\n');
        return start == std::string::npos ? text : text.substr(start + 1);
    }

private:
    gctest::ScratchFolder m_scratch{"start-failures"};
};

} // namespace

TEST_F(GameclientStartFailures, ADocumentsFolderThatCannotBeMadeEndsTheRunAtOnce)
{
    const std::string file = scratchFile("a-file");
    ASSERT_TRUE(gctest::writeFile(file, "not a folder"));
    const std::string folder = file + "/documents";
    ProgramRun run = gameclient("--documents " + shellQuoted(folder));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(lastLine(run.output), "gameclient: cannot create the documents folder " + folder +
                                        ": not a folder: " + file)
        << run.output;
    // the road never started: no notice, no update restarting for ever
    EXPECT_EQ(run.output.find("AppController::"), std::string::npos) << run.output;
}

TEST_F(GameclientStartFailures, TheShellsRoadNeedsTheConfigurationAndTheSDKSettings)
{
    struct Case
    {
        const char* name;
        bool withConfig;
        bool withSDKSettings;
        const char* missing;
        const char* neededFor;
    };
    const Case cases[] = {
        {"no-config", false, true, "config.plist",
         "which the shell's road needs for its addresses"},
        {"no-sdk-settings", true, false, "settings/sdk.json",
         "which the account SDK needs on the shell's road"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string folder = package(c.name, c.withConfig, c.withSDKSettings);
        ProgramRun run = gameclient("--package " + shellQuoted(folder) + " --documents " +
                                    shellQuoted(documents(std::string(c.name) + "-documents")));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(lastLine(run.output), "gameclient: the package " + folder + " has no " +
                                            c.missing + ", " + c.neededFor +
                                            " (--game-only runs without it)")
            << run.output;
        EXPECT_EQ(run.output.find("AppController::"), std::string::npos) << run.output;
    }
    // the game alone needs neither
    const std::string bare = package("bare", false, false);
    ProgramRun run = gameclient("--game-only --package " + shellQuoted(bare) + " --documents " +
                                shellQuoted(documents("bare-documents")));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the first script runs"), std::string::npos) << run.output;
}

TEST_F(GameclientStartFailures, ALibraryTheRunNeedsThatCannotBeLoadedEndsTheRunAtOnce)
{
    struct Case
    {
        const char* refused;
        const char* arguments;
        const char* line;
    };
    const Case cases[] = {
        {"libpng", "--game-only", "cannot load libpng, needed for PNG pictures: libpng16.so.16: "},
        {"libjpeg", "--game-only",
         "cannot load libjpeg, needed for JPEG pictures: libjpeg.so.62: "},
        {"libfreetype", "--game-only", "cannot load FreeType, needed for text: libfreetype.so.6: "},
        // config.plist is read on the road, and by the game alone when the package has one
        {"libxml2", "", "cannot load libxml2, needed for reading config.plist: libxml2.so.2: "},
        {"libxml2", "--game-only",
         "cannot load libxml2, needed for reading config.plist: libxml2.so.2: "},
        {"libcurl", "",
         "cannot load libcurl, needed for the update and the account service of the shell's road "
         "(--game-only runs without them): libcurl.so.4: "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.refused) + " " + c.arguments);
        ProgramRun run =
            gameclient(std::string(c.arguments) + " --package " + shellQuoted(kSample) +
                           " --documents " + shellQuoted(documents("library-run")),
                       gctest::withoutLibraries(c.refused));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        const std::string line = lastLine(run.output);
        EXPECT_EQ(line.rfind(std::string("gameclient: ") + c.line, 0), 0u) << run.output;
        EXPECT_NE(line.find(kNoSuchFile), std::string::npos) << line;
        EXPECT_EQ(run.output.find("start main game"), std::string::npos) << run.output;
    }
}

TEST_F(GameclientStartFailures, AWindowWithoutItsLibrarySaysWhichOne)
{
    // no display either: the library is what is missing first
    ProgramRun run =
        gctest::runGameclient("--game-only --frames 5 --package " + shellQuoted(kSample) +
                                  " --documents " + shellQuoted(documents("window-run")),
                              gctest::withoutLibraries("libSDL2"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string line = lastLine(run.output);
    EXPECT_EQ(line.rfind("gameclient: cannot load SDL2, needed for the window (--headless runs "
                         "without one): libSDL2-2.0.so.0: ",
                         0),
              0u)
        << run.output;
    EXPECT_NE(line.find(kNoSuchFile), std::string::npos) << line;
}

TEST_F(GameclientStartFailures, WhatOnlyAFeatureNeedsFailsThatFeatureAlone)
{
    // the game alone makes no request at its start, and keeps no password in a keyring
    ProgramRun run =
        gameclient("--game-only --package " + shellQuoted(kSample) + " --documents " +
                       shellQuoted(documents("feature-run")),
                   gctest::withoutLibraries("libcurl:libsecret:libSDL2_mixer:libtiff"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("sample: start screen shown"), std::string::npos) << run.output;
}
