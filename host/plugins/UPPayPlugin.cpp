#include "host/plugins/UPPayPlugin.h"

#include "host/foundation/MainQueue.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/plugins/PaymentSandboxViewController.h"
#include "host/ui/UIEventLog.h"

namespace host {

namespace {

struct Payment
{
    bool underWay = false;
    std::weak_ptr<UPPayPluginDelegate> delegate;
    std::weak_ptr<PaymentSandboxViewController> sandbox;
};

Payment& payment()
{
    static Payment s_payment;
    return s_payment;
}

void report(std::weak_ptr<UPPayPluginDelegate> delegate, const std::string& result)
{
    UIEventLog::write("plugin unionpay result " + result);
    if (std::shared_ptr<UPPayPluginDelegate> alive = delegate.lock())
    {
        alive->UPPayPluginResult(result);
    }
}

void finish(const std::string& result)
{
    Payment& current = payment();
    if (!current.underWay)
    {
        return;
    }
    if (std::shared_ptr<PaymentSandboxViewController> sandbox = current.sandbox.lock())
    {
        sandbox->dismiss();
    }
    std::weak_ptr<UPPayPluginDelegate> delegate = current.delegate;
    current = Payment();
    report(delegate, result);
}

} // namespace

bool UPPayPlugin::startPay(const std::string& transactionNumber, const std::string& mode,
                           UIViewController* viewController,
                           std::weak_ptr<UPPayPluginDelegate> delegate)
{
    UIEventLog::write("plugin unionpay start tn " + UIEventLog::quoted(transactionNumber) +
                      " mode " + mode);
    if (isPaying())
    {
        UIEventLog::write("plugin unionpay refuses a second payment while one is under way");
        return false;
    }
    std::string refusal;
    if (transactionNumber.empty())
    {
        refusal = "no transaction number";
    }
    else if (mode != kModeProduction && mode != kModeTest)
    {
        refusal = "unknown mode " + mode;
    }
    else if (!viewController)
    {
        refusal = "no controller to show over";
    }
    if (!refusal.empty())
    {
        UIEventLog::write("plugin unionpay cannot start: " + refusal);
        MainQueue::shared()->async([delegate] { report(delegate, kFail); });
        return false;
    }

    std::shared_ptr<PaymentSandboxViewController> sandbox = PaymentSandboxViewController::create(
        PaymentPluginSettings::kUnionPay, "银联在线支付 · 沙箱", UIColor::rgb(0, 112, 168),
        {
            {"交易流水号", transactionNumber},
            {"交易环境", mode == kModeProduction ? "生产环境（00）" : "测试环境（01）"},
        },
        {
            {"付款成功", kSuccess},
            {"付款失败", kFail},
            {"取消付款", kCancel},
        },
        "沙箱银行卡：不会扣款", [](const std::string& result) { finish(result); });
    Payment& current = payment();
    current.underWay = true;
    current.delegate = delegate;
    current.sandbox = sandbox;
    sandbox->presentOver(viewController);
    return true;
}

bool UPPayPlugin::isPaying()
{
    // a sandbox that went with its presenter ends the payment it showed
    return payment().underWay && !payment().sandbox.expired();
}

std::shared_ptr<PaymentSandboxViewController> UPPayPlugin::sandbox()
{
    return payment().sandbox.lock();
}

void UPPayPlugin::purge()
{
    if (std::shared_ptr<PaymentSandboxViewController> shown = sandbox())
    {
        shown->dismiss();
    }
    payment() = Payment();
}

} // namespace host
