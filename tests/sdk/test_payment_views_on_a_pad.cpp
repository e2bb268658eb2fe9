// What a person sees of a payment on a retina pad's 2048 x 1536 pixels, over a root of the
// game's colour: the container with the order and the channels, the wallet's sandbox over the
// container, and the prepaid card form. (The phone's size is a whole-program run's, in the
// application's tests.)
#include "sdk/support/PaymentViewTestSupport.h"

#include "sdk/pay/VXShenzhoufuPayUIView.h"
#include "sdk/views/VXUITextField.h"

#include "host/device/UIScreen.h"
#include "host/ui/UIColor.h"

namespace {

constexpr const char* kCardNumber = "10000000000000050";

class PaymentViewsOnAPad : public sdktest::PaymentViewTest
{
protected:
    void SetUp() override
    {
        PaymentViewTest::SetUp();
        useDevice("pad-retina");
        root->view()->setBackgroundColor(host::UIColor::rgb(27, 42, 74));
        ASSERT_NE(openPayment(), nullptr);
    }

    // The pixel at a fraction of the screen's width and height.
    hosttest::Pixel at(double fx, double fy)
    {
        const host::CGRect screen = host::UIScreen::mainScreen()->interfaceBounds();
        return pixelAt(fx * screen.size.width, fy * screen.size.height);
    }
};

TEST_F(PaymentViewsOnAPad, TheContainerShowsTheOrderOverTheChannels)
{
    seconds(0.6);
    EXPECT_TRUE(at(0.3, 0.9).near(232, 233, 237)) << "the order panel: " << at(0.3, 0.9);
    EXPECT_TRUE(at(0.75, 0.97).near(255, 255, 255)) << "the channels on white";
}

TEST_F(PaymentViewsOnAPad, TheSandboxLiesOverTheDimmedContainer)
{
    tapText("| 支付宝");
    ASSERT_TRUE(runUntil([&] { return viewWithText("支付宝 · 沙箱") != nullptr; }));
    EXPECT_NE(viewWithText("付款成功"), nullptr);
    seconds(0.5);
    EXPECT_FALSE(at(0.5, 0.5).near(232, 233, 237)) << "the sandbox's panel lies over the container";
    EXPECT_TRUE(at(0.02, 0.9).near(128, 128, 130, 12))
        << "the container, dimmed: " << at(0.02, 0.9);
}

TEST_F(PaymentViewsOnAPad, TheCardFormShowsItsColourAndThePayButton)
{
    tapText("| 充值卡");
    ASSERT_TRUE(runUntil([&] { return find<VXShenzhoufuPayUIView>() != nullptr; }));
    VXUITextField* number = find<VXShenzhoufuPayUIView>()->cardAccount();
    EXPECT_EQ(number->placeholder(), "请输入充值卡序列号");
    tapText("50元");
    typeInto(number, kCardNumber);
    pressReturn();
    EXPECT_NE(viewWithText("立即支付"), nullptr);
    seconds(0.5);
    EXPECT_TRUE(at(0.1, 0.5).near(244, 245, 247)) << "the form's colour: " << at(0.1, 0.5);
    EXPECT_TRUE(at(0.25, 0.88).near(58, 140, 225)) << "the pay button: " << at(0.25, 0.88);
}

} // namespace
