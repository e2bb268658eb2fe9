/*
 * Unpacks the package's zip archives into the override directory on background threads and reports
 * to the delegate on the main thread. unZipAssets compares the stored markers and, when they don't
 * match, empties the directory and lets startJobs stage the archives as one dispatch group. When
 * the group is done, its notify block moves the staged files in, and finish writes the markers and
 * tells the delegate. Progress goes from unZipProcess through countEntry to reportProgress, or is
 * polled by showFrame on a driven clock. `m_lock` guards the sums, job counts and failure lists;
 * `m_running` and `m_shownProcess` belong to the main thread.
 */
#include "updater/PackagedArchiveUnpacker.h"

#include "updater/ArchiveStaging.h"

#include "config/Constants.h"
#include "host/crypto/MD5.h"
#include "host/foundation/DispatchGroup.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSUserDefaults.h"

#include "base/Clock.h"
#include "base/Log.h"

#include <algorithm>
#include <chrono>

namespace {

const char* const kStagingKind = "packaged";
// What a frame on the driven clock may show of the unpacking: compressed bytes a second of
// the clock, about what a phone unpacks.
const double kShownBytesPerSecond = 16.0 * 1024 * 1024;
// How long such a frame waits for jobs that are behind before it shows what they have: a
// guard against a disk that hangs, not a pace.
const std::chrono::seconds kLongestFrameWait(30);

std::shared_ptr<PackagedArchiveUnpackingPace>& installedPace()
{
    static std::shared_ptr<PackagedArchiveUnpackingPace> pace;
    return pace;
}

} // namespace

// The constructor is private, which rules out make_shared. The object must live in a shared_ptr,
// since the jobs take hold of it through shared_from_this.
std::shared_ptr<PackagedArchiveUnpacker>
PackagedArchiveUnpacker::create(PackagedArchiveUnpackerDelegate* delegate)
{
    return std::shared_ptr<PackagedArchiveUnpacker>(new PackagedArchiveUnpacker(delegate));
}

bool PackagedArchiveUnpacker::checkUnzipAssets()
{
    return host::NSFileManager::defaultManager()->isDirectoryAtPath(Constants::getOverridePath());
}

std::string PackagedArchiveUnpacker::md5WithData(const std::string& bytes)
{
    return host::MD5::hexDigest(bytes);
}

void PackagedArchiveUnpacker::setPace(std::shared_ptr<PackagedArchiveUnpackingPace> pace)
{
    installedPace() = std::move(pace);
}

std::string PackagedArchiveUnpacker::packageConfigDigest()
{
    // Always the package's own copy: a downloaded one must not hide a changed package.
    std::string bytes;
    // Without the file the digest is taken of empty data, so there is still a value to store and
    // to compare at the next start.
    const std::string path = host::NSBundle::mainBundle()->pathForResource("config", "plist");
    if (!path.empty())
    {
        host::NSFileManager::defaultManager()->contentsAtPath(path, bytes);
    }
    return md5WithData(bytes);
}

bool PackagedArchiveUnpacker::markersMatch(const std::string& digest)
{
    host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
    // The folder is checked along with the markers: if it was removed, the package is unpacked
    // again even though both markers still match.
    return checkUnzipAssets() &&
           defaults->stringForKey(kUnpackedKey) == std::string(kUnpackedValue) &&
           defaults->stringForKey(kConfigDigestKey) == digest;
}

bool PackagedArchiveUnpacker::unZipAssets()
{
    if (m_running)
    {
        return true;
    }
    // Taken once and passed along to finish, so the marker written at the end names the same
    // configuration that was compared here.
    const std::string digest = packageConfigDigest();
    if (markersMatch(digest))
    {
        return false;
    }
    {
        // Must come before resetOverrideDirectory, which may itself add an entry to
        // `m_diskFailed`; clearing afterwards would lose it and let finish write the markers.
        std::lock_guard<std::mutex> lock(m_lock);
        m_refused.clear();
        m_diskFailed.clear();
    }
    resetOverrideDirectory();
    host::NSBundle* bundle = host::NSBundle::mainBundle();
    base::Log::write("patchPath=" + Constants::getOverridePath() + "/");
    base::Log::write("bundlePath=" + bundle->bundlePath());
    base::Log::write("resourcePath=" + bundle->resourcePath());
    base::Log::write("executablePath=" + bundle->executablePath());
    const std::vector<std::string> archives = bundle->pathsForResourcesOfType("zip");
    std::string list;
    for (const std::string& archive : archives)
    {
        list += (list.empty() ? "" : ", ") + archive;
    }
    base::Log::write("zipFileList=(" + list + ")");
    // Called before a job exists, so the delegate hears of the start ahead of any progress.
    if (m_delegate)
    {
        m_delegate->unpackerWillUnpack();
    }
    m_running = true;
    startJobs(archives, digest);
    return true;
}

void PackagedArchiveUnpacker::resetOverrideDirectory()
{
    Constants::resetDownloadedResources();
    host::NSFileManager* files = host::NSFileManager::defaultManager();
    const std::string overridePath = Constants::getOverridePath();
    std::string error;
    // A failure here doesn't stop the jobs; the entry in `m_diskFailed` makes finish leave the
    // markers unwritten.
    if (!files->createDirectoryAtPath(overridePath, true, &error))
    {
        base::Log::write("updater: cannot create " + overridePath + ": " + error);
        std::lock_guard<std::mutex> lock(m_lock);
        m_diskFailed.push_back(Constants::kOverrideFolder);
    }
}

void PackagedArchiveUnpacker::startJobs(const std::vector<std::string>& archives,
                                        const std::string& digest)
{
    long long total = 0;
    std::vector<long long> sizes;
    for (const std::string& archive : archives)
    {
        // A negative size counts as 0, so it can't lower the sum. The total is then raised to at
        // least 1, which lets the delegate divide by it.
        sizes.push_back(
            std::max(0LL, host::NSFileManager::defaultManager()->fileSizeAtPath(archive)));
        total += sizes.back();
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_process = 0;
        m_totalSize = total < 1 ? 1 : total;
    }
    base::Log::write("totalSize=" + std::to_string(total));
    // The jobs read this copy without a lock, so it is set before the first one is queued. A later
    // setPace touches only the next unpacking.
    m_pace = installedPace();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // An installed pace takes precedence over the driven clock: progress then goes through the
        // queued reports and not through showFrame.
        m_framePaced = !m_pace && base::Clock::isDriven();
        m_startedAt = base::Clock::now();
        m_jobs = archives.size();
        m_jobsEnded = 0;
        m_moved = false;
        m_shownProcess = 0;
    }

    // The blocks hold this reference, so the object outlives its owner's release until the last of
    // them has run.
    std::shared_ptr<PackagedArchiveUnpacker> self = shared_from_this();
    // Each archive is staged on its own and moves in whole, or not at all.
    auto stagings = std::make_shared<std::vector<std::unique_ptr<ArchiveStaging>>>();
    for (std::size_t i = 0; i < archives.size(); ++i)
    {
        stagings->push_back(std::make_unique<ArchiveStaging>(
            kStagingKind, kStagingKind + std::string("-") + std::to_string(i + 1),
            Constants::getOverridePath()));
    }
    // One byte per archive, each written by its own job without a lock. A vector<bool> would pack
    // neighbours into shared bytes, which the jobs would then race on. The vector must not be
    // resized once the pointers into it are handed out.
    auto sound = std::make_shared<std::vector<char>>(archives.size(), 0);
    std::shared_ptr<host::DispatchGroup> group = host::DispatchGroup::create();
    for (std::size_t i = 0; i < archives.size(); ++i)
    {
        const std::string path = archives[i];
        const long long size = sizes[i];
        base::Log::write("zipFilePath=" + host::NSFileManager::lastPathComponent(path) +
                         ",fileSize=" + std::to_string(size));
        ArchiveStaging* staging = (*stagings)[i].get();
        char* staged = &(*sound)[i];
        // The job holds bare pointers to its staging and its flag. The notify block below owns
        // both vectors, and as it runs only after the last job, they stay valid for that long.
        group->async(host::GlobalQueue::shared(host::GlobalQueue::kPriorityDefault),
                     [self, path, staging, staged]() {
                         if (self->m_pace)
                         {
                             self->m_pace->jobDidStart();
                         }
                         std::string problem;
                         *staged = staging->stage(path, self.get(), problem) ? 1 : 0;
                         if (!*staged)
                         {
                             self->noteFailure(path, problem, staging->diskFailed());
                         }
                         if (self->m_pace)
                         {
                             self->m_pace->jobDidEnd();
                         }
                         // Counted for a failed archive too; otherwise `m_jobsEnded` would not
                         // reach `m_jobs`, and showFrame would neither stop waiting early nor end.
                         self->noteJobEnded();
                     });
    }
    // In list order, so that of two archives holding one file the later one wins every time.
    group->notify(host::GlobalQueue::shared(host::GlobalQueue::kPriorityDefault),
                  [self, archives, sizes, stagings, sound, digest]() {
                      for (std::size_t i = 0; i < archives.size(); ++i)
                      {
                          std::string problem;
                          if (!(*sound)[i])
                          {
                              (*stagings)[i]->discard();
                          }
                          else if ((*stagings)[i]->moveIn(problem))
                          {
                              logUnpacked(archives[i], sizes[i]);
                          }
                          else
                          {
                              self->noteFailure(archives[i], problem, (*stagings)[i]->diskFailed());
                          }
                      }
                      // The stagings are destroyed before noteMovesEnded lets finish run, so none
                      // is left over when the delegate goes on.
                      stagings->clear();
                      self->noteMovesEnded(digest);
                  });
    if (m_framePaced)
    {
        host::MainQueue::shared()->async([self, digest]() { self->showFrame(digest); });
    }
}

void PackagedArchiveUnpacker::logUnpacked(const std::string& path, long long size)
{
    host::MainQueue::shared()->async([path, size]() {
        base::Log::write("zipFileName=" + host::NSFileManager::lastPathComponent(path) +
                         ",zipFileSize=" + std::to_string(size));
    });
}

void PackagedArchiveUnpacker::noteFailure(const std::string& path, const std::string& problem,
                                          bool diskFailed)
{
    // Only the archive's own fault is final: the same package would refuse it again. A disk
    // that was full or failing may not be at the next start.
    base::Log::write("updater: the packaged archive " + path +
                     (diskFailed ? " could not be unpacked, the disk failed (tried again at the "
                                   "next start): "
                                 : " is refused: ") +
                     problem);
    std::lock_guard<std::mutex> lock(m_lock);
    (diskFailed ? m_diskFailed : m_refused).push_back(host::NSFileManager::lastPathComponent(path));
}

// countEntry has released `m_lock` by the time the pace is called, so a pace that waits here
// blocks neither the other jobs nor the main thread's report.
void PackagedArchiveUnpacker::unZipProcess(long long compressedBytes)
{
    countEntry(compressedBytes);
    if (m_pace)
    {
        m_pace->entryCounted();
    }
}

void PackagedArchiveUnpacker::noteJobEnded()
{
    std::lock_guard<std::mutex> lock(m_lock);
    ++m_jobsEnded;
    m_changed.notify_all();
}

void PackagedArchiveUnpacker::noteMovesEnded(const std::string& digest)
{
    bool framePaced = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_moved = true;
        framePaced = m_framePaced;
        m_changed.notify_all();
    }
    // Exactly one road leads to finish: this one, or showFrame when frames are paced. Taking both
    // would tell the delegate twice.
    if (!framePaced)
    {
        std::shared_ptr<PackagedArchiveUnpacker> self = shared_from_this();
        host::MainQueue::shared()->async([self, digest]() { self->finish(digest); });
    }
}

// Shows the smaller of what was counted and what the clock allows. With entries of 10000000
// compressed bytes in all, the frame at 0.5 s waits until 8388608 are counted and shows just that
// many; the one at 1 s allows 16777216, so it waits for the last job and shows 10000000.
void PackagedArchiveUnpacker::showFrame(const std::string& digest)
{
    const long long allowed =
        static_cast<long long>((base::Clock::now() - m_startedAt) * kShownBytesPerSecond);
    long long shown = 0;
    long long total = 0;
    bool ended = false;
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, kLongestFrameWait,
                           [&]() { return m_process >= allowed || m_jobsEnded == m_jobs; });
        shown = std::min(m_process, allowed);
        // The wait for the files is reached only when the jobs have ended and their last byte is
        // shown. If it times out, `ended` stays false and the next frame tries again.
        total = m_totalSize;
        // The road goes on from the frame that shows the last byte, once the files are in.
        ended = m_jobsEnded == m_jobs && shown == m_process &&
                m_changed.wait_for(lock, kLongestFrameWait, [this]() { return m_moved; });
    }
    // The delegate is called after the lock is released, since process() and totalSize() take the
    // same mutex, which can't be locked twice by one thread.
    if (shown != m_shownProcess && m_delegate && total > 0)
    {
        m_shownProcess = shown;
        m_delegate->unpackerProgress(shown, total);
    }
    if (ended)
    {
        finish(digest);
        return;
    }
    std::shared_ptr<PackagedArchiveUnpacker> self = shared_from_this();
    host::MainQueue::shared()->async([self, digest]() { self->showFrame(digest); });
}

void PackagedArchiveUnpacker::countEntry(long long compressedBytes)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Sizes below zero are ignored, so the sum never shrinks during a run.
    m_process += compressedBytes > 0 ? compressedBytes : 0;
    if (m_totalSize < 1)
    {
        m_totalSize = 1;
    }
    if (m_framePaced)
    {
        m_changed.notify_all();
        return;
    }
    if (m_reportQueued)
    {
        return;
    }
    // Entries counted while a report waits only raise the sum: a hundred of them during one slow
    // frame lead to a single report with the latest value.
    m_reportQueued = true;
    // Weak, so that a waiting report alone doesn't keep the unpacker alive.
    std::weak_ptr<PackagedArchiveUnpacker> weak = shared_from_this();
    host::MainQueue::shared()->async([weak]() {
        if (std::shared_ptr<PackagedArchiveUnpacker> self = weak.lock())
        {
            self->reportProgress();
        }
    });
}

void PackagedArchiveUnpacker::reportProgress()
{
    long long process = 0;
    long long total = 0;
    {
        // The flag is cleared under the same lock that reads the sum. An entry counted just after
        // finds it clear and queues a new report, so the last bytes are not left unreported.
        std::lock_guard<std::mutex> lock(m_lock);
        m_reportQueued = false;
        process = m_process;
        total = m_totalSize;
    }
    if (m_delegate && total > 0)
    {
        m_delegate->unpackerProgress(process, total);
    }
}

namespace {

std::string namesOf(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
    {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

void PackagedArchiveUnpacker::finish(const std::string& digest)
{
    // Cleared before the delegate is called below, so that it may call unZipAssets again from
    // unpackerDidFinish.
    m_running = false;
    m_pace.reset();
    std::vector<std::string> refused;
    std::vector<std::string> diskFailed;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        refused = m_refused;
        diskFailed = m_diskFailed;
        // With the total at 0, a report that ran after this point would stay silent.
        m_process = 0;
        m_totalSize = 0;
    }
    if (!diskFailed.empty())
    {
        // Unmarked, so the next start unpacks the package again from the beginning.
        base::Log::write("updater: the packaged archives " + namesOf(diskFailed) +
                         " could not be unpacked for a failure of the disk; the next start "
                         "unpacks the package again");
    }
    else
    {
        // Marked even when an archive was refused: the package only changes with its
        // "config.plist", so unpacking it again would refuse the same archive, after wiping
        // the player's downloads at every start.
        host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
        defaults->setString(kUnpackedKey, kUnpackedValue);
        defaults->setString(kConfigDigestKey, digest);
        defaults->synchronize();
    }
    if (!refused.empty())
    {
        base::Log::write("updater: the packaged archives " + namesOf(refused) +
                         " were refused; the others are in place");
    }
    // Comes last, when the markers are already settled for whatever the delegate starts next.
    if (m_delegate)
    {
        m_delegate->unpackerDidFinish(refused.empty() && diskFailed.empty());
    }
}

long long PackagedArchiveUnpacker::process() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_process;
}

long long PackagedArchiveUnpacker::totalSize() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_totalSize;
}
