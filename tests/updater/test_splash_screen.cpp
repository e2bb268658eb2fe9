// The splash screen and its controller on the UI kit: the layout by device and system version,
// the pictures (the override directory's copy first), the status label and the bar as they
// draw, the notice panel with its texts, picture and button, the alerts of the update road and
// the hand-over, driven by the frame loop against the loopback update service. Pixels are read
// back from the headless GL and compared with the sample's own pictures.
// GC_SPLASH_SCREENSHOTS=DIR keeps the screenshots (1136 x 640 and 2048 x 1536) for a person.
#include "updater/SplashViewController.h"
#include "updater/NoticeText.h"
#include "updater/PackagedArchiveUnpacker.h"
#include "updater/UpdaterTexts.h"
#include "updater/runMainGameDelegate.h"
#include "updater/support/UpdaterTestSupport.h"

#include "config/Constants.h"
#include "common/Files.h"
#include "host/support/UITestSupport.h"

#include "base/Clock.h"
#include "base/image/ImageCodec.h"
#include "host/device/UIDevice.h"
#include "host/foundation/GlobalQueue.h"
#include "host/foundation/NSStringEncoding.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/Reachability.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplicationMain.h"
#include "host/ui/UIWindow.h"
#include "host/ui/automation/UIScriptCommand.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

using host::CGRect;
using host::CGRectMake;
using hosttest::Pixel;
using Address = loopback::UpdateService::Address;
using Fault = loopback::UpdateService::Fault;

// A notice as the service writes it (in UTF-8 here): a gold title, a body with a coloured
// run and line breaks, and the picture section.
const std::string kNotice =
    "<c>13^20^春季活动开启<c><;>亲爱的勇士：<t>新的资源已经准备好，<c>8^-1^城堡地图<c>"
    "与更多任务等你来挑战。<t>更新完成后，点击下方按钮进入游戏。<;><p>notice_event.png<p>";

// Keeps the channel of each hand-over in the order the calls came. A test can ask whether one
// happened at all, through loggedIn(), or compare the whole list and so notice a second hand-over.
class LoginRecorder : public runMainGameDelegate
{
public:
    void platformLogin(const std::string& channel) override { channels.push_back(channel); }
    std::vector<std::string> channels;
};

// Compares the four numbers one by one, so a failure names the one that is off. The tolerance is
// for frames worked out from fractions of the height: 0.82 x 320 - 10 need not be exactly 252.4 in
// a double.
void expectRect(const CGRect& expected, const CGRect& actual, const std::string& what)
{
    const double e = 1e-6;
    EXPECT_NEAR(expected.origin.x, actual.origin.x, e) << what;
    EXPECT_NEAR(expected.origin.y, actual.origin.y, e) << what;
    EXPECT_NEAR(expected.size.width, actual.size.width, e) << what;
    EXPECT_NEAR(expected.size.height, actual.size.height, e) << what;
}

// All three channels must be over 200, so the white of the texts counts while the half-blended
// edges of a letter may not. The orange filling and the gold title fail on blue.
bool isBright(const Pixel& pixel)
{
    return pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
}

// Green is held between two bounds and blue below 110, which shuts out white, the dark trough and
// a plain red. The tests read it along the middle of the bar to find where the filling ends.
bool isOrange(const Pixel& pixel)
{
    return pixel.r > 200 && pixel.g > 110 && pixel.g < 215 && pixel.b < 110;
}

// Joins the drawn UI kit with the updater's world: the loopback service, the package and the
// settings. A test first arranges the service's answers, then calls showSplash(), then runs frames
// until the state it waits for is reached.
class SplashScreenTest : public hosttest::UIKitTest, public updatertest::UpdaterWorld
{
protected:
    void SetUp() override
    {
        // The kit comes up before the world and the pictures, and TearDown goes the other way
        // round.
        UIKitTest::SetUp();
        startWorld();
        copySplashPictures();
    }
    void TearDown() override
    {
        // The controller goes first, while the service it talks to and the kit that holds its view
        // are both still there.
        dropSplash();
        stopWorld();
        UIKitTest::TearDown();
    }
    // The road's waits are not drawn: the picture a test looks at is drawn when it looks.
    void passFrame(double seconds) override
    {
        // The clock takes the step less one frame interval, which is left to the frame run next. A
        // step of exactly one interval therefore moves the clock by nothing here.
        base::Clock::advance(seconds - host::UIFrameStages::kFrameInterval);
        undrawnFrames(1);
    }

    // As the shell does it: made from the interface file, the delegate set, its view at the
    // bottom of the root view.
    SplashViewController* showSplash()
    {
        // Arrange the service before calling this, because the road starts once the view appears
        // in the window. For the same reason the delegate is set before the view is inserted: the
        // hand-over needs its receiver.
        m_splash = SplashViewController::create();
        m_splash->setDelegate(&m_login);
        root->view()->insertSubviewAtIndex(m_splash->viewShared(), 0);
        return m_splash.get();
    }
    // May be called with no splash or twice: a test that starts the screen again calls it, and
    // TearDown calls it once more. The view is taken out of the root view first, since that holds
    // the view as well and resetting the controller alone would leave it on the screen.
    void dropSplash()
    {
        if (m_splash)
        {
            m_splash->view()->removeFromSuperview();
            m_splash.reset();
        }
    }
    // The road waits in its check for a notice that never comes, so the screen holds still.
    void holdRoadInItsCheck()
    {
        // Both addresses must hang. With the main one alone the check would give up after its
        // time-out, get its answer from the backup and go on.
        m_service.setFault(loopback::UpdateService::kNotice, Address::Main, Fault::Hang);
        m_service.setFault(loopback::UpdateService::kNotice, Address::Backup, Fault::Hang);
    }
    void serveNotice(const std::string& text)
    {
        // The tests write their notices in UTF-8 and the service sends GB18030, so the road has to
        // convert them back. The result is dereferenced at once: the text must be one that GB18030
        // can express.
        m_service.setNotice(
            *host::NSStringEncoding::encode(text, host::NSStringEncoding::kGB18030));
    }
    // Offers an update of one small archive. With the flag "0" the player is asked in an alert
    // first; with "1" the update goes ahead without a question. The version has to differ from the
    // installed 1.0.0 for there to be anything to fetch.
    void announce(const std::string& version, const std::string& flag)
    {
        m_service.addArchive("res1.zip",
                             updatertest::archiveOf({{"assets/script/new.lua", "-- newer"}}));
        m_service.setConfiguration(m_service.configurationFor(version, flag, {"res1.zip"}));
    }
    bool loggedIn() const { return !m_login.channels.empty(); }
    // A version that was never recorded reads as an empty string, so a comparison fails with a
    // readable message.
    std::string installedVersion() const
    {
        return host::NSUserDefaults::standardUserDefaults()
            ->stringForKey(Constants::kAppVersionKey)
            .value_or("");
    }
    // Runs a line of the input script against the screen (alert-tap, expect, ...).
    host::UIScriptCommand::Result script(const std::string& line)
    {
        // A line that does not parse fails the test here, with the parser's message. Whether the
        // command then did its work is left to the caller, who compares the status with kDone.
        host::UIScriptCommand command;
        std::string error;
        EXPECT_TRUE(host::UIScriptCommand::parse(line, &command, &error)) << error;
        return command.run(0);
    }
    // Bright pixels in a band of window points.
    int brightPixelsIn(const CGRect& rect)
    {
        // Steps of half a point are single pixels on a screen of scale 2, so the count is one of
        // pixels there. The right and lower edges are left out: a band of 168 x 15 points gives
        // 336 x 30 samples.
        int count = 0;
        for (double y = rect.origin.y; y < rect.origin.y + rect.size.height; y += 0.5)
        {
            for (double x = rect.origin.x; x < rect.origin.x + rect.size.width; x += 0.5)
            {
                count += isBright(pixelAt(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    void keepScreenshot(const std::string& name)
    {
        // Without the variable nothing is written. With it, a picture that cannot be saved fails
        // the test.
        if (const char* folder = std::getenv("GC_SPLASH_SCREENSHOTS"))
        {
            EXPECT_TRUE(saveFrame(std::string(folder) + "/" + name));
        }
    }

    // Declared before the controller, which holds its plain address as the delegate. Members are
    // destroyed in reverse order, so the recorder outlives the controller even if nobody dropped
    // the splash.
    LoginRecorder m_login;
    std::shared_ptr<SplashViewController> m_splash;
};

// -- the splash screen by device

struct LayoutCase
{
    const char* profile;
    const char* version;
    const char* background;
    CGRect backgroundFrame;
    // The size here is that of the screen in pixels, 1136 x 640 on a phone5, while the background
    // inside it is 568 x 320 points.
    CGRect view;
    CGRect bar;
    CGRect label;
    double labelFont;
};

// Looks at what create() alone has laid out: the view is not put in the window, so the label still
// has its first text and the bar is hidden.
TEST_F(SplashScreenTest, TheSplashScreenIsLaidOutByDeviceAndSystemVersion)
{
    // The centres turn into corners like this: on a phone5 the bar is at (568 - 376) / 2 = 96 and
    // 0.9 x 320 - 10 = 278, the label at 0.82 x 320 - 10 = 252.4. The label is 1136 wide round the
    // middle at 284, hence its x of -284. Below 8 the label's top works out to 0.77 of the height,
    // 246.4 of 320, and its height to a tenth.
    const LayoutCase cases[] = {
        // from 8: the bar centred at 0.9 of the height, the label at 0.82, as wide as the
        // screen's pixels
        {"phone5", "9.0", "loading_ground_ip5.jpg", CGRectMake(0, 0, 568, 320),
         CGRectMake(0, 0, 1136, 640), CGRectMake(96, 278, 376, 20),
         CGRectMake(-284, 252.4, 1136, 20), 15},
        {"phone4", "8.1", "loading_ground.jpg", CGRectMake(0, 0, 480, 320),
         CGRectMake(0, 0, 960, 640), CGRectMake(52, 278, 376, 20), CGRectMake(-240, 252.4, 960, 20),
         15},
        {"pad", "9.0", "loading_bg_ipad.jpg", CGRectMake(0, 0, 1024, 768),
         CGRectMake(0, 0, 1024, 768), CGRectMake(176, 673.2, 672, 36),
         CGRectMake(0, 619.76, 1024, 20), 28},
        // below 8 the bounds are portrait: W the short side, H the long one
        {"phone5", "7.1", "loading_ground_ip5.jpg", CGRectMake(0, 0, 568, 320),
         CGRectMake(0, 0, 1136, 640), CGRectMake(96, 274, 376, 20), CGRectMake(0, 246.4, 568, 32),
         12},
        {"phone4", "7.1", "loading_ground.jpg", CGRectMake(0, 0, 480, 320),
         CGRectMake(0, 0, 960, 640), CGRectMake(52, 290, 376, 20), CGRectMake(0, 246.4, 480, 32),
         12},
        {"pad", "7.1", "loading_bg_ipad.jpg", CGRectMake(0, 0, 1024, 768),
         CGRectMake(0, 0, 1024, 768), CGRectMake(190, 654, 672, 36),
         CGRectMake(0, 591.36, 1024, 76.8), 30},
    };
    for (const LayoutCase& c : cases)
    {
        const std::string what = std::string(c.profile) + " " + c.version;
        // The profile and the version have to be in place before create(), which chooses the
        // pictures and works out the frames from them.
        useProfile(c.profile);
        host::UIDevice::currentDevice()->setSystemVersion(c.version);
        std::shared_ptr<SplashViewController> splash = SplashViewController::create();
        // Stops the test when there is no picture, because the next line reads the picture's name
        // through the pointer.
        ASSERT_TRUE(splash->splashImageView()->image()) << what;
        EXPECT_EQ(c.background, splash->splashImageView()->image()->name()) << what;
        expectRect(c.backgroundFrame, splash->splashImageView()->frame(), what + " background");
        expectRect(c.view, splash->view()->frame(), what + " view");
        expectRect(c.bar, splash->progressView()->frame(), what + " bar");
        expectRect(c.label, splash->updateInfo()->frame(), what + " label");
        EXPECT_EQ(c.labelFont, splash->updateInfo()->font().pointSize) << what;
        EXPECT_EQ(UpdaterTexts::kReading, splash->updateInfo()->text()) << what;
        EXPECT_TRUE(splash->progressView()->isHidden()) << what;
        EXPECT_EQ(SplashViewController::kProgressBarTag, splash->progressView()->tag()) << what;
        // The bar must be found by its tag too, as another test takes a failed search for this tag
        // to mean that the bar is gone.
        EXPECT_EQ(splash->progressView(),
                  splash->view()->viewWithTag(SplashViewController::kProgressBarTag).get());
        // The name is compared by its beginning, so any pad profile expects 18 and the phones 14.
        // This is the size a notice gets for a run that asks for -1.
        EXPECT_EQ(std::string(c.profile).find("pad") == 0 ? 18 : 14, splash->defaultFont()) << what;
        // background, label, bar, in this order
        ASSERT_EQ(3u, splash->view()->subviews().size()) << what;
        // Later subviews are drawn over earlier ones, so the background has to be the first. A
        // notice panel later goes in between the label and the bar.
        EXPECT_EQ(splash->splashImageView(), splash->view()->subviews()[0].get());
        EXPECT_EQ(splash->updateInfo(), splash->view()->subviews()[1].get());
        EXPECT_EQ(splash->progressView(), splash->view()->subviews()[2].get());
    }
}

TEST_F(SplashScreenTest, TheScreenDrawsItsBackgroundAndStatusAndTheBarOnlyWhenShown)
{
    holdRoadInItsCheck();
    showSplash();
    frames(3);
    // the picture covers the screen pixel for pixel (1136 x 640 at scale 2)
    const Pixel sky = updatertest::samplePicturePixel("loading_ground_ip5.jpg", 80, 80);
    // The picture's pixel (80, 80) is the point (40, 40) at scale 2. The other comparisons with
    // the sample's pictures halve their coordinates in the same way.
    EXPECT_TRUE(pixelAt(40, 40).near(sky.r, sky.g, sky.b, 6)) << pixelAt(40, 40);
    // "正在读取资源..." in white round 0.82 of the height
    EXPECT_GT(brightPixelsIn(CGRectMake(200, 255, 168, 15)), 20);
    // the hidden bar leaves the picture
    const Pixel underBar = updatertest::samplePicturePixel("loading_ground_ip5.jpg", 400, 576);
    EXPECT_TRUE(pixelAt(200, 288).near(underBar.r, underBar.g, underBar.b, 6)) << pixelAt(200, 288);

    // The test makes the calls that the road would make while unpacking. The bar's progress and
    // the percentage in the text are given separately: 0.5 for the filling, and 1 of 2 for the
    // 50.00%.
    m_splash->updateFlowShowsProgressBar(true);
    m_splash->updateFlowSetsProgress(0.5f);
    m_splash->updateFlowShowsStatus(UpdateFlow::unpackingText(1, 2));
    frames(1);
    // the filling runs from 111 to 294 points (20 + 0.5 x 326 wide), the trough on to 457
    EXPECT_TRUE(isOrange(pixelAt(150, 288))) << pixelAt(150, 288);
    // The filling ends at 96 + 15 + 183 = 294. The samples at 290 and 300 lie four points inside
    // and six points beyond that end, so they pin down its width; 288 is the middle of the bar's
    // height.
    EXPECT_TRUE(isOrange(pixelAt(290, 288))) << pixelAt(290, 288);
    EXPECT_FALSE(isOrange(pixelAt(300, 288))) << pixelAt(300, 288);
    EXPECT_FALSE(isOrange(pixelAt(450, 288))) << pixelAt(450, 288);
    EXPECT_EQ("亲，正在玩命解压中，不消耗流量噢，么么哒 (50.00%)", m_splash->updateInfo()->text());
    keepScreenshot("splash-1136x640.png");
}

TEST_F(SplashScreenTest, OnARetinaPadTheScreenIsDrawnAtTwiceItsPoints)
{
    // Set before showSplash(), since the controller is laid out for the device it finds when it is
    // created.
    useProfile("pad-retina");
    holdRoadInItsCheck();
    showSplash();
    frames(3);
    m_splash->updateFlowShowsProgressBar(true);
    m_splash->updateFlowSetsProgress(0.35f);
    m_splash->updateFlowShowsStatus(UpdateFlow::unpackingText(35, 100));
    frames(1);
    const Pixel sky = updatertest::samplePicturePixel("loading_bg_ipad.jpg", 100, 100);
    EXPECT_TRUE(pixelAt(50, 50).near(sky.r, sky.g, sky.b, 6)) << pixelAt(50, 50);
    // the bar of 672 x 36 centred at 0.9 of 768; its filling from 25 points in
    EXPECT_TRUE(isOrange(pixelAt(176 + 40, 691))) << pixelAt(216, 691);
    // At 0.35 the filling is 20 + 0.35 x 602 = 230.7, rounded to 231 points wide, and runs from
    // 201 to 432. So 216 lies inside it and 776 in the empty trough.
    EXPECT_FALSE(isOrange(pixelAt(176 + 600, 691))) << pixelAt(776, 691);
    EXPECT_GT(brightPixelsIn(CGRectMake(300, 615, 424, 30)), 100) << "the status in 28 points";
    keepScreenshot("splash-2048x1536.png");
}

// Needs two starts: the first downloads the picture but has already loaded the packaged one, and
// only a controller created afterwards finds the copy in the override directory.
TEST_F(SplashScreenTest, AReplacementBackgroundDownloadedIsShownOnTheNextStart)
{
    // the update brings a plain red picture into the override directory
    gctest::ScratchFolder art("splash-art");
    std::vector<unsigned char> red(1136 * 640 * 3);
    // Three bytes a pixel, red, green and blue, with no padding between the rows.
    for (size_t i = 0; i < red.size(); i += 3)
    {
        red[i] = 220;
        red[i + 1] = 30;
        red[i + 2] = 40;
    }
    ASSERT_TRUE(base::ImageCodec::writeJpeg(art.file("red.jpg"), red.data(), 1136, 640, 3));
    // The entry carries the name of the packaged phone5 background, as the override is found by
    // name. The folder "assets/" in front falls away on unpacking, and the file lies directly in
    // the override directory.
    m_service.addArchive(
        "art.zip", updatertest::archiveOf(
                       {{"assets/loading_ground_ip5.jpg", gctest::readFile(art.file("red.jpg"))}}));
    m_service.setConfiguration(m_service.configurationFor("1.0.1", "1", {"art.zip"}));
    showSplash();
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    EXPECT_EQ("1.0.1", installedVersion());
    const Pixel packaged = updatertest::samplePicturePixel("loading_ground_ip5.jpg", 80, 80);
    EXPECT_TRUE(pixelAt(40, 40).near(packaged.r, packaged.g, packaged.b, 6))
        << "this start keeps its picture";

    dropSplash();
    // Without this loggedIn() would still be true from the first start, and the wait below would
    // end before the second road had run.
    m_login.channels.clear();
    showSplash();
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    frames(1);
    EXPECT_TRUE(pixelAt(40, 40).near(220, 30, 40, 6)) << pixelAt(40, 40);
    // A second point near the opposite corner shows that the replacement fills the screen and not
    // just its beginning.
    EXPECT_TRUE(pixelAt(500, 300).near(220, 30, 40, 6)) << pixelAt(500, 300);
}

// -- the notice panel

struct NoticeCase
{
    const char* profile;
    CGRect panel;
    // The panel, the frame and the button row are given in the coordinates of the view around
    // them. The button is measured within its row, the title and the body within the frame.
    CGRect frame;
    CGRect buttonRow;
    CGRect button;
    CGRect title;
    CGRect body;
    double buttonFont;
};

TEST_F(SplashScreenTest, TheNoticePanelIsLaidOutFromItsPicturesSizes)
{
    // The frame is centred across, (568 - 380) / 2 = 94, and sits 20 points above the middle: (320
    // - 240) / 2 - 20 = 20 on the phone, (768 - 480) / 2 - 20 = 124 on the pad. The button row
    // follows directly below, 20 + 240 = 260, and the body directly below the title, 35 + 25 = 60.
    const NoticeCase cases[] = {
        // a phone halves the pictures (760 x 480 frame, 220 x 72 button) and the 620, 50 and
        // 290 pixels of the texts
        {"phone5", CGRectMake(0, 0, 568, 320), CGRectMake(94, 20, 380, 240),
         CGRectMake(0, 260, 568, 36), CGRectMake(229, 0, 110, 36), CGRectMake(35, 35, 310, 25),
         CGRectMake(35, 60, 310, 145), 14},
        {"pad", CGRectMake(0, 0, 1024, 768), CGRectMake(132, 124, 760, 480),
         CGRectMake(0, 604, 1024, 72), CGRectMake(402, 0, 220, 72), CGRectMake(70, 70, 620, 50),
         CGRectMake(70, 120, 620, 290), 18},
    };
    for (const NoticeCase& c : cases)
    {
        useProfile(c.profile);
        std::shared_ptr<SplashViewController> splash = SplashViewController::create();
        splash->addNewNoticeView(kNotice);
        std::shared_ptr<host::UIView> panel =
            splash->view()->viewWithTag(SplashViewController::kNoticePanelTag);
        ASSERT_TRUE(panel) << c.profile;
        expectRect(c.panel, panel->frame(), std::string(c.profile) + " panel");
        EXPECT_TRUE(panel->isUserInteractionEnabled());
        ASSERT_EQ(2u, panel->subviews().size());
        // The row comes before the frame in the panel. The other notice tests rely on this order
        // when they take subviews()[1] as the frame.
        host::UIView* row = panel->subviews()[0].get();
        host::UIView* frame = panel->subviews()[1].get();
        expectRect(c.frame, frame->frame(), std::string(c.profile) + " frame");
        expectRect(c.buttonRow, row->frame(), std::string(c.profile) + " button row");
        expectRect(c.button, splash->enterGameBtn()->frame(), std::string(c.profile) + " button");
        EXPECT_EQ(row, splash->enterGameBtn()->superview());
        EXPECT_EQ(c.buttonFont, splash->enterGameBtn()->titleLabel()->font().pointSize);
        // picture, title, body
        ASSERT_EQ(3u, frame->subviews().size()) << c.profile;
        // The notice's picture is as large as the frame and lies under the texts, so it hides the
        // frame's own picture.
        expectRect(CGRectMake(0, 0, c.frame.size.width, c.frame.size.height),
                   frame->subviews()[0]->frame(), "picture");
        expectRect(c.title, frame->subviews()[1]->frame(), std::string(c.profile) + " title");
        expectRect(c.body, frame->subviews()[2]->frame(), std::string(c.profile) + " body");
    }
}

// Follows the marks of the notice into the styled text: <c> opens and closes a run that starts
// with its colour number and its size, <t> is a line break, and <;> parts title, body and picture.
TEST_F(SplashScreenTest, TheNoticeShowsItsStyledTitleAndBodyAndAHiddenButton)
{
    std::shared_ptr<SplashViewController> splash = SplashViewController::create();
    splash->addNewNoticeView(kNotice);
    host::UIView* frame =
        splash->view()->viewWithTag(SplashViewController::kNoticePanelTag)->subviews()[1].get();
    // The title is at 1 and the body at 2 because this notice has a picture section. Without one
    // they move up to 0 and 1.
    auto* title = dynamic_cast<host::UILabel*>(frame->subviews()[1].get());
    auto* body = dynamic_cast<host::UITextView*>(frame->subviews()[2].get());
    ASSERT_TRUE(title && body);
    EXPECT_EQ("春季活动开启", title->text());
    EXPECT_EQ(host::NSTextAlignmentCenter, title->textAlignment());
    ASSERT_TRUE(title->attributedText());
    EXPECT_EQ(host::UIColor::rgb(0xFF, 0xD8, 0x13), *title->attributedText()->colorAt(0))
        << "colour 13";
    EXPECT_EQ(host::UIFont::fontWithName("Helvetica", 20), *title->attributedText()->fontAt(0));
    EXPECT_EQ("亲爱的勇士：\n新的资源已经准备好，城堡地图与更多任务等你来挑战。\n更新完成后，点击下"
              "方按钮进入游戏。",
              body->text());
    ASSERT_TRUE(body->attributedText());
    const host::NSAttributedString& text = *body->attributedText();
    EXPECT_EQ(host::UIColor::whiteColor(), *text.colorAt(0)) << "plain runs are white";
    EXPECT_EQ(host::UIFont::fontWithName("Helvetica", 14), *text.fontAt(0));
    // The index counts characters, not the bytes of the UTF-8: six up to the colon, the line break
    // as the seventh, then ten up to the comma, so the coloured run starts at 17.
    const size_t castle = 17; // "城" of the coloured run
    EXPECT_EQ(host::UIColor::rgb(0xF6, 0xAE, 0x0A), *text.colorAt(castle)) << "colour 8";
    EXPECT_EQ(host::UIFont::fontWithName("Helvetica", 14), *text.fontAt(castle))
        << "size -1 is the default";
    EXPECT_TRUE(body->isEditable()) << "editable, but it refuses every start";
    // The controller answers for the body here. Refusing each start of editing leaves the text
    // view free to scroll while the keyboard stays away.
    EXPECT_FALSE(splash->textViewShouldBeginEditing(body));
    // Hidden until updateFlowShowsEnterButton() is called, so that nobody enters the game while
    // the update is still running.
    EXPECT_TRUE(splash->enterGameBtn()->isHidden());
    EXPECT_EQ(UpdaterTexts::kEnterGame, splash->enterGameBtn()->currentTitle());
    EXPECT_EQ(host::UIColor::redColor(),
              splash->enterGameBtn()->titleColorForState(host::UIControlStateNormal));
}

TEST_F(SplashScreenTest, BelowSystemSixTheStyledTextsShowThroughLabelsInside)
{
    // Under this version the title and the body carry no styled text of their own; each gets a
    // label inside that shows it.
    host::UIDevice::currentDevice()->setSystemVersion("5.1");
    std::shared_ptr<SplashViewController> splash = SplashViewController::create();
    splash->addNewNoticeView(kNotice);
    host::UIView* frame =
        splash->view()->viewWithTag(SplashViewController::kNoticePanelTag)->subviews()[1].get();
    expectRect(CGRectMake(94, 20, 380, 240), frame->frame(),
               "the landscape size from the portrait bounds");
    auto* title = dynamic_cast<host::UILabel*>(frame->subviews()[1].get());
    auto* body = dynamic_cast<host::UITextView*>(frame->subviews()[2].get());
    ASSERT_TRUE(title && body);
    EXPECT_FALSE(title->attributedText());
    EXPECT_FALSE(body->attributedText());
    ASSERT_EQ(1u, title->subviews().size());
    auto* titleText = dynamic_cast<host::UILabel*>(title->subviews()[0].get());
    ASSERT_TRUE(titleText);
    expectRect(title->bounds(), titleText->frame(), "title text");
    EXPECT_EQ("春季活动开启", titleText->text());
    EXPECT_TRUE(titleText->alignsTop());
    // For a label, 0 means as many lines as the text needs.
    EXPECT_EQ(0, titleText->numberOfLines());
    EXPECT_EQ(host::NSLineBreakByCharWrapping, titleText->lineBreakMode());
    // A text view may have other subviews than ours, so the first label among them is looked for
    // rather than taken by its index.
    host::UILabel* bodyText = nullptr;
    for (const auto& view : body->subviews())
    {
        bodyText = bodyText ? bodyText : dynamic_cast<host::UILabel*>(view.get());
    }
    ASSERT_TRUE(bodyText);
    EXPECT_NE(std::string::npos, bodyText->text().find("城堡地图"));
    // One line of the 14 point font would be about that high, so a greater height shows that the
    // text was wrapped. The next two checks keep the label within the body.
    EXPECT_GT(bodyText->frame().size.height, 14) << "three lines fit";
    EXPECT_LE(bodyText->frame().size.width, body->frame().size.width);
    EXPECT_LE(bodyText->frame().size.height, body->frame().size.height);
}

// One controller goes through all the notices, as the name of the last picture is its state. The
// order of the steps therefore matters.
TEST_F(SplashScreenTest, ThePictureShowsOnlyWithAPictureSectionAndTheLastNameStays)
{
    std::shared_ptr<SplashViewController> splash = SplashViewController::create();
    // Tells three cases apart: "none" when the frame has no picture view, "missing" when the view
    // is there without an image, and otherwise the image's name.
    auto pictureOf = [&splash]() -> std::string {
        host::UIView* frame =
            splash->view()->viewWithTag(SplashViewController::kNoticePanelTag)->subviews()[1].get();
        auto* picture = frame->subviews().size() == 3
                            ? dynamic_cast<host::UIImageView*>(frame->subviews()[0].get())
                            : nullptr;
        return !picture ? "none" : picture->image() ? picture->image()->name() : "missing";
    };
    splash->addNewNoticeView("标题<;>正文<;><p>notice_event.png<p>");
    EXPECT_EQ("notice_event.png", pictureOf());
    splash->addNewNoticeView("标题<;>正文<;>没有图片");
    EXPECT_EQ("notice_event.png", pictureOf()) << "the last picture named";
    splash->addNewNoticeView("标题<;>正文");
    EXPECT_EQ("none", pictureOf()) << "no picture section, no picture";
    // The notice before had no picture section, yet the name survived it. The refused name does
    // not replace it either, so the old picture is shown again.
    splash->addNewNoticeView("标题<;>正文<;><p>../config.plist<p>");
    EXPECT_EQ("notice_event.png", pictureOf()) << "a name with a path is not taken";
    splash->addNewNoticeView("标题<;>正文<;><p>absent.png<p>");
    EXPECT_EQ("missing", pictureOf()) << "a picture neither downloaded nor packaged shows nothing";
}

TEST_F(SplashScreenTest, ANewNoticeTakesThePlaceOfTheOpenOneBelowTheBar)
{
    std::shared_ptr<SplashViewController> splash = SplashViewController::create();
    splash->addNewNoticeView("第一<;>正文");
    host::UIButton* first = splash->enterGameBtn();
    splash->addNewNoticeView("第二<;>正文");
    // The panels are counted by hand because viewWithTag() gives back one view, and would hide a
    // second panel left behind.
    int panels = 0;
    for (const auto& view : splash->view()->subviews())
    {
        panels += view->tag() == SplashViewController::kNoticePanelTag ? 1 : 0;
    }
    EXPECT_EQ(1, panels);
    EXPECT_NE(first, splash->enterGameBtn());
    std::shared_ptr<host::UIView> panel =
        splash->view()->viewWithTag(SplashViewController::kNoticePanelTag);
    // With the background at 0 and the label at 1, the panel must be at 2 and the bar at 3. An
    // open notice thus covers the status but leaves the progress visible.
    EXPECT_EQ(panel->indexInSuperview() + 1, splash->progressView()->indexInSuperview())
        << "directly below the bar";
    EXPECT_EQ(splash->updateInfo()->indexInSuperview() + 1, panel->indexInSuperview())
        << "over the label";
}

TEST_F(SplashScreenTest, TheNoticePanelDrawsItsFrameTextsAndPicture)
{
    holdRoadInItsCheck();
    showSplash();
    // No picture section this time, as the picture would cover the frame whose pixels are compared
    // below.
    m_splash->addNewNoticeView(
        "<c>13^20^春季活动开启<c><;>亲爱的勇士：<t>新的资源已经准备好，<c>8^-1^城堡地图<c>"
        "与更多任务等你来挑战。");
    frames(3);
    // pictures at their own pixels: the ground round the frame, the frame below its body
    const Pixel ground = updatertest::samplePicturePixel("ground.jpg", 40, 600);
    EXPECT_TRUE(pixelAt(20, 300).near(ground.r, ground.g, ground.b, 6)) << pixelAt(20, 300);
    // The pixel (380, 440) is the point (190, 220) in the frame. The body ends at 60 + 145 = 205
    // and the frame at 240, so no text is drawn there.
    const Pixel frameBelowBody = updatertest::samplePicturePixel("notice.png", 380, 440);
    EXPECT_TRUE(
        pixelAt(94 + 190, 20 + 220).near(frameBelowBody.r, frameBelowBody.g, frameBelowBody.b, 6));
    // the title in gold and the body in white
    EXPECT_GT(brightPixelsIn(CGRectMake(35 + 94, 60 + 20, 310, 30)), 30);
    // Counts the title's pixels within its own area of 310 x 25 points. Colour 13, 255, 216, 19,
    // passes all three bounds, while white fails on blue.
    int gold = 0;
    for (double x = 94 + 35; x < 94 + 345; x += 0.5)
    {
        for (double y = 20 + 35; y < 20 + 60; y += 0.5)
        {
            const Pixel p = pixelAt(x, y);
            gold += p.r > 200 && p.g > 170 && p.b < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 30);
    // the button waits hidden; once the update has finished it shows over the ground
    const Pixel underButton = updatertest::samplePicturePixel("ground.jpg", 568, 556);
    EXPECT_TRUE(pixelAt(284, 278).near(underButton.r, underButton.g, underButton.b, 6))
        << pixelAt(284, 278);
    ASSERT_TRUE(m_splash->updateFlowShowsEnterButton());
    frames(1);
    // The button runs from 229 to 339, so 240 is just inside its left edge. The wide tolerance of
    // 30 asks for a clear difference from the ground.
    EXPECT_FALSE(pixelAt(240, 278).near(underButton.r, underButton.g, underButton.b, 30))
        << pixelAt(240, 278);
    keepScreenshot("notice-1136x640.png");

    // The new notice brings a new panel with a button that is hidden again, so the button has to
    // be shown a second time.
    m_splash->addNewNoticeView(kNotice);
    m_splash->updateFlowDidFinish();
    m_splash->updateFlowShowsEnterButton();
    frames(1);
    const Pixel framePixel = updatertest::samplePicturePixel("notice.png", 380, 440);
    EXPECT_FALSE(pixelAt(94 + 190, 20 + 220).near(framePixel.r, framePixel.g, framePixel.b, 3))
        << "the picture covers the frame";
    keepScreenshot("notice-picture-1136x640.png");
}

TEST_F(SplashScreenTest, OnARetinaPadTheNoticeKeepsItsPicturesSize)
{
    useProfile("pad-retina");
    holdRoadInItsCheck();
    showSplash();
    m_splash->addNewNoticeView(kNotice);
    m_splash->updateFlowDidFinish();
    ASSERT_TRUE(m_splash->updateFlowShowsEnterButton());
    frames(3);
    // The body starts at 124 + 120 = 244 on this screen, and the band from 254 on covers its first
    // lines.
    EXPECT_GT(brightPixelsIn(CGRectMake(132 + 70, 124 + 130, 620, 60)), 100)
        << "the body in 18 points";
    keepScreenshot("notice-2048x1536.png");
}

TEST_F(SplashScreenTest, TheNoticeBodyScrollsButNeverTakesTheKeyboard)
{
    holdRoadInItsCheck();
    showSplash();
    std::string longBody;
    // Each line ends in a <t>, so the text is at least thirty lines high, whatever the width.
    for (int line = 1; line <= 30; ++line)
    {
        longBody += "第" + std::to_string(line) + "条：城堡的新区域已经开放。<t>";
    }
    m_splash->addNewNoticeView("公告<;>" + longBody);
    frames(2);
    host::UIView* frame =
        m_splash->view()->viewWithTag(SplashViewController::kNoticePanelTag)->subviews()[1].get();
    // title and body; no picture without a picture section
    ASSERT_EQ(2u, frame->subviews().size());
    auto* body = dynamic_cast<host::UITextView*>(frame->subviews()[1].get());
    ASSERT_TRUE(body);
    // In the frame this is (190, 130), well inside the body, which runs from 60 to 205. On an
    // editable text view such a tap would normally bring up the keyboard.
    tap(94 + 190, 20 + 130);
    frames(2);
    EXPECT_EQ(nullptr, window->firstResponder());
    EXPECT_FALSE(logged("keyboard show"));
    drag(94 + 190, 20 + 190, -100);
    frames(2);
    // The drag goes up by 100 points. Half of that is enough here, as part of a drag may pass
    // before it counts as scrolling.
    EXPECT_GT(body->contentOffset().y, 50) << "thirty lines scroll in a body of 145 points";
}

// -- the road on the screen

TEST_F(SplashScreenTest, NothingNewerHandsOverWithTheScreenCleared)
{
    // The same version as the installed one and no archives, so the road has nothing to ask or to
    // fetch.
    m_service.setConfiguration(m_service.configurationFor("1.0.0", "1", {}));
    showSplash();
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    EXPECT_EQ(std::vector<std::string>{"otherChannel"}, m_login.channels);
    // The two views are taken out of the screen, not merely hidden. The controller keeps them, so
    // they can still be asked about their superview.
    EXPECT_FALSE(m_splash->updateInfo()->superview()) << "the label and the bar are gone";
    EXPECT_FALSE(m_splash->progressView()->superview());
    EXPECT_TRUE(updatertest::isShowing(m_splash->splashImageView()));
    EXPECT_FALSE(m_splash->view()->viewWithTag(SplashViewController::kProgressBarTag));
}

TEST_F(SplashScreenTest, TheRoadRunsOnceHoweverOftenTheViewAppears)
{
    m_service.setConfiguration(m_service.configurationFor("1.0.0", "1", {}));
    showSplash();
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    // Taken after the first road has ended. The view then leaves the window and comes back, and a
    // second of frames gives a second road the time to ask the service.
    const size_t checks = m_service.configurationVersions().size();
    m_splash->view()->removeFromSuperview();
    root->view()->insertSubviewAtIndex(m_splash->viewShared(), 0);
    seconds(1);
    EXPECT_EQ(checks, m_service.configurationVersions().size());
    EXPECT_EQ(1u, m_login.channels.size());
}

TEST_F(SplashScreenTest, AnOptionalUpdateAsksAndItsCancelButtonGoesOnWithoutIt)
{
    announce("1.0.1", "0");
    showSplash();
    ASSERT_TRUE(runFramesUntil([]() { return host::UIAlertView::topAlert() != nullptr; }));
    host::UIAlertView* alert = host::UIAlertView::topAlert();
    EXPECT_EQ("提示", alert->title());
    EXPECT_EQ(std::optional<std::string>("是否优化资源?"), alert->message());
    ASSERT_EQ(2, alert->numberOfButtons());
    EXPECT_EQ("确定", alert->buttonTitleAtIndex(0));
    EXPECT_EQ("取消", alert->buttonTitleAtIndex(1));
    EXPECT_EQ("SplashViewController", alert->delegateClassName());
    EXPECT_EQ(host::UIScriptCommand::Result::kDone, script("alert-tap \"取消\"").status);
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    // Refusing must cost no traffic: the archive is not requested, and the old version stays
    // recorded so that a later start can ask again.
    EXPECT_EQ(0, m_service.hits("res1.zip", Address::Main));
    EXPECT_EQ("1.0.0", installedVersion());
}

TEST_F(SplashScreenTest, AnOptionalUpdateAcceptedDownloadsWithTheBarAndRecordsTheVersion)
{
    announce("1.0.1", "0");
    showSplash();
    ASSERT_TRUE(runFramesUntil([]() { return host::UIAlertView::topAlert() != nullptr; }));
    EXPECT_EQ(host::UIScriptCommand::Result::kDone, script("alert-tap \"确定\"").status);
    bool barShown = false;
    // The bar is looked at in each round of the wait and the sighting is kept, because by the
    // hand-over it may already be gone from the screen.
    ASSERT_TRUE(runFramesUntil([&]() {
        barShown = barShown || updatertest::isShowing(m_splash->progressView());
        return loggedIn();
    }));
    EXPECT_TRUE(barShown);
    EXPECT_EQ("1.0.1", installedVersion());
    EXPECT_EQ(UpdaterTexts::kUpdateDone, m_splash->updateInfo()->text());
}

TEST_F(SplashScreenTest, NoNetworkSaysSoAndTheShellsRetryGoesOn)
{
    m_service.setConfiguration(m_service.configurationFor("1.0.0", "1", {}));
    // Atomic because the probe may be asked on another thread than the one that switches the
    // network on below.
    std::atomic<bool> reachable{false};
    host::Reachability::setProbe([&reachable](const std::string&) {
        return reachable ? host::Reachability::ReachableViaWiFi : host::Reachability::NotReachable;
    });
    showSplash();
    ASSERT_TRUE(runFramesUntil([]() { return host::UIAlertView::topAlert() != nullptr; }));
    host::UIAlertView* alert = host::UIAlertView::topAlert();
    EXPECT_EQ("提示", alert->title());
    EXPECT_EQ(std::optional<std::string>("请开启网络"), alert->message());
    ASSERT_EQ(1, alert->numberOfButtons());
    EXPECT_EQ("OK", alert->buttonTitleAtIndex(0));
    // Nobody is told of the tap on OK, so closing this alert does not move the road on. The three
    // seconds below show that it does not try again by itself either.
    EXPECT_EQ("none", alert->delegateClassName());
    EXPECT_EQ("请开启网络", m_splash->updateInfo()->text());
    EXPECT_EQ(host::UIScriptCommand::Result::kDone, script("alert-tap \"OK\"").status);
    seconds(3);
    EXPECT_FALSE(loggedIn());
    // the shell, back in the foreground with a network
    reachable = true;
    m_splash->updateInfo()->setText(UpdaterTexts::kReading);
    m_splash->doCheckUpdate();
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    // The probe belongs to the whole process and the first one refers to a local variable of this
    // test, so it has to be replaced before the test returns.
    host::Reachability::setProbe(
        [](const std::string&) { return host::Reachability::ReachableViaWiFi; });
}

TEST_F(SplashScreenTest, ANoticeWaitsForItsButtonAfterTheUpdate)
{
    announce("1.0.1", "1");
    serveNotice(kNotice);
    showSplash();
    // Waits for the button and not for the login, which would not come without a tap. By then the
    // update is complete and its version recorded.
    ASSERT_TRUE(
        runFramesUntil([this]() { return updatertest::isShowing(m_splash->enterGameBtn()); }));
    EXPECT_EQ("1.0.1", installedVersion());
    EXPECT_FALSE(m_splash->updateInfo()->superview());
    EXPECT_FALSE(m_splash->progressView()->superview());
    seconds(2);
    EXPECT_FALSE(loggedIn()) << "the player reads first";
    tapView(m_splash->enterGameBtn());
    frames(1);
    EXPECT_EQ(std::vector<std::string>{"otherChannel"}, m_login.channels);
    EXPECT_FALSE(m_splash->view()->viewWithTag(SplashViewController::kNoticePanelTag));
}

TEST_F(SplashScreenTest, AFailedUpdateSaysSoAndATapTriesAgainAtOnce)
{
    announce("1.0.1", "1");
    // The faults are counted: the main address drops one request and the backup up to three. That
    // is enough to fail the first round, and the second finds the main address serving again.
    m_service.setFault("res1.zip", Address::Main, Fault::Drop, 1);
    m_service.setFault("res1.zip", Address::Backup, Fault::Drop, 3);
    showSplash();
    ASSERT_TRUE(runFramesUntil([this]() { return m_splash->updateFlow().isRestartWaiting(); }));
    EXPECT_EQ(UpdaterTexts::kUpdateFailed, m_splash->updateInfo()->text());
    // A point in the open background, above the label and the bar. No frames are run before the
    // two checks that follow, so the new check must have begun within the tap itself.
    tap(284, 100);
    EXPECT_FALSE(m_splash->updateFlow().isRestartWaiting());
    EXPECT_TRUE(m_splash->updateFlow().isChecking()) << "at once, without the 2 s pause";
    ASSERT_TRUE(runFramesUntil([this]() { return loggedIn(); }));
    // One request for the configuration in the failed round and one in the repeated one.
    EXPECT_EQ(2u, m_service.configurationVersions().size());
    EXPECT_EQ("1.0.1", installedVersion());
}

TEST_F(SplashScreenTest, TheShellsBackgroundReCheckBuildsItsControllerOffTheMainThread)
{
    announce("1.0.1", "1");
    serveNotice(kNotice);
    std::atomic<bool> answered{false};
    std::atomic<bool> newer{false};
    std::shared_ptr<SplashViewController> recheck;
    std::thread shell([&]() {
        recheck = SplashViewController::create();
        // Set before the check, which would otherwise put the service's notice on this
        // controller's view.
        recheck->setNeedAddNoticeUI(false);
        newer = recheck->checkUpdate();
        // Set last, so that whoever sees it true also sees the result in newer. The controller
        // itself is read only after the join.
        answered = true;
    });
    // The main thread goes on running frames while the other one checks. Joining at once would
    // stop the frame loop until the check had answered.
    ASSERT_TRUE(runFramesUntil([&]() { return answered.load(); }));
    shell.join();
    EXPECT_TRUE(newer);
    EXPECT_FALSE(recheck->view()->viewWithTag(SplashViewController::kNoticePanelTag));
    seconds(2);
    EXPECT_EQ(0, m_service.hits("res1.zip", Address::Main)) << "it never downloads";
    EXPECT_EQ("1.0.1", host::NSUserDefaults::standardUserDefaults()
                           ->stringForKey(Constants::kNewVersionKey)
                           .value_or(""));
}

TEST_F(SplashScreenTest, PackagedArchivesUnpackWithARisingPercentage)
{
    // Three archives of twelve files each, with contents that do not shrink, so that there is
    // enough to unpack for the percentage to be seen on its way.
    std::vector<std::pair<std::string, std::string>> archives;
    for (int a = 0; a < 3; ++a)
    {
        archives.emplace_back(
            "pack" + std::to_string(a) + ".zip",
            updatertest::incompressibleArchiveOf("art" + std::to_string(a), 12, 4000));
    }
    // The package and the service have the same version, so nothing is downloaded and the
    // percentages seen come from the packaged archives alone.
    writePackage("1.0.0", archives);
    m_service.setConfiguration(m_service.configurationFor("1.0.0", "1", {}));
    updatertest::UnpackingWatch watch = watchUnpacking();
    showSplash();
    ASSERT_TRUE(runFramesUntil([&]() {
        // Looks before asking for the login, so the last round of the wait is recorded as well.
        watch.look(*m_splash);
        return loggedIn();
    }));
    ASSERT_FALSE(watch.percentages.empty());
    // Equal neighbours are allowed, since the same percentage can be seen in several rounds. What
    // must not happen is a step back, for instance at the start of the next archive.
    EXPECT_TRUE(std::is_sorted(watch.percentages.begin(), watch.percentages.end()));
    // The last value seen need not be 100: the text may already have changed between two looks.
    EXPECT_GT(watch.percentages.back(), 90.0);
    EXPECT_LE(watch.percentages.back(), 100.0);
    EXPECT_TRUE(watch.barWhileUnpacking);
    EXPECT_EQ(PackagedArchiveUnpacker::kUnpackedValue,
              host::NSUserDefaults::standardUserDefaults()
                  ->stringForKey(PackagedArchiveUnpacker::kUnpackedKey)
                  .value_or(""));
    // The last file of the last archive, numbered from 0, so the unpacking has gone through to the
    // end.
    EXPECT_TRUE(gctest::fileExists(overridePath() + "/art2/11.bin"));
}

} // namespace
