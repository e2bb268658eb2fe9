#ifndef TESTS_APP_SUPPORT_SHELLWORLD_H
#define TESTS_APP_SUPPORT_SHELLWORLD_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "app/shell/AppController.h"
#include "app/support/DemoLogin.h"
#include "common/LogCapture.h"
#include "loopback/AccountService.h"
#include "updater/support/UpdaterTestSupport.h"

namespace apptest {

// An engine application that counts its launches; its stage is the demonstration's.
class CountingEngine : public DemoEngine
{
public:
    bool applicationDidFinishLaunching() override
    {
        ++launches;
        return DemoEngine::applicationDidFinishLaunching();
    }
    int launches = 0;
};

// One test's world for the application shell: the updater's world (host services isolated in a
// scratch folder, a package whose config.plist names the loopback update service, which serves
// nothing newer until told), the loopback account service with the SDK's settings pointed at
// it, and a stand-in for the SDK's login container that counts the logins asked for and is
// answered by the test. The shell runs through the UI kit's frames, headless on a phone, while
// the test's steps are taken one after the other, each once its condition holds.
class ShellWorld : public updatertest::UpdaterWorld
{
public:
    struct Step
    {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    // A step that acts as soon as its turn comes.
    static Step now(const std::string& name, std::function<void()> act);
    // A step that only waits.
    static Step until(const std::string& name, std::function<bool()> ready);
    // A step that waits for this many frames (1/60 s each) to pass.
    Step frames(int count);

    void startShellWorld();
    void stopShellWorld();

    // Runs the shell (a new AppController on the counting engine) until every step is taken or
    // the frames run out; the exit code of the run. unfinishedStep() names the step that was
    // still waiting, if any.
    int runShell(std::vector<Step> steps, unsigned long frameLimit = 6000,
                 const Json::Value& launchOptions = Json::Value());
    const std::string& unfinishedStep() const { return m_unfinished; }

    // The login container's part: the logins the SDK was asked to present, and the answer of a
    // successful one (the container closes, the notification carries the session id).
    int loginPresentations() const { return m_loginPresentations; }
    static void answerLogin(const std::string& sid);
    // The SDK's notification of a login that failed with the message.
    static void answerLoginFailure(const std::string& message);
    static void postLogout();

    // The saved account the shell hands the SDK (the persistent store and the credential store).
    void saveAccount(const std::string& account, const std::string& password);

    // What the shell shows and did.
    bool splashShown() const;
    bool alertShows(const std::string& title) const;
    bool logged(const std::string& text) const;
    int countLogged(const std::string& text) const;
    std::string log() const;

    std::shared_ptr<AppController> shell;
    CountingEngine engine;
    loopback::AccountService account;

    ShellWorld();

private:
    std::string m_unfinished;
    int m_loginPresentations = 0;
    // the framework's lines and the UI kit's "ui:" lines, in order
    std::unique_ptr<gctest::LogCapture> m_log;
};

// The world as a fixture of its own.
class ShellTest : public ::testing::Test, public ShellWorld
{
protected:
    void SetUp() override { startShellWorld(); }
    void TearDown() override { stopShellWorld(); }
};

} // namespace apptest

#endif
