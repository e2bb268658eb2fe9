// Start-up with a downloaded copy of the first script: the override directory's copy runs,
// and it is both folders added to the module path.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/support/AppTestSupport.h"
#include "base/Clock.h"
#include "CCLuaEngine.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "engine/support/HeadlessGL.h"

// Writes the first script into both the package and the assets folder under documents, each copy
// setting startedFrom to a different word, then runs one frame and asks the Lua state which copy
// ran.
USING_NS_CC;

TEST(StartWithOverride, TheOverrideCopyOfTheFirstScriptWins)
{
    gctest::ScratchFolder scratch("app");
    const std::string package = scratch.folder("package");
    const std::string documents = scratch.folder("documents");
    gctest::writeFile(package + "/script/10.dt", "startedFrom = 'package'\n");
    gctest::writeFile(documents + "/assets/script/10.dt", "startedFrom = 'override'\n");
    apptest::useFolders(package, documents);
    ASSERT_NE(enginetest::headlessView(960, 640), nullptr);
    base::Clock::drive();

    AppDelegate app;
    app.setFrameLimit(1);
    ASSERT_EQ(app.run(), 0);

    lua_State* L = CCLuaEngine::defaultEngine()->getLuaState();
    // package.path is a table field, so the chunk copies it into a global that lua_getglobal can
    // fetch by name.
    luaL_dostring(L, "probeStarted = startedFrom; probePath = package.path");
    lua_getglobal(L, "probeStarted");
    EXPECT_STREQ(lua_tostring(L, -1), "override");
    lua_getglobal(L, "probePath");
    const std::string path = lua_tostring(L, -1);
    const std::string assets = documents + "/assets";
    const std::string tail = ";" + assets + "/?.lua;" + assets + "/?.lua";
    // With a shorter path the unsigned subtraction below would wrap round and substr would throw.
    ASSERT_GE(path.size(), tail.size());
    EXPECT_EQ(path.substr(path.size() - tail.size()), tail);
    // Drops the two values the lua_getglobal calls left on the stack.
    lua_settop(L, 0);
}
