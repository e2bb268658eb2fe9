// The loopback account and payment service itself: it must refuse what the protocol does not
// allow, or the SDK's tests would pass on wrong requests.
#include "loopback/AccountService.h"
#include "sdk/support/SDKTestSupport.h"

#include "host/crypto/MD5.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/net/NSURLConnection.h"
#include "host/foundation/MainQueue.h"
#include "common/ScratchFolder.h"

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
