/*
 * Answers the SDK's configuration questions from one process-wide key-value store, which the file,
 * a JSON text or setValue() fills. The getters look the value up at each call and keep nothing, so
 * a change shows at the next call. Addresses and the release flag fall back to a default when
 * absent, while the id, key, saved-password key and help-line number have no default of their own.
 */
#include "sdk/core/VXSDKSettings.h"

VXSDKSettings* VXSDKSettings::shared()
{
    static VXSDKSettings s_settings;
    return &s_settings;
}

VXSDKSettings::VXSDKSettings() {}

// Empties the store in place instead of replacing the object, so pointers from shared() stay
// valid.
void VXSDKSettings::purge()
{
    shared()->m_values.clear();
}

bool VXSDKSettings::loadFile(const std::string& path)
{
    // host::Settings reports a missing or damaged file by its path only, never a value.
    return m_values.loadFile(path);
}

bool VXSDKSettings::loadText(const std::string& json)
{
    return m_values.loadText(json, "the SDK settings");
}

void VXSDKSettings::setValue(const std::string& key, const Json::Value& value)
{
    m_values.setValue(key, value);
}

std::string VXSDKSettings::appId() const
{
    return m_values.stringForKey(kAppId);
}

std::string VXSDKSettings::appKey() const
{
    return m_values.stringForKey(kAppKey);
}

bool VXSDKSettings::isRelease() const
{
    return m_values.boolForKey(kIsRelease, false);
}

std::string VXSDKSettings::accountServiceURL() const
{
    return m_values.stringForKey(kAccountServiceURL, kDefaultAccountServiceURL);
}

std::string VXSDKSettings::paymentServiceURL() const
{
    return m_values.stringForKey(kPaymentServiceURL, kDefaultPaymentServiceURL);
}

std::string VXSDKSettings::testServiceURL() const
{
    return m_values.stringForKey(kTestServiceURL, kDefaultTestServiceURL);
}

std::string VXSDKSettings::fallbackAccountServiceURL() const
{
    return m_values.stringForKey(kFallbackAccountServiceURL, kDefaultFallbackAccountServiceURL);
}

std::string VXSDKSettings::userCenterURL() const
{
    return m_values.stringForKey(kUserCenterURL, kDefaultUserCenterURL);
}

std::string VXSDKSettings::savedPasswordKey() const
{
    return m_values.stringForKey(kSavedPasswordKey);
}

std::string VXSDKSettings::helpLineNumber() const
{
    return m_values.stringForKey(kHelpLineNumber);
}
