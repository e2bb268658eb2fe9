/*
 * Persists accounts, the last login, the guest and the device id as small dictionaries in the user
 * defaults. Updates that must keep other entries read the whole dictionary, change the copy and
 * store it back, since a change to the copy alone saves nothing. Passwords pass through
 * encipherPassword() before they are written, so a failure there leaves the stored records
 * untouched. getLoginImei() also caches its id in VXLoginInfo, which spares later calls the
 * lookup.
 */
#include "sdk/core/VXUserDefaultsTool.h"

#include "sdk/core/Des_Base64.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXStringTool.h"

#include "host/device/UIDevice.h"
#include "host/foundation/NSUUID.h"

#include "base/Log.h"

#include <random>

namespace {
constexpr const char* kLoginType = "loginType";
constexpr const char* kLoginTypeAccount = "account";
constexpr const char* kAccount = "account";
constexpr const char* kPassword = "password";
constexpr const char* kGuestAccount = "guestAccount";

host::NSUserDefaults* defaults()
{
    return host::NSUserDefaults::standardUserDefaults();
}

void store(const char* key, const VXUserDefaultsTool::Dictionary& value)
{
    defaults()->setDictionary(key, value);
    defaults()->synchronize();
}

void removeKey(const char* key)
{
    defaults()->removeObjectForKey(key);
    defaults()->synchronize();
}

VXUserDefaultsTool::Dictionary dictionaryOrEmpty(const char* key)
{
    return defaults()->dictionaryForKey(key).value_or(VXUserDefaultsTool::Dictionary());
}

// Gives 0 to 98 inclusive; the generator is seeded once and kept, so repeated calls continue one
// sequence.
int randomBelow99()
{
    static std::mt19937 s_generator(std::random_device{}());
    return std::uniform_int_distribution<int>(0, 98)(s_generator);
}
}

// Three outcomes are kept apart: an empty password gives an empty text, a working cipher gives its
// text, and an empty cipher result means failure and gives nullopt. Callers must test for nullopt
// before they write.
std::optional<std::string> VXUserDefaultsTool::encipherPassword(const std::string& password)
{
    if (password.empty())
    {
        return std::string();
    }
    std::string enciphered =
        Des_Base64::base64StringFromText(password, VXSDKSettings::shared()->savedPasswordKey());
    if (enciphered.empty())
    {
        // Storing the empty text would lose the password the player saved before.
        base::Log::write(
            "sdk: a password could not be enciphered (is the saved-password key set?); "
            "the saved entry is kept as it was");
        return std::nullopt;
    }
    return enciphered;
}

bool VXUserDefaultsTool::saveDataWithAccount(const std::string& account,
                                             const std::string& password)
{
    std::optional<std::string> enciphered = encipherPassword(password);
    if (!enciphered)
    {
        return false;
    }
    Dictionary accounts = dictionaryOrEmpty(kAccountInfoKey);
    accounts[account] = *enciphered;
    store(kAccountInfoKey, accounts);
    return true;
}

bool VXUserDefaultsTool::updateLastLoginWithAccount(const std::string& account,
                                                    const std::string& password)
{
    std::optional<std::string> enciphered = encipherPassword(password);
    if (!enciphered)
    {
        return false;
    }
    Dictionary last = dictionaryOrEmpty(kLastLoginInfoKey);
    last[kLoginType] = kLoginTypeAccount;
    last[kAccount] = account;
    last[kPassword] = *enciphered;
    store(kLastLoginInfoKey, last);
    return true;
}

void VXUserDefaultsTool::deleteSelectedAccount(const std::string& account)
{
    Dictionary accounts = dictionaryOrEmpty(kAccountInfoKey);
    accounts.erase(account);
    store(kAccountInfoKey, accounts);

    std::optional<Dictionary> last = getLastLoginInfo();
    // The copy's operator[] adds an empty "loginType" when there is none, which then fails the
    // comparison, and count() stops a record without an account from matching an empty name. Only
    // a matching record is written back.
    if (last && (*last)[kLoginType] == kLoginTypeAccount && last->count(kAccount) &&
        (*last)[kAccount] == account)
    {
        last->erase(kAccount);
        last->erase(kPassword);
        store(kLastLoginInfoKey, *last);
    }
}

void VXUserDefaultsTool::updateGuestAccount(const std::string& account)
{
    store(kGuestInfoKey, Dictionary{{kGuestAccount, account}});
}

bool VXUserDefaultsTool::isGuestFirstLogin()
{
    // Tests for the record itself, not its content, so a guest saved with an empty name already
    // counts as a login.
    return !defaults()->dictionaryForKey(kGuestInfoKey);
}

void VXUserDefaultsTool::deleteGuestInfo()
{
    removeKey(kGuestInfoKey);
}

std::string VXUserDefaultsTool::getGuestAccount()
{
    Dictionary guest = dictionaryOrEmpty(kGuestInfoKey);
    auto found = guest.find(kGuestAccount);
    return found == guest.end() ? "" : found->second;
}

void VXUserDefaultsTool::clearAllUserDefaults()
{
    // The in-memory VXLoginInfo is not touched, and one synchronise after the loop covers the four
    // removals.
    for (const char* key : {kLastLoginInfoKey, kPhoneInfoKey, kAccountInfoKey, kGuestInfoKey})
    {
        defaults()->removeObjectForKey(key);
    }
    defaults()->synchronize();
}

// Looks in memory, then in the defaults, and only then makes an id, which is kept in both places
// so that later calls and launches return the same one.
std::string VXUserDefaultsTool::getLoginImei()
{
    VXLoginInfo* login = VXLoginInfo::getInstance();
    if (!VXStringTool::isBlankString(login->imei()))
    {
        return login->imei();
    }
    if (std::optional<Dictionary> saved = defaults()->dictionaryForKey(kLoginImeiKey))
    {
        // A record without an id (damaged) would make every request of this installation
        // carry an empty one for ever: a new id replaces it.
        const std::string imei = (*saved)[kLoginImeiKey];
        if (!VXStringTool::isBlankString(imei))
        {
            login->setImei(imei);
            return imei;
        }
    }
    const std::optional<std::string> vendor =
        host::UIDevice::currentDevice()->identifierForVendor();
    std::string imei = vendor ? *vendor : host::NSUUID::UUIDString();
    // Reached with a blank id only when the vendor id or the UUID came back blank. The substitute
    // is "autoimei", 17 time digits and a number from 0 to 98, so 26 or 27 characters.
    if (VXStringTool::isBlankString(imei))
    {
        imei = "autoimei" + VXStringTool::getCurDateTime() + std::to_string(randomBelow99());
    }
    login->setImei(imei);
    store(kLoginImeiKey, Dictionary{{kLoginImeiKey, imei}});
    return imei;
}

VXUserDefaultsTool::Dictionary VXUserDefaultsTool::getSavedAccounts()
{
    return dictionaryOrEmpty(kAccountInfoKey);
}

std::optional<VXUserDefaultsTool::Dictionary> VXUserDefaultsTool::getLastLoginInfo()
{
    return defaults()->dictionaryForKey(kLastLoginInfoKey);
}

// The key set now must be the one in force when the password was saved.
std::string VXUserDefaultsTool::decipherSavedPassword(const std::string& enciphered)
{
    return Des_Base64::textFromBase64String(enciphered,
                                            VXSDKSettings::shared()->savedPasswordKey());
}
