/*
 * Launches the engine inside a host window and passes the application's life-cycle events to it
 * and to the account SDK. At launch the SDK is configured first, then the window is built with an
 * engine view behind it, and last the engine is started on the shared GL surface. A failure to
 * start asks the host to exit with code 1. The static steps keep no delegate state, so another
 * launcher can call them in the same order; what they share is the id of the frame stage that
 * watches for the engine's end.
 */
#include "app/host/GameHostDelegate.h"

#include "app/host/EngineViewBridge.h"
#include "app/shell/RootViewController.h"
#include "base/FrameLoop.h"
#include "base/gl/GLSurface.h"
#include "CCApplication.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/ui/UIWindow.h"
#include "config/Constants.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/vxsdk.h"

USING_NS_CC;

namespace {

// Id of the frame stage that watches for the engine's end, 0 when there is none. It sits outside
// the object because the static startEngine sets it.
int s_endWatch = 0;

} // namespace

GameHostDelegate::GameHostDelegate(CCApplication& application)
    : m_application(application)
{}

GameHostDelegate::~GameHostDelegate()
{
    // Setting the id back to 0 lets a later startEngine register the watch again.
    if (s_endWatch)
    {
        base::FrameLoop::sharedFrameLoop()->removeStage(s_endWatch);
        s_endWatch = 0;
    }
}

bool GameHostDelegate::startEngine(CCApplication& application, host::UIWindow* window)
{
    // Everything below draws on this surface, so without one the launch fails before the engine is
    // touched.
    base::GLSurface* surface = base::GLSurface::shared();
    if (!surface)
    {
        return false;
    }
    // the engine's view takes over the surface the host opened
    const ccEGLViewBackendKind backend =
        surface->isHeadless() ? kCCEGLViewHeadless : kCCEGLViewWindow;
    // A view that makeGameWindow made is kept if it still fits the surface. A different backend, a
    // lost GL state or another size, such as a 960x640 view on a surface now 1136x640, makes a new
    // one.
    CCEGLView* view = CCEGLView::existingOpenGLView();
    if (!view || view->getBackend() != backend || !view->isOpenGLReady() ||
        view->getFrameSize().width != surface->width() ||
        view->getFrameSize().height != surface->height())
    {
        if (!CCEGLView::createSharedOpenGLView(backend, surface->width(), surface->height(),
                                               "gameclient"))
        {
            return false;
        }
        base::GLSurface::shared()->setComposited(true);
    }
    // Any result but 0 is a failed launch. The steps after it rely on run returning once the
    // engine is launched instead of looping until the game ends.
    if (application.run() != 0)
    {
        return false;
    }
    // The window may be null, and its root may have another kind of view; the engine still runs
    // then, just with no bridge marked ready. Testing isViewLoaded first avoids creating a view
    // merely by asking for it.
    if (window)
    {
        host::UIViewController* root = window->rootViewController();
        host::EAGLView* gl =
            root && root->isViewLoaded() ? dynamic_cast<host::EAGLView*>(root->view()) : nullptr;
        if (EngineViewBridge* bridge = gl ? dynamic_cast<EngineViewBridge*>(gl->bridge()) : nullptr)
        {
            bridge->setReady(true);
        }
    }
    // One watch serves the whole run, so a second start must not add another.
    if (!s_endWatch)
    {
        // the director's end (or a script's) ends the run as it did before the host drove it
        s_endWatch = base::FrameLoop::sharedFrameLoop()->addStage(
            base::FrameLoop::kAfterFrame, "engine end", [] {
                // The view is looked up on each frame because it may have been replaced since the
                // stage was added.
                CCEGLView* current = CCEGLView::existingOpenGLView();
                if (current && current->isEndRequested())
                {
                    host::UIApplication::sharedApplication()->requestQuit();
                }
            });
    }
    return true;
}

void GameHostDelegate::configureAccountSDK()
{
    VXSDKSettings* settings = VXSDKSettings::shared();
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setAppId(settings->appId());
    sdk->setAppKey(settings->appKey());
    sdk->setIsRelease(settings->isRelease());
    // The configuration may not be an object, and then both halves stay empty and the text is just
    // "|". With channelId 12 and subChannel 3 it is "12|3".
    const Json::Value config = Constants::getConfigInfo();
    sdk->setExt((config.isObject() ? config["channelId"].asString() : std::string()) + "|" +
                (config.isObject() ? config["subChannel"].asString() : std::string()));
}

void GameHostDelegate::relayWillEnterForegroundToSDK()
{
    vxsdk::getInstance()->weiXinPayWillEnterForeground();
}

void GameHostDelegate::relayOpenURLToSDK(const std::string& url,
                                         const std::string& sourceApplication)
{
    vxsdk::getInstance()->parseAlipayResultWithApplication(url, sourceApplication);
}

std::shared_ptr<host::UIWindow> GameHostDelegate::makeGameWindow(host::UIApplication* application)
{
    std::shared_ptr<host::UIWindow> window =
        host::UIWindow::create(host::UIScreen::mainScreen()->interfaceBounds());
    // the engine's view exists before the GL view that hands it touches
    base::GLSurface* surface = base::GLSurface::shared();
    CCEGLView* engineView = CCEGLView::existingOpenGLView();
    const ccEGLViewBackendKind backend =
        surface && surface->isHeadless() ? kCCEGLViewHeadless : kCCEGLViewWindow;
    // Size is not compared here; startEngine does that before it runs the engine. Without a
    // surface the window is still built and startEngine then refuses the launch.
    if (surface &&
        (!engineView || engineView->getBackend() != backend || !engineView->isOpenGLReady()))
    {
        CCEGLView::createSharedOpenGLView(backend, surface->width(), surface->height(),
                                          "gameclient");
        base::GLSurface::shared()->setComposited(true);
    }
    std::shared_ptr<RootViewController> root = host::alloc<RootViewController>();
    root->init();
    root->setWantsFullScreenLayout(true);
    if (host::UIDevice::currentDevice()->systemVersionNumber() < 6)
    {
        // the older systems show a root controller's view only once it is in the window
        window->addSubview(root->viewShared());
    }
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    application->setStatusBarHidden(true);
    return window;
}

bool GameHostDelegate::applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                                const Json::Value&)
{
    // Comes before the engine starts, since starting it can already run scripts that use the SDK.
    configureAccountSDK();
    m_window = makeGameWindow(application);
    // The window is stored in the member first, which owns it while startEngine works with a plain
    // pointer.
    m_started = startEngine(m_application, m_window.get());
    if (!m_started)
    {
        application->exitApplication(1);
    }
    return m_started;
}

RootViewController* GameHostDelegate::rootController() const
{
    // Null before launch, and also when the window's root is a controller of another type.
    return m_window ? dynamic_cast<RootViewController*>(m_window->rootViewController()) : nullptr;
}

void GameHostDelegate::applicationDidBecomeActive(host::UIApplication*)
{
    CCDirector::sharedDirector()->resume();
}

void GameHostDelegate::applicationWillResignActive(host::UIApplication*)
{
    CCDirector::sharedDirector()->pause();
}

void GameHostDelegate::applicationDidEnterBackground(host::UIApplication*)
{
    m_application.applicationDidEnterBackground();
}

void GameHostDelegate::applicationWillEnterForeground(host::UIApplication*)
{
    // The SDK hears of the return before the engine application does.
    relayWillEnterForegroundToSDK();
    m_application.applicationWillEnterForeground();
}

void GameHostDelegate::applicationDidReceiveMemoryWarning(host::UIApplication*)
{
    CCDirector::sharedDirector()->purgeCachedData();
}

bool GameHostDelegate::applicationOpenURL(host::UIApplication*, const std::string& url,
                                          const std::string& sourceApplication, const Json::Value&)
{
    relayOpenURLToSDK(url, sourceApplication);
    // Answers true whatever the SDK made of the URL, as its result is not reported back here.
    return true;
}

// The older entry: the system calls it only when the one above is missing, so it just accepts.
bool GameHostDelegate::applicationHandleOpenURL(host::UIApplication*, const std::string&)
{
    return true;
}
