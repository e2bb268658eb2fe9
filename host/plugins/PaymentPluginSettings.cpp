#include "host/plugins/PaymentPluginSettings.h"

#include "host/foundation/NSString.h"
#include "host/foundation/Settings.h"

namespace host {

std::string PaymentPluginSettings::outcomeKey(const std::string& plugin)
{
    return "plugins." + plugin + ".outcome";
}

bool PaymentPluginSettings::isPlugin(const std::string& plugin)
{
    return plugin == kAlipay || plugin == kUnionPay || plugin == kIpaynow;
}

std::optional<std::string> PaymentPluginSettings::scriptedOutcome(const std::string& plugin)
{
    Settings* settings = Settings::hostSettings();
    const std::string key = outcomeKey(plugin);
    if (!settings->has(key))
    {
        return std::nullopt;
    }
    const std::string outcome =
        NSString::stringByTrimmingWhitespaceAndNewlines(settings->stringForKey(key));
    if (outcome.empty())
    {
        return std::nullopt;
    }
    return outcome;
}

void PaymentPluginSettings::setScriptedOutcome(const std::string& plugin,
                                               const std::string& outcome)
{
    if (outcome.empty())
    {
        Settings::hostSettings()->removeValue(outcomeKey(plugin));
    }
    else
    {
        Settings::hostSettings()->setValue(outcomeKey(plugin), outcome);
    }
}

} // namespace host
