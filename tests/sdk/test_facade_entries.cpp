// The facade's entries besides initialisation: login, payment, logout, the application hooks
// and the automatic login.
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXPayInfo.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"
#include "sdk/support/SDKTestSupport.h"
#include "common/LogCapture.h"

#include "host/foundation/MainQueue.h"

using loopback::AccountService;
using Reply = AccountService::Reply;

namespace {

// The fixture points the SDK at a loopback account service and replaces both containers by
// counters, so the tests see when a view would be presented without showing one. What the SDK
// notifies is collected in m_notifications, and what it sends can be read from m_service.
class FacadeEntries : public sdktest::SDKTest
{
protected:
    void SetUp() override
    {
        SDKTest::SetUp();
        // The service is started before its address is handed to the SDK. The same address is
        // given three times, so all requests end up in one record.
        ASSERT_TRUE(m_service.start());
        configure(m_service.baseURL(), m_service.baseURL(), m_service.baseURL(), true);
        // Both presenters capture the fixture, so they must not be called after it is gone.
        vxsdk::getInstance()->setLoginPresenter([this] { ++m_loginPresented; });
        vxsdk::getInstance()->setPaymentPresenter([this] { ++m_paymentPresented; });
    }
    void TearDown() override
    {
        // This runs after each test, so a request the service refused fails even a test that never
        // looks at requests.
        EXPECT_EQ(0, m_service.refusedCount());
        SDKTest::TearDown();
    }

    AccountService m_service{sdktest::kAppId, sdktest::kAppKey};
    sdktest::NotificationRecorder m_notifications;
    int m_loginPresented = 0;
    int m_paymentPresented = 0;
};

TEST_F(FacadeEntries, LoginTakesTheHostsAccountOnlyWithoutALastLoginOfItsOwn)
{
    // taken says whether the host's account ends up in VXLoginInfo. That needs an account and a
    // password that aren't blank, and no saved last login.
    const struct
    {
        const char* what;
        const char* account;
        const char* password;
        bool lastLogin;
        bool taken;
    } cases[] = {
        {"both given", "tester", "pass123", false, true},
        {"blank password", "tester", "  ", false, false},
        {"blank account", "", "pass123", false, false},
        {"a last login of its own", "tester", "pass123", true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Login info and saved login outlive a pass. Without this clearing, "tester" from the
        // first case would still be there in the second, which expects nothing.
        VXLoginInfo::purge();
        host::NSUserDefaults::standardUserDefaults()->removeObjectForKey("vxLastLoginInfo");
        if (c.lastLogin)
        {
            // The saved account is "mine", so a mix-up with the host's "tester" would show.
            // Neither is expected in the login info afterwards.
            VXUserDefaultsTool::updateLastLoginWithAccount("mine", "secret12");
        }
        vxsdk::getInstance()->loginWithAccount(c.account, c.password);
        // It is both or neither: with a blank password the account isn't recorded either.
        EXPECT_EQ(c.taken ? c.account : "", VXLoginInfo::getInstance()->account());
        EXPECT_EQ(c.taken ? c.password : "", VXLoginInfo::getInstance()->password());
    }
    // The login view is presented in each of the four cases, whether the account was taken or not.
    EXPECT_EQ(4, m_loginPresented);
    EXPECT_TRUE(vxsdk::getInstance()->isDisplay());
}

TEST_F(FacadeEntries, LoginBeforeInitialisationStartsItOnceAndPresentsAtOnce)
{
    vxsdk* sdk = vxsdk::getInstance();
    sdk->loginWithAccount("tester", "pass123");
    EXPECT_EQ(1, m_loginPresented) << "the container does not wait for the initialisation";
    EXPECT_TRUE(sdk->isIniting());
    // The second call comes while the initialisation is still running. It presents again but must
    // not send a second /init, which the count below checks.
    sdk->loginWithAccount("tester", "pass123");
    // The wait ends with the reply to the initialisation, so a second request sent by then would
    // be counted.
    ASSERT_TRUE(pumpUntil([&] { return !m_notifications.received.empty(); }));
    EXPECT_EQ(1u, m_service.requests("/init").size());
    EXPECT_EQ(2, m_loginPresented);
    // The entry itself posts nothing: only the init reply is notified.
    ASSERT_EQ(1u, m_notifications.received.size());
    EXPECT_EQ(vxsdk::kInitResultNotification, m_notifications.received[0].name);
}

TEST_F(FacadeEntries, WithoutAContainerTheLoginEntryOnlyRecords)
{
    // This takes away the counter that SetUp() put in place.
    vxsdk::getInstance()->setLoginPresenter(nullptr);
    // The capture starts before the call, so the line the call writes is in it.
    gctest::LogCapture log;
    vxsdk::getInstance()->loginWithAccount("tester", "pass123");
    EXPECT_EQ("tester", VXLoginInfo::getInstance()->account());
    EXPECT_TRUE(log.contains("no login container"));
    EXPECT_FALSE(log.contains("pass123"));
}

TEST_F(FacadeEntries, EachPaymentOverwritesTheWholeOrder)
{
    vxsdk* sdk = vxsdk::getInstance();
    // The two orders differ in each argument, so a field left over from the first would show in
    // the second.
    sdk->payWithCpOrderId("ORD1", "U1", "金币", "600", "游戏", "scheme1");
    sdk->payWithCpOrderId("ORD2", "U2", "钻石", "1200", "游戏二", "scheme2");
    VXPayInfo* order = VXPayInfo::getInstance();
    EXPECT_EQ("ORD2", order->cpOrderId());
    EXPECT_EQ("U2", order->uid());
    EXPECT_EQ("钻石", order->goodsName());
    EXPECT_EQ("1200", order->price());
    // The same price is also available as a number.
    EXPECT_EQ(1200, order->priceValue());
    EXPECT_EQ("游戏二", order->gameName());
    EXPECT_EQ("scheme2", order->urlScheme());
    EXPECT_EQ(2, m_paymentPresented);
    EXPECT_TRUE(sdk->isDisplay());
    // Neither initialisation nor login is asked for, and nothing is posted.
    host::MainQueue::shared()->pump();
    // The queue has been run by now, so work that was only put off would show here as a request or
    // a notification.
    EXPECT_TRUE(m_service.requests().empty());
    EXPECT_TRUE(m_notifications.received.empty());
}

TEST_F(FacadeEntries, LogoutClearsTheSessionAndIsNotified)
{
    // The session is set directly, which tests the logout without a login before it.
    VXLoginInfo::updateSid("SID-1");
    EXPECT_EQ("SID-1", vxsdk::getInstance()->sid());
    vxsdk::getInstance()->logout();
    EXPECT_EQ("", vxsdk::getInstance()->sid());
    // There is no waiting in between: the notification has arrived by the time logout() returns.
    ASSERT_EQ(1u, m_notifications.received.size());
    EXPECT_EQ(vxsdk::kLogoutResultNotification, m_notifications.received[0].name);
    EXPECT_TRUE(m_notifications.received[0].result->isSuccess);
    EXPECT_EQ("注销成功", m_notifications.received[0].result->msg);
    // A logout carries an empty string as its data, where a successful login carries an object
    // with the session id.
    EXPECT_EQ(Json::Value(""), m_notifications.received[0].result->data);
}

TEST_F(FacadeEntries, OpenedURLsReachTheAlipayServiceByTheirHost)
{
    std::vector<std::pair<vxsdk::AlipayResultKind, std::string>> handed;
    vxsdk* sdk = vxsdk::getInstance();
    sdk->setAlipayResultHandler([&](vxsdk::AlipayResultKind kind, const std::string& url) {
        handed.emplace_back(kind, url);
    });
    sdk->parseAlipayResultWithApplication("game2024://safepay/?ResultStatus=9000",
                                          "com.alipay.iphoneclient");
    sdk->parseAlipayResultWithApplication("game2024://platformapi/startapp?x=1",
                                          "com.alipay.iphoneclient");
    // This URL has "safepay" in its path but another host, so it isn't handed on. The text after
    // it has no host at all and is dropped as well.
    sdk->parseAlipayResultWithApplication("game2024://other/safepay", "com.example");
    sdk->parseAlipayResultWithApplication("not a url", "");
    // Two of the four URLs arrive, in the order they were opened and with their full text.
    ASSERT_EQ(2u, handed.size());
    EXPECT_EQ(vxsdk::AlipayResultKind::kOrderPayment, handed[0].first);
    EXPECT_EQ("game2024://safepay/?ResultStatus=9000", handed[0].second);
    EXPECT_EQ(vxsdk::AlipayResultKind::kAuthorisation, handed[1].first);

    int foreground = 0;
    sdk->setIpaynowForegroundHandler([&] { ++foreground; });
    sdk->weiXinPayWillEnterForeground();
    EXPECT_EQ(1, foreground);
}

TEST_F(FacadeEntries, TheAutomaticLoginNeedsALastLoginThatDeciphers)
{
    vxsdk* sdk = vxsdk::getInstance();
    EXPECT_FALSE(sdk->isAutoLogin()) << "no last login";
    // The account is saved twice, in the list of accounts and as the last login. The end of this
    // test deletes it from the list to see what becomes of the last login.
    VXUserDefaultsTool::saveDataWithAccount("tester", "pass123");
    VXUserDefaultsTool::updateLastLoginWithAccount("tester", "pass123");
    EXPECT_TRUE(sdk->isAutoLogin());
    EXPECT_EQ("tester", sdk->account());
    EXPECT_EQ("pass123", sdk->password());

    // The flag alone stops the automatic login, even with a good last login.
    sdk->setAutoLoginFlag(false);
    EXPECT_FALSE(sdk->isAutoLogin());
    // The flag is set back so that the refusals below have only their own cause.
    sdk->setAutoLoginFlag(true);

    // The entry is written past VXUserDefaultsTool, which would have enciphered the password. The
    // exclamation mark is not a Base64 character, so the text can't be decoded.
    host::NSUserDefaults::standardUserDefaults()->setDictionary(
        "vxLastLoginInfo",
        {{"loginType", "account"}, {"account", "tester"}, {"password", "notBase64!"}});
    EXPECT_FALSE(sdk->isAutoLogin()) << "a password that does not decipher";

    // A good last login is put back first, so the deletion is the only reason left for the
    // refusal.
    VXUserDefaultsTool::updateLastLoginWithAccount("tester", "pass123");
    VXUserDefaultsTool::deleteSelectedAccount("tester");
    EXPECT_FALSE(sdk->isAutoLogin()) << "the last login's account was deleted";
}

// This adds what an automatic login needs: a saved last login, checked before each test. The error
// count starts at 4, so that its reset after a success can be seen.
class AutoLogin : public FacadeEntries
{
protected:
    void SetUp() override
    {
        FacadeEntries::SetUp();
        VXUserDefaultsTool::updateLastLoginWithAccount("tester", "pass123");
        ASSERT_TRUE(vxsdk::getInstance()->isAutoLogin());
        VXLoginInfo::getInstance()->setErrorCount(4);
    }

    void autoLoginAndWait()
    {
        vxsdk::getInstance()->autoLogin();
        // The two events are the progress display and its hiding. The count includes events that
        // were already there, so a test with earlier ones must clear the list first or this
        // returns too soon. The failure tests read a third event without further waiting.
        ASSERT_TRUE(pumpUntil([&] { return ui().events.size() >= 2; }));
    }
};

TEST_F(AutoLogin, ASuccessIsNotifiedWithTheSession)
{
    Reply success = Reply::withStatus("VXDL_000", "登录成功");
    success.data["sid"] = "SID-42";
    m_service.answer("/login/v3/nlogin", success);
    autoLoginAndWait();

    ASSERT_EQ(1u, m_notifications.received.size());
    const auto& result = *m_notifications.received[0].result;
    EXPECT_EQ(vxsdk::kLoginResultNotification, m_notifications.received[0].name);
    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ("登录成功", result.msg);
    Json::Value expected(Json::objectValue);
    expected["sid"] = "SID-42";
    // The whole object is compared, so any member besides the session id would fail the test.
    EXPECT_EQ(expected, result.data);
    EXPECT_EQ("SID-42", VXLoginInfo::getInstance()->sid());
    EXPECT_EQ(0, VXLoginInfo::getInstance()->errorCount());
    // The list is exact: a success shows no message and reaches the host only through the
    // notification.
    EXPECT_EQ((std::vector<std::string>{"progress 自动登录中(tester)", "hide"}), ui().events);

    const auto requests = m_service.requests("/login/v3/nlogin");
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("tester", requests[0].value("account"));
    // The password is stored enciphered, and the service must still get the one that was typed.
    EXPECT_EQ("pass123", requests[0].value("password"));
    EXPECT_DOUBLE_EQ(8.0, sentRequests().at(0).timeoutInterval);
}

TEST_F(AutoLogin, NoKeyPasswordSessionOrSignIsLogged)
{
    gctest::LogCapture log;
    Reply success = Reply::withStatus("VXDL_000", "登录成功");
    success.data["sid"] = "SID-42";
    m_service.answer("/login/v3/nlogin", success);
    // Failed initialisations are included so that the lines logged on errors are searched too, not
    // only those of a login that works.
    m_service.answerNext("/init", Reply::dropped(), 3);
    vxsdk::getInstance()->initSDK();
    ASSERT_TRUE(pumpUntil([&] { return ui().events.size() >= 3; }));
    // The initialisation has left at least three events, which would end the next wait before the
    // login was answered.
    ui().events.clear();
    autoLoginAndWait();
    // The only notification is that of the login; the failed initialisation has sent none.
    ASSERT_EQ(1u, m_notifications.received.size());

    std::vector<std::string> secrets = {sdktest::kAppKey, sdktest::kSavedPasswordKey, "pass123",
                                        "SID-42"};
    for (const auto& request : m_service.requests())
    {
        // Signatures are only known once the requests have been made, so they are taken from what
        // the service received. An empty one would be found in any line and fail the test, so each
        // recorded request needs a signature.
        secrets.push_back(request.value("sign"));
    }
    // Without any lines the search below would pass without having checked anything.
    EXPECT_FALSE(log.lines().empty());
    for (const std::string& line : log.lines())
    {
        for (const std::string& secret : secrets)
        {
            EXPECT_EQ(std::string::npos, line.find(secret)) << line;
        }
    }
}

TEST_F(AutoLogin, FailuresAreShownAndNeverNotified)
{
    Reply noSession = Reply::withStatus("VXDL_000", "登录成功");
    Reply notJSON;
    notJSON.rawBody = "oops";
    // shown is the one event expected after the progress display has gone, as text beginning with
    // its kind.
    const struct
    {
        const char* what;
        Reply reply;
        std::string shown;
    } cases[] = {
        {"wrong password", Reply::withStatus("VXDL_001", "密码错误"), "message 密码错误"},
        // A login without a session id cannot enter the game.
        {"success without a session id", noSession, "message 登录成功"},
        {"not JSON", notJSON, "message "},
        {"transport failure", Reply::dropped(), "alert |网络连接不可用,请稍后重试|确定"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each pass needs an empty list, both for the wait and for the exact comparison.
        ui().events.clear();
        m_service.answerNext("/login/v3/nlogin", c.reply);
        autoLoginAndWait();
        EXPECT_EQ((std::vector<std::string>{"progress 自动登录中(tester)", "hide", c.shown}),
                  ui().events);
        // Nothing is cleared here between passes, so this covers all the failures so far.
        EXPECT_TRUE(m_notifications.received.empty());
        EXPECT_EQ("", VXLoginInfo::getInstance()->sid());
    }
    // The transport failure brings an alert, so the last message measured is that of the answer
    // that wasn't JSON.
    EXPECT_DOUBLE_EQ(1.0, ui().lastMessageSeconds);
}

} // namespace
