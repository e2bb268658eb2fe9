#ifndef TESTS_SDK_SUPPORT_ACCOUNTSERVICE_H
#define TESTS_SDK_SUPPORT_ACCOUNTSERVICE_H

#include "host/support/LoopbackHTTPServer.h"

#include <json/value.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sdktest {

// The account and payment services on 127.0.0.1 (ephemeral port) for the SDK's tests.
// Written from the service protocol, not from the SDK: it knows every path's sign order and
// body keys, recomputes each request's sign with the application key and refuses a request
// whose method, content type, key set, value types, application id or sign is wrong, or whose
// card data do not decipher (HTTP 400 with status kRefused and the reason as "msg"). Every
// other request is answered from a scripted table: per path, replies for the next requests
// in order, then a standing reply (the protocol's success until scripted otherwise). Every
// request is recorded with its verdict.
class AccountService {
public:
    static constexpr const char* kRefused = "VXTEST_REFUSED";

    struct Reply {
        std::string status;
        std::string msg;
        // Further members of the reply object ("sid", "account", "showSMZ", ...).
        Json::Value data{Json::objectValue};
        int httpStatus = 200;
        // Real seconds before the reply goes out.
        double delaySeconds = 0;
        // Close the connection without a reply: a transport failure for the client.
        bool drop = false;
        // Sent as it stands in place of the JSON reply (a body that is not JSON).
        std::optional<std::string> rawBody;

        static Reply dropped();
        static Reply withStatus(const std::string& status, const std::string& msg = "");
    };

    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        Json::Value json;
        // Why the request was refused; empty when it was answered.
        std::string refusal;

        bool accepted() const { return refusal.empty(); }
        // A text member of the body ("" when absent or not a text).
        std::string value(const std::string& key) const;
    };

    AccountService(std::string appId, std::string appKey);
    ~AccountService();

    bool start();
    void stop();
    // "http://127.0.0.1:<port>", no trailing "/": a base address of the SDK.
    std::string baseURL() const;

    void answer(const std::string& path, const Reply& reply);
    void answerNext(const std::string& path, const Reply& reply, int times = 1);

    std::vector<Request> requests() const;
    std::vector<Request> requests(const std::string& path) const;
    int refusedCount() const;

    // The verdict on a body sent to the path, without HTTP: empty when it is sound.
    std::string check(const std::string& path, const std::string& body) const;
    // The card data of a card payment body in clear ("" when they do not decipher).
    std::string cardInfoInClear(const Json::Value& body) const;

    static std::vector<std::string> paths();
    static Reply successReply(const std::string& path);

private:
    hosttest::LoopbackHTTPServer::Route respond(const hosttest::LoopbackHTTPServer::RecordedRequest& recorded);
    std::string checkRequest(const hosttest::LoopbackHTTPServer::RecordedRequest& recorded, Json::Value& json) const;
    Reply nextReply(const std::string& path);

    std::string m_appId;
    std::string m_appKey;
    hosttest::LoopbackHTTPServer m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<Reply>> m_next;
    std::map<std::string, Reply> m_standing;
    std::vector<Request> m_requests;
};

} // namespace sdktest

#endif
