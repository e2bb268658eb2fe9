/*
 * Carries out what the scripts ask of the device (open a link, pay, log in, share a text) and
 * answers their questions about the device and the login. Requests enter as a numeric code with up
 * to two texts, and the dispatcher passes the texts to the handler that knows their form. The two
 * queries return one text each, a line of key:value fields or a JSON object. Null input texts are
 * turned into empty ones or make the handler return early.
 */
#include "app/PlatformBridgeIOS.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "CCCommon.h"
#include "CCEGLView.h"
#include "config/Constants.h"
#include "services/PlatformInvoke.h"
#include "services/Persistent.h"
#include "host/device/UIDevice.h"
#include "host/device/UIPasteboard.h"
#include "host/device/URLOpener.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSString.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/Reachability.h"
#include "host/ui/UIApplication.h"
#include "sdk/core/vxsdk.h"

USING_NS_CC;

namespace QZRM {

namespace {

const char* const kBundleNameKey = "CFBundleName";

// What a log line of the login information may not show.
const char* const kSecretMembers[] = {"sid", "password"};

// Building a std::string from a null pointer is undefined, so null becomes an empty text before it
// gets that far.
std::string textOrEmpty(const char* text)
{
    return text ? text : "";
}

// Versions as the game's servers read them: "1.0.2" as "102".
std::string withoutDots(const std::string& version)
{
    return host::NSString::stringByReplacingOccurrencesOfString(version, ".", "");
}

} // namespace

// Built on the first call and kept until the program exits; callers must not delete it.
PlatformBridgeIOS* PlatformBridgeIOS::shared()
{
    static PlatformBridgeIOS s_bridge;
    return &s_bridge;
}

// What text and data mean depends on the code: the item list for a payment, type and content for a
// share, nothing for a login. An unknown code is ignored.
void PlatformBridgeIOS::invoke(int code, const char* text, const char* data)
{
    switch (code)
    {
    case PlatformInvoke::kOpenURL:
        openURL(text);
        break;
    case PlatformInvoke::kPay:
        payWithInfo(text);
        break;
    case PlatformInvoke::kLogin:
        enterVXPlatform();
        break;
    case PlatformInvoke::kShare:
        shareWithFriend(text, data);
        break;
    default:
        break;
    }
}

void PlatformBridgeIOS::openURL(const char* url)
{
    // through the application, as every opened link goes, so it leaves its "openURL" line;
    // a text that is no URL is refused there
    if (url)
    {
        host::UIApplication::sharedApplication()->openURL(url);
    }
}

void PlatformBridgeIOS::payWithInfo(const char* payInfo)
{
    CCLog("payInfo=%s", textOrEmpty(payInfo).c_str());
    const std::vector<std::string> items =
        host::NSString::componentsSeparatedByString(textOrEmpty(payInfo), ";");
    // "A1;U7;Gold;6" splits into four items and goes on to the SDK; "A1;U7;Gold" gives three and
    // is dropped here, as items[3] would be out of range. Items past the fourth are ignored.
    if (items.size() < (size_t)kPayItemCount)
    {
        CCLog("payInfo has %d of the %d items order id;user id;goods name;price: no payment",
              (int)items.size(), kPayItemCount);
        return;
    }
    host::NSBundle* bundle = host::NSBundle::mainBundle();
    const std::string gameName = bundle->objectForInfoDictionaryKey(kBundleNameKey);
    const std::string scheme = bundle->bundleIdentifier();
    CCLog("payno=%s,loginUID=%s,goodsName=%s,money=%s,packageName=%s,scheme=%s", items[0].c_str(),
          items[1].c_str(), items[2].c_str(), items[3].c_str(), gameName.c_str(), scheme.c_str());
    vxsdk::getInstance()->payWithCpOrderId(items[0], items[1], items[2], items[3], gameName,
                                           scheme);
}

void PlatformBridgeIOS::enterVXPlatform()
{
    CCLog("%s", "enterVXPlatform");
    loginWithSavedAccount();
}

void PlatformBridgeIOS::loginWithSavedAccount()
{
    Persistent* store = sharedPersistent();
    store->loadPersistentData();
    const std::string account = textOrEmpty(store->getExtraData(Persistent::kUsernameKey));
    const std::string password = textOrEmpty(store->getExtraData(Persistent::kPasswordKey));
    vxsdk::getInstance()->loginWithAccount(account, password);
}

void PlatformBridgeIOS::shareWithFriend(const char* type, const char* content)
{
    // strcmp and the %s of the log line need real texts, so both are tested before either is used.
    if (!type || !content)
    {
        return;
    }
    CCLog("%s,type-%s,context=%s", "shareWithFriend", type, content);
    if (std::strcmp(type, kShareToPasteboard) == 0)
    {
        host::UIPasteboard::generalPasteboard()->setString(content);
    }
}

std::string PlatformBridgeIOS::getNetworkTypeName(const char* probeHost)
{
    switch (host::Reachability::reachabilityWithHostName(textOrEmpty(probeHost))
                ->currentReachabilityStatus())
    {
    case host::Reachability::NotReachable:
        return "No Net";
    case host::Reachability::ReachableViaWiFi:
        return "WiFi";
    case host::Reachability::ReachableViaWWAN:
        return "GPRS";
    default:
        return "";
    }
}

std::string PlatformBridgeIOS::getPlatformInfo(const char* probeHost)
{
    host::UIDevice* device = host::UIDevice::currentDevice();
    CCSize frame;
    // Without a view the frame stays 0 by 0 and the resolution field reads "0*0".
    if (CCEGLView* view = CCEGLView::existingOpenGLView())
    {
        frame = view->getFrameSize();
    }
    char resolution[64];
    snprintf(resolution, sizeof(resolution), "%.0f*%.0f", frame.width, frame.height);
    const std::string versionCode = withoutDots(Constants::getPacketVersion());
    // the keys are spelled as the game's servers read them, the network key included
    return "platform:IOS|memorytotal:|memoryunused:|nettpye:" + getNetworkTypeName(probeHost) +
           "|model:" + device->machine() + "|provider:|sdk:|sdkversion:" + device->systemVersion() +
           "|resolution:" + resolution +
           "|cpu:|cpumaxfreq:|cpucores:|hasSDcard:0|versionCode:" + versionCode;
}

std::string PlatformBridgeIOS::getSDKInfo()
{
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    Json::Value info = defaults->objectForKey(Constants::kLoginInfoKey);
    // A login entry that is missing or not an object is replaced by an empty object, since the
    // members below can be set by name on an object but not on, say, a JSON text or array.
    if (!info.isObject())
    {
        info = Json::Value(Json::objectValue);
    }
    // The announced version wins when one is stored: "1.2.0" is sent as "120". Otherwise the
    // application's version is used.
    std::optional<std::string> announced = defaults->stringForKey(Constants::kNewVersionKey);
    info["resversion"] = withoutDots(announced ? *announced : Constants::getAppVersion());
    info["versioncode"] = withoutDots(Constants::getPacketVersion());
    info["NewIosClient"] = "new";
    // Serialized before the secret members are taken out of the copy below: the caller gets the
    // full login information, the log the shortened one.
    const std::string json = host::NSJSONSerialization::dataWithJSONObject(info);

    Json::Value shown = info;
    for (const char* member : kSecretMembers)
    {
        shown.removeMember(member);
    }
    CCLog("jsonstr==%s", host::NSJSONSerialization::dataWithJSONObject(shown).c_str());
    return json;
}

} // namespace QZRM
