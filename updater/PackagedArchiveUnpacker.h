#ifndef UPDATER_PACKAGEDARCHIVEUNPACKER_H
#define UPDATER_PACKAGEDARCHIVEUNPACKER_H

#include "host/zip/ZipArchive.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// What the unpacking tells the splash screen and the update road; on the main thread.
class PackagedArchiveUnpackerDelegate
{
public:
    virtual ~PackagedArchiveUnpackerDelegate() = default;
    // The jobs begin: the progress bar and the unpacking text are to be shown.
    virtual void unpackerWillUnpack() {}
    // Compressed bytes reported so far against the archives' total size (at least 1).
    virtual void unpackerProgress(long long process, long long totalSize) {}
    // Every job has ended and, unless the disk failed, the markers are written; `allUnpacked`
    // is false when an archive did not open or did not unpack whole (then none of its files
    // went in; the others did).
    virtual void unpackerDidFinish(bool allUnpacked) = 0;
};

// A hold on the unpacking jobs that a test installs to see every step of them on the screen,
// whatever the machine's load; the client installs none.
class PackagedArchiveUnpackingPace
{
public:
    virtual ~PackagedArchiveUnpackingPace() = default;
    // On the jobs' threads: a job begins, before its first entry.
    virtual void jobDidStart() = 0;
    // An entry is counted and its report queued for the main thread; the entry is written
    // when this returns, so it may wait.
    virtual void entryCounted() = 0;
    // A job has written its last entry (or its archive did not open).
    virtual void jobDidEnd() = 0;
};

// The resource archives of the application package ("*.zip" at its top level), unpacked into
// the override directory on the first start and whenever the package's "config.plist"
// changed (its MD5 digest is kept under "CONFIG_PLIST_MDF", and "HAS_NEED_UNZIP_ASSETS" holds
// "YES" once every archive was tried: moved in, or refused for its own fault; when the disk
// failed instead, the markers stay unset and the next start tries again). One job per archive
// runs on the global queue and
// unpacks it into a staging folder of its own (ArchiveStaging); once all have ended, each
// archive that unpacked whole moves in, in list order, and a refused one leaves nothing
// behind. The entries' compressed sizes are summed under a lock, and the sums reach the main
// thread as they grow (a report waits there at most once, so the jobs never wait for a frame).
// On a driven clock (headless runs) what the screen shows is the same every run instead: each
// frame shows the bytes the clock allows since the jobs began, waiting for the jobs when they
// are behind, and the road goes on in the frame that shows the last byte, once the files are
// in; the jobs still run free.
class PackagedArchiveUnpacker : public host::ZipArchiveDelegate,
                                public std::enable_shared_from_this<PackagedArchiveUnpacker>
{
public:
    static constexpr const char* kUnpackedKey = "HAS_NEED_UNZIP_ASSETS";
    static constexpr const char* kConfigDigestKey = "CONFIG_PLIST_MDF";
    static constexpr const char* kUnpackedValue = "YES";

    static std::shared_ptr<PackagedArchiveUnpacker>
    create(PackagedArchiveUnpackerDelegate* delegate);
    // The delegate is going: the running jobs end unheard. Main thread.
    void detach() { m_delegate = nullptr; }

    // False when the archives are unpacked already (the check may start at once); true when
    // the jobs have started, or still run (the delegate hears when they end). Main thread.
    bool unZipAssets();
    // The override directory exists as a folder.
    static bool checkUnzipAssets();
    static std::string md5WithData(const std::string& bytes);
    // The pace the unpackings started from now on keep to (none: the jobs run free). Main
    // thread.
    static void setPace(std::shared_ptr<PackagedArchiveUnpackingPace> pace);

    // From the zip reader on the jobs' threads.
    void unZipProcess(long long compressedBytes) override;

    long long process() const;
    long long totalSize() const;

private:
    explicit PackagedArchiveUnpacker(PackagedArchiveUnpackerDelegate* delegate)
        : m_delegate(delegate)
    {}
    static std::string packageConfigDigest();
    // The markers name this digest and the override directory is there.
    static bool markersMatch(const std::string& digest);
    void resetOverrideDirectory();
    void startJobs(const std::vector<std::string>& archives, const std::string& digest);
    // Adds the entry to the sum and queues a report, unless one waits already (or a frame
    // shows it).
    void countEntry(long long compressedBytes);
    void reportProgress();
    // On the driven clock, once a frame: the bytes the clock allows, then the hand-over once
    // every byte is shown and the files are in.
    void showFrame(const std::string& digest);
    void noteJobEnded();
    void noteMovesEnded(const std::string& digest);
    void finish(const std::string& digest);
    // On the jobs' threads.
    static void logUnpacked(const std::string& path, long long size);
    void noteFailure(const std::string& path, const std::string& problem, bool diskFailed);

    PackagedArchiveUnpackerDelegate* m_delegate;
    // Set on the main thread before the jobs start and left alone until they have ended.
    std::shared_ptr<PackagedArchiveUnpackingPace> m_pace;
    mutable std::mutex m_lock;
    long long m_process = 0;
    long long m_totalSize = 0;
    bool m_reportQueued = false;
    bool m_running = false;
    std::condition_variable m_changed;
    bool m_framePaced = false;
    double m_startedAt = 0;
    std::size_t m_jobs = 0;
    std::size_t m_jobsEnded = 0;
    bool m_moved = false;
    // What the last frame showed (main thread).
    long long m_shownProcess = 0;
    // The archives the package cannot unpack (refused for good), and those the disk failed
    // (tried again at the next start).
    std::vector<std::string> m_refused;
    std::vector<std::string> m_diskFailed;
};

#endif
