// Start-up without a first script: the error is logged and the client keeps running.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/MainGame.h"
#include "app/support/AppTestSupport.h"
#include "base/Clock.h"
#include "CCDirector.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "engine/support/HeadlessGL.h"

// Runs the application for five frames on a package holding just a config.plist, so loading the
// first script fails. The log must name script/10.dt, while run() still returns 0 and the main
// scene is the running one.
USING_NS_CC;

TEST(StartMissingScript, LogsTheLuaErrorAndKeepsRunning)
{
    gctest::ScratchFolder scratch("app");
    const std::string package = scratch.folder("package");
    const std::string documents = scratch.folder("documents");
    gctest::writeFile(package + "/config.plist", "<plist version=\"1.0\"><dict/></plist>\n");
    apptest::useFolders(package, documents);
    ASSERT_NE(enginetest::headlessView(480, 320), nullptr);
    base::Clock::drive();

    // Capturing starts before the application exists, so errors logged during start-up are
    // included.
    gctest::LogCapture log;
    AppDelegate app;
    app.setFrameLimit(5);
    ASSERT_EQ(app.run(), 0);

    EXPECT_TRUE(log.contains("[LUA ERROR]"));
    EXPECT_TRUE(log.contains("script/10"));
    EXPECT_TRUE(log.contains("can not get file data of script/10.dt"));
    // Reaching the full limit of five shows the failed load did not end the loop early.
    EXPECT_EQ(app.getFramesRun(), 5u);
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), QZRM::MainGame::sharedMainGame());
}
