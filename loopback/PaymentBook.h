#ifndef LOOPBACK_PAYMENTBOOK_H
#define LOOPBACK_PAYMENTBOOK_H

#include <json/value.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {

// The payment service's side of the loopback service: what it answers to a sound request on
// a payment path. An order to sign (Alipay, UnionPay, WeChat through Ipaynow) is signed into
// what that channel's plug-in takes (an Alipay order string, a UnionPay transaction number,
// Ipaynow pay data), handed back as "msg" with "VXZFQM_000" and kept in the order table; a
// card payment is taken against the card table. Like the account book, each table checks
// only once it holds something: with orders in it, only a known order at its own price is
// signed; with cards in it, only a known card with its password and face value is taken.
// A refusal has its own "VXZFQM_" status and a text to show. Thread-safe.
class PaymentBook
{
public:
    // Answers of the payment paths.
    static constexpr const char* kSigned = "VXZFQM_000";
    static constexpr const char* kNoOrderId = "VXZFQM_001";
    static constexpr const char* kBadPrice = "VXZFQM_002";
    static constexpr const char* kUnknownOrder = "VXZFQM_003";
    static constexpr const char* kUnknownCard = "VXZFQM_004";
    static constexpr const char* kWrongFaceValue = "VXZFQM_005";
    static constexpr const char* kBadCardData = "VXZFQM_006";

    // The face values of the cards the service takes, in yuan.
    static const std::vector<int>& faceValues();

    enum class Channel {
        kAlipay,
        kUnionPay,
        kWeixin,
        kCard
    };
    static Channel channelOfPath(const std::string& path);
    static bool isPaymentPath(const std::string& path);

    struct Answer
    {
        std::string status;
        std::string msg;
    };

    // An order the service signed or a card payment it took.
    struct Order
    {
        int serial = 0;
        Channel channel = Channel::kAlipay;
        std::string cpOrderId;
        std::string uid;
        int price = 0;          // fen
        std::string goodsName;  // not sent with card payments
        std::string signedText; // what went back as "msg"
        std::string cardNo;     // card payments only; the password is never kept
        int cardPrice = 0;      // yuan, card payments only
    };

    PaymentBook(std::string appId, std::string appKey);

    void addOrder(const std::string& cpOrderId, int price);
    void addCard(const std::string& number, const std::string& password, int faceValue);

    // The answer to a request the protocol checks passed; `cardInfo` is a card payment's
    // card data in clear ("price|cardPrice|cardNo|cardPassword").
    Answer answer(const std::string& path, const Json::Value& body, const std::string& cardInfo);

    std::vector<Order> orders() const;

    // The channels' signed texts, as the plug-ins read them.
    std::string alipayOrderString(int serial, const std::string& goodsName, int price) const;
    static std::string unionPayTransactionNumber(int serial);
    std::string ipaynowPayData(int serial, const std::string& goodsName, int price) const;

private:
    Answer signOrder(Channel channel, const Json::Value& body);
    Answer takeCard(const Json::Value& body, const std::string& cardInfo);
    // Why an order with a missing id or a price that is not its own is refused, else no
    // status; with m_mutex held.
    Answer orderRefusal(const Order& order) const;
    std::string signOf(const std::string& text) const;
    static std::string tradeNumber(int serial);

    std::string m_appId;
    std::string m_appKey;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_prices;
    struct Card
    {
        std::string password;
        int faceValue = 0;
    };
    std::map<std::string, Card> m_cards;
    std::vector<Order> m_orders;
};

} // namespace loopback

#endif
