/*
 * Plays a wallet payment from order to result. payOrder stores the completion, order text and
 * scheme, then shows a sandbox whose chosen status reaches returnToApplication. That builds the
 * result and either calls the completion directly or opens a result URL in the application, which
 * has to pass it to processOrderWithPaymentResult. The stored completion doubles as the sign that
 * a payment is waiting, so whoever takes it ends the payment.
 */
#include "host/plugins/AlipayService.h"

#include "host/foundation/MainQueue.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSString.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/plugins/PaymentSandboxViewController.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

#include <map>

namespace host {

namespace {

// Owns the one service. Deferred blocks and the sandbox callback read this slot instead of
// capturing a pointer, since purge may have destroyed the service; defaultService() would create a
// new one there.
std::unique_ptr<AlipayService>& serviceSlot()
{
    static std::unique_ptr<AlipayService> s_service;
    return s_service;
}

// What the wallet tells of each status.
const std::map<std::string, std::string>& memos()
{
    static const std::map<std::string, std::string> s_memos = {
        {AlipayService::kSucceeded, ""},
        {AlipayService::kProcessing, "正在处理中"},
        {AlipayService::kFailed, "订单支付失败"},
        {AlipayService::kCancelled, "用户中途取消"},
        {AlipayService::kNetworkError, "网络连接出错"},
    };
    return s_memos;
}

} // namespace

AlipayService* AlipayService::defaultService()
{
    std::unique_ptr<AlipayService>& slot = serviceSlot();
    if (!slot)
    {
        slot.reset(new AlipayService());
    }
    return slot.get();
}

void AlipayService::purge()
{
    std::unique_ptr<AlipayService>& slot = serviceSlot();
    if (slot)
    {
        // The sandbox is dismissed while the service still exists. The waiting completion is then
        // destroyed with the service, and purge itself does not call it.
        if (std::shared_ptr<PaymentSandboxViewController> sandbox = slot->sandbox())
        {
            sandbox->dismiss();
        }
        slot.reset();
    }
}

Json::Value AlipayService::resultWithStatus(const std::string& status,
                                            const std::string& orderString)
{
    Json::Value result(Json::objectValue);
    result["resultStatus"] = status;
    auto memo = memos().find(status);
    result["memo"] = memo == memos().end() ? "" : memo->second;
    // Only success carries the order back: `a="1"` becomes `a="1"&success="true"`. For other
    // statuses `result` is empty, and a status missing from the table gets an empty memo as well.
    result["result"] = status == kSucceeded ? orderString + "&success=\"true\"" : "";
    return result;
}

std::string AlipayService::resultURL(const std::string& scheme, const std::string& host,
                                     const Json::Value& result)
{
    Json::Value payload(Json::objectValue);
    // Two levels use the key "memo": the outer one holds the whole result dictionary, whose own
    // "memo" is the message text. resultOfURL relies on this nesting.
    payload["memo"] = result;
    payload["requestType"] = host;
    return scheme + "://" + host + "/?" +
           NSString::stringByAddingPercentEncoding(
               NSJSONSerialization::dataWithJSONObject(payload));
}

bool AlipayService::resultOfURL(const std::string& url, Json::Value* result)
{
    // The payload is whatever follows the first '?'; scheme and host are not compared. The order
    // of the tests matters: each uses what the one before it produced, and isObject() must hold
    // before a key is looked up. On failure `*result` is left untouched.
    const size_t query = url.find('?');
    std::string text;
    Json::Value payload;
    if (query == std::string::npos ||
        !NSString::stringByRemovingPercentEncoding(url.substr(query + 1), &text) ||
        !NSJSONSerialization::JSONObjectWithData(text, payload) || !payload.isObject() ||
        !payload["memo"].isObject() || !payload["memo"]["resultStatus"].isString())
    {
        return false;
    }
    *result = payload["memo"];
    return true;
}

void AlipayService::payOrder(const std::string& orderString, const std::string& scheme,
                             CompletionBlock completion)
{
    // A completion left over from a sandbox that has gone does not block a new payment; the new
    // one replaces it without calling it.
    if (isPaying() && sandbox())
    {
        UIEventLog::write("plugin alipay refuses a second payment while one is under way");
        return;
    }
    m_completion = std::move(completion);
    ++m_payment;
    m_orderString = orderString;
    m_scheme = scheme;
    UIEventLog::write("plugin alipay pay order of " + std::to_string(orderString.size()) +
                      " bytes, scheme " + UIEventLog::quoted(scheme));
    // The failure is posted, so on this path the completion is not called from inside payOrder.
    if (orderString.empty())
    {
        // the wallet cannot read an empty order: it fails at once
        MainQueue::shared()->async([] {
            if (AlipayService* service = serviceSlot().get())
            {
                service->returnToApplication(kFailed);
            }
        });
        return;
    }
    std::vector<PaymentSandboxViewController::Fact> facts =
        PaymentSandboxViewController::factsOfOrder(orderString,
                                                   {"subject", "total_fee", "out_trade_no", false});
    std::shared_ptr<PaymentSandboxViewController> sandbox =
        PaymentSandboxViewController::create(PaymentPluginSettings::kAlipay, "支付宝 · 沙箱",
                                             UIColor::rgb(0, 160, 233), std::move(facts),
                                             {
                                                 {"付款成功", kSucceeded},
                                                 {"处理中", kProcessing},
                                                 {"付款失败", kFailed},
                                                 {"网络出错", kNetworkError},
                                                 {"取消付款", kCancelled},
                                             },
                                             "沙箱钱包：不会扣款", [](const std::string& status) {
                                                 if (AlipayService* service = serviceSlot().get())
                                                 {
                                                     service->returnToApplication(status);
                                                 }
                                             });
    // m_sandbox is weak, so after this function returns the sandbox lives only while something
    // else holds it. It is set before presentOver so that a status reported during that call finds
    // the sandbox to dismiss.
    m_sandbox = sandbox;
    UIWindow* window = UIApplication::sharedApplication()->keyWindow();
    // With no key window this passes null. If the sandbox cannot be shown, the payment still gets
    // an answer, a network error, through the same return path.
    if (!sandbox->presentOver(window ? window->topViewController() : nullptr))
    {
        UIEventLog::write("plugin alipay has no window to show the wallet in");
        MainQueue::shared()->async([] {
            if (AlipayService* service = serviceSlot().get())
            {
                service->returnToApplication(kNetworkError);
            }
        });
    }
}

void AlipayService::returnToApplication(const std::string& status)
{
    if (std::shared_ptr<PaymentSandboxViewController> sandbox = m_sandbox.lock())
    {
        sandbox->dismiss();
    }
    m_sandbox.reset();
    UIEventLog::write("plugin alipay result " + status);
    const Json::Value result = resultWithStatus(status, m_orderString);
    if (m_scheme.empty())
    {
        // no scheme to come back by: the result is handed over in the application itself
        UIEventLog::write("plugin alipay has no URL scheme to return by");
        // The completion leaves the member before it is called, so isPaying() is already false
        // inside it, and a payment it starts keeps its own completion. The explicit null is needed
        // because a moved-from std::function has an unspecified state.
        CompletionBlock completion = std::move(m_completion);
        m_completion = nullptr;
        if (completion)
        {
            completion(result);
        }
        return;
    }
    // back from the wallet: the application returns to the foreground, then opens the URL
    const int payment = m_payment;
    UIApplication* application = UIApplication::sharedApplication();
    application->enterBackground();
    application->enterForeground();
    application->openURLFromOutside(resultURL(m_scheme, kOrderPaymentHost, result),
                                    kSourceApplication);
    // Opening the URL may run the completion, which may start another payment. If payment 1 does
    // so, m_payment is now 2 and differs from the saved 1, so the new completion is kept. Equal
    // numbers mean that this payment's completion was not taken, and it is dropped.
    if (isPaying() && m_payment == payment)
    {
        UIEventLog::write(
            "plugin alipay result URL was not handed to the service; the payment hears nothing");
        m_completion = nullptr;
    }
}

void AlipayService::processOrderWithPaymentResult(const std::string& url,
                                                  CompletionBlock standbyCallback)
{
    Json::Value result;
    // An unreadable URL returns before m_completion is touched, so it does not use up the waiting
    // payment.
    if (!resultOfURL(url, &result))
    {
        UIEventLog::write("plugin alipay ignores a URL without a payment result");
        return;
    }
    CompletionBlock completion = std::move(m_completion);
    m_completion = nullptr;
    // One callback at most hears the result: the standby callback runs only when no completion was
    // stored.
    if (completion)
    {
        completion(result);
    }
    else if (standbyCallback)
    {
        standbyCallback(result);
    }
}

// Leaves m_completion alone, so an authorisation result does not end a waiting payment.
void AlipayService::processAuthResult(const std::string& url, CompletionBlock standbyCallback)
{
    Json::Value result;
    if (!resultOfURL(url, &result))
    {
        UIEventLog::write("plugin alipay ignores a URL without an authorisation result");
        return;
    }
    if (standbyCallback)
    {
        standbyCallback(result);
    }
}

} // namespace host
