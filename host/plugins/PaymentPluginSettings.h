#ifndef HOST_PLUGINS_PAYMENTPLUGINSETTINGS_H
#define HOST_PLUGINS_PAYMENTPLUGINSETTINGS_H

#include <optional>
#include <string>

namespace host {

// The outcomes the host settings script for the payment plug-ins' sandboxes, so that tests
// and headless runs pay without a player: while a plug-in's key holds an outcome, its sandbox
// answers with it as soon as it has shown, for every payment, until the key is removed.
//   plugins.alipay.outcome    the result status ("9000", "6001", ...)
//   plugins.unionpay.outcome  "success", "fail" or "cancel"
//   plugins.ipaynow.outcome   "<result> [<error code> [<error message>]]", result 0 to 3
// The input script's line "pay-result <plug-in> <outcome>" sets them ("off" removes one).
class PaymentPluginSettings
{
public:
    static constexpr const char* kAlipay = "alipay";
    static constexpr const char* kUnionPay = "unionpay";
    static constexpr const char* kIpaynow = "ipaynow";

    // "plugins.<plug-in>.outcome".
    static std::string outcomeKey(const std::string& plugin);
    static bool isPlugin(const std::string& plugin);

    // The scripted outcome of the plug-in, none while the player chooses.
    static std::optional<std::string> scriptedOutcome(const std::string& plugin);
    // An empty outcome removes the script.
    static void setScriptedOutcome(const std::string& plugin, const std::string& outcome);
};

} // namespace host

#endif
