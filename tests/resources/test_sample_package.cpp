// The bundled sample package: its first script container matches the Lua source beside it, the
// script runs without the engine, the configuration names every key with loopback addresses,
// its resource archives match the folders they are made from, and its textures, animations,
// map and splash pictures are what the tools draw.
#include "engine_changes/resource/ScriptModuleLoader.h"
#include "resources/support/ResourceTestSupport.h"
#include "common/ProgramRun.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdlib>
#include <regex>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The sample is read from the source tree, while the tools that check it come from the build tree.
const std::string kSample = GC_SOURCE_DIR "/sample";
}

TEST(SamplePackage, FirstScriptContainerDecodesToItsLuaSource)
{
    // Other tests install a file source of their own, and this one needs the path below read from
    // disk as it is.
    cocos2d::ScriptModuleLoader::setFileSource({});
    int size = 0;
    std::unique_ptr<unsigned char[]> chunk(
        cocos2d::readScriptFile((kSample + "/script/10.dt").c_str(), &size));
    ASSERT_TRUE(chunk) << "sample/script/10.dt is missing or damaged; run sample/make-scripts";
    // The container is a built file kept beside its source, so an edit to 10.lua alone fails here
    // until the container is made again.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(chunk.get()), size),
              gctest::readFile(kSample + "/script/10.lua"))
        << "sample/script/10.dt is older than 10.lua; run sample/make-scripts";
}

TEST(SamplePackage, FirstScriptRunsWithoutTheEngineAndSaysSo)
{
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    // print is replaced before the script runs by a function that collects its arguments in a
    // table, so the test can read the output back instead of capturing the console.
    ASSERT_EQ(luaL_dostring(L, "printed = {} print = function(s) printed[#printed + 1] = s end"),
              0);
    // Only the standard libraries are open in this state. A call to an engine function while the
    // script loads would be a call on nil, and its error text is shown.
    ASSERT_EQ(luaL_dofile(L, (kSample + "/script/10.lua").c_str()), 0) << lua_tostring(L, -1);
    ASSERT_EQ(luaL_dostring(L, "return printed[1]"), 0);
    EXPECT_STREQ(lua_tostring(L, -1), "sample: script/10 started");
    lua_close(L);
}

TEST(SamplePackage, ConfigurationHasEveryKeyAndOnlyLoopbackAddresses)
{
    const std::string plist = gctest::readFile(kSample + "/config.plist");
    for (const char* key :
         {"updateUrl", "backupUrl", "releaseVersion", "subChannel", "noticeUrl", "noticeBackupUrl",
          "PUSH_CRASH_URL", "sdkId", "cpId", "gameId", "channelId", "isNewResClient"})
    {
        // The whole tag is searched for, so a key can't be satisfied by a longer name that
        // contains it or by the same word inside a value.
        const std::string tag = std::string("<key>") + key + "</key>";
        const size_t at = plist.find(tag);
        ASSERT_NE(at, std::string::npos) << key;
        // The first <string> after the key must also be the first thing after it apart from white
        // space. Without this, a key with another kind of value would borrow the string of a later
        // key.
        EXPECT_EQ(plist.find("<string>", at + tag.size()),
                  plist.find_first_not_of("\t\n ", at + tag.size()))
            << key;
    }
    // Loopback, on the default port or a port of its own (where the sample services listen).
    const std::regex loopback("<string>http://127\\.0\\.0\\.1(:[0-9]{1,5})?/.*");
    // Searching for "http" also finds https addresses, which the pattern then rejects. Moving on
    // by one character is enough to find the next match.
    for (size_t at = plist.find("<string>http"); at != std::string::npos;
         at = plist.find("<string>http", at + 1))
    {
        // Each value is expected on a line of its own, and the rest of that line is taken. The
        // pattern ends in a wildcard, so the closing tag is covered too.
        const std::string line = plist.substr(at, plist.find('\n', at) - at);
        EXPECT_TRUE(std::regex_match(line, loopback)) << line;
    }
}

TEST(SamplePackage, ScriptRebuilderFindsEveryContainerCurrent)
{
    struct stat info
    {};
    // The script is started by its path, so it must exist and be executable by its owner.
    ASSERT_EQ(stat((kSample + "/make-scripts").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    // A tool that was never built is reported as such and not as a stale container.
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcresource")))
        << "gcresource is not built";
    // BUILD_DIR points the script at the tools of the build under test. Both paths are quoted
    // because a folder name may hold spaces, and the error stream is joined to the output so that
    // it appears in the failure text.
    const std::string command = "BUILD_DIR=" + gctest::shellQuoted(GC_BINARY_DIR) + " " +
                                gctest::shellQuoted(kSample + "/make-scripts") + " --check 2>&1";
    const gctest::ProgramRun run = gctest::runCommand(command);
    EXPECT_EQ(run.exitCode, 0) << "run sample/make-scripts to rebuild the containers\n"
                               << run.output;
}

// The same steps as for the scripts, with gcanimation as the tool that must be there. Exit code 0
// stands for up to date.
TEST(SamplePackage, AnimationRebuilderFindsTheAnimationsCurrent)
{
    struct stat info
    {};
    ASSERT_EQ(stat((kSample + "/make-animations").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcanimation")))
        << "gcanimation is not built";
    const std::string command = "BUILD_DIR=" + gctest::shellQuoted(GC_BINARY_DIR) + " " +
                                gctest::shellQuoted(kSample + "/make-animations") + " --check 2>&1";
    const gctest::ProgramRun run = gctest::runCommand(command);
    EXPECT_EQ(run.exitCode, 0) << "run sample/make-animations to rebuild animate/\n" << run.output;
}

TEST(SamplePackage, TextureRebuilderFindsEveryTextureCurrent)
{
    struct stat info
    {};
    ASSERT_EQ(stat((kSample + "/make-textures").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcresource")))
        << "gcresource is not built";
    // Textures need two programs, one more than the scripts, and each has its own message so that
    // the missing one is named.
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcpictures")))
        << "gcpictures is not built";
    const std::string command = "BUILD_DIR=" + gctest::shellQuoted(GC_BINARY_DIR) + " " +
                                gctest::shellQuoted(kSample + "/make-textures") + " --check 2>&1";
    const gctest::ProgramRun run = gctest::runCommand(command);
    EXPECT_EQ(run.exitCode, 0) << "run sample/make-textures to rebuild the textures\n"
                               << run.output;
}

// Besides the exit code this test looks at the summary the script prints, so a run that checked
// nothing can't pass.
TEST(SamplePackage, SplashRebuilderFindsThePicturesCurrent)
{
    struct stat info
    {};
    ASSERT_EQ(stat((kSample + "/make-splash").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcpictures")))
        << "gcpictures is not built";
    const std::string command = "BUILD_DIR=" + gctest::shellQuoted(GC_BINARY_DIR) + " " +
                                gctest::shellQuoted(kSample + "/make-splash") + " --check 2>&1";
    const gctest::ProgramRun run = gctest::runCommand(command);
    EXPECT_EQ(run.exitCode, 0) << "run sample/make-splash to redraw the splash pictures\n"
                               << run.output;
    // The count is exact: adding or removing a splash picture means changing the 9 here as well.
    EXPECT_NE(run.output.find("9 picture(s) checked, 0 stale"), std::string::npos) << run.output;
}

// A failure means the files in map/ differ from what the script would write, so after a change to
// gcmap they have to be made again.
TEST(SamplePackage, MapRebuilderFindsTheMapCurrent)
{
    struct stat info
    {};
    ASSERT_EQ(stat((kSample + "/make-maps").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcmap"))) << "gcmap is not built";
    const std::string command = "BUILD_DIR=" + gctest::shellQuoted(GC_BINARY_DIR) + " " +
                                gctest::shellQuoted(kSample + "/make-maps") + " --check 2>&1";
    const gctest::ProgramRun run = gctest::runCommand(command);
    EXPECT_EQ(run.exitCode, 0) << "run sample/make-maps to rebuild map/\n" << run.output;
}

TEST(SamplePackage, SDKBundleRebuilderFindsEveryPictureCurrent)
{
    struct stat info
    {};
    ASSERT_EQ(stat((kSample + "/make-sdk-bundle").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    // A missing text is reported without stopping the test, so the check of the pictures still
    // runs.
    EXPECT_TRUE(gctest::fileExists(kSample + "/vxsdk.bundle/ruleContent.txt"));
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcsdkbundle")))
        << "gcsdkbundle is not built";
    const std::string command = "BUILD_DIR=" + gctest::shellQuoted(GC_BINARY_DIR) + " " +
                                gctest::shellQuoted(kSample + "/make-sdk-bundle") + " --check 2>&1";
    const gctest::ProgramRun run = gctest::runCommand(command);
    EXPECT_EQ(run.exitCode, 0) << "run sample/make-sdk-bundle to redraw the SDK's pictures\n"
                               << run.output;
}

TEST(SamplePackage, ArchiveRebuilderFindsEveryArchiveCurrent)
{
    struct stat info
    {};
    ASSERT_EQ(stat((kSample + "/make-archives").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    // The archives are looked for by name before the script runs, so a missing one is reported on
    // its own line and not only through the script's output.
    for (const char* archive : {"/res_base.zip", "/res_words.zip"})
    {
        EXPECT_TRUE(gctest::fileExists(kSample + archive)) << archive;
    }
    ASSERT_TRUE(gctest::fileExists(gctest::builtProgram("gcresource")))
        << "gcresource is not built";
    const std::string command = "BUILD_DIR=" + gctest::shellQuoted(GC_BINARY_DIR) + " " +
                                gctest::shellQuoted(kSample + "/make-archives") + " --check 2>&1";
    const gctest::ProgramRun run = gctest::runCommand(command);
    EXPECT_EQ(run.exitCode, 0) << "run sample/make-archives to rebuild the archives\n"
                               << run.output;
}
