/*
 * Turns a payment request into the text its channel expects, or into a refusal with a status and a
 * message. answer() maps the path to a channel and sends card payments to takeCard() and the rest
 * to signOrder(); both test the order with orderRefusal() and append it to m_orders once accepted.
 * An order's serial comes from the size of that list, so checking, numbering and appending happen
 * under one hold of m_mutex. A refused order is not stored and uses up no serial.
 */
#include "loopback/PaymentBook.h"

#include "host/crypto/MD5.h"
#include "host/foundation/NSString.h"
#include "host/plugins/PaymentOrderText.h"

#include <algorithm>
#include <cstdio>

namespace loopback {

namespace {

// The merchant the sample's Alipay orders are paid to.
constexpr const char* kAlipayPartner = "2088000000000001";
constexpr const char* kAlipaySeller = "pay@sample.example";
constexpr const char* kAlipayNotifyURL = "http://127.0.0.1/pay/notify/alipay";

// A whole number of at most nine digits, else -1 (the protocol's checks let only digits by).
int wholeNumber(const std::string& text)
{
    // Nine digits stop at 999999999, which fits an int, so std::stoi cannot throw. A sign or a
    // space is refused like a letter, while "0" comes back as 0 for the caller to judge.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
    {
        return -1;
    }
    return std::stoi(text);
}

std::string textOf(const Json::Value& body, const char* key)
{
    // A member of another type counts as absent: a price sent as the JSON number 600 gives "",
    // which wholeNumber() turns into -1 and orderRefusal() refuses.
    return body.isObject() && body[key].isString() ? body[key].asString() : "";
}

// A value inside the order texts may not end its pair or its quotes.
std::string orderValue(const std::string& text)
{
    // Full-width forms replace the three delimiters and keep the name readable: A&B=1 becomes
    // A＆B＝1.
    std::string value = host::NSString::stringByReplacingOccurrencesOfString(text, "&", "＆");
    value = host::NSString::stringByReplacingOccurrencesOfString(value, "\"", "＂");
    return host::NSString::stringByReplacingOccurrencesOfString(value, "=", "＝");
}

} // namespace

const std::vector<int>& PaymentBook::faceValues()
{
    static const std::vector<int> s_values = {10, 20, 30, 50, 100, 300};
    return s_values;
}

PaymentBook::Channel PaymentBook::channelOfPath(const std::string& path)
{
    if (path == "/pay/sign/unionpay")
    {
        return Channel::kUnionPay;
    }
    if (path == "/pay/sign/weixinpay")
    {
        return Channel::kWeixin;
    }
    if (path == "/pay/sign/szf")
    {
        return Channel::kCard;
    }
    // Any unmatched path counts as Alipay, so only isPaymentPath() can tell a foreign path apart.
    return Channel::kAlipay;
}

bool PaymentBook::isPaymentPath(const std::string& path)
{
    return path == "/pay/sign/alipay" || path == "/pay/sign/unionpay" ||
           path == "/pay/sign/weixinpay" || path == "/pay/sign/szf";
}

PaymentBook::PaymentBook(std::string appId, std::string appKey)
    : m_appId(std::move(appId))
    , m_appKey(std::move(appKey))
{}

void PaymentBook::addOrder(const std::string& cpOrderId, int price)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adding an id again replaces its price.
    m_prices[cpOrderId] = price;
}

void PaymentBook::addCard(const std::string& number, const std::string& password, int faceValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cards[number] = Card{password, faceValue};
}

std::vector<PaymentBook::Order> PaymentBook::orders() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_orders;
}

PaymentBook::Answer PaymentBook::answer(const std::string& path, const Json::Value& body,
                                        const std::string& cardInfo)
{
    const Channel channel = channelOfPath(path);
    return channel == Channel::kCard ? takeCard(body, cardInfo) : signOrder(channel, body);
}

std::string PaymentBook::signOf(const std::string& text) const
{
    return host::MD5::hexDigest(text + "||" + m_appKey);
}

std::string PaymentBook::tradeNumber(int serial)
{
    char text[32];
    // Serial 7 gives VX000000000007. An int has at most ten digits, so a positive serial always
    // makes 14 characters.
    std::snprintf(text, sizeof(text), "VX%012d", serial);
    return text;
}

std::string PaymentBook::alipayOrderString(int serial, const std::string& goodsName,
                                           int price) const
{
    const std::string goods = orderValue(goodsName);
    const std::string order = std::string("partner=\"") + kAlipayPartner + "\"&seller_id=\"" +
                              kAlipaySeller + "\"&out_trade_no=\"" + tradeNumber(serial) +
                              "\"&subject=\"" + goods + "\"&body=\"" + goods + "\"&total_fee=\"" +
                              host::PaymentOrderText::yuanOfFen(std::to_string(price)) +
                              "\"&notify_url=\"" + kAlipayNotifyURL +
                              "\"&service=\"mobile.securitypay.pay\"&payment_type=\"1\"&_input_"
                              "charset=\"utf-8\"&it_b_pay=\"30m\"";
    // The signature covers the text before "&sign=", so a new field has to be added to the order
    // above, not here; sign and sign_type stay outside it.
    return order + "&sign=\"" + signOf(order) + "\"&sign_type=\"MD5\"";
}

std::string PaymentBook::unionPayTransactionNumber(int serial)
{
    char text[32];
    // A positive serial always makes 21 characters: 7 gives "10", eighteen zeros and a 7.
    std::snprintf(text, sizeof(text), "10%019d", serial);
    return text;
}

std::string PaymentBook::ipaynowPayData(int serial, const std::string& goodsName, int price) const
{
    const std::string goods = orderValue(goodsName);
    // The amount goes out in fen as it stands, while the Alipay text converts it to yuan.
    // mhtSignType is added after signing and so is not covered by the signature.
    const std::string data =
        "appId=" + m_appId + "&mhtOrderNo=" + tradeNumber(serial) + "&mhtOrderName=" + goods +
        "&mhtOrderType=01&mhtCurrencyType=156&mhtOrderAmt=" + std::to_string(price) +
        "&mhtOrderDetail=" + goods + "&mhtCharset=UTF-8&payChannelType=13";
    return data + "&mhtSignType=MD5&mhtSignature=" + signOf(data);
}

// An empty status in the result means accepted. With only order A at 600 in the table, A at 500 is
// a bad price and B is unknown; with an empty table any positive price passes. The test against
// zero also catches the -1 from wholeNumber().
PaymentBook::Answer PaymentBook::orderRefusal(const Order& order) const
{
    if (order.cpOrderId.empty())
    {
        return {kNoOrderId, "订单号不能为空"};
    }
    if (order.price <= 0)
    {
        return {kBadPrice, "订单金额有误"};
    }
    if (!m_prices.empty())
    {
        auto known = m_prices.find(order.cpOrderId);
        if (known == m_prices.end())
        {
            return {kUnknownOrder, "订单不存在"};
        }
        if (known->second != order.price)
        {
            return {kBadPrice, "订单金额与订单不符"};
        }
    }
    return {};
}

PaymentBook::Answer PaymentBook::signOrder(Channel channel, const Json::Value& body)
{
    Order order;
    order.channel = channel;
    order.cpOrderId = textOf(body, "cpOrderId");
    order.uid = textOf(body, "uid");
    order.goodsName = textOf(body, "goodsName");
    order.price = wholeNumber(textOf(body, "price"));
    std::lock_guard<std::mutex> lock(m_mutex);
    const Answer refusal = orderRefusal(order);
    if (!refusal.status.empty())
    {
        return refusal;
    }
    // Nothing removes orders, so serials run 1, 2, 3 without gaps across all channels, cards
    // included.
    order.serial = (int)m_orders.size() + 1;
    // answer() sends cards to takeCard(), so the last branch is left to Weixin.
    order.signedText = channel == Channel::kAlipay
                           ? alipayOrderString(order.serial, order.goodsName, order.price)
                       : channel == Channel::kUnionPay
                           ? unionPayTransactionNumber(order.serial)
                           : ipaynowPayData(order.serial, order.goodsName, order.price);
    m_orders.push_back(order);
    return {kSigned, order.signedText};
}

PaymentBook::Answer PaymentBook::takeCard(const Json::Value& body, const std::string& cardInfo)
{
    // "price|cardPrice|cardNo|cardPassword": the password is the rest, bars and all
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts off exactly three fields: "600|10|123|a|b" gives 600, 10 and 123 and leaves a|b as the
    // password. Fewer than three bars means a refusal.
    for (int i = 0; i < 3; ++i)
    {
        const size_t bar = cardInfo.find('|', start);
        if (bar == std::string::npos)
        {
            return {kBadCardData, "充值卡信息有误"};
        }
        parts.push_back(cardInfo.substr(start, bar - start));
        start = bar + 1;
    }
    const std::string password = cardInfo.substr(start);

    Order order;
    order.channel = Channel::kCard;
    order.cpOrderId = textOf(body, "cpOrderId");
    order.uid = textOf(body, "uid");
    order.price = wholeNumber(parts[0]);
    order.cardPrice = wholeNumber(parts[1]);
    order.cardNo = parts[2];
    const std::vector<int>& values = faceValues();
    std::lock_guard<std::mutex> lock(m_mutex);
    // The order is judged before the card's details, so when both are bad the order's status is
    // the one returned.
    const Answer refusal = orderRefusal(order);
    if (!refusal.status.empty())
    {
        return refusal;
    }
    if (std::find(values.begin(), values.end(), order.cardPrice) == values.end())
    {
        return {kBadCardData, "充值卡面额有误"};
    }
    if (order.cardNo.empty() || password.empty())
    {
        return {kBadCardData, "充值卡信息不完整"};
    }
    if (!m_cards.empty())
    {
        auto card = m_cards.find(order.cardNo);
        // A wrong password gets the same answer as an unknown number, so the reply does not tell
        // which of them failed.
        if (card == m_cards.end() || card->second.password != password)
        {
            return {kUnknownCard, "充值卡序列号或密码错误"};
        }
        if (card->second.faceValue != order.cardPrice)
        {
            return {kWrongFaceValue, "支付金额必须和卡面额一致"};
        }
    }
    order.serial = (int)m_orders.size() + 1;
    order.signedText = "充值卡订单已提交";
    m_orders.push_back(order);
    return {kSigned, order.signedText};
}

} // namespace loopback
