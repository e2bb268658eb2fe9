// The application shell through the UI kit's frames, against the loopback account and update
// services: the version reset at launch, the SDK's initialisation and what follows its failures,
// the splash screen and its hand-over, the login with the saved account, the engine run once per
// login, the logout, the look for newer resources on becoming active (never before the game
// runs, never while the player pays, never a second login after "NONET"), the URLs and local
// notifications handed on, and the shell's hops between the main thread and the background.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "config/Constants.h"
#include "services/PlatformInvoke.h"
#include "app/shell/PerformBlock.h"
#include "app/shell/RootViewController.h"
#include "app/support/ShellWorld.h"
#include "base/Clock.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/Wait.h"
#include "host/device/AVAudioSession.h"
#include "host/device/LocalNotificationCenter.h"
#include "host/device/URLOpener.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/Reachability.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UILabel.h"
#include "host/ui/automation/UIScriptCommand.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/vxsdk.h"
#include "updater/SplashViewController.h"
#include "updater/UpdaterTexts.h"

namespace {

using apptest::ShellWorld;
using Address = loopback::UpdateService::Address;

// Drives the application shell through its launch, update, login and endings, and checks what it
// shows, logs, stores and asks of the loopback services. Most tests build a list of steps and hand
// it to runShell, which takes each one after a frame once its condition holds. Expectations inside
// a step see the shell in the middle of its run, those after runShell see what it left behind.
// Steps may capture a test's locals by reference, because runShell returns before those locals go.
host::NSUserDefaults* defaults()
{
    return host::NSUserDefaults::standardUserDefaults();
}

host::UIApplication* application()
{
    return host::UIApplication::sharedApplication();
}

// Taps the top alert's first button, as the player does (and as an input script does).
void tapAlertButton()
{
    host::UIScriptCommand command;
    std::string error;
    // A failed assertion returns from this helper only; the step that called it goes on.
    ASSERT_TRUE(host::UIScriptCommand::parse("alert-tap 0", &command, &error)) << error;
    EXPECT_EQ(command.run(0).status, host::UIScriptCommand::Result::kDone);
}

// Adds the step sequences and the request count that the tests share to the shell fixture, whose
// SetUp and TearDown build a fresh world for each test.
class ShellRoad : public apptest::ShellTest
{
protected:
    // From the launch to the game: the SDK ready, the splash screen shown, its update done,
    // the login asked for and answered, the engine run.
    std::vector<Step> toTheGame(const std::string& sid = "sid-1")
    {
        // The login step wants a count of exactly 1, and the count is not reset between runs of
        // one world, so this road serves only the first login of a test. The session id is
        // captured by value, since the steps outlive this call.
        return {
            until("the SDK initialised", [] { return vxsdk::getInstance()->isInit(); }),
            until("the splash screen shows", [this] { return splashShown(); }),
            until("the login asked for", [this] { return loginPresentations() == 1; }),
            now("the login answered", [sid] { answerLogin(sid); }),
            until("the game runs", [this] { return shell->hasRunMainGame(); }),
        };
    }

    static std::vector<Step> join(std::vector<Step> first, const std::vector<Step>& then)
    {
        // The first list is a copy owned by this function, so the caller's list stays as it was.
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }

    // The player leaves the game for a moment and comes back.
    static Step leaveAndComeBack()
    {
        // Both changes happen in one step with no frame between them, so work that becoming active
        // starts may still be under way when the next step is asked.
        return now("resign and become active", [] {
            application()->resignActive();
            application()->becomeActive();
        });
    }

    int versionChecks() const
    {
        // Counts the configuration requests at the main address alone. The launch's own update
        // check may already be in the number, so tests compare it with a count taken earlier.
        return m_service.hits(loopback::UpdateService::kConfiguration, Address::Main);
    }
};

TEST(ShellVersions, TheInstalledResourcesAreOlderByTheIntegersOfTheirDigits)
{
    // The dots are dropped and the remaining digits read as one integer, so a longer number can
    // win over a higher component. Only a strictly smaller number is older: 110 against 110 is
    // not.
    const struct
    {
        const char* installed;
        const char* package;
        bool older;
    } cases[] = {
        {"1.0.9", "1.1.0", true}, // 109 < 110
        {"1.1.0", "1.1.0", false},
        {"1.1.1", "1.1.0", false}, // downloaded resources newer than the package stay
        {"1.10", "1.9.9", true},   // 110 < 199: stored versions are written for this rule
        {"1.9.9", "1.10", false},
        {"1.0.10", "1.1.0", false}, // 1010 > 110
        {"", "1.0.0", true},        // no digits: 0
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.installed) + " against " + c.package);
        EXPECT_EQ(AppController::installedResourcesAreOlder(c.installed, c.package), c.older);
    }
}

TEST(ShellRootController, TurnsWithTheDeviceOnlyBetweenTheTwoLandscapes)
{
    std::shared_ptr<RootViewController> root = host::alloc<RootViewController>();
    root->init();
    // 24 is 8 + 16, the UIKit mask bits 1 << 3 and 1 << 4 of the two landscape orientations.
    EXPECT_EQ(root->supportedInterfaceOrientations(), 24);
    // The unknown orientation is refused like the two portraits, so it turns nothing.
    const std::pair<host::UIInterfaceOrientation, bool> cases[] = {
        {host::UIInterfaceOrientationLandscapeLeft, true},
        {host::UIInterfaceOrientationLandscapeRight, true},
        {host::UIInterfaceOrientationPortrait, false},
        {host::UIInterfaceOrientationPortraitUpsideDown, false},
        {host::UIInterfaceOrientationUnknown, false},
    };
    for (const auto& [orientation, turns] : cases)
    {
        EXPECT_EQ(root->shouldAutorotateToInterfaceOrientation(orientation), turns) << orientation;
    }
}

TEST_F(ShellRoad, ABackgroundBlockRunsOffTheMainThreadAndItsMainThreadBlockOnIt)
{
    host::MainQueue* main = host::MainQueue::shared();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> done{false};
    std::thread::id background, backOnMain;
    PerformBlock::performBlockInBackground([&] {
        background = std::this_thread::get_id();
        PerformBlock::performBlockOnMainThread([&] { backOnMain = std::this_thread::get_id(); });
        // Set last, so once the waiting loop sees it, both thread ids have been written.
        done = true;
    });
    // performBlockOnMainThread, called off the main thread, returns only after its block has run,
    // so without a pump the background block cannot reach the line that sets done.
    EXPECT_FALSE(done) << "the background block waits for the main queue, which has not run";
    ASSERT_TRUE(gctest::waitUntil([&] {
        // Pumping inside the wait runs the queued block on this thread; a wait without it would
        // hold both threads up.
        main->pump();
        return done.load();
    }));
    EXPECT_NE(background, mainThread);
    EXPECT_EQ(backOnMain, mainThread);
    // on the main thread itself the block runs at once instead of waiting for itself
    bool ranInline = false;
    PerformBlock::performBlockOnMainThread([&] { ranInline = true; });
    EXPECT_TRUE(ranInline);
}

// Each case launches the shell once with a stored and a package version, and looks at three traces
// of a download: the file in the override folder, the new-version entry and the login information.
// They must go together or stay together.
TEST_F(ShellRoad, ANewerPackageForgetsTheDownloadedResourcesAtLaunch)
{
    const struct
    {
        const char* stored; // null: the first launch
        const char* package;
        bool forgotten;
    } cases[] = {{"1.0.9", "1.1.0", true},
                 {"1.1.0", "1.1.0", false},
                 {"1.10", "1.9.9", true},
                 {nullptr, "1.0.0", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(first launch)") + " against " + c.package);
        writePackage(c.package);
        // The file and both entries are planted anew for each case, since a case that forgets
        // takes them away.
        ASSERT_TRUE(gctest::writeFile(overridePath() + "/data/news.txt", "downloaded"));
        defaults()->setString(Constants::kNewVersionKey, "9.9.9");
        defaults()->setDictionary(Constants::kLoginInfoKey, {{"uid", "uid"}});
        if (c.stored)
        {
            defaults()->setString(Constants::kAppVersionKey, c.stored);
        }
        else
        {
            // A missing version stands for the first launch; the case before has left one behind,
            // so it must be removed.
            defaults()->removeObjectForKey(Constants::kAppVersionKey);
        }
        // The log grows over all the cases, so only the difference made by this launch is
        // compared.
        const int resetsBefore = countLogged("is newer than the installed resources");
        // One step that is ready at once ends the run after its first frame, which is enough
        // because the reset belongs to the launch.
        EXPECT_EQ(runShell({now("launched", [] {})}), 0) << log();
        EXPECT_EQ(!gctest::fileExists(overridePath() + "/data/news.txt"), c.forgotten);
        EXPECT_EQ(!defaults()->stringForKey(Constants::kNewVersionKey).has_value(), c.forgotten);
        EXPECT_EQ(defaults()->objectForKey(Constants::kLoginInfoKey).isNull(), c.forgotten);
        EXPECT_EQ(countLogged("is newer than the installed resources") - resetsBefore,
                  c.forgotten ? 1 : 0)
            << log();
        // forgotten, or on the first launch, the package's version is the installed one from now on
        EXPECT_EQ(Constants::getAppVersion(), c.forgotten || !c.stored ? c.package : c.stored);
    }
}

TEST_F(ShellRoad, TheEngineRunsOnlyAfterTheLoginAndOncePerLogin)
{
    saveAccount("player01", "secret01");
    // With another application's audio playing, the session checked at the end must still have
    // become active.
    host::AVAudioSession::sharedInstance()->setOtherAudioPlaying(true);
    std::vector<Step> steps = {
        until("the splash screen shows", [this] { return splashShown(); }),
        until("the login asked for", [this] { return loginPresentations() == 1; }),
        now("nothing runs before the login",
            [this] {
                EXPECT_EQ(engine.launches, 0);
                EXPECT_FALSE(shell->hasRunMainGame());
                // the saved account went to the SDK, which had none of its own
                EXPECT_EQ(VXLoginInfo::getInstance()->account(), "player01");
                EXPECT_EQ(VXLoginInfo::getInstance()->password(), "secret01");
            }),
        now("the login answered", [] { answerLogin("sid-1"); }),
        until("the game runs", [this] { return shell->hasRunMainGame(); }),
        now("the game runs",
            [this] {
                EXPECT_EQ(engine.launches, 1);
                EXPECT_FALSE(splashShown());
                // The shell still holds the splash controller; only its view has left the window.
                EXPECT_EQ(shell->spViewController()->view()->superview(), nullptr)
                    << "the splash screen has gone";
                // The stored sid is the answered session id with ",,,2" behind it, so sid-1 is
                // kept as sid-1,,,2.
                const Json::Value info = defaults()->objectForKey(Constants::kLoginInfoKey);
                EXPECT_EQ(info["uid"].asString(), "uid");
                EXPECT_EQ(info["sid"].asString(), "sid-1,,,2");
                EXPECT_EQ(info["channelid"].asString(), "7");
                EXPECT_EQ(info["channelid_sub"].asString(), "test");
                EXPECT_EQ(info["sdkid"].asString(), "1");
                EXPECT_EQ(info["cpid"].asString(), "2");
                EXPECT_EQ(info["gameid"].asString(), "3");
                EXPECT_EQ(info["isNewResClient"].asString(), "1");
                EXPECT_EQ(info["3rdSDKInfo"].asString(), "");
            }),
        now("a second login", [] { answerLogin("sid-2"); }),
        frames(30),
    };
    ASSERT_EQ(runShell(steps), 0) << unfinishedStep() << "\n" << log();
    // The steps end with thirty frames after the second answer, time in which a wrong relaunch
    // would raise this count to 2.
    EXPECT_EQ(engine.launches, 1) << "a second login keeps the running game";
    EXPECT_EQ(defaults()->objectForKey(Constants::kLoginInfoKey)["sid"].asString(), "sid-2,,,2");
    EXPECT_EQ(vxsdk::getInstance()->ext(), "7|test");
    EXPECT_EQ(account.requests("/init").size(), 1u);
    EXPECT_TRUE(host::AVAudioSession::sharedInstance()->isActive())
        << "another application's music stops";
    // the road in its order, each step naming itself
    EXPECT_EQ(gctest::firstMissingInOrder(
                  log(), {"AppController::applicationDidFinishLaunchingWithOptions",
                          "sdk init---------", "AppController::onSdkInitResult",
                          "AppController::bugCheckUpdateInit", "AppController::platformLogin",
                          "AppController::onSdkLoginResult", "AppController::runMainGame"}),
              "")
        << log();
    EXPECT_EQ(log().find("sid-1"), std::string::npos) << "no session id reaches the log";
}

// After the logout hasRunMainGame answers no again, and the next login launches the engine a
// second time. This is the counterpart of a second login without a logout, which leaves the launch
// count at 1.
TEST_F(ShellRoad, ALogoutTellsTheScriptsAndTheNextLoginRunsTheGameAgain)
{
    std::vector<Step> steps =
        join(toTheGame(),
             {
                 now("the player logs out", [] { postLogout(); }),
                 until("the login asked for again", [this] { return loginPresentations() == 2; }),
                 now("logged out",
                     [this] {
                         EXPECT_FALSE(shell->hasRunMainGame());
                         EXPECT_EQ(QZRM::sharedPlatformInvoke()->pendingEventCount(), 1u)
                             << "event 888 for the scripts";
                     }),
                 now("the login answered", [] { answerLogin("sid-2"); }),
                 until("the game runs again", [this] { return shell->hasRunMainGame(); }),
             });
    ASSERT_EQ(runShell(steps), 0) << unfinishedStep() << "\n" << log();
    EXPECT_EQ(engine.launches, 2) << "the engine's launch runs again with its scene";
}

// Goes through the same leave and return three times: before the game, while the SDK is on
// display, and with the game running freely. Only the third may ask the update service, so the
// count taken at the start must have risen by exactly 1 when the alert shows.
TEST_F(ShellRoad, BecomingActiveLooksForNewerResourcesOnlyWhileTheGameRuns)
{
    int checksBefore = 0;
    std::vector<Step> steps = {
        until("the login asked for", [this] { return loginPresentations() == 1; }),
        now("count the checks", [&] { checksBefore = versionChecks(); }),
        leaveAndComeBack(),
        frames(30),
        now("nothing looked for before the game",
            [&] {
                EXPECT_FALSE(shell->isRechecking());
                EXPECT_EQ(versionChecks(), checksBefore);
            }),
        now("the login answered", [] { answerLogin("sid-1"); }),
        until("the game runs", [this] { return shell->hasRunMainGame(); }),
        now("the player pays in a plug-in's sandbox",
            [] { vxsdk::getInstance()->setIsDisplay(true); }),
        leaveAndComeBack(),
        frames(30),
        now("nothing looked for while paying", [&] { EXPECT_EQ(versionChecks(), checksBefore); }),
        now("the payment is over; a newer version appears",
            [this] {
                vxsdk::getInstance()->setIsDisplay(false);
                // The service names 1.0.1 only from here on, so the check made at launch found
                // nothing newer and the road to the login stayed open.
                m_service.setConfiguration(m_service.configurationFor("1.0.1", "1", {}));
            }),
        leaveAndComeBack(),
        until("the alert", [this] { return alertShows(AppController::kNewResourcesTitle); }),
        now("the alert's button",
            [&] {
                EXPECT_EQ(versionChecks(), checksBefore + 1);
                EXPECT_EQ(host::UIAlertView::topAlert()->message().value_or(""),
                          AppController::kNewResourcesMessage);
                tapAlertButton();
            }),
    };
    // The run must return the alert's exit code, although the finished list of steps asks the
    // application to quit as well.
    EXPECT_EQ(runShell(steps), AppController::kEndedAfterAlert) << unfinishedStep() << "\n"
                                                                << log();
    EXPECT_EQ(unfinishedStep(), "");
    EXPECT_TRUE(logged("AppController: the application ends: newer resources")) << log();
    EXPECT_TRUE(logged("ui: exit 1")) << log();
    EXPECT_FALSE(gctest::fileExists(overridePath() + "/data")) << "the re-check downloads nothing";
}

TEST_F(ShellRoad, WithNONETStoredWhileTheGameRunsComingBackLooksForResourcesInsteadOfLoggingInAgain)
{
    int checksBefore = 0;
    std::vector<Step> steps = join(
        toTheGame(),
        {
            now("a check found no network",
                [&] {
                    // Plants the mark by hand, with the key as its own value, as if an earlier
                    // check had found no network.
                    defaults()->setString(Constants::kNoNetKey, Constants::kNoNetKey);
                    // Counted just before the return, so the next condition can demand exactly one
                    // further check.
                    checksBefore = versionChecks();
                }),
            leaveAndComeBack(),
            until("the re-check is over",
                  [&] { return !shell->isRechecking() && versionChecks() == checksBefore + 1; }),
            frames(120),
        });
    // The last step waits 120 frames, two seconds at 60 a second, in which a second login would
    // show up in the counts below.
    ASSERT_EQ(runShell(steps), 0) << unfinishedStep() << "\n" << log();
    EXPECT_FALSE(defaults()->stringForKey(Constants::kNoNetKey).has_value())
        << "the shell takes the mark away";
    EXPECT_EQ(loginPresentations(), 1) << "no second login";
    EXPECT_EQ(countLogged("AppController::platformLogin"), 1) << log();
    EXPECT_EQ(engine.launches, 1);
}

TEST_F(ShellRoad, AfterACheckWithoutNetworkBecomingActiveTriesTheUpdateAgain)
{
    // The probe reads this flag at each call, so a step can bring the network back in the middle
    // of the run.
    bool reachable = false;
    host::Reachability::setProbe([&reachable](const std::string&) {
        return reachable ? host::Reachability::ReachableViaWiFi : host::Reachability::NotReachable;
    });
    double retriedAt = 0;
    std::vector<Step> steps = {
        until("the check found no network",
              [] { return defaults()->stringForKey(Constants::kNoNetKey).has_value(); }),
        frames(10),
        now("the network is back; the player returns",
            [&] {
                EXPECT_EQ(loginPresentations(), 0);
                reachable = true;
                application()->resignActive();
                application()->becomeActive();
                retriedAt = base::Clock::now();
            }),
        now("the splash screen says it reads again",
            [this] {
                // This step is ready at once, so it looks in the same pass as the return above:
                // the text has changed and the mark has gone before the delayed retry asks for a
                // login.
                EXPECT_EQ(shell->spViewController()->updateInfo()->text(), UpdaterTexts::kReading);
                EXPECT_FALSE(defaults()->stringForKey(Constants::kNoNetKey).has_value());
            }),
        until("the login asked for", [this] { return loginPresentations() == 1; }),
    };
    ASSERT_EQ(runShell(steps), 0) << unfinishedStep() << "\n" << log();
    EXPECT_TRUE(logged("AppController::doUpdate")) << log();
    // The run ends once the login is asked for, so the time since the return includes the shell's
    // delay before the retry. This is a lower bound only; the update itself adds to it.
    EXPECT_GE(base::Clock::now() - retriedAt, AppController::kRetryDelay);
    // The probe is shared by the process and the test's own refers to a local, so one that finds a
    // network takes its place.
    host::Reachability::setProbe(
        [](const std::string&) { return host::Reachability::ReachableViaWiFi; });
}

TEST_F(ShellRoad, AFailedInitialisationEndsWithItsAlert)
{
    account.answer("/init", loopback::AccountService::Reply::withStatus("VXCSH_001", "应用未登记"));
    std::vector<Step> steps = {
        until("the alert", [this] { return alertShows(AppController::kAlertTitle); }),
        leaveAndComeBack(),
        frames(30),
        now("the alert's button",
            [this] {
                // The return to the application came before this step; had it started the
                // initialisation again, a second request would be counted here.
                EXPECT_EQ(account.requests("/init").size(), 1u)
                    << "the alert's initialisation is not tried again";
                EXPECT_EQ(host::UIAlertView::topAlert()->message().value_or(""), "应用未登记");
                EXPECT_FALSE(splashShown());
                tapAlertButton();
            }),
    };
    EXPECT_EQ(runShell(steps), AppController::kEndedAfterAlert) << unfinishedStep() << "\n"
                                                                << log();
    EXPECT_TRUE(logged(
        "AppController: the application ends: the account SDK's initialisation failed: 应用未登记"))
        << log();
}

TEST_F(ShellRoad, AFailedLoginEndsWithItsAlertAndRunsNoGame)
{
    std::vector<Step> steps = {
        until("the login asked for", [this] { return loginPresentations() == 1; }),
        now("the login fails", [] { answerLoginFailure("账号已冻结"); }),
        until("the alert", [this] { return alertShows(AppController::kAlertTitle); }),
        now("the alert's button",
            [] {
                EXPECT_EQ(host::UIAlertView::topAlert()->message().value_or(""), "账号已冻结");
                tapAlertButton();
            }),
    };
    EXPECT_EQ(runShell(steps), AppController::kEndedAfterAlert) << unfinishedStep() << "\n"
                                                                << log();
    EXPECT_EQ(engine.launches, 0);
    EXPECT_TRUE(defaults()->objectForKey(Constants::kLoginInfoKey).isNull())
        << "no login information is saved";
    EXPECT_TRUE(
        logged("AppController: the application ends: the account SDK's login failed: 账号已冻结"))
        << log();
}

TEST_F(ShellRoad, AnInitialisationTheSDKGaveUpOnStartsAgainWhenTheApplicationBecomesActive)
{
    // The drops are used up by exactly the attempts the SDK makes, so the request after them gets
    // the usual answer.
    account.answerNext("/init", loopback::AccountService::Reply::dropped(), vxsdk::kInitAttempts);
    std::vector<Step> steps = {
        until("the SDK gave up",
              [] {
                  // Waits for both, the attempts used up and none under way; the count alone would
                  // not say that the last one has ended.
                  return !vxsdk::getInstance()->isIniting() &&
                         vxsdk::getInstance()->initNum() == vxsdk::kInitAttempts;
              }),
        frames(30),
        now("nothing to enter the game by", [this] { EXPECT_FALSE(splashShown()); }),
        leaveAndComeBack(),
        until("the splash screen shows", [this] { return splashShown(); }),
    };
    ASSERT_EQ(runShell(steps), 0) << unfinishedStep() << "\n" << log();
    // The dropped attempts plus the one after the return; an attempt made by the SDK itself during
    // the thirty frames would raise the sum.
    EXPECT_EQ(account.requests("/init").size(), (size_t)vxsdk::kInitAttempts + 1);
}

TEST_F(ShellRoad, LocalNotificationsOpenTheUserCentreOnlyWhenThePlayerOpensThem)
{
    host::URLOpener* opener = host::URLOpener::shared();
    opener->clearOpenedURLs();
    Json::Value options(Json::objectValue);
    Json::Value& launching = options[host::UIApplicationLaunchOptionsLocalNotificationKey];
    // This notification exists only in the launch options and is never scheduled, so it plays no
    // part in the count of scheduled ones at the end.
    launching["identifier"] = 7;
    launching["userInfo"][AppController::kUserCenterURLKey] = "http://127.0.0.1/uc/launch";
    auto notification = [](const std::string& url) {
        host::UILocalNotification shown;
        shown.userInfo[AppController::kUserCenterURLKey] = url;
        // An hour ahead, so it does not come due by itself while the test runs.
        shown.fireDate = base::Clock::now() + 3600;
        // The identifier given by the scheduling goes into the copy handed to the application,
        // which ties that copy to the scheduled entry when it is opened.
        shown.identifier =
            host::LocalNotificationCenter::shared()->scheduleLocalNotification(shown);
        return shown;
    };
    std::vector<Step> steps = {
        now("launched from a notification",
            [opener] {
                EXPECT_EQ(opener->openedURLs(),
                          std::vector<std::string>{"http://127.0.0.1/uc/launch"});
            }),
        now("one arrives while the player plays",
            [&] {
                application()->receiveLocalNotification(notification("http://127.0.0.1/uc/active"));
                EXPECT_EQ(opener->openedURLs().size(), 1u) << "nothing opens";
            }),
        now("the player opens one, and one without an address",
            [&] {
                // Received between resigning and becoming active, a notification counts as opened
                // by the player; the text "no address" is no URL and opens nothing.
                application()->resignActive();
                application()->receiveLocalNotification(notification("no address"));
                application()->receiveLocalNotification(notification("http://127.0.0.1/uc/opened"));
                application()->becomeActive();
            }),
    };
    // The steps schedule three notifications and opening one with an address cancels it, which
    // leaves the 2 counted at the end.
    ASSERT_EQ(runShell(steps, 6000, options), 0) << unfinishedStep() << "\n" << log();
    EXPECT_EQ(opener->openedURLs(), (std::vector<std::string>{"http://127.0.0.1/uc/launch",
                                                              "http://127.0.0.1/uc/opened"}));
    // the opened ones are cancelled; the one shown while active and the one without an address stay
    EXPECT_EQ(host::LocalNotificationCenter::shared()->scheduledLocalNotifications().size(), 2u);
}

TEST_F(ShellRoad, URLsAndTheReturnToTheForegroundGoToTheSDK)
{
    std::vector<std::string> heard;
    std::vector<Step> steps = join(
        toTheGame(), {
                         now("the SDK's plug-ins listen",
                             [&heard] {
                                 // The handlers stand in for the payment plug-ins and write into
                                 // one list, so the order of the two calls is checked as well as
                                 // their number.
                                 vxsdk::getInstance()->setAlipayResultHandler(
                                     [&heard](vxsdk::AlipayResultKind, const std::string& url) {
                                         heard.push_back("alipay " + url);
                                     });
                                 vxsdk::getInstance()->setIpaynowForegroundHandler(
                                     [&heard] { heard.push_back("ipaynow"); });
                             }),
                         now("a wallet returns",
                             [] {
                                 // The URL must reach the handler whole, query included.
                                 application()->openURLFromOutside(
                                     "org.gameclient.sample://safepay/?x=1", "wallet");
                             }),
                         now("the player leaves and returns",
                             [] {
                                 // The pair of calls must add a single entry, the one for coming
                                 // back to the foreground.
                                 application()->enterBackground();
                                 application()->enterForeground();
                             }),
                     });
    ASSERT_EQ(runShell(steps), 0) << unfinishedStep() << "\n" << log();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"alipay org.gameclient.sample://safepay/?x=1", "ipaynow"}));
    EXPECT_TRUE(logged("application:UIApplication,url=org.gameclient.sample://safepay/"
                       "?x=1,sourceApplication=wallet"))
        << log();
}

} // namespace
