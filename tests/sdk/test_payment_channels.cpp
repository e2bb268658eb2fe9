// The payment container and its channel selection against the loopback payment service and
// the plug-ins' stand-ins with scripted outcomes: the order as shown, each channel's every
// outcome and whether the container stays or closes, the signings that are refused or carry
// no order, the portrait host of the bank's plug-in on a phone and the game's root it gives
// back, and a second order served by its own container alone.
#include "sdk/support/PaymentViewTestSupport.h"

#include "sdk/pay/VXForUniPayOrientationViewController.h"
#include "sdk/pay/VXPayViewController.h"
#include "sdk/pay/VXSelectPayTypeUIView.h"
#include "sdk/pay/VXShenzhoufuPayUIView.h"

#include "sdk/core/vxsdk.h"

#include "host/foundation/NSNotificationCenter.h"
#include "host/plugins/AlipayService.h"
#include "host/plugins/IpaynowPlugin.h"
#include "host/plugins/PaymentOrderText.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/plugins/PaymentSandboxViewController.h"
#include "host/plugins/UPPayPlugin.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIWindow.h"

using Reply = loopback::AccountService::Reply;
using host::PaymentPluginSettings;

namespace {

class PaymentChannels : public sdktest::PaymentViewTest
{
protected:
    // The channel row's label as the player reads it.
    static constexpr const char* kAlipayRow = "| 支付宝";
    static constexpr const char* kWeixinRow = "| 微信支付";
    static constexpr const char* kUnionPayRow = "| 银   联";
    static constexpr const char* kCardRow = "| 充值卡";

    // Taps the row and waits for the sign request's overlay to come and go.
    void choose(const char* row)
    {
        // The count is taken before the tap, so requests left by earlier rounds don't satisfy the
        // wait: with one request already on record, it waits for the second.
        const size_t before = service.requests().size();
        tapText(row);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(runUntil([&] { return service.requests().size() > before; }))
            << "no sign request";
        // Once the overlay has gone the reply is in, so callers can look for an alert or a running
        // plug-in straight away.
        ASSERT_TRUE(waitForNoOverlay());
    }
    // The alert's title and message ("<title>|<message>", "(none)" for no message).
    static std::string alertText(host::UIAlertView* alert)
    {
        // A missing alert becomes a readable text instead of a null access, so a comparison fails
        // with a clear message. An alert with an empty title reads "|支付成功".
        return alert ? alert->title() + "|" + alert->message().value_or("(none)") : "(no alert)";
    }
    // A plain pointer for identity checks against the window's root; ownership stays with the
    // fixture's root.
    host::UIViewController* gameRoot() const { return root.get(); }
};

TEST_F(PaymentChannels, TheOrderShowsGoodsGameAccountAndTheTotalInYuanWithTwoDecimals)
{
    // Amounts are whole hundredths of a yuan. 5 proves the zero padding (0.05), 0 still prints
    // both decimals, and 1000000 gives 10000.00 without a thousands separator.
    for (const auto& c :
         {std::make_pair(1999, "总价：￥19.99"), std::make_pair(5, "总价：￥0.05"),
          std::make_pair(0, "总价：￥0.00"), std::make_pair(1000000, "总价：￥10000.00")})
    {
        EXPECT_EQ(c.second, VXSelectPayTypeUIView::totalPriceText(c.first));
    }
    VXSelectPayTypeUIView* view = openPayment("1999");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frame(), host::CGRectMake(0, 0, 568, 320))
        << "the payment rectangle fills the screen";
    EXPECT_EQ(view->backgroundColor(), host::UIColor::whiteColor())
        << "the container's first selection is white";
    for (const char* text : {"元宝礼包", "游戏：示例游戏", "账号：U-1", "支付内容", "支付方式",
                             kAlipayRow, kWeixinRow, kUnionPayRow, kCardRow})
    {
        EXPECT_NE(viewWithText(text), nullptr) << text;
    }
    host::UILabel* total = view->totalPriceLabel();
    ASSERT_TRUE(total->attributedText().has_value());
    EXPECT_EQ(total->text(), "总价：￥19.99");
    // Positions count characters, not UTF-8 bytes: in "总价：￥19.99" the colon is 2, the ￥ is 3 and
    // the last digit is 8.
    EXPECT_FALSE(total->attributedText()->colorAt(2).has_value())
        << "the words keep the label's colour";
    ASSERT_TRUE(total->attributedText()->colorAt(3).has_value());
    EXPECT_EQ(*total->attributedText()->colorAt(3), host::UIColor::rgb(255, 102, 0))
        << "the price from the ￥ on";
    // Checked on the last digit, so the large font must reach the end of the price.
    EXPECT_DOUBLE_EQ(total->attributedText()->fontAt(8)->pointSize, 28);
    EXPECT_TRUE(vxsdk::getInstance()->isDisplay());
}

TEST_F(PaymentChannels, TheChannelLabelsTakeTheirSizeFromTheDevice)
{
    for (const auto& c : {std::make_pair("phone4", 22.0), std::make_pair("phone5", 25.0),
                          std::make_pair("pad", 30.0)})
    {
        SCOPED_TRACE(c.first);
        // The device is set before the container opens, since the labels get their font when the
        // view is built.
        useDevice(c.first);
        VXSelectPayTypeUIView* view = openPayment();
        ASSERT_NE(view, nullptr);
        // viewWithText() may return any kind of view; the cast gives access to the font and is
        // null if the text isn't held by a label.
        host::UILabel* label = dynamic_cast<host::UILabel*>(viewWithText(kAlipayRow));
        ASSERT_NE(label, nullptr);
        EXPECT_DOUBLE_EQ(label->font().pointSize, c.second);
        EXPECT_EQ(view->channelRows().size(), 4u);
        view->ClosePayVC();
        // The next round must not start while this container is still presented, or its own would
        // not come up.
        ASSERT_TRUE(runUntil([&] { return paymentClosed(); }));
    }
}

TEST_F(PaymentChannels, AlipaysOutcomesShowTheirAlertAndCloseTheContainerButACancelKeepsTheChannels)
{
    struct Case
    {
        const char* status;
        const char* message; // null: no alert
    };
    // An unlisted status such as 7777 still raises the closing alert, only without a message.
    // 6001, the cancel, is the one case without an alert, and so the one that leaves the container
    // open.
    const Case cases[] = {
        {"9000", "支付成功"},     {"8000", "正在处理"}, {"4000", "订单支付失败"},
        {"6002", "网络连接出错"}, {"7777", "(none)"},   {"6001", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        script(PaymentPluginSettings::kAlipay, c.status);
        ASSERT_NE(openPayment(), nullptr);
        choose(kAlipayRow);
        const host::AlipayService* wallet = host::AlipayService::defaultService();
        // Waiting for the wallet to finish matters most for the cancel: checked earlier, the
        // missing alert would prove nothing.
        ASSERT_TRUE(runUntil([&] { return !wallet->isPaying(); }));
        if (!c.message)
        {
            // Gives a late alert time to appear before its absence is checked.
            settle();
            EXPECT_EQ(host::UIAlertView::topAlert(), nullptr);
            EXPECT_NE(container(), nullptr) << "the channels stay for another attempt";
            // No alert closes the container here, so the round has to end it itself.
            container()->dismissPayVC();
            continue;
        }
        host::UIAlertView* alert = waitForAlert();
        EXPECT_EQ(alertText(alert), std::string("|") + c.message);
        ASSERT_NE(alert, nullptr);
        // The tag is what ties the alert's dismissal to closing the container; alerts that leave
        // the channels open carry tag 0.
        EXPECT_EQ(alert->tag(), VXSelectPayTypeUIView::kClosingAlertTag);
        EXPECT_NE(container(), nullptr) << "it closes once the alert has gone";
        dismissAlert();
        EXPECT_TRUE(runUntil([&] { return paymentClosed(); }));
    }
    const std::vector<loopback::PaymentBook::Order> orders = service.payments().orders();
    // back() on an empty vector is undefined, hence the fatal check first.
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders.back().cpOrderId, kOrderId);
    // The service books the same hundredths that the container was opened with: 1999, shown to the
    // player as 19.99.
    EXPECT_EQ(orders.back().price, 1999);
    EXPECT_EQ(orders.back().goodsName, kGoods);
    EXPECT_TRUE(logged("application open-url org.sample.game://safepay/?"))
        << "the wallet came back by the scheme";
}

TEST_F(PaymentChannels, SigningsThatCarryNoOrderShowAnAlertAndKeepTheChannels)
{
    struct Case
    {
        const char* what;
        Reply reply;
        const char* message;
    };
    // Starts as an ordinary reply and then gets a raw body, which leaves the client with HTML
    // where it expects a JSON object.
    Reply noJSON = Reply::withStatus("");
    noJSON.rawBody = "<html>busy</html>";
    Reply refusedInSilence = Reply::withStatus("VXZFQM_009", "");
    // Only a refusal with a text of its own is shown in the service's words; the other three fall
    // back to kNoOrderMessage. The last one has the status of a good signing but no signed text,
    // which counts as no order too.
    const Case cases[] = {
        {"a refusal", Reply::withStatus("VXZFQM_009", "订单已关闭"), "订单已关闭"},
        {"a refusal without a text", refusedInSilence, VXSelectPayTypeUIView::kNoOrderMessage},
        {"a reply that is no JSON object", noJSON, VXSelectPayTypeUIView::kNoOrderMessage},
        {"a signing without its text", Reply::withStatus("VXZFQM_000", ""),
         VXSelectPayTypeUIView::kNoOrderMessage},
    };
    for (const char* path : {"/pay/sign/alipay", "/pay/sign/weixinpay", "/pay/sign/unionpay"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(path) + ": " + c.what);
            // Set for this path before the tap, because the tap sends the sign request at once.
            service.answerNext(path, c.reply);
            VXSelectPayTypeUIView* view = openPayment();
            ASSERT_NE(view, nullptr);
            // The path is wrapped in a std::string so that the contents are compared; == on two
            // const char* would compare addresses. Whatever matches neither of the first two is
            // the bank's row.
            const std::string row = std::string(path) == "/pay/sign/alipay"      ? kAlipayRow
                                    : std::string(path) == "/pay/sign/weixinpay" ? kWeixinRow
                                                                                 : kUnionPayRow;
            choose(row.c_str());
            host::UIAlertView* alert = waitForAlert();
            EXPECT_EQ(alertText(alert), std::string("|") + c.message);
            // All three plug-ins are checked for each row, so a signing handed to the wrong one
            // would show as well.
            EXPECT_FALSE(host::AlipayService::defaultService()->isPaying())
                << "nothing went to a plug-in";
            EXPECT_FALSE(host::UPPayPlugin::isPaying());
            EXPECT_FALSE(host::IpaynowPlugin::sharedPlugin()->isPaying());
            // The bank's row on a phone normally swaps the window's root and drops the container;
            // without an order neither may happen.
            EXPECT_EQ(gameRoot()->presentedViewController(), container())
                << "no host took the window's root";
            dismissAlert();
            settle();
            ASSERT_NE(container(), nullptr) << "the channels stay";
            // The same view object, not a rebuilt selection, must still be there.
            EXPECT_EQ(find<VXSelectPayTypeUIView>(), view);
            container()->dismissPayVC();
        }
    }
}

TEST_F(PaymentChannels, ATransportErrorShowsItsDescriptionUnderAnEmptyTitleAndKeepsTheChannels)
{
    for (const char* path : {"/pay/sign/alipay", "/pay/sign/weixinpay", "/pay/sign/unionpay"})
    {
        SCOPED_TRACE(path);
        // The connection is dropped without a reply, so the client has a transport error and no
        // status to read.
        service.answerNext(path, Reply::dropped());
        ASSERT_NE(openPayment(), nullptr);
        const std::string row = std::string(path) == "/pay/sign/alipay"      ? kAlipayRow
                                : std::string(path) == "/pay/sign/weixinpay" ? kWeixinRow
                                                                             : kUnionPayRow;
        choose(row.c_str());
        host::UIAlertView* alert = waitForAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "");
        // value_or("") lets a missing message fail in the same way as an empty one.
        EXPECT_FALSE(alert->message().value_or("").empty());
        EXPECT_NE(alert->message().value_or(""), VXFormView::kNetworkUnavailableMessage)
            << "the error's own description, not the forms' fixed text";
        // Tag 0 means that dismissing this alert leaves the container open.
        EXPECT_EQ(alert->tag(), 0);
        EXPECT_TRUE(overlayTexts().empty()) << "the overlay went first";
        dismissAlert();
        settle();
        ASSERT_NE(container(), nullptr);
        container()->dismissPayVC();
    }
}

TEST_F(PaymentChannels, WeixinPaysThroughIpaynowAndItsResultsCloseOrKeepTheContainer)
{
    struct Case
    {
        const char* outcome;
        const char* message;
        bool closes;
    };
    // An outcome is a result digit, then a code and a text. Only a failure passes the plug-in's
    // text on: "0 PE004 余额不足" becomes "支付失败:余额不足", while the cancel's own text gives way to a
    // fixed one. An unlisted result, 9, shows an alert without a message and keeps the channels,
    // unlike an unlisted Alipay status, which closes.
    const Case cases[] = {
        {"1", "支付成功", true},
        {"0 PE004 余额不足", "支付失败:余额不足", true},
        {"2 PE005 用户取消支付", "支付被取消", false},
        {"3 PE006 稍后查询", VXPayViewController::kIpaynowUndeterminedMessage, false},
        {"9 PE999 ?", "(none)", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.outcome);
        script(PaymentPluginSettings::kIpaynow, c.outcome);
        ASSERT_NE(openPayment(), nullptr);
        choose(kWeixinRow);
        EXPECT_TRUE(host::IpaynowPlugin::sharedPlugin()->isLogoTextHidden());
        host::UIAlertView* alert = waitForAlert();
        EXPECT_EQ(alertText(alert), std::string("提示|") + c.message);
        ASSERT_NE(alert, nullptr);
        // The tag has to agree with the table: success and failure close, everything else stays.
        EXPECT_EQ(alert->tag(), c.closes ? VXPayViewController::kClosingAlertTag : 0);
        dismissAlert();
        if (c.closes)
        {
            EXPECT_TRUE(runUntil([&] { return paymentClosed(); }));
        }
        else
        {
            settle();
            ASSERT_NE(container(), nullptr) << "the channels stay under the alert";
            container()->dismissPayVC();
        }
    }
    EXPECT_TRUE(logged("plugin ipaynow pay data of")) << "the pay data went to the plug-in";
    EXPECT_TRUE(logged("scheme \"org.sample.game\""));
    // The signed text is split into its fields to check the amount the plug-in is given, which
    // stays in hundredths: "1999", not "19.99".
    const auto payData =
        host::PaymentOrderText::fields(service.payments().orders().back().signedText);
    EXPECT_EQ(payData.at("mhtOrderAmt"), "1999");
}

TEST_F(PaymentChannels, OnATabletTheContainerRunsTheBanksPlugInAndShowsItsResult)
{
    useDevice("pad");
    struct Case
    {
        const char* result;
        const char* message; // null: no alert
    };
    // "declined" stands for a result outside the known ones: its alert has no message but still
    // closes the container. A cancel shows nothing and keeps the channels.
    for (const Case& c : {Case{"success", "支付成功"}, Case{"fail", "支付失败"},
                          Case{"declined", "(none)"}, Case{"cancel", nullptr}})
    {
        SCOPED_TRACE(c.result);
        script(PaymentPluginSettings::kUnionPay, c.result);
        ASSERT_NE(openPayment(), nullptr);
        choose(kUnionPayRow);
        // Either state ends the wait, because with a scripted result the sandbox can be gone again
        // before a check sees it.
        ASSERT_TRUE(runUntil([] {
            return host::UPPayPlugin::sandbox() != nullptr || !host::UPPayPlugin::isPaying();
        }));
        // The signed text of the order just booked must reach the plug-in unchanged as its tn.
        EXPECT_TRUE(logged("plugin unionpay start tn \"" +
                           service.payments().orders().back().signedText + "\" mode 00"));
        ASSERT_TRUE(runUntil([] { return !host::UPPayPlugin::isPaying(); }));
        EXPECT_EQ(host::UIApplication::sharedApplication()->keyWindow()->rootViewController(),
                  gameRoot())
            << "no host on a tablet";
        if (!c.message)
        {
            settle();
            EXPECT_EQ(host::UIAlertView::topAlert(), nullptr);
            ASSERT_NE(container(), nullptr);
            container()->dismissPayVC();
            continue;
        }
        host::UIAlertView* alert = waitForAlert();
        EXPECT_EQ(alertText(alert), std::string("提示|") + c.message);
        dismissAlert();
        EXPECT_TRUE(runUntil([&] { return paymentClosed(); }));
    }
}

TEST_F(PaymentChannels, OnAPhoneThePortraitHostTakesTheRootForTheBanksPlugInAndGivesItBack)
{
    // These results are not scripted but chosen by hand in the sandbox further down, which leaves
    // time to inspect the host before and during the payment.
    for (const char* result : {"success", "fail", "cancel"})
    {
        SCOPED_TRACE(result);
        // The start lines are counted below; without clearing, the second round would find two.
        uiLines.clear();
        ASSERT_NE(openPayment(), nullptr);
        choose(kUnionPayRow);
        host::UIWindow* window = host::UIApplication::sharedApplication()->keyWindow();
        auto* unionPayHost =
            dynamic_cast<VXForUniPayOrientationViewController*>(window->rootViewController());
        ASSERT_NE(unionPayHost, nullptr) << "the host is the window's root";
        // The host holds on to the game's root, as it is the one that must put it back.
        EXPECT_EQ(unionPayHost->rootViewController().get(), gameRoot());
        EXPECT_EQ(container(), nullptr) << "the container went at once";
        EXPECT_FALSE(vxsdk::getInstance()->isDisplay());
        // The flag is up while a start is still due and drops once the plug-in has started, which
        // keeps later appearances from starting it again.
        EXPECT_TRUE(unionPayHost->flag());
        EXPECT_EQ(unionPayHost->unionTN(), service.payments().orders().back().signedText);
        EXPECT_EQ(unionPayHost->view()->backgroundColor(), host::UIColor::rgb(23, 123, 186));
        EXPECT_EQ(host::UIApplication::sharedApplication()->interfaceOrientation(),
                  host::UIInterfaceOrientationPortrait);
        // This and the checks above must come before any more frames run, since the host's
        // appearance starts the plug-in.
        EXPECT_FALSE(host::UPPayPlugin::isPaying())
            << "the plug-in waits until the host has appeared";

        ASSERT_TRUE(runUntil([] { return host::UPPayPlugin::sandbox() != nullptr; }));
        EXPECT_FALSE(unionPayHost->flag());
        EXPECT_EQ(host::UPPayPlugin::sandbox()->presentingViewController(), unionPayHost);
        // a second appearance starts nothing
        unionPayHost->viewDidAppear(false);
        // Lets a wrong second start reach the log before the lines are counted.
        frames(2);
        // rfind with position 0 matches only at the beginning of a line, so it works as a prefix
        // test.
        EXPECT_EQ(std::count_if(uiLines.begin(), uiLines.end(),
                                [](const std::string& line) {
                                    return line.rfind("plugin unionpay start", 0) == 0;
                                }),
                  1);

        host::UPPayPlugin::sandbox()->choose(result);
        // Checked without running a frame: the root changes back within choose(). The host is held
        // here by a plain pointer only and may be gone from now on, so it must not be used below.
        EXPECT_EQ(window->rootViewController(), gameRoot()) << "the game's root is back";
        EXPECT_EQ(host::UIApplication::sharedApplication()->interfaceOrientation(),
                  host::UIInterfaceOrientationLandscapeRight);
        settle();
        EXPECT_EQ(host::UIAlertView::topAlert(), nullptr) << "no alert on a phone";
    }
}

TEST_F(PaymentChannels, AHostWithoutANumberGivesTheRootBackAtOnceAndSaysSo)
{
    host::UIWindow* window = host::UIApplication::sharedApplication()->keyWindow();
    // The host is built by hand and never given a unionTN, the state it would be in without a
    // signed order.
    std::shared_ptr<VXForUniPayOrientationViewController> unionPayHost =
        host::alloc<VXForUniPayOrientationViewController>();
    unionPayHost->init();
    // The game's root must be known before the host appears, because the host gives it back on its
    // own right after.
    unionPayHost->setRootViewController(root);
    window->setRootViewController(unionPayHost);
    // With the local reference dropped, the window is left as the owner, so an expired weak
    // pointer proves that nothing else, such as a cycle, keeps the host alive.
    std::weak_ptr<VXForUniPayOrientationViewController> gone = unionPayHost;
    unionPayHost.reset();
    ASSERT_TRUE(runUntil([&] { return window->rootViewController() == gameRoot(); }));
    EXPECT_TRUE(gone.expired()) << "the host went with the root it gave back";
    EXPECT_FALSE(host::UPPayPlugin::isPaying());
    // The alert has to show although the host that found no number has already gone.
    host::UIAlertView* alert = waitForAlert();
    EXPECT_EQ(alertText(alert), std::string("|") + VXSelectPayTypeUIView::kNoOrderMessage);
}

TEST_F(PaymentChannels, NoContainerComesOverAControllerTheRootAlreadyPresents)
{
    std::shared_ptr<host::UIViewController> other = host::UIViewController::create();
    root->presentViewController(other, false);
    frames(2);
    // Calls the SDK's entry directly, since no selection view is expected to come up.
    vxsdk::getInstance()->payWithCpOrderId(kOrderId, kUserId, kGoods, "600", kGame, kScheme);
    frames(2);
    EXPECT_EQ(root->presentedViewController(), other.get());
    EXPECT_EQ(find<VXSelectPayTypeUIView>(), nullptr);
    EXPECT_FALSE(vxsdk::getInstance()->isDisplay()) << "nothing shows";
}

TEST_F(PaymentChannels, ASecondOrderIsServedByItsOwnContainerAlone)
{
    ASSERT_NE(openPayment("600"), nullptr);
    // A weak pointer, so that the test itself doesn't keep the first container alive.
    std::weak_ptr<VXPayViewController> first = container()->retained<VXPayViewController>();
    tapView(find<VXSelectPayTypeUIView>()->closeArea());
    ASSERT_TRUE(runUntil([&] { return paymentClosed(); }));
    // References held for the closing may last a little longer than the presentation; two frames
    // let them go.
    frames(2);
    EXPECT_TRUE(first.expired()) << "the closed container is gone";

    script(PaymentPluginSettings::kIpaynow, "1");
    VXSelectPayTypeUIView* view = openPayment("1999");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(viewWithText("总价：￥19.99"), nullptr) << "the second order's own total";
    choose(kWeixinRow);
    ASSERT_NE(waitForAlert(), nullptr);
    // Leaves time for a second alert, which a leftover container listening to the same plug-in
    // would raise.
    settle(5);
    EXPECT_EQ(host::UIAlertView::visibleAlerts().size(), 1u) << "one container heard the plug-in";
    dismissAlert();
    EXPECT_TRUE(runUntil([&] { return paymentClosed(); }));
}

TEST_F(PaymentChannels, TheCloseAreaEndsThePaymentAndThePrepaidRowOpensTheCardFormInPlace)
{
    VXSelectPayTypeUIView* view = openPayment();
    ASSERT_NE(view, nullptr);
    // Taken before the tap, because the selection may leave its parent when the form replaces it.
    host::UIView* parent = view->superview();
    tapText(kCardRow);
    // Looked up without running a frame, so the swap has to happen within the tap itself.
    VXShenzhoufuPayUIView* form = find<VXShenzhoufuPayUIView>();
    ASSERT_NE(form, nullptr) << "at once, without animation";
    EXPECT_EQ(form->superview(), parent);
    EXPECT_EQ(form->frame(), view->frame());
    EXPECT_TRUE(service.requests().empty()) << "the card form needs no signing";
    tapText("其他支付方式");
    VXSelectPayTypeUIView* again = find<VXSelectPayTypeUIView>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->backgroundColor(), host::UIColor::rgb(250, 251, 252))
        << "a later selection keeps its own colour";
    // The result of the wait is ignored on purpose of the next check, which fails if the form is
    // still there after the time limit.
    runUntil([&] { return !find<VXShenzhoufuPayUIView>(); });
    EXPECT_EQ(find<VXShenzhoufuPayUIView>(), nullptr);

    tapView(again->closeArea());
    EXPECT_TRUE(runUntil([&] { return paymentClosed(); }));
    // Closing is also announced by a notification, besides the container leaving the screen.
    EXPECT_TRUE(logged("notification closePayViewController"));
    EXPECT_EQ(host::UIAlertView::topAlert(), nullptr) << "nothing to say on closing";
}

} // namespace
