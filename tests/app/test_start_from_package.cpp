// Start-up from the package: the root scene's children, the search path and loaders the first
// script finds, and the scene's update going live with the first frame.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/MainGame.h"
#include "services/DynamicLayer.h"
#include "services/PlatformInvoke.h"
#include "app/support/AppTestSupport.h"
#include "base/Clock.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "CCScheduler.h"
#include "engine_changes/resource/ScriptModuleLoader.h"
#include "ui/UILayer.h"
#include "world/MapLayer.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;
using namespace QZRM;

namespace {

// Notes what the launch leaves before the first frame.
class ObservedAppDelegate : public AppDelegate
{
public:
    bool applicationDidFinishLaunching() override
    {
        bool launched = AppDelegate::applicationDidFinishLaunching();
        CCDirector* director = CCDirector::sharedDirector();
        pausedBeforeFirstFrame =
            director->getScheduler()->isTargetPaused(MainGame::sharedMainGame());
        runningBeforeFirstFrame = director->getRunningScene() != NULL;
        return launched;
    }

    bool pausedBeforeFirstFrame = false;
    bool runningBeforeFirstFrame = true;
};

std::string globalText(lua_State* L, const char* expression)
{
    std::string code = std::string("probe = tostring(") + expression + ")";
    luaL_dostring(L, code.c_str());
    lua_getglobal(L, "probe");
    std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return text;
}

} // namespace

TEST(StartFromPackage, BuildsTheRootSceneAndRunsTheFirstScript)
{
    gctest::ScratchFolder scratch("app");
    const std::string package = scratch.folder("package");
    const std::string documents = scratch.folder("documents");
    // A plain Lua text passes the script container unchanged.
    gctest::writeFile(
        package + "/script/10.dt",
        "startedFrom = 'package'\n"
        "sceneRunningAtStart = CCDirector:sharedDirector():getRunningScene() ~= nil\n");
    apptest::useFolders(package, documents);
    ASSERT_NE(enginetest::headlessView(1136, 640), nullptr);
    base::Clock::drive();

    gctest::LogCapture log;
    ObservedAppDelegate app;
    app.setFrameLimit(2);
    ASSERT_EQ(app.run(), 0);

    // the design resolution of a 1136-wide frame
    CCSize design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize();
    EXPECT_FLOAT_EQ(design.width, 1024);
    EXPECT_FLOAT_EQ(design.height, 640.0f * 1024 / 1136);

    MainGame* scene = MainGame::sharedMainGame();
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), scene);
    EXPECT_TRUE(scene->isNetPumpEnabled());
    EXPECT_TRUE(log.contains("start main game "));

    // children in drawing order, all at z-order 0
    ASSERT_EQ(scene->getChildrenCount(), 4u);
    CCArray* children = scene->getChildren();
    CCNode* dynamicLayer = (CCNode*)children->objectAtIndex(0);
    EXPECT_EQ(dynamicLayer, sharedDynamicLayer());
    EXPECT_FALSE(dynamicLayer->isVisible());
    EXPECT_EQ(children->objectAtIndex(1), MapLayer::sharedMapLayer());
    EXPECT_EQ(children->objectAtIndex(2), UILayer::sharedUILayer());
    EXPECT_EQ(children->objectAtIndex(3), sharedPlatformInvoke());
    for (unsigned int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(((CCNode*)children->objectAtIndex(i))->getZOrder(), 0) << i;
    }

    // the first script ran before the first frame; the update went live with it
    lua_State* L = CCLuaEngine::defaultEngine()->getLuaState();
    EXPECT_EQ(globalText(L, "startedFrom"), "package");
    EXPECT_EQ(globalText(L, "sceneRunningAtStart"), "false");
    EXPECT_FALSE(app.runningBeforeFirstFrame);
    EXPECT_TRUE(app.pausedBeforeFirstFrame);
    EXPECT_FALSE(CCDirector::sharedDirector()->getScheduler()->isTargetPaused(scene));
    EXPECT_EQ(CCScriptEngineManager::sharedManager()->getScriptEngine(),
              CCLuaEngine::defaultEngine());

    // the module path ends with the override directory and then the package root
    const std::string path = globalText(L, "package.path");
    const std::string tail = ";" + documents + "/assets/?.lua;" + package + "/?.lua";
    ASSERT_GE(path.size(), tail.size());
    EXPECT_EQ(path.substr(path.size() - tail.size()), tail);

    // preload, the ".dt" loader, Lua's file loader, the C loader, the all-in-one loader
    EXPECT_EQ(globalText(L, "#package.loaders"), "5");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_rawgeti(L, -1, 2);
    EXPECT_EQ(lua_tocfunction(L, -1), &cocos2d::scriptModuleLoader);
    lua_rawgeti(L, -2, 3);
    EXPECT_TRUE(lua_isfunction(L, -1));
    EXPECT_NE(lua_tocfunction(L, -1), &cocos2d::scriptModuleLoader);
    lua_settop(L, 0);

    // the file layer has its decoder and scramble flag
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->isResourcesScrambled(), 1);

    // a second request changes nothing and logs nothing
    gctest::LogCapture again;
    EXPECT_EQ(MainGame::sharedMainGame(), scene);
    EXPECT_FALSE(again.contains("start main game"));
}
