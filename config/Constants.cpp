/*
 * Answers questions about configuration, versions and paths by asking the host services afresh on
 * each call; nothing is cached in memory. Configuration readers go through getConfigInfo, which
 * takes its path from getRightFullpath, so a "config.plist" placed in the override directory takes
 * effect on the next call. The installed version lives in the user defaults and, once stored,
 * hides the package version until setAppVersion replaces it or resetDownloadedResources drops it.
 * The login record is a snapshot: it copies configuration values when saved and doesn't follow
 * later changes.
 */
#include "config/Constants.h"

#include "host/device/AVAudioSession.h"
#include "host/device/CredentialStore.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSPropertyListSerialization.h"
#include "host/foundation/NSUserDefaults.h"

#include "base/Log.h"

#include <cctype>
#include <climits>

namespace {

// Lists, objects and null give "" here because jsoncpp's asString() raises an error on lists and
// objects. A number such as 12 becomes "12", so the plist may hold an id as a number or as text.
std::string valueAsText(const Json::Value& value)
{
    if (value.isString() || value.isNumeric() || value.isBool())
    {
        return value.asString();
    }
    return "";
}

std::string configurationAddress(const char* baseKey, const std::string& version)
{
    // Read once, so that the base, release version and sub-channel come from the same file even if
    // an update swaps it meanwhile.
    const Json::Value config = Constants::getConfigInfo();
    const std::string base = valueAsText(config[baseKey]);
    if (base.empty())
    {
        return "";
    }
    // No slash is added after the base. With base "b/", release version 3, sub-channel 7 and
    // version "1.0.2" the result is "b/3/7/1.0.2/NewVersion.conf". A missing middle value leaves
    // an empty segment and is not reported.
    return base + valueAsText(config["releaseVersion"]) + "/" + valueAsText(config["subChannel"]) +
           "/" + version + "/" + Constants::kVersionConfigurationFile;
}

std::optional<std::string> optionalConfigValue(const char* key)
{
    const Json::Value value = Constants::getConfigInfo()[key];
    // Only an absent or null entry counts as missing. An entry that is present but empty, or is a
    // list, comes back as "", so callers may need to test for both.
    if (value.isNull())
    {
        return std::nullopt;
    }
    return valueAsText(value);
}

} // namespace

std::string Constants::getDocumentPath()
{
    return host::NSFileManager::documentsDirectory();
}

std::string Constants::getOverridePath()
{
    return host::NSFileManager::joinPath(getDocumentPath(), kOverrideFolder);
}

std::string Constants::getAppVersion()
{
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    std::optional<std::string> stored = defaults->stringForKey(kAppVersionKey);
    if (stored)
    {
        return *stored;
    }
    const std::string version = getPacketVersion();
    // From here on the stored value wins, even after the package itself is upgraded, until it is
    // set anew or removed.
    defaults->setString(kAppVersionKey, version);
    return version;
}

std::string Constants::getPacketVersion()
{
    return host::NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleVersion");
}

void Constants::setAppVersion(const std::string& version)
{
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(kAppVersionKey);
    defaults->setString(kAppVersionKey, version);
    defaults->synchronize();
}

long long Constants::versionNumber(const std::string& version)
{
    std::string digits;
    for (char c : version)
    {
        // Dots go before parsing so that they don't end the number; any other non-digit does.
        // "1.2b3" becomes "12b3" and reads as 12.
        if (c != '.')
        {
            digits += c;
        }
    }
    std::size_t at = 0;
    while (at < digits.size() && std::isspace(static_cast<unsigned char>(digits[at])))
    {
        ++at;
    }
    bool negative = false;
    if (at < digits.size() && (digits[at] == '+' || digits[at] == '-'))
    {
        negative = digits[at] == '-';
        ++at;
    }
    // Saturates instead of wrapping, so an absurdly long version stays the largest.
    long long value = 0;
    for (; at < digits.size() && std::isdigit(static_cast<unsigned char>(digits[at])); ++at)
    {
        const int digit = digits[at] - '0';
        // Tests before multiplying, since signed overflow is undefined. At 922337203685477580 a
        // next digit 7 still fits (exactly LLONG_MAX), while 8 lowers the limit to ...579 and
        // saturates.
        if (value > (LLONG_MAX - digit) / 10)
        {
            return negative ? LLONG_MIN : LLONG_MAX;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string Constants::getUpdateUrl(const std::string& version)
{
    return configurationAddress("updateUrl", version);
}

std::string Constants::getBackUpdateUrl(const std::string& version)
{
    return configurationAddress("backupUrl", version);
}

std::optional<std::string> Constants::getNoticeUrl()
{
    return optionalConfigValue("noticeUrl");
}

std::optional<std::string> Constants::getBackupNoticeUrl()
{
    return optionalConfigValue("noticeBackupUrl");
}

std::optional<std::string> Constants::isExistUpdatePath(const std::string& name)
{
    const std::string path = host::NSFileManager::joinPath(getOverridePath(), name);
    if (host::NSFileManager::defaultManager()->fileExistsAtPath(path))
    {
        return path;
    }
    return std::nullopt;
}

std::string Constants::getRightFullpath(const std::string& name)
{
    std::optional<std::string> downloaded = isExistUpdatePath(name);
    if (downloaded)
    {
        return *downloaded;
    }
    return host::NSFileManager::joinPath(host::NSBundle::mainBundle()->resourcePath(), name);
}

Json::Value Constants::getConfigInfo()
{
    Json::Value config = host::NSPropertyListSerialization::dictionaryWithContentsOfFile(
        getRightFullpath(kConfigFile));
    // Callers index the result by key straight away, which jsoncpp allows on an object but not on
    // a list or a scalar.
    return config.isObject() ? config : Json::Value(Json::objectValue);
}

void Constants::saveLoginInfo(const std::string& userId, const std::string& sessionText)
{
    const Json::Value config = getConfigInfo();
    host::NSUserDefaults::Dictionary info;
    info["uid"] = userId;
    info["sid"] = sessionText;
    // The stored keys are spelled differently from the configuration's, so keep both sides in step
    // when adding one. A value missing from the configuration is stored as "", not left out.
    info["sdkid"] = valueAsText(config["sdkId"]);
    info["cpid"] = valueAsText(config["cpId"]);
    info["gameid"] = valueAsText(config["gameId"]);
    info["isNewResClient"] = valueAsText(config["isNewResClient"]);
    info["channelid_sub"] = valueAsText(config["subChannel"]);
    info["channelid"] = valueAsText(config["channelId"]);
    info["3rdSDKInfo"] = "";
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(kLoginInfoKey);
    defaults->synchronize();
    defaults->setDictionary(kLoginInfoKey, info);
}

void Constants::resetDownloadedResources()
{
    host::NSFileManager* files = host::NSFileManager::defaultManager();
    // A staged version left by an interrupted update must not move into the fresh folder.
    for (const std::string& path :
         {getOverridePath(), host::NSFileManager::joinPath(getDocumentPath(), kStagingFolder)})
    {
        if (files->fileExistsAtPath(path))
        {
            files->removeItemAtPath(path);
        }
    }
    // These entries describe the folders removed above. With "appVersion" gone, the next
    // getAppVersion falls back to the package version, which matches the package files that
    // getRightFullpath then returns.
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(kNewVersionKey);
    defaults->removeObjectForKey(kAppVersionKey);
    defaults->removeObjectForKey(kLoginInfoKey);
    defaults->synchronize();
}

void Constants::stopOtherBackgroundMusic()
{
    host::AVAudioSession* session = host::AVAudioSession::sharedInstance();
    if (session->isOtherAudioPlaying())
    {
        session->setActive(true);
    }
}

std::vector<std::string> Constants::storeFilePaths()
{
    // The default credential path is listed beside the one in use, so both are covered where they
    // differ. A duplicate does no harm to the lookup in isStoreFileName.
    return {
        host::NSFileManager::joinPath(getDocumentPath(), kPersistentFile),
        host::NSUserDefaults::storagePath(),
        host::CredentialStore::defaultFilePath(),
        host::CredentialStore::shared()->filePath(),
    };
}

bool Constants::isStoreFileName(const std::string& name)
{
    for (const std::string& path : storeFilePaths())
    {
        // Only the last path component is compared, so `name` must be a bare file name, and a
        // match protects that name in whatever folder it is about to be written.
        if (!path.empty() && host::NSFileManager::lastPathComponent(path) == name)
        {
            return true;
        }
    }
    return false;
}
