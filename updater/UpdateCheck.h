#ifndef UPDATER_UPDATECHECK_H
#define UPDATER_UPDATECHECK_H

#include "updater/DownLoadObj.h"
#include "updater/VersionConfiguration.h"

#include <optional>
#include <string>
#include <vector>

// The check of the update service: the network test against the probe host, then the notice
// and the version configuration for the installed version, each from its main address and
// then its backup address, and the comparison of the versions. It runs synchronously on the
// calling thread (a background job of the update road, or the shell's re-check) and touches
// nothing but the HTTP layer and the user defaults ("NONET" when there is no network,
// "newVersion" when a newer version is announced), which any thread may use.
class UpdateCheck
{
public:
    enum class Outcome {
        NoNetwork,            // the probe host cannot be reached
        NoConfiguration,      // the configuration came from neither address
        ConfigurationRefused, // it came, but cannot be read
        UpToDate,             // the announced version is not newer
        NewVersion,           // a newer version, with its archives
    };

    struct Result
    {
        Outcome outcome = Outcome::NoConfiguration;
        // The bytes last fetched (none when neither address gave them).
        std::optional<std::string> noticeData;
        std::optional<std::string> resData;
        // The notice as text, when it was fetched and reads as GB18030.
        std::optional<std::string> noticeText;
        std::string installedVersion;
        std::string announcedVersion;
        // The configuration's force flag, when it has one (set also when no update follows).
        std::optional<std::string> forceFlag;
        std::vector<VersionConfiguration::Archive> archives;
        // What went wrong, for the log (empty when nothing did).
        std::string problem;

        // A notice the panel can show: fetched, decoded, with a title and a body.
        bool hasUsableNotice() const;
        // A notice came but lacks its title or body.
        bool noticeRefused() const;
    };

    static Result run();

    // Fetches the record's main address (or, with isBackup, its backup address) with the
    // updater's time-out: the body of a 200 reply that has one; otherwise the backup address
    // is tried, three times at most in all. After the last try a 200 reply counts even when
    // empty; anything else gives none.
    static std::optional<std::string> downLoadFile(DownLoadObj& record, bool isBackup);

    static bool networkIsReachable();
};

#endif
