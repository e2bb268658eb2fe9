#ifndef TESTS_UPDATER_SUPPORT_UPDATERTESTSUPPORT_H
#define TESTS_UPDATER_SUPPORT_UPDATERTESTSUPPORT_H

#include "updater/SplashViewController.h"
#include "updater/UpdateFlow.h"
#include "updater/runMainGameDelegate.h"
#include "loopback/UpdateService.h"
#include "common/ScratchFolder.h"

#include "host/support/HostTestSupport.h"
#include "host/support/UITestSupport.h"
#include "tools/ZipWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace updatertest {

// One test's world: the host services isolated in a scratch folder (documents, user
// defaults, credential file), an application package in it, the clock driven, the main run
// loop on the frame loop, the updater's settings at their defaults (tests of a hanging
// service shorten the time-out themselves), and the loopback update service running. Fixtures
// of other kinds (the UI kit's) hold it beside their own set-up.
class UpdaterWorld {
public:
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

    // Runs frames of the program's loop, the clock one animation interval ahead each, until
    // `done` answers true; the real-time limit only guards against a hung test.
    bool runFramesUntil(const std::function<bool()>& done, double realSeconds = 20.0);

    gctest::ScratchFolder m_root{"updater"};
    loopback::UpdateService m_service;

private:
    int m_stage = 0;
};

// The world as a fixture of its own.
class UpdaterTest : public ::testing::Test, public UpdaterWorld {
protected:
    void SetUp() override { startWorld(); }
    void TearDown() override { stopWorld(); }
};

// The bytes of a zip archive of these entries, as the project's tool writes them.
std::string archiveOf(const std::vector<tools::ZipWriter::Entry>& entries);
// An archive big enough that unpacking it takes many frames: `entries` files of `entryBytes`
// bytes that do not compress well, "folder/0.bin", "folder/1.bin", ...
std::string bulkyArchiveOf(const std::string& folder, int entries, size_t entryBytes);

// Whether the view is on the screen: in a window and not hidden.
bool isShowing(const host::UIView* view);
// A pixel of a picture of the sample package (its straight colour).
hosttest::Pixel samplePicturePixel(const std::string& name, int x, int y);

// What a splash screen showed of the unpacking, looked at after each frame until the unpacking
// has ended: the percentages its status label gave, in order and without repeats, and whether
// the bar showed meanwhile.
struct UnpackingWatch {
    std::vector<double> percentages;
    bool barWhileUnpacking = false;

    // True while the screen shows the unpacking: its text and the bar.
    bool look(SplashViewController& splash);
};

// The splash screen's side of the road, recorded: what it was told, in order.
class RecordingSplash : public UpdateFlowDelegate, public runMainGameDelegate {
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
