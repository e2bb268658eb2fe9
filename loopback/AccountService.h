#ifndef LOOPBACK_ACCOUNTSERVICE_H
#define LOOPBACK_ACCOUNTSERVICE_H

#include "loopback/HTTPServer.h"
#include "loopback/PaymentBook.h"
#include "loopback/RecentRequests.h"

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
class AccountService
{
public:
    static constexpr const char* kRefused = "VXTEST_REFUSED";

    struct Reply
    {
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

    struct Request
    {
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
    // does: a login must name a known account (or the phone bound to it) with its password
    // ("VXDL_000" with a new "sid", else "VXDL_001", which does not tell which of the two was
    // wrong); a reservation proposes the next free name under a new "uid", and a registration
    // must name a reserved "uid" once ("VXZC_002" else) and a free name ("VXZC_001" else); a
    // guest login creates one guest account per device login id ("VXYKZC_000", then
    // "VXYKDL_000" for the same device), and a binding turns that guest ("uid") into the new
    // account ("VXBD_002" for an unknown guest, "VXBD_001" for a name taken by another).
    // The phone roads send SMS codes (below): a phone registration needs a free number and the
    // code last sent to it; a recovery finds the account by its name or its phone, sends a
    // code to the phone bound to it (or a mail to its bound address) and changes the password
    // for the code last sent. Scripted replies still come first.
    void addAccount(const std::string& account, const std::string& password);
    bool hasAccount(const std::string& account) const;
    bool passwordIs(const std::string& account, const std::string& password) const;
    // The phone number an account's SMS codes go to and the address its reset mails go to
    // (empty: none). "/retrievePwd/a" shows the phone with its middle four digits hidden.
    void bindContacts(const std::string& account, const std::string& phone,
                      const std::string& email);

    // The SMS codes: four digits, the same sequence in every run of a service, or one code for
    // every message once set (the sample's, which a person running it types). A code holds
    // until the next one sent to the same phone.
    void setSMSCode(const std::string& code);
    // The last code sent to the phone; "" when none was.
    std::string smsCodeSentTo(const std::string& phone) const;
    // The addresses reset mails went to, in order.
    std::vector<std::string> resetMailsSent() const;

    // The payment service's orders and cards.
    PaymentBook& payments() { return m_payments; }
    const PaymentBook& payments() const { return m_payments; }

    // The most recent requests, oldest first (see RecentRequests for how many are kept).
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
    Reply registrationReply(const Request& request);
    Reply phoneRegistrationReply(const Request& request);
    Reply recoveryReply(const Request& request);
    // The book's helpers, with the lock held.
    bool isTaken(const std::string& account) const;
    std::string freeName(const std::string& prefix) const;
    std::string newSession();
    Reply withSession(const std::string& status, const std::string& account);
    // The account a login or recovery names: its name, else the phone bound to it ("" when none).
    std::string accountNamed(const std::string& nameOrPhone) const;
    std::string boundPhone(const std::string& account) const;
    // Sends a new code to the phone.
    void sendCode(const std::string& phone);
    bool codeMatches(const std::string& phone, const std::string& code) const;

    std::string m_appId;
    std::string m_appKey;
    HTTPServer m_server;
    PaymentBook m_payments;
    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<Reply>> m_next;
    std::map<std::string, Reply> m_standing;
    RecentRequests<Request> m_requests;
    std::map<std::string, std::string> m_passwords;
    // Guest account by device login id.
    std::map<std::string, std::string> m_guests;
    // Reserved account name by "uid", until a registration uses it.
    std::map<std::string, std::string> m_reserved;
    // Bound phone and address by account.
    std::map<std::string, std::pair<std::string, std::string>> m_contacts;
    // Last code by phone.
    std::map<std::string, std::string> m_codes;
    std::vector<std::string> m_mails;
    std::string m_fixedCode;
    unsigned int m_codeSequence = 0;
    int m_issued = 0;
};

} // namespace loopback

#endif
