/*
 * Puts the splash screen into the game's window at launch and, when the updater asks for a login,
 * removes it, starts the engine and schedules the end of the run.
 */
#include "app/support/SplashHost.h"

#include "app/host/GameHostDelegate.h"
#include "base/Log.h"
#include "host/foundation/MainQueue.h"
#include "host/ui/UIWindow.h"

namespace apptest {

bool SplashHostDelegate::applicationDidFinishLaunchingWithOptions(host::UIApplication* application,
                                                                  const Json::Value&)
{
    m_window = GameHostDelegate::makeGameWindow(application);
    m_splash = SplashViewController::create();
    m_window->rootViewController()->view()->insertSubviewAtIndex(m_splash->viewShared(), 0);
    m_splash->setDelegate(this);
    return true;
}

void SplashHostDelegate::platformLogin(const std::string& channel)
{
    base::Log::write("splash host: platformLogin " + channel);
    m_logins.push_back(channel);
    m_splash->view()->removeFromSuperview();
    m_engineStarted = GameHostDelegate::startEngine(m_application, m_window.get());
    // Quitting through a delayed block lets the game run on for kGameSeconds; it is scheduled
    // whether or not the engine started.
    host::MainQueue::shared()->performAfterDelay(
        kGameSeconds, [] { host::UIApplication::sharedApplication()->requestQuit(); });
}

} // namespace apptest
