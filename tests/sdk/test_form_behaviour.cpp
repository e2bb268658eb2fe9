// The behaviour every SDK form shares, through the login view and a form of the tests' own:
// the typing filter, the keyboard rule by device and system version, the return key and the
// tap that end editing, short messages on the driven clock, and what stays of a form once it
// has gone (its observers, its alerts).
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXDevice.h"
#include "sdk/views/VXInputValidateCodeAfterWrongPassword.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXServiceRuleUIView.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXVerifyUIView.h"

#include "host/foundation/NSNotificationCenter.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UIScrollView.h"

namespace {

class FormBehaviour : public sdktest::SDKViewTest
{};

TEST_F(FormBehaviour, TheFilterCountsUTF16UnitsAndRefusesWholeChanges)
{
    using Rule = VXFormView::CharacterRule;
    // At most four units, each of them a, b or c.
    const Rule letters = Rule::limited(4, "abc");
    // The length checked is the old text less the replaced range plus the replacement. For "abca"
    // a typed "a" gives 4 - 0 + 1 = 5 and is refused, while replacing one unit gives 4 - 1 + 1 = 4
    // and passes. Locations and lengths count UTF-16 units, so the end of the emoji is 2 and "x"
    // after it would make three.
    const struct
    {
        const char* text;
        size_t location, length;
        const char* replacement;
        Rule rule;
        bool allowed;
    } cases[] = {
        {"abc", 3, 0, "a", letters, true},
        {"abca", 4, 0, "a", letters, false},       // a fifth unit
        {"abca", 0, 1, "b", letters, true},        // replacing keeps four
        {"abca", 3, 1, "", letters, true},         // deleting always passes
        {"", 0, 0, "abd", letters, false},         // one outside character refuses the paste
        {"😀", 0, 0, "x", Rule::limited(2), false}, // the emoji takes two units
        {"😀", 0, 2, "", Rule::limited(2), true},
        {"任意", 2, 0, "文字", Rule::any(), true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(VXFormView::changeIsAllowed(c.text, host::NSRange::make(c.location, c.length),
                                              c.replacement, c.rule),
                  c.allowed)
            << c.text << " + " << c.replacement;
    }
}

TEST_F(FormBehaviour, TheLoginFieldsTakeTheirCharactersUpToTwelve)
{
    ASSERT_TRUE(initialise());
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    // Nine characters of "player_01" pass, the space, é and ! are refused one by one, "abc" fills
    // the field to twelve, and "def" no longer fits.
    typeInto(view->txtUserName(), "player_01 é!abcdef");
    EXPECT_EQ(view->txtUserName()->text(), "player_01abc")
        << "space, é and ! refused, the 13th refused";
    typeInto(view->txtPassword(), "secret_99");
    EXPECT_EQ(view->txtPassword()->text(), "secret99") << "no underscore in a password";
    // what a secure field refused is part of a password: the log names no character of it
    EXPECT_TRUE(logged("refused a change in VXUITextField \"请填写密码\""));
    EXPECT_FALSE(logged("refused \"_\" in VXUITextField \"请填写密码\""));
    EXPECT_TRUE(logged("refused \" \" in VXUITextField \"请填写手机号/账号\""));
    host::UIKeyboardService* keyboard = host::UIKeyboardService::shared();
    // Eight characters plus three would fit into twelve, so the underscore alone refuses this
    // paste, and none of its letters gets in.
    keyboard->paste("a_b");
    EXPECT_EQ(view->txtPassword()->text(), "secret99");
    // Types nothing; it only moves the focus back to the account field, where the keyboard calls
    // below then act.
    typeInto(view->txtUserName(), "");
    keyboard->deleteBackward();
    EXPECT_EQ(view->txtUserName()->text(), "player_01ab");
    // The selection makes room: 11 - 11 + 7 = 7 units, whereas pasting at the end would give 18
    // and be refused.
    keyboard->selectAll();
    keyboard->paste("ok_name");
    EXPECT_EQ(view->txtUserName()->text(), "ok_name") << "an underscore pastes into the account";
    // the return key only ends editing
    keyboard->returnKey();
    EXPECT_FALSE(view->txtUserName()->isFirstResponder());
    // Gives a login request, had the return key started one, time to reach the service.
    frames(5);
    EXPECT_TRUE(service.requests("/login/v3/nlogin").empty());
}

TEST_F(FormBehaviour, TheKeyboardRuleKeepsTheFieldAboveTheKeyboard)
{
    const struct
    {
        const char* device;
        const char* version;
        bool statusBar;
    } cases[] = {
        {"phone5", "9.0", false}, {"phone5", "9.0", true}, {"phone5", "7.1", true},
        {"phone4", "8.1", false}, {"pad", "9.0", true},    {"pad", "7.1", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.device) + " " + c.version +
                     (c.statusBar ? " with the status bar" : ""));
        // Device, version and status bar are set before the view is made and the screen measured,
        // so both follow the case under test.
        useDevice(c.device, c.version);
        host::UIApplication::sharedApplication()->setStatusBarHidden(!c.statusBar);
        std::shared_ptr<VXAccountLoginUIView> view = host::makeView<VXAccountLoginUIView>();
        window->addSubview(view);
        const double screenHeight = VXMultiVersionTool::getRectSize().height;
        // The keyboard is 352 points high on a pad and 162 on the phones; its top is measured from
        // the top of the screen.
        const double keyboardTop = screenHeight - (VXDevice::isPad() ? 352 : 162);
        const double statusBar = c.statusBar ? 20 : 0;
        // The space kept below a field is a share of the screen height that depends on the device.
        const double margin = screenHeight * VXDevice::getInstance()->rectSizeHeightPercent();
        for (VXUITextField* field : {view->txtUserName(), view->txtPassword()})
        {
            SCOPED_TRACE(field->placeholder());
            tapView(field);
            seconds(0.4);
            const double bottom = field->frame().origin.y + field->frame().size.height + margin;
            EXPECT_NEAR(view->keyboardY(), keyboardTop, 1e-6);
            EXPECT_EQ(view->statusBarHeight(), statusBar);
            // A covered field is scrolled by the part covered plus the status bar: a bottom,
            // margin included, 30 points below the keyboard's top gives 30 + 20 = 50 with the bar
            // and 30 without. When nothing is covered the offset is 0, and the bar's height is not
            // added.
            const double expected = bottom > keyboardTop ? bottom - keyboardTop + statusBar : 0;
            EXPECT_NEAR(view->scrollView()->contentOffset().y, expected, 1e-3);
            ASSERT_NE(view->tapRecognizer(), nullptr);
            EXPECT_EQ(view->tapRecognizer()->view(), view.get())
                << "a tap anywhere ends editing now";
            // Each field has to start from an unscrolled form, so editing ends before the next one
            // is tapped.
            host::UIKeyboardService::shared()->returnKey();
            seconds(0.4);
            EXPECT_EQ(view->scrollView()->contentOffset().y, 0)
                << "back at (0, 0) once the keyboard hides";
            // The recogniser object stays, but it is detached from the form while nothing is being
            // edited.
            EXPECT_EQ(view->tapRecognizer()->view(), nullptr);
        }
        view->removeFromSuperview();
    }
}

TEST_F(FormBehaviour, AKeyboardNotificationWithoutItsRectangleMovesNothing)
{
    std::shared_ptr<VXAccountLoginUIView> view = host::makeView<VXAccountLoginUIView>();
    window->addSubview(view);
    // a field low enough that the keyboard would cover it
    view->textFieldDidBeginEditing(view->txtPassword());
    host::NSNotificationCenter::defaultCenter()->postNotificationName(
        host::UIKeyboardService::kDidShowNotification);
    // The keyboard's top stays at the bottom edge of the screen, which means that it covers
    // nothing.
    EXPECT_EQ(view->keyboardY(), VXMultiVersionTool::getRectSize().height);
    frames(30);
    EXPECT_EQ(view->scrollView()->contentOffset().y, 0);
    // The missing rectangle only stops the scrolling; a tap can still end editing.
    EXPECT_EQ(view->tapRecognizer()->view(), view.get());
}

TEST_F(FormBehaviour, ATapAnywhereOnTheFormEndsEditing)
{
    std::shared_ptr<sdktest::FixtureForm> form = host::makeView<sdktest::FixtureForm>();
    window->addSubview(form);
    typeInto(form->field(), "12");
    seconds(0.4);
    ASSERT_TRUE(form->field()->isFirstResponder());
    // an empty place of the form between its header and its field, above the keyboard
    const host::CGRect panel = form->frameInWindow();
    tap(panel.origin.x + 8, panel.origin.y + panel.size.height * 0.2);
    EXPECT_FALSE(form->field()->isFirstResponder());
    // The form also forgets its field, so a later keyboard notification has no stale one to scroll
    // to.
    EXPECT_EQ(form->selectedTextField(), nullptr);
    // The tap ended editing without also counting as a press of the form's back control.
    EXPECT_EQ(form->backTaps, 0);
}

TEST_F(FormBehaviour, ShortMessagesGoAfterOneSecondOfTheClockAndStack)
{
    std::shared_ptr<sdktest::FixtureForm> form = host::makeView<sdktest::FixtureForm>();
    window->addSubview(form);
    form->showShortMessage("第一条");
    seconds(0.5);
    form->showShortMessage("第二条");
    EXPECT_EQ(overlayTexts(), (std::vector<std::string>{"第一条", "第二条"}));
    // The first message shows at 0 s and the second at 0.5 s. This brings the clock to 0.95 s,
    // just before the first one's end; the next step reaches 1.45 s, where only the second is
    // left, and the last 2.05 s, past its end at 1.5 s.
    seconds(0.45);
    EXPECT_TRUE(showsOverlay("第一条")) << "not yet one second";
    seconds(0.5);
    EXPECT_EQ(overlayTexts(), std::vector<std::string>{"第二条"})
        << "the first went one second after it showed";
    seconds(0.6);
    EXPECT_TRUE(overlayTexts().empty());
}

TEST_F(FormBehaviour, AGoneFormHearsNothingMore)
{
    host::NSNotificationCenter* center = host::NSNotificationCenter::defaultCenter();
    const std::string verify = VXAccountLoginUIView::kSendToVerifyNotification;
    const std::string captcha = VXAccountLoginUIView::kSendPreviousViewToValidateCodeNotification;
    const std::string rule = VXServiceRuleUIView::kSendPreviousViewNotification;
    const std::string keyboard = host::UIKeyboardService::kDidShowNotification;
    // Others may already listen to the keyboard, so the checks compare with this count and not
    // with zero.
    const size_t keyboardObservers = center->observerCount(keyboard);
    {
        // The braces matter: these pointers are the owners, so the end of the block destroys the
        // three forms and their observers have to go with them.
        std::shared_ptr<VXVerifyUIView> a = host::makeView<VXVerifyUIView>();
        std::shared_ptr<VXInputValidateCodeAfterWrongPassword> b =
            host::makeView<VXInputValidateCodeAfterWrongPassword>();
        std::shared_ptr<VXServiceRuleUIView> c = host::makeView<VXServiceRuleUIView>();
        EXPECT_EQ(center->observerCount(verify), 1u);
        EXPECT_EQ(center->observerCount(captcha), 1u);
        EXPECT_EQ(center->observerCount(rule), 1u);
        // Two of the three forms listen to the keyboard.
        EXPECT_EQ(center->observerCount(keyboard), keyboardObservers + 2);
    }
    EXPECT_EQ(center->observerCount(verify), 0u);
    EXPECT_EQ(center->observerCount(captcha), 0u);
    EXPECT_EQ(center->observerCount(rule), 0u);
    EXPECT_EQ(center->observerCount(keyboard), keyboardObservers);
    // posting now reaches nothing that has gone
    Json::Value info(Json::objectValue);
    info["type"] = "1";
    // An observer that outlived its form would be called here, on a destroyed object.
    center->postNotificationName(verify, {}, info);
    center->postNotificationName(captcha);
    center->postNotificationName(VXFormView::kCloseLoginViewControllerNotification);

    ASSERT_TRUE(initialise());
    // the test's own recorder of the way in's end hears it too
    const size_t closeObservers =
        center->observerCount(VXFormView::kCloseLoginViewControllerNotification);
    ASSERT_NE(openLogin(), nullptr);
    EXPECT_EQ(center->observerCount(VXFormView::kCloseLoginViewControllerNotification),
              closeObservers + 1);
    center->postNotificationName(VXFormView::kCloseLoginViewControllerNotification);
    EXPECT_EQ(container(), nullptr);
    // The container is no longer presented at once, but its observer goes only with the object
    // itself, which takes a few frames more.
    frames(2);
    EXPECT_EQ(center->observerCount(VXFormView::kCloseLoginViewControllerNotification),
              closeObservers)
        << "the container went";
}

TEST_F(FormBehaviour, AnAlertsFollowUpRunsOnlyWhileItsFormIsShown)
{
    for (bool stillShown : {true, false})
    {
        SCOPED_TRACE(stillShown ? "form shown" : "form gone meanwhile");
        std::shared_ptr<sdktest::FixtureForm> form = host::makeView<sdktest::FixtureForm>();
        window->addSubview(form);
        bool followed = false;
        form->showAlert("", "密码重置邮件已经发送", [&] { followed = true; });
        frames(1);
        if (!stillShown)
        {
            // The test still holds the form, so it is alive but off the window. The follow-up
            // therefore depends on the form being shown and not merely on its existing.
            form->removeFromSuperview();
        }
        ASSERT_NE(host::UIAlertView::topAlert(), nullptr);
        host::UIAlertView::topAlert()->dismissWithClickedButtonIndex(0, true);
        // The follow-up comes with the end of the dismissal, so this wait is needed before its
        // absence proves anything.
        seconds(0.5);
        EXPECT_EQ(followed, stillShown);
        form->removeFromSuperview();
    }
    // an alert whose form has gone altogether tells nobody
    {
        std::shared_ptr<sdktest::FixtureForm> form = host::makeView<sdktest::FixtureForm>();
        // The form was never put on a window and dies at the closing brace, while its alert stays
        // up.
        form->showConnectionFailureAlert();
    }
    ASSERT_NE(host::UIAlertView::topAlert(), nullptr);
    EXPECT_EQ(host::UIAlertView::topAlert()->message().value_or(""), "网络连接不可用,请稍后重试");
    // The dismissal must not reach back to the destroyed form; the alert just goes.
    host::UIAlertView::topAlert()->dismissWithClickedButtonIndex(0, true);
    seconds(0.5);
    EXPECT_EQ(host::UIAlertView::topAlert(), nullptr);
}

} // namespace
