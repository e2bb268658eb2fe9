#ifndef SDK_CORE_VXCREATEREQUESTDATA_H
#define SDK_CORE_VXCREATEREQUESTDATA_H

#include <json/value.h>

#include <string>
#include <vector>

class vxsdk;

// The bodies of the SDK's requests. Each is a JSON object of the request's values plus its
// "sign": the lower-case hex MD5 of "key=value" pairs joined by "&" in the request's own order,
// followed by "||" and the application key (which never goes into a body). Values go into the
// sign text as they stand, unescaped; an absent value is the empty text in the sign and in the
// body. Every value is a JSON text except "type", the JSON number 5 ("5" in the sign).
//
// The values common to the requests (application id, extension text, version, en0 address,
// advertising identifier as "mac", device login id) are read afresh for every body. The init
// body is compact, the others pretty-printed; key order in a body means nothing. A view makes
// a new builder for each request.
class VXCreateRequestData
{
public:
    VXCreateRequestData();

    vxsdk* sdk() const { return m_sdk; }

    // "/init": no "ext".
    std::string createDataWithPackage(const std::string& packageName) const;
    // "/login/v3/nlogin".
    std::string createDataWithAccountAndPassword(const std::string& account,
                                                 const std::string& password) const;
    // "/register/v2/prer".
    std::string createDataWithAccountPrer() const;
    // "/register/v2/r" and "/register/v2/g".
    std::string createDataWithUidAndPasswordAndNewAccount(const std::string& uid,
                                                          const std::string& password,
                                                          const std::string& newAccount) const;
    // "/register/g": the password is always empty.
    std::string createGuestLoginData() const;
    // "/register/v2/rvcode", "/retrievePwd/v2/a", "/retrievePwd/v2/b".
    std::string createDataWithPhone(const std::string& phone) const;
    // "/register/v2/mr", "/retrievePwd/v2/c".
    std::string createDataWithPhoneAndValidateCodeAndPassword(const std::string& phone,
                                                              const std::string& validateCode,
                                                              const std::string& password) const;
    // "/retrievePwd/a".
    std::string createDataWithAccount(const std::string& account) const;
    // "/retrievePwd/b": 1 asks for an SMS code to the bound phone, 2 for a reset mail.
    std::string createDataWithAccountAndType(const std::string& account, int resetType) const;
    // "/retrievePwd/v2/d".
    std::string createDataWithAccountAndValidateCodeAndPassword(const std::string& account,
                                                                const std::string& validateCode,
                                                                const std::string& password) const;
    // "/realname/save": the identity document kind is always "1".
    std::string createDataWithAccountAndRealNameAndCardNum(const std::string& account,
                                                           const std::string& realName,
                                                           const std::string& cardNum) const;
    // "/pay/sign/alipay", "/pay/sign/unionpay", "/pay/sign/weixinpay": the sign covers only the
    // application id and the order; the price is in fen.
    std::string
    createDataWithCpOrderIdAndUidAndPriceAndGoodsName(const std::string& cpOrderId,
                                                      const std::string& uid, int price,
                                                      const std::string& goodsName) const;
    // "/pay/sign/szf": the card data travel enciphered under the application key as
    // "cardInfo" ("price|cardPrice|cardNo|cardPassword", price in fen, card value in yuan).
    std::string
    createDataWithCpOrderIdAndUidAndCardTypeAndPriceAndCardPriceAndCardNoAndCardPassword(
        const std::string& cpOrderId, const std::string& uid, int cardType, int price,
        int cardPrice, const std::string& cardNo, const std::string& cardPassword) const;

    // Builders no view sends.
    std::string createDataWithPhoneAndValidateCode(const std::string& phone,
                                                   const std::string& validateCode) const;
    std::string createDataWithAccountAndValidateCode(const std::string& account,
                                                     const std::string& validateCode) const;
    std::string createDataWithPassword(const std::string& password) const;

    // The cipher text of the card data.
    std::string cardInfoWithPrice(int price, int cardPrice, const std::string& cardNo,
                                  const std::string& cardPassword) const;

private:
    struct Field
    {
        std::string key;
        // A text, or the request type's number.
        Json::Value value;
    };
    using Fields = std::vector<Field>;
    enum class Layout {
        kCompact,
        kPretty
    };

    // appId and type, the head of every account request.
    Fields head() const;
    // version, ip, mac and imei: the device's part of every account request's tail.
    void appendDeviceValues(Fields& fields) const;
    // ext and the device values, the tail of every account request but the init one.
    Fields withTail(Fields fields) const;
    // type, ext and version: the payment bodies' values outside their sign.
    Fields paymentTail() const;
    std::string signOf(const Fields& signedFields) const;
    std::string body(const Fields& signedFields, const Fields& unsignedFields, Layout layout) const;
    std::string accountBody(Fields fields) const;

    vxsdk* m_sdk;
};

#endif
