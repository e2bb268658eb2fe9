#ifndef SDK_CORE_VXPAYINFO_H
#define SDK_CORE_VXPAYINFO_H

#include <string>

// The order the host asked to pay, filled whole by the facade's payment entry (each payment
// overwrites every field) and read by the payment views. Main thread only.
class VXPayInfo
{
public:
    static VXPayInfo* getInstance();
    static void purge();

    void fill(const std::string& cpOrderId, const std::string& uid, const std::string& goodsName,
              const std::string& price, const std::string& gameName, const std::string& urlScheme);

    const std::string& cpOrderId() const { return m_cpOrderId; }
    const std::string& uid() const { return m_uid; }
    const std::string& goodsName() const { return m_goodsName; }
    // The price in fen (hundredths of a yuan) as a decimal text.
    const std::string& price() const { return m_price; }
    // The price read as an integer, as the payment views read it: leading digits, 0 for none.
    int priceValue() const;
    const std::string& gameName() const { return m_gameName; }
    // The application's URL scheme, for the payment plug-ins' return.
    const std::string& urlScheme() const { return m_urlScheme; }

private:
    VXPayInfo() = default;

    std::string m_cpOrderId;
    std::string m_uid;
    std::string m_goodsName;
    std::string m_price;
    std::string m_gameName;
    std::string m_urlScheme;
};

#endif
