/*
 * Picks the base address of each service by the release flag and joins request paths to it. Flag
 * and settings are read on every call, so a change shows in the next address built.
 */
#include "sdk/core/VXConstant.h"

#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/core/vxsdk.h"

namespace {
bool isRelease()
{
    return vxsdk::getInstance()->isRelease();
}
}

std::string VXConstant::getBaseAuthUrl()
{
    VXSDKSettings* settings = VXSDKSettings::shared();
    return isRelease() ? settings->accountServiceURL() : settings->testServiceURL();
}

std::string VXConstant::getBasePayUrl()
{
    VXSDKSettings* settings = VXSDKSettings::shared();
    return isRelease() ? settings->paymentServiceURL() : settings->testServiceURL();
}

std::string VXConstant::getBaseUserCenterUrl()
{
    VXSDKSettings* settings = VXSDKSettings::shared();
    return isRelease() ? settings->userCenterURL() : settings->testServiceURL();
}

std::string VXConstant::loginAppendURL(const std::string& path)
{
    // An answered address wins whatever the release flag says. The paths begin with "/" and
    // nothing is inserted, so a base ending in "/" would give a double slash.
    const std::string& answered = VXLoginInfo::getInstance()->authUrl();
    return (VXStringTool::isBlankString(answered) ? getBaseAuthUrl() : answered) + path;
}

std::string VXConstant::payAppendURL(const std::string& path)
{
    return getBasePayUrl() + path;
}

std::string VXConstant::userCenterAppendURL(const std::string& text)
{
    return getBaseUserCenterUrl() + text;
}
