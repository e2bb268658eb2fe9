#ifndef HOST_PLUGINS_ALIPAYSERVICE_H
#define HOST_PLUGINS_ALIPAYSERVICE_H

#include <json/value.h>

#include <functional>
#include <memory>
#include <string>

namespace host {

class PaymentSandboxViewController;

// The Alipay wallet's service as an application sees it. On the device the wallet is another
// application: payOrder hands it the signed order string, the player pays there, and the
// wallet comes back into the application by opening "<scheme>://safepay/?<result>", a URL of
// the application's own scheme that the application hands to processOrderWithPaymentResult;
// only then does the payment's completion hear the result dictionary ("resultStatus",
// "memo", "result"). Here the wallet is a sandbox that shows the order and lets the player
// (or the outcome PaymentPluginSettings scripts) choose the result, and it returns by the
// same road: the application goes to the background and comes back, and the result URL is
// opened into it. An application that does not hand the URL on never hears the result, as on
// the device. Main thread only; one payment at a time.
class AlipayService
{
public:
    using CompletionBlock = std::function<void(const Json::Value& resultDic)>;

    static constexpr const char* kSourceApplication = "com.alipay.iphoneclient";
    static constexpr const char* kOrderPaymentHost = "safepay";
    static constexpr const char* kAuthorisationHost = "platformapi";
    // Result statuses.
    static constexpr const char* kSucceeded = "9000";
    static constexpr const char* kProcessing = "8000";
    static constexpr const char* kFailed = "4000";
    static constexpr const char* kCancelled = "6001";
    static constexpr const char* kNetworkError = "6002";

    static AlipayService* defaultService();
    // Forgets the payment under way (tests start afresh).
    static void purge();

    void payOrder(const std::string& orderString, const std::string& scheme,
                  CompletionBlock completion);
    // A URL the wallet opened into the application after a payment: the payment waiting for
    // it hears the result; with none waiting (the application was started afresh meanwhile)
    // the standby callback does. A URL that carries no result is ignored.
    void processOrderWithPaymentResult(const std::string& url, CompletionBlock standbyCallback);
    // The same for an authorisation's result, which always goes to the standby callback.
    void processAuthResult(const std::string& url, CompletionBlock standbyCallback);

    bool isPaying() const { return static_cast<bool>(m_completion); }
    // The sandbox while it shows.
    std::shared_ptr<PaymentSandboxViewController> sandbox() const { return m_sandbox.lock(); }

    // "<scheme>://<host>/?" and the percent-encoded {"memo": result, "requestType": host}.
    static std::string resultURL(const std::string& scheme, const std::string& host,
                                 const Json::Value& result);
    // The result a result URL carries; false when it carries none.
    static bool resultOfURL(const std::string& url, Json::Value* result);
    // The dictionary of a status, as the wallet reports it.
    static Json::Value resultWithStatus(const std::string& status, const std::string& orderString);

private:
    AlipayService() = default;
    void returnToApplication(const std::string& status);

    CompletionBlock m_completion;
    // Counts the payments, so a return knows whether its own payment still waits.
    int m_payment = 0;
    std::string m_orderString;
    std::string m_scheme;
    std::weak_ptr<PaymentSandboxViewController> m_sandbox;
};

} // namespace host

#endif
