// Where the SDK's requests go and how they are sent: the configured bases, the base that
// answered the initialisation, the SDK settings and the HTTP exchange.
#include "sdk/core/VXConstant.h"
#include "sdk/core/VXHttpTool.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/vxsdk.h"
#include "sdk/support/SDKTestSupport.h"
#include "common/LogCapture.h"

#include "host/foundation/MainQueue.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"

#include <regex>

namespace {

// Checks how VXConstant puts addresses together from VXSDKSettings, the release flag and the
// address kept in VXLoginInfo, how the settings load from a file, and how VXHttpTool sends
// requests. The address and settings tests send nothing; the HttpTool tests start a loopback
// server and pump until the callback has run. The settings are a singleton that outlives a test,
// so the tests without the SDK fixture purge it themselves before reading defaults.
class ServiceAddresses : public sdktest::SDKTest
{
protected:
    void SetUp() override
    {
        SDKTest::SetUp();
        configure("http://127.0.0.1:4003", "http://127.0.0.1:4004", "http://127.0.0.1:14003", true);
        // Set one by one after configure. The test service has to differ from the other bases, or
        // a test could not tell which one was chosen.
        VXSDKSettings::shared()->setValue(VXSDKSettings::kTestServiceURL, "http://127.0.0.1:8003");
        VXSDKSettings::shared()->setValue(
            VXSDKSettings::kUserCenterURL,
            "http://uc.example/secure/authenticate?from=vxsdk&username=");
    }
};

TEST_F(ServiceAddresses, TheReleaseFlagChoosesTheBases)
{
    EXPECT_EQ("http://127.0.0.1:4003", VXConstant::getBaseAuthUrl());
    EXPECT_EQ("http://127.0.0.1:4004", VXConstant::getBasePayUrl());
    // The account name is simply appended, so the configured address has to end in "username=".
    EXPECT_EQ("http://uc.example/secure/authenticate?from=vxsdk&username=tester",
              VXConstant::userCenterAppendURL("tester"));

    // The flag is consulted when an address is asked for, so switching it here takes effect on the
    // next call without configuring again.
    vxsdk::getInstance()->setIsRelease(false);
    // The test service serves both, told apart only by the paths.
    EXPECT_EQ("http://127.0.0.1:8003/login/v3/nlogin",
              VXConstant::loginAppendURL(VXConstant::kLoginPath));
    EXPECT_EQ("http://127.0.0.1:8003/pay/sign/alipay",
              VXConstant::payAppendURL(VXConstant::kAlipaySignPath));
    // Outside release the user centre becomes the bare test base, without the path and query of
    // the configured address.
    EXPECT_EQ("http://127.0.0.1:8003", VXConstant::getBaseUserCenterUrl());
}

TEST_F(ServiceAddresses, AccountRequestsGoToTheBaseThatAnsweredTheInitialisation)
{
    // No address has been put into the login record yet, so the configured account base is used.
    EXPECT_EQ("http://127.0.0.1:4003/login/v3/nlogin",
              VXConstant::loginAppendURL(VXConstant::kLoginPath));
    // An address of nothing but white space counts as none; taken literally it would give a URL
    // without a host.
    VXLoginInfo::getInstance()->setAuthUrl(" \t");
    EXPECT_EQ("http://127.0.0.1:4003/login/v3/nlogin",
              VXConstant::loginAppendURL(VXConstant::kLoginPath));
    // A real address in the login record takes precedence over the configured account base, and
    // the path is appended to it unchanged.
    VXLoginInfo::getInstance()->setAuthUrl("http://127.0.0.1:14003");
    EXPECT_EQ("http://127.0.0.1:14003/login/v3/nlogin",
              VXConstant::loginAppendURL(VXConstant::kLoginPath));
    // The payment service never depends on the init reply.
    EXPECT_EQ("http://127.0.0.1:4004/pay/sign/szf",
              VXConstant::payAppendURL(VXConstant::kCardPayPath));
}

TEST(SDKSettings, DefaultsAreLoopbackOnTheServicesPorts)
{
    // Tests in one process share the singleton, so values set by an earlier test have to be
    // dropped before the defaults can be seen.
    VXSDKSettings::purge();
    VXSDKSettings* settings = VXSDKSettings::shared();
    EXPECT_EQ("http://127.0.0.1:4003", settings->accountServiceURL());
    EXPECT_EQ("http://127.0.0.1:4004", settings->paymentServiceURL());
    EXPECT_EQ("http://127.0.0.1:8003", settings->testServiceURL());
    // By default the fallback is the account service's own address, so it leads elsewhere only
    // once it is configured.
    EXPECT_EQ("http://127.0.0.1:4003", settings->fallbackAccountServiceURL());
    // rfind with start position 0 can match at the beginning only, so a result of 0 means "starts
    // with".
    EXPECT_EQ(0u, settings->userCenterURL().rfind(
                      "http://127.0.0.1/secure/authenticate?from=vxsdk&username=", 0));
    // No built-in secrets.
    EXPECT_EQ("", settings->appKey());
    EXPECT_EQ("", settings->savedPasswordKey());
    EXPECT_FALSE(settings->isRelease());
}

TEST(SDKSettings, TheSamplesFileNamesEveryKeyWithLoopbackAddresses)
{
    VXSDKSettings::purge();
    VXSDKSettings* settings = VXSDKSettings::shared();
    // Opened before loadFile, so a key written to the log during loading would be caught by the
    // last checks.
    gctest::LogCapture log;
    ASSERT_TRUE(
        settings->loadFile(GC_SOURCE_DIR "/sample/" + std::string(VXSDKSettings::kFileName)));
    for (const std::string& url :
         {settings->accountServiceURL(), settings->paymentServiceURL(), settings->testServiceURL(),
          settings->fallbackAccountServiceURL(), settings->userCenterURL()})
    {
        EXPECT_EQ(0u, url.rfind("http://127.0.0.1", 0)) << url;
    }
    EXPECT_FALSE(settings->appId().empty());
    EXPECT_EQ(8u, settings->appKey().size());
    // Eleven characters: six lower-case letters followed by five digits.
    EXPECT_TRUE(std::regex_match(settings->savedPasswordKey(), std::regex("[a-z]{6}[0-9]{5}")));
    EXPECT_FALSE(settings->helpLineNumber().empty());
    EXPECT_FALSE(log.contains(settings->appKey()));
    EXPECT_FALSE(log.contains(settings->savedPasswordKey()));
    // Leaves no values of the sample file behind for the tests that follow in the same process.
    VXSDKSettings::purge();
}

TEST(SDKSettings, ADamagedFileIsReportedWithoutItsValues)
{
    VXSDKSettings::purge();
    gctest::ScratchFolder folder;
    const std::string path = folder.file("sdk.json");
    // The closing brace is missing, so both values are already in the text when parsing fails.
    // That is the case in which a message quoting its input would print them.
    ASSERT_TRUE(gctest::writeFile(
        path, "{\"appKey\": \"87654321\", \"savedPasswordKey\": \"qwerty12345\""));
    gctest::LogCapture log;
    EXPECT_FALSE(VXSDKSettings::shared()->loadFile(path));
    EXPECT_FALSE(VXSDKSettings::shared()->loadFile(folder.file("missing.json")));
    // A file that fails to load must not leave part of its values in the settings.
    EXPECT_EQ("", VXSDKSettings::shared()->appKey());
    EXPECT_TRUE(log.contains("sdk.json"));
    EXPECT_FALSE(log.contains("87654321"));
    EXPECT_FALSE(log.contains("qwerty12345"));
}

class HttpTool : public sdktest::SDKTest
{
protected:
    void SetUp() override
    {
        SDKTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no request is sent to a
        // server that did not start.
        ASSERT_TRUE(m_server.start());
    }
    // Each test has its own server, so the received requests are counted from zero.
    loopback::HTTPServer m_server;
};

TEST_F(HttpTool, PostsTheBodyAsAFormWithAnEightSecondTimeOut)
{
    m_server.route("/x", 500, "{\"status\":\"VXDL_000\",\"msg\":\"oops\"}");
    bool done = false;
    bool onMain = false;
    int status = 0;
    std::string body;
    host::NSErrorPtr error;
    // The callback writes to locals by reference, so the test has to wait for it before going on.
    // Plain variables are enough because the callback arrives on the main thread, the one that
    // pumps.
    VXHttpTool::sendAsynchronousHttpRequestWithURL(
        m_server.url("/x"), "{\"a\":1}",
        [&](const host::NSHTTPURLResponse& response, const std::string& data,
            const host::NSErrorPtr& e) {
            done = true;
            onMain = host::MainQueue::shared()->isMainThread();
            status = response.statusCode;
            body = data;
            error = e;
        });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    // An HTTP failure status is a reply like any other: the callers read the body.
    EXPECT_TRUE(onMain);
    EXPECT_EQ(500, status);
    EXPECT_FALSE(error);
    EXPECT_EQ("{\"status\":\"VXDL_000\",\"msg\":\"oops\"}", body);

    ASSERT_EQ(1u, m_server.requests().size());
    const auto received = m_server.requests()[0];
    EXPECT_EQ("POST", received.method);
    // The body is sent as the JSON text itself, with no form encoding, although the header
    // announces a form.
    EXPECT_EQ("application/x-www-form-urlencoded", received.header("Content-Type"));
    EXPECT_EQ("{\"a\":1}", received.body);
    ASSERT_EQ(1u, sentRequests().size());
    EXPECT_DOUBLE_EQ(8.0, sentRequests()[0].timeoutInterval);
}

TEST_F(HttpTool, ATransportFailureReachesTheCallerAsAnError)
{
    loopback::HTTPServer::Route dropped;
    // The server gives no usable reply on this route, unlike the status 500 above, so the failure
    // can show in the error argument alone.
    dropped.drop = true;
    m_server.route("/x", dropped);
    bool done = false;
    host::NSErrorPtr error;
    VXHttpTool::sendAsynchronousHttpRequestWithURL(
        m_server.url("/x"), "{}",
        [&](const host::NSHTTPURLResponse&, const std::string&, const host::NSErrorPtr& e) {
            done = true;
            error = e;
        });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_TRUE(error);
}

TEST_F(HttpTool, GetsCompleteOffTheMainQueueWithATenSecondTimeOut)
{
    m_server.route("/g", 200, "ok");
    // This callback runs on another thread while the test polls, so the flags have to be atomic.
    std::atomic<bool> done{false};
    // Starts as true so that the final check passes only if the callback really stored false.
    std::atomic<bool> onMain{true};
    VXHttpTool::sendGETAsynchronousHttpRequestWithURL(
        m_server.url("/g"),
        [&](const host::NSHTTPURLResponse&, const std::string&, const host::NSErrorPtr&) {
            // Stored before done: once the polling thread sees done, this value is certain to be
            // there.
            onMain = host::MainQueue::shared()->isMainThread();
            done = true;
        });
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    EXPECT_FALSE(onMain);
    EXPECT_EQ("GET", m_server.requests().at(0).method);
    EXPECT_DOUBLE_EQ(10.0, sentRequests().at(0).timeoutInterval);
}

} // namespace
