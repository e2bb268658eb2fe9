/*
 * Drives the updater from the splash screen to the login call. Packaged archives are unpacked
 * first, then a check runs on a background job, and its result is applied and acted on in the main
 * queue, which leads to a download, a question to the player or the finish. The downloader and the
 * unpacker report back through the delegate methods, which update the view and start the next
 * step. m_checking, m_asking, m_handedOver and the downloader's busy state decide whether
 * doCheckUpdate may start.
 */
#include "updater/UpdateFlow.h"

#include "updater/ArchiveStaging.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterTexts.h"
#include "updater/runMainGameDelegate.h"

#include "config/Constants.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/NSBundle.h"

#include "base/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const kForced = "1";
const double kFinishDelay = 1.0;

std::string localized(const char* text)
{
    return host::NSBundle::mainBundle()->localizedStringForKey(text);
}

// The share of the total, 0 to 1, in single precision as the screen shows it.
float fractionOf(long long process, long long totalSize)
{
    // A total of zero or less gives 0 instead of a division by zero, and the clamp catches counts
    // beyond the total: 150 of 100 gives 1. The division is done in double because a float cannot
    // hold large byte counts exactly.
    const double quotient =
        totalSize > 0 ? static_cast<double>(process) / static_cast<double>(totalSize) : 0;
    return std::clamp(static_cast<float>(quotient), 0.0f, 1.0f);
}

} // namespace

std::shared_ptr<UpdateFlow> UpdateFlow::create(UpdateFlowDelegate* view)
{
    std::shared_ptr<UpdateFlow> flow(new UpdateFlow(view));
    // Both helpers get a bare pointer that does not own the flow, so the destructor detaches them
    // before that pointer goes stale.
    flow->m_downloader = ArchiveDownloader::create(flow.get());
    flow->m_unpacker = PackagedArchiveUnpacker::create(flow.get());
    return flow;
}

UpdateFlow::~UpdateFlow()
{
    cancelTimer(m_restartTimer);
    cancelTimer(m_finishTimer);
    m_downloader->detach();
    m_unpacker->detach();
}

void UpdateFlow::cancelTimer(host::MainQueue::TimerId& timer)
{
    // The id 0 means that no timer runs. It is reset through the reference so that
    // isRestartWaiting and retryNow see at once that nothing is pending.
    if (timer != 0)
    {
        host::MainQueue::shared()->cancelPerform(timer);
        timer = 0;
    }
}

void UpdateFlow::viewDidAppear()
{
    // Before anything reads or unpacks into the override directory.
    ArchiveStaging::recoverInterruptedUpdate();
    // When this returns true, the check is started later by unpackerDidFinish.
    if (!m_unpacker->unZipAssets())
    {
        doCheckUpdate();
    }
}

void UpdateFlow::doCheckUpdate()
{
    // One check at a time, and none while a download, an unpacking or a question runs.
    if (m_checking || m_handedOver || m_asking || m_downloader->isBusy())
    {
        return;
    }
    // This check takes the place of a waiting restart, which would otherwise fire later and start
    // another one.
    cancelTimer(m_restartTimer);
    m_checking = true;
    std::weak_ptr<UpdateFlow> weak = shared_from_this();
    // The fetches take up to four time-outs each; the splash screen keeps drawing meanwhile.
    host::GlobalQueue::shared()->async([weak]() {
        UpdateCheck::Result result = UpdateCheck::run();
        host::MainQueue::shared()->async([weak, result]() {
            // The flow is locked only here, on the main thread, so the background job can never
            // drop its last reference. If the flow is gone by now, the result is discarded.
            std::shared_ptr<UpdateFlow> self = weak.lock();
            if (!self)
            {
                return;
            }
            self->m_checking = false;
            self->applyCheck(result);
            self->actOnCheck();
        });
    });
}

bool UpdateFlow::checkUpdate()
{
    UpdateCheck::Result result = UpdateCheck::run();
    // The main thread applies the result directly instead of waiting on the queue it serves
    // itself. Any other thread waits in sync, which keeps the captured references valid and has
    // m_hasUpdateFile set before it is returned.
    if (host::MainQueue::shared()->isMainThread())
    {
        applyCheck(result);
    }
    else
    {
        host::MainQueue::shared()->sync([this, &result]() { applyCheck(result); });
    }
    return m_hasUpdateFile;
}

void UpdateFlow::applyCheck(const UpdateCheck::Result& result)
{
    // Cleared first, so that the early returns below do not leave an earlier find standing.
    // Without a network the notice, resource data and force flag of the previous check are kept.
    m_hasUpdateFile = false;
    if (result.outcome == UpdateCheck::Outcome::NoNetwork)
    {
        base::Log::write("updater: " + result.problem);
        m_view->updateFlowShowsNoNetworkAlert();
        m_view->updateFlowShowsStatus(UpdaterTexts::kNoNetwork);
        m_error = UpdaterTexts::kNoNetworkError;
        return;
    }
    m_error.clear();
    m_noticeData = result.noticeData;
    m_resData = result.resData;
    // A result without a flag keeps the last one. If none has ever come, the string is empty and
    // actOnCheck treats the update as optional.
    if (result.forceFlag)
    {
        m_isForceUpdate = *result.forceFlag;
    }
    if (!result.problem.empty())
    {
        base::Log::write("updater: " + result.problem);
    }
    if (result.noticeRefused())
    {
        base::Log::write("updater: the notice has no title and body; it is not shown");
        m_view->updateFlowShowsStatus(UpdaterTexts::kNoticeRefused);
    }
    if (result.outcome == UpdateCheck::Outcome::ConfigurationRefused)
    {
        m_view->updateFlowShowsStatus(UpdaterTexts::kConfigurationRefused);
    }
    if (result.outcome != UpdateCheck::Outcome::NewVersion)
    {
        return;
    }
    if (result.hasUsableNotice() && m_needAddNoticeUI)
    {
        // From here on checkUpdateFinish holds back the login until enterGame sets this again,
        // provided the view can show its button.
        m_hasCloseAdUI = false;
        m_view->updateFlowOpensNotice(*result.noticeText);
    }
    // Each check that finds a newer version lists its archives afresh.
    m_downloader->reset();
    m_downloader->addArchives(result.archives);
    m_hasUpdateFile = true;
}

void UpdateFlow::actOnCheck()
{
    if (m_hasUpdateFile)
    {
        if (m_isForceUpdate == kForced)
        {
            downLoadResource(false);
        }
        else
        {
            // "0", and any flag the service may add, leave the choice to the player.
            m_asking = true;
            m_view->updateFlowAsksForOptionalUpdate();
        }
        return;
    }
    // With no network the flow rests here until retryNow or doCheckUpdate is called. A refused
    // configuration or an unchanged version goes on to the finish.
    if (m_error.empty())
    {
        checkUpdateFinish();
    }
}

void UpdateFlow::alertViewClickedButtonAtIndex(int index)
{
    if (!m_asking)
    {
        return;
    }
    // Closing the question first makes a second click do nothing and lets doCheckUpdate run again.
    m_asking = false;
    if (index == 0)
    {
        downLoadResource(false);
    }
    else
    {
        checkUpdateFinish();
    }
}

void UpdateFlow::downLoadResource(bool isBackup)
{
    m_downloader->downLoadResource(isBackup);
}

void UpdateFlow::restartDownload()
{
    m_view->updateFlowShowsStatus(UpdaterTexts::kUpdateFailed);
    m_downloader->reset();
    // Counted before the delay is asked for, because restartDelay numbers restarts from 1: with
    // the default settings the first failure waits 2 s and the third 8 s. A finished download sets
    // the count back to 0.
    ++m_restartCount;
    const double delay = UpdaterSettings::restartDelay(m_restartCount);
    base::Log::write("updater: restart " + std::to_string(m_restartCount) + " of the update in " +
                     std::to_string(delay) + " s");
    cancelTimer(m_restartTimer);
    std::weak_ptr<UpdateFlow> weak = shared_from_this();
    m_restartTimer = host::MainQueue::shared()->performAfterDelay(delay, [weak]() {
        if (std::shared_ptr<UpdateFlow> self = weak.lock())
        {
            // The timer has fired, so its id must not pass for a waiting restart any longer.
            self->m_restartTimer = 0;
            self->doCheckUpdate();
        }
    });
}

bool UpdateFlow::retryNow()
{
    // m_error stays set until a check finds the network. A call made while that check still runs
    // therefore returns true as well, though doCheckUpdate starts nothing new.
    if (m_restartTimer == 0 && m_error.empty())
    {
        return false;
    }
    cancelTimer(m_restartTimer);
    m_view->updateFlowShowsStatus(UpdaterTexts::kReading);
    doCheckUpdate();
    return true;
}

void UpdateFlow::checkUpdateFinish()
{
    if (m_handedOver)
    {
        return;
    }
    m_hasUpdateFinish = true;
    m_view->updateFlowDidFinish();
    // An open notice delays the login only if the view has a button to leave it with; otherwise
    // the player would be stuck, so the hand-over follows at once.
    if (!m_hasCloseAdUI && m_view->updateFlowShowsEnterButton())
    {
        return;
    }
    handOver();
}

void UpdateFlow::enterGame()
{
    // The button shows only once the update has finished; the hand-over never cuts it short.
    if (!m_hasUpdateFinish)
    {
        return;
    }
    m_view->updateFlowClosesNotice();
    // With this set, the second pass through checkUpdateFinish reaches handOver. The view hears
    // updateFlowDidFinish twice on this path.
    m_hasCloseAdUI = true;
    checkUpdateFinish();
}

void UpdateFlow::handOver()
{
    // Set before the login call, so that anything calling back from there finds the road closed to
    // another check or hand-over.
    m_handedOver = true;
    if (m_delegate)
    {
        m_delegate->platformLogin(UpdaterTexts::kLoginChannel);
    }
}

void UpdateFlow::downloaderWillDownload()
{
    m_view->updateFlowShowsProgressBar(true);
}

void UpdateFlow::downloaderProgress(float fraction)
{
    // The downloader reports its fraction already bounded to 0 to 1.
    m_view->updateFlowSetsProgress(fraction);
}

void UpdateFlow::downloaderDidFinish()
{
    // The downloader has recorded the version once its files were in place.
    m_view->updateFlowShowsStatus(UpdaterTexts::kUpdateDone);
    m_restartCount = 0;
    cancelTimer(m_finishTimer);
    std::weak_ptr<UpdateFlow> weak = shared_from_this();
    // The pause leaves the done text on screen before updateFlowDidFinish takes the label away.
    // Cancelling an earlier timer keeps the finish from running twice.
    m_finishTimer = host::MainQueue::shared()->performAfterDelay(kFinishDelay, [weak]() {
        if (std::shared_ptr<UpdateFlow> self = weak.lock())
        {
            self->m_finishTimer = 0;
            self->checkUpdateFinish();
        }
    });
}

void UpdateFlow::downloaderNeedsRestart(const std::string& reason)
{
    base::Log::write("updater: " + reason);
    restartDownload();
}

std::string UpdateFlow::unpackingText(long long process, long long totalSize)
{
    const float percent = fractionOf(process, totalSize) * 100.0f;
    char number[32];
    // The value lies between 0 and 100, so the longest text is "100.00" and fits easily. For
    // example, 1 of 3 gives "33.33".
    std::snprintf(number, sizeof(number), "%2.2f", static_cast<double>(percent));
    return localized(UpdaterTexts::kUnpacking) + " (" + number + localized(UpdaterTexts::kPercent) +
           ")";
}

void UpdateFlow::unpackerWillUnpack()
{
    m_view->updateFlowShowsProgressBar(true);
    m_view->updateFlowSetsProgress(0);
    m_view->updateFlowShowsStatus(localized(UpdaterTexts::kUnpacking));
}

void UpdateFlow::unpackerProgress(long long process, long long totalSize)
{
    m_view->updateFlowShowsStatus(unpackingText(process, totalSize));
    m_view->updateFlowSetsProgress(fractionOf(process, totalSize));
}

void UpdateFlow::unpackerDidFinish(bool allUnpacked)
{
    m_view->updateFlowShowsProgressBar(false);
    doCheckUpdate();
}
