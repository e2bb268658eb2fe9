// The loopback account and payment service itself: it must refuse what the protocol does not
// allow, or the SDK's tests would pass on wrong requests; and its account book must keep
// accounts as a real service does, or the sample's logins would not mean anything.
#include "loopback/AccountService.h"
#include "sdk/support/SDKTestSupport.h"

#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXHttpTool.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXReply.h"

#include "host/crypto/MD5.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/net/NSURLConnection.h"
#include "host/foundation/MainQueue.h"
#include "common/ScratchFolder.h"

#include <optional>

using loopback::AccountService;

namespace {

// A sound guest login body of the vectors, built by hand.
Json::Value guestLogin()
{
    Json::Value body(Json::objectValue);
    body["appId"] = "1001";
    body["type"] = 5;
    body["password"] = "";
    body["ext"] = "ch1|sub1";
    body["version"] = "2.2.2";
    body["ip"] = "";
    body["mac"] = "";
    body["imei"] = "IMEI-1";
    body["sign"] = "58e5ffb36ddfd013799ef75192d9c50d";
    return body;
}

std::string text(const Json::Value& body)
{
    return host::NSJSONSerialization::dataWithJSONObject(body);
}

TEST(AccountServiceChecks, RefusesWhatTheProtocolDoesNotAllow)
{
    AccountService service(sdktest::kAppId, sdktest::kAppKey);
    EXPECT_EQ("", service.check("/register/g", text(guestLogin())));

    const struct {
        const char* what;
        std::function<void(Json::Value&)> spoil;
        const char* refusal;
    } cases[] = {
        {"wrong sign", [](Json::Value& b) { b["sign"] = "58e5ffb36ddfd013799ef75192d9c50e"; }, "wrong sign"},
        {"a signed value changed", [](Json::Value& b) { b["imei"] = "IMEI-2"; }, "wrong sign"},
        {"type as a text", [](Json::Value& b) { b["type"] = "5"; }, "\"type\" is not the number 5"},
        {"a number for a text", [](Json::Value& b) { b["ip"] = 0; }, "\"ip\" is not a text"},
        {"a key missing", [](Json::Value& b) { b.removeMember("mac"); }, "body keys:"},
        {"a key too many", [](Json::Value& b) { b["account"] = "x"; }, "body keys:"},
        {"another application", [](Json::Value& b) { b["appId"] = "1002"; }, "unknown application id"},
        {"a guest password", [](Json::Value& b) { b["password"] = "x"; }, "a guest login carries a password"},
    };
    for (const auto& c : cases) {
        Json::Value body = guestLogin();
        c.spoil(body);
        EXPECT_EQ(0u, service.check("/register/g", text(body)).rfind(c.refusal, 0)) << c.what;
    }
    EXPECT_EQ("body is not a JSON object", service.check("/register/g", "appId=1001"));
    EXPECT_EQ("unknown path /register/x", service.check("/register/x", text(guestLogin())));
}

TEST(AccountServiceChecks, AnswersFromItsTableAndRecordsTheVerdicts)
{
    gctest::ScratchFolder folder;
    hosttest::isolateHostServices(folder.path());
    AccountService service(sdktest::kAppId, sdktest::kAppKey);
    ASSERT_TRUE(service.start());
    service.answerNext("/register/g", AccountService::Reply::withStatus("VXYKDL_000", "once"));

    std::vector<std::pair<int, std::string>> replies;
    auto post = [&](const std::string& contentType, const std::string& body) {
        host::NSURLRequest request(service.baseURL() + "/register/g", 5);
        request.httpMethod = "POST";
        request.httpBody = body;
        request.setValueForHTTPHeaderField(contentType, "Content-Type");
        host::NSURLConnection::sendAsynchronousRequest(
            request, host::MainQueue::shared(),
            [&](const host::NSHTTPURLResponse& response, const std::string& data, const host::NSErrorPtr&) {
                replies.emplace_back(response.statusCode, data);
            });
        const std::size_t wanted = replies.size() + 1;
        ASSERT_TRUE(hosttest::pumpUntil([&] { return replies.size() == wanted; }));
    };
    post("application/x-www-form-urlencoded", text(guestLogin()));
    post("application/x-www-form-urlencoded", text(guestLogin()));
    post("application/json", text(guestLogin()));

    ASSERT_EQ(3u, replies.size());
    EXPECT_EQ("once", sdktest::jsonOf(replies[0].second)["msg"].asString());
    EXPECT_EQ("VXYKZC_000", sdktest::jsonOf(replies[1].second)["status"].asString()) << "then the protocol's success";
    EXPECT_EQ(400, replies[2].first);
    EXPECT_EQ(AccountService::kRefused, sdktest::jsonOf(replies[2].second)["status"].asString());
    EXPECT_EQ(1, service.refusedCount());
    EXPECT_EQ("IMEI-1", service.requests("/register/g")[0].value("imei"));
    service.stop();
    hosttest::restoreHostServices();
}

} // namespace

namespace {

// The account book, as the SDK's own requests meet it.
class AccountBook : public sdktest::SDKTest {
protected:
    void SetUp() override
    {
        SDKTest::SetUp();
        ASSERT_TRUE(m_service.start());
        configure(m_service.baseURL(), m_service.baseURL(), m_service.baseURL(), false);
        VXLoginInfo::getInstance()->setImei("IMEI-1");
    }

    // The reply's status and, when there is one, its account and whether it has a session.
    std::string post(const std::string& path, const std::string& body)
    {
        std::optional<std::string> answer;
        VXHttpTool::sendAsynchronousHttpRequestWithURL(
            m_service.baseURL() + path, body, [&](const host::NSHTTPURLResponse&, const std::string& data, const host::NSErrorPtr& error) {
                VXReply reply(data, error);
                answer = reply.status() + (reply.stringForKey("account").empty() ? "" : " " + reply.stringForKey("account"))
                    + (reply.hasSession() ? " +sid" : "");
            });
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return answer.value_or("no reply");
    }
    std::string login(const std::string& account, const std::string& password)
    {
        return post("/login/v3/nlogin", VXCreateRequestData().createDataWithAccountAndPassword(account, password));
    }
    std::string registerAccount(const std::string& account, const std::string& password)
    {
        return post("/register/v2/r", VXCreateRequestData().createDataWithUidAndPasswordAndNewAccount("U1", password, account));
    }

    AccountService m_service{sdktest::kAppId, sdktest::kAppKey};
};

TEST_F(AccountBook, AnEmptyBookAnswersEveryLoginWithTheProtocolsSuccess)
{
    EXPECT_EQ("VXDL_000 +sid", login("anyone", "anything"));
}

TEST_F(AccountBook, LoginsNeedAKnownAccountWithItsPassword)
{
    m_service.addAccount("sample01", "pw-one");
    m_service.addAccount("玩家", "pw-two");
    EXPECT_EQ("VXDL_000 sample01 +sid", login("sample01", "pw-one"));
    EXPECT_EQ("VXDL_000 玩家 +sid", login("玩家", "pw-two"));
    EXPECT_EQ("VXDL_001", login("sample01", "pw-two")) << "another account's password";
    EXPECT_EQ("VXDL_001", login("nobody", "pw-one")) << "an unknown account reads like a wrong password";
    EXPECT_EQ("VXDL_001", login("sample01", "")) << "no password";
    const auto logins = m_service.requests("/login/v3/nlogin");
    EXPECT_EQ(5u, logins.size());
    EXPECT_EQ(0, m_service.refusedCount());

    m_service.answerNext("/login/v3/nlogin", AccountService::Reply::withStatus("VXDL_111", "verify"));
    EXPECT_EQ("VXDL_111", login("sample01", "pw-one")) << "a scripted reply still comes first";
}

TEST_F(AccountBook, RegistrationsAndGuestsAddAccountsThatLogInAfterwards)
{
    m_service.addAccount("vx100", "taken");
    EXPECT_EQ("VXZCXX_000 vx101", post("/register/v2/prer", VXCreateRequestData().createDataWithAccountPrer()))
        << "the next free name";
    EXPECT_EQ("VXZC_000 newbie +sid", registerAccount("newbie", "secret9"));
    EXPECT_TRUE(m_service.hasAccount("newbie"));
    EXPECT_EQ("VXDL_000 newbie +sid", login("newbie", "secret9"));
    EXPECT_EQ("VXZC_001", registerAccount("newbie", "other")) << "a name is taken once";
    EXPECT_EQ("VXZC_001", registerAccount("", "other"));
    EXPECT_EQ("VXDL_000 newbie +sid", login("newbie", "secret9")) << "the refused registration changed nothing";

    const std::string guest = VXCreateRequestData().createGuestLoginData();
    EXPECT_EQ("VXYKZC_000 guest100 +sid", post("/register/g", guest));
    EXPECT_EQ("VXYKDL_000 guest100 +sid", post("/register/g", guest)) << "the same device's guest";
    VXLoginInfo::getInstance()->setImei("IMEI-2");
    EXPECT_EQ("VXYKZC_000 guest101 +sid", post("/register/g", VXCreateRequestData().createGuestLoginData()));
    EXPECT_EQ("VXZC_001", registerAccount("guest101", "x")) << "a guest's name is taken too";
    EXPECT_EQ("VXBD_000 bound +sid",
              post("/register/v2/g", VXCreateRequestData().createDataWithUidAndPasswordAndNewAccount("U1", "pw", "bound")));
    EXPECT_EQ("VXDL_000 bound +sid", login("bound", "pw"));
}

} // namespace
