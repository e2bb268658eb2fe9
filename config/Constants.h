#ifndef CONFIG_CONSTANTS_H
#define CONFIG_CONSTANTS_H

#include <json/value.h>

#include <optional>
#include <string>
#include <vector>

// The configuration, user-defaults and file routines that the application shell, the
// resource updater and the platform bridge share: "config.plist" (the override directory's
// copy wins over the package's), the installed resource version, the update and notice
// addresses, the override directory and the login information. It sits on the host services
// alone, so the updater can use it without the engine. Thread-safe.
class Constants
{
public:
    static constexpr const char* kOverrideFolder = "assets";
    static constexpr const char* kConfigFile = "config.plist";
    static constexpr const char* kVersionConfigurationFile = "NewVersion.conf";
    static constexpr const char* kPersistentFile = "PERSISTENT";
    // Beside the override directory: where the updater unpacks archives before their files
    // move in.
    static constexpr const char* kStagingFolder = ".update-staging";

    // User-defaults keys.
    static constexpr const char* kAppVersionKey = "appVersion";
    static constexpr const char* kNewVersionKey = "newVersion";
    static constexpr const char* kLoginInfoKey = "loginInfo";
    static constexpr const char* kNoNetKey = "NONET";

    // The application's documents folder (the host keeps it; the program's --documents).
    static std::string getDocumentPath();
    // The override directory: "assets" in the documents folder.
    static std::string getOverridePath();

    // The installed resource version: "appVersion" of the user defaults, or else the
    // package's "CFBundleVersion", which is then stored as "appVersion".
    static std::string getAppVersion();
    // The package's own version ("CFBundleVersion").
    static std::string getPacketVersion();
    // Stores the installed resource version and writes the user defaults at once.
    static void setAppVersion(const std::string& version);
    // A version as the update service and the shell compare them: every "." removed and the
    // rest read as a decimal integer (leading blanks, an optional sign, the leading digits;
    // 0 without digits). So "1.0.10" (1010) is newer than "1.1.0" (110), and "1.10" (110)
    // older than "1.9.9" (199): the service's version texts are written for this rule.
    static long long versionNumber(const std::string& version);

    // The address of the version configuration for the installed `version`: "updateUrl"
    // (which ends with "/"), "releaseVersion", "subChannel", the version and
    // "NewVersion.conf", joined by "/"; "" when "config.plist" names no "updateUrl".
    static std::string getUpdateUrl(const std::string& version);
    // The same with "backupUrl".
    static std::string getBackUpdateUrl(const std::string& version);
    // The notice's addresses ("noticeUrl", "noticeBackupUrl"); none when missing.
    static std::optional<std::string> getNoticeUrl();
    static std::optional<std::string> getBackupNoticeUrl();

    // The path of `name` in the override directory when a file or folder exists there.
    static std::optional<std::string> isExistUpdatePath(const std::string& name);
    // The override directory's copy of `name` when there is one, else the package's path of
    // it (whether or not it exists).
    static std::string getRightFullpath(const std::string& name);
    // The whole "config.plist" (override copy first); an empty object when it cannot be read.
    static Json::Value getConfigInfo();

    // Stores the login information ("loginInfo") for the user id and the session text,
    // with the channel and SDK values of "config.plist".
    static void saveLoginInfo(const std::string& userId, const std::string& sessionText);

    // Forgets what was downloaded or unpacked: the override directory and the staging folder
    // go, with the user defaults that describe it ("newVersion", "appVersion", "loginInfo"), written at
    // once. For a newer package (the shell) and a changed one (the updater's unpacking).
    static void resetDownloadedResources();

    // When another application's audio plays, activates the game's audio session, which
    // stops it.
    static void stopOtherBackgroundMusic();

    // The client's own store files: the persistent store, the user defaults and the
    // credential file. Nothing unpacked or downloaded may replace them.
    static std::vector<std::string> storeFilePaths();
    static bool isStoreFileName(const std::string& name);
};

#endif
