#ifndef LOOPBACK_ACCOUNTSERVICE_H
#define LOOPBACK_ACCOUNTSERVICE_H

#include "loopback/HTTPServer.h"
#include "loopback/PaymentBook.h"

#include <json/value.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace loopback {

// The account and payment services on 127.0.0.1: the SDK's tests script it on an ephemeral
// port, the sample services serve the sample's accounts from it. Written from the service
// protocol, not from the SDK: it knows every path's sign order and body keys, recomputes each
// request's sign with the application key and refuses a request whose method, content type,
// key set, value types, application id or sign is wrong, or whose card data do not decipher
// (HTTP 400 with status kRefused and the reason as "msg"). Every other request is answered
// from a scripted table: per path, replies for the next requests in order, then a standing
// reply; unscripted, the payment paths from the payment book (PaymentBook: signed orders,
// card payments), the others from the account book once it holds an account, else with the
// protocol's success. Every request is recorded with its verdict.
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

    // Binds 127.0.0.1 at the port (0: any free one).
    bool start(int port = 0);
    void stop();
    int port() const { return m_server.port(); }
    // Told of every request and its status (never of bodies), as the server answers it.
    void setObserver(HTTPServer::Observer observer) { m_server.setObserver(std::move(observer)); }
    // "http://127.0.0.1:<port>", no trailing "/": a base address of the SDK.
    std::string baseURL() const;

    void answer(const std::string& path, const Reply& reply);
    void answerNext(const std::string& path, const Reply& reply, int times = 1);

    // The account book. Once it holds an account, the service keeps accounts as the real one
    // does: a login must name a known account with its password ("VXDL_000" with a new
    // "sid", else "VXDL_001", which does not tell which of the two was wrong); a reservation
    // proposes the next free name; a registration or a guest binding adds its new account
    // ("VXZC_001" or "VXBD_001" when the name is taken); a guest login creates one guest
    // account per device login id ("VXYKZC_000", then "VXYKDL_000" for the same device).
    // Scripted replies still come first.
    void addAccount(const std::string& account, const std::string& password);
    bool hasAccount(const std::string& account) const;

    // The payment service's orders and cards.
    PaymentBook& payments() { return m_payments; }
    const PaymentBook& payments() const { return m_payments; }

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
    HTTPServer::Route respond(const HTTPServer::RecordedRequest& recorded);
    std::string checkRequest(const HTTPServer::RecordedRequest& recorded, Json::Value& json) const;
    std::optional<Reply> scriptedReply(const std::string& path);
    Reply bookReply(const Request& request);
    // The book's helpers, with the lock held.
    bool isTaken(const std::string& account) const;
    std::string freeName(const std::string& prefix) const;
    std::string newSession();

    std::string m_appId;
    std::string m_appKey;
    HTTPServer m_server;
    PaymentBook m_payments;
    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<Reply>> m_next;
    std::map<std::string, Reply> m_standing;
    std::vector<Request> m_requests;
    std::map<std::string, std::string> m_passwords;
    // Guest account by device login id.
    std::map<std::string, std::string> m_guests;
    int m_issued = 0;
};

} // namespace loopback

#endif
