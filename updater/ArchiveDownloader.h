#ifndef UPDATER_ARCHIVEDOWNLOADER_H
#define UPDATER_ARCHIVEDOWNLOADER_H

#include "updater/DownLoadObj.h"
#include "updater/VersionConfiguration.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class HTTPRequest;
class HTTPRequestQueue;
}

// What the downloads tell the splash screen and the update road; on the main thread.
class ArchiveDownloaderDelegate
{
public:
    virtual ~ArchiveDownloaderDelegate() = default;
    // A pass begins: the progress bar is to be shown.
    virtual void downloaderWillDownload() {}
    // The progress of the pass's downloads together, 0 to 1.
    virtual void downloaderProgress(float fraction) {}
    // Every archive arrived and moved into the documents folder; the version is recorded.
    virtual void downloaderDidFinish() = 0;
    // The archives cannot all be fetched, or one did not unpack: the update starts over.
    virtual void downloaderNeedsRestart(const std::string& reason) = 0;
};

// The downloads of one update: one record per resource archive, fetched through the host's
// request queue (off the main thread, callbacks on it) into the documents folder, first from
// the main addresses, then in backup passes from the backup addresses of those that failed
// (three tries each at most). Once all have arrived they are unpacked, in list order, on a
// background job, into a staging folder (ArchiveStaging); only when every one unpacked whole
// do their files move into the documents folder (their "assets" entries replace files of the
// override directory), the version ("newVersion") is recorded as installed and the downloaded
// files are removed. One refused archive leaves the documents folder as it was. Main thread
// only.
class ArchiveDownloader : public std::enable_shared_from_this<ArchiveDownloader>
{
public:
    static std::shared_ptr<ArchiveDownloader> create(ArchiveDownloaderDelegate* delegate);
    ~ArchiveDownloader();
    // The delegate is going: what still runs ends unheard.
    void detach() { m_delegate = nullptr; }

    // Appends one record per archive, each with a request for each of its addresses and the
    // file it will be saved to.
    void addArchives(const std::vector<VersionConfiguration::Archive>& archives);
    // Queues a pass (false: the main addresses; true: a backup pass) and starts the queue.
    void downLoadResource(bool isBackup);
    void requestDidFinish(host::HTTPRequest& request);
    void requestDidfail(host::HTTPRequest& request);
    // The queue ran dry (or, with null, a backup pass had nothing left to ask for).
    void downloadComplete(host::HTTPRequestQueue* queue);
    // Forgets the list and its count, drops whatever still runs and removes the files it
    // downloaded and did not unpack (a restart).
    void reset();

    const std::vector<std::shared_ptr<DownLoadObj>>& downloadRes() const { return m_downloadRes; }
    int linkSucess() const { return m_linkSucess; }
    bool isUnpacking() const { return m_unpacking; }
    // A pass or the unpacking runs.
    bool isBusy() const;

    // The plain file name a download from `url` is saved under: the address's last path
    // component when it is a harmless name (no folders, no "..", no hidden or store file
    // name), else `fallback`.
    static std::string downloadFileName(const std::string& url, const std::string& fallback);

private:
    explicit ArchiveDownloader(ArchiveDownloaderDelegate* delegate)
        : m_delegate(delegate)
    {}
    void prepareQueue();
    bool queueMain(DownLoadObj& record);
    bool queueBackup(DownLoadObj& record);
    void queueRequest(const std::shared_ptr<DownLoadObj>& request, const std::string& filePath);
    std::string filePathFor(const std::string& url, std::size_t index) const;
    void unpackAll();
    // Stages every archive, moves them in together and records the version; the reason when
    // nothing moved in, else "". On the unpacking job.
    static std::string installVersion(const std::vector<std::string>& files,
                                      const std::optional<std::string>& version);

    ArchiveDownloaderDelegate* m_delegate;
    std::vector<std::shared_ptr<DownLoadObj>> m_downloadRes;
    std::shared_ptr<host::HTTPRequestQueue> m_downLoadQueue;
    int m_linkSucess = 0;
    bool m_unpacking = false;
    // Counts resets, so that the end of an unpacking begun before one is ignored.
    unsigned m_generation = 0;
};

#endif
