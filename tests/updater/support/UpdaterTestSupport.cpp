/*
 * Gives updater tests a world of their own: scratch folders, a local update service, a package on
 * disk and a clock moved by hand. startWorld sets it up, passFrame and runFramesUntil move time
 * and the frame loop, and stopWorld takes it down. UnpackingPace holds unpacking jobs at each
 * counted entry until a frame has shown their progress, and UnpackingWatch reads the splash and
 * then lets them go on. RecordingSplash takes the place of a real splash and keeps the update
 * flow's calls for later checks.
 */
#include "updater/support/UpdaterTestSupport.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/Wait.h"

#include "updater/NoticeText.h"
#include "updater/PackagedArchiveUnpacker.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterTexts.h"

#include "config/Constants.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSPropertyListSerialization.h"
#include "host/foundation/NSUserDefaults.h"

#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "base/image/ImageCodec.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <thread>

namespace updatertest {

void UpdaterWorld::startWorld()
{
    hosttest::isolateHostServices(m_root.path());
    // Comes after the host services are isolated, because the manager reads the documents folder
    // as it is constructed.
    m_files = std::make_unique<TracedFileManager>();
    base::Clock::drive();
    m_stage = host::MainQueue::shared()->addToFrameLoop(base::FrameLoop::sharedFrameLoop());
    UpdaterSettings::shared()->clear();
    UpdaterSettings::shared()->setValue(UpdaterSettings::kProbeHost, "probe.test");
    NoticeText::resetPictureName();
    // The service starts before the package is written, since config.plist carries its addresses.
    // A failed assertion leaves just this function, so a caller has to check for it before going
    // on.
    ASSERT_TRUE(m_service.start());
    writePackage("1.0.0");
}

void UpdaterWorld::stopWorld()
{
    m_service.stop();
    // Jobs may be blocked in entryCounted(); unless they are let go first, waiting for them below
    // would not end.
    if (m_pace)
    {
        m_pace->release();
        m_pace.reset();
    }
    PackagedArchiveUnpacker::setPace(nullptr);
    // Jobs still running finish before the folders go.
    host::GlobalQueue::purge();
    base::FrameLoop::sharedFrameLoop()->removeStage(m_stage);
    UpdaterSettings::shared()->clear();
    host::NSBundle::setMainBundlePath("");
    // Puts the previous file manager back before the host services are restored, the reverse of
    // the order in startWorld.
    m_files.reset();
    hosttest::restoreHostServices();
}

std::string UpdaterWorld::documentsPath() const
{
    return Constants::getDocumentPath();
}

std::string UpdaterWorld::overridePath() const
{
    return Constants::getOverridePath();
}

std::string UpdaterWorld::configPlist(const std::string& releaseVersion) const
{
    Json::Value config(Json::objectValue);
    config["updateUrl"] = m_service.updateUrl();
    config["backupUrl"] = m_service.backupUrl();
    config["releaseVersion"] = releaseVersion;
    config["subChannel"] = "test";
    config["noticeUrl"] = m_service.noticeUrl();
    config["noticeBackupUrl"] = m_service.noticeBackupUrl();
    config["channelId"] = "7";
    config["sdkId"] = "1";
    config["cpId"] = "2";
    config["gameId"] = "3";
    config["isNewResClient"] = "1";
    return host::NSPropertyListSerialization::dataWithPropertyList(config);
}

// Writes the files first and points the main bundle at them last. Nothing is deleted, so archives
// from an earlier call stay in the package unless overwritten by name.
void UpdaterWorld::writePackage(const std::string& bundleVersion,
                                const std::vector<std::pair<std::string, std::string>>& archives)
{
    Json::Value info(Json::objectValue);
    info["CFBundleVersion"] = bundleVersion;
    info["CFBundleIdentifier"] = "org.gameclient.updater-test";
    ASSERT_TRUE(gctest::writeFile(packagePath() + "/Info.plist",
                                  host::NSPropertyListSerialization::dataWithPropertyList(info)));
    ASSERT_TRUE(gctest::writeFile(packagePath() + "/config.plist", configPlist()));
    for (const auto& archive : archives)
    {
        ASSERT_TRUE(gctest::writeFile(packagePath() + "/" + archive.first, archive.second));
    }
    host::NSBundle::setMainBundlePath(packagePath());
}

void UpdaterWorld::copySplashPictures()
{
    for (const char* name : {"loading_ground_ip5.jpg", "loading_ground.jpg", "loading_bg_ipad.jpg",
                             "loading_bar_ground.png", "loading_bar.png", "ground.jpg",
                             "notice.png", "notice_event.png", "common_button.png"})
    {
        ASSERT_TRUE(
            gctest::writeFile(packagePath() + "/" + name,
                              gctest::readFile(std::string(GC_SOURCE_DIR "/sample/") + name)))
            << name;
    }
}

UnpackingWatch UpdaterWorld::watchUnpacking()
{
    // Jobs waiting on the earlier pace would have nobody left to let them on once it is replaced.
    if (m_pace)
    {
        m_pace->release();
    }
    m_pace = std::make_shared<UnpackingPace>();
    PackagedArchiveUnpacker::setPace(m_pace);
    UnpackingWatch watch;
    watch.pace = m_pace;
    return watch;
}

void UpdaterWorld::passFrame(double seconds)
{
    // Time moves first, so that the frame runs with the new time.
    base::Clock::advance(seconds);
    base::FrameLoop::sharedFrameLoop()->runFrame();
}

bool UpdaterWorld::runFramesUntil(const std::function<bool()>& done, double realSeconds)
{
    return gctest::waitUntil(
        done,
        [this] {
            const double frame = 1.0 / 60.0;
            // A job posts its report to the main queue before it counts as ended, so the
            // queue is looked at after the jobs.
            const bool waitingForTimers = host::GlobalQueue::shared()->isIdle() &&
                                          host::MainQueue::shared()->pendingBlockCount() == 0;
            // With no jobs and no queued blocks nothing can happen before the next timer, so one
            // frame jumps to it: a timer 2 seconds away takes one frame instead of 120. While work
            // is pending, or when the timer is due within a frame, the step stays 1/60 second.
            const double untilTimer =
                host::MainQueue::shared()->nextTimerFireTime() - base::Clock::now();
            passFrame(waitingForTimers && untilTimer > frame ? untilTimer : frame);
            if (!waitingForTimers)
            {
                // Background jobs and the loopback service run on real threads.
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        },
        realSeconds);
}

std::string archiveOf(const std::vector<tools::ZipWriter::Entry>& entries)
{
    gctest::ScratchFolder folder("archive");
    std::string error;
    const std::string path = folder.file("archive.zip");
    // A function that returns a value cannot use ASSERT, so a failed write is reported and the
    // read still follows. The bytes are read before the scratch folder goes out of scope.
    EXPECT_TRUE(tools::ZipWriter::write(path, entries, error)) << error;
    return gctest::readFile(path);
}

std::string incompressibleArchiveOf(const std::string& folder, int entries, size_t entryBytes)
{
    std::vector<tools::ZipWriter::Entry> files;
    // The fixed start gives the same bytes on each run. It must not be zero, which xorshift would
    // keep at zero, and it carries on from entry to entry so that their contents differ.
    uint32_t state = 2463534242u;
    for (int e = 0; e < entries; ++e)
    {
        std::string bytes(entryBytes, '\0');
        for (char& byte : bytes)
        {
            // xorshift: noise that deflate cannot shrink
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            byte = static_cast<char>(state);
        }
        files.push_back({folder + "/" + std::to_string(e) + ".bin", bytes});
    }
    return archiveOf(files);
}

bool isShowing(const host::UIView* view)
{
    // A null view or one outside a window counts as not showing.
    return view && view->window() && !view->isHidden();
}

hosttest::Pixel samplePicturePixel(const std::string& name, int x, int y)
{
    base::DecodedImage image;
    hosttest::Pixel pixel;
    const std::string path = std::string(GC_SOURCE_DIR "/sample/") + name;
    // Decoding is tried first because the bounds are meaningful only for a decoded picture. On
    // failure the test is marked failed and the pixel returned as constructed.
    if (!base::ImageCodec::decodeFile(path, &image) || x < 0 || y < 0 || x >= image.width ||
        y >= image.height)
    {
        ADD_FAILURE() << "no pixel " << x << "," << y << " in " << path;
        return pixel;
    }
    // Rows lie one after another from y 0: with width 10 and 3 channels, pixel (2,1) starts at (10
    // + 2) * 3 = 36. Widening y first keeps the product out of int range limits.
    const unsigned char* p = &image.pixels[((size_t)y * image.width + x) * image.channels];
    pixel.r = p[0];
    pixel.g = p[1];
    pixel.b = p[2];
    pixel.a = image.channels == 4 ? p[3] : 255;
    return pixel;
}

// m_moves grows with every start, counted entry and end, which lets afterFrame() notice activity
// even when the other counts happen to balance.
void UnpackingPace::jobDidStart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_started;
    ++m_moves;
}

void UnpackingPace::entryCounted()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The step is remembered under the lock, so a job waits for a step later than its own arrival.
    // A wake without a new step goes back to waiting, and one that comes several steps late still
    // passes.
    const long step = m_step;
    ++m_waiting;
    ++m_moves;
    m_letOn.wait(lock, [this, step]() { return m_free || m_step != step; });
}

void UnpackingPace::jobDidEnd()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_ended;
    ++m_moves;
}

void UnpackingPace::afterFrame()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reports are queued before their jobs wait: when none moved since the last look, the
    // frame between has shown them all.
    const bool still = m_moves == m_movesSeen;
    m_movesSeen = m_moves;
    // Lets the jobs on when nothing moved since the previous look and each started job is waiting
    // or ended: 3 started, 1 ended and 2 waiting gives 2 + 1 = 3. The first look after a move
    // therefore just notes it, and the second, a frame later, opens the gate.
    if (!still || m_waiting == 0 || m_waiting + m_ended != m_started)
    {
        return;
    }
    // Running from here until they count their next entry, however late they wake.
    m_waiting = 0;
    ++m_step;
    m_letOn.notify_all();
}

void UnpackingPace::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays set, so entries counted from now on pass without waiting.
    m_free = true;
    m_letOn.notify_all();
}

// Meant to be called once after each frame. Returns whether the progress bar shows during
// unpacking, and gathers the percentages seen on the way.
bool UnpackingWatch::look(SplashViewController& splash)
{
    // The label keeps the last percentage through the check and the downloads; the unpacking
    // has ended once its marker is written.
    const std::string text = splash.updateInfo()->text();
    const bool unpacked = host::NSUserDefaults::standardUserDefaults()
                              ->stringForKey(PackagedArchiveUnpacker::kUnpackedKey)
                              .value_or("") == PackagedArchiveUnpacker::kUnpackedValue;
    // What the last frame showed is read; the jobs may go on.
    if (pace)
    {
        // Comes after the label and the marker are read, as the jobs may change both once they
        // run, and before the early return, which would otherwise leave them waiting.
        pace->afterFrame();
    }
    if (unpacked || !isShowing(splash.view()) || text.find(UpdaterTexts::kUnpacking) != 0)
    {
        return false;
    }
    const bool bar = isShowing(splash.progressView());
    barWhileUnpacking = barWhileUnpacking || bar;
    // Takes the last " (" and parses from just behind it: a label ending in " (45%)" gives 45, as
    // atof stops at the sign. Repeats in a row are dropped, so 10, 10, 20 is kept as 10, 20.
    const size_t open = text.rfind(" (");
    if (open != std::string::npos)
    {
        const double percent = std::atof(text.c_str() + open + 2);
        if (percentages.empty() || percentages.back() != percent)
        {
            percentages.push_back(percent);
        }
    }
    return bar;
}

void RecordingSplash::updateFlowShowsStatus(const std::string& text)
{
    events.push_back("status:" + text);
    // The same text goes into both lists: events gives its order among the other calls,
    // statusTimes the test clock's time.
    statusTimes.emplace_back(text, base::Clock::now());
}

void RecordingSplash::updateFlowShowsProgressBar(bool visible)
{
    events.push_back(visible ? "bar:on" : "bar:off");
}

void RecordingSplash::updateFlowSetsProgress(float fraction)
{
    // Kept apart from events, so saw() and count() do not find progress values.
    progress.push_back(fraction);
}

void RecordingSplash::updateFlowAsksForOptionalUpdate()
{
    events.push_back("ask");
    asked = true;
}

void RecordingSplash::updateFlowShowsNoNetworkAlert()
{
    events.push_back("nonet-alert");
}

void RecordingSplash::updateFlowOpensNotice(const std::string& noticeText)
{
    events.push_back("notice");
    notices.push_back(noticeText);
    noticeOpen = true;
}

void RecordingSplash::updateFlowClosesNotice()
{
    events.push_back("close-notice");
    noticeOpen = false;
}

void RecordingSplash::updateFlowDidFinish()
{
    events.push_back("finish");
}

bool RecordingSplash::updateFlowShowsEnterButton()
{
    // Without an open notice the button is refused and no event recorded. noticeOpen follows the
    // open and close calls above.
    if (!noticeOpen)
    {
        return false;
    }
    events.push_back("enter-button");
    return true;
}

void RecordingSplash::platformLogin(const std::string& channel)
{
    events.push_back("login:" + channel);
    loginChannel = channel;
    loginTime = base::Clock::now();
}

bool RecordingSplash::saw(const std::string& event) const
{
    return count(event) > 0;
}

int RecordingSplash::count(const std::string& event) const
{
    // Compares whole strings, so an event with a suffix needs it spelled out: "login" does not
    // match "login:test".
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

} // namespace updatertest
