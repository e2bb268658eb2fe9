// What a person sees of the account views, at a phone's 1136 x 640 pixels and a retina pad's
// 2048 x 1536: the login, captcha, guest, real-name and agreement views, the registrations,
// the guest binding and the recovery views on their panel of the SDK's palette, over the game's
// colour, which shows round the panel. GC_SDK_SCREENSHOTS=DIR keeps each picture there for a
// person to look at.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXAccountRegisterUIView.h"
#include "sdk/views/VXFindPasswordByPhoneUIView.h"
#include "sdk/views/VXFindPasswordUIView.h"
#include "sdk/views/VXGuestBindUIView.h"
#include "sdk/views/VXInputValidateCodeToFindPasswordUIView.h"
#include "sdk/views/VXPhoneRegisterUIView.h"
#include "sdk/views/VXSMSCountdown.h"
#include "sdk/views/VXSelectTypeForFindPasswordUIView.h"
#include "sdk/views/VXInputValidateCodeAfterWrongPassword.h"
#include "sdk/views/VXGuestRegisterUIView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXServiceRuleUIView.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXValidateCodeUIView.h"
#include "sdk/views/VXVerifyUIView.h"

#include "host/ui/UIButton.h"
#include "host/ui/UIColor.h"
#include "host/ui/UIScrollView.h"

#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXUserDefaultsTool.h"

#include "host/device/UIScreen.h"

#include <cstdlib>

using Reply = loopback::AccountService::Reply;

namespace {

// Runs each test once per device name. A test walks through the views and calls shoot at each
// stop, which checks two pixels and, if asked, saves the frame.
class ViewScreenshots : public sdktest::SDKViewTest,
                        public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        SDKViewTest::SetUp();
        // The device is chosen before the SDK initialises and before any view opens, so the
        // rectangles the tests ask for belong to that device.
        useDevice(GetParam());
        // the game's dark blue under the container, as the sample's screen shows it
        root->view()->setBackgroundColor(host::UIColor::rgb(27, 42, 74));
        ASSERT_TRUE(initialise());
    }

    // Lets the views settle (slides, fades), checks the panel's palette and keeps the picture.
    void shoot(const std::string& name)
    {
        // Without this wait the pixels below could be read halfway through a slide or fade, when
        // neither colour is final.
        seconds(0.6);
        const host::CGRect panel = VXMultiVersionTool::getLoginRect();
        // the panel's background just inside its top left corner, the dimmed game around it
        EXPECT_TRUE(pixelAt(panel.origin.x + 6, panel.origin.y + panel.size.height * 0.5)
                        .near(244, 245, 247))
            << name << ": "
            << pixelAt(panel.origin.x + 6, panel.origin.y + panel.size.height * 0.5);
        // the container covers the panel alone: the game shows round it
        const host::CGRect screen = host::UIScreen::mainScreen()->interfaceBounds();
        // Two points from the left edge at half height lies beside the panel. A container
        // stretched over the whole screen would hide the game's colour there.
        EXPECT_TRUE(pixelAt(2, screen.size.height / 2).near(27, 42, 74))
            << name << ": " << pixelAt(2, screen.size.height / 2);
        const char* keep = std::getenv("GC_SDK_SCREENSHOTS");
        if (keep)
        {
            // The bounds are in points and the name gives pixels, so both sides are multiplied by
            // the scale: "login" on the phone becomes login-1136x640.png. The size in the name
            // also keeps the two devices from overwriting each other's pictures.
            const double scale = host::UIScreen::mainScreen()->scale();
            saveFrame(std::string(keep) + "/" + name + "-" +
                      std::to_string((int)(screen.size.width * scale)) + "x" +
                      std::to_string((int)(screen.size.height * scale)) + ".png");
        }
    }

    // A view as it stays: shot, and no overlay over it any more.
    void shootFinished(const std::string& name)
    {
        shoot(name);
        // Checked once, without waiting, after the pause in shoot. Stops that are meant to show a
        // message, such as the wrong captcha code, call shoot directly.
        EXPECT_TRUE(overlayTexts().empty()) << name << ": an overlay still shows";
    }
};

TEST_P(ViewScreenshots, TheAccountViewsLookFinished)
{
    // Stored before the login view opens, so that it has a saved account to show and to list, and
    // a name and password to submit further down.
    VXUserDefaultsTool::saveDataWithAccount("player01", "secret99");
    VXUserDefaultsTool::updateLastLoginWithAccount("player01", "secret99");
    VXAccountLoginUIView* login = openLogin();
    ASSERT_NE(login, nullptr);
    shoot("login");
    // the login button in the button blue
    const host::CGRect button = login->btnPhoneLogin()->frameInWindow();
    EXPECT_TRUE(pixelAt(button.origin.x + 8, button.origin.y + 4).near(58, 140, 225));

    tapView(login->txtUserName()->rightView().get());
    shoot("login-saved-accounts");
    // The same control opens and closes the list. It is closed again here so that it does not lie
    // over the view when the login button is tapped.
    tapView(login->txtUserName()->rightView().get());

    // from the sixth wrong password in a row
    VXLoginInfo::getInstance()->setErrorCount(5);
    // The error count was set to 5, so this one refused login is the sixth and brings up the
    // captcha without five real attempts before it. The reply is queued before the tap that uses
    // it.
    service.answerNext("/login/v3/nlogin", Reply::withStatus("VXDL_001", "密码错误"));
    tapText("登 录");
    ASSERT_TRUE(runUntil([&] { return find<VXInputValidateCodeAfterWrongPassword>() != nullptr; }));
    shoot("captcha");
    auto* captcha = find<VXInputValidateCodeAfterWrongPassword>();
    // A code of one letter, wrong on purpose, to get the error message into the picture.
    typeInto(captcha->txtValidateCode(), "x");
    pressReturn();
    tapText("提交");
    ASSERT_TRUE(waitForOverlay("验证码错误"));
    shoot("captcha-wrong-code");
    // The message has to be gone before the second attempt, or it would still cover the view.
    ASSERT_TRUE(waitForNoOverlay());
    // The code is made by the view itself, so the test reads it from there. Once it is accepted
    // the view goes away, and the captcha pointer must not be used after that.
    captcha->txtValidateCode()->setText(captcha->vxValidateCodeUIView()->code());
    tapText("提交");
    ASSERT_TRUE(runUntil([&] { return find<VXInputValidateCodeAfterWrongPassword>() == nullptr; }));

    tapText("游客登录");
    ASSERT_TRUE(runUntil([&] { return find<VXGuestRegisterUIView>() != nullptr; }));
    shoot("guest");
    // The control is reached by its place as the first subview of the scroll view, and tapping it
    // must lead back to the login view. A change in the order of the subviews breaks this step.
    tapView(find<VXGuestRegisterUIView>()->scrollView()->subviews().front().get());
    ASSERT_TRUE(runUntil([&] { return find<VXAccountLoginUIView>() != nullptr; }));

    tapText("实名认证");
    ASSERT_TRUE(runUntil([&] { return find<VXVerifyUIView>() != nullptr; }));
    auto* verify = find<VXVerifyUIView>();
    typeInto(verify->txtRealName(), "ZhangSan");
    pressReturn();
    shoot("real-name");
    verify->backToPreviousView();
    ASSERT_TRUE(runUntil([&] { return find<VXAccountLoginUIView>() != nullptr; }));

    // The login view is looked up again because the one opened at the start has been left several
    // times since.
    VXServiceRuleUIView::openFrom(find<VXAccountLoginUIView>());
    shoot("agreement");
}

TEST_P(ViewScreenshots, TheRegistrationBindingAndRecoveryViewsLookFinished)
{
    // The recovery steps at the end rely on both lines: the account name leads to the choice of
    // method, and the bound phone number leads straight to the reset by phone.
    service.addAccount("sample01", "sample01pw");
    service.bindContacts("sample01", "13800000001", "sample01@example.com");
    VXUserDefaultsTool::updateGuestAccount("guest100");
    ASSERT_NE(openLogin(), nullptr);

    tapText("账号注册");
    // Waits for the new view and for the old one to be gone, since both can exist during the
    // change and a tap by text could then land on the wrong one.
    ASSERT_TRUE(
        runUntil([&] { return find<VXAccountRegisterUIView>() && !find<VXAccountLoginUIView>(); }));
    auto* registration = find<VXAccountRegisterUIView>();
    typeInto(registration->txtPassword(), "secret99");
    pressReturn();
    shootFinished("account-register");
    registration->backToPreviousView();
    ASSERT_TRUE(runUntil([&] { return find<VXAccountLoginUIView>() != nullptr; }));

    tapText("手机注册");
    ASSERT_TRUE(
        runUntil([&] { return find<VXPhoneRegisterUIView>() && !find<VXAccountLoginUIView>(); }));
    auto* phone = find<VXPhoneRegisterUIView>();
    shootFinished("phone-register");
    phone->txtPhoneNumber()->setText("13912345678");
    tapText(VXSMSCountdown::kIdleTitle);
    // The countdown shows 60 once the request for a code has gone through, so the code can be
    // fetched from the service below.
    ASSERT_TRUE(runUntil([&] { return phone->countdown()->secondsShown() == 60; }));
    ASSERT_TRUE(waitForNoOverlay());
    // Types nothing; it only makes the code field the one being edited, so that the number
    // keyboard's digits go there.
    typeInto(phone->txtValidateCode(), "");
    for (char digit : service.smsCodeSentTo("13912345678"))
    {
        // The keyboard takes the digit's value, not its character: '7' - '0' is 7.
        phone->numberKeyboardInput(digit - '0');
    }
    phone->finishInput();
    seconds(0.5);
    shoot("phone-register-counting");
    phone->backToPreviousView();
    ASSERT_TRUE(runUntil([&] { return find<VXAccountLoginUIView>() != nullptr; }));

    tapText("游客登录");
    ASSERT_TRUE(runUntil([&] { return find<VXGuestRegisterUIView>() != nullptr; }));
    tapText("转正式账号");
    ASSERT_TRUE(
        runUntil([&] { return find<VXGuestBindUIView>() && !find<VXGuestRegisterUIView>(); }));
    shootFinished("guest-bind");
    // Two steps back are needed, from the binding to the guest view and from there to the login
    // view, each awaited before the next.
    find<VXGuestBindUIView>()->backToPreviousView();
    ASSERT_TRUE(runUntil([&] { return find<VXGuestRegisterUIView>() != nullptr; }));
    find<VXGuestRegisterUIView>()->backToPreviousView();
    ASSERT_TRUE(runUntil([&] { return find<VXAccountLoginUIView>() != nullptr; }));

    tapText("忘记密码");
    ASSERT_TRUE(
        runUntil([&] { return find<VXFindPasswordUIView>() && !find<VXAccountLoginUIView>(); }));
    auto* entry = find<VXFindPasswordUIView>();
    shootFinished("find-password");
    tapText("账号");
    typeInto(entry->txtInput(), "sample01");
    pressReturn();
    shoot("find-password-by-account");
    tapText("提 交");
    ASSERT_TRUE(runUntil([&] {
        return find<VXSelectTypeForFindPasswordUIView>() && !find<VXFindPasswordUIView>();
    }));
    shootFinished("recovery-method");
    tapView(find<VXSelectTypeForFindPasswordUIView>()->smsOption());
    ASSERT_TRUE(
        runUntil([&] { return find<VXInputValidateCodeToFindPasswordUIView>() != nullptr; }));
    auto* byCode = find<VXInputValidateCodeToFindPasswordUIView>();
    ASSERT_TRUE(runUntil([&] { return byCode->countdown()->secondsShown() == 60; }));
    shootFinished("reset-by-code");
    byCode->backToPreviousView();

    // Going back from the code view leads to the entry view, not to the choice of method in
    // between.
    ASSERT_TRUE(runUntil([&] { return find<VXFindPasswordUIView>() != nullptr; }));
    // The earlier entry view was gone before the choice of method was shot, so the old pointer is
    // dead and the new view must be found.
    entry = find<VXFindPasswordUIView>();
    typeInto(entry->txtInput(), "13800000001");
    entry->finishInput();
    tapText("提 交");
    ASSERT_TRUE(runUntil(
        [&] { return find<VXFindPasswordByPhoneUIView>() && !find<VXFindPasswordUIView>(); }));
    auto* byPhone = find<VXFindPasswordByPhoneUIView>();
    ASSERT_TRUE(runUntil([&] { return byPhone->countdown()->secondsShown() == 60; }));
    // Gives any message about the sent code time to disappear, because shootFinished fails if an
    // overlay still shows.
    seconds(3);
    shootFinished("reset-by-phone");
}

INSTANTIATE_TEST_SUITE_P(Devices, ViewScreenshots, ::testing::Values("phone5", "pad-retina"));

} // namespace
