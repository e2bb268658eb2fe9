/*
 * Fetches the archives of an update, installs them as one unit and reports the outcome to a
 * delegate. addArchives builds the records, downLoadResource queues the requests of a pass, and
 * the queue's callbacks mark successes and count them in m_linkSucess. When a pass ends,
 * downloadComplete compares that count with the number of records and unpacks, starts a backup
 * pass or asks for a restart. unpackAll runs installVersion on a background job with copied data
 * and takes the result back on the main queue.
 */
#include "updater/ArchiveDownloader.h"

#include "updater/NoticeText.h"
#include "updater/ArchiveStaging.h"
#include "updater/DownloadedFiles.h"
#include "updater/UpdaterSettings.h"

#include "config/Constants.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/HTTPRequestQueue.h"

#include "base/Log.h"

#include <algorithm>
#include <mutex>

namespace {

const int kNotFound = 404;
const char* const kStagingKind = "update";

// The path of an address: what follows "scheme://host", up to a query or a fragment.
std::string pathOfURL(const std::string& url)
{
    std::size_t start = 0;
    std::size_t scheme = url.find("://");
    if (scheme != std::string::npos)
    {
        start = url.find('/', scheme + 3);
        if (start == std::string::npos)
        {
            return "";
        }
    }
    std::size_t end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

std::shared_ptr<ArchiveDownloader> ArchiveDownloader::create(ArchiveDownloaderDelegate* delegate)
{
    // The constructor is private, out of reach of std::make_shared. Shared ownership is required,
    // because prepareQueue and unpackAll call shared_from_this.
    return std::shared_ptr<ArchiveDownloader>(new ArchiveDownloader(delegate));
}

ArchiveDownloader::~ArchiveDownloader()
{
    if (m_downLoadQueue)
    {
        // By now the weak pointers in the queue's callbacks no longer lock, so whatever the reset
        // sets off does not reach this object.
        m_downLoadQueue->reset();
    }
}

std::string ArchiveDownloader::downloadFileName(const std::string& url, const std::string& fallback)
{
    const std::string path = pathOfURL(url);
    // Takes what follows the last slash, or the whole path without one: in "/res/v2.zip" the slash
    // is at 4, and the name "v2.zip" starts at 5.
    const std::string name =
        path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const bool plain = NoticeText::isPlainFileName(name) && name[0] != '.' &&
                       name != Constants::kOverrideFolder && !Constants::isStoreFileName(name);
    return plain ? name : fallback;
}

std::string ArchiveDownloader::filePathFor(const std::string& url, std::size_t index) const
{
    const std::string documents = Constants::getDocumentPath();
    // The index counts from 0 and the names from 1: the first archive falls back to
    // "archive-1.zip", and a second archive whose name "data.zip" is taken becomes "2-data.zip".
    std::string name = downloadFileName(url, "archive-" + std::to_string(index + 1) + ".zip");
    std::string path = host::NSFileManager::joinPath(documents, name);
    // Two archives of one name would overwrite each other before either is unpacked; nor may
    // a download take the place of a folder.
    auto taken = [this, &path]() {
        for (const std::shared_ptr<DownLoadObj>& record : m_downloadRes)
        {
            if (record->filePath == path)
            {
                return true;
            }
        }
        return host::NSFileManager::defaultManager()->isDirectoryAtPath(path);
    };
    if (taken())
    {
        path = host::NSFileManager::joinPath(documents, std::to_string(index + 1) + "-" + name);
    }
    return path;
}

void ArchiveDownloader::addArchives(const std::vector<VersionConfiguration::Archive>& archives)
{
    for (const VersionConfiguration::Archive& archive : archives)
    {
        std::shared_ptr<DownLoadObj> record = DownLoadObj::object();
        record->mainURL = archive.mainURL;
        record->backupURL = archive.backupURL;
        record->rmainRequst = DownLoadObj::requestWithURL(archive.mainURL);
        record->rbackupRequst = DownLoadObj::requestWithURL(archive.backupURL);
        // The size before the push is this record's index, and it runs on over several calls. Each
        // record must be in the list before the next path is chosen, since filePathFor compares
        // against the list.
        record->filePath = filePathFor(archive.mainURL, m_downloadRes.size());
        m_downloadRes.push_back(record);
    }
}

void ArchiveDownloader::prepareQueue()
{
    if (!m_downLoadQueue)
    {
        m_downLoadQueue = host::HTTPRequestQueue::create();
    }
    m_downLoadQueue->reset();
    // The callbacks hold the downloader weakly: a strong pointer would form a cycle, as the
    // downloader owns the queue that stores them.
    std::weak_ptr<ArchiveDownloader> weak = shared_from_this();
    m_downLoadQueue->setRequestDidFinish([weak](host::HTTPRequest& request) {
        if (std::shared_ptr<ArchiveDownloader> self = weak.lock())
        {
            self->requestDidFinish(request);
        }
    });
    m_downLoadQueue->setRequestDidFail([weak](host::HTTPRequest& request) {
        if (std::shared_ptr<ArchiveDownloader> self = weak.lock())
        {
            self->requestDidfail(request);
        }
    });
    m_downLoadQueue->setQueueDidFinish([weak](host::HTTPRequestQueue& queue) {
        if (std::shared_ptr<ArchiveDownloader> self = weak.lock())
        {
            self->downloadComplete(&queue);
        }
    });
    m_downLoadQueue->setDownloadProgress([weak](float fraction) {
        std::shared_ptr<ArchiveDownloader> self = weak.lock();
        if (self && self->m_delegate)
        {
            self->m_delegate->downloaderProgress(std::clamp(fraction, 0.0f, 1.0f));
        }
    });
    // One failed download must not stop the others; the failed ones get their turn in a backup
    // pass.
    m_downLoadQueue->setShouldCancelAllRequestsOnFailure(false);
    m_downLoadQueue->setShowAccurateProgress(true);
}

void ArchiveDownloader::queueRequest(const std::shared_ptr<DownLoadObj>& request,
                                     const std::string& filePath)
{
    // The main and the backup request of a record share one path, so unpackAll need not know which
    // of them delivered the archive.
    request->setDownloadDestinationPath(filePath);
    request->setTimeOutSeconds(UpdaterSettings::requestTimeout());
    DownloadedFiles::noteDownloadFile(filePath);
    m_downLoadQueue->addOperation(request);
}

bool ArchiveDownloader::queueMain(DownLoadObj& record)
{
    // DownLoadObj serves both as record and as request, each with its own isSucess. The callbacks
    // set the request's flag; it is carried over to the record here when a later pass meets it.
    if (record.rmainRequst->isSucess)
    {
        record.isSucess = true;
        return false;
    }
    queueRequest(record.rmainRequst, record.filePath);
    return true;
}

bool ArchiveDownloader::queueBackup(DownLoadObj& record)
{
    // A record that succeeded by either address is not asked for again, which keeps it from being
    // counted twice in m_linkSucess.
    if (record.rmainRequst->isSucess || record.rbackupRequst->isSucess)
    {
        record.isSucess = true;
        return false;
    }
    // The count is tested before it is raised, so a record whose count equals kLastBackupTry still
    // gets one more request.
    if (record.backupURL.empty() || record.backupDownloadCount > DownLoadObj::kLastBackupTry)
    {
        return false;
    }
    ++record.backupDownloadCount;
    // A request that has run is not queued a second time; a later try gets a new one for the same
    // address.
    if (record.rbackupRequst->hasStarted())
    {
        record.rbackupRequst = DownLoadObj::requestWithURL(record.backupURL);
    }
    queueRequest(record.rbackupRequst, record.filePath);
    return true;
}

void ArchiveDownloader::downLoadResource(bool isBackup)
{
    if (isBusy())
    {
        return;
    }
    if (m_delegate)
    {
        m_delegate->downloaderWillDownload();
    }
    prepareQueue();
    for (const std::shared_ptr<DownLoadObj>& record : m_downloadRes)
    {
        if (isBackup)
        {
            queueBackup(*record);
        }
        else
        {
            queueMain(*record);
        }
    }
    // With nothing queued there is no queue end to wait for, so the pass is completed by hand. The
    // null queue tells downloadComplete that another pass would be pointless.
    if (m_downLoadQueue->requestsCount() == 0)
    {
        downloadComplete(nullptr);
    }
    else
    {
        m_downLoadQueue->go();
    }
}

void ArchiveDownloader::requestDidFinish(host::HTTPRequest& request)
{
    DownLoadObj* download = dynamic_cast<DownLoadObj*>(&request);
    if (!download)
    {
        return;
    }
    // A 404 reply arrives as a finished request, not as a failed one. Leaving it uncounted sends
    // its record to the backup pass.
    if (request.responseStatusCode() == kNotFound)
    {
        download->isSucess = false;
        return;
    }
    download->isSucess = true;
    ++m_linkSucess;
}

void ArchiveDownloader::requestDidfail(host::HTTPRequest& request)
{
    if (DownLoadObj* download = dynamic_cast<DownLoadObj*>(&request))
    {
        download->isSucess = false;
    }
    base::Log::write(
        "updater: download of " + request.url() + " failed: " +
        (request.error() ? request.error()->localizedDescription() : std::string("no reply")));
}

void ArchiveDownloader::downloadComplete(host::HTTPRequestQueue* queue)
{
    // With three records and two successes, a finished queue leads to a backup pass, and a null
    // one to a restart. An empty list is complete at once, as 0 equals 0.
    if (m_linkSucess == static_cast<int>(m_downloadRes.size()))
    {
        unpackAll();
    }
    else if (queue)
    {
        downLoadResource(true);
    }
    else if (m_delegate)
    {
        m_delegate->downloaderNeedsRestart("the archives could not all be downloaded");
    }
}

void ArchiveDownloader::unpackAll()
{
    m_unpacking = true;
    std::weak_ptr<ArchiveDownloader> weak = shared_from_this();
    std::vector<std::string> files;
    for (const std::shared_ptr<DownLoadObj>& record : m_downloadRes)
    {
        files.push_back(record->filePath);
    }
    // The version and the paths are read here and copied into the job, so the background thread
    // touches no member of the downloader.
    const std::optional<std::string> version =
        host::NSUserDefaults::standardUserDefaults()->stringForKey(Constants::kNewVersionKey);
    const unsigned generation = m_generation;
    // Unpacking takes a while for big archives; the frame loop keeps drawing meanwhile.
    host::GlobalQueue::shared()->async([weak, files, version, generation]() {
        const std::string failure = installVersion(files, version);
        host::MainQueue::shared()->async([weak, failure, generation]() {
            std::shared_ptr<ArchiveDownloader> self = weak.lock();
            // If a reset raised the generation from 0 to 1 meanwhile, this result still carries 0
            // and is dropped before it can clear the m_unpacking flag of a newer run.
            if (!self || self->m_generation != generation)
            {
                return;
            }
            self->m_unpacking = false;
            if (!self->m_delegate)
            {
                return;
            }
            if (failure.empty())
            {
                self->m_delegate->downloaderDidFinish();
            }
            else
            {
                self->m_delegate->downloaderNeedsRestart(failure);
            }
        });
    });
}

std::string ArchiveDownloader::installVersion(const std::vector<std::string>& files,
                                              const std::optional<std::string>& version)
{
    // One version at a time: two would share the staging.
    static std::mutex installing;
    std::lock_guard<std::mutex> lock(installing);
    // Moves that stopped on a failing disk are finished first, so that this version's staging
    // starts empty and no journal names an older one.
    ArchiveStaging::recoverInterruptedUpdate();
    // The version's archives count together: a player who starts the game before the
    // restart has ended must find the old resources whole, not some of the new ones beside.
    ArchiveStaging staging(kStagingKind, kStagingKind, Constants::getDocumentPath());
    std::string failure;
    for (const std::string& file : files)
    {
        if (staging.stage(file, nullptr, failure))
        {
            continue;
        }
        if (host::NSFileManager::defaultManager()->fileExistsAtPath(file))
        {
            base::Log::write("===========unzip fail");
            // Nothing has left the staging yet, so discarding it drops the archives staged earlier
            // in this loop as well, and the documents folder keeps its old files.
            staging.discard();
            return failure;
        }
        failure.clear();
    }
    if (!staging.moveInVersion(version, failure))
    {
        base::Log::write("updater: the archives were not moved in: " + failure);
        return failure;
    }
    // The downloads are deleted only after the move succeeded. On the failure returns above they
    // stay on disk until reset removes them.
    for (const std::string& file : files)
    {
        if (host::NSFileManager::defaultManager()->fileExistsAtPath(file))
        {
            DownloadedFiles::removeDownloadFile(file);
        }
    }
    base::Log::write("updater: the resources of version " + version.value_or("(unnamed)") +
                     " are in place");
    return "";
}

bool ArchiveDownloader::isBusy() const
{
    return m_unpacking || (m_downLoadQueue && m_downLoadQueue->isRunning());
}

void ArchiveDownloader::reset()
{
    // Raised first, so an unpacking that is still under way reports to nobody.
    ++m_generation;
    m_unpacking = false;
    if (m_downLoadQueue)
    {
        m_downLoadQueue->reset();
    }
    // Replies that were saved but never unpacked (error pages, halves) are of no further use.
    for (const std::shared_ptr<DownLoadObj>& record : m_downloadRes)
    {
        if (host::NSFileManager::defaultManager()->fileExistsAtPath(record->filePath))
        {
            DownloadedFiles::removeDownloadFile(record->filePath);
        }
    }
    m_downloadRes.clear();
    // The count must fall together with the list, or downloadComplete would compare old successes
    // with new records.
    m_linkSucess = 0;
}
