// The end of the root scene: when the director lets it go, the scene purges the services it
// owns, so nothing of the old game (a connection handler, stored settings, queued platform
// events) survives into what comes after. A test of its own: the scene is built once a process.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/MainGame.h"
#include "app/services/Persistent.h"
#include "app/services/PlatformInvoke.h"
#include "app/support/AppTestSupport.h"
#include "base/Clock.h"
#include "CCDirector.h"
#include "net/ConnectionManager.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;

TEST(RootSceneEnd, TheScenesDestructorPurgesTheServicesThatExist)
{
    gctest::ScratchFolder scratch("app");
    const std::string package = scratch.folder("package");
    gctest::writeFile(package + "/script/10.dt", "-- nothing to do\n");
    apptest::useFolders(package, scratch.folder("documents"));
    ASSERT_NE(enginetest::headlessView(96, 64), nullptr);
    base::Clock::drive();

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
    EXPECT_EQ(QZRM::sharedPlatformInvoke()->pendingEventCount(), 0u) << "a new bridge without the old events";
    QZRM::PlatformInvoke::purge();
    QZRM::Persistent::purge();
    ConnectionManager::purgeConnectionManager();
}
