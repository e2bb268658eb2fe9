// The end of the root scene: when the director lets it go, the scene purges the services it
// owns, so nothing of the old game (a connection handler, stored settings, queued platform
// events) survives into what comes after, and asking for the scene then builds a new one rather
// than handing out the one that went. A test of its own: the scene is built once a process.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/MainGame.h"
#include "services/Persistent.h"
#include "services/PlatformInvoke.h"
#include "app/support/AppTestSupport.h"
#include "CCDirector.h"
#include "net/ConnectionManager.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

TEST(RootSceneEnd, TheScenesDestructorPurgesTheServicesThatExist)
{
    gctest::ScratchFolder scratch("app");
    ASSERT_TRUE(apptest::prepareQuietClient(scratch, 96, 64));

    AppDelegate app;
    app.setFrameLimit(1);
    ASSERT_EQ(app.run(), 0);

    QZRM::sharedPersistent()->writeExtraData("soundType", "2");
    QZRM::sharedPlatformInvoke()->postPlatformEvent(QZRM::PlatformInvoke::kLogoutEvent, "", "");
    ConnectionManager::sharedConnectionManager()->registerScriptExecHandler(12345);

    CCDirector::sharedDirector()->end();
    app.setFrameLimit(2);
    app.runFrames();
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), nullptr);

    EXPECT_EQ(QZRM::sharedPersistent()->getExtraData("soundType"), nullptr) << "a new, empty store";
    EXPECT_EQ(QZRM::sharedPlatformInvoke()->pendingEventCount(), 0u)
        << "a new bridge without the old events";

    gctest::LogCapture log;
    QZRM::MainGame* scene = QZRM::MainGame::sharedMainGame();
    EXPECT_TRUE(log.contains("start main game ")) << "a new scene, not the one that went";
    EXPECT_EQ(scene->getChildrenCount(), 4u);
    EXPECT_TRUE(scene->isNetPumpEnabled());
    QZRM::PlatformInvoke::purge();
    QZRM::Persistent::purge();
    ConnectionManager::purgeConnectionManager();
}
