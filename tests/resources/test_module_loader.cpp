// The ".dt" module loader in a real Lua state, installed where the engine puts it
// (package.loaders[2]), reading through an installed file source over a temporary folder.
#include "engine_changes/resource/ResourceFile.h"
#include "engine_changes/resource/ScriptContainer.h"
#include "engine_changes/resource/ScriptModuleLoader.h"
#include "resources/support/ResourceTestSupport.h"
#include "common/ScratchFolder.h"
#include "common/LogCapture.h"

#include <gtest/gtest.h>
#include <lua.hpp>

using cocos2d::ScriptContainer;
using cocos2d::ScriptModuleLoader;
using resourcestest::Bytes;

namespace {

// The defaults give scheme 1 with zlib. A caller that picks scheme 2 must also pass compress as
// false, because the encoder refuses that pair.
Bytes container(const std::string& lua, unsigned char scheme = 1, bool compress = true)
{
    Bytes file;
    std::string error;
    EXPECT_TRUE(ScriptContainer::encode(reinterpret_cast<const unsigned char*>(lua.data()),
                                        lua.size(), scheme, compress, file, error))
        << error;
    return file;
}

class ModuleLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        L = luaL_newstate();
        luaL_openlibs(L);
        // package.loaders exists only once the standard libraries are open, so this follows
        // luaL_openlibs.
        installLoader();
        ScriptModuleLoader::FileSource source;
        // The loader hands over a relative name and gets back a path in the scratch folder. Noting
        // each name lets a test check what was asked for, apart from where it was found.
        source.fullPath = [this](const std::string& relative) {
            askedNames.push_back(relative);
            return root.file(relative);
        };
        ScriptModuleLoader::setFileSource(source);
        // Lua's own file loader looks only in the test folder.
        runOk("package.path = '" + root.path() + "/?.lua'");
    }

    void TearDown() override
    {
        // The installed source holds a lambda that captured this fixture, and it outlives the test
        // unless replaced. It has to go before the fixture does.
        ScriptModuleLoader::setFileSource({});
        lua_close(L);
    }

    // As the engine does: the entries from index 2 up move one place up.
    void installLoader()
    {
        lua_getglobal(L, "package");
        lua_getfield(L, -1, "loaders");
        const int count = static_cast<int>(lua_objlen(L, -1));
        // Lua 5.1 starts with four entries, so 4 moves to 5, 3 to 4 and 2 to 3, which frees slot
        // 2. Going upwards instead would copy the old entry 2 over all the later ones.
        for (int i = count; i >= 2; --i)
        {
            lua_rawgeti(L, -1, i);
            lua_rawseti(L, -2, i + 1);
        }
        lua_pushcfunction(L, cocos2d::scriptModuleLoader);
        lua_rawseti(L, -2, 2);
        // Drops the loaders table and the package table, leaving the stack as it was found.
        lua_pop(L, 2);
    }

    // Every buffer the loader reads is watched, so a test can ask whether it was freed.
    void watchEveryBufferRead()
    {
        // Starts from the source SetUp installed and replaces only its reading step, so names
        // still resolve to the scratch folder and are still recorded.
        ScriptModuleLoader::FileSource source = ScriptModuleLoader::fileSource();
        source.readFile = [](const std::string& path, unsigned long* size) {
            unsigned char* data = cocos2d::ResourceFile::readAll(path, size);
            resourcestest::watchArray(data);
            return data;
        };
        ScriptModuleLoader::setFileSource(source);
    }

    // A failed ASSERT returns from this helper alone, so the calling test goes on after it.
    void runOk(const std::string& code)
    {
        ASSERT_EQ(luaL_dostring(L, code.c_str()), 0) << lua_tostring(L, -1);
    }

    // Runs require in a protected call; returns the result as text, or the error text.
    std::string require(const std::string& module, bool* ok = nullptr)
    {
        // Earlier snippets may have left values on the stack. Clearing it lets index -1 below mean
        // the outcome of this call.
        lua_settop(L, 0);
        lua_getglobal(L, "require");
        lua_pushstring(L, module.c_str());
        const int status = lua_pcall(L, 1, 1, 0);
        if (ok)
        {
            *ok = status == 0;
        }
        // lua_tostring gives null for a boolean or nil, so those get a label. A module that
        // returns nothing makes require return true and shows up as <boolean>; one that returns 1
        // gives "1".
        const char* text = lua_tostring(L, -1);
        std::string result = text ? text : (lua_isboolean(L, -1) ? "<boolean>" : "<nil>");
        // The text belongs to the Lua value on the stack, so it was copied into result before this
        // pops it.
        lua_settop(L, 0);
        return result;
    }

    gctest::ScratchFolder root;
    std::vector<std::string> askedNames;
    lua_State* L = nullptr;
};

} // namespace

TEST_F(ModuleLoaderTest, SitsBetweenThePreloadTableAndLuaFileLoader)
{
    // The four standard entries and the one put in at index 2.
    runOk("assert(#package.loaders == 5)");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_rawgeti(L, -1, 2);
    EXPECT_EQ(lua_tocfunction(L, -1), &cocos2d::scriptModuleLoader);
    lua_pop(L, 3);
}

// The three files use schemes 1, 2 and 0, so the loader is seen to decode each one. The names
// cover dots as folders, an extension already present, and a slash kept as it is.
TEST_F(ModuleLoaderTest, RequireReadsTheContainerNamedByTheModule)
{
    gctest::writeFile(root.file("a/b/c.dt"), container("return 'abc'"));
    gctest::writeFile(root.file("a.dt"), container("return 'a'", 2, false));
    gctest::writeFile(root.file("script/10.dt"), container("return 'ten'", 0, false));
    bool ok = false;
    EXPECT_EQ(require("a.b.c", &ok), "abc");
    EXPECT_TRUE(ok);
    EXPECT_EQ(require("a.dt"), "a");
    EXPECT_EQ(require("script/10"), "ten");
    // Exactly one lookup per module, in order, with the relative name and not the full path.
    EXPECT_EQ(askedNames, (std::vector<std::string>{"a/b/c.dt", "a.dt", "script/10.dt"}));
}

TEST_F(ModuleLoaderTest, ChunkIsNamedByItsRelativeFileAlone)
{
    // Lua reports the chunk name it was given as the source. The name has no leading "@", which is
    // why a syntax error in such a file is shown as [string "..."].
    gctest::writeFile(root.file("ui/main.dt"), container("return debug.getinfo(1, 'S').source"));
    EXPECT_EQ(require("ui.main"), "ui/main.dt");
}

TEST_F(ModuleLoaderTest, PlainLuaTextWithTheContainerExtensionLoadsUnchanged)
{
    // The second byte, where a container keeps its scheme, is the letter "e" here. That is no
    // scheme, so the decoder passes the text through.
    gctest::writeFile(root.file("plain.dt"), std::string("return 'plain text'\n"));
    EXPECT_EQ(require("plain"), "plain text");
}

// A file that can't be read must not raise an error from this loader, since that would stop
// require before it reached Lua's own file search. The miss is still logged.
TEST_F(ModuleLoaderTest, MissingContainerFallsBackToLuaFilesOnThePackagePath)
{
    gctest::LogCapture log;
    gctest::writeFile(root.file("fallback.lua"), std::string("return 'from lua file'"));
    EXPECT_EQ(require("fallback"), "from lua file");
    EXPECT_TRUE(log.contains("can not get file data of fallback.dt"));
}

// require joins the texts its loaders return into one message. This loader returns the bare module
// name with no line break before it, so the name ends up directly after the preload entry's text.
TEST_F(ModuleLoaderTest, ModuleFoundNowhereFailsWithLuaErrorNamingItOnceMoreFromThisLoader)
{
    bool ok = true;
    // ok starts as true so that a false can only come from the call.
    const std::string message = require("nothere", &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(message.find("module 'nothere' not found"), std::string::npos) << message;
    EXPECT_NE(message.find("package.preload['nothere']nothere"), std::string::npos) << message;
}

TEST_F(ModuleLoaderTest, SyntaxErrorRaisesTheLoadingErrorAndFreesTheBuffer)
{
    gctest::writeFile(root.file("bad.dt"), container("x = = 1", 1, false));
    watchEveryBufferRead();
    bool ok = true;
    const std::string message = require("bad", &ok);
    EXPECT_FALSE(ok);
    // rfind with position 0 tests for a prefix: the message must begin with this text, not merely
    // contain it.
    EXPECT_EQ(message.rfind("error loading module bad from file bad.dt :\n\t", 0), 0u) << message;
    EXPECT_NE(message.find("[string \"bad.dt\"]:1:"), std::string::npos) << message;
    // A Lua error may leave the loader by a long jump that skips C++ destructors, so the buffer
    // has to be released before the error is raised.
    EXPECT_TRUE(resourcestest::watchedArrayFreed());
}

TEST_F(ModuleLoaderTest, EveryBufferReadIsFreedWhateverTheOutcome)
{
    gctest::writeFile(root.file("good.dt"), container("return 1", 0, false));
    Bytes broken = container("this payload is not compressed", 0, false);
    // The payload was stored plain, and setting the flag to 1 makes the decoder try to inflate it.
    broken[0] = 1;
    gctest::writeFile(root.file("broken.dt"), broken);
    watchEveryBufferRead();
    for (const char* module : {"good", "broken"})
    {
        // The result doesn't matter here. The watch is asked after each module, so a leak is
        // reported under the module that caused it.
        require(module);
        EXPECT_TRUE(resourcestest::watchedArrayFreed()) << module;
    }
}

// Unlike a bad header, a payload that fails to inflate is logged twice, once with its full path as
// not inflating and once under its relative name as missing. The search then goes on to the Lua
// copy.
TEST_F(ModuleLoaderTest, ContainerThatDoesNotInflateIsTreatedAsMissing)
{
    gctest::LogCapture log;
    Bytes broken = container("no zlib here", 1, false);
    broken[0] = 1;
    gctest::writeFile(root.file("packed.dt"), broken);
    gctest::writeFile(root.file("packed.lua"), std::string("return 'lua copy'"));
    EXPECT_EQ(require("packed"), "lua copy");
    EXPECT_TRUE(log.contains(root.file("packed.dt") + " can not inflate"));
    EXPECT_TRUE(log.contains("can not get file data of packed.dt"));
}

TEST_F(ModuleLoaderTest, DamagedHeadersAreRefusedAndTheLogSaysSo)
{
    gctest::LogCapture log;
    // Byte 1 names scheme 2, yet a container needs four header bytes and this one has three.
    gctest::writeFile(root.file("short.dt"), Bytes{0, 2, 0});
    Bytes flagged = container("return 1", 1, false);
    // Scheme 1 reads the flag, and 9 is neither plain nor zlib.
    flagged[0] = 9;
    gctest::writeFile(root.file("flagged.dt"), flagged);
    bool ok = true;
    require("short", &ok);
    EXPECT_FALSE(ok);
    require("flagged", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("short.dt is too short for a script container"));
    EXPECT_TRUE(log.contains("flagged.dt has an unknown compression flag"));
    // the files are there: the loader says it refused them, not that they are missing
    EXPECT_TRUE(log.hasLine("refused the script short.dt: it is too short for a script container"));
    EXPECT_TRUE(log.hasLine("refused the script flagged.dt: it has an unknown compression flag"));
    EXPECT_FALSE(log.contains("can not get file data of")) << log.text();
}

// The loader is called directly because require checks its argument first and would reject the
// table before any loader ran.
TEST_F(ModuleLoaderTest, NonStringModuleNameRaisesTheUsualArgumentError)
{
    lua_pushcfunction(L, cocos2d::scriptModuleLoader);
    lua_newtable(L);
    ASSERT_NE(lua_pcall(L, 1, 1, 0), 0);
    EXPECT_NE(std::string(lua_tostring(L, -1)).find("bad argument #1"), std::string::npos);
    lua_pop(L, 1);
}

TEST(ReadScriptFile, ReturnsTheChunkAndItsSize)
{
    gctest::ScratchFolder root;
    gctest::writeFile(root.file("s.dt"), container("return 'read'"));
    // An empty source removes any redirection, so the full scratch path given below is used as it
    // stands.
    ScriptModuleLoader::setFileSource({});
    int size = -1;
    std::unique_ptr<unsigned char[]> chunk(
        cocos2d::readScriptFile(root.file("s.dt").c_str(), &size));
    ASSERT_TRUE(chunk);
    // The text is built from the pointer and the size, so no closing zero byte is expected after
    // the chunk.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(chunk.get()), size), "return 'read'");

    size = -1;
    EXPECT_EQ(cocos2d::readScriptFile(root.file("missing.dt").c_str(), &size), nullptr);
    EXPECT_EQ(size, -1); // untouched on a failed read
}

// Together with the test above this fixes what size tells a caller on a null result: unchanged
// when the file could not be read, 0 when it was read but refused.
TEST(ReadScriptFile, DamagedContainerGivesNullAndSizeZero)
{
    gctest::ScratchFolder root;
    Bytes notInflatable = container("not a zlib stream", 1, false);
    notInflatable[0] = 1;
    gctest::writeFile(root.file("packed.dt"), notInflatable);
    gctest::writeFile(root.file("short.dt"), Bytes{0, 2, 0});
    ScriptModuleLoader::setFileSource({});
    gctest::LogCapture log;
    for (const char* name : {"packed.dt", "short.dt"})
    {
        int size = -1;
        EXPECT_EQ(cocos2d::readScriptFile(root.file(name).c_str(), &size), nullptr) << name;
        EXPECT_EQ(size, 0) << name;
    }
    EXPECT_TRUE(log.contains(root.file("packed.dt") + " can not inflate"));
}
