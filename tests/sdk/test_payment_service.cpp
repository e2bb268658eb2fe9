// The loopback payment service, as the SDK's own requests meet it: each channel's order is
// signed into what its plug-in takes and kept in the order table; refusals carry their own
// status and text; card payments are taken against the card table, whose passwords it never
// keeps.
#include "loopback/AccountService.h"
#include "loopback/PaymentBook.h"
#include "sdk/support/SDKTestSupport.h"

#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXHttpTool.h"
#include "sdk/core/VXReply.h"

#include "host/crypto/MD5.h"
#include "host/plugins/PaymentOrderText.h"

#include <optional>

using loopback::AccountService;
using loopback::PaymentBook;

namespace {

// gtest builds a new fixture for each test, so the service, its order table and its serial numbers
// start afresh every time. Expectations such as out_trade_no VX000000000001 and serial 3 rest on
// that.
class PaymentService : public sdktest::SDKTest
{
protected:
    void SetUp() override
    {
        SDKTest::SetUp();
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a
        // service that did not start.
        ASSERT_TRUE(m_service.start());
        configure(m_service.baseURL(), m_service.baseURL(), m_service.baseURL(), false);
    }

    // "<status> <msg>" of the reply.
    std::string post(const std::string& path, const std::string& body)
    {
        // Empty means the callback has not run yet, which an empty string could not tell apart
        // from a blank answer.
        std::optional<std::string> answer;
        VXHttpTool::sendAsynchronousHttpRequestWithURL(
            m_service.baseURL() + path, body,
            [&](const host::NSHTTPURLResponse&, const std::string& data,
                const host::NSErrorPtr& error) {
                VXReply reply(data, error);
                answer = reply.status() + " " + reply.msg();
            });
        // EXPECT and not ASSERT, since gtest's ASSERT can't be used in a function that returns a
        // value. On a timeout the caller gets "no reply", which matches none of the expected
        // answers.
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return answer.value_or("no reply");
    }
    std::string sign(const char* path, const std::string& cpOrderId, int price,
                     const std::string& goods = "金币")
    {
        return post(path, VXCreateRequestData().createDataWithCpOrderIdAndUidAndPriceAndGoodsName(
                              cpOrderId, "U1", price, goods));
    }
    // The card type (0) and the order's price (600) are fixed, so a case varies only the card's
    // face value, number and password, and the order id.
    std::string payByCard(int cardPrice, const std::string& number, const std::string& password,
                          const std::string& cpOrderId = "O1")
    {
        return post(
            "/pay/sign/szf",
            VXCreateRequestData()
                .createDataWithCpOrderIdAndUidAndCardTypeAndPriceAndCardPriceAndCardNoAndCardPassword(
                    cpOrderId, "U1", 0, 600, cardPrice, number, password));
    }
    static std::string msgOf(const std::string& answer)
    {
        // Cuts at the first space only, so spaces inside the message survive: in "VXZFQM_000
        // partner=..." the space is at 10 and the text is taken from 11.
        return answer.substr(answer.find(' ') + 1);
    }

    AccountService m_service{sdktest::kAppId, sdktest::kAppKey};
};

TEST_F(PaymentService, EachChannelsOrderIsSignedIntoWhatItsPlugInTakes)
{
    const std::string alipay = sign("/pay/sign/alipay", "O1", 1999, "元宝礼包");
    // rfind with position 0 tries the start of the string alone, so 0 means "begins with". The
    // whole answer is printed if it does not.
    ASSERT_EQ(0u, alipay.rfind("VXZFQM_000 ", 0)) << alipay;
    const std::string order = msgOf(alipay);
    const auto fields = host::PaymentOrderText::fields(order);
    EXPECT_EQ("元宝礼包", fields.at("subject"));
    // The price is sent as a whole number of hundredths: 1999 becomes "19.99" here, whereas the
    // weixinpay text below carries its 5 unchanged.
    EXPECT_EQ("19.99", fields.at("total_fee"));
    EXPECT_EQ("VX000000000001", fields.at("out_trade_no"));
    const std::string unsignedPart = order.substr(0, order.find("&sign="));
    // The signature is recomputed as the MD5 of everything before "&sign=", then "||" and the app
    // key. A change in field order or content on either side breaks the match.
    EXPECT_EQ(host::MD5::hexDigest(unsignedPart + "||" + sdktest::kAppKey), fields.at("sign"));

    const std::string unionPay = msgOf(sign("/pay/sign/unionpay", "O2", 600));
    // The digits check below also passes for an empty string, so the length has to be checked too.
    EXPECT_EQ(21u, unionPay.size());
    EXPECT_EQ(std::string::npos, unionPay.find_first_not_of("0123456789")) << unionPay;

    const auto payData =
        host::PaymentOrderText::fields(msgOf(sign("/pay/sign/weixinpay", "O3", 5)));
    EXPECT_EQ("5", payData.at("mhtOrderAmt"));
    EXPECT_EQ("金币", payData.at("mhtOrderName"));
    EXPECT_EQ(sdktest::kAppId, payData.at("appId"));

    // Orders of all channels share one table in the order they were signed, so index 1 is the
    // unionpay order and index 2 the weixinpay one.
    const std::vector<PaymentBook::Order> orders = m_service.payments().orders();
    ASSERT_EQ(3u, orders.size());
    EXPECT_EQ(PaymentBook::Channel::kUnionPay, orders[1].channel);
    EXPECT_EQ("O2", orders[1].cpOrderId);
    EXPECT_EQ(600, orders[1].price);
    EXPECT_EQ(unionPay, orders[1].signedText);
    EXPECT_EQ(3, orders[2].serial);
}

TEST_F(PaymentService, GoodsNamesCannotBreakTheOrderTexts)
{
    const auto fields =
        host::PaymentOrderText::fields(msgOf(sign("/pay/sign/alipay", "O1", 100, "a&b=\"c\"")));
    // The ampersand, equals sign and quotes come back as their full-width forms. Left as they
    // were, they would read as the text's own separators and split the subject into false fields.
    EXPECT_EQ("a＆b＝＂c＂", fields.at("subject"));
    EXPECT_EQ("1.00", fields.at("total_fee"));
}

TEST_F(PaymentService, OrdersItCannotSignAreRefusedWithTheirOwnStatus)
{
    EXPECT_EQ("VXZFQM_001 订单号不能为空", sign("/pay/sign/alipay", "", 600));
    EXPECT_EQ("VXZFQM_002 订单金额有误", sign("/pay/sign/unionpay", "O1", 0));
    // With no orders listed, the service signs any order id, as the other tests rely on. One entry
    // is enough to have the unlisted O8 refused and O7 held to its price of 600.
    m_service.payments().addOrder("O7", 600);
    EXPECT_EQ("VXZFQM_003 订单不存在", sign("/pay/sign/weixinpay", "O8", 600))
        << "a table signs only its orders";
    EXPECT_EQ("VXZFQM_002 订单金额与订单不符", sign("/pay/sign/alipay", "O7", 599));
    EXPECT_EQ(0u, sign("/pay/sign/alipay", "O7", 600).rfind("VXZFQM_000 partner=", 0));
    // The one order is O7 signed at 600; the entry made by addOrder is not counted among the
    // signed orders.
    EXPECT_EQ(1u, m_service.payments().orders().size()) << "refusals are not orders";
}

TEST_F(PaymentService, ARequestWhoseSignDoesNotHoldIsNoOrder)
{
    std::string body = VXCreateRequestData().createDataWithCpOrderIdAndUidAndPriceAndGoodsName(
        "O1", "U1", 600, "金币");
    const size_t price = body.find("\"600\"");
    ASSERT_NE(std::string::npos, price);
    // The price changes after the body was signed, so the sign still belongs to 600. The search
    // includes the quotes, which makes the replaced piece five characters long.
    body.replace(price, 5, "\"1\"");
    EXPECT_EQ(std::string(AccountService::kRefused) + " wrong sign",
              post("/pay/sign/alipay", body));
    EXPECT_TRUE(m_service.payments().orders().empty());
}

TEST_F(PaymentService, CardsAreTakenAgainstTheCardTable)
{
    EXPECT_EQ("VXZFQM_000 充值卡订单已提交", payByCard(10, "any", "thing"))
        << "an empty table takes any card";
    // The face value is checked even while the card table is empty: 10 is taken above, 25 is not.
    EXPECT_EQ("VXZFQM_006 充值卡面额有误", payByCard(25, "any", "thing"));
    EXPECT_EQ("VXZFQM_001 订单号不能为空", payByCard(10, "any", "thing", ""));

    m_service.payments().addCard("1234567890", "pass|word", 50);
    EXPECT_EQ("VXZFQM_004 充值卡序列号或密码错误", payByCard(50, "0000000000", "pass|word"));
    // "pass" is the real password up to its bar. It must fail, or the password would be getting
    // cut at the separator.
    EXPECT_EQ("VXZFQM_004 充值卡序列号或密码错误", payByCard(50, "1234567890", "pass"));
    // 100 is compared with the 50 listed for this card, not with the order's price, which stays
    // 600 in the accepted payment below.
    EXPECT_EQ("VXZFQM_005 支付金额必须和卡面额一致", payByCard(100, "1234567890", "pass|word"));
    EXPECT_EQ("VXZFQM_000 充值卡订单已提交", payByCard(50, "1234567890", "pass|word"))
        << "a bar in the password";

    const std::vector<PaymentBook::Order> orders = m_service.payments().orders();
    // Only the first and the last payment were taken; the five refusals between them left no
    // order.
    ASSERT_EQ(2u, orders.size());
    EXPECT_EQ(PaymentBook::Channel::kCard, orders[1].channel);
    EXPECT_EQ("1234567890", orders[1].cardNo);
    EXPECT_EQ(50, orders[1].cardPrice);
    EXPECT_EQ(600, orders[1].price);
    EXPECT_EQ(std::string::npos, orders[1].signedText.find("pass")) << "the password is never kept";
}

} // namespace
