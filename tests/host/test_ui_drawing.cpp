// What the views look like: pixels read back from the headless GL at the device's scale.
#include <gtest/gtest.h>

#include "common/ScratchFolder.h"
#include "base/image/ImageCodec.h"
#include "host/device/UIScreen.h"
#include "host/support/UITestSupport.h"
#include "host/ui/ProgressHUD.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UITextField.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

using namespace host;
using hosttest::Pixel;

namespace {

// Its red of 244 lies far above the limit of 150 in inkIn, so bare background does not count as
// ink. The pixel checks further down spell the same three numbers out, so a change here has to be
// made there too.
const UIColor kBackground = UIColor::rgb(244, 245, 247);

class Drawing : public hosttest::UIKitTest
{
protected:
    // An override replaces the base fixture's SetUp, so that one is called by hand, and first,
    // because the next statement already works on the root controller's view.
    void SetUp() override
    {
        hosttest::UIKitTest::SetUp();
        root->view()->setBackgroundColor(kBackground);
    }

    // How many pixels of the rectangle (window points) are darker than the background.
    int inkIn(double x, double y, double w, double h)
    {
        // Callers give points while the loops walk device pixels. At scale 2 an x of 110 with a
        // width of 100 covers pixels 220 to 419; the end is exclusive, so rectangles that touch
        // share no pixel.
        const double s = UIScreen::mainScreen()->scale();
        int ink = 0;
        for (int py = (int)(y * s); py < (int)((y + h) * s); py++)
        {
            for (int px = (int)(x * s); px < (int)((x + w) * s); px++)
            {
                // Red alone decides. That is enough for dark text on the light background, but a
                // bright red shape would not be counted.
                if (pixelAtPixel(px, py).r < 150)
                {
                    ink++;
                }
            }
        }
        return ink;
    }
};

TEST_F(Drawing, ChineseTextShowsInItsLabelAtTheDevicesScale)
{
    std::shared_ptr<UILabel> title = UILabel::create(CGRectMake(20, 20, 300, 40));
    title->setText("账号登录");
    title->setFont(UIFont::systemFontOfSize(20));
    title->setTextAlignment(NSTextAlignmentCenter);
    root->view()->addSubview(title);
    // Views reach the frame when it is drawn, so a frame has to run between changing the tree and
    // reading pixels.
    frames(1);
    // four glyphs of 20 points centred in 300: ink between 110 and 210, none at the ends
    EXPECT_GT(inkIn(110, 20, 100, 40), 400);
    // The label spans 20 to 320 with its centre at 170, so 80 points of glyphs lie from 130 to
    // 210. The strips 20 to 100 and 230 to 320 stay clear of them and would show ink if the text
    // were aligned left or right.
    EXPECT_EQ(inkIn(20, 20, 80, 40), 0);
    EXPECT_EQ(inkIn(230, 20, 90, 40), 0);
    // strokes are drawn at full strength somewhere (the glyphs are not blurred by a scale-up)
    int black = 0;
    // These are device pixels: at scale 2 the range is the 110 to 210 by 20 to 60 points measured
    // above.
    for (int px = 220; px < 420; px++)
    {
        for (int py = 40; py < 120; py++)
        {
            // A much stricter limit than the 150 of inkIn: soft edges of a glyph count as ink
            // there but not as black here.
            if (pixelAtPixel(px, py).r < 30)
            {
                black++;
            }
        }
    }
    EXPECT_GT(black, 50);
}

TEST_F(Drawing, ButtonsShowTheirBackgroundRoundedCornersAndPressedTitle)
{
    std::shared_ptr<UIButton> login = UIButton::buttonWithType(UIButtonTypeSystem);
    login->setFrame(CGRectMake(100, 100, 200, 44));
    login->setBackgroundColor(UIColor::rgb(58, 140, 225));
    login->layer()->setCornerRadius(6);
    login->setTitle("登 录", UIControlStateNormal);
    login->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    login->setTitleColor(UIColor::colorWithWhite(1, 0.2), UIControlStateHighlighted);
    login->titleLabel()->setFont(UIFont::systemFontOfSize(20));
    root->view()->addSubview(login);
    frames(1);
    // Five points in from the left edge and at half the height (100 + 44 / 2), which is on the
    // fill and away from the centred title.
    EXPECT_TRUE(pixelAt(105, 122).near(58, 140, 225)) << pixelAt(105, 122);
    // the very corner pixel lies outside the radius and shows the background
    EXPECT_TRUE(pixelAtPixel(200, 200).near(244, 245, 247)) << pixelAtPixel(200, 200);
    int whiteNormal = 0, whitePressed = 0;
    auto countWhite = [&](int* count) {
        // In points this is 150 to 250 by 102.5 to 142.5, wholly inside the button. Reaching past
        // its edge would count the page background, whose red of 244 also passes the limit of 200.
        for (int px = 300; px < 500; px++)
        {
            for (int py = 205; py < 285; py++)
            {
                if (pixelAtPixel(px, py).r > 200)
                    (*count)++;
            }
        }
    };
    countWhite(&whiteNormal);
    // The state picks the title colour, and the new colour shows after another frame. White at
    // alpha 0.2 over a red of 58 gives about 58 + 0.2 * 197 = 97, well below the 200 that counts
    // as white.
    login->setHighlighted(true);
    frames(1);
    countWhite(&whitePressed);
    EXPECT_GT(whiteNormal, 100);
    EXPECT_LT(whitePressed, whiteNormal / 4) << "the pressed title is white at alpha 0.2";
}

TEST_F(Drawing, BordersAndHalfPointLinesShowAtScaleOneAsPartlyCoveredPixels)
{
    useProfile("pad");
    // White gives untouched pixels a known 255, so partial cover shows as a value between the
    // line's red of 170 and 255.
    root->view()->setBackgroundColor(UIColor::whiteColor());
    std::shared_ptr<UIView> frameLayer = UIView::create(CGRectMake(100, 100, 200, 40));
    // Half a point at scale 1 covers half a pixel: a red of about (170 + 255) / 2 = 212, inside
    // the 170 to 250 tested below.
    frameLayer->layer()->setBorderWidth(0.5);
    frameLayer->layer()->setBorderColor(UIColor::rgb(170, 177, 187));
    frameLayer->layer()->setCornerRadius(5);
    root->view()->addSubview(frameLayer);
    std::shared_ptr<UIView> line = UIView::create(CGRectMake(100, 200, 200, 0.5));
    line->setBackgroundColor(UIColor::rgb(170, 177, 187));
    root->view()->addSubview(line);
    frames(1);
    // Row 100 is the frame's top edge, and column 200 is the middle of 100 to 300, far from the
    // rounded corners.
    Pixel top = pixelAtPixel(200, 100);
    EXPECT_LT(top.r, 250) << top;
    EXPECT_GT(top.r, 170) << "half covered: between the line's colour and white " << top;
    EXPECT_TRUE(pixelAtPixel(200, 120).near(255, 255, 255)) << "inside the frame stays clear";
    Pixel half = pixelAtPixel(200, 200);
    // Below 250 shows that the thin line was not dropped, above 170 that it was not widened to a
    // full pixel. It covers 200 to 200.5, so row 201 must stay white.
    EXPECT_LT(half.r, 250) << half;
    EXPECT_GT(half.r, 170) << half;
    EXPECT_TRUE(pixelAtPixel(200, 201).near(255, 255, 255));
}

TEST_F(Drawing, ImagesStretchToFillOrFitInside)
{
    gctest::ScratchFolder folder("ui-drawing");
    // Four columns by two rows at four bytes a pixel, 32 bytes in all; the loop below fills the
    // eight pixels one by one.
    std::vector<unsigned char> rgba(4 * 2 * 4);
    for (size_t i = 0; i < 8; i++)
    {
        // a 4 x 2 picture: red
        rgba[i * 4] = 255, rgba[i * 4 + 1] = 0, rgba[i * 4 + 2] = 0, rgba[i * 4 + 3] = 255;
    }
    std::string path = folder.file("red.png");
    // ASSERT ends the test here, since without the file and the image loaded from it the views
    // have nothing to show.
    ASSERT_TRUE(base::ImageCodec::writePng(path, rgba.data(), 4, 2, 4, true));
    std::shared_ptr<UIImage> red = UIImage::imageWithContentsOfFile(path);
    ASSERT_NE(red, nullptr);
    std::shared_ptr<UIImageView> fill = UIImageView::createWithImage(red);
    fill->setFrame(CGRectMake(0, 0, 100, 100));
    std::shared_ptr<UIImageView> fit = UIImageView::createWithImage(red);
    // Fitting 4 x 2 into 100 x 100 scales by 25 to 100 x 50, centred from y 25 to 75. So y 50 is
    // red and y 10 is background. The other view keeps its default mode, which stretches, and is
    // red at y 10 too.
    fit->setFrame(CGRectMake(200, 0, 100, 100));
    fit->setContentMode(UIViewContentModeScaleAspectFit);
    root->view()->addSubview(fill);
    root->view()->addSubview(fit);
    frames(1);
    EXPECT_TRUE(pixelAt(50, 10).near(255, 0, 0)) << pixelAt(50, 10);
    EXPECT_TRUE(pixelAt(250, 50).near(255, 0, 0)) << pixelAt(250, 50);
    EXPECT_TRUE(pixelAt(250, 10).near(244, 245, 247))
        << "aspect fit leaves the top free " << pixelAt(250, 10);
}

TEST_F(Drawing, OverlayAlertAndKeyboardShowOverEverything)
{
    std::shared_ptr<UITextField> field = UITextField::create(CGRectMake(20, 20, 200, 30));
    root->view()->addSubview(field);
    tapView(field.get());
    std::shared_ptr<ProgressHUD> hud = ProgressHUD::showHUDAddedTo(root->view(), false);
    hud->setLabelText("正在初始化");
    // Longer than the keyboard's slide of 0.25 seconds, so the panel has reached its final place
    // when it is read.
    seconds(0.3);
    // the keyboard panel at the bottom, the overlay's dark panel in the middle
    EXPECT_TRUE(pixelAt(3, 318).near(209, 212, 217)) << pixelAt(3, 318);
    Pixel panel = pixelAt(284 - 40, 140);
    EXPECT_LT(panel.r, 70) << panel;
    UIAlertView::create("温馨提示", std::string("初始化失败"), {}, std::string("确定"))->show();
    seconds(0.3);
    // the dim layer darkens the background; the alert's panel is light
    Pixel dimmed = pixelAt(20, 100);
    EXPECT_LT(dimmed.r, 160) << dimmed;
    // The centre of the 568 x 320 screen, close to where the overlay's dark panel was read. A
    // light value here means the alert lies above the overlay.
    EXPECT_GT(pixelAt(284, 160).r, 200) << pixelAt(284, 160);
}

TEST_F(Drawing, APortraitInterfaceIsDrawnTurnedOnTheLandscapeFrame)
{
    class Portrait : public UIViewController
    {
    public:
        UIInterfaceOrientationMask supportedInterfaceOrientations() const override
        {
            return UIInterfaceOrientationMaskPortrait;
        }
    };
    std::shared_ptr<Portrait> host = alloc<Portrait>();
    host->init();
    host->view()->setBackgroundColor(UIColor::rgb(23, 123, 186));
    std::shared_ptr<UIView> corner = UIView::create(CGRectMake(0, 0, 40, 40));
    corner->setBackgroundColor(UIColor::rgb(255, 102, 0));
    host->view()->addSubview(corner);
    window->setRootViewController(host);
    frames(1);
    // the portrait top left lies at the frame's bottom left
    EXPECT_TRUE(pixelAtPixel(10, 630).near(255, 102, 0)) << pixelAtPixel(10, 630);
    // The portrait top edge runs up the left side of the 1136 x 640 frame. The 40 point corner
    // view therefore fills x 0 to 80 and y 560 to 640, while this pixel is the portrait top right
    // and the next one the portrait bottom left.
    EXPECT_TRUE(pixelAtPixel(10, 10).near(23, 123, 186)) << pixelAtPixel(10, 10);
    EXPECT_TRUE(pixelAtPixel(1100, 630).near(23, 123, 186));
}

} // namespace
