// gameclient's program headless with the updater before the game, end to end: the sample
// package with more packaged archives beside its own, its "config.plist" naming the loopback
// update service. The splash screen unpacks the archives with a rising percentage, the check
// finds a newer version, its archive downloads and unpacks into the documents folder, the
// version is recorded and the updater hands over with "otherChannel" to the stand-in shell
// (apptest::SplashHostDelegate), which starts the sample's game. Frames of the run are kept as
// screenshots of the splash screen and of the notice panel at a phone's 1136 x 640 and a retina
// pad's 2048 x 1536 (GC_SPLASH_SCREENSHOTS=DIR keeps copies there, for a person to look at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/Program.h"
#include "config/Constants.h"
#include "app/support/SplashHost.h"
#include "base/FrameLoop.h"
#include "base/gl/GLSurface.h"
#include "base/image/ImageCodec.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "host/foundation/NSStringEncoding.h"
#include "host/foundation/NSUserDefaults.h"
#include "updater/UpdaterTexts.h"
#include "updater/support/UpdaterTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Address = loopback::UpdateService::Address;

const std::string kNotice =
    "<c>13^20^新版本上线<c><;>亲爱的勇士：<t>城堡的新区域已经开放，<c>8^-1^更新完成后<c>"
    "点击下方按钮进入游戏。<;><p>notice_event.png<p>";

// What one run left.
struct UpdaterRun
{
    int exitCode = -1;
    std::string log;
    updatertest::UnpackingWatch unpacking;
    std::vector<std::string> logins;
    bool engineStarted = false;
    // frames kept: the splash screen as it unpacks, the notice panel once its button shows
    base::DecodedImage unpackingShot;
    base::DecodedImage noticeShot;

    std::string text() const { return "exit " + std::to_string(exitCode) + "\n" + log; }
};

// The frame just drawn.
void keepFrame(base::DecodedImage* shot)
{
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (!base::GLSurface::shared()->readFramePixels(rgba, width, height))
    {
        return;
    }
    shot->width = width;
    shot->height = height;
    shot->channels = 4;
    shot->pixels.reset(new unsigned char[rgba.size()]);
    std::copy(rgba.begin(), rgba.end(), shot->pixels.get());
}

void keepForAPerson(const base::DecodedImage& shot, const std::string& name)
{
    const char* folder = std::getenv("GC_SPLASH_SCREENSHOTS");
    if (folder && shot.pixels)
    {
        base::ImageCodec::writePng(std::string(folder) + "/" + name, shot.pixels.get(), shot.width,
                                   shot.height, 4, false);
    }
}

hosttest::Pixel pixelOf(const base::DecodedImage& image, int x, int y)
{
    const unsigned char* p = &image.pixels[((size_t)y * image.width + x) * image.channels];
    hosttest::Pixel pixel;
    pixel.r = p[0];
    pixel.g = p[1];
    pixel.b = p[2];
    pixel.a = p[3];
    return pixel;
}

bool near(const hosttest::Pixel& shot, const hosttest::Pixel& picture)
{
    return shot.near(picture.r, picture.g, picture.b, 6);
}

class UpdaterRunTest : public ::testing::Test, public updatertest::UpdaterWorld
{
protected:
    void SetUp() override
    {
        startWorld();
        // the sample package, its configuration naming this service
        fs::copy(GC_SOURCE_DIR "/sample", packagePath(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ASSERT_TRUE(gctest::writeFile(packagePath() + "/config.plist", configPlist()));
        for (int a = 1; a <= 3; ++a)
        {
            ASSERT_TRUE(gctest::writeFile(
                packagePath() + "/res_art" + std::to_string(a) + ".zip",
                updatertest::incompressibleArchiveOf("art" + std::to_string(a), 16, 4000)));
        }
        m_service.addArchive("res_news.zip",
                             updatertest::archiveOf({{"assets/data/news.txt", "新的资源"}}));
        m_service.setConfiguration(m_service.configurationFor("1.0.1", "1", {"res_news.zip"}));
    }
    void TearDown() override { stopWorld(); }

    void serveNotice(const std::string& text)
    {
        m_service.setNotice(
            *host::NSStringEncoding::encode(text, host::NSStringEncoding::kGB18030));
    }

    // Runs the program with the stand-in shell and the client's own application; a stage
    // after each frame watches the splash screen.
    UpdaterRun runClient(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--headless", "--frames", "30000", "--package", packagePath(),
                                 "--documents", documentsPath()});
        UpdaterRun run;
        run.unpacking = watchUnpacking();
        gctest::LogCapture log;
        AppDelegate game;
        std::shared_ptr<apptest::SplashHostDelegate> host;
        base::FrameLoop* loop = base::FrameLoop::sharedFrameLoop();
        const int watch =
            loop->addStage(base::FrameLoop::kAfterFrame, "test splash watch", [&run, &host]() {
                SplashViewController* splash = host ? host->splash() : nullptr;
                if (!splash)
                {
                    return;
                }
                // the last frame of the unpacking, the first of the waiting notice
                if (run.unpacking.look(*splash))
                {
                    keepFrame(&run.unpackingShot);
                }
                if (!run.noticeShot.pixels && updatertest::isShowing(splash->enterGameBtn()))
                {
                    keepFrame(&run.noticeShot);
                }
            });
        Program program;
        run.exitCode = program.run(args, game, [&host, &game]() {
            host = std::make_shared<apptest::SplashHostDelegate>(game);
            return host;
        });
        loop->removeStage(watch);
        run.logins = host ? host->logins() : std::vector<std::string>();
        run.engineStarted = host && host->engineStarted();
        run.log = log.text();
        return run;
    }

    std::string installedVersion() const
    {
        return host::NSUserDefaults::standardUserDefaults()
            ->stringForKey(Constants::kAppVersionKey)
            .value_or("");
    }
};

TEST_F(UpdaterRunTest, TheClientUnpacksUpdatesRecordsTheVersionAndHandsOver)
{
    UpdaterRun run = runClient({});
    ASSERT_EQ(0, run.exitCode) << run.text();
    EXPECT_EQ(std::vector<std::string>{"otherChannel"}, run.logins) << run.text();
    EXPECT_NE(run.log.find("splash host: platformLogin otherChannel"), std::string::npos);
    EXPECT_TRUE(run.engineStarted) << "the game starts after the hand-over\n" << run.text();
    // the packaged archives, with a percentage that only rises
    const std::vector<double>& percentages = run.unpacking.percentages;
    ASSERT_GE(percentages.size(), 2u) << run.text();
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
    EXPECT_GT(percentages.back(), 90.0);
    EXPECT_TRUE(run.unpacking.barWhileUnpacking);
    EXPECT_TRUE(gctest::fileExists(Constants::getOverridePath() + "/art3/15.bin"));
    EXPECT_TRUE(gctest::fileExists(Constants::getOverridePath() + "/data/words.txt"))
        << "the sample's own archives";
    // the newer version, downloaded, unpacked and recorded
    EXPECT_EQ(1, m_service.hits("res_news.zip", Address::Main));
    EXPECT_EQ("新的资源", gctest::readFile(Constants::getOverridePath() + "/data/news.txt"));
    EXPECT_FALSE(gctest::fileExists(documentsPath() + "/res_news.zip"))
        << "the download goes once unpacked";
    EXPECT_EQ("1.0.1", installedVersion());
    // a frame of the splash screen while it unpacked: its picture and its bar
    ASSERT_TRUE(run.unpackingShot.pixels) << "no frame showed the unpacking";
    EXPECT_EQ(1136, run.unpackingShot.width);
    EXPECT_TRUE(near(updatertest::samplePicturePixel("loading_ground_ip5.jpg", 80, 80),
                     pixelOf(run.unpackingShot, 80, 80)));
    const hosttest::Pixel barRim = pixelOf(run.unpackingShot, 192 + 376, 556 + 1);
    EXPECT_GT(barRim.r, 120) << "the bar's golden rim";
    keepForAPerson(run.unpackingShot, "run-splash-1136x640.png");
}

TEST_F(UpdaterRunTest, ANoticeWaitsForItsButtonAtBothSizes)
{
    serveNotice(kNotice);
    const std::string script = m_root.file("enter.txt");
    ASSERT_TRUE(gctest::writeFile(
        script, "1 wait-for text:\"进入游戏\" 20000\n+30 tap text:\"进入游戏\"\n"));
    UpdaterRun phone = runClient({"--input", script});
    ASSERT_EQ(0, phone.exitCode) << phone.text();
    EXPECT_EQ(std::vector<std::string>{"otherChannel"}, phone.logins) << phone.text();
    EXPECT_EQ("1.0.1", installedVersion());
    ASSERT_TRUE(phone.noticeShot.pixels) << phone.text();
    EXPECT_TRUE(near(updatertest::samplePicturePixel("ground.jpg", 40, 600),
                     pixelOf(phone.noticeShot, 40, 600)));
    keepForAPerson(phone.noticeShot, "run-notice-1136x640.png");

    // the next start on a retina pad: the same version is served again with its notice, so no
    // panel opens, and the unpacking is not repeated
    UpdaterRun pad = runClient({"--device", "pad-retina"});
    ASSERT_EQ(0, pad.exitCode) << pad.text();
    EXPECT_EQ(std::vector<std::string>{"otherChannel"}, pad.logins);
    EXPECT_TRUE(pad.unpacking.percentages.empty()) << "unpacked once";
    EXPECT_FALSE(pad.noticeShot.pixels) << "nothing newer, no notice";
}

TEST_F(UpdaterRunTest, OnARetinaPadTheSplashAndTheNoticeAreDrawnAtItsSize)
{
    serveNotice(kNotice);
    const std::string script = m_root.file("enter.txt");
    ASSERT_TRUE(gctest::writeFile(
        script, "1 wait-for text:\"进入游戏\" 20000\n+30 tap text:\"进入游戏\"\n"));
    UpdaterRun pad = runClient({"--device", "pad-retina", "--input", script});
    ASSERT_EQ(0, pad.exitCode) << pad.text();
    EXPECT_EQ(std::vector<std::string>{"otherChannel"}, pad.logins) << pad.text();
    ASSERT_TRUE(pad.unpackingShot.pixels) << pad.text();
    ASSERT_TRUE(pad.noticeShot.pixels) << pad.text();
    EXPECT_EQ(2048, pad.noticeShot.width);
    EXPECT_EQ(1536, pad.noticeShot.height);
    EXPECT_TRUE(near(updatertest::samplePicturePixel("loading_bg_ipad.jpg", 100, 100),
                     pixelOf(pad.unpackingShot, 100, 100)));
    keepForAPerson(pad.unpackingShot, "run-splash-2048x1536.png");
    keepForAPerson(pad.noticeShot, "run-notice-2048x1536.png");
}

} // namespace
