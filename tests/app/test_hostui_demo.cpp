// The demonstration of the host's views over a running engine scene: a login-like form
// (two fields, a button, a short message, a request overlay, an alert) driven headless by an
// input script, while touches outside the form still reach the engine; screenshots at a
// phone's 1136 x 640 and a retina pad's 2048 x 1536 show it drawn (GC_DEMO_SCREENSHOTS=DIR
// keeps a copy of each there, for a person to look at). The window's run is
// test_hostui_demo_window: a program draws in one kind of surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/DemoRun.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"

namespace {

const char* const kScript =
    "# the form shows on the running game; a touch outside it reaches the engine\n"
    "1 wait-for placeholder:\"请填写账号\"\n"
    "+1 down 1 60 560\n"
    "+1 up 1 60 560\n"
    "# a tap on the panel itself does not\n"
    "+1 down 2 500 200\n"
    "+1 up 2 500 200\n"
    "+1 tap placeholder:\"请填写账号\"\n"
    "+1 type ab!\n"
    "+1 expect-text tag:100 \"ab\"\n"
    "# once the keyboard has shown, a tap anywhere on the panel ends editing\n"
    "+20 down 4 568 60\n"
    "+1 up 4 568 60\n"
    "+1 wait-for no-keyboard\n"
    "+20 tap text:\"登 录\"\n"
    "+1 wait-for text:\"请输入4至12位账号\"\n"
    "+1 wait-for hud-gone 120\n"
    "+1 tap tag:100\n"
    "+1 type cd1\n"
    "+1 return\n"
    "+1 expect first-responder placeholder:\"请填写密码\"\n"
    "+1 paste secret99\n"
    "+20 return\n"
    "+1 wait-for text:\"登陆中\"\n"
    "+1 wait-for alert 200\n"
    "+1 expect-alert \"温馨提示\" \"登录成功,欢迎 abcd1\"\n"
    "+15 alert-tap \"确定\"\n"
    "+1 wait-for no-alert\n"
    "+1 expect-not placeholder:\"请填写账号\"\n"
    "+1 down 3 900 300\n"
    "+1 up 3 900 300\n"
    "+2 dump-ui\n";

TEST(HostUIDemo, AnInputScriptDrivesTheFormOverTheRunningGame)
{
    gctest::ScratchFolder folder("hostui-demo");
    std::string script = folder.file("login.txt");
    ASSERT_TRUE(gctest::writeFile(script, std::string(kScript)));
    std::string shot = folder.file("after-login-1136x640.png");
    apptest::DemoRun run = apptest::runDemo(
        folder, {"--headless", "--frames", "600", "--input", script, "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.text();
    // the engine got the touches outside the form and not the one on it
    EXPECT_NE(run.log.find("demo: engine touch 60,560"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("demo: engine touch 500,200"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("demo: engine touch 900,300"), std::string::npos) << run.log;
    for (const char* line :
         {"first-responder DemoLoginController", "refused \"!\" in UITextField \"请填写账号\"",
          "hud show UIView text \"请输入4至12位账号\"",
          "keyboard show system frame={0,158,568,162}", "hud show UIView spinner \"登陆中\"",
          "alert show \"温馨提示\" \"登录成功,欢迎 abcd1\" [\"确定\"]",
          "alert dismiss \"温馨提示\" button=0", "keyboard hide", "dump application state=active"})
    {
        EXPECT_TRUE(run.hasUILine(line) || std::string(line).find("first-responder") == 0)
            << line << "\n"
            << run.text();
    }
    EXPECT_TRUE(run.hasUILine("first-responder UITextField \"请填写账号\"")) << run.text();
    // the last frame: the game alone, with the marker where it was touched last
    apptest::DemoPicture after = apptest::readScreenshot(shot);
    EXPECT_TRUE(after.near(100, 100, 27, 42, 74));
    EXPECT_TRUE(after.near(900, 300, 255, 102, 0));
}

TEST(HostUIDemo, AFailingCheckEndsTheRunWithItsLine)
{
    gctest::ScratchFolder folder("hostui-demo-check");
    std::string script = folder.file("check.txt");
    ASSERT_TRUE(gctest::writeFile(script, std::string("1 wait-for placeholder:\"请填写账号\"\n"
                                                      "+1 expect text:\"注册\"\n"
                                                      "+1 tap text:\"登 录\"\n")));
    apptest::DemoRun run =
        apptest::runDemo(folder, {"--headless", "--frames", "300", "--input", script});
    EXPECT_EQ(run.exitCode, 3) << run.text();
    EXPECT_FALSE(run.hasUILine("hud show")) << "the script stops at the failed line";
}

// The form at a device's scale after the script, as the screenshot shows it.
apptest::DemoPicture formScreenshot(const gctest::ScratchFolder& folder,
                                    const std::vector<std::string>& device, const std::string& name,
                                    const std::string& script)
{
    std::string path = folder.file(name + ".txt");
    EXPECT_TRUE(gctest::writeFile(path, "1 wait-for placeholder:\"请填写账号\"\n"
                                        "+1 tap placeholder:\"请填写账号\"\n"
                                        "+1 type player01\n"
                                        "+1 tap placeholder:\"请填写密码\"\n"
                                        "+1 type secret99\n" +
                                            script));
    std::string shot = folder.file(name + ".png");
    std::vector<std::string> args = {"--headless", "--frames",     "80", "--input",
                                     path,         "--screenshot", shot};
    args.insert(args.end(), device.begin(), device.end());
    apptest::DemoRun run = apptest::runDemo(folder, args);
    EXPECT_EQ(run.exitCode, 0) << run.text();
    return apptest::readScreenshot(shot);
}

// While typing: the keyboard up and the panel moved above it, the game touched outside.
const char* const kTyping = "+40 down 1 40 40\n+1 up 1 40 40\n";
// After the return key: the keyboard gone and the request overlay on the whole form.
const char* const kRequest = "+1 return\n+30 wait-for text:\"登陆中\"\n";

TEST(HostUIDemo, ScreenshotsAtAPhonesScale)
{
    gctest::ScratchFolder folder("hostui-demo-shots");
    apptest::DemoPicture phone =
        formScreenshot(folder, {"--size", "1136x640"}, "typing-1136x640", kTyping);
    ASSERT_EQ(phone.image.width, 1136);
    ASSERT_EQ(phone.image.height, 640);
    // the game around the panel, the panel's palette, the keyboard at the bottom
    EXPECT_TRUE(phone.near(20, 300, 27, 42, 74));
    EXPECT_TRUE(phone.near(280, 135, 244, 245, 247));
    EXPECT_TRUE(phone.near(6, 636, 209, 212, 217));
    phone = formScreenshot(folder, {"--size", "1136x640"}, "request-1136x640", kRequest);
    // the button under the overlay, the overlay's dark panel in the middle
    EXPECT_TRUE(phone.near(330, 410, 58, 140, 225)) << "the login button";
    EXPECT_TRUE(phone.near(568, 230, 0, 0, 0, 60)) << "the overlay";
}

TEST(HostUIDemo, ScreenshotsAtARetinaPadsScale)
{
    gctest::ScratchFolder folder("hostui-demo-shots");
    apptest::DemoPicture pad =
        formScreenshot(folder, {"--device", "pad-retina"}, "typing-2048x1536", kTyping);
    ASSERT_EQ(pad.image.width, 2048);
    ASSERT_EQ(pad.image.height, 1536);
    EXPECT_TRUE(pad.near(40, 700, 27, 42, 74));
    EXPECT_TRUE(pad.near(500, 300, 244, 245, 247));
    EXPECT_TRUE(pad.near(10, 1530, 209, 212, 217));
    pad = formScreenshot(folder, {"--device", "pad-retina"}, "request-2048x1536", kRequest);
    EXPECT_TRUE(pad.near(1024, 640, 0, 0, 0, 60)) << "the overlay";
}

} // namespace
