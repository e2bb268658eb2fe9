#include "sdk/core/VXSDKSettings.h"

#include "host/net/HTTPAllowList.h"

VXSDKSettings* VXSDKSettings::shared()
{
    static VXSDKSettings s_settings;
    return &s_settings;
}

VXSDKSettings::VXSDKSettings()
{
    allowServiceHosts();
}

void VXSDKSettings::purge()
{
    shared()->m_values.clear();
    shared()->allowServiceHosts();
}

bool VXSDKSettings::loadFile(const std::string& path)
{
    // host::Settings reports a missing or damaged file by its path only, never a value.
    if (!m_values.loadFile(path))
    {
        return false;
    }
    allowServiceHosts();
    return true;
}

bool VXSDKSettings::loadText(const std::string& json)
{
    if (!m_values.loadText(json, "the SDK settings"))
    {
        return false;
    }
    allowServiceHosts();
    return true;
}

void VXSDKSettings::setValue(const std::string& key, const Json::Value& value)
{
    m_values.setValue(key, value);
    allowServiceHosts();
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

void VXSDKSettings::allowServiceHosts() const
{
    // The HTTP layer contacts only allowed hosts; the SDK's own configured services are.
    host::HTTPAllowList* allowList = host::HTTPAllowList::shared();
    for (const std::string& url : {accountServiceURL(), paymentServiceURL(), testServiceURL(),
                                   fallbackAccountServiceURL(), userCenterURL()})
    {
        allowList->allowHostOfURLWhenConsulted(url);
    }
}
