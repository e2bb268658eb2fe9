#ifndef TESTS_UPDATER_SUPPORT_UPDATERTESTSUPPORT_H
#define TESTS_UPDATER_SUPPORT_UPDATERTESTSUPPORT_H

#include "updater/PackagedArchiveUnpacker.h"
#include "updater/SplashViewController.h"
#include "updater/UpdateFlow.h"
#include "updater/runMainGameDelegate.h"
#include "updater/support/TracedFileManager.h"
#include "loopback/UpdateService.h"
#include "common/ScratchFolder.h"

#include "host/support/HostTestSupport.h"
#include "host/support/UITestSupport.h"
#include "tools/ZipWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace updatertest {

struct UnpackingWatch;
class UnpackingPace;

// One test's world: the host services isolated in a scratch folder (documents, user
// defaults, credential file), an application package in it, the clock driven, the main run
// loop on the frame loop, the updater's settings at their defaults (tests of a hanging
// service shorten the time-out themselves), the file layer traced with its flushes noted, not
// made (TracedFileManager), and the loopback update service running. Fixtures of other kinds
// (the UI kit's) hold it beside their own set-up.
class UpdaterWorld
{
public:
    virtual ~UpdaterWorld() = default;
    void startWorld();
    void stopWorld();

    std::string packagePath() const { return m_root.path() + "/package"; }
    std::string documentsPath() const;
    std::string overridePath() const;

    // Writes the package: "Info.plist" with the version, "config.plist" naming the service,
    // and the archives at its top level.
    void writePackage(const std::string& bundleVersion,
                      const std::vector<std::pair<std::string, std::string>>& archives = {});
    // The package's "config.plist" for this service (release "1.0.0", channel "test").
    std::string configPlist(const std::string& releaseVersion = "1.0.0") const;
    // Copies the sample package's splash screen and notice panel pictures into the package.
    void copySplashPictures();

    // A watch on the next packaged unpacking, which keeps to its pace (see UnpackingPace) until
    // the world stops or the next watch begins. Before the unpacking starts.
    UnpackingWatch watchUnpacking();

    // Runs frames of the program's loop, the clock one animation interval ahead each, until
    // `done` answers true; the real-time limit only guards against a hung test. While nothing
    // runs in the background and the main queue holds nothing but timers (a pause before a
    // restart, the delay before the hand-over), the clock goes straight to the next timer in
    // one frame: the wait costs clock time only, never real time.
    bool runFramesUntil(const std::function<bool()>& done, double realSeconds = 20.0);
    // One frame of runFramesUntil, `seconds` after the last: the clock advanced and the frame
    // run. A fixture that looks at pictures only now and then may run it undrawn.
    virtual void passFrame(double seconds);

    gctest::ScratchFolder m_root{"updater"};
    loopback::UpdateService m_service;

private:
    int m_stage = 0;
    std::shared_ptr<UnpackingPace> m_pace;
    std::unique_ptr<TracedFileManager> m_files;
};

// The world as a fixture of its own.
class UpdaterTest : public ::testing::Test, public UpdaterWorld
{
protected:
    void SetUp() override { startWorld(); }
    void TearDown() override { stopWorld(); }
};

// The bytes of a zip archive of these entries, as the project's tool writes them.
std::string archiveOf(const std::vector<tools::ZipWriter::Entry>& entries);
// An archive of `entries` files of `entryBytes` bytes that do not compress, so that their
// compressed sizes come close to the archive's: "folder/0.bin", "folder/1.bin", ...
std::string incompressibleArchiveOf(const std::string& folder, int entries, size_t entryBytes);

// Whether the view is on the screen: in a window and not hidden.
bool isShowing(const host::UIView* view);
// A pixel of a picture of the sample package (its straight colour).
hosttest::Pixel samplePicturePixel(const std::string& name, int x, int y);

// Holds the packaged archives' unpacking jobs so that every step of it is on the screen for a
// frame at least, however the threads are scheduled: each job waits after counting an entry;
// once every job that began waits (or has ended) and none moved for a whole frame, so that
// their reports are shown, each writes its entry and goes on to count its next one.
class UnpackingPace : public PackagedArchiveUnpackingPace
{
public:
    // Between two frames, on the main thread: lets the jobs on by one entry when they are due.
    void afterFrame();
    // The jobs run free from now on.
    void release();

    void jobDidStart() override;
    void entryCounted() override;
    void jobDidEnd() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_letOn;
    int m_started = 0;
    int m_waiting = 0;
    int m_ended = 0;
    // Counts the jobs' moves (beginnings, entries, ends), and those seen by the last look.
    long m_moves = 0;
    long m_movesSeen = 0;
    // Counts the times the jobs were let on; a waiting job waits for the next one.
    long m_step = 0;
    bool m_free = false;
};

// What a splash screen showed of the unpacking, looked at between frames until the unpacking
// has ended: the percentages its status label gave, in order and without repeats, and whether
// the bar showed meanwhile. Made by UpdaterWorld::watchUnpacking, which paces the jobs to its
// looks, so that every report the jobs queue is seen.
struct UnpackingWatch
{
    std::vector<double> percentages;
    bool barWhileUnpacking = false;
    std::shared_ptr<UnpackingPace> pace;

    // True while the screen shows the unpacking: its text and the bar. Once after each frame.
    bool look(SplashViewController& splash);
};

// The splash screen's side of the road, recorded: what it was told, in order.
class RecordingSplash : public UpdateFlowDelegate, public runMainGameDelegate
{
public:
    void updateFlowShowsStatus(const std::string& text) override;
    void updateFlowShowsProgressBar(bool visible) override;
    void updateFlowSetsProgress(float fraction) override;
    void updateFlowAsksForOptionalUpdate() override;
    void updateFlowShowsNoNetworkAlert() override;
    void updateFlowOpensNotice(const std::string& noticeText) override;
    void updateFlowClosesNotice() override;
    void updateFlowDidFinish() override;
    bool updateFlowShowsEnterButton() override;
    void platformLogin(const std::string& channel) override;

    bool saw(const std::string& event) const;
    int count(const std::string& event) const;

    // "status:TEXT", "bar:on", "bar:off", "ask", "nonet-alert", "notice", "close-notice",
    // "finish", "enter-button", "login:CHANNEL"; progress goes to `progress` only.
    std::vector<std::string> events;
    std::vector<float> progress;
    // base::Clock seconds of each status text.
    std::vector<std::pair<std::string, double>> statusTimes;
    std::vector<std::string> notices;
    bool noticeOpen = false;
    bool asked = false;
    std::string loginChannel;
    double loginTime = 0;
};

} // namespace updatertest

#endif
