// The layout tables every SDK view reads: the iPhone class of a machine name, the screen's
// landscape size and the login and payment rectangles by device class and system version, the
// button type and the keyboard margin; and the account views laid out as fractions of their
// rectangle whatever frame they are made with.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXGuestRegisterUIView.h"
#include "sdk/views/VXInputValidateCodeAfterWrongPassword.h"
#include "sdk/views/VXLoginViewController.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXServiceRuleUIView.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXVerifyUIView.h"

#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/ui/UIButton.h"

namespace {

// Switches the simulated device and compares what the layout tables answer, first on their own and
// then through the frames of real views. Expected rectangles are computed from the screen size and
// the inset fractions of each row. The device is shared state that stays until the next useDevice,
// so a view or container has to be made after the device is chosen. The last test leaves the
// tables and checks how the login container is presented and how it answers rotation.
class LayoutTables : public sdktest::SDKViewTest
{};

// The tolerance of 0.001 absorbs the difference between float and double products. The lines
// reported on a failure are the ones in here, so callers in loops add a SCOPED_TRACE to tell the
// case.
void expectRect(const host::CGRect& rect, double x, double y, double w, double h)
{
    EXPECT_NEAR(rect.origin.x, x, 1e-3);
    EXPECT_NEAR(rect.origin.y, y, 1e-3);
    EXPECT_NEAR(rect.size.width, w, 1e-3);
    EXPECT_NEAR(rect.size.height, h, 1e-3);
}

TEST_F(LayoutTables, MachineNamesGiveTheIPhoneClass)
{
    // Names with 3 or 4 before the comma both give class "4"; from 5 to 8 the class is that number
    // itself. iPhone9,1, the iPad, the other machine name and the empty one give an empty class.
    const struct
    {
        const char* machine;
        const char* type;
    } cases[] = {
        {"iPhone3,1", "4"}, {"iPhone3,3", "4"}, {"iPhone4,1", "4"}, {"iPhone5,1", "5"},
        {"iPhone5,4", "5"}, {"iPhone6,2", "6"}, {"iPhone7,1", "7"}, {"iPhone7,2", "7"},
        {"iPhone8,2", "8"}, {"iPhone9,1", ""},  {"iPad3,4", ""},    {"x86_64", ""},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(VXDevice::deviceTypeOfMachine(c.machine), c.type) << c.machine;
    }
}

TEST_F(LayoutTables, RectanglesFollowTheDeviceClassAndTheSystemVersion)
{
    // W x H, the landscape screen in points; the login rectangle as the insets' fractions
    const struct
    {
        const char* profile;
        const char* version;
        // Null keeps the machine name that comes with the profile.
        const char* machine;
        double W, H;
        // Insets as fractions of the width and the height, taken off on both sides. Only the phone
        // of class 4 has the deeper 0.158; the pad has a pair of its own.
        double dx, dy;
        // A float because it is compared exactly: the double 0.15 is not equal to 0.15f.
        float margin;
        // In these rows the type follows the version and not the device: 6.1 gives the custom
        // button, 7.1 and later the system one.
        host::UIButtonType button;
    } cases[] = {
        {"phone4", "8.1", nullptr, 480, 320, 0.083, 0.158, 0.15f, host::UIButtonTypeSystem},
        {"phone4", "7.1", nullptr, 480, 320, 0.083, 0.158, 0.15f, host::UIButtonTypeSystem},
        {"phone5", "9.0", nullptr, 568, 320, 0.083, 0.092, 0.15f, host::UIButtonTypeSystem},
        {"phone5", "6.1", nullptr, 568, 320, 0.083, 0.092, 0.15f, host::UIButtonTypeCustom},
        {"phone6", "8.4", nullptr, 667, 375, 0.083, 0.092, 0.15f, host::UIButtonTypeSystem},
        {"pad", "7.1", nullptr, 1024, 768, 0.2, 0.28, 0.3f, host::UIButtonTypeSystem},
        {"pad-retina", "9.0", nullptr, 1024, 768, 0.2, 0.28, 0.3f, host::UIButtonTypeSystem},
        // a later phone is any phone that is not of class 4
        {"phone6", "9.0", "iPhone9,1", 667, 375, 0.083, 0.092, 0.15f, host::UIButtonTypeSystem},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.profile) + " on " + c.version +
                     (c.machine ? std::string(" as ") + c.machine : ""));
        useDevice(c.profile, c.version);
        if (c.machine)
        {
            host::UIDevice::currentDevice()->setMachine(c.machine);
            // VXDevice may hold answers for the earlier machine name, so it is purged to take up
            // the new one.
            VXDevice::purge();
        }
        const host::CGSize size = VXMultiVersionTool::getRectSize();
        EXPECT_EQ(size.width, c.W);
        EXPECT_EQ(size.height, c.H);
        const float W = (float)c.W, H = (float)c.H;
        const float dx = (float)(c.dx * W), dy = (float)(c.dy * H);
        // For phone5 dx is 0.083 * 568 = 47.144 and dy is 0.092 * 320 = 29.44, which leaves
        // 473.712 by 261.12 points.
        expectRect(VXMultiVersionTool::getLoginRect(), dx, dy, W - 2 * dx, H - 2 * dy);
        expectRect(VXMultiVersionTool::getPayRect(), 0, 0, W, H);
        EXPECT_EQ(VXDevice::getInstance()->rectSizeHeightPercent(), c.margin);
        EXPECT_EQ(VXMultiVersionTool::vxButtonType(), c.button);
        EXPECT_EQ(VXMultiVersionTool::vxTextAlignmentLeft(), host::NSTextAlignmentLeft);
        EXPECT_EQ(VXMultiVersionTool::vxTextAlignmentCenter(), host::NSTextAlignmentCenter);
        EXPECT_EQ(VXMultiVersionTool::vxTextAlignmentRight(), host::NSTextAlignmentRight);
    }
}

TEST_F(LayoutTables, BelowVersionEightTheScreenIsTakenInPortrait)
{
    useDevice("phone5", "7.1");
    const host::CGRect bounds = host::UIScreen::mainScreen()->bounds();
    // This is the premise of the test: if the screen already answered in landscape, the swap below
    // would prove nothing.
    ASSERT_LT(bounds.size.width, bounds.size.height) << "the screen answers in portrait below 8";
    const host::CGSize size = VXMultiVersionTool::getRectSize();
    // The sides change places, so a portrait screen of 320 by 568 is reported as 568 by 320.
    EXPECT_EQ(size.width, bounds.size.height);
    EXPECT_EQ(size.height, bounds.size.width);
}

TEST_F(LayoutTables, TheAccountViewsTakeTheirRectangleWhateverFrameTheyAreMadeWith)
{
    for (const char* profile : {"phone5", "pad"})
    {
        SCOPED_TRACE(profile);
        useDevice(profile);
        const host::CGRect rect = VXMultiVersionTool::getLoginRect();
        const double W = rect.size.width, H = rect.size.height;
        // Matches neither profile's rectangle, so a view that kept the frame it was given would
        // fail the first comparison.
        const host::CGRect odd = host::CGRectMake(3, 4, 50, 60);
        // The order counts: three of the views are fetched below by index, and static_cast does
        // not check that the type fits.
        std::vector<std::shared_ptr<host::UIView>> views = {
            host::makeView<VXAccountLoginUIView>(odd), host::makeView<VXGuestRegisterUIView>(odd),
            host::makeView<VXVerifyUIView>(odd),
            host::makeView<VXInputValidateCodeAfterWrongPassword>(odd),
            host::makeView<VXServiceRuleUIView>(odd)};
        for (const auto& view : views)
        {
            SCOPED_TRACE(view->className());
            expectRect(view->frame(), rect.origin.x, rect.origin.y, W, H);
            EXPECT_EQ(view->backgroundColor(), host::UIColor::rgb(244, 245, 247));
        }

        auto* login = static_cast<VXAccountLoginUIView*>(views[0].get());
        // The fractions are of the login rectangle, not of the screen, and the positions are
        // relative to the view. On phone5 the field starts at 0.25 * 473.712 = 118.428.
        expectRect(login->txtUserName()->frame(), 0.25 * W, 0.085 * H, 0.717 * W, 0.17 * H);
        expectRect(login->txtPassword()->frame(), 0.25 * W, 0.283 * H, 0.717 * W, 0.17 * H);
        expectRect(login->btnPhoneLogin()->frame(), 0.25 * W, 0.509 * H, 0.717 * W, 0.17 * H);
        EXPECT_EQ(login->btnPhoneLogin()->backgroundColor(), host::UIColor::rgb(58, 140, 225));
        const bool pad = std::string(profile) == "pad";
        const host::CGSize idIcon = login->txtUserName()->leftView()->frame().size;
        // The icons have fixed sizes by device class and do not scale with the rectangle.
        EXPECT_EQ(idIcon.width, pad ? 28 : 18);
        const host::CGSize arrow = login->txtUserName()->rightView()->frame().size;
        EXPECT_EQ(arrow.width, pad ? 25 : 20);
        EXPECT_EQ(arrow.height, pad ? 14 : 12);

        auto* verify = static_cast<VXVerifyUIView*>(views[2].get());
        expectRect(verify->txtRealName()->frame(), 0.083 * W, 0.34 * H, 0.832 * W, 0.17 * H);
        expectRect(verify->txtCardNum()->frame(), 0.083 * W, 0.538 * H, 0.832 * W, 0.17 * H);
        expectRect(verify->goBackView()->frame(), 0, 0, 0.194 * W, 0.117 * H);

        auto* captcha = static_cast<VXInputValidateCodeAfterWrongPassword*>(views[3].get());
        expectRect(captcha->txtValidateCode()->frame(), 0.08 * W, 0.3 * H, 0.84 * W, 0.16 * H);
        expectRect(captcha->btnSubmitAccount()->frame(), 0.08 * W, 0.6 * H, 0.84 * W, 0.18 * H);
    }
}

TEST_F(LayoutTables, TheContainerIsLandscapeOnlyAndShowsOverTheGame)
{
    // Asked for its orientations without being shown, since the answers need no window.
    std::shared_ptr<VXLoginViewController> container = host::alloc<VXLoginViewController>();
    EXPECT_EQ(container->supportedInterfaceOrientations(),
              host::UIInterfaceOrientationMaskLandscape);
    EXPECT_TRUE(container->shouldAutorotate());
    EXPECT_TRUE(container->shouldAutorotateToInterfaceOrientation(
        host::UIInterfaceOrientationLandscapeLeft));
    EXPECT_FALSE(
        container->shouldAutorotateToInterfaceOrientation(host::UIInterfaceOrientationPortrait));

    // from version 8 the container shows over the full screen; below, the root presents in
    // its own context
    ASSERT_NE(openLogin(), nullptr);
    // The local variable hides the fixture's method of the same name, hence the explicit this.
    EXPECT_EQ(this->container()->modalPresentationStyle(), host::UIModalPresentationOverFullScreen);
    EXPECT_EQ(this->container()->view()->backgroundColor(), host::UIColor::clearColor());
    useDevice("phone5", "7.1");
    ASSERT_NE(openLogin(), nullptr);
    EXPECT_EQ(root->modalPresentationStyle(), host::UIModalPresentationCurrentContext);
    // Turning the device to portrait must not take the interface with it while the login container
    // is open.
    host::UIApplication::sharedApplication()->deviceRotated(host::UIInterfaceOrientationPortrait);
    EXPECT_TRUE(host::UIInterfaceOrientationIsLandscape(
        host::UIApplication::sharedApplication()->interfaceOrientation()));
}

} // namespace
