// The payment plug-ins' stand-ins: the Alipay wallet returning through the application's URL
// hook, the bank's plug-in answering its delegate, the Ipaynow plug-in answering after the
// return to the foreground; each with its sandbox (what would be paid, one button per
// outcome) and the outcome the settings script.
#include <gtest/gtest.h>

#include "host/foundation/MainQueue.h"
#include "host/foundation/Settings.h"
#include "host/plugins/AlipayService.h"
#include "host/plugins/IpaynowPlugin.h"
#include "host/plugins/PaymentOrderText.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/plugins/PaymentSandboxViewController.h"
#include "host/plugins/UPPayPlugin.h"
#include "host/support/UITestSupport.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIButton.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"
#include "host/ui/automation/UIScriptCommand.h"
#include "host/ui/automation/UISelector.h"

#include <algorithm>

using namespace host;

namespace {

// Values stand in quotes here and the price is in yuan. The tests expect the parsed fields without
// the quotes, so subject reads as 元宝礼包.
const char* const kOrderString = "partner=\"2088000000000001\"&out_trade_no=\"A0000001\"&subject="
                                 "\"元宝礼包\"&total_fee=\"19.99\"&sign=\"abc\"";
// The same goods and price as the order above, in the other form: values without quotes and the
// amount in fen, so 1999 has to appear as ￥19.99 in the sandbox.
const char* const kPayData =
    "appId=1001&mhtOrderNo=W0000001&mhtOrderName=元宝礼包&mhtOrderAmt=1999&mhtSignature=abc";

// What an application that follows the plug-ins' roads does with their events: the wallet's
// URL goes to the Alipay service, the return to the foreground to the Ipaynow plug-in.
class RelayingDelegate : public UIApplicationDelegate
{
public:
    // Turning a flag off drops only the hand-over to the plug-in. The event is still recorded, so
    // a test can tell an application that was never called from one that kept the event to itself.
    bool relaysURLs = true;
    bool relaysForeground = true;
    std::vector<std::string> urls;
    std::vector<std::string> events;
    // Stays null as long as the standby callback is not called, which is how a test sees that the
    // waiting payment took the result instead.
    Json::Value standbyResult;

    void applicationDidEnterBackground(UIApplication*) override { events.push_back("background"); }
    void applicationWillEnterForeground(UIApplication*) override
    {
        // Recorded before the plug-in is told, so the list keeps the order in which the
        // application was called, whatever the plug-in does in response.
        events.push_back("foreground");
        if (relaysForeground)
        {
            IpaynowPlugin::sharedPlugin()->willEnterForeground();
        }
    }
    bool applicationOpenURL(UIApplication*, const std::string& url, const std::string& source,
                            const Json::Value&) override
    {
        events.push_back("url from " + source);
        urls.push_back(url);
        if (relaysURLs)
        {
            // The callback writes through a plain this pointer, so the delegate has to be alive
            // whenever the service calls it.
            AlipayService::defaultService()->processOrderWithPaymentResult(
                url, [this](const Json::Value& result) { standbyResult = result; });
        }
        // True even when relaysURLs is off: the application claims the URL as handled while the
        // service never sees it.
        return true;
    }
};

// Keeps a list rather than the last result, so a plug-in that reports twice, or not at all, fails
// the comparison with a one-element vector.
class UnionPayRecorder : public UPPayPluginDelegate
{
public:
    void UPPayPluginResult(const std::string& result) override { results.push_back(result); }
    std::vector<std::string> results;
};

// Keeps the three parts of every answer together. The tests check the size of the list first, then
// the parts of its single entry.
class IpaynowRecorder : public IpaynowPluginDelegate
{
public:
    struct Heard
    {
        // The members are filled by position in IpaynowPluginResult, so their order must stay
        // result, code, message.
        int result;
        std::string code;
        std::string message;
    };
    void IpaynowPluginResult(int result, const std::string& code,
                             const std::string& message) override
    {
        heard.push_back({result, code, message});
    }
    std::vector<Heard> heard;
};

// Presents a game controller over the root, which gives the plug-ins a presenter as in a running
// application. The plug-ins are shared objects that outlive a test, so TearDown purges them and
// resets their scripts.
class PaymentPlugins : public hosttest::UIKitTest
{
protected:
    void SetUp() override
    {
        hosttest::UIKitTest::SetUp();
        // Several tests look at the presented controller straight after a tap. With animations
        // running, a dismissal could still be under way at that moment.
        UIView::setAnimationsEnabled(false);
        delegate = std::make_shared<RelayingDelegate>();
        UIApplication::sharedApplication()->setDelegate(delegate);
        game = UIViewController::create();
        root->presentViewController(game, false);
        // Lets the presentation settle, so that game is the top controller before a test starts a
        // payment.
        frames(2);
    }
    void TearDown() override
    {
        // The scripts live in shared settings. One left behind would make the sandbox of a later
        // test answer by itself before its button is tapped.
        for (const char* plugin : {PaymentPluginSettings::kAlipay, PaymentPluginSettings::kUnionPay,
                                   PaymentPluginSettings::kIpaynow})
        {
            PaymentPluginSettings::setScriptedOutcome(plugin, "");
        }
        // The plug-ins go first, while the controller their sandboxes were presented on still
        // exists; the base fixture is taken down last.
        AlipayService::purge();
        UPPayPlugin::purge();
        IpaynowPlugin::purge();
        game.reset();
        delegate.reset();
        hosttest::UIKitTest::TearDown();
    }

    // Returns null when nothing matches, which callers use to prove that a text is absent. The
    // pointer is not owned and is good only while the view stays in the tree.
    UIView* find(const std::string& text)
    {
        UISelector selector;
        std::string error;
        EXPECT_TRUE(UISelector::parse(text, &selector, &error)) << error;
        return selector.find();
    }
    // The value line beside a fact's label in the sandbox.
    std::string factValue(const std::string& label)
    {
        // Relies on the sandbox adding each value directly after its label in the same superview.
        // For the label 金额 at index i, the text at i + 1 is ￥19.99. Placing another view between
        // the two breaks the lookup.
        UIView* labelView = find("text:\"" + label + "\"");
        if (!labelView)
        {
            // A readable text instead of a crash: the caller's EXPECT_EQ then prints which label
            // was missing.
            return "(no fact " + label + ")";
        }
        const std::vector<std::shared_ptr<UIView>>& siblings = labelView->superview()->subviews();
        auto at = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& v) { return v.get() == labelView; });
        // A label that is the last subview has no value beside it and gives an empty text.
        return (at + 1) == siblings.end() ? "" : (*(at + 1))->displayText();
    }
    void tapTitled(const std::string& title)
    {
        // Asks for class and text together, so a label with the same wording as the button is not
        // tapped by mistake.
        UIView* button = find("class:UIButton text:\"" + title + "\"");
        // A fatal assertion leaves only this helper, not the calling test. It keeps null away from
        // tapView, while the test goes on and may report further failures.
        ASSERT_NE(button, nullptr) << "no button " << title;
        tapView(button);
    }

    std::shared_ptr<RelayingDelegate> delegate;
    std::shared_ptr<UIViewController> game;
};

// Runs the five outcomes through one and the same service. Each round must end with no sandbox and
// no payment under way, because the service refuses a second payment while one is waiting.
TEST_F(PaymentPlugins, TheWalletShowsTheOrderAndReturnsItsResultThroughTheApplicationsURL)
{
    struct Case
    {
        const char* button;
        const char* status;
        const char* memo;
    };
    const Case cases[] = {
        {"付款成功", "9000", ""},
        {"处理中", "8000", "正在处理中"},
        {"付款失败", "4000", "订单支付失败"},
        {"网络出错", "6002", "网络连接出错"},
        {"取消付款", "6001", "用户中途取消"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        // The delegate is shared by all rounds. Without clearing, the second round would find two
        // URLs and six events and fail the exact comparisons.
        delegate->urls.clear();
        delegate->events.clear();
        std::vector<Json::Value> heard;
        // The callback fills a local list by reference. That holds because the answer arrives
        // inside the tap below, before the round ends.
        AlipayService::defaultService()->payOrder(
            kOrderString, "org.sample.game",
            [&](const Json::Value& result) { heard.push_back(result); });
        frames(2);
        std::shared_ptr<PaymentSandboxViewController> sandbox =
            AlipayService::defaultService()->sandbox();
        ASSERT_NE(sandbox, nullptr);
        EXPECT_EQ(sandbox->presentingViewController(), game.get())
            << "the wallet shows over the top controller";
        EXPECT_EQ(factValue("商品"), "元宝礼包");
        EXPECT_EQ(factValue("金额"), "￥19.99");
        EXPECT_EQ(factValue("订单号"), "A0000001");

        tapTitled(c.button);
        EXPECT_EQ(AlipayService::defaultService()->sandbox(), nullptr);
        EXPECT_EQ(game->presentedViewController(), nullptr);
        // No frame runs between the tap and this check: the trip to the wallet, the return and the
        // opening of the URL all happen inside the tap, in this order.
        EXPECT_EQ(delegate->events, (std::vector<std::string>{"background", "foreground",
                                                              "url from com.alipay.iphoneclient"}));
        ASSERT_EQ(delegate->urls.size(), 1u);
        // rfind with position 0 can only match at the start, so this is a prefix test. What
        // follows the question mark is the result, read back by resultOfURL elsewhere.
        EXPECT_EQ(delegate->urls[0].rfind("org.sample.game://safepay/?", 0), 0u)
            << delegate->urls[0];
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0]["resultStatus"].asString(), c.status);
        EXPECT_EQ(heard[0]["memo"].asString(), c.memo);
        // Only a paid order carries a result text. For 4000 the right side is true, so the text
        // must be empty; for 9000 it is false, so the text must be there.
        EXPECT_EQ(heard[0]["result"].asString().empty(), std::string(c.status) != "9000");
        EXPECT_TRUE(delegate->standbyResult.isNull())
            << "the waiting payment heard it, not the standby callback";
        EXPECT_FALSE(AlipayService::defaultService()->isPaying());
    }
}

TEST_F(PaymentPlugins, AWalletResultTheApplicationDoesNotHandOnReachesNobody)
{
    // The delegate will still record the URL, which the second half of the test replays.
    delegate->relaysURLs = false;
    int heard = 0;
    AlipayService::defaultService()->payOrder(kOrderString, "org.sample.game",
                                              [&](const Json::Value&) { ++heard; });
    frames(2);
    tapTitled("付款成功");
    // Extra frames give a late answer the chance to show itself; checking at once would prove
    // less.
    frames(2);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(logged(
        "plugin alipay result URL was not handed to the service; the payment hears nothing"));
    EXPECT_FALSE(AlipayService::defaultService()->isPaying()) << "a later payment may start";

    // a URL that comes later, with no payment waiting, goes to the standby callback
    Json::Value standby;
    AlipayService::defaultService()->processOrderWithPaymentResult(
        delegate->urls.at(0), [&](const Json::Value& result) { standby = result; });
    EXPECT_EQ(standby["resultStatus"].asString(), "9000");
}

TEST_F(PaymentPlugins, ResultURLsCarryTheResultAndOtherURLsAreIgnored)
{
    const Json::Value result = AlipayService::resultWithStatus("9000", "order");
    // Building and reading are checked against each other: the result must come back equal after
    // being written into a URL and parsed again.
    const std::string url =
        AlipayService::resultURL("scheme", AlipayService::kOrderPaymentHost, result);
    Json::Value read;
    ASSERT_TRUE(AlipayService::resultOfURL(url, &read));
    EXPECT_EQ(read, result);
    // Four ways to carry no result: nothing after the question mark, an opening brace followed by
    // text that is not JSON, an escape that is not hexadecimal, and %7B%7D, which decodes to an
    // object without fields.
    for (const char* bad : {"scheme://safepay/", "scheme://safepay/?%7Bnot-json",
                            "scheme://safepay/?%ZZ", "scheme://safepay/?%7B%7D"})
    {
        EXPECT_FALSE(AlipayService::resultOfURL(bad, &read)) << bad;
    }
    // One counter tells the calls apart. The junk URL would add 1, the authorisation result adds
    // 10, and a wrong status would add 100, so exactly 10 means one right call and no other.
    int standby = 0;
    AlipayService::defaultService()->processOrderWithPaymentResult(
        "scheme://safepay/?junk", [&](const Json::Value&) { ++standby; });
    AlipayService::defaultService()->processAuthResult(
        AlipayService::resultURL("scheme", AlipayService::kAuthorisationHost, result),
        [&](const Json::Value& auth) {
            standby += auth["resultStatus"].asString() == "9000" ? 10 : 100;
        });
    EXPECT_EQ(standby, 10);
}

TEST_F(PaymentPlugins, AnEmptyOrderFailsAtOnceAndAnOrderOfAnotherFormIsShownAsItStands)
{
    Json::Value heard;
    AlipayService::defaultService()->payOrder("", "org.sample.game",
                                              [&](const Json::Value& result) { heard = result; });
    // Checked before any frame runs: an empty order never gets as far as presenting a sandbox. The
    // callback's answer is looked at after the frames.
    EXPECT_EQ(AlipayService::defaultService()->sandbox(), nullptr);
    frames(2);
    EXPECT_EQ(heard["resultStatus"].asString(), "4000");

    // This text has no key=value pairs, so there are no goods, amount or number to list and the
    // whole text appears under the single label 订单.
    AlipayService::defaultService()->payOrder("a refusal text", "org.sample.game",
                                              [](const Json::Value&) {});
    frames(2);
    EXPECT_EQ(factValue("订单"), "a refusal text");
    // The payment above is still waiting for a button, so this one is turned away with a log line.
    // The open payment is ended by the purge in TearDown.
    AlipayService::defaultService()->payOrder(kOrderString, "org.sample.game",
                                              [](const Json::Value&) {});
    EXPECT_TRUE(logged("plugin alipay refuses a second payment while one is under way"));
}

TEST_F(PaymentPlugins, ScriptedOutcomesAnswerOnceTheSandboxHasShown)
{
    PaymentPluginSettings::setScriptedOutcome(PaymentPluginSettings::kAlipay, "8000");
    std::string status;
    AlipayService::defaultService()->payOrder(
        kOrderString, "org.sample.game",
        [&](const Json::Value& result) { status = result["resultStatus"].asString(); });
    EXPECT_NE(AlipayService::defaultService()->sandbox(), nullptr)
        << "the sandbox still shows first";
    // More frames than the two a sandbox needs to show, since the scripted answer comes after
    // that. No button is tapped in this test.
    frames(4);
    EXPECT_EQ(status, "8000");
    EXPECT_TRUE(logged("plugin alipay scripted outcome 8000"));

    // Scripts are kept per plug-in. The Alipay outcome is still set here and must not affect the
    // bank's plug-in, whose script is simply the result word its delegate receives.
    PaymentPluginSettings::setScriptedOutcome(PaymentPluginSettings::kUnionPay, "cancel");
    auto unionPay = std::make_shared<UnionPayRecorder>();
    ASSERT_TRUE(
        UPPayPlugin::startPay("201600000001", UPPayPlugin::kModeProduction, game.get(), unionPay));
    frames(4);
    EXPECT_EQ(unionPay->results, (std::vector<std::string>{"cancel"}));

    // Ipaynow needs three parts in one line, separated by spaces: 3 becomes the result, PE006 the
    // code, and the rest the message.
    PaymentPluginSettings::setScriptedOutcome(PaymentPluginSettings::kIpaynow, "3 PE006 稍后查询");
    auto ipaynow = std::make_shared<IpaynowRecorder>();
    ASSERT_TRUE(
        IpaynowPlugin::sharedPlugin()->pay(kPayData, "org.sample.game", game.get(), ipaynow));
    frames(4);
    ASSERT_EQ(ipaynow->heard.size(), 1u);
    EXPECT_EQ(ipaynow->heard[0].result, 3);
    EXPECT_EQ(ipaynow->heard[0].code, "PE006");
    EXPECT_EQ(ipaynow->heard[0].message, "稍后查询");
}

// Parsing and running are separate steps: a bad line is refused by parse, while the setting
// changes only when run is called.
TEST_F(PaymentPlugins, ThePayResultLineScriptsAndUnscriptsAPlugIn)
{
    UIScriptCommand command;
    std::string error;
    ASSERT_TRUE(UIScriptCommand::parse("pay-result ipaynow 0 PE004 余额 不足", &command, &error))
        << error;
    EXPECT_EQ(command.run(0).status, UIScriptCommand::Result::kDone);
    // Everything after the plug-in's name is stored as one text, so the space inside the message
    // survives. value_or turns a missing outcome into a failed comparison instead of an exception.
    EXPECT_EQ(PaymentPluginSettings::scriptedOutcome("ipaynow").value_or(""), "0 PE004 余额 不足");
    ASSERT_TRUE(UIScriptCommand::parse("pay-result ipaynow off", &command, &error));
    command.run(0);
    // The word off removes the outcome; it is not stored as an outcome named "off".
    EXPECT_FALSE(PaymentPluginSettings::scriptedOutcome("ipaynow"));
    // Refused in turn: no plug-in named, a plug-in without an outcome, and a plug-in name the
    // command does not know.
    for (const char* bad : {"pay-result", "pay-result alipay", "pay-result paypal 9000"})
    {
        EXPECT_FALSE(UIScriptCommand::parse(bad, &command, &error)) << bad;
    }
}

TEST_F(PaymentPlugins, TheBanksPlugInShowsTheNumberAndTellsItsDelegateOneResult)
{
    for (const char* result : {"success", "fail", "cancel"})
    {
        SCOPED_TRACE(result);
        auto recorder = std::make_shared<UnionPayRecorder>();
        ASSERT_TRUE(UPPayPlugin::startPay("201600000001", UPPayPlugin::kModeProduction, game.get(),
                                          recorder));
        frames(2);
        ASSERT_NE(UPPayPlugin::sandbox(), nullptr);
        EXPECT_EQ(UPPayPlugin::sandbox()->presentingViewController(), game.get());
        EXPECT_EQ(factValue("交易流水号"), "201600000001");
        EXPECT_EQ(factValue("交易环境"), "生产环境（00）");
        // The delegate hears English words while the buttons carry Chinese titles, so the round's
        // expected result picks the button to tap.
        const std::string button = std::string(result) == "success" ? "付款成功"
                                   : std::string(result) == "fail"  ? "付款失败"
                                                                    : "取消付款";
        tapTitled(button);
        // Compared straight after the tap, so the report has to arrive inside it. A fresh recorder
        // per round makes the list exactly one long.
        EXPECT_EQ(recorder->results, (std::vector<std::string>{result}));
        EXPECT_EQ(game->presentedViewController(), nullptr)
            << "the plug-in's screen is gone before it reports";
        EXPECT_FALSE(UPPayPlugin::isPaying());
    }
}

// A refused start is told twice: startPay returns false at once, and the delegate hears "fail" one
// frame later. A caller that handles both must not count them as two failures.
TEST_F(PaymentPlugins, AStartTheBanksPlugInCannotMakeFailsOnTheNextTurn)
{
    struct Case
    {
        const char* tn;
        const char* mode;
        bool withController;
    };
    // Each case spoils one argument: an empty transaction number, a mode other than the 00 and 01
    // the sandbox can name, and a missing controller.
    for (const Case& c : {Case{"", "00", true}, Case{"201600000001", "02", true},
                          Case{"201600000001", "00", false}})
    {
        SCOPED_TRACE(std::string(c.tn) + "/" + c.mode);
        auto recorder = std::make_shared<UnionPayRecorder>();
        EXPECT_FALSE(
            UPPayPlugin::startPay(c.tn, c.mode, c.withController ? game.get() : nullptr, recorder));
        EXPECT_TRUE(recorder->results.empty()) << "not inside the call";
        frames(1);
        EXPECT_EQ(recorder->results, (std::vector<std::string>{"fail"}));
        EXPECT_EQ(game->presentedViewController(), nullptr);
    }
}

TEST_F(PaymentPlugins, IpaynowAnswersAfterTheReturnToTheForeground)
{
    struct Case
    {
        const char* button;
        int result;
        const char* code;
    };
    // Each button maps to a result number and code. Only success has no code, and the check
    // further down expects the same of the message.
    for (const Case& c : {Case{"付款成功", 1, ""}, Case{"付款失败", 0, "PE004"},
                          Case{"取消付款", 2, "PE005"}, Case{"结果未知", 3, "PE006"}})
    {
        SCOPED_TRACE(c.button);
        delegate->events.clear();
        auto recorder = std::make_shared<IpaynowRecorder>();
        ASSERT_TRUE(
            IpaynowPlugin::sharedPlugin()->pay(kPayData, "org.sample.game", game.get(), recorder));
        frames(2);
        EXPECT_EQ(factValue("商品"), "元宝礼包");
        EXPECT_EQ(factValue("金额"), "￥19.99");
        EXPECT_EQ(factValue("订单号"), "W0000001");
        tapTitled(c.button);
        // Unlike the wallet's road there is no URL here. The return to the foreground is the only
        // signal the plug-in gets that the payment is over.
        EXPECT_EQ(delegate->events, (std::vector<std::string>{"background", "foreground"}));
        EXPECT_TRUE(recorder->heard.empty()) << "the result comes on the turn after the return";
        frames(1);
        ASSERT_EQ(recorder->heard.size(), 1u);
        EXPECT_EQ(recorder->heard[0].result, c.result);
        EXPECT_EQ(recorder->heard[0].code, c.code);
        EXPECT_EQ(recorder->heard[0].message.empty(), c.result == 1);
        EXPECT_FALSE(IpaynowPlugin::sharedPlugin()->isPaying());
    }
}

TEST_F(PaymentPlugins, IpaynowStillAnswersWhenTheApplicationDoesNotPassOnItsReturn)
{
    // The application still records the return but does not tell the plug-in. The answer must
    // arrive within the same single frame as in the test above, with a log line as the only
    // difference.
    delegate->relaysForeground = false;
    auto recorder = std::make_shared<IpaynowRecorder>();
    ASSERT_TRUE(
        IpaynowPlugin::sharedPlugin()->pay(kPayData, "org.sample.game", game.get(), recorder));
    frames(2);
    tapTitled("付款成功");
    frames(1);
    ASSERT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(recorder->heard[0].result, 1);
    EXPECT_TRUE(logged("plugin ipaynow did not hear of the return to the foreground"));
}

TEST_F(PaymentPlugins, IpaynowHidesItsLogoTextOnRequestAndRefusesWhatItCannotPay)
{
    auto recorder = std::make_shared<IpaynowRecorder>();
    ASSERT_TRUE(
        IpaynowPlugin::sharedPlugin()->pay(kPayData, "org.sample.game", game.get(), recorder));
    // Read before any frame has run: the footnote is already set on the controller when pay
    // returns.
    EXPECT_EQ(IpaynowPlugin::sharedPlugin()->sandbox()->footnote(), IpaynowPlugin::kLogoText);
    // Ends the payment under way, so that the next pay is accepted. The call to sharedPlugin below
    // then works on a new plug-in with its default settings.
    IpaynowPlugin::purge();
    IpaynowPlugin::sharedPlugin()->setLogoTextHidden(true);
    ASSERT_TRUE(
        IpaynowPlugin::sharedPlugin()->pay(kPayData, "org.sample.game", game.get(), recorder));
    frames(2);
    EXPECT_EQ(IpaynowPlugin::sharedPlugin()->sandbox()->footnote(), "");
    // Looks through the views as well, since an empty footnote property alone would not prove that
    // the text is off the screen.
    EXPECT_EQ(find(std::string("text:\"") + IpaynowPlugin::kLogoText + "\""), nullptr);
    // Clears the open payment again, so the refusals below come from their own arguments and not
    // from a plug-in that is busy.
    IpaynowPlugin::purge();

    struct Case
    {
        const char* payData;
        const char* scheme;
        bool withController;
        const char* code;
    };
    // One argument is wrong in each case and each has its own code: pay data PE001, scheme PE002,
    // controller PE003.
    for (const Case& c : {Case{"", "s", true, "PE001"}, Case{kPayData, "", true, "PE002"},
                          Case{kPayData, "s", false, "PE003"}})
    {
        auto refused = std::make_shared<IpaynowRecorder>();
        EXPECT_FALSE(IpaynowPlugin::sharedPlugin()->pay(
            c.payData, c.scheme, c.withController ? game.get() : nullptr, refused));
        frames(1);
        ASSERT_EQ(refused->heard.size(), 1u) << c.code;
        EXPECT_EQ(refused->heard[0].result, IpaynowPlugin::kResultFail);
        EXPECT_EQ(refused->heard[0].code, c.code);
    }
}

TEST_F(PaymentPlugins, TheSandboxPanelShowsInThePlugInsColourOverTheDimmedPresenter)
{
    // A white presenter gives the dimming a known starting colour: 255 per channel has to come out
    // near 140, within 4.
    game->view()->setBackgroundColor(UIColor::whiteColor());
    frames(1);
    auto recorder = std::make_shared<UnionPayRecorder>();
    ASSERT_TRUE(
        UPPayPlugin::startPay("201600000001", UPPayPlugin::kModeTest, game.get(), recorder));
    frames(2);
    EXPECT_EQ(factValue("交易环境"), "测试环境（01）");
    // Takes the first subview of the sandbox as its panel. The sample point, 4 in from its left
    // edge and 20 down, has to fall on the title bar and beside the title's text.
    const CGRect panel = UPPayPlugin::sandbox()->view()->subviews().at(0)->frame();
    EXPECT_TRUE(pixelAt(panel.origin.x + 4, panel.origin.y + 20).near(0, 112, 168))
        << "the title bar";
    // This point near the window's corner must lie outside the panel, otherwise it would show the
    // panel and not the game behind it.
    EXPECT_TRUE(pixelAt(4, 4).near(140, 140, 140, 4)) << pixelAt(4, 4) << ": the game, dimmed";
    EXPECT_LE(panel.size.height, window->bounds().size.height);
}

TEST(PaymentOrderText, ReadsTheSignedOrderTextsPairs)
{
    const std::map<std::string, std::string> fields = PaymentOrderText::fields(kOrderString);
    EXPECT_EQ(fields.at("subject"), "元宝礼包");
    EXPECT_EQ(fields.at("total_fee"), "19.99");
    EXPECT_EQ(PaymentOrderText::fields(kPayData).at("mhtOrderAmt"), "1999");
    EXPECT_TRUE(PaymentOrderText::fields("no pairs here").empty());
    // One pair without a key makes the whole text unreadable, the good a=1 included. No half-read
    // order is returned.
    EXPECT_TRUE(PaymentOrderText::fields("a=1&=2").empty());
    // The last two digits are the fen, with zeros filled in on the left: 5 becomes 0.05 and 1999
    // becomes 19.99. A text with anything but digits comes back unchanged.
    EXPECT_EQ(PaymentOrderText::yuanOfFen("5"), "0.05");
    EXPECT_EQ(PaymentOrderText::yuanOfFen("1999"), "19.99");
    EXPECT_EQ(PaymentOrderText::yuanOfFen("12a"), "12a");
    // The limit counts characters, not bytes, although each of these takes three bytes in UTF-8.
    // The ellipsis comes on top of the limit, and a text of exactly three is left alone.
    EXPECT_EQ(PaymentOrderText::shortened("一二三四五", 3), "一二三…");
    EXPECT_EQ(PaymentOrderText::shortened("一二三", 3), "一二三");
}

TEST(IpaynowOutcome, ReadsResultCodeAndMessage)
{
    IpaynowPlugin::Outcome outcome;
    // Outer spaces are dropped, the first two words become result and code, and the remainder
    // stays one message with its inner space.
    ASSERT_TRUE(IpaynowPlugin::parseOutcome(" 0 PE004 余额 不足 ", &outcome));
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.errorCode, "PE004");
    EXPECT_EQ(outcome.errorInfo, "余额 不足");
    // Reuses the filled outcome on purpose: the code PE004 from the parse above must be cleared
    // when the new text has none.
    ASSERT_TRUE(IpaynowPlugin::parseOutcome("1", &outcome));
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.errorCode, "");
    // The result must be a short number without a sign: an empty text, a letter, a negative number
    // and four digits are all refused.
    for (const char* bad : {"", "x", "-1", "1234"})
    {
        EXPECT_FALSE(IpaynowPlugin::parseOutcome(bad, &outcome)) << bad;
    }
}

} // namespace
