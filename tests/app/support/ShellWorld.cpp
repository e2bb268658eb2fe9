/*
 * Builds one test's world around the application shell and drives the shell through a list of
 * steps. startShellWorld starts the services, the log and the SDK's settings; runShell then
 * launches the application and, after each frame, takes the steps whose conditions hold;
 * stopShellWorld takes the world down again. Steps run from a stage of the frame loop, between
 * frames, so they can query the shell and answer its logins directly. The log helpers need the
 * capture that exists only between start and stop.
 */
#include "app/support/ShellWorld.h"

#include <chrono>
#include <thread>

#include "services/Persistent.h"
#include "services/PlatformInvoke.h"
#include "app/support/AppTestSupport.h"
#include "base/FrameLoop.h"
#include "base/Log.h"
#include "common/Wait.h"
#include "host/foundation/MainQueue.h"
#include "host/device/UIDevice.h"
#include "host/device/AVAudioSession.h"
#include "host/device/LocalNotificationCenter.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIApplicationMain.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXSendMsgToGame.h"
#include "sdk/core/vxsdk.h"
#include "sdk/support/SDKTestSupport.h"
#include "updater/SplashViewController.h"

namespace apptest {

ShellWorld::ShellWorld()
    : account(sdktest::kAppId, sdktest::kAppKey)
{}

ShellWorld::Step ShellWorld::now(const std::string& name, std::function<void()> act)
{
    return Step{name, [] { return true; }, std::move(act)};
}

ShellWorld::Step ShellWorld::until(const std::string& name, std::function<bool()> ready)
{
    return Step{name, std::move(ready), [] {}};
}

ShellWorld::Step ShellWorld::frames(int count)
{
    // The count is shared, so copies of the step go on counting together. It is first polled in
    // the frame its turn comes: frames(2) answers no at 2 and at 1, then yes at 0, two frames
    // later. Zero or less passes at once.
    auto left = std::make_shared<int>(count);
    return Step{"frames " + std::to_string(count), [left] { return (*left)-- <= 0; }, [] {}};
}

void ShellWorld::startShellWorld()
{
    startWorld();
    m_log = std::make_unique<gctest::LogCapture>();
    host::UIEventLog::setSink([](const std::string& line) { base::Log::write("ui: " + line); });
    useFolders(packagePath(), documentsPath());
    // The service is started before its address is read for the settings below; if that fails, the
    // function returns and they stay unset.
    ASSERT_TRUE(account.start());
    VXSDKSettings* settings = VXSDKSettings::shared();
    settings->setValue(VXSDKSettings::kAppId, sdktest::kAppId);
    settings->setValue(VXSDKSettings::kAppKey, sdktest::kAppKey);
    settings->setValue(VXSDKSettings::kIsRelease, false);
    settings->setValue(VXSDKSettings::kTestServiceURL, account.baseURL());
    settings->setValue(VXSDKSettings::kFallbackAccountServiceURL, account.baseURL());
    settings->setValue(VXSDKSettings::kSavedPasswordKey, sdktest::kSavedPasswordKey);
    sdktest::SDKEnvironment::fixDevice();
    host::LocalNotificationCenter::shared()->clearRecords();
    host::AVAudioSession::sharedInstance()->reset();
}

void ShellWorld::stopShellWorld()
{
    // A background re-check still under way waits on the main queue for its answer: pumped
    // here, it ends before the queues and folders go.
    EXPECT_TRUE(gctest::waitUntil([this] {
        host::MainQueue::shared()->pump();
        return !shell || !shell->isRechecking();
    })) << "a re-check that never ends";
    // The shell goes first, while the account service and the singletons are still there.
    shell.reset();
    account.stop();
    vxsdk::purge();
    VXLoginInfo::purge();
    VXSDKSettings::purge();
    QZRM::Persistent::purge();
    host::AVAudioSession::sharedInstance()->reset();
    host::UIEventLog::setSink(host::UIEventLog::Sink());
    m_log.reset();
    host::UIDevice::currentDevice()->resetToMachineValues();
    stopWorld();
}

int ShellWorld::runShell(std::vector<Step> steps, unsigned long frameLimit,
                         const Json::Value& launchOptions)
{
    size_t next = 0;
    base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
    const int stage =
        loop->addStage(base::FrameLoop::kAfterFrame, "shell test steps", [&steps, &next] {
            // the SDK's and the updater's requests and jobs run on real threads
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            // Several steps may be taken in one frame: each condition is asked only after the step
            // before it has acted, and the first that does not hold ends the pass until the next
            // frame.
            while (next < steps.size() && steps[next].ready())
            {
                steps[next].act();
                ++next;
            }
            if (next == steps.size())
            {
                // An empty list of steps asks to quit after the first frame.
                host::UIApplication::sharedApplication()->requestQuit();
            }
        });
    host::UIApplicationLaunch launch;
    launch.headless = true;
    launch.frameLimit = frameLimit;
    launch.deviceProfile = "phone5";
    launch.launchOptions = launchOptions;
    const int code = host::UIApplicationMain(launch, [this] {
        // The shell is kept in a member, so the steps, and the checks after the run, can still ask
        // it.
        shell = std::make_shared<AppController>(engine);
        // the login container's stand-in: the test answers the logins it is asked for
        vxsdk::getInstance()->setLoginPresenter([this] { ++m_loginPresentations; });
        return shell;
    });
    // The stage refers to the locals steps and next, so it is removed before they go.
    loop->removeStage(stage);
    // An index short of the end means the run was over, by the frame limit or otherwise, with that
    // step still to take.
    m_unfinished = next < steps.size() ? steps[next].name : "";
    return code;
}

void ShellWorld::answerLogin(const std::string& sid)
{
    Json::Value data(Json::objectValue);
    data["sid"] = sid;
    VXSendMsgToGame::sendMsgToGameWithStatus(true, "", data, vxsdk::kLoginResultNotification);
    vxsdk::getInstance()->setIsDisplay(false);
}

void ShellWorld::answerLoginFailure(const std::string& message)
{
    VXSendMsgToGame::sendMsgToGameWithStatus(false, message, Json::Value(),
                                             vxsdk::kLoginResultNotification);
}

void ShellWorld::postLogout()
{
    vxsdk::getInstance()->logout();
}

void ShellWorld::saveAccount(const std::string& name, const std::string& password)
{
    QZRM::Persistent* store = QZRM::sharedPersistent();
    store->writeExtraData(QZRM::Persistent::kUsernameKey, name.c_str());
    store->writeExtraData(QZRM::Persistent::kPasswordKey, password.c_str());
    store->persistendData();
}

bool ShellWorld::splashShown() const
{
    SplashViewController* splash = shell ? shell->spViewController() : nullptr;
    host::UIViewController* root =
        shell && shell->window() ? shell->window()->rootViewController() : nullptr;
    if (!splash || !root || !splash->isViewLoaded())
    {
        return false;
    }
    const std::vector<std::shared_ptr<host::UIView>>& subviews = root->view()->subviews();
    // Index 0 is the bottom of the root view's stack; a splash view that is loaded but removed, or
    // lies elsewhere, does not count as shown.
    return !subviews.empty() && subviews.front().get() == splash->view();
}

bool ShellWorld::alertShows(const std::string& title) const
{
    // Only the topmost alert is looked at; with none up the answer is no.
    host::UIAlertView* top = host::UIAlertView::topAlert();
    return top && top->title() == title;
}

bool ShellWorld::logged(const std::string& text) const
{
    return m_log->contains(text);
}

int ShellWorld::countLogged(const std::string& text) const
{
    int count = 0;
    for (const std::string& line : m_log->lines())
    {
        // Lines are counted, not occurrences: a line holding the text twice adds 1.
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::string ShellWorld::log() const
{
    return m_log->text();
}

} // namespace apptest
