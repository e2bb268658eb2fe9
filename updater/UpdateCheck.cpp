/*
 * Runs one check from start to finish on the calling thread and gathers what it learns in a
 * Result. The network test comes first and ends the check when it fails; then the notice is
 * fetched, and after it the configuration, whose version decides between up to date and new. Both
 * fetches go through downLoadFile, which keeps its count of tries in the record it is given. Two
 * outcomes also leave a mark in the user defaults: no network and a new version.
 */
#include "updater/UpdateCheck.h"

#include "updater/NoticeText.h"
#include "updater/UpdaterSettings.h"

#include "config/Constants.h"
#include "host/foundation/NSStringEncoding.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/NSURLConnection.h"
#include "host/net/Reachability.h"

#include "base/Log.h"

namespace {

std::shared_ptr<DownLoadObj> recordOf(const std::string& mainURL, const std::string& backupURL)
{
    std::shared_ptr<DownLoadObj> record = DownLoadObj::object();
    record->mainURL = mainURL;
    record->backupURL = backupURL;
    return record;
}

// A failure here does not touch the outcome: without a notice the check still goes on to the
// configuration.
void fetchNotice(UpdateCheck::Result& result)
{
    std::shared_ptr<DownLoadObj> record = recordOf(Constants::getNoticeUrl().value_or(""),
                                                   Constants::getBackupNoticeUrl().value_or(""));
    base::Log::write("mainURL=" + record->mainURL + ",backupURL=" + record->backupURL);
    result.noticeData = UpdateCheck::downLoadFile(*record, false);
    if (result.noticeData)
    {
        result.noticeText =
            host::NSStringEncoding::decode(*result.noticeData, host::NSStringEncoding::kGB18030);
    }
    base::Log::write("noticeContext=" + result.noticeText.value_or("(null)"));
}

void readConfiguration(UpdateCheck::Result& result)
{
    // Dereferenced without a test: run returns before this call when nothing was fetched.
    std::optional<std::string> text =
        host::NSStringEncoding::decode(*result.resData, host::NSStringEncoding::kUTF8);
    if (!text)
    {
        result.outcome = UpdateCheck::Outcome::ConfigurationRefused;
        result.problem = "the version configuration is not UTF-8 text";
        return;
    }
    const VersionConfiguration configuration = VersionConfiguration::parse(*text);
    if (!configuration.isReadable())
    {
        result.outcome = UpdateCheck::Outcome::ConfigurationRefused;
        result.problem = "the version configuration has " + configuration.describeProblem();
        return;
    }
    // Stored before the comparison, so an up-to-date result carries the announced version and
    // force flag too, but no archives.
    result.announcedVersion = configuration.version();
    result.forceFlag = configuration.forceFlag();
    if (!configuration.isNewerThan(result.installedVersion))
    {
        result.outcome = UpdateCheck::Outcome::UpToDate;
        return;
    }
    result.outcome = UpdateCheck::Outcome::NewVersion;
    result.archives = configuration.archives();
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    defaults->setString(Constants::kNewVersionKey, result.announcedVersion);
    defaults->synchronize();
}

} // namespace

bool UpdateCheck::Result::hasUsableNotice() const
{
    return noticeData && noticeText && NoticeText::hasTitleAndBody(*noticeText);
}

// A notice that came but could not be decoded is neither usable nor refused, since both tests
// require the text.
bool UpdateCheck::Result::noticeRefused() const
{
    return noticeData && noticeText && !NoticeText::hasTitleAndBody(*noticeText);
}

bool UpdateCheck::networkIsReachable()
{
    std::shared_ptr<host::Reachability> reachability =
        host::Reachability::reachabilityWithHostName(UpdaterSettings::probeHost());
    return reachability->currentReachabilityStatus() != host::Reachability::NotReachable;
}

UpdateCheck::Result UpdateCheck::run()
{
    Result result;
    if (!networkIsReachable())
    {
        result.outcome = Outcome::NoNetwork;
        result.problem = "the probe host " + UpdaterSettings::probeHost() + " cannot be reached";
        host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
        defaults->setString(Constants::kNoNetKey, Constants::kNoNetKey);
        defaults->synchronize();
        return result;
    }
    // Fetched ahead of the version, so a result may hold a notice even when it is up to date or
    // has no configuration.
    fetchNotice(result);

    // Must be known first: both configuration addresses are built from it, and readConfiguration
    // compares against it.
    result.installedVersion = Constants::getAppVersion();
    std::shared_ptr<DownLoadObj> record =
        recordOf(Constants::getUpdateUrl(result.installedVersion),
                 Constants::getBackUpdateUrl(result.installedVersion));
    result.resData = downLoadFile(*record, false);
    if (!result.resData)
    {
        result.outcome = Outcome::NoConfiguration;
        result.problem = "the version configuration came from neither " + record->mainURL +
                         " nor " + record->backupURL;
        return result;
    }
    readConfiguration(result);
    return result;
}

// The main address is asked once at most; after a failure the loop stays with the backup. The
// count is not reset here, so a record used again would start with its earlier tries already
// spent.
std::optional<std::string> UpdateCheck::downLoadFile(DownLoadObj& record, bool isBackup)
{
    for (;;)
    {
        host::NSURLRequest request(isBackup ? record.backupURL : record.mainURL,
                                   UpdaterSettings::requestTimeout());
        host::NSHTTPURLResponse response;
        host::NSErrorPtr error;
        std::string body =
            host::NSURLConnection::sendSynchronousRequest(request, &response, &error);
        const bool ok = !error && response.statusCode == 200;
        if (ok && !body.empty())
        {
            return body;
        }
        if (record.backupDownloadCount > DownLoadObj::kLastBackupTry)
        {
            // An empty 200 reply is retried like a failure, but after the last try it is returned
            // as an empty string. For the configuration, run then goes on to parse it instead of
            // reporting NoConfiguration.
            return ok ? std::optional<std::string>(body) : std::nullopt;
        }
        ++record.backupDownloadCount;
        isBackup = true;
    }
}
