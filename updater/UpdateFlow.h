#ifndef UPDATER_UPDATEFLOW_H
#define UPDATER_UPDATEFLOW_H

#include "updater/ArchiveDownloader.h"
#include "updater/PackagedArchiveUnpacker.h"
#include "updater/UpdateCheck.h"

#include "host/foundation/MainQueue.h"

#include <memory>
#include <optional>
#include <string>

class runMainGameDelegate;

// What the update road shows the player; the splash screen's controller implements it with
// its views. Main thread.
class UpdateFlowDelegate
{
public:
    virtual ~UpdateFlowDelegate() = default;
    // The status label's text.
    virtual void updateFlowShowsStatus(const std::string& text) = 0;
    virtual void updateFlowShowsProgressBar(bool visible) = 0;
    // 0 to 1.
    virtual void updateFlowSetsProgress(float fraction) = 0;
    // The alert "提示" with "是否优化资源?", buttons "确定" (index 0) and "取消" (index 1);
    // the answer goes to UpdateFlow::alertViewClickedButtonAtIndex.
    virtual void updateFlowAsksForOptionalUpdate() = 0;
    // The alert "提示" with "请开启网络" and the one button "OK".
    virtual void updateFlowShowsNoNetworkAlert() = 0;
    // Opens the notice panel with the notice text (a title and a body at least).
    virtual void updateFlowOpensNotice(const std::string& noticeText) = 0;
    virtual void updateFlowClosesNotice() = 0;
    // The update has finished: the status label and the progress bar go.
    virtual void updateFlowDidFinish() = 0;
    // Shows the notice panel's "进入游戏" button; false when there is none to show.
    virtual bool updateFlowShowsEnterButton() = 0;
};

// The update road before login, as the splash screen's controller drives it: unpack the
// package's archives when needed, check the update service, download and unpack a newer
// version (at once when forced, after asking when optional), record it, and hand over to the
// shell's login with "otherChannel", after the player closed the notice panel when one was
// opened. Downloads or unpacking that fail restart the whole check, after a pause that
// doubles each time (2, 4, 8 ... up to a minute, see UpdaterSettings); retryNow() does not
// wait. Every step is off the frame loop's way: the check and the unpacking run on background
// jobs, the downloads on the host's request queue. Main thread only, except checkUpdate.
class UpdateFlow : public std::enable_shared_from_this<UpdateFlow>,
                   private ArchiveDownloaderDelegate,
                   private PackagedArchiveUnpackerDelegate
{
public:
    static std::shared_ptr<UpdateFlow> create(UpdateFlowDelegate* view);
    ~UpdateFlow() override;

    void setDelegate(runMainGameDelegate* delegate) { m_delegate = delegate; }
    // False keeps the checks from opening the notice panel (the shell's background re-check).
    void setNeedAddNoticeUI(bool need) { m_needAddNoticeUI = need; }

    // The splash screen is on screen: the road begins with the packaged archives.
    void viewDidAppear();
    // One check on a background job, then its consequence: a download (forced), the
    // question (optional), the end of the update (nothing newer), or waiting for the
    // network (the shell retries with this same call).
    void doCheckUpdate();
    // The check alone, synchronously on the calling thread (never the main thread while it
    // has frames to draw): true when a newer version is announced; the list of archives is
    // built and "newVersion" stored. Its alert and label changes are made on the main thread.
    bool checkUpdate();
    // The player's answer to the optional update: 0 downloads, anything else skips it
    // (ignored when no question is open).
    void alertViewClickedButtonAtIndex(int index);
    void downLoadResource(bool isBackup);
    void restartDownload();
    // Starts a waiting restart, or a check that waits for the network, at once; false when
    // nothing waits.
    bool retryNow();
    void checkUpdateFinish();
    // The notice panel's button.
    void enterGame();

    bool hasUpdateFile() const { return m_hasUpdateFile; }
    bool hasUpdateFinish() const { return m_hasUpdateFinish; }
    bool hasCloseAdUI() const { return m_hasCloseAdUI; }
    bool needAddNoticeUI() const { return m_needAddNoticeUI; }
    bool hasHandedOver() const { return m_handedOver; }
    bool isChecking() const { return m_checking; }
    bool isRestartWaiting() const { return m_restartTimer != 0; }
    int restartCount() const { return m_restartCount; }
    const std::string& isForceUpdate() const { return m_isForceUpdate; }
    // "开启网络" after a check found no network, else empty.
    const std::string& error() const { return m_error; }
    const std::optional<std::string>& resData() const { return m_resData; }
    const std::optional<std::string>& noticeData() const { return m_noticeData; }
    const ArchiveDownloader& downloader() const { return *m_downloader; }

    // The unpacking text with the percentage of `process` against `totalSize`, 0 to 100.
    static std::string unpackingText(long long process, long long totalSize);

private:
    explicit UpdateFlow(UpdateFlowDelegate* view)
        : m_view(view)
    {}
    void applyCheck(const UpdateCheck::Result& result);
    void actOnCheck();
    void handOver();
    void cancelTimer(host::MainQueue::TimerId& timer);

    void downloaderWillDownload() override;
    void downloaderProgress(float fraction) override;
    void downloaderDidFinish() override;
    void downloaderNeedsRestart(const std::string& reason) override;
    void unpackerWillUnpack() override;
    void unpackerProgress(long long process, long long totalSize) override;
    void unpackerDidFinish(bool allUnpacked) override;

    UpdateFlowDelegate* m_view;
    runMainGameDelegate* m_delegate = nullptr;
    std::shared_ptr<ArchiveDownloader> m_downloader;
    std::shared_ptr<PackagedArchiveUnpacker> m_unpacker;
    std::optional<std::string> m_resData;
    std::optional<std::string> m_noticeData;
    std::string m_isForceUpdate;
    std::string m_error;
    bool m_hasUpdateFile = false;
    bool m_hasCloseAdUI = true;
    bool m_needAddNoticeUI = true;
    bool m_hasUpdateFinish = false;
    bool m_handedOver = false;
    bool m_checking = false;
    bool m_asking = false;
    int m_restartCount = 0;
    host::MainQueue::TimerId m_restartTimer = 0;
    host::MainQueue::TimerId m_finishTimer = 0;
};

#endif
