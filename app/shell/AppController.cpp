/*
 * Takes the application from launch to the running engine, then reacts to what the host reports.
 * Control moves by SDK notifications rather than direct calls: launch registers the observers and
 * starts the initialisation, its result puts up the splash screen, the updater's hand-over starts
 * the login, and the login's result starts the engine. m_hasRunMainGame tells which side of that
 * road the shell is on and gates the splash screen, the login, the update retry and the re-check.
 * A non-empty m_endingReason means an ending alert is up, which holds back further alerts and
 * re-checks.
 */
#include "app/shell/AppController.h"

#include "app/PlatformBridgeIOS.h"
#include "config/Constants.h"
#include "app/host/GameHostDelegate.h"
#include "services/PlatformInvoke.h"
#include "app/shell/PerformBlock.h"
#include "app/shell/RootViewController.h"
#include "CCApplication.h"
#include "CCCommon.h"
#include "CCDirector.h"
#include "host/device/LocalNotificationCenter.h"
#include "host/device/URLOpener.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/ui/EAGLView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIWindow.h"
#include "sdk/core/VXResult.h"
#include "sdk/core/vxsdk.h"
#include "updater/SplashViewController.h"
#include "updater/UpdaterTexts.h"

USING_NS_CC;

namespace {

// Each step of the road says its name, so a log tells how far a run came.
void logCall(const char* name)
{
    CCLog("%s", name);
}

// Reads the options field by field, so a missing or wrongly typed identifier becomes 0 and such a
// body an empty text. userInfo is copied as it comes, so callers have to test that it is an object
// before they look into it.
host::UILocalNotification notificationFromLaunchOptions(const Json::Value& options)
{
    host::UILocalNotification notification;
    const Json::Value& launching = options[host::UIApplicationLaunchOptionsLocalNotificationKey];
    if (launching.isObject())
    {
        notification.identifier =
            launching["identifier"].isInt() ? launching["identifier"].asInt() : 0;
        notification.alertBody =
            launching["alertBody"].isString() ? launching["alertBody"].asString() : "";
        notification.userInfo = launching["userInfo"];
    }
    return notification;
}

} // namespace

AppController::AppController(CCApplication& application)
    : m_application(application)
{}

AppController::~AppController()
{
    // The observers capture this without a guard, so they have to go before the object does.
    host::NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (m_spViewController)
    {
        // The splash controller is shared and could outlive the shell, so it must not keep a
        // delegate that is gone.
        m_spViewController->setDelegate(nullptr);
    }
}

bool AppController::installedResourcesAreOlder(const std::string& installedVersion,
                                               const std::string& packageVersion)
{
    return Constants::versionNumber(installedVersion) < Constants::versionNumber(packageVersion);
}

// Null before the window is made, and also when the window's root is some other kind of
// controller, so callers test the result.
RootViewController* AppController::viewController() const
{
    return m_window ? dynamic_cast<RootViewController*>(m_window->rootViewController()) : nullptr;
}

// ---- launch

bool AppController::applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                             const Json::Value& options)
{
    logCall("AppController::applicationDidFinishLaunchingWithOptions");
    // the window, the GL view in the landscape root controller, no status bar
    m_window = GameHostDelegate::makeGameWindow(application);
    Constants::stopOtherBackgroundMusic();
    // Comes before the SDK is started, because the initialisation's result leads to the splash
    // screen and its update check, which should find the outdated downloads already gone.
    resetDownloadedResourcesWhenOlder();
    m_hasRunMainGame = false;
    setPlatformAppIdAndKey(kPlatformTag);
    const host::UILocalNotification launching = notificationFromLaunchOptions(options);
    if (launching.userInfo.isObject())
    {
        openUserCenter(launching);
    }
    return true;
}

void AppController::resetDownloadedResourcesWhenOlder()
{
    const std::string package = Constants::getPacketVersion();
    // on the first launch the package's version becomes the installed one, so nothing goes
    const std::string installed = Constants::getAppVersion();
    // Equal or higher installed versions keep their downloads. With "1.2.0" installed and "1.2.1"
    // in the package the numbers are 120 and 121, so the downloaded resources go.
    if (!installedResourcesAreOlder(installed, package))
    {
        return;
    }
    CCLog("AppController: the package %s is newer than the installed resources %s: the downloaded "
          "ones go",
          package.c_str(), installed.c_str());
    Constants::resetDownloadedResources();
}

void AppController::setPlatformAppIdAndKey(const std::string&)
{
    GameHostDelegate::configureAccountSDK();
    // All three observers are registered under this, which lets the destructor remove them with a
    // single call.
    host::NSNotificationCenter* center = host::NSNotificationCenter::defaultCenter();
    // heard before the initialisation starts, so no answer can come first
    center->addObserver(
        this, vxsdk::kInitResultNotification, [this](const host::NSNotification& notification) {
            // A notification from which no result can be read is dropped, here and in the two
            // handlers below.
            if (std::shared_ptr<const VXResult> result = VXResult::fromNotification(notification))
            {
                onSdkInitResult(*result);
            }
        });
    center->addObserver(
        this, vxsdk::kLoginResultNotification, [this](const host::NSNotification& notification) {
            if (std::shared_ptr<const VXResult> result = VXResult::fromNotification(notification))
            {
                onSdkLoginResult(*result);
            }
        });
    center->addObserver(
        this, vxsdk::kLogoutResultNotification, [this](const host::NSNotification& notification) {
            if (std::shared_ptr<const VXResult> result = VXResult::fromNotification(notification))
            {
                onLogout(*result);
            }
        });
    vxsdk* sdk = vxsdk::getInstance();
    if (!sdk->isInit())
    {
        CCLog("sdk init---------");
        sdk->initSDK();
    }
}

// May run more than once, since applicationDidBecomeActive starts the initialisation again when an
// earlier one came to nothing. A failure ends in the alert, a success goes on to the splash
// screen.
void AppController::onSdkInitResult(const VXResult& result)
{
    logCall("AppController::onSdkInitResult");
    if (!result.isSuccess)
    {
        showEndingAlert(kAlertTitle, result.msg,
                        "the account SDK's initialisation failed: " + result.msg);
        return;
    }
    bugCheckUpdateInit();
}

// Can be entered repeatedly before the game runs: the splash controller is created on the first
// pass only, and later passes put the same view back in place.
void AppController::bugCheckUpdateInit()
{
    logCall("AppController::bugCheckUpdateInit");
    RootViewController* root = viewController();
    if (!root || m_hasRunMainGame)
    {
        // the splash screen belongs before the game, never over it
        return;
    }
    // A view with interaction switched off also withholds touches from its subviews, so the root
    // view needs it on for the splash screen inside it.
    root->view()->setUserInteractionEnabled(true);
    if (!m_spViewController)
    {
        m_spViewController = SplashViewController::create();
    }
    root->view()->insertSubviewAtIndex(m_spViewController->viewShared(), 0);
    m_spViewController->setDelegate(this);
}

// Reached from the updater and, after a successful logout, from onLogout, which clears
// m_hasRunMainGame first so that the guard lets it through. The login is only started here; its
// outcome comes back through onSdkLoginResult.
void AppController::platformLogin(const std::string&)
{
    logCall("AppController::platformLogin");
    if (m_hasRunMainGame)
    {
        // a late hand-over of the updater would log in a second time while the game runs
        CCLog("AppController: the game runs; no second login");
        return;
    }
    QZRM::PlatformBridgeIOS::loginWithSavedAccount();
}

void AppController::onSdkLoginResult(const VXResult& result)
{
    logCall("AppController::onSdkLoginResult");
    if (!result.isSuccess)
    {
        showEndingAlert(kAlertTitle, result.msg, "the account SDK's login failed: " + result.msg);
        return;
    }
    // The type tests come before the reads, so a result without a text sid gives an empty session
    // id. With the sid "abc" the saved session text is "abc,,,2".
    const std::string sid = result.data.isObject() && result.data["sid"].isString()
                                ? result.data["sid"].asString()
                                : "";
    // Saved before runMainGame, so the login information is already in place when the engine
    // starts.
    Constants::saveLoginInfo(kUserId, sid + kSessionSuffix);
    // A login result that arrives while the game runs only renews the saved login information; the
    // engine is not started again.
    if (!m_hasRunMainGame)
    {
        runMainGame();
    }
}

// The flag is set last, so a start that fails never counts as a running game.
void AppController::runMainGame()
{
    logCall("AppController::runMainGame");
    // Only the view leaves the window; the controller itself is kept. From then on
    // m_hasRunMainGame stops doUpdate from using it.
    if (m_spViewController)
    {
        m_spViewController->view()->removeFromSuperview();
    }
    if (!GameHostDelegate::startEngine(m_application, m_window.get()))
    {
        CCLog("AppController: the engine cannot start; the application ends");
        host::UIApplication::sharedApplication()->exitApplication(kEndedAfterAlert);
        return;
    }
    if (RootViewController* root = viewController())
    {
        root->view()->setUserInteractionEnabled(true);
        // Views take a single touch by default, so a second finger would not reach the game
        // without this.
        root->view()->setMultipleTouchEnabled(true);
    }
    m_hasRunMainGame = true;
}

void AppController::onLogout(const VXResult& result)
{
    logCall("AppController::onLogout");
    // Has to fall before platformLogin is called, whose guard would otherwise turn the new login
    // away. It also lets the next login result start the engine again.
    m_hasRunMainGame = false;
    QZRM::sharedPlatformInvoke()->postPlatformEvent(QZRM::PlatformInvoke::kLogoutEvent, "", "");
    if (result.isSuccess)
    {
        platformLogin(kPlatformTag);
    }
}

// The delayed retry can arrive when the game already runs or when no splash controller was ever
// made; both cases end here without a check.
void AppController::doUpdate()
{
    logCall("AppController::doUpdate");
    if (m_spViewController && !m_hasRunMainGame)
    {
        m_spViewController->doCheckUpdate();
    }
}

// ---- the shell's alerts

void AppController::showEndingAlert(const std::string& title, const std::string& message,
                                    const std::string& reason)
{
    if (!m_endingReason.empty())
    {
        // one is up already: its button ends the application anyway
        return;
    }
    // Doubles as the mark that an alert is up, so callers must pass a reason that is not empty, or
    // a second alert could open over the first. It is not cleared again, because the button ends
    // the application.
    m_endingReason = reason;
    CCLog("AppController: %s; the alert's button ends the application", reason.c_str());
    // The alert gets only a weak reference to its delegate, so an open alert does not keep the
    // shell alive.
    host::UIAlertView::create(title, message, weakAs<host::UIAlertViewDelegate>(), std::nullopt,
                              {kAlertButton})
        ->show();
}

void AppController::alertViewClickedButtonAtIndex(host::UIAlertView*, int)
{
    CCLog("AppController: the application ends: %s", m_endingReason.c_str());
    host::UIApplication::sharedApplication()->exitApplication(kEndedAfterAlert);
}

// ---- life cycle

void AppController::applicationWillResignActive(host::UIApplication*)
{
    logCall("AppController::applicationWillResignActive");
    // A paused director still draws at a low frame rate, but its scheduler stands still, so the
    // game's timers wait until the director is resumed.
    CCDirector::sharedDirector()->pause();
}

// Resumes the engine, restarts a failed SDK initialisation, and then does either the update retry
// or the re-check, never both: the first needs a game that has not run, the second one that has.
void AppController::applicationDidBecomeActive(host::UIApplication*)
{
    logCall("AppController::applicationDidBecomeActive");
    CCDirector::sharedDirector()->resume();
    vxsdk* sdk = vxsdk::getInstance();
    // The isIniting test keeps a second initialisation from starting beside one under way, as when
    // the application becomes active right after launch.
    if (!sdk->isInit() && !sdk->isIniting())
    {
        // the SDK gave up on an unreachable service: without it there is no way into the game
        CCLog("sdk init---------");
        sdk->initSDK();
    }
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    // The marker holds its own key name as its value; any other text does not count as a failed
    // check.
    const bool noNetworkBefore =
        defaults->stringForKey(Constants::kNoNetKey) == std::string(Constants::kNoNetKey);
    if (noNetworkBefore)
    {
        // Removed before the retry, so each recorded failure gives one retry and a check that
        // fails again has to leave a new marker.
        defaults->removeObjectForKey(Constants::kNoNetKey);
        defaults->synchronize();
    }
    // With the game running the marker is merely cleared, and control falls through to the
    // re-check.
    if (noNetworkBefore && !m_hasRunMainGame)
    {
        // The text changes at once, so the player sees a reaction during the delay. The label is
        // tested as well, since the controller may not have one yet.
        if (m_spViewController && m_spViewController->updateInfo())
        {
            m_spViewController->updateInfo()->setText(UpdaterTexts::kReading);
        }
        // Held weakly, so a shell destroyed within the delay is simply not called.
        std::weak_ptr<AppController> weak = retained<AppController>();
        host::MainQueue::shared()->performAfterDelay(kRetryDelay, [weak] {
            if (std::shared_ptr<AppController> self = weak.lock())
            {
                self->doUpdate();
            }
        });
        return;
    }
    // the updater has handed over once the game runs: a check that found no network then was
    // the last re-check's, and this one takes its place
    if (gameRuns())
    {
        recheckResources();
    }
}

// Asked before a re-check starts and again when its answer arrives, because the player may have
// logged out or opened the SDK's container in between.
bool AppController::gameRuns() const
{
    // isViewLoaded is asked first because reading a controller's view loads it, and a mere query
    // must not create the GL view.
    RootViewController* root = viewController();
    const host::EAGLView* view =
        root && root->isViewLoaded() ? dynamic_cast<host::EAGLView*>(root->view()) : nullptr;
    // a player back from a payment plug-in is still paying: the SDK's container is up
    return m_hasRunMainGame && view && view->isReady() && !vxsdk::getInstance()->isDisplay();
}

// One re-check at a time, and none once an ending alert is up. m_rechecking is set and cleared on
// the main thread, so it needs no lock; the background block touches only the checker and a weak
// reference.
void AppController::recheckResources()
{
    if (m_rechecking || !m_endingReason.empty())
    {
        return;
    }
    m_rechecking = true;
    // The checking controller's views are made and let go on the main thread; only its
    // check, which fetches synchronously, runs in the background.
    std::shared_ptr<SplashViewController> checker = SplashViewController::create();
    checker->setNeedAddNoticeUI(false);
    std::weak_ptr<AppController> weak = retained<AppController>();
    PerformBlock::performBlockInBackground([checker, weak]() mutable {
        const bool newer = checker->checkUpdate();
        // The checker can be captured by reference only because this call waits for the block: the
        // background block's own copy stays alive until it returns. An asynchronous hop would
        // leave the reference dangling.
        PerformBlock::performBlockOnMainThread([&checker, weak, newer] {
            // Comes before the test of the shell, so the checker's views are let go on the main
            // thread even when the shell is gone.
            checker.reset();
            std::shared_ptr<AppController> self = weak.lock();
            if (!self)
            {
                return;
            }
            // Cleared whatever the answer is; otherwise no later return to the game would look
            // again.
            self->m_rechecking = false;
            // An answer that comes after a logout, or while the SDK's container is up, is dropped;
            // a later activation can ask again.
            if (newer && self->gameRuns())
            {
                self->showEndingAlert(
                    kNewResourcesTitle, kNewResourcesMessage,
                    "newer resources are on the update service; they download at the next start");
            }
        });
    });
}

void AppController::applicationDidEnterBackground(host::UIApplication*)
{
    logCall("AppController::applicationDidEnterBackground");
    m_application.applicationDidEnterBackground();
}

void AppController::applicationWillEnterForeground(host::UIApplication*)
{
    logCall("AppController::applicationWillEnterForeground");
    GameHostDelegate::relayWillEnterForegroundToSDK();
    m_application.applicationWillEnterForeground();
}

void AppController::applicationDidReceiveMemoryWarning(host::UIApplication*)
{
    logCall("AppController::applicationDidReceiveMemoryWarning");
    // The engine lets go of textures that nothing else holds; those in use stay loaded.
    CCDirector::sharedDirector()->purgeCachedData();
}

// ---- URLs and notifications

bool AppController::applicationOpenURL(host::UIApplication*, const std::string& url,
                                       const std::string& sourceApplication, const Json::Value&)
{
    CCLog("application:%s,url=%s,sourceApplication=%s", "UIApplication", url.c_str(),
          sourceApplication.c_str());
    GameHostDelegate::relayOpenURLToSDK(url, sourceApplication);
    // Reported as handled whatever the SDK makes of the URL.
    return true;
}

// Accepts the URL without passing it on; only applicationOpenURL relays one to the SDK.
bool AppController::applicationHandleOpenURL(host::UIApplication*, const std::string&)
{
    return true;
}

void AppController::applicationDidReceiveLocalNotification(
    host::UIApplication* application, const host::UILocalNotification& notification)
{
    logCall("AppController::applicationDidReceiveLocalNotification");
    // while the player plays, a notification shows nothing; opened by the player, it leads on
    if (application->applicationState() != host::UIApplicationStateActive)
    {
        openUserCenter(notification);
    }
}

// Serves the notification that launched the application as well as one opened later. Without a
// valid address nothing opens and the notification is left uncancelled.
void AppController::openUserCenter(const host::UILocalNotification& notification)
{
    if (!notification.userInfo.isObject())
    {
        return;
    }
    const Json::Value& url = notification.userInfo[kUserCenterURLKey];
    // The type is tested first because asString fails on an object or array.
    if (!url.isString() || !host::URLOpener::isValidURL(url.asString()))
    {
        return;
    }
    host::UIApplication* application = host::UIApplication::sharedApplication();
    application->openURL(url.asString());
    application->cancelLocalNotification(notification);
}
