#ifndef SDK_CORE_VXSDKSETTINGS_H
#define SDK_CORE_VXSDKSETTINGS_H

#include "host/foundation/Settings.h"

#include <string>

// What a person configures for the account and payment SDK, in one place: the game's
// application id and key at the account service (the shell hands them to vxsdk at launch),
// the release flag, the service addresses, the key of the saved passwords and the help-line
// number. The package's "settings/sdk.json" holds them (loadFile); values set in code win, so
// tests point the SDK at their loopback services. The keys are secrets: nothing here or in the
// SDK ever logs them.
//
// Every address is scheme, host and port without a trailing "/"; the SDK appends its paths as
// they stand. The defaults are loopback, with the services' own ports.
class VXSDKSettings
{
public:
    static constexpr const char* kFileName = "settings/sdk.json";

    static constexpr const char* kAppId = "appId";
    static constexpr const char* kAppKey = "appKey";
    static constexpr const char* kIsRelease = "isRelease";
    static constexpr const char* kAccountServiceURL = "accountServiceURL";
    static constexpr const char* kPaymentServiceURL = "paymentServiceURL";
    static constexpr const char* kTestServiceURL = "testServiceURL";
    static constexpr const char* kFallbackAccountServiceURL = "fallbackAccountServiceURL";
    static constexpr const char* kUserCenterURL = "userCenterURL";
    static constexpr const char* kSavedPasswordKey = "savedPasswordKey";
    static constexpr const char* kHelpLineNumber = "helpLineNumber";

    static constexpr const char* kDefaultAccountServiceURL = "http://127.0.0.1:4003";
    static constexpr const char* kDefaultPaymentServiceURL = "http://127.0.0.1:4004";
    static constexpr const char* kDefaultTestServiceURL = "http://127.0.0.1:8003";
    static constexpr const char* kDefaultFallbackAccountServiceURL = "http://127.0.0.1:4003";
    static constexpr const char* kDefaultUserCenterURL =
        "http://127.0.0.1/secure/authenticate?from=vxsdk&username=";

    static VXSDKSettings* shared();
    // Forgets every value (from the file and from code): the defaults apply again.
    static void purge();

    // Reads the settings file (normally <package>/settings/sdk.json) and lets the HTTP layer
    // reach the hosts of its addresses. False, logged without any value, when it cannot be read.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& json);
    void setValue(const std::string& key, const Json::Value& value);

    // The application id and key, given by the host to vxsdk; empty when not configured.
    std::string appId() const;
    std::string appKey() const;
    bool isRelease() const;

    std::string accountServiceURL() const;
    std::string paymentServiceURL() const;
    std::string testServiceURL() const;
    // Tried by every second init attempt, whatever the release flag.
    std::string fallbackAccountServiceURL() const;
    std::string userCenterURL() const;

    // The key of the saved passwords (11 characters, DES uses the first 8 bytes); empty when
    // not configured, and then no password is saved.
    std::string savedPasswordKey() const;
    std::string helpLineNumber() const;

private:
    VXSDKSettings();

    host::Settings m_values;
};

#endif
