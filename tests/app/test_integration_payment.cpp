// A payment from the running sample game, through the program as a person runs it: the
// tour's pay button makes the script's platform call (code 3), the payment container comes
// over the game, an input script pays by Alipay through the wallet's sandbox and then by
// prepaid card; each payment ends with the container gone and the game going on. The
// package is the sample's with its SDK settings pointed at the test's payment service, and
// screenshots show the container, the sandbox and the card form at the phone's size.
#include <gtest/gtest.h>

#include <string>

#include "app/support/AppTestSupport.h"
#include "app/support/DemoRun.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"
#include "host/foundation/NSJSONSerialization.h"
#include "loopback/AccountService.h"

namespace {

// GC_SOURCE_DIR must expand to a string literal, since the compiler joins it to "/sample" as
// adjacent literals.
const std::string kSample = GC_SOURCE_DIR "/sample";
// The same two values are registered with the service, typed into the form and then searched for
// in the log. The password has one zero more than the number, so neither contains the other and
// each search tests its own value.
constexpr const char* kCardNumber = "10000000000000050";
constexpr const char* kCardPassword = "100000000000000050";

// A plain byte search, so Chinese text has to match in its exact encoding. An empty part is found
// in every text.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// gtest makes a new fixture object for each test, so every test has its own service, package and
// scratch folder. Runs inside one test share the package and the Documents folder, and what one
// run stores there the next one finds.
class PaymentFromTheGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // the package's own SDK settings name its application id and key
        Json::Value settings;
        ASSERT_TRUE(host::NSJSONSerialization::JSONObjectWithData(
            gctest::readFile(kSample + "/settings/sdk.json"), settings));
        // The id and key come from the sample that the package is also made from, so client and
        // service agree on them without a second copy here.
        m_service.reset(new loopback::AccountService(settings["appId"].asString(),
                                                     settings["appKey"].asString()));
        // The value 50 has to agree with the "50元" the scripts tap and with the cardPrice checked
        // at the end.
        m_service->payments().addCard(kCardNumber, kCardPassword, 50);
        // The service is started before its base URL is asked for and written into the package.
        ASSERT_TRUE(m_service->start());
        ASSERT_TRUE(
            apptest::makeSamplePackageWithServices(kSample, m_package, m_service->baseURL()))
            << "cannot make the package in " << m_scratch.path();
    }

    void TearDown() override { m_service->stop(); }

    // The client run on the package with the input script, headless, its last frame kept.
    gctest::ProgramRun run(const std::string& script, int frames, const std::string& size,
                           const std::string& screenshot)
    {
        // The counter goes up first, so the runs of a test write input-1.txt, input-2.txt and so
        // on, and each script stays apart from the earlier ones.
        const std::string input = m_scratch.file("input-" + std::to_string(++m_runs) + ".txt");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_TRUE(gctest::writeFile(input, script));
        // Standard error is joined to standard output, so the log searches and the failure
        // messages cover both.
        return gctest::runGameclient("--headless --game-only --size " + size + " --frames " +
                                     std::to_string(frames) + " --package " +
                                     gctest::shellQuoted(m_package) + " --documents " +
                                     gctest::shellQuoted(m_scratch.file("Documents")) +
                                     " --input " + gctest::shellQuoted(input) + " --screenshot " +
                                     gctest::shellQuoted(m_scratch.file(screenshot)) + " 2>&1");
    }

    // The tour's pay button, in frame pixels of the size.
    static std::string tapPayButton(const std::string& size)
    {
        // The 2048x1536 frame doubles the coordinates; any other size gets 100 100. The text ends
        // with a newline so that callers can append further script lines directly.
        const std::string at = size == "2048x1536" ? "200 200" : "100 100";
        return "60 down 1 " + at + "\n62 up 1 " + at + "\n";
    }

    // Must stay declared before m_package, whose initializer calls it: members are initialized in
    // the order of their declaration.
    gctest::ScratchFolder m_scratch{"payment-from-the-game"};
    const std::string m_package = m_scratch.file("package");
    std::unique_ptr<loopback::AccountService> m_service;
    int m_runs = 0;
};

TEST_F(PaymentFromTheGame, PaysByAlipayThroughTheSandboxThenByCardAndTheGameGoesOn)
{
    // The second "down 1 100 100" presses the pay button's point again, which opens the container
    // only once the first one has gone and the game takes touches again. "dump-ui" comes while
    // both card fields are filled, so the later searches for the number and password cover
    // whatever it prints. The keyboard is closed with "return" and waited out before the tap on
    // "立即支付".
    const std::string script = tapPayButton("1136x640") +
                               "+40 tap text:\"| 支付宝\"\n"
                               "+1 wait-for text:\"支付宝 · 沙箱\" 300\n"
                               "+30 tap text:\"付款成功\"\n"
                               "+1 wait-for alert 300\n"
                               "+1 expect-alert \"\" \"支付成功\"\n"
                               "+10 alert-tap \"确定\"\n"
                               "+1 wait-for no-alert\n"
                               "+30 expect-not class:VXPayViewController\n"
                               "+10 down 1 100 100\n"
                               "+2 up 1 100 100\n"
                               "+40 tap text:\"| 充值卡\"\n"
                               "+1 wait-for placeholder:\"请输入充值卡序列号\"\n"
                               "+5 tap text:\"50元\"\n"
                               "+5 tap placeholder:\"请输入充值卡序列号\"\n"
                               "+1 wait-for keyboard\n"
                               "+30 type " +
                               kCardNumber +
                               "\n"
                               "+1 tap placeholder:\"请输入充值卡密码\"\n"
                               "+1 type " +
                               kCardPassword +
                               "\n"
                               "+10 dump-ui\n"
                               "+1 return\n"
                               "+1 wait-for no-keyboard\n"
                               "+30 tap text:\"立即支付\"\n"
                               "+1 wait-for hud-gone 300\n"
                               "+30 expect-not class:VXPayViewController\n"
                               "+1 wait-for no-alert 1\n";
    const gctest::ProgramRun client = run(script, 1200, "1136x640", "after.png");
    ASSERT_EQ(client.exitCode, 0) << client.output;

    EXPECT_TRUE(contains(client.output, "payInfo=")) << "the script's platform call";
    EXPECT_TRUE(contains(client.output, "ui: present VXPayViewController style=0 animated=YES"));
    EXPECT_TRUE(contains(client.output, "ui: plugin alipay result 9000"));
    EXPECT_TRUE(
        contains(client.output, "ui: application open-url org.gameclient.sample://safepay/?"))
        << "the wallet came back through the application's URL";
    EXPECT_TRUE(contains(client.output, "ui: alert show \"\" \"支付成功\" [\"确定\"]"));
    EXPECT_TRUE(contains(client.output, "ui: dismiss VXPayViewController animated=NO"));
    EXPECT_FALSE(contains(client.output, kCardNumber)) << "card data never reach the log";
    EXPECT_FALSE(contains(client.output, kCardPassword));

    const std::vector<loopback::PaymentBook::Order> orders = m_service->payments().orders();
    // Fatal, because the lines below index both entries and a shorter list would be read out of
    // range. The Alipay order comes first, as the script pays in that sequence.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].channel, loopback::PaymentBook::Channel::kAlipay);
    EXPECT_EQ(orders[0].goodsName, "60元宝");
    EXPECT_EQ(orders[0].price, 600);
    EXPECT_EQ(orders[0].uid, "sample01");
    EXPECT_EQ(orders[1].channel, loopback::PaymentBook::Channel::kCard);
    // The full number reaches the service although the log must not hold it.
    EXPECT_EQ(orders[1].cardNo, kCardNumber);
    EXPECT_EQ(orders[1].cardPrice, 50);
    EXPECT_EQ(m_service->refusedCount(), 0);

    // the game's start screen again: the banner's dark blue at the bottom left
    const apptest::DemoPicture after = apptest::readScreenshot(m_scratch.file("after.png"));
    EXPECT_TRUE(after.near(20, 630, 24, 40, 72, 12)) << "the game's own screen after the payments";
}

// At the phone's size; the pad's are the SDK's payment view tests' (PaymentViewsOnAPad).
TEST_F(PaymentFromTheGame, ScreenshotsShowTheContainerTheSandboxAndTheCardForm)
{
    const std::string size = "1136x640";
    // a retina screen of 568 x 320 points
    const int scale = 2;
    // Points times scale must give the frame in size: 568 x 2 = 1136 and 320 x 2 = 640. Change
    // them together.
    const int widthPoints = 568;
    const int heightPoints = 320;
    // Turns fractions of the screen into frame pixels, cutting off the remainder: px(0.3, 0.9)
    // gives (340, 576). Fractions have to stay below 1, as 1.0 would give column 1136, one past
    // the last.
    auto px = [&](double fx, double fy) {
        return std::make_pair((int)(fx * widthPoints * scale), (int)(fy * heightPoints * scale));
    };

    // A run keeps only its last frame, so each of the three pictures needs a run of its own, whose
    // script stops with the wanted screen still open.
    gctest::ProgramRun client = run(tapPayButton(size) + "+60 expect class:VXSelectPayTypeUIView\n",
                                    160, size, "container-" + size + ".png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    apptest::DemoPicture picture =
        apptest::readScreenshot(m_scratch.file("container-" + size + ".png"));
    auto p = px(0.3, 0.9);
    EXPECT_TRUE(picture.near(p.first, p.second, 232, 233, 237)) << "the order panel";
    p = px(0.75, 0.97);
    EXPECT_TRUE(picture.near(p.first, p.second, 255, 255, 255)) << "the channels on white";

    // The script only expects "付款成功" and does not tap it, so the sandbox is still up in the last
    // frame.
    client = run(tapPayButton(size) + "+40 tap text:\"| 支付宝\"\n+1 wait-for text:\"支付宝 · "
                                      "沙箱\" 300\n+30 expect text:\"付款成功\"\n",
                 400, size, "sandbox-" + size + ".png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    picture = apptest::readScreenshot(m_scratch.file("sandbox-" + size + ".png"));
    p = px(0.5, 0.5);
    EXPECT_FALSE(picture.near(p.first, p.second, 232, 233, 237))
        << "the sandbox's panel lies over the container";
    // The order panel's (232, 233, 237) at about 0.55 of its brightness gives roughly (128, 128,
    // 130).
    p = px(0.02, 0.9);
    EXPECT_TRUE(picture.near(p.first, p.second, 128, 128, 130, 12)) << "the container, dimmed";

    // No password is typed and the pay button is not tapped, so the form stays open. Closing the
    // keyboard first keeps it out of the picture.
    client =
        run(tapPayButton(size) +
                "+40 tap text:\"| 充值卡\"\n+1 wait-for placeholder:\"请输入充值卡序列号\"\n+5 "
                "tap text:\"50元\"\n"
                "+5 tap placeholder:\"请输入充值卡序列号\"\n+1 wait-for keyboard\n+30 type " +
                kCardNumber +
                "\n"
                "+1 return\n+1 wait-for no-keyboard\n+30 expect text:\"立即支付\"\n",
            400, size, "card-" + size + ".png");
    ASSERT_EQ(client.exitCode, 0) << client.output;
    picture = apptest::readScreenshot(m_scratch.file("card-" + size + ".png"));
    p = px(0.1, 0.5);
    EXPECT_TRUE(picture.near(p.first, p.second, 244, 245, 247)) << "the form's colour";
    p = px(0.25, 0.88);
    EXPECT_TRUE(picture.near(p.first, p.second, 58, 140, 225)) << "the pay button";
}

} // namespace
