// The account views from the running sample game, through the program as a person runs it:
// the tour's login button makes the script's platform call (code 4), the SDK's login
// container comes over the game, and an input script, one run each, registers a new account,
// registers by phone with the SMS code the service hands out, binds the device's guest, and
// resets a password by phone and by code. Each registration and the binding end with the login
// posted to the game and the container gone; each reset at the login view offering the account
// with its new password. The package is the sample's with its SDK settings pointed at the
// test's account service; a screenshot shows a view over the game (GC_DEMO_SCREENSHOTS=DIR
// keeps a copy there, for a person to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/AppTestSupport.h"
#include "app/support/DemoRun.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"
#include "host/foundation/NSJSONSerialization.h"
#include "loopback/AccountService.h"

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";
constexpr const char* kSMSCode = "2468";
constexpr const char* kBoundPhone = "13800000001";

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The tour's login button, then the login view once the container has slid in.
std::string openLogin(const std::string& size = "1136x640")
{
    const std::string at = size == "2048x1536" ? "714 196" : "396 109";
    return "60 down 1 " + at + "\n62 up 1 " + at +
           "\n"
           "+1 wait-for placeholder:\"请填写手机号/账号\" 300\n"
           "+30 wait-for no-alert 1\n";
}

// From the login view to each form, as far as a person fills it before confirming.
const char* const kAccountRegisterForm =
    "+1 tap text:\"账号注册\"\n"
    "+1 wait-for placeholder:\"请填写密码(只能包含数字或字母)\" 300\n"
    "+1 expect placeholder:\"请填写账号\" text~\"vx\"\n"
    "+1 tap placeholder:\"请填写密码(只能包含数字或字母)\"\n"
    "+1 type newpass1\n"
    "+1 return\n"
    "+1 wait-for no-keyboard\n";

const char* const kPhoneRegisterForm = "+1 tap text:\"手机注册\"\n"
                                       "+1 wait-for placeholder:\"请填写验证码\" 300\n"
                                       "+1 tap placeholder:\"请填写手机号\"\n"
                                       "+1 wait-for keyboard\n"
                                       "+20 pad 1\n+1 pad 3\n+1 pad 9\n+1 pad 1\n+1 pad 2\n+1 pad "
                                       "3\n+1 pad 4\n+1 pad 5\n+1 pad 6\n+1 pad 7\n+1 pad 8\n"
                                       "+1 pad done\n"
                                       "+1 wait-for no-keyboard\n"
                                       "+1 tap text:\" 获取验证码 \"\n"
                                       "+1 wait-for text:\"验证码已发送\" 300\n"
                                       "+1 wait-for text:\" 59s重新获取 \" 300\n"
                                       "+1 expect placeholder:\"请填写手机号\" interactive:no\n"
                                       "+1 tap placeholder:\"请填写验证码\"\n"
                                       "+1 wait-for keyboard\n"
                                       "+20 pad 2\n+1 pad 4\n+1 pad 6\n+1 pad 8\n"
                                       "+1 pad done\n"
                                       "+1 wait-for no-keyboard\n"
                                       "+1 tap placeholder:\"请填写密码(只能包含数字或字母)\"\n"
                                       "+1 type phonepw1\n"
                                       "+1 return\n"
                                       "+1 wait-for no-keyboard\n";

const char* const kGuestBindForm = "+1 tap text:\"游客登录\"\n"
                                   "+1 wait-for text:\"转正式账号\" 300\n"
                                   "+1 tap text:\"转正式账号\"\n"
                                   "+1 wait-for text:\"转为正式账号\" 300\n"
                                   "+1 tap placeholder:\"请填写密码(只能包含数字或字母)\"\n"
                                   "+1 type bound123\n"
                                   "+1 return\n"
                                   "+1 wait-for no-keyboard\n";

const char* const kRecoveryEntry = "+1 tap text:\"忘记密码\"\n"
                                   "+1 wait-for text:\"找回密码\" 300\n";

const char* const kResetByPhoneForm = "+1 tap placeholder:\"请填写手机号\"\n"
                                      "+1 wait-for keyboard\n"
                                      "+20 pad 1\n+1 pad 3\n+1 pad 8\n+1 pad 0\n+1 pad 0\n+1 pad "
                                      "0\n+1 pad 0\n+1 pad 0\n+1 pad 0\n+1 pad 0\n+1 pad 1\n"
                                      "+1 pad done\n"
                                      "+1 wait-for no-keyboard\n"
                                      "+1 tap text:\"提 交\"\n"
                                      "+1 wait-for text:\"重置密码\" 300\n";

const char* const kMethodChoice = "+1 tap text:\"账号\"\n"
                                  "+1 tap placeholder:\"请填写账号\"\n"
                                  "+1 type sample01\n"
                                  "+1 return\n"
                                  "+1 wait-for no-keyboard\n"
                                  "+1 tap text:\"提 交\"\n"
                                  "+1 wait-for text:\"手机找回（推荐）\" 300\n";

const char* const kResetByCodeForm = "+1 tap image:vxsdk.bundle/uncheck.png nth:1\n"
                                     "+1 wait-for text:\"重置密码\" 300\n";

// The code and new password typed into a reset form.
const char* const kResetFilled = "+1 tap placeholder:\"请填写验证码\"\n"
                                 "+1 wait-for keyboard\n"
                                 "+20 pad 2\n+1 pad 4\n+1 pad 6\n+1 pad 8\n"
                                 "+1 pad done\n"
                                 "+1 wait-for no-keyboard\n"
                                 "+1 tap placeholder:\"请填写新密码(只能包含数字或字母)\"\n"
                                 "+1 type newpass9\n"
                                 "+1 return\n"
                                 "+1 wait-for no-keyboard\n";

// What ends each way in: the login posted to the game, the container gone.
const char* const kLoggedIn = "+1 tap text:\"确 认\"\n"
                              "+1 wait-for hud-gone 300\n"
                              "+30 expect-not class:VXLoginViewController\n";

// What ends each reset: the confirmation, then the login view with the account (and its new
// password, hidden, which logs in).
std::string resetConfirmed(const std::string& account)
{
    return "+1 tap text:\"确 认\"\n"
           "+1 wait-for alert 300\n"
           "+1 expect-alert \"\" \"密码修改成功\"\n"
           "+10 alert-tap \"确定\"\n"
           "+1 wait-for no-alert\n"
           "+10 expect-text placeholder:\"请填写手机号/账号\" \"" +
           account +
           "\"\n"
           "+1 tap text:\"登 录\"\n"
           "+1 wait-for hud-gone 300\n"
           "+30 expect-not class:VXLoginViewController\n";
}

class AccountsFromTheGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // the package's own SDK settings name its application id and key
        Json::Value settings;
        ASSERT_TRUE(host::NSJSONSerialization::JSONObjectWithData(
            gctest::readFile(kSample + "/settings/sdk.json"), settings));
        m_service.reset(new loopback::AccountService(settings["appId"].asString(),
                                                     settings["appKey"].asString()));
        m_service->addAccount("sample01", "sample01pw");
        m_service->bindContacts("sample01", kBoundPhone, "sample01@example.com");
        m_service->setSMSCode(kSMSCode);
        ASSERT_TRUE(m_service->start());
        ASSERT_TRUE(
            apptest::makeSamplePackageWithServices(kSample, m_package, m_service->baseURL()))
            << "cannot make the package in " << m_scratch.path();
    }

    void TearDown() override { m_service->stop(); }

    // The client run on the package with the input script, headless, in a documents folder of
    // its own unless one is named; its last frame kept as the picture.
    gctest::ProgramRun run(const std::string& script, int frames, const std::string& picture,
                           const std::string& size = "1136x640", const std::string& documents = "")
    {
        ++m_runs;
        const std::string input = m_scratch.file("input-" + std::to_string(m_runs) + ".txt");
        EXPECT_TRUE(gctest::writeFile(input, script));
        const std::string folder =
            m_scratch.file(documents.empty() ? "Documents-" + std::to_string(m_runs) : documents);
        return gctest::runGameclient(
            "--headless --game-only --size " + size + " --frames " + std::to_string(frames) +
            " --package " + gctest::shellQuoted(m_package) + " --documents " +
            gctest::shellQuoted(folder) + " --input " + gctest::shellQuoted(input) +
            " --screenshot " + gctest::shellQuoted(m_scratch.file(picture)) + " 2>&1");
    }

    static void expectLoginPosted(const gctest::ProgramRun& client)
    {
        EXPECT_TRUE(contains(client.output, "tour: login: the account SDK's login asked for"))
            << client.output;
        EXPECT_TRUE(contains(client.output, "ui: present VXLoginViewController")) << client.output;
        const size_t posted = client.output.find("vxsdk_login_result_notification");
        const size_t closed = client.output.find("closeLoginViewController");
        ASSERT_NE(posted, std::string::npos) << client.output;
        ASSERT_NE(closed, std::string::npos) << client.output;
        EXPECT_LT(posted, closed) << "the game hears of the login before the container closes";
        EXPECT_TRUE(contains(client.output, "ui: dismiss VXLoginViewController")) << client.output;
    }

    gctest::ScratchFolder m_scratch{"accounts-from-the-game"};
    const std::string m_package = m_scratch.file("package");
    std::unique_ptr<loopback::AccountService> m_service;
    int m_runs = 0;
};

TEST_F(AccountsFromTheGame, RegistersANewAccountUnderTheReservedName)
{
    const gctest::ProgramRun client =
        run(openLogin() + kAccountRegisterForm + kLoggedIn, 900, "registered.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    expectLoginPosted(client);
    // the name the service reserved, kept
    EXPECT_TRUE(m_service->passwordIs("vx100", "newpass1"));
    ASSERT_EQ(m_service->requests("/register/v2/r").size(), 1u);
    EXPECT_EQ(m_service->requests("/register/v2/r")[0].value("newAccount"), "vx100");
    EXPECT_FALSE(contains(client.output, "newpass1")) << "the password never reaches the log";
    // the game's own screen again: the banner's dark blue at the bottom left
    EXPECT_TRUE(
        apptest::readScreenshot(m_scratch.file("registered.png")).near(20, 630, 24, 40, 72, 12));
}

TEST_F(AccountsFromTheGame, RegistersByPhoneWithTheCodeTheServiceSent)
{
    const gctest::ProgramRun client =
        run(openLogin() + kPhoneRegisterForm + kLoggedIn, 1200, "phone-registered.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    expectLoginPosted(client);
    EXPECT_TRUE(m_service->passwordIs("13912345678", "phonepw1"));
    EXPECT_EQ(m_service->requests("/register/v2/rvcode").size(), 1u);
}

TEST_F(AccountsFromTheGame, BindsTheGuestOfTheDevice)
{
    // the first guest login of the device, then the binding from the guest view
    const std::string script = openLogin() +
                               "+1 tap text:\"游客登录\"\n"
                               "+1 wait-for text:\"同意并登录\" 300\n"
                               "+1 tap text:\"同意并登录\"\n"
                               "+1 wait-for hud-gone 300\n"
                               "+30 expect-not class:VXLoginViewController\n"
                               "+30 down 1 396 109\n+2 up 1 396 109\n"
                               "+1 wait-for placeholder:\"请填写手机号/账号\" 300\n"
                               "+30 wait-for no-alert 1\n" +
                               kGuestBindForm +
                               "+1 expect-text placeholder:\"请填写账号\" \"guest100\"\n" +
                               "+1 tap text:\"确认\"\n"
                               "+1 wait-for hud-gone 300\n"
                               "+30 expect-not class:VXLoginViewController\n";
    const gctest::ProgramRun client = run(script, 1400, "bound.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    expectLoginPosted(client);
    EXPECT_TRUE(m_service->passwordIs("guest100", "bound123"));
    const auto bound = m_service->requests("/register/v2/g");
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0].value("uid"), "guest100");
}

TEST_F(AccountsFromTheGame, ResetsAPasswordByPhone)
{
    const gctest::ProgramRun client = run(openLogin() + kRecoveryEntry + kResetByPhoneForm +
                                              kResetFilled + resetConfirmed(kBoundPhone),
                                          1400, "reset-by-phone.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_TRUE(m_service->passwordIs("sample01", "newpass9"));
    EXPECT_TRUE(contains(client.output, "vxsdk_login_result_notification"))
        << "and the new password logs in";
}

TEST_F(AccountsFromTheGame, ResetsAPasswordByCodeForAnAccount)
{
    const gctest::ProgramRun client =
        run(openLogin() + kRecoveryEntry + "+1 expect text:\"手机号\"\n" + kMethodChoice +
                kResetByCodeForm + kResetFilled + resetConfirmed("sample01"),
            1400, "reset-by-code.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    EXPECT_TRUE(m_service->passwordIs("sample01", "newpass9"));
    const auto asked = m_service->requests("/retrievePwd/b");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("resetType"), "1");
    EXPECT_TRUE(contains(client.output, "vxsdk_login_result_notification"));
}

// A view as a person sees it over the game at one size: a run whose script ends on the view.
// Each view at the phone's and the pad's size is the SDK's view tests' (ViewScreenshots: the
// SDK's views alone over a stand-in for the game), the login rectangle of each device the
// layout tables'.
struct ShownView
{
    const char* name;
    const char* size;
    std::string script;
};

const std::vector<ShownView>& shownViews()
{
    static const std::vector<ShownView> views = {
        {"account-register", "1136x640",
         std::string(kAccountRegisterForm) + "+1 expect text:\"账号注册\"\n"},
    };
    return views;
}

class AccountViewsOverTheGame : public AccountsFromTheGame,
                                public ::testing::WithParamInterface<size_t>
{};

TEST_P(AccountViewsOverTheGame, LookFinished)
{
    const ShownView& view = shownViews().at(GetParam());
    const std::string size = view.size;
    const bool pad = size == "2048x1536";
    const int width = pad ? 2048 : 1136;
    const int height = pad ? 1536 : 640;
    const std::string name = std::string(view.name) + "-" + size + ".png";
    // a second after the script's last line; the frame it shows is the picture
    const gctest::ProgramRun client =
        run(openLogin(size) + view.script + "+60 expect-not class:ProgressHUD\n", 1000, name, size);
    ASSERT_EQ(client.exitCode, 0) << client.output;
    const apptest::DemoPicture shot = apptest::readScreenshot(m_scratch.file(name));
    ASSERT_EQ(shot.image.width, width);
    ASSERT_EQ(shot.image.height, height);
    // the form's panel over the game, which shows round it: the panel's left margin (the login
    // rectangle is the screen inset by 8.3 % on the phone, 20 % on the pad)
    const int margin = pad ? 459 : 132;
    EXPECT_TRUE(shot.near(margin, height / 2, 244, 245, 247)) << "the panel's colour";
    EXPECT_TRUE(shot.near(4, height / 2, 27, 42, 74, 30)) << "the game round the panel";
}

INSTANTIATE_TEST_SUITE_P(EachView, AccountViewsOverTheGame,
                         ::testing::Range<size_t>(0, shownViews().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             const ShownView& view = shownViews().at(info.param);
                             std::string name = view.name;
                             for (char& c : name)
                             {
                                 if (c == '-')
                                 {
                                     c = '_';
                                 }
                             }
                             return name +
                                    (std::string(view.size) == "2048x1536" ? "_pad" : "_phone");
                         });

} // namespace
