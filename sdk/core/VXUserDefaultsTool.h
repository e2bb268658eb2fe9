#ifndef SDK_CORE_VXUSERDEFAULTSTOOL_H
#define SDK_CORE_VXUSERDEFAULTSTOOL_H

#include "host/foundation/NSUserDefaults.h"

#include <optional>
#include <string>

// What the SDK remembers between launches, in the standard user defaults: the saved accounts
// with their passwords, the last login, the device's guest account and the device login id.
// Passwords are kept enciphered under the saved-password key of VXSDKSettings (an empty
// password as the empty text). Every write is synchronised at once. Main thread only.
class VXUserDefaultsTool
{
public:
    using Dictionary = host::NSUserDefaults::Dictionary;

    static constexpr const char* kAccountInfoKey = "vxAccountInfo";
    static constexpr const char* kLastLoginInfoKey = "vxLastLoginInfo";
    static constexpr const char* kGuestInfoKey = "vxGuestInfo";
    static constexpr const char* kLoginImeiKey = "vxLoginImei";
    static constexpr const char* kPhoneInfoKey = "vxPhoneInfo";

    // Saves (or replaces) the account's enciphered password in "vxAccountInfo". When the
    // password cannot be enciphered, the saved entry stays as it was and false is returned.
    static bool saveDataWithAccount(const std::string& account, const std::string& password);
    // Makes the account the last login ("loginType" "account", the account, the enciphered
    // password), keeping the record's other entries; when the password cannot be enciphered,
    // the last login stays as it was and false is returned.
    static bool updateLastLoginWithAccount(const std::string& account, const std::string& password);
    // Forgets the saved account; when it is the last login, the last login keeps its
    // "loginType" but loses "account" and "password".
    static void deleteSelectedAccount(const std::string& account);

    static void updateGuestAccount(const std::string& account);
    static bool isGuestFirstLogin();
    static void deleteGuestInfo();
    // The empty text when there is no guest account.
    static std::string getGuestAccount();

    // Removes every saved record except the device login id.
    static void clearAllUserDefaults();

    // The id this installation sends as "imei": made once and kept.
    static std::string getLoginImei();

    // The saved accounts (account name to enciphered password); empty when none.
    static Dictionary getSavedAccounts();
    // The last-login record, when there is one.
    static std::optional<Dictionary> getLastLoginInfo();
    // A saved password in clear; the empty text when it does not decipher.
    static std::string decipherSavedPassword(const std::string& enciphered);

private:
    // The enciphered form of a password; none when enciphering fails.
    static std::optional<std::string> encipherPassword(const std::string& password);
};

#endif
