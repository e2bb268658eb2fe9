// The bundled sample package: its first script container matches the Lua source beside it, the
// script runs without the engine, the configuration names every key with loopback addresses,
// and its resource archives match the folders they are made from.
#include "engine_changes/resource/ScriptModuleLoader.h"
#include "resources/support/ResourceTestSupport.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const std::string kSample = GC_SOURCE_DIR "/sample";
}

TEST(SamplePackage, FirstScriptContainerDecodesToItsLuaSource)
{
    cocos2d::ScriptModuleLoader::setFileSource({});
    int size = 0;
    std::unique_ptr<unsigned char[]> chunk(cocos2d::readScriptFile((kSample + "/script/10.dt").c_str(), &size));
    ASSERT_TRUE(chunk) << "sample/script/10.dt is missing or damaged; run sample/make-scripts";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(chunk.get()), size),
              restest::textOf(restest::readFile(kSample + "/script/10.lua")))
        << "sample/script/10.dt is older than 10.lua; run sample/make-scripts";
}

TEST(SamplePackage, FirstScriptRunsWithoutTheEngineAndSaysSo)
{
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    ASSERT_EQ(luaL_dostring(L, "printed = {} print = function(s) printed[#printed + 1] = s end"), 0);
    ASSERT_EQ(luaL_dofile(L, (kSample + "/script/10.lua").c_str()), 0) << lua_tostring(L, -1);
    ASSERT_EQ(luaL_dostring(L, "return printed[1]"), 0);
    EXPECT_STREQ(lua_tostring(L, -1), "sample: script/10 started");
    lua_close(L);
}

TEST(SamplePackage, ConfigurationHasEveryKeyAndOnlyLoopbackAddresses)
{
    const std::string plist = restest::textOf(restest::readFile(kSample + "/config.plist"));
    for (const char* key : {"updateUrl", "backupUrl", "releaseVersion", "subChannel", "noticeUrl", "noticeBackupUrl",
                            "PUSH_CRASH_URL", "sdkId", "cpId", "gameId", "channelId", "isNewResClient"}) {
        const std::string tag = std::string("<key>") + key + "</key>";
        const size_t at = plist.find(tag);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_EQ(plist.find("<string>", at + tag.size()), plist.find_first_not_of("\t\n ", at + tag.size())) << key;
    }
    for (size_t at = plist.find("<string>http"); at != std::string::npos; at = plist.find("<string>http", at + 1)) {
        EXPECT_EQ(plist.compare(at + 8, 17, "http://127.0.0.1/"), 0) << plist.substr(at, 60);
    }
}

TEST(SamplePackage, ScriptRebuilderFindsEveryContainerCurrent)
{
    struct stat info {};
    ASSERT_EQ(stat((kSample + "/make-scripts").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    if (access(GC_BINARY_DIR "/gcresource", X_OK) != 0) {
        GTEST_SKIP() << "gcresource is not built in " GC_BINARY_DIR;
    }
    const std::string command =
        "BUILD_DIR='" GC_BINARY_DIR "' '" + kSample + "/make-scripts' --check >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run sample/make-scripts to rebuild the containers";
}

TEST(SamplePackage, ArchiveRebuilderFindsEveryArchiveCurrent)
{
    struct stat info {};
    ASSERT_EQ(stat((kSample + "/make-archives").c_str(), &info), 0);
    ASSERT_TRUE(info.st_mode & S_IXUSR);
    for (const char* archive : {"/res_base.zip", "/res_words.zip"}) {
        EXPECT_EQ(stat((kSample + archive).c_str(), &info), 0) << archive;
    }
    if (access(GC_BINARY_DIR "/gcresource", X_OK) != 0) {
        GTEST_SKIP() << "gcresource is not built in " GC_BINARY_DIR;
    }
    const std::string command =
        "BUILD_DIR='" GC_BINARY_DIR "' '" + kSample + "/make-archives' --check >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run sample/make-archives to rebuild the archives";
}
