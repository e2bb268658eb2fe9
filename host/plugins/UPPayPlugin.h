#ifndef HOST_PLUGINS_UPPAYPLUGIN_H
#define HOST_PLUGINS_UPPAYPLUGIN_H

#include <memory>
#include <string>

namespace host {

class PaymentSandboxViewController;
class UIViewController;

// Who hears how a UnionPay payment ended: "success", "fail" or "cancel".
class UPPayPluginDelegate
{
public:
    virtual ~UPPayPluginDelegate() = default;
    virtual void UPPayPluginResult(const std::string& result) = 0;
};

// The bank's payment plug-in: started with the transaction number the payment service
// issued and the mode ("00" the bank's production system, "01" its test system), it shows
// its own screen over the given controller and tells its delegate (held weakly) one result
// once its screen has gone. Here that screen is a sandbox that shows the number and lets the
// player (or the outcome PaymentPluginSettings scripts) choose the result. A start without a
// number, with another mode or without a controller to show over starts nothing: the
// delegate hears "fail" on the next run-loop turn, so a caller waiting for a result always
// hears one. Main thread only; one payment at a time.
class UPPayPlugin
{
public:
    static constexpr const char* kModeProduction = "00";
    static constexpr const char* kModeTest = "01";
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kFail = "fail";
    static constexpr const char* kCancel = "cancel";

    // False when the payment could not start.
    static bool startPay(const std::string& transactionNumber, const std::string& mode,
                         UIViewController* viewController,
                         std::weak_ptr<UPPayPluginDelegate> delegate);

    static bool isPaying();
    // The sandbox while it shows.
    static std::shared_ptr<PaymentSandboxViewController> sandbox();
    // Forgets the payment under way (tests start afresh).
    static void purge();
};

} // namespace host

#endif
