#ifndef HOST_PLUGINS_PAYMENTORDERTEXT_H
#define HOST_PLUGINS_PAYMENTORDERTEXT_H

#include <map>
#include <string>

namespace host {

// What a plug-in reads of the signed order text the payment service hands it: "key=value"
// pairs joined by "&", a value maybe in double quotes (an Alipay order string) or not (an
// Ipaynow pay data text). Only the plug-ins' sandboxes read it, to show what would be paid;
// a text of another form gives no fields, and the sandbox then shows the text as it is.
class PaymentOrderText
{
public:
    static std::map<std::string, std::string> fields(const std::string& text);
    // An amount in fen as yuan with two decimals ("1999" is "19.99"); the text itself when it
    // is no whole number.
    static std::string yuanOfFen(const std::string& fen);
    // At most `limit` characters of a long text, the rest as "…".
    static std::string shortened(const std::string& text, size_t limit);
};

} // namespace host

#endif
