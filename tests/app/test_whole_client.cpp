// The whole client end to end, as scripts/run shows it without a display: the built gameclient,
// headless, on a copy of the sample pointed at the sample services (on free loopback ports),
// with the input script scripts/sample-login.input. The shell initialises the SDK, the splash
// screen unpacks, shows the notice and downloads the newer resources, and hands over once the
// notice's button is tapped; the script types the sample account into the SDK's login
// container, the engine starts only after the login, and the sample script talks to the game
// server. The logs of
// both sides and screenshots of the splash screen and of the game show each step
// (GC_DEMO_SCREENSHOTS=DIR keeps a copy of each there, for a person to look at).
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/support/AppTestSupport.h"
#include "app/support/DemoRun.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";
const std::string kLoginScript = GC_SOURCE_DIR "/scripts/sample-login.input";

class WholeClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        m_services = apptest::startSampleServices(error, [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_servicesLog += line + "\n";
        });
        ASSERT_TRUE(m_services) << error;
        ASSERT_TRUE(m_services->writeClientPackage(kSample, m_package, error)) << error;
    }

    void TearDown() override { m_services->stop(); }

    // The client on the services' package with a fresh documents folder, its last frame kept;
    // a script error of the sample fails the run.
    gctest::ProgramRun run(const std::string& input, int frames, const std::string& screenshot)
    {
        const std::string documents = m_scratch.file("documents-" + screenshot);
        return gctest::runGameclient(
            "--headless --fail-on-script-error --frames " + std::to_string(frames) + " --package " +
            gctest::shellQuoted(m_package) + " --documents " + gctest::shellQuoted(documents) +
            " --input " + gctest::shellQuoted(input) + " --screenshot " +
            gctest::shellQuoted(m_scratch.file(screenshot)) + " 2>&1");
    }

    std::string servicesLog()
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_servicesLog;
    }

    gctest::ScratchFolder m_scratch{"whole-client"};
    const std::string m_package = m_scratch.file("package");
    std::unique_ptr<tools::SampleServices> m_services;
    std::mutex m_logMutex;
    std::string m_servicesLog;
};

TEST_F(WholeClient, TheSampleAccountLogsInAfterTheUpdateAndTheGameTalksToTheGameServer)
{
    const gctest::ProgramRun client = run(kLoginScript, 1200, "game.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;

    // the shell's road, each step in its turn; the engine only after the login
    EXPECT_EQ(
        gctest::firstMissingInOrder(client.output,
                                    {
                                        "AppController::applicationDidFinishLaunchingWithOptions",
                                        "sdk init---------",
                                        "AppController::onSdkInitResult",
                                        "AppController::bugCheckUpdateInit",
                                        "logInfo:zipFileList=",
                                        "logInfo:title=示例更新公告",
                                        "AppController::platformLogin",
                                        "ui: present VXLoginViewController",
                                        "ui: hud show VXAccountLoginUIView spinner \"登陆中\"",
                                        "ui: notification vxsdk_login_result_notification",
                                        "AppController::onSdkLoginResult",
                                        "AppController::runMainGame",
                                        "sample: script/10 started",
                                        "tour: greeting from 示例服务器: 欢迎来到示例世界",
                                        "tour: reply 101: 1 -1234 123456789 -9876543210 你好 1",
                                        "tour: reply 101: 2 -1234 123456789 -9876543210 你好 2",
                                        "tour: map to enter for 旅行者: map/meadow.map at 260,394",
                                        "tour: chat echo: 旅行者: 你好，示例世界",
                                    }),
        "")
        << client.output;
    EXPECT_EQ(client.output.find("sample: script/10 started"),
              client.output.rfind("sample: script/10 started"))
        << "the game starts once";
    EXPECT_EQ(client.output.find("sample01pw"), std::string::npos)
        << "the typed password stays out of the log";

    // what the services heard, in the same order
    EXPECT_EQ(gctest::firstMissingInOrder(servicesLog(),
                                          {
                                              "update: GET /notice/notice.txt 200",
                                              "NewVersion.conf 200",
                                              "update: GET /archives/res_update.zip 200",
                                              "account: POST /login/v3/nlogin 200",
                                              "game: 旅行者 enters map/meadow.map at 260,394",
                                              "game: 旅行者 says 你好，示例世界",
                                          }),
              "")
        << servicesLog();
    // the newer resources went into the override folder before the game read them
    EXPECT_TRUE(gctest::fileExists(m_scratch.file("documents-game.png/assets/data/news.txt")));

    // the game's start screen: the tour's pay button, its world map button and its background
    const apptest::DemoPicture picture = apptest::readScreenshot(m_scratch.file("game.png"));
    ASSERT_EQ(picture.image.width, 1136);
    EXPECT_TRUE(picture.near(20, 95, 214, 120, 40, 8)) << "the pay button";
    EXPECT_TRUE(picture.near(1000, 60, 46, 112, 70, 8)) << "the world map button";
    EXPECT_TRUE(picture.near(568, 300, 24, 40, 72, 8)) << "the start screen's background";
}

// Coming back from the wallet's sandbox is no return to the game: the player is still paying,
// and only a later return looks for newer resources.
TEST_F(WholeClient, APaymentFromTheGameAndTheReturnsToItLookForNewerResourcesOnlyAfterThePayment)
{
    const std::string input = m_scratch.file("pay.input");
    ASSERT_TRUE(gctest::writeFile(input, gctest::readFile(kLoginScript) +
                                             "+60 down 1 100 100\n"
                                             "+2 up 1 100 100\n"
                                             "+40 tap text:\"| 支付宝\"\n"
                                             "+1 wait-for text:\"支付宝 · 沙箱\" 300\n"
                                             "+30 tap text:\"付款成功\"\n"
                                             "+1 wait-for alert 300\n"
                                             "+1 expect-alert \"\" \"支付成功\"\n"
                                             "+10 alert-tap \"确定\"\n"
                                             "+1 wait-for no-alert\n"
                                             "+30 background\n"
                                             "+1 foreground\n"));
    const gctest::ProgramRun client = run(input, 1800, "paid.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_EQ(gctest::firstMissingInOrder(
                  client.output,
                  {
                      "AppController::runMainGame",
                      "ui: present VXPayViewController",
                      "AppController::applicationDidBecomeActive",
                      "ui: application open-url org.gameclient.sample://safepay/?",
                      "ui: dismiss VXPayViewController",
                      "AppController::applicationDidBecomeActive",
                  }),
              "")
        << client.output;
    // one check by the splash screen, none on the return from the wallet, one on the return after
    const std::string services = servicesLog();
    EXPECT_EQ(gctest::firstMissingInOrder(services, {"NewVersion.conf 200",
                                                     "account: POST /pay/sign/alipay 200",
                                                     "NewVersion.conf 200"}),
              "")
        << services;
    size_t checks = 0;
    for (size_t at = services.find("NewVersion.conf"); at != std::string::npos;
         at = services.find("NewVersion.conf", at + 1))
    {
        ++checks;
    }
    EXPECT_EQ(checks, 2u) << services;
    EXPECT_EQ(client.output.find("发现有新资源"), std::string::npos)
        << "the installed resources are the newest";
}

TEST_F(WholeClient, TheSplashScreenKeepsTheNoticeAndTheGameWaitsUntilItsButtonIsTapped)
{
    const std::string input = m_scratch.file("notice.input");
    ASSERT_TRUE(gctest::writeFile(
        input, "1 wait-for text:\"进入游戏\" 3000\n+1 expect text:\"示例更新公告\"\n"));
    const gctest::ProgramRun client = run(input, 600, "splash.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    // the update goes on under the notice; the login and the game wait for its button
    EXPECT_EQ(client.output.find("AppController::platformLogin"), std::string::npos)
        << client.output;
    EXPECT_EQ(client.output.find("AppController::runMainGame"), std::string::npos) << client.output;

    const apptest::DemoPicture picture = apptest::readScreenshot(m_scratch.file("splash.png"));
    ASSERT_EQ(picture.image.width, 1136);
    EXPECT_TRUE(picture.near(568, 575, 238, 189, 88, 12)) << "the notice's \"进入游戏\" button";
    EXPECT_TRUE(picture.near(300, 300, 17, 21, 52, 12)) << "the notice panel";
}

} // namespace
