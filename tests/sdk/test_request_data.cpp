// Request bodies and signs: the digests of independent vectors, and every builder's body as
// the loopback service checks it (key set, value types, sign recomputed from the key order).
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/vxsdk.h"
#include "sdk/support/SDKTestSupport.h"

#include "host/crypto/MD5.h"
#include "host/device/NetworkInterfaces.h"
#include "host/device/UIDevice.h"

#include <functional>

using loopback::AccountService;
using sdktest::jsonOf;

namespace {

// Builds request bodies with VXCreateRequestData and compares their JSON and MD5 sign with
// written-out digests, with sign texts hashed on the spot and with the verdict of an
// AccountService object. The bodies are handed to that object as strings, so nothing here travels
// over a connection. SetUp configures the SDK, and a test that needs an exact digest then calls
// useVectorDevice before it builds a body, because the address and device identifiers are part of
// most sign texts. The order bodies are the exception: they are signed over the order's own
// fields.
class RequestData : public sdktest::SDKTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values configured after it are the ones in force when
        // a test begins.
        SDKTest::SetUp();
        // Bodies are built and inspected in the process, and no expected value in these tests
        // contains one of these addresses.
        configure("http://127.0.0.1:1", "http://127.0.0.1:2", "http://127.0.0.1:3", true);
    }

    // The values of the vectors: no en0 address, no advertising identifier, imei "IMEI-1".
    void useVectorDevice()
    {
        // A blanked value still takes part in the sign: its key stays with nothing after the
        // equals sign, so the text reads ip=&mac=&imei=IMEI-1.
        host::NetworkInterfaces::setAddressForInterface("en0", "");
        host::UIDevice::currentDevice()->setAdvertisingIdentifier("");
        VXLoginInfo::getInstance()->setImei("IMEI-1");
    }

    // The service recomputes signs with this id and key, so they have to agree with what the
    // builders sign with, or check would refuse correct bodies.
    AccountService m_service{sdktest::kAppId, sdktest::kAppKey};
};

TEST_F(RequestData, SignsMatchTheIndependentVectors)
{
    useVectorDevice();
    VXCreateRequestData builder;
    // The bodies are built while this table is being initialised, so useVectorDevice has to come
    // before it. Moving that call below the table would sign the fixture's usual device values and
    // miss the digests.
    const struct
    {
        const char* what;
        std::string body;
        // Written out by hand in the builder's key order: key=value pairs joined by &, then || and
        // the closing key. The order matters, since the same pairs in another order give another
        // digest.
        const char* signText;
        const char* digest;
    } cases[] = {
        {"guest login", builder.createGuestLoginData(),
         "appId=1001&type=5&password=&ext=ch1|sub1&version=2.2.2&ip=&mac=&imei=IMEI-1||12345678",
         "58e5ffb36ddfd013799ef75192d9c50d"},
        {"account login", builder.createDataWithAccountAndPassword("tester", "pass123"),
         "appId=1001&type=5&account=tester&password=pass123&ext=ch1|sub1&version=2.2.2&ip=&mac=&"
         "imei=IMEI-1||12345678",
         "fb5b0b324167976ec205a0819bdf6bcd"},
        {"order",
         builder.createDataWithCpOrderIdAndUidAndPriceAndGoodsName("ORD1", "U1", 600, "gold"),
         "appId=1001&cpOrderId=ORD1&uid=U1&price=600&goodsName=gold||12345678",
         "b0f6a5f67427ff9534792d14f700ae70"},
    };
    for (const auto& c : cases)
    {
        // Checks the table before the builder: a failure here points to the sign text or the MD5
        // helper, while a failure of the next expectation alone points to the builder.
        EXPECT_EQ(c.digest, host::MD5::hexDigest(c.signText))
            << c.what << ": the worked-out sign text";
        EXPECT_EQ(c.digest, jsonOf(c.body)["sign"].asString()) << c.what;
    }
}

TEST_F(RequestData, CardDataAreEncipheredUnderTheApplicationKey)
{
    VXCreateRequestData builder;
    // The clear text is the four values joined by |, 25 characters here. Padded to whole cipher
    // blocks it becomes 32 bytes, which base64 writes as 44 characters.
    EXPECT_EQ("22oQJ5saPsyW0AKIeNWMiZkwswzxQFy2zxGBbtd4KGw=",
              builder.cardInfoWithPrice(1000, 10, "1234567890", "abcdef"));
    // ECB without an initialisation vector: the same data always give the same text.
    EXPECT_EQ(builder.cardInfoWithPrice(1000, 10, "1234567890", "abcdef"),
              builder.cardInfoWithPrice(1000, 10, "1234567890", "abcdef"));

    // The card type goes between the user and the price; the four arguments after it are the ones
    // cardInfoWithPrice takes, in the same order, so the body must hold the same cipher text as
    // above.
    const Json::Value body = jsonOf(
        builder
            .createDataWithCpOrderIdAndUidAndCardTypeAndPriceAndCardPriceAndCardNoAndCardPassword(
                "ORD1", "U1", 2, 1000, 10, "1234567890", "abcdef"));
    EXPECT_EQ("22oQJ5saPsyW0AKIeNWMiZkwswzxQFy2zxGBbtd4KGw=", body["cardInfo"].asString());
    // The service deciphers the field with its own key, which shows that the receiving side gets
    // the four values back in order and not just a text that matches a constant.
    EXPECT_EQ("1000|10|1234567890|abcdef", m_service.cardInfoInClear(body));
    // The card type travels as a field of its own outside the cipher text. asString would also
    // turn a JSON number into text, so this checks the value and not its type.
    EXPECT_EQ("2", body["cardType"].asString());
}

// Every path with a body its builder makes; the service must accept each.
std::vector<std::pair<std::string, std::function<std::string(const VXCreateRequestData&)>>>
everyRequest()
{
    using B = const VXCreateRequestData&;
    // Nothing is built here: each entry holds a callable that the test below runs, so the bodies
    // take the settings in force at that moment. A path added to the service needs an entry in
    // this list, or the comparison of paths fails.
    return {
        {"/init", [](B b) { return b.createDataWithPackage("org.gameclient.sample"); }},
        {"/login/v3/nlogin",
         [](B b) { return b.createDataWithAccountAndPassword("tester", "pass123"); }},
        {"/register/v2/prer", [](B b) { return b.createDataWithAccountPrer(); }},
        {"/register/v2/r",
         [](B b) {
             return b.createDataWithUidAndPasswordAndNewAccount("U100", "pw1234", "vx100");
         }},
        {"/register/v2/g",
         [](B b) {
             // Same builder and arguments as for /register/v2/r, yet listed separately because the
             // paths are compared one for one.
             return b.createDataWithUidAndPasswordAndNewAccount("U100", "pw1234", "vx100");
         }},
        {"/register/g", [](B b) { return b.createGuestLoginData(); }},
        {"/register/v2/rvcode", [](B b) { return b.createDataWithPhone("13800000000"); }},
        {"/retrievePwd/v2/a", [](B b) { return b.createDataWithPhone("13800000000"); }},
        {"/retrievePwd/v2/b", [](B b) { return b.createDataWithPhone("13800000000"); }},
        {"/register/v2/mr",
         [](B b) {
             return b.createDataWithPhoneAndValidateCodeAndPassword("13800000000", "1234",
                                                                    "pw1234");
         }},
        {"/retrievePwd/v2/c",
         [](B b) {
             return b.createDataWithPhoneAndValidateCodeAndPassword("13800000000", "1234",
                                                                    "pw1234");
         }},
        {"/retrievePwd/a", [](B b) { return b.createDataWithAccount("tester"); }},
        {"/retrievePwd/b", [](B b) { return b.createDataWithAccountAndType("tester", 1); }},
        {"/retrievePwd/v2/d",
         [](B b) {
             return b.createDataWithAccountAndValidateCodeAndPassword("tester", "1234", "pw1234");
         }},
        {"/realname/save",
         [](B b) {
             // A name outside ASCII shows that the sign the service recomputes from the parsed
             // JSON agrees with the one the builder made before writing it.
             return b.createDataWithAccountAndRealNameAndCardNum("tester", "张三",
                                                                 "110101199003070000");
         }},
        {"/pay/sign/alipay",
         [](B b) {
             return b.createDataWithCpOrderIdAndUidAndPriceAndGoodsName("O1", "U1", 600, "金币");
         }},
        {"/pay/sign/unionpay",
         [](B b) {
             return b.createDataWithCpOrderIdAndUidAndPriceAndGoodsName("O1", "U1", 600, "g");
         }},
        {"/pay/sign/weixinpay",
         [](B b) {
             return b.createDataWithCpOrderIdAndUidAndPriceAndGoodsName("O1", "U1", 1, "g");
         }},
        {"/pay/sign/szf",
         [](B b) {
             // The card order is the longest of the pay bodies: price and card price are separate
             // numbers, 600 and 10 here, and swapping them would still compile.
             return b
                 .createDataWithCpOrderIdAndUidAndCardTypeAndPriceAndCardPriceAndCardNoAndCardPassword(
                     "O1", "U1", 1, 600, 10, "1234567890", "abcdef");
         }},
    };
}

TEST_F(RequestData, EveryBuilderWritesTheBodyTheServiceExpects)
{
    VXCreateRequestData builder;
    std::vector<std::string> covered;
    for (const auto& request : everyRequest())
    {
        const std::string body = request.second(builder);
        // check answers with a text that is empty when the body is accepted; otherwise the text
        // says what was wrong and appears in the failure together with the path and the body.
        EXPECT_EQ("", m_service.check(request.first, body)) << request.first << "\n" << body;
        covered.push_back(request.first);
    }
    // Vectors are compared element by element, so the paths, listed above by purpose, have to be
    // put in ascending order first. A path listed twice would make the vectors differ as well.
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(AccountService::paths(), covered) << "a path of the service has no builder here";
}

TEST_F(RequestData, TheDeviceValuesGoIntoSignAndBody)
{
    // useVectorDevice is left out on purpose: this test is about the values the fixture gives the
    // device.
    const Json::Value body =
        jsonOf(VXCreateRequestData().createDataWithAccountAndPassword("tester", "pass123"));
    EXPECT_EQ("192.168.1.20", body["ip"].asString());
    // The mac field carries the advertising identifier and not a hardware address, and imei
    // carries the vendor identifier.
    EXPECT_EQ("IDFA-0001", body["mac"].asString());
    EXPECT_EQ("VENDOR-0001", body["imei"].asString());
    EXPECT_EQ("2.2.2", body["version"].asString());
    EXPECT_EQ("ch1|sub1", body["ext"].asString());
    // Compared as a Json::Value so that the type counts along with the number: the text "5" would
    // not be equal to the number 5.
    EXPECT_EQ(Json::Value(5), body["type"]);
    EXPECT_TRUE(body["type"].isInt());
}

TEST_F(RequestData, AbsentValuesAreEmptyTextsInSignAndBody)
{
    useVectorDevice();
    // The extension is not a device value, so useVectorDevice leaves it alone and it has to be
    // emptied separately.
    vxsdk::getInstance()->setExt("");
    const std::string body = VXCreateRequestData().createDataWithAccountAndPassword("tester", "");
    const Json::Value json = jsonOf(body);
    for (const char* key : {"ext", "ip", "mac", "password"})
    {
        // Needed beside the next check: a missing key reads as a null value, and asString turns
        // null into an empty text too. Only isString tells an empty text from an absent one.
        EXPECT_TRUE(json[key].isString()) << key;
        EXPECT_EQ("", json[key].asString()) << key;
    }
    // "(null)" is what Foundation's string formatting writes for a nil object; it must not get
    // into a body in place of an empty text.
    EXPECT_EQ(std::string::npos, body.find("(null)"));
    EXPECT_EQ(
        host::MD5::hexDigest(
            "appId=1001&type=5&account=tester&password=&ext=&version=2.2.2&ip=&mac=&imei=IMEI-1"
            "||12345678"),
        json["sign"].asString());
}

TEST_F(RequestData, ValuesGoIntoTheSignUnescaped)
{
    useVectorDevice();
    // The values contain the sign text's own separators &, = and |, besides characters outside
    // ASCII, so escaping any of them before hashing would change the digest.
    const std::string body =
        VXCreateRequestData().createDataWithAccountAndPassword("玩家&1", "p=q|r");
    EXPECT_EQ("", m_service.check("/login/v3/nlogin", body));
    EXPECT_EQ(
        host::MD5::hexDigest(
            "appId=1001&type=5&account=玩家&1&password=p=q|r&ext=ch1|sub1&version=2.2.2&ip=&mac="
            "&imei=IMEI-1||12345678"),
        jsonOf(body)["sign"].asString());
}

TEST_F(RequestData, TheInitBodyIsCompactAndTheOthersPrettyPrinted)
{
    VXCreateRequestData builder;
    // The init body is asked of the vxsdk instance, while the login body below comes from the
    // builder.
    const std::string init = vxsdk::getInstance()->createDataWithPackage("org.gameclient.sample");
    // Looks for a blank or a line break anywhere in the body, which works as a test of compactness
    // because the values in it contain neither.
    EXPECT_EQ(std::string::npos, init.find_first_of(" \n")) << init;
    EXPECT_FALSE(jsonOf(init).isMember("ext"));
    const std::string login = builder.createDataWithAccountAndPassword("tester", "pass123");
    EXPECT_NE(std::string::npos, login.find('\n')) << login;
}

TEST_F(RequestData, TheOrderSignLeavesOutTypeExtensionAndVersion)
{
    useVectorDevice();
    const Json::Value body =
        jsonOf(VXCreateRequestData().createDataWithCpOrderIdAndUidAndPriceAndGoodsName(
            "ORD1", "U1", 600, "gold"));
    EXPECT_EQ("b0f6a5f67427ff9534792d14f700ae70", body["sign"].asString());
    // As with the card type, asString accepts a number or a text, so this settles the amount and
    // not the JSON type.
    EXPECT_EQ("600", body["price"].asString());
    for (const char* key : {"ip", "mac", "imei"})
    {
        EXPECT_FALSE(body.isMember(key)) << key;
    }
    // These three are sent but not signed: the digest above covers appId, cpOrderId, uid, price
    // and goodsName, so another extension or version would leave the sign as it is.
    for (const char* key : {"type", "ext", "version"})
    {
        EXPECT_TRUE(body.isMember(key)) << key;
    }
}

TEST_F(RequestData, TheBuildersNoViewSendsSignTheirOwnKeys)
{
    useVectorDevice();
    VXCreateRequestData builder;
    // The part these three sign texts share. It begins with & so that it can follow the last pair
    // of the builder's own keys directly.
    const std::string tail = "&ext=ch1|sub1&version=2.2.2&ip=&mac=&imei=IMEI-1||12345678";
    EXPECT_EQ(host::MD5::hexDigest("appId=1001&type=5&mobile=138&vcode=1234" + tail),
              jsonOf(builder.createDataWithPhoneAndValidateCode("138", "1234"))["sign"].asString());
    EXPECT_EQ(host::MD5::hexDigest("appId=1001&type=5&account=a&vcode=1234" + tail),
              jsonOf(builder.createDataWithAccountAndValidateCode("a", "1234"))["sign"].asString());
    // The password comes before the phone number here, and the number, which this builder does not
    // take, is still signed as an empty mobile.
    EXPECT_EQ(host::MD5::hexDigest("appId=1001&type=5&password=pw&mobile=" + tail),
              jsonOf(builder.createDataWithPassword("pw"))["sign"].asString());
}

} // namespace
