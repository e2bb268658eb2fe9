/*
 * Carries one payment through its phases: idle, showing, awaiting return, result queued and idle
 * again. pay checks its input and shows the sandbox; the outcome text chosen there goes to
 * leaveForWallet, which parses it and sends the application to the background and back.
 * willEnterForeground then queues deliver, which tells the delegate. These last two act only in
 * the phase they expect. Input that pay rejects does not enter the phases; failSoon reports it
 * separately.
 */
#include "host/plugins/IpaynowPlugin.h"

#include "host/foundation/MainQueue.h"
#include "host/foundation/NSString.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/plugins/PaymentSandboxViewController.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIEventLog.h"

namespace host {

namespace {

// Owns the one plug-in. Callbacks look here rather than capture a pointer, so after a purge they
// find nothing to call.
std::unique_ptr<IpaynowPlugin>& pluginSlot()
{
    static std::unique_ptr<IpaynowPlugin> s_plugin;
    return s_plugin;
}

} // namespace

IpaynowPlugin* IpaynowPlugin::sharedPlugin()
{
    std::unique_ptr<IpaynowPlugin>& slot = pluginSlot();
    if (!slot)
    {
        slot.reset(new IpaynowPlugin());
    }
    return slot.get();
}

void IpaynowPlugin::purge()
{
    std::unique_ptr<IpaynowPlugin>& slot = pluginSlot();
    if (slot)
    {
        if (std::shared_ptr<PaymentSandboxViewController> shown = slot->sandbox())
        {
            shown->dismiss();
        }
        slot.reset();
    }
}

// Splits at the first two gaps only, so a message may contain spaces: "0 PE004 余额不足" gives 0,
// "PE004" and "余额不足", while "1" gives 1 and two empty strings.
bool IpaynowPlugin::parseOutcome(const std::string& text, Outcome* outcome)
{
    const std::string trimmed = NSString::stringByTrimmingWhitespaceAndNewlines(text);
    const size_t first = trimmed.find(' ');
    const std::string result = trimmed.substr(0, first);
    // Three digits at most keep std::stoi within range, and a sign or letter is rejected.
    // `*outcome` is written only on success.
    if (result.empty() || result.size() > 3 ||
        result.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    Outcome parsed;
    parsed.result = std::stoi(result);
    if (first != std::string::npos)
    {
        const std::string rest =
            NSString::stringByTrimmingWhitespaceAndNewlines(trimmed.substr(first + 1));
        const size_t second = rest.find(' ');
        parsed.errorCode = rest.substr(0, second);
        if (second != std::string::npos)
        {
            parsed.errorInfo =
                NSString::stringByTrimmingWhitespaceAndNewlines(rest.substr(second + 1));
        }
    }
    *outcome = parsed;
    return true;
}

// An expired sandbox counts only while showing: leaveForWallet resets m_sandbox itself, and the
// payment goes on through the later phases without it.
bool IpaynowPlugin::isPaying() const
{
    // a sandbox that went with its presenter ends the payment it showed
    return m_phase != Phase::kIdle && !(m_phase == Phase::kShowing && m_sandbox.expired());
}

// Static, with its arguments captured by value, so the report does not depend on the plug-in or
// its phase and still arrives after a purge if the delegate lives.
void IpaynowPlugin::failSoon(std::weak_ptr<IpaynowPluginDelegate> delegate, const std::string& code,
                             const std::string& message)
{
    MainQueue::shared()->async([delegate, code, message] {
        UIEventLog::write("plugin ipaynow result 0 " + code);
        if (std::shared_ptr<IpaynowPluginDelegate> alive = delegate.lock())
        {
            alive->IpaynowPluginResult(kResultFail, code, message);
        }
    });
}

bool IpaynowPlugin::pay(const std::string& payData, const std::string& scheme,
                        UIViewController* viewController,
                        std::weak_ptr<IpaynowPluginDelegate> delegate)
{
    UIEventLog::write("plugin ipaynow pay data of " + std::to_string(payData.size()) +
                      " bytes, scheme " + UIEventLog::quoted(scheme));
    // This refusal only returns false; the delegate is not called. The input failures below return
    // false and also report to the delegate.
    if (isPaying())
    {
        UIEventLog::write("plugin ipaynow refuses a second payment while one is under way");
        return false;
    }
    if (payData.empty())
    {
        failSoon(delegate, "PE001", "支付数据为空");
        return false;
    }
    if (scheme.empty())
    {
        failSoon(delegate, "PE002", "缺少应用的URL Scheme");
        return false;
    }
    if (!viewController)
    {
        failSoon(delegate, "PE003", "没有可显示支付界面的视图控制器");
        return false;
    }
    std::vector<PaymentSandboxViewController::Fact> facts =
        PaymentSandboxViewController::factsOfOrder(
            payData, {"mhtOrderName", "mhtOrderAmt", "mhtOrderNo", true});
    std::shared_ptr<PaymentSandboxViewController> sandbox = PaymentSandboxViewController::create(
        PaymentPluginSettings::kIpaynow, "微信支付 · 沙箱", UIColor::rgb(26, 173, 25),
        std::move(facts),
        {
            {"付款成功", "1"},
            {"付款失败", "0 PE004 余额不足"},
            {"取消付款", "2 PE005 用户取消支付"},
            {"结果未知", "3 PE006 支付结果未知，请稍后查询"},
        },
        m_logoTextHidden ? std::string() : std::string(kLogoText), [](const std::string& outcome) {
            if (IpaynowPlugin* plugin = pluginSlot().get())
            {
                plugin->leaveForWallet(outcome);
            }
        });
    // Phase, delegate and sandbox are all set before presentOver, so an outcome reported during
    // that call finds them in place and nothing here overwrites its progress.
    m_phase = Phase::kShowing;
    m_delegate = delegate;
    m_sandbox = sandbox;
    sandbox->presentOver(viewController);
    return true;
}

void IpaynowPlugin::leaveForWallet(const std::string& outcome)
{
    if (std::shared_ptr<PaymentSandboxViewController> shown = m_sandbox.lock())
    {
        shown->dismiss();
    }
    m_sandbox.reset();
    // A failed parse leaves the previous payment's values in m_outcome, so they are replaced by a
    // fresh Outcome, whose result defaults to kResultFail.
    if (!parseOutcome(outcome, &m_outcome))
    {
        UIEventLog::write("plugin ipaynow cannot read the outcome " + UIEventLog::quoted(outcome) +
                          "; it failed");
        m_outcome = Outcome();
        m_outcome.errorCode = "PE000";
        m_outcome.errorInfo = "未知的支付结果";
    }
    // to the wallet and back: the result waits until the application says it has returned
    m_phase = Phase::kAwaitingReturn;
    UIApplication* application = UIApplication::sharedApplication();
    application->enterBackground();
    application->enterForeground();
    // If the application called willEnterForeground during the return, the phase is already past
    // kAwaitingReturn and this is skipped, so the result is not queued twice.
    if (m_phase == Phase::kAwaitingReturn)
    {
        UIEventLog::write("plugin ipaynow did not hear of the return to the foreground");
        willEnterForeground();
    }
}

void IpaynowPlugin::willEnterForeground()
{
    // Returns to the foreground that belong to no payment, or a second call for the same one, stop
    // here.
    if (m_phase != Phase::kAwaitingReturn)
    {
        return;
    }
    m_phase = Phase::kResultQueued;
    MainQueue::shared()->async([] {
        if (IpaynowPlugin* plugin = pluginSlot().get())
        {
            plugin->deliver();
        }
    });
}

void IpaynowPlugin::deliver()
{
    // The block calls whichever plug-in is in the slot by then; one created after a purge with no
    // result queued is left alone.
    if (m_phase != Phase::kResultQueued)
    {
        return;
    }
    // The outcome and delegate are copied and the phase set to idle before the callback, so the
    // delegate may call pay from inside it without being refused.
    const Outcome outcome = m_outcome;
    std::weak_ptr<IpaynowPluginDelegate> delegate = m_delegate;
    m_phase = Phase::kIdle;
    m_delegate.reset();
    UIEventLog::write("plugin ipaynow result " + std::to_string(outcome.result) + " " +
                      outcome.errorCode);
    if (std::shared_ptr<IpaynowPluginDelegate> alive = delegate.lock())
    {
        alive->IpaynowPluginResult(outcome.result, outcome.errorCode, outcome.errorInfo);
    }
}

} // namespace host
