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
    // The sign is written out, not computed, and fits exactly these values. A change to a signed
    // field therefore needs a new sign, or the service refuses the body. The type is a number
    // while the other values are texts, and the service checks that too.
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

// Calls check() directly on a service that was never started, so no connection is involved. An
// empty text means accepted; otherwise the text gives the reason.
TEST(AccountServiceChecks, RefusesWhatTheProtocolDoesNotAllow)
{
    AccountService service(sdktest::kAppId, sdktest::kAppKey);
    // The unspoiled body must pass first. Without this, a row below could be refused for a fault
    // that all the bodies share.
    EXPECT_EQ("", service.check("/register/g", text(guestLogin())));

    // Each row spoils one thing and leaves the sign as it was. Rows such as the other application
    // id or the guest password still expect their own reason and not "wrong sign", which fixes the
    // order: those checks come before the sign.
    const struct
    {
        const char* what;
        std::function<void(Json::Value&)> spoil;
        const char* refusal;
    } cases[] = {
        {"wrong sign", [](Json::Value& b) { b["sign"] = "58e5ffb36ddfd013799ef75192d9c50e"; },
         "wrong sign"},
        {"a signed value changed", [](Json::Value& b) { b["imei"] = "IMEI-2"; }, "wrong sign"},
        {"type as a text", [](Json::Value& b) { b["type"] = "5"; }, "\"type\" is not the number 5"},
        {"a number for a text", [](Json::Value& b) { b["ip"] = 0; }, "\"ip\" is not a text"},
        {"a key missing", [](Json::Value& b) { b.removeMember("mac"); }, "body keys:"},
        {"a key too many", [](Json::Value& b) { b["account"] = "x"; }, "body keys:"},
        {"another application", [](Json::Value& b) { b["appId"] = "1002"; },
         "unknown application id"},
        {"a guest password", [](Json::Value& b) { b["password"] = "x"; },
         "a guest login carries a password"},
    };
    for (const auto& c : cases)
    {
        // Built anew for each row, so that one row's fault does not carry over to the next.
        Json::Value body = guestLogin();
        c.spoil(body);
        // rfind with position 0 finds the text only at the very start, so this is a test for a
        // prefix. It is needed where the refusal goes on with details, as after "body keys:".
        EXPECT_EQ(0u, service.check("/register/g", text(body)).rfind(c.refusal, 0)) << c.what;
    }
    EXPECT_EQ("body is not a JSON object", service.check("/register/g", "appId=1001"));
    EXPECT_EQ("unknown path /register/x", service.check("/register/x", text(guestLogin())));
}

TEST(AccountServiceChecks, AnswersFromItsTableAndRecordsTheVerdicts)
{
    // Declared before the service and so destroyed after it. The host's services are moved into
    // the folder before the first request is made.
    gctest::ScratchFolder folder;
    hosttest::isolateHostServices(folder.path());
    AccountService service(sdktest::kAppId, sdktest::kAppKey);
    ASSERT_TRUE(service.start());
    // One scripted reply for this path: the first post takes it, and the second falls through to
    // the protocol's own answer.
    service.answerNext("/register/g", AccountService::Reply::withStatus("VXYKDL_000", "once"));

    std::vector<std::pair<int, std::string>> replies;
    // Sends one request and waits for its reply before returning, so that the replies stand in the
    // order of the calls and can be told apart by index.
    auto post = [&](const std::string& contentType, const std::string& body) {
        host::NSURLRequest request(service.baseURL() + "/register/g", 5);
        request.httpMethod = "POST";
        request.httpBody = body;
        request.setValueForHTTPHeaderField(contentType, "Content-Type");
        host::NSURLConnection::sendAsynchronousRequest(
            request, host::MainQueue::shared(),
            [&](const host::NSHTTPURLResponse& response, const std::string& data,
                const host::NSErrorPtr&) { replies.emplace_back(response.statusCode, data); });
        // Taken after the send, which is right only because the callback runs from the main queue,
        // while pumpUntil pumps it, and not during the send itself.
        const std::size_t wanted = replies.size() + 1;
        ASSERT_TRUE(hosttest::pumpUntil([&] { return replies.size() == wanted; }));
    };
    post("application/x-www-form-urlencoded", text(guestLogin()));
    post("application/x-www-form-urlencoded", text(guestLogin()));
    // The body is the same one accepted twice before. Only the content type differs, so the
    // refusal can have no other cause.
    post("application/json", text(guestLogin()));

    // The checks below index the list, so a missing reply has to end the test here.
    ASSERT_EQ(3u, replies.size());
    EXPECT_EQ("once", sdktest::jsonOf(replies[0].second)["msg"].asString());
    EXPECT_EQ("VXYKZC_000", sdktest::jsonOf(replies[1].second)["status"].asString())
        << "then the protocol's success";
    EXPECT_EQ(400, replies[2].first);
    EXPECT_EQ(AccountService::kRefused, sdktest::jsonOf(replies[2].second)["status"].asString());
    // The two sound requests must not count as refused. Other tests rely on this number being 0 to
    // show that the SDK's requests kept to the protocol.
    EXPECT_EQ(1, service.refusedCount());
    EXPECT_EQ("IMEI-1", service.requests("/register/g")[0].value("imei"));
    // The service is stopped before the host's services are put back.
    service.stop();
    hosttest::restoreHostServices();
}

} // namespace

namespace {

// The account book, as the SDK's own requests meet it.
class AccountBook : public sdktest::SDKTest
{
protected:
    // The service is started before its base URL is handed to the SDK, which gets the same one for
    // all three of its addresses. The IMEI is set because the book ties a guest to the device, and
    // the guest test changes it to play a second device.
    void SetUp() override
    {
        SDKTest::SetUp();
        ASSERT_TRUE(m_service.start());
        configure(m_service.baseURL(), m_service.baseURL(), m_service.baseURL(), false);
        VXLoginInfo::getInstance()->setImei("IMEI-1");
    }

    // The reply's body as the SDK reads it.
    Json::Value reply(const std::string& path, const std::string& body)
    {
        // Stays empty until the callback has run, which tells "no reply yet" from a reply whose
        // body is null.
        std::optional<Json::Value> answer;
        VXHttpTool::sendAsynchronousHttpRequestWithURL(
            m_service.baseURL() + path, body,
            [&](const host::NSHTTPURLResponse&, const std::string& data,
                const host::NSErrorPtr& error) { answer = VXReply(data, error).body(); });
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that has one. After a timeout the null body goes back, and the callers make an
        // empty text of it.
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(Json::Value());
    }
    // The reply's status and, when there is one, its account and whether it has a session.
    std::string post(const std::string& path, const std::string& body)
    {
        // Folds a reply into one line to compare: a registration of newbie reads "VXZC_000 newbie
        // +sid", and a refused login just "VXDL_001". The session's value is left out, since it is
        // not known beforehand; only its presence counts.
        const Json::Value answer = reply(path, body);
        const std::string account =
            answer["account"].isString() ? answer["account"].asString() : "";
        return answer["status"].asString() + (account.empty() ? "" : " " + account) +
               (answer["sid"].isString() && !answer["sid"].asString().empty() ? " +sid" : "");
    }
    std::string login(const std::string& account, const std::string& password)
    {
        // The SDK's own code builds the body, so each login here also tests that the service
        // accepts what the SDK sends.
        return post("/login/v3/nlogin",
                    VXCreateRequestData().createDataWithAccountAndPassword(account, password));
    }
    // A new reservation's "uid".
    std::string reserve()
    {
        return reply("/register/v2/prer", VXCreateRequestData().createDataWithAccountPrer())["uid"]
            .asString();
    }
    std::string registerAccount(const std::string& uid, const std::string& account,
                                const std::string& password)
    {
        // The argument order changes here: this helper takes the account before the password,
        // while the SDK's method takes the password before the new account.
        return post("/register/v2/r",
                    VXCreateRequestData().createDataWithUidAndPasswordAndNewAccount(uid, password,
                                                                                    account));
    }

    // A member of the fixture, so each test starts with an empty book, no reservations and no
    // recorded requests.
    AccountService m_service{sdktest::kAppId, sdktest::kAppKey};
};

TEST_F(AccountBook, AnEmptyBookAnswersEveryLoginWithTheProtocolsSuccess)
{
    // The reply has a session but no account, as there is none to name. Adding a single account
    // ends this leniency.
    EXPECT_EQ("VXDL_000 +sid", login("anyone", "anything"));
}

TEST_F(AccountBook, LoginsNeedAKnownAccountWithItsPassword)
{
    m_service.addAccount("sample01", "pw-one");
    // A name outside ASCII has to survive the signing, the JSON and the lookup unchanged.
    m_service.addAccount("玩家", "pw-two");
    EXPECT_EQ("VXDL_000 sample01 +sid", login("sample01", "pw-one"));
    EXPECT_EQ("VXDL_000 玩家 +sid", login("玩家", "pw-two"));
    EXPECT_EQ("VXDL_001", login("sample01", "pw-two")) << "another account's password";
    EXPECT_EQ("VXDL_001", login("nobody", "pw-one"))
        << "an unknown account reads like a wrong password";
    EXPECT_EQ("VXDL_001", login("sample01", "")) << "no password";
    const auto logins = m_service.requests("/login/v3/nlogin");
    EXPECT_EQ(5u, logins.size());
    // VXDL_001 is an answer to a well-formed request. Refusals count breaches of the protocol, so
    // the three failed logins leave the number at 0.
    EXPECT_EQ(0, m_service.refusedCount());

    m_service.answerNext("/login/v3/nlogin",
                         AccountService::Reply::withStatus("VXDL_111", "verify"));
    EXPECT_EQ("VXDL_111", login("sample01", "pw-one")) << "a scripted reply still comes first";
}

TEST_F(AccountBook, RegistrationsAndGuestsAddAccountsThatLogInAfterwards)
{
    // Takes the name the book would propose first, so the proposals start at vx101.
    m_service.addAccount("vx100", "taken");
    EXPECT_EQ("VXZCXX_000 vx101",
              post("/register/v2/prer", VXCreateRequestData().createDataWithAccountPrer()))
        << "the next free name";
    EXPECT_EQ("VXZCXX_000 vx102",
              post("/register/v2/prer", VXCreateRequestData().createDataWithAccountPrer()))
        << "a reserved name is not proposed twice";
    const std::string uid = reserve();
    EXPECT_EQ("VXZC_002", registerAccount("U999", "newbie", "secret9"))
        << "only under a reserved uid";
    // The next two attempts are refused for the name, the second because it is empty. Neither uses
    // up the uid, which then registers newbie; only that success spends it.
    EXPECT_EQ("VXZC_001", registerAccount(uid, "vx100", "other")) << "a taken name";
    EXPECT_EQ("VXZC_001", registerAccount(uid, "", "other"));
    EXPECT_EQ("VXZC_000 newbie +sid", registerAccount(uid, "newbie", "secret9"));
    EXPECT_TRUE(m_service.passwordIs("newbie", "secret9"));
    EXPECT_EQ("VXDL_000 newbie +sid", login("newbie", "secret9"));
    EXPECT_EQ("VXZC_002", registerAccount(uid, "newbie2", "other"))
        << "a uid serves one registration";
    EXPECT_EQ("VXZC_001", registerAccount(reserve(), "newbie", "other")) << "a name is taken once";
    // The old password still works, so the refused attempt did not overwrite the account.
    EXPECT_EQ("VXDL_000 newbie +sid", login("newbie", "secret9"))
        << "the refused registration changed nothing";

    // The same body is sent twice. The first creates the guest and the second finds it again,
    // which the two statuses VXYKZC_000 and VXYKDL_000 tell apart.
    const std::string guest = VXCreateRequestData().createGuestLoginData();
    EXPECT_EQ("VXYKZC_000 guest100 +sid", post("/register/g", guest));
    EXPECT_EQ("VXYKDL_000 guest100 +sid", post("/register/g", guest)) << "the same device's guest";
    // From here on the requests come from a second device, and the book gives it a guest of its
    // own.
    VXLoginInfo::getInstance()->setImei("IMEI-2");
    EXPECT_EQ("VXYKZC_000 guest101 +sid",
              post("/register/g", VXCreateRequestData().createGuestLoginData()));
    EXPECT_EQ("VXZC_001", registerAccount(reserve(), "guest101", "x"))
        << "a guest's name is taken too";
    // Sends a guest's name as the uid and the new account beside it. The password is the same for
    // each binding, and the login below uses it.
    auto bind = [&](const std::string& uid, const std::string& account) {
        return post(
            "/register/v2/g",
            VXCreateRequestData().createDataWithUidAndPasswordAndNewAccount(uid, "pw", account));
    };
    EXPECT_EQ("VXBD_002", bind("U1", "bound")) << "only a guest is bound";
    EXPECT_EQ("VXBD_001", bind("guest101", "guest100")) << "another guest's name";
    EXPECT_EQ("VXBD_000 bound +sid", bind("guest101", "bound"));
    EXPECT_EQ("VXDL_000 bound +sid", login("bound", "pw"));
    EXPECT_EQ("VXBD_002", bind("guest101", "bound2")) << "a bound guest is no guest any more";
    // The device is still IMEI-2. Its former guest is now called bound, so the name guest101 is
    // free and is given out again, with the status for a new guest.
    EXPECT_EQ("VXYKZC_000 guest101 +sid",
              post("/register/g", VXCreateRequestData().createGuestLoginData()))
        << "the device starts a new guest";
    // A guest's name counts as taken for others, but not for the guest itself. Above, guest101 was
    // refused guest100, which belongs to the first device.
    EXPECT_EQ("VXBD_000 guest101 +sid", bind("guest101", "guest101"))
        << "a guest may keep its name";
}

TEST_F(AccountBook, ThePhoneRoadsSendCodesAndTakeOnlyTheLastOne)
{
    m_service.addAccount("sample01", "pw-one");
    // The phone and the mail address are tied to the account. The first makes the number
    // unavailable for registration, and both open the roads of recovery further down.
    m_service.bindContacts("sample01", "13800000001", "sample01@example.com");
    auto sendRegisterCode = [&](const std::string& phone) {
        return post("/register/v2/rvcode", VXCreateRequestData().createDataWithPhone(phone));
    };
    auto registerPhone = [&](const std::string& phone, const std::string& code,
                             const std::string& password) {
        return post("/register/v2/mr",
                    VXCreateRequestData().createDataWithPhoneAndValidateCodeAndPassword(phone, code,
                                                                                        password));
    };
    EXPECT_EQ("VXZCYZ_002", sendRegisterCode("2380000000x"));
    EXPECT_EQ("VXZCYZ_001", sendRegisterCode("13800000001")) << "a phone bound to an account";
    // A refused request must not issue a code, so nothing was noted for this phone.
    EXPECT_EQ("", m_service.smsCodeSentTo("13800000001"));
    EXPECT_EQ("VXZCYZ_000", sendRegisterCode("13912345678"));
    // Kept as a copy, since the next request replaces the code that the book holds for this phone.
    const std::string first = m_service.smsCodeSentTo("13912345678");
    EXPECT_EQ(4u, first.size());
    EXPECT_EQ("VXZCYZ_000", sendRegisterCode("13912345678"));
    const std::string second = m_service.smsCodeSentTo("13912345678");
    EXPECT_NE(first, second);
    // A wrong code leaves the right one valid: the registration in the next step succeeds with the
    // second code.
    EXPECT_EQ("VXZC_003", registerPhone("13912345678", first, "secret9"))
        << "only the last code holds";
    // The phone number itself becomes the account's name, so it can log in like any other. Sending
    // the same registration again then fails, because the name is taken.
    EXPECT_EQ("VXZC_000 13912345678 +sid", registerPhone("13912345678", second, "secret9"));
    EXPECT_EQ("VXZC_001", registerPhone("13912345678", second, "secret9"));
    EXPECT_EQ("VXDL_000 13912345678 +sid", login("13912345678", "secret9"));

    // recovery by account: the bound contacts, hidden; a code to the phone or a mail
    const Json::Value found =
        reply("/retrievePwd/a", VXCreateRequestData().createDataWithAccount("sample01"));
    EXPECT_EQ("VXZHMM_000", found["status"].asString());
    // The middle four digits are hidden; the first three and the last four stay, enough for a
    // player to recognise the number. The mail address comes back whole.
    EXPECT_EQ("138****0001", found["phone"].asString());
    EXPECT_EQ("sample01@example.com", found["email"].asString());
    EXPECT_EQ("VXZHMM_001",
              post("/retrievePwd/a", VXCreateRequestData().createDataWithAccount("nobody")));
    // Type 2 asks for a mail and type 1 for a code by SMS. Each fails with a status of its own
    // when the account lacks that contact.
    EXPECT_EQ(
        "VXZHMM_006",
        post("/retrievePwd/b", VXCreateRequestData().createDataWithAccountAndType("sample01", 2)));
    EXPECT_EQ(std::vector<std::string>{"sample01@example.com"}, m_service.resetMailsSent());
    // This account was made by phone registration, so it has a phone but no mail address.
    EXPECT_EQ("VXZHMM_004",
              post("/retrievePwd/b",
                   VXCreateRequestData().createDataWithAccountAndType("13912345678", 2)))
        << "no bound address";
    m_service.addAccount("nophone", "pw");
    EXPECT_EQ("VXZHMM_003", post("/retrievePwd/b",
                                 VXCreateRequestData().createDataWithAccountAndType("nophone", 1)))
        << "no bound phone";
    EXPECT_EQ(
        "VXZHMM_005",
        post("/retrievePwd/b", VXCreateRequestData().createDataWithAccountAndType("sample01", 1)));
    // Read after the request above, which sent the code to the bound phone. The account's name
    // alone was enough to have it sent.
    const std::string accountCode = m_service.smsCodeSentTo("13800000001");
    auto resetAccount = [&](const std::string& code, const std::string& password) {
        return post("/retrievePwd/v2/d",
                    VXCreateRequestData().createDataWithAccountAndValidateCodeAndPassword(
                        "sample01", code, password));
    };
    // The wrong code must differ from the real one, which could happen to be 0000; in that case
    // 0001 is sent. The failed attempt does not use up the code, as the next line shows.
    EXPECT_EQ("VXZHMM_013", resetAccount("0000" == accountCode ? "0001" : "0000", "newpw1"));
    EXPECT_EQ("VXZHMM_012", resetAccount(accountCode, "newpw1"));
    // The success spent the code, so the login below must still work with newpw1 and not newpw2.
    EXPECT_EQ("VXZHMM_013", resetAccount(accountCode, "newpw2")) << "a code serves once";
    EXPECT_EQ("VXDL_000 sample01 +sid", login("sample01", "newpw1"));
    EXPECT_EQ("VXDL_000 sample01 +sid", login("13800000001", "newpw1"))
        << "the bound phone logs in too";

    // recovery by phone: the phone names its account
    EXPECT_EQ("VXZHMM_002",
              post("/retrievePwd/v2/a", VXCreateRequestData().createDataWithPhone("13700000000")));
    EXPECT_EQ("VXZHMM_005",
              post("/retrievePwd/v2/a", VXCreateRequestData().createDataWithPhone("13800000001")));
    EXPECT_EQ("VXYZCF_000",
              post("/retrievePwd/v2/b", VXCreateRequestData().createDataWithPhone("13800000001")));
    // Two requests have gone out for this phone by now, so the code is read only here, when the
    // last one is in force. The reset names only the phone, and the book finds sample01 through
    // it.
    EXPECT_EQ("VXZHMM_012",
              post("/retrievePwd/v2/c",
                   VXCreateRequestData().createDataWithPhoneAndValidateCodeAndPassword(
                       "13800000001", m_service.smsCodeSentTo("13800000001"), "newpw3")));
    EXPECT_TRUE(m_service.passwordIs("sample01", "newpw3"));

    // the sample's one code
    m_service.setSMSCode("2468");
    EXPECT_EQ("VXYZCF_000",
              post("/retrievePwd/v2/b", VXCreateRequestData().createDataWithPhone("13912345678")));
    EXPECT_EQ("2468", m_service.smsCodeSentTo("13912345678"));
    // All the failures in this test were answers by the book's rules. Each request itself was
    // sound, on every path used here.
    EXPECT_EQ(0, m_service.refusedCount());
}

} // namespace
