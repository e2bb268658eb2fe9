// Initialisation of the facade against the loopback account services: the attempts on the
// configured and the fallback base, every kind of reply, and the shell's start-up through
// the program's frame loop.
#include "sdk/core/VXConstant.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/vxsdk.h"
#include "sdk/support/SDKTestSupport.h"

#include "host/foundation/MainQueue.h"
#include "host/foundation/NSNotificationCenter.h"

#include "base/Clock.h"
#include "base/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

using loopback::AccountService;
using Reply = AccountService::Reply;

namespace {

// Compared whole with one recorded UI event, so the bars and the empty title between "alert " and
// the first bar have to match as well as the message and the button.
const std::string kAlert = "alert |网络连接不可用,请稍后重试|确定";

// Two separate services answer the two bases, so a test can tell from the receiving service, or
// from the URL sent, which base an attempt used. An "/init" request with no scripted reply is
// answered with success.
class FacadeInit : public sdktest::SDKTest
{
protected:
    void SetUp() override
    {
        SDKTest::SetUp();
        ASSERT_TRUE(m_configured.start());
        ASSERT_TRUE(m_fallback.start());
    }
    void TearDown() override
    {
        // Checked for every test of the fixture: a request that a service refused fails the test
        // even when the test's own expectations hold.
        EXPECT_EQ(0, m_configured.refusedCount()) << "the configured service refused a request";
        EXPECT_EQ(0, m_fallback.refusedCount()) << "the fallback service refused a request";
        SDKTest::TearDown();
    }

    void configureRelease()
    {
        // The first two addresses share one service, the third is the fallback, and the flag
        // selects release mode.
        configure(m_configured.baseURL(), m_configured.baseURL(), m_fallback.baseURL(), true);
    }

    // Runs until the initialisation ends; its overlay goes right before the notification or the alert.
    bool initAndWait()
    {
        // Only events from this index on count, so the "hide" of an earlier initialisation cannot
        // end the wait. It is an index and not an iterator because the vector grows, and may
        // reallocate, while the queue is pumped.
        const std::size_t before = ui().events.size();
        vxsdk::getInstance()->initSDK();
        // True means that the overlay went, not that the initialisation succeeded. Callers read
        // the notification straight afterwards, so they still have to check its result.
        return pumpUntil([&] {
            return std::find(ui().events.begin() + before, ui().events.end(), "hide") !=
                   ui().events.end();
        });
    }

    // Gives one order across both services, which the request lists of the single services cannot
    // show.
    std::vector<std::string> sentURLs() const
    {
        std::vector<std::string> urls;
        for (const auto& request : sentRequests())
        {
            urls.push_back(request.url);
        }
        return urls;
    }

    AccountService m_configured{sdktest::kAppId, sdktest::kAppKey};
    AccountService m_fallback{sdktest::kAppId, sdktest::kAppKey};
    sdktest::NotificationRecorder m_notifications;
};

TEST_F(FacadeInit, ThreeTransportFailuresShowTheAlertAndALaterInitStartsAfresh)
{
    configureRelease();
    // Attempts one and three go to the configured base and attempt two to the fallback, hence two
    // drops here and one there. The fourth request, sent by the later initSDK, finds the scripted
    // drops used up and succeeds.
    m_configured.answerNext("/init", Reply::dropped(), 2);
    m_fallback.answerNext("/init", Reply::dropped());
    vxsdk* sdk = vxsdk::getInstance();
    sdk->initSDK();
    // Waits for the alert itself, since "hide" is recorded before it. The empty check comes first
    // because back() on an empty vector is undefined.
    ASSERT_TRUE(pumpUntil([&] { return !ui().events.empty() && ui().events.back() == kAlert; }));

    const std::string configured = m_configured.baseURL() + "/init";
    const std::string fallback = m_fallback.baseURL() + "/init";
    EXPECT_EQ((std::vector<std::string>{configured, fallback, configured}), sentURLs());
    ASSERT_EQ(3u, sentRequests().size());
    // The time limit follows the base and not the attempt number: 6 s on the configured one, 8 s
    // on the fallback, then 6 s again.
    EXPECT_DOUBLE_EQ(6.0, sentRequests()[0].timeoutInterval);
    EXPECT_DOUBLE_EQ(8.0, sentRequests()[1].timeoutInterval);
    EXPECT_DOUBLE_EQ(6.0, sentRequests()[2].timeoutInterval);
    // One overlay spans all three attempts; a failed attempt neither hides it nor shows it again.
    EXPECT_EQ((std::vector<std::string>{"progress 正在初始化", "hide", kAlert}), ui().events);
    EXPECT_TRUE(m_notifications.received.empty());
    EXPECT_FALSE(sdk->isInit());
    // Nothing follows the alert, so the initialisation is over: the shell's next call retries.
    EXPECT_FALSE(sdk->isIniting());

    ui().events.clear();
    ASSERT_TRUE(initAndWait());
    ASSERT_EQ(1u, m_notifications.received.size());
    EXPECT_TRUE(m_notifications.received[0].result->isSuccess);
    EXPECT_TRUE(sdk->isInit());
    EXPECT_EQ(configured, sentURLs().back())
        << "a fresh initialisation starts on the configured base";
    // The attempt count started over: without a reset, the request after three failures would
    // count as the fourth.
    EXPECT_EQ(1, sdk->initNum());
    // Two dropped requests and the successful one; the fallback took the remaining one of the
    // four.
    EXPECT_EQ(3u, m_configured.requests("/init").size());
}

TEST_F(FacadeInit, ASecondAttemptAnsweredByTheFallbackMovesTheAccountRequestsThere)
{
    configureRelease();
    m_configured.answerNext("/init", Reply::dropped());
    ASSERT_TRUE(initAndWait());
    ASSERT_EQ(1u, m_notifications.received.size());
    EXPECT_TRUE(m_notifications.received[0].result->isSuccess);
    // The base that answered becomes the base of the account requests, while the payment path
    // below stays on the configured address.
    EXPECT_EQ(m_fallback.baseURL(), VXLoginInfo::getInstance()->authUrl());
    EXPECT_EQ(m_fallback.baseURL() + "/login/v3/nlogin",
              VXConstant::loginAppendURL(VXConstant::kLoginPath));
    EXPECT_EQ(m_configured.baseURL() + "/pay/sign/alipay",
              VXConstant::payAppendURL(VXConstant::kAlipaySignPath));
}

TEST_F(FacadeInit, TestModeTriesTheTestServiceAndStillTheFallback)
{
    // Release addresses that nobody serves: test mode must not use them.
    configure("http://127.0.0.1:1", "http://127.0.0.1:1", m_fallback.baseURL(), false);
    // The test service's address comes from the settings and not from configure(), so m_configured
    // plays the test service here.
    VXSDKSettings::shared()->setValue(VXSDKSettings::kTestServiceURL, m_configured.baseURL());
    m_configured.answerNext("/init", Reply::dropped());
    ASSERT_TRUE(initAndWait());
    // Every request sent is listed, failed ones too, so an attempt on the unserved release address
    // would show up as an extra URL.
    EXPECT_EQ((std::vector<std::string>{m_configured.baseURL() + "/init",
                                        m_fallback.baseURL() + "/init"}),
              sentURLs());
    EXPECT_TRUE(vxsdk::getInstance()->isInit());
}

TEST_F(FacadeInit, EveryKindOfReplyEndsTheInitialisationWithOneNotification)
{
    // Carries a status and a message but no real-name switch, so showSMZ() has to stay empty.
    Reply withoutSwitch = Reply::withStatus("VXCSH_000", "初始化成功");
    Reply serverError = AccountService::successReply("/init");
    // The body is still the success body: the initialisation goes by the status inside the JSON
    // and not by the HTTP code.
    serverError.httpStatus = 500;
    Reply notJSON;
    notJSON.rawBody = "<html>bad gateway</html>";
    Reply numericStatus;
    // The message is still readable, so it reaches the result, but a number 0 does not count as
    // the success status, which is a text.
    numericStatus.rawBody = "{\"status\":0,\"msg\":\"数字\"}";
    const struct
    {
        const char* what;
        Reply reply;
        bool success;
        std::string msg;
        std::string showSMZ;
    } cases[] = {
        {"success", AccountService::successReply("/init"), true, "ok", "SMZ_000"},
        {"success without the real-name switch", withoutSwitch, true, "初始化成功", ""},
        {"HTTP 500 with a JSON body", serverError, true, "ok", "SMZ_000"},
        {"failure status", Reply::withStatus("VXCSH_001", "应用不存在"), false, "应用不存在", ""},
        {"not JSON", notJSON, false, "", ""},
        {"a status that is no text", numericStatus, false, "数字", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both singletons keep state such as isInit() and authUrl(), so a success in one row would
        // leak into the next. The new facade then needs its UI and its configuration again before
        // initSDK. Pointers to the old instances must not be kept across this.
        vxsdk::purge();
        VXLoginInfo::purge();
        vxsdk::getInstance()->setFacadeUI(m_ui);
        configureRelease();
        // The recorder and the UI belong to the fixture and outlive the purge; without clearing
        // them the "exactly one" checks would count earlier rows.
        m_notifications.received.clear();
        ui().events.clear();
        m_configured.answerNext("/init", c.reply);
        ASSERT_TRUE(initAndWait());

        ASSERT_EQ(1u, m_notifications.received.size());
        const auto& result = *m_notifications.received[0].result;
        EXPECT_EQ(vxsdk::kInitResultNotification, m_notifications.received[0].name);
        EXPECT_EQ(c.success, result.isSuccess);
        EXPECT_EQ(c.msg, result.msg);
        // An empty JSON string, which does not compare equal to a JSON null.
        EXPECT_EQ(Json::Value(""), result.data);
        EXPECT_EQ(c.success, vxsdk::getInstance()->isInit());
        EXPECT_EQ(c.showSMZ, VXLoginInfo::getInstance()->showSMZ());
        // The account base is stored only on success; after a failure reply it is still empty.
        EXPECT_EQ(c.success ? m_configured.baseURL() : "", VXLoginInfo::getInstance()->authUrl());
        EXPECT_EQ((std::vector<std::string>{"progress 正在初始化", "hide"}), ui().events);
        EXPECT_EQ(1, vxsdk::getInstance()->initNum()) << "a reply of any status ends the attempts";
    }
}

TEST_F(FacadeInit, AFailedStatusStartsNoFurtherAttempt)
{
    configureRelease();
    // A standing reply, unlike answerNext, which is used up.
    m_configured.answer("/init", Reply::withStatus("VXCSH_001", "应用不存在"));
    ASSERT_TRUE(initAndWait());
    vxsdk* sdk = vxsdk::getInstance();
    // A failure status leaves the facade marked as initialising, unlike three transport failures,
    // which clear the mark. That is why the two calls below send nothing.
    EXPECT_TRUE(sdk->isIniting());
    sdk->initSDK();
    sdk->login();
    // Delivers whatever the calls may have queued, so that a stray notification would be recorded
    // before the counts are checked.
    host::MainQueue::shared()->pump();
    EXPECT_EQ(1u, sentRequests().size());
    EXPECT_EQ(1u, m_notifications.received.size());
}

TEST_F(FacadeInit, ASecondInitWhileTheFirstRunsDoesNothing)
{
    configureRelease();
    Reply slow = AccountService::successReply("/init");
    // Keeps the first request open. The second initSDK also runs before anything is pumped, so it
    // cannot meet a finished initialisation.
    slow.delaySeconds = 0.2;
    m_configured.answerNext("/init", slow);
    vxsdk::getInstance()->initSDK();
    vxsdk::getInstance()->initSDK();
    ASSERT_TRUE(pumpUntil([&] { return !m_notifications.received.empty(); }));
    EXPECT_EQ(1u, m_configured.requests("/init").size());
    // A second call that got through would have recorded another "progress", even if it sent no
    // request.
    EXPECT_EQ((std::vector<std::string>{"progress 正在初始化", "hide"}), ui().events);
}

TEST_F(FacadeInit, TheInitBodyNamesThePackage)
{
    configureRelease();
    ASSERT_TRUE(initAndWait());
    ASSERT_EQ(1u, m_configured.requests("/init").size());
    const AccountService::Request request = m_configured.requests("/init")[0];
    EXPECT_EQ("org.gameclient.sample", request.value("packageName"));
    EXPECT_EQ("org.gameclient.sample", vxsdk::getInstance()->packageName());
    EXPECT_EQ("VENDOR-0001", request.value("imei"));
}

// The shell's start-up: vxsdk configured from the package as the shell does it, initSDK run
// by the program's frame loop pumping the host's run loop.
class ShellStartUp : public FacadeInit
{
protected:
    void SetUp() override
    {
        FacadeInit::SetUp();
        // From here on the clock moves only when runFramesUntil advances it.
        base::Clock::drive();
        // Replies reach the main thread when the frame loop runs this stage; the returned number
        // is needed to take the stage out again.
        m_stage = host::MainQueue::shared()->addToFrameLoop(base::FrameLoop::sharedFrameLoop());
        host::NSNotificationCenter::defaultCenter()->addObserver(
            this, vxsdk::kInitResultNotification, [this](const host::NSNotification& notification) {
                m_shellResult = VXResult::fromNotification(notification);
            });
    }
    void TearDown() override
    {
        // The observer captures this, and the centre outlives the test, so a later notification
        // would otherwise call into a destroyed fixture. The stage has to leave the shared frame
        // loop for the same reason: later tests would run it too.
        host::NSNotificationCenter::defaultCenter()->removeObserver(this);
        base::FrameLoop::sharedFrameLoop()->removeStage(m_stage);
        FacadeInit::TearDown();
    }

    // The shell calls initSDK only while the SDK is not initialised.
    void shellStartsTheSDK()
    {
        configureAsTheShell(m_configured.baseURL(), m_fallback.baseURL());
        if (!vxsdk::getInstance()->isInit())
        {
            vxsdk::getInstance()->initSDK();
        }
    }

    // Frames of 1/60 s until `done`; a guard of real time against a hang.
    bool runFramesUntil(const std::function<bool()>& done)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > limit)
            {
                return false;
            }
            base::FrameLoop::sharedFrameLoop()->runFrame();
            // One pass moves the clock about 16.7 ms but takes at least 1 ms of real time. The
            // sleep gives the loopback services time to answer; without it the loop would spin
            // through many frames before a reply could arrive.
            base::Clock::advance(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    int m_stage = 0;
    // Null until the first result notification, which makes it the signal the tests wait for.
    std::shared_ptr<const VXResult> m_shellResult;
};

TEST_F(ShellStartUp, TheInitNotificationReportsSuccess)
{
    shellStartsTheSDK();
    ASSERT_TRUE(runFramesUntil([&] { return m_shellResult != nullptr; }));
    EXPECT_TRUE(m_shellResult->isSuccess);
    EXPECT_TRUE(vxsdk::getInstance()->isInit());
    // Counted over all paths, so the start-up sends nothing besides the one "/init".
    ASSERT_EQ(1u, m_configured.requests().size());
    const AccountService::Request request = m_configured.requests()[0];
    EXPECT_TRUE(request.accepted());
    EXPECT_EQ("0|sample", vxsdk::getInstance()->ext()) << "channelId|subChannel of config.plist";
    EXPECT_EQ("1001", request.value("appId"));
    EXPECT_EQ((std::vector<std::string>{"progress 正在初始化", "hide"}), ui().events);
}

TEST_F(ShellStartUp, TheInitNotificationReportsAFailureStatusWithItsMessage)
{
    m_configured.answer("/init", Reply::withStatus("VXCSH_002", "渠道未开通"));
    shellStartsTheSDK();
    ASSERT_TRUE(runFramesUntil([&] { return m_shellResult != nullptr; }));
    EXPECT_FALSE(m_shellResult->isSuccess);
    EXPECT_EQ("渠道未开通", m_shellResult->msg);
    EXPECT_FALSE(vxsdk::getInstance()->isInit());
}

TEST_F(ShellStartUp, ThreeDroppedRequestsShowTheAlertAndTheNextActivationSucceeds)
{
    m_configured.answerNext("/init", Reply::dropped(), 2);
    m_fallback.answerNext("/init", Reply::dropped());
    shellStartsTheSDK();
    ASSERT_TRUE(
        runFramesUntil([&] { return !ui().events.empty() && ui().events.back() == kAlert; }));
    // The alert replaces the notification. Because this is still null, the next wait can only be
    // ended by the second start.
    EXPECT_EQ(nullptr, m_shellResult);

    // The application becomes active again: the shell starts the SDK once more.
    shellStartsTheSDK();
    ASSERT_TRUE(runFramesUntil([&] { return m_shellResult != nullptr; }));
    EXPECT_TRUE(m_shellResult->isSuccess);
    EXPECT_EQ(m_configured.baseURL(), VXLoginInfo::getInstance()->authUrl());
    // Two dropped requests plus the successful one of the second start; the fallback is not asked
    // again.
    EXPECT_EQ(3u, m_configured.requests().size());
    EXPECT_EQ(1u, m_fallback.requests().size());
    EXPECT_EQ((std::vector<std::string>{"progress 正在初始化", "hide", kAlert,
                                        "progress 正在初始化", "hide"}),
              ui().events);
}

} // namespace
