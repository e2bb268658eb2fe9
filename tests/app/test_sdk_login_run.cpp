// gameclient logs a player in through the SDK's login container, as a person does: the sample
// services serve the sample accounts, a stand-in for the application shell configures the SDK,
// initialises it and shows the container over the running game, the input script types a sample
// account and taps "登 录", and the host hears the login. Screenshots of the container over the
// game at a phone's 1136 x 640 and a retina pad's 2048 x 1536 show it drawn
// (GC_DEMO_SCREENSHOTS=DIR keeps a copy of each there, for a person to look at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/support/AppTestSupport.h"
#include "app/support/DemoLogin.h"
#include "app/support/DemoRun.h"
#include "app/support/SDKLoginHost.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "host/foundation/NSUserDefaults.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"
#include "sdk/views/VXDevice.h"

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";

class SDKLoginRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        m_services = apptest::startSampleServices(error);
        ASSERT_TRUE(m_services) << error;
        // where the sample's settings would have the SDK go, at the port the system gave
        VXSDKSettings::shared()->setValue(VXSDKSettings::kTestServiceURL,
                                          m_services->accountBaseURL());
        VXSDKSettings::shared()->setValue(VXSDKSettings::kFallbackAccountServiceURL,
                                          m_services->accountBaseURL());
        host::NSUserDefaults::resetStandardUserDefaults();
        apptest::SDKLoginHost::forget();
    }

    void TearDown() override
    {
        m_services->stop();
        vxsdk::purge();
        VXLoginInfo::purge();
        VXSDKSettings::purge();
        VXDevice::purge();
        host::NSUserDefaults::resetStandardUserDefaults();
    }

    apptest::DemoRun run(const std::string& script, std::vector<std::string> args)
    {
        const std::string path = m_folder.file("input.txt");
        EXPECT_TRUE(gctest::writeFile(path, script));
        args.insert(args.end(), {"--headless", "--input", path, "--package", kSample, "--documents",
                                 m_folder.folder("documents")});
        apptest::DemoEngine engine;
        return apptest::runProgram(
            engine, args, [&engine] { return std::make_shared<apptest::SDKLoginHost>(engine); });
    }

    gctest::ScratchFolder m_folder{"sdk-login-run"};
    std::unique_ptr<tools::SampleServices> m_services;
};

// Up to the typed account and password: the container has slid in and the keyboard has gone.
const char* const kTyping = "1 wait-for placeholder:\"请填写手机号/账号\"\n"
                            "+30 tap placeholder:\"请填写手机号/账号\"\n"
                            "+1 type sample01\n"
                            "+1 tap placeholder:\"请填写密码\"\n"
                            "+1 type sample01pw\n"
                            "+1 return\n"
                            "+1 wait-for no-keyboard\n";

TEST_F(SDKLoginRun, AnInputScriptLogsASampleAccountIn)
{
    const std::string shot = m_folder.file("after-login.png");
    apptest::DemoRun done =
        run(std::string(kTyping) + "+1 expect-text placeholder:\"请填写手机号/账号\" \"sample01\"\n"
                                   "+1 tap text:\"登 录\"\n"
                                   "+1 wait-for hud-gone 300\n"
                                   "+1 expect-not placeholder:\"请填写手机号/账号\"\n",
            {"--frames", "400", "--screenshot", shot});
    ASSERT_EQ(done.exitCode, 0) << done.text();
    EXPECT_TRUE(apptest::SDKLoginHost::initialised()) << done.text();
    EXPECT_EQ(apptest::SDKLoginHost::loginNotifications(), 1) << done.text();
    EXPECT_FALSE(apptest::SDKLoginHost::lastSid().empty());
    EXPECT_TRUE(done.hasUILine("present VXLoginViewController style=5 animated=YES"))
        << done.text();
    EXPECT_TRUE(done.hasUILine("hud show VXAccountLoginUIView spinner \"登陆中\"")) << done.text();
    EXPECT_TRUE(done.hasUILine("dismiss VXLoginViewController animated=NO")) << done.text();
    // neither the password nor the session reach a log
    for (const std::string& secret : {std::string("sample01pw"), apptest::SDKLoginHost::lastSid()})
    {
        EXPECT_EQ(done.text().find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(VXUserDefaultsTool::getSavedAccounts().count("sample01"), 1u)
        << "the account is saved";
    EXPECT_FALSE(vxsdk::getInstance()->isDisplay());
    // the last frame: the game alone again
    apptest::DemoPicture after = apptest::readScreenshot(shot);
    EXPECT_TRUE(after.near(568, 320, 27, 42, 74)) << "the game's stage";
}

TEST_F(SDKLoginRun, AWrongPasswordIsShownAndTheContainerStays)
{
    apptest::DemoRun done = run("1 wait-for placeholder:\"请填写手机号/账号\"\n"
                                "+30 tap placeholder:\"请填写手机号/账号\"\n"
                                "+1 type sample01\n"
                                "+1 tap placeholder:\"请填写密码\"\n"
                                "+1 type notmine99\n"
                                "+1 return\n"
                                "+1 wait-for no-keyboard\n"
                                "+1 tap text:\"登 录\"\n"
                                "+1 wait-for hud 300\n"
                                "+1 wait-for hud-gone 300\n"
                                "+1 expect placeholder:\"请填写手机号/账号\"\n",
                                {"--frames", "500"});
    ASSERT_EQ(done.exitCode, 0) << done.text();
    EXPECT_EQ(apptest::SDKLoginHost::loginNotifications(), 0);
    EXPECT_TRUE(done.hasUILine("hud show VXAccountLoginUIView text")) << done.text();
}

// At the phone's size; on the pad the login view over the game is the SDK's view tests'
// (ViewScreenshots), its rectangle the layout tables'.
TEST_F(SDKLoginRun, ScreenshotsOfTheContainerOverTheGame)
{
    host::NSUserDefaults::resetStandardUserDefaults();
    const std::string shot = m_folder.file("login-over-the-game-1136x640.png");
    apptest::DemoRun done =
        run(kTyping, {"--frames", "160", "--screenshot", shot, "--size", "1136x640"});
    ASSERT_EQ(done.exitCode, 0) << done.text();
    apptest::DemoPicture picture = apptest::readScreenshot(shot);
    ASSERT_EQ(picture.image.width, 1136);
    // the game around the panel, the panel's palette, the login button's blue
    EXPECT_TRUE(picture.near(10, picture.image.height / 2, 27, 42, 74));
    EXPECT_TRUE(picture.near(100, picture.image.height / 2, 244, 245, 247));
    // the login button's middle: the panel is the screen inset by 8.3 % and 9.2 %, the button
    // at (0.25, 0.509) of it, 0.717 x 0.17
    const double W = picture.image.width, H = picture.image.height;
    const double dx = 0.083, dy = 0.092;
    const double panelW = W * (1 - 2 * dx), panelH = H * (1 - 2 * dy);
    const int buttonX = (int)(W * dx + panelW * (0.25 + 0.717 / 2));
    const int buttonY = (int)(H * dy + panelH * (0.509 + 0.17 / 2));
    EXPECT_TRUE(picture.near(buttonX, buttonY - 12, 58, 140, 225));
}

} // namespace
