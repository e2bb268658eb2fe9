// The whole update road against the loopback update service, driven only by the frame loop:
// from the splash screen's appearance to the shell's login with "otherChannel".
#include "updater/UpdateFlow.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterTexts.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/Files.h"

#include "config/Constants.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/Reachability.h"

#include "base/Clock.h"
#include "base/FrameLoop.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using loopback::UpdateService;
using updatertest::RecordingSplash;
using Address = UpdateService::Address;
using Fault = UpdateService::Fault;

// The splash records what the flow does as plain strings. A shown status becomes "status:" plus
// its text, so tests look for the whole string.
const std::string kFailed = std::string("status:") + UpdaterTexts::kUpdateFailed;
const std::string kLogin = "login:otherChannel";

// Runs a whole flow with m_splash as both the shell's screen and the delegate. The two archives
// carry one file each, so the override folder shows which of them was unpacked. Their entries
// start with "assets/", but the files are expected directly under overridePath().
class UpdateFlowTest : public updatertest::UpdaterTest
{
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        m_service.addArchive("res1.zip",
                             updatertest::archiveOf({{"assets/script/new.lua", "-- newer"}}));
        m_service.addArchive("res2.zip",
                             updatertest::archiveOf({{"assets/image/new.txt", "newer art"}}));
        m_flow = UpdateFlow::create(&m_splash);
        m_flow->setDelegate(&m_splash);
    }
    void TearDown() override
    {
        // The flow goes first, while the splash it was given by address and the base fixture's
        // state still exist.
        m_flow.reset();
        UpdaterTest::TearDown();
    }

    // Against the installed 1.0.0, "1.0.1" is newer (101 against 100) and "1.0.0" is not. Flag "1"
    // updates without asking, "0" asks the player.
    void announce(const std::string& version, const std::string& flag)
    {
        m_service.setConfiguration(
            m_service.configurationFor(version, flag, {"res1.zip", "res2.zip"}));
    }
    // The road from the splash screen's appearance until `done`.
    bool start(const std::function<bool()>& done)
    {
        m_flow->viewDidAppear();
        return runFramesUntil(done);
    }
    bool loggedIn() const { return m_splash.saw(kLogin); }
    // Reads the stored default itself, not Constants, so a test sees what the next start would
    // find.
    std::string installedVersion() const
    {
        return host::NSUserDefaults::standardUserDefaults()
            ->stringForKey("appVersion")
            .value_or("");
    }
    // Needs a file from each archive. A false result therefore also covers a half finished update,
    // and tests that care about one archive check its file directly.
    bool updated() const
    {
        return fs::exists(overridePath() + "/script/new.lua") &&
               fs::exists(overridePath() + "/image/new.txt");
    }
    // Gives the time of the first showing, or -1 if the status never appeared. Callers must rule
    // out -1 before subtracting, or the difference would be meaningless.
    double timeOf(const std::string& status) const
    {
        for (const auto& entry : m_splash.statusTimes)
        {
            if (entry.first == status)
            {
                return entry.second;
            }
        }
        return -1;
    }

    // Declared before m_flow, so it is destroyed after it. The flow is created with this object's
    // address, and the order must stay.
    RecordingSplash m_splash;
    std::shared_ptr<UpdateFlow> m_flow;
};

TEST_F(UpdateFlowTest, NothingNewerGoesStraightToTheLogin)
{
    announce("1.0.0", "1");
    m_service.setNotice("title<;>body");
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    EXPECT_EQ("otherChannel", m_splash.loginChannel);
    EXPECT_FALSE(m_splash.saw("ask"));
    // The service does offer a usable notice, but without a newer version it must not open.
    EXPECT_FALSE(m_splash.saw("notice"));
    EXPECT_TRUE(m_splash.saw("finish"));
    EXPECT_EQ(0, m_service.hits("res1.zip", Address::Main));
    EXPECT_TRUE(m_flow->hasUpdateFinish());
    EXPECT_FALSE(m_flow->hasUpdateFile());
    EXPECT_EQ(1, m_splash.count(kLogin));
}

TEST_F(UpdateFlowTest, ForcedUpdateDownloadsRecordsTheVersionAndLogsInASecondLater)
{
    announce("1.0.1", "1");
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    EXPECT_FALSE(m_splash.saw("ask"));
    EXPECT_TRUE(updated());
    EXPECT_EQ("1.0.1", installedVersion());
    EXPECT_EQ("1", m_flow->isForceUpdate());
    ASSERT_GT(timeOf(UpdaterTexts::kUpdateDone), 0);
    // Login follows the done status after one second. The tolerance is two frames at 60 per
    // second, about 0.033 s, because both times can only fall on frames.
    EXPECT_NEAR(1.0, m_splash.loginTime - timeOf(UpdaterTexts::kUpdateDone), 2.0 / 60);
    // Calling back() on an empty vector is undefined, so the test stops here if no progress came.
    ASSERT_FALSE(m_splash.progress.empty());
    EXPECT_EQ(1.0f, m_splash.progress.back());
}

TEST_F(UpdateFlowTest, OptionalUpdateAskedAndAccepted)
{
    announce("1.0.1", "0");
    ASSERT_TRUE(start([this]() { return m_splash.asked; }));
    EXPECT_EQ(0, m_service.hits("res1.zip", Address::Main))
        << "nothing is fetched before the answer";
    // Button 0 accepts the update and button 1 declines it.
    m_flow->alertViewClickedButtonAtIndex(0);
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    EXPECT_TRUE(updated());
    EXPECT_EQ("1.0.1", installedVersion());
}

TEST_F(UpdateFlowTest, OptionalUpdateDeclinedKeepsTheInstalledResources)
{
    announce("1.0.1", "0");
    ASSERT_TRUE(start([this]() { return m_splash.asked; }));
    m_flow->alertViewClickedButtonAtIndex(1);
    // No frame runs between the click and this check, so declining has to log in within the call
    // itself.
    EXPECT_TRUE(loggedIn()) << "at once";
    EXPECT_EQ(0, m_service.hits("res1.zip", Address::Main));
    EXPECT_FALSE(updated());
    // Declining leaves the installed version alone, while "newVersion" keeps the announced 1.0.1
    // that the check stored.
    EXPECT_EQ("1.0.0", Constants::getAppVersion());
    EXPECT_EQ(
        "1.0.1",
        host::NSUserDefaults::standardUserDefaults()->stringForKey("newVersion").value_or(""));
}

TEST_F(UpdateFlowTest, UnknownForceFlagsAskThePlayer)
{
    // The flag "2" is neither known value, and "noflag" has no "=", so it gives no flag at all.
    // Both must lead to the question and not to a forced download.
    for (const char* configuration : {"v=1.0.1;x;f=2;", "v=1.0.1;x;noflag;"})
    {
        m_service.setConfiguration(configuration);
        // A fresh splash and flow for each text, since an `asked` left over from the first round
        // would satisfy the second wait at once. The splash is declared first so that it outlives
        // the flow.
        RecordingSplash splash;
        std::shared_ptr<UpdateFlow> flow = UpdateFlow::create(&splash);
        flow->doCheckUpdate();
        ASSERT_TRUE(runFramesUntil([&splash]() { return splash.asked; })) << configuration;
    }
}

TEST_F(UpdateFlowTest, AFailingMainAddressFailsOverToTheBackup)
{
    announce("1.0.1", "1");
    // None of these faults has a count, so the main address never recovers. The configuration and
    // each archive have to reach the backup separately.
    m_service.setFault(UpdateService::kConfiguration, Address::Main, Fault::Drop);
    m_service.setFault("res1.zip", Address::Main, Fault::NotFound);
    m_service.setFault("res2.zip", Address::Main, Fault::Drop);
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    EXPECT_TRUE(updated());
    EXPECT_EQ(1, m_service.hits("res1.zip", Address::Backup));
    EXPECT_EQ(1, m_service.hits("res2.zip", Address::Backup));
    // Failing over within a round is not a failed round, so no restart is counted.
    EXPECT_EQ(0, m_flow->restartCount());
}

TEST_F(UpdateFlowTest, FailedDownloadsRestartTheCheckAfterPausesThatDouble)
{
    announce("1.0.1", "1");
    // Two rounds of one main and three backup tries, all dropped; the third round serves.
    m_service.setFault("res1.zip", Address::Main, Fault::Drop, 2);
    m_service.setFault("res1.zip", Address::Backup, Fault::Drop, 6);
    std::vector<double> restartedAfter;
    m_flow->viewDidAppear();
    for (int round = 0; round < 2; ++round)
    {
        // Waits for one more failure than the rounds already seen: count above 0 in round 0, above
        // 1 in round 1. A plain saw() would be satisfied by the first failure in both rounds.
        ASSERT_TRUE(runFramesUntil([&]() { return m_splash.count(kFailed) > round; }));
        EXPECT_EQ("1.0.0", installedVersion())
            << "nothing is recorded before every archive unpacked";
        EXPECT_TRUE(m_flow->isRestartWaiting());
        // Taken on the frame that shows the failure, so the difference measured below is the pause
        // alone, without the time the downloads took.
        const double failedAt = base::Clock::now();
        ASSERT_TRUE(runFramesUntil([this]() { return m_flow->isChecking(); }));
        restartedAfter.push_back(base::Clock::now() - failedAt);
    }
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    // The first pause is 2 s and the second 4 s, each within two frames.
    EXPECT_NEAR(2.0, restartedAfter[0], 2.0 / 60);
    EXPECT_NEAR(4.0, restartedAfter[1], 2.0 / 60);
    // Two dropped tries and the one that served make 3. The third round never needs the backup,
    // which stays at 6.
    EXPECT_EQ(3, m_service.hits("res1.zip", Address::Main));
    EXPECT_EQ(6, m_service.hits("res1.zip", Address::Backup));
    EXPECT_EQ(3u, m_service.configurationVersions().size()) << "each restart checks afresh";
    EXPECT_TRUE(updated());
    EXPECT_EQ("1.0.1", installedVersion());
}

TEST_F(UpdateFlowTest, RestartPausesGrowToTheLongestAndThePlayerNeedNotWait)
{
    EXPECT_EQ(2.0, UpdaterSettings::restartDelay(1));
    EXPECT_EQ(4.0, UpdaterSettings::restartDelay(2));
    // The pause doubles with each restart, 2, 4, 8, 16, 32. The sixth would be 64 and is held at
    // 60, and a count as high as 100 must give 60 too.
    EXPECT_EQ(32.0, UpdaterSettings::restartDelay(5));
    EXPECT_EQ(60.0, UpdaterSettings::restartDelay(6));
    EXPECT_EQ(60.0, UpdaterSettings::restartDelay(100));

    announce("1.0.1", "1");
    // One main and three backup failures use up exactly one round, so the check started by
    // retryNow() finds a service that answers.
    m_service.setFault("res1.zip", Address::Main, Fault::NotFound, 1);
    m_service.setFault("res1.zip", Address::Backup, Fault::NotFound, 3);
    ASSERT_TRUE(start([this]() { return m_flow->isRestartWaiting(); }));
    // Returns true only if a pause was waiting to be cut short. After the login the same call
    // returns false.
    EXPECT_TRUE(m_flow->retryNow());
    EXPECT_TRUE(m_flow->isChecking()) << "the check starts at once";
    EXPECT_FALSE(m_flow->isRestartWaiting()) << "and the pause is dropped";
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    // The first check and the retried one. A third would mean that the dropped pause had still
    // fired.
    EXPECT_EQ(2u, m_service.configurationVersions().size());
    EXPECT_FALSE(m_flow->retryNow()) << "nothing waits any more";
}

TEST_F(UpdateFlowTest, CallsWhileTheRoadRunsChangeNothing)
{
    announce("1.0.1", "1");
    // The failure reaches the road through the main queue, on a later frame than the calls.
    m_service.setFault("res1.zip", Address::Main, Fault::Drop);
    // No question is open yet, so this answer must not be remembered or start anything.
    m_flow->alertViewClickedButtonAtIndex(0);
    ASSERT_TRUE(start([this]() {
        // Waits until the progress bar shows and the first archive has been requested, so that the
        // calls below land in the middle of a download.
        return m_splash.saw("bar:on") && m_service.hits("res1.zip", Address::Main) == 1;
    }));
    // If accepted, these calls would start a second check, queue the archives again and log in
    // early. The checks below rule out each of these.
    m_flow->doCheckUpdate();
    m_flow->alertViewClickedButtonAtIndex(0);
    m_flow->enterGame();
    EXPECT_FALSE(m_flow->isChecking());
    // Two archives are listed, not four: the late answer did not add them again.
    EXPECT_EQ(2u, m_flow->downloader().downloadRes().size());
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    EXPECT_EQ(1u, m_service.configurationVersions().size());
    EXPECT_EQ(1, m_service.hits("res1.zip", Address::Main));
    EXPECT_EQ(1, m_service.hits("res2.zip", Address::Main));
    // This one hit comes from the dropped main request, not from the extra calls.
    EXPECT_EQ(1, m_service.hits("res1.zip", Address::Backup));
    EXPECT_EQ(1, m_splash.count(kLogin));
}

TEST_F(UpdateFlowTest, ADamagedArchiveRestartsInsteadOfRecordingTheVersion)
{
    announce("1.0.1", "1");
    // The damaged archive downloads without an error, so the failure only shows when it is
    // unpacked. The count of 1 lets the restarted round fetch a sound copy.
    m_service.setFault("res2.zip", Address::Main, Fault::Damaged, 1);
    ASSERT_TRUE(start([this]() { return m_splash.saw(kFailed); }));
    EXPECT_EQ("1.0.0", installedVersion());
    // Nothing from the damaged archive may remain in the override folder.
    EXPECT_FALSE(fs::exists(overridePath() + "/image/new.txt"));
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    EXPECT_TRUE(updated());
    EXPECT_EQ("1.0.1", installedVersion());
    EXPECT_EQ(0, m_flow->restartCount()) << "a success ends the restarts";
}

TEST_F(UpdateFlowTest, NoNetworkWaitsForTheShellsRetry)
{
    announce("1.0.1", "1");
    host::Reachability::setProbe(
        [](const std::string&) { return host::Reachability::NotReachable; });
    ASSERT_TRUE(start([this]() { return m_splash.saw("nonet-alert"); }));
    EXPECT_TRUE(m_splash.saw(std::string("status:") + UpdaterTexts::kNoNetwork));
    EXPECT_EQ("开启网络", m_flow->error());
    EXPECT_EQ("NONET",
              host::NSUserDefaults::standardUserDefaults()->stringForKey("NONET").value_or(""));
    // 600 frames are ten seconds at 60 per second, far longer than the first restart pause of 2 s.
    // An automatic restart would show up in that time.
    const unsigned long frames = base::FrameLoop::sharedFrameLoop()->frameCount();
    runFramesUntil(
        [&]() { return base::FrameLoop::sharedFrameLoop()->frameCount() > frames + 600; });
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(0, m_service.hits(UpdateService::kConfiguration, Address::Main));

    host::Reachability::setProbe(
        [](const std::string&) { return host::Reachability::ReachableViaWWAN; });
    // With the network back, it is this call from the shell that sets the road going again. Mobile
    // data counts as a network, and the old error text has to be cleared.
    m_flow->doCheckUpdate();
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    EXPECT_TRUE(updated());
    EXPECT_EQ("", m_flow->error());
}

TEST_F(UpdateFlowTest, ANoticeKeepsTheSplashScreenUntilItsButton)
{
    announce("1.0.1", "1");
    m_service.setNotice(gctest::readFile(std::string(GC_FIXTURES_DIR) + "/notice.gb18030.txt"));
    // The forced update completes behind the notice, and the button to enter appears in place of
    // the automatic login.
    ASSERT_TRUE(start([this]() { return m_splash.saw("enter-button"); }));
    ASSERT_EQ(1u, m_splash.notices.size());
    EXPECT_EQ(gctest::readFile(std::string(GC_FIXTURES_DIR) + "/notice.utf8.txt"),
              m_splash.notices[0]);
    EXPECT_TRUE(updated());
    EXPECT_FALSE(m_flow->hasCloseAdUI());
    // 120 frames are two seconds, twice the pause that leads to the login when no notice is open.
    const unsigned long frames = base::FrameLoop::sharedFrameLoop()->frameCount();
    runFramesUntil(
        [&]() { return base::FrameLoop::sharedFrameLoop()->frameCount() > frames + 120; });
    EXPECT_FALSE(loggedIn()) << "the player reads the notice first";
    // Closes the notice and logs in within the call, with no frame in between. The second call
    // further down must not hand over again.
    m_flow->enterGame();
    EXPECT_TRUE(m_splash.saw("close-notice"));
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(m_flow->hasCloseAdUI());
    m_flow->enterGame();
    EXPECT_EQ(1, m_splash.count(kLogin)) << "handed over once";
}

TEST_F(UpdateFlowTest, NoticesOpenOnlyWithANewerVersionAndATitleAndBody)
{
    // The version is newer, but the text has no "<;>", so the notice is refused. The splash shows
    // a status for it and the login comes without a button.
    m_service.setNotice("only a title");
    announce("1.0.1", "1");
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    EXPECT_FALSE(m_splash.saw("notice"));
    EXPECT_TRUE(m_splash.saw(std::string("status:") + UpdaterTexts::kNoticeRefused));
}

TEST_F(UpdateFlowTest, AnUnreadableConfigurationIsSaidAndTheGameGoesOn)
{
    // Two items are too few to read. Unlike a failed download this does not restart the check: the
    // player enters with the installed resources.
    m_service.setConfiguration("v=1.0.1;x");
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    EXPECT_TRUE(m_splash.saw(std::string("status:") + UpdaterTexts::kConfigurationRefused));
    EXPECT_FALSE(updated());
}

TEST_F(UpdateFlowTest, TheFrameLoopRunsWhileTheCheckWaitsForTheService)
{
    announce("1.0.0", "1");
    m_service.setFault(UpdateService::kConfiguration, Address::Main, Fault::Hang);
    m_flow->doCheckUpdate();
    // Waits until the service has counted the request, so the frames measured next really pass
    // while the reply is outstanding.
    ASSERT_TRUE(runFramesUntil(
        [this]() { return m_service.hits(UpdateService::kConfiguration, Address::Main) == 1; }));
    const unsigned long frames = base::FrameLoop::sharedFrameLoop()->frameCount();
    // Thirty more frames, half a second at 60 per second, can only run if the check does not block
    // the thread of the frame loop.
    ASSERT_TRUE(runFramesUntil(
        [&]() { return base::FrameLoop::sharedFrameLoop()->frameCount() >= frames + 30; }));
    EXPECT_TRUE(m_flow->isChecking()) << "the check still waits for the service";
    EXPECT_FALSE(loggedIn());
    // The service goes away: the waiting request ends, the backup cannot be reached either,
    // and the game goes on with what is installed.
    m_service.stop();
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
}

TEST_F(UpdateFlowTest, PackagedArchivesUnpackBeforeTheCheck)
{
    // Packaged entries carry no "assets/" prefix, unlike the downloaded ones, and land under
    // overridePath() by their own names.
    writePackage("1.0.0",
                 {{"res_base.zip", updatertest::archiveOf({{"script/base.lua", "-- packaged"}})}});
    announce("1.0.0", "1");
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    EXPECT_EQ("-- packaged", gctest::readFile(overridePath() + "/script/base.lua"));
    const auto unpacking = std::find(m_splash.events.begin(), m_splash.events.end(),
                                     std::string("status:") + UpdaterTexts::kUnpacking);
    EXPECT_NE(m_splash.events.end(), unpacking);
    EXPECT_TRUE(m_splash.saw("bar:off"));
    // Unpacking leads into a single check and does not cause a second one.
    EXPECT_EQ(1u, m_service.configurationVersions().size());
}

TEST_F(UpdateFlowTest, ABadPackagedArchiveCostsOneRefusalNotTheDownloadsOfEveryStart)
{
    // One sound and one damaged archive in the same package. The sound one must still be unpacked
    // and the download must still follow.
    writePackage("1.0.0",
                 {{"res_base.zip", updatertest::archiveOf({{"script/base.lua", "-- packaged"}})},
                  {"res_bad.zip", loopback::UpdateService::damaged(updatertest::archiveOf(
                                      {{"script/bad.lua", "-- a packaged file with a bad byte"},
                                       {"script/beside.lua", "-- sound, beside it"}}))}});
    announce("1.0.1", "1");
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    ASSERT_TRUE(updated());
    // This file was sound, but it came in the damaged archive, which is refused as a whole.
    EXPECT_FALSE(fs::exists(overridePath() + "/script/beside.lua"));

    // the next start of the client
    m_splash = RecordingSplash();
    // A new flow over the same stored defaults and override folder plays the part of a restarted
    // client. The splash was emptied in place, so its address stays the same.
    m_flow = UpdateFlow::create(&m_splash);
    m_flow->setDelegate(&m_splash);
    ASSERT_TRUE(start([this]() { return loggedIn(); }));
    // The package must not be unpacked again because one archive was refused, or each start would
    // undo the downloads.
    EXPECT_FALSE(m_splash.saw(std::string("status:") + UpdaterTexts::kUnpacking));
    EXPECT_TRUE(updated()) << "the downloads of the first start are kept";
    EXPECT_EQ("-- packaged", gctest::readFile(overridePath() + "/script/base.lua"));
    EXPECT_EQ("1.0.1", installedVersion());
    // The first start asks under 1.0.0 and the second under the recorded 1.0.1. That equals the
    // announced version, so res1.zip is fetched once over both starts.
    EXPECT_EQ((std::vector<std::string>{"1.0.0", "1.0.1"}), m_service.configurationVersions());
    EXPECT_EQ(1, m_service.hits("res1.zip", loopback::UpdateService::Address::Main));
}

TEST_F(UpdateFlowTest, TheShellsBackgroundReCheckNeitherOpensANoticeNorDownloads)
{
    announce("1.0.1", "1");
    m_service.setNotice("title<;>body");
    RecordingSplash splash;
    std::shared_ptr<UpdateFlow> recheck = UpdateFlow::create(&splash);
    recheck->setNeedAddNoticeUI(false);
    std::atomic<bool> answered{false};
    bool newer = false;
    // checkUpdate() returns its answer directly and so holds its thread until the check is over.
    // It runs beside the frame loop, which this thread keeps turning meanwhile.
    std::thread background([&]() {
        newer = recheck->checkUpdate();
        answered = true;
    });
    runFramesUntil([&]() { return answered.load(); });
    // The thread uses locals of this test by reference, so it has to end before they do. The join
    // also makes the plain `newer` readable here without a race.
    background.join();
    EXPECT_TRUE(newer);
    EXPECT_FALSE(splash.saw("notice"));
    // The archives are listed by the check, but none is requested until someone starts the
    // download.
    EXPECT_EQ(2u, recheck->downloader().downloadRes().size());
    EXPECT_EQ(0, m_service.hits("res1.zip", Address::Main));
}

} // namespace
