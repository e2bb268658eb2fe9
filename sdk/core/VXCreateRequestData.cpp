/*
 * Builds and signs the JSON request bodies. A public method lists its own values as ordered pairs;
 * most pass them to accountBody(), which puts head() before them and withTail() after, while the
 * init and payment methods assemble their lists themselves. body() then signs the first list
 * through signOf(), merges both lists into one object and serializes it. Reordering the signed
 * list therefore changes the signature, and moving a field between the lists changes what the
 * signature covers.
 */
#include "sdk/core/VXCreateRequestData.h"

#include "sdk/core/Des_Base64.h"
#include "sdk/core/VXDeviceTool.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "host/crypto/MD5.h"
#include "host/foundation/NSJSONSerialization.h"

namespace {
// The request kind every body names.
constexpr int kRequestType = 5;
}

VXCreateRequestData::VXCreateRequestData()
    : m_sdk(vxsdk::getInstance())
{}

VXCreateRequestData::Fields VXCreateRequestData::head() const
{
    // The type is stored as a number, not a text, which is why signOf() has a branch for integers.
    return {{"appId", m_sdk->appId()}, {"type", kRequestType}};
}

// These values land in signed lists, so their order is part of the sign text and must not change.
void VXCreateRequestData::appendDeviceValues(Fields& fields) const
{
    fields.push_back({"version", vxsdk::version()});
    fields.push_back({"ip", VXDeviceTool::IP()});
    fields.push_back({"mac", VXDeviceTool::IDFA()});
    fields.push_back({"imei", VXUserDefaultsTool::getLoginImei()});
}

VXCreateRequestData::Fields VXCreateRequestData::paymentTail() const
{
    // This list is passed as the unsigned one, so its order has no effect.
    return {{"type", kRequestType}, {"ext", m_sdk->ext()}, {"version", vxsdk::version()}};
}

VXCreateRequestData::Fields VXCreateRequestData::withTail(Fields fields) const
{
    // The extension text comes before the device values: a signed account list ends with ext,
    // version, ip, mac, imei.
    fields.push_back({"ext", m_sdk->ext()});
    appendDeviceValues(fields);
    return fields;
}

// With fields appId "7" and type 5 and the key "K", the hashed text is "appId=7&type=5||K".
std::string VXCreateRequestData::signOf(const Fields& signedFields) const
{
    std::string text;
    for (const Field& field : signedFields)
    {
        // Each pair adds at least its "=", so the text is empty only before the first pair, which
        // alone gets no "&".
        if (!text.empty())
        {
            text += '&';
        }
        // Whatever is not a text goes through asInt(), so a new field must be a text or fit an
        // int.
        text +=
            field.key + '=' +
            (field.value.isString() ? field.value.asString() : std::to_string(field.value.asInt()));
    }
    text += "||" + m_sdk->appKey();
    return host::MD5::hexDigest(text);
}

std::string VXCreateRequestData::body(const Fields& signedFields, const Fields& unsignedFields,
                                      Layout layout) const
{
    Json::Value object(Json::objectValue);
    // The unsigned list is written second and would overwrite a signed field of the same key,
    // leaving a body that no longer matches its sign. Keep the keys of the two lists distinct.
    for (const Fields* fields : {&signedFields, &unsignedFields})
    {
        for (const Field& field : *fields)
        {
            object[field.key] = field.value;
        }
    }
    // The sign is computed from the field list, not from the object, because the object does not
    // keep the order of the pairs.
    object["sign"] = signOf(signedFields);
    return host::NSJSONSerialization::dataWithJSONObject(
        object, layout == Layout::kCompact ? host::NSJSONSerialization::kWritingCompact
                                           : host::NSJSONSerialization::kWritingPrettyPrinted);
}

std::string VXCreateRequestData::accountBody(Fields fields) const
{
    // For createDataWithPhone() the signed order becomes appId, type, mobile, ext, version, ip,
    // mac, imei.
    Fields all = head();
    all.insert(all.end(), fields.begin(), fields.end());
    return body(withTail(all), {}, Layout::kPretty);
}

std::string VXCreateRequestData::createDataWithPackage(const std::string& packageName) const
{
    Fields fields = head();
    fields.push_back({"packageName", packageName});
    // Adds the device values directly rather than through withTail(), which would bring in the
    // extension text.
    appendDeviceValues(fields);
    return body(fields, {}, Layout::kCompact);
}

std::string VXCreateRequestData::createDataWithAccountAndPassword(const std::string& account,
                                                                  const std::string& password) const
{
    return accountBody({{"account", account}, {"password", password}});
}

std::string VXCreateRequestData::createDataWithAccountPrer() const
{
    // With no values of its own, the body is the common head and tail plus the sign.
    return accountBody({});
}

std::string VXCreateRequestData::createDataWithUidAndPasswordAndNewAccount(
    const std::string& uid, const std::string& password, const std::string& newAccount) const
{
    return accountBody({{"uid", uid}, {"password", password}, {"newAccount", newAccount}});
}

std::string VXCreateRequestData::createGuestLoginData() const
{
    // The empty password stays a field, so the sign text still contains "password=".
    return accountBody({{"password", ""}});
}

std::string VXCreateRequestData::createDataWithPhone(const std::string& phone) const
{
    return accountBody({{"mobile", phone}});
}

std::string VXCreateRequestData::createDataWithPhoneAndValidateCodeAndPassword(
    const std::string& phone, const std::string& validateCode, const std::string& password) const
{
    return accountBody({{"mobile", phone}, {"vcode", validateCode}, {"password", password}});
}

std::string VXCreateRequestData::createDataWithAccount(const std::string& account) const
{
    return accountBody({{"account", account}});
}

std::string VXCreateRequestData::createDataWithAccountAndType(const std::string& account,
                                                              int resetType) const
{
    // The number is turned into a text, so 1 appears in the body as "1" in quotes.
    return accountBody({{"account", account}, {"resetType", std::to_string(resetType)}});
}

std::string VXCreateRequestData::createDataWithAccountAndValidateCodeAndPassword(
    const std::string& account, const std::string& validateCode, const std::string& password) const
{
    return accountBody({{"account", account}, {"vcode", validateCode}, {"password", password}});
}

std::string VXCreateRequestData::createDataWithAccountAndRealNameAndCardNum(
    const std::string& account, const std::string& realName, const std::string& cardNum) const
{
    return accountBody(
        {{"account", account}, {"realName", realName}, {"cardType", "1"}, {"cardNum", cardNum}});
}

std::string VXCreateRequestData::createDataWithCpOrderIdAndUidAndPriceAndGoodsName(
    const std::string& cpOrderId, const std::string& uid, int price,
    const std::string& goodsName) const
{
    // The type is left to the unsigned tail here, unlike in account requests. A price of 600 is
    // signed as "price=600".
    const Fields signedFields = {{"appId", m_sdk->appId()},
                                 {"cpOrderId", cpOrderId},
                                 {"uid", uid},
                                 {"price", std::to_string(price)},
                                 {"goodsName", goodsName}};
    return body(signedFields, paymentTail(), Layout::kPretty);
}

std::string VXCreateRequestData::
    createDataWithCpOrderIdAndUidAndCardTypeAndPriceAndCardPriceAndCardNoAndCardPassword(
        const std::string& cpOrderId, const std::string& uid, int cardType, int price,
        int cardPrice, const std::string& cardNo, const std::string& cardPassword) const
{
    // The signature covers the enciphered card data as one value, so cardInfo must hold the same
    // cipher text in the sign and in the body; both come from this one list.
    const Fields signedFields = {
        {"appId", m_sdk->appId()},
        {"cpOrderId", cpOrderId},
        {"uid", uid},
        {"cardType", std::to_string(cardType)},
        {"cardInfo", cardInfoWithPrice(price, cardPrice, cardNo, cardPassword)}};
    return body(signedFields, paymentTail(), Layout::kPretty);
}

std::string
VXCreateRequestData::createDataWithPhoneAndValidateCode(const std::string& phone,
                                                        const std::string& validateCode) const
{
    return accountBody({{"mobile", phone}, {"vcode", validateCode}});
}

std::string
VXCreateRequestData::createDataWithAccountAndValidateCode(const std::string& account,
                                                          const std::string& validateCode) const
{
    return accountBody({{"account", account}, {"vcode", validateCode}});
}

std::string VXCreateRequestData::createDataWithPassword(const std::string& password) const
{
    // The mobile field is sent and signed as an empty text.
    return accountBody({{"password", password}, {"mobile", ""}});
}

std::string VXCreateRequestData::cardInfoWithPrice(int price, int cardPrice,
                                                   const std::string& cardNo,
                                                   const std::string& cardPassword) const
{
    // A price of 1000 fen paid with a 10 yuan card starts the text with "1000|10|".
    const std::string plain =
        std::to_string(price) + "|" + std::to_string(cardPrice) + "|" + cardNo + "|" + cardPassword;
    // Gives the empty text when enciphering fails, which includes an empty application key.
    return Des_Base64::base64StringFromText(plain, m_sdk->appKey());
}
