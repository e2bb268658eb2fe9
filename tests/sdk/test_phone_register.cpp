// The phone registration against the loopback account service's book, on the driven clock:
// the number pad, the checks of the code request and of the registration, the SMS code the
// service sends and the countdown it starts on the code button, each reply kind, and the
// login that ends it with the number as the account.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXAgreementRow.h"
#include "sdk/views/VXPhoneRegisterUIView.h"
#include "sdk/views/VXSMSCountdown.h"
#include "sdk/views/VXServiceRuleUIView.h"
#include "sdk/views/VXUITextField.h"

#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "base/Clock.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIKeyboardService.h"

using Reply = loopback::AccountService::Reply;

namespace {

// Eleven digits starting with 1, the form the number check accepts. It is bound to no account, so
// the service will send it a code.
const char* const kPhone = "13912345678";

// Every test starts with an initialised SDK and one account, player01, bound to 13800000001. That
// number serves as the one already registered; kPhone is free.
class PhoneRegister : public sdktest::SDKViewTest
{
protected:
    void SetUp() override
    {
        SDKViewTest::SetUp();
        service.addAccount("player01", "secret99");
        service.bindContacts("player01", "13800000001", "");
        ASSERT_TRUE(initialise());
    }

    // Returns null if the login view or the form does not appear, so each test asserts on the
    // result before using it.
    VXPhoneRegisterUIView* openForm()
    {
        if (!openLogin())
        {
            return nullptr;
        }
        tapText("手机注册");
        return waitForView<VXPhoneRegisterUIView>();
    }

    // The number on the pad, then "完成".
    void enterPhone(VXPhoneRegisterUIView* form, const std::string& digits)
    {
        // The pad adds to what the field already holds, so the old text is cleared first and the
        // helper can be called again with another number.
        form->txtPhoneNumber()->setText("");
        tapView(form->txtPhoneNumber());
        pressPad(digits + ".");
        ASSERT_TRUE(runUntil([] { return !host::UIKeyboardService::shared()->isVisible(); }));
    }

    // Returns once the service has received the request, which is before the form has dealt with
    // the reply. Callers therefore wait for the message or the countdown themselves.
    void askForCode(VXPhoneRegisterUIView* form)
    {
        // Counting from the current total lets a test ask several times: the second call waits for
        // two requests, not for the one already there.
        const size_t before = service.requests("/register/v2/rvcode").size();
        tapView(form->btnTimer());
        ASSERT_TRUE(
            runUntil([&] { return service.requests("/register/v2/rvcode").size() == before + 1; }));
    }

    // The code goes in through the number pad and the password through the ordinary keyboard. The
    // pad has to be gone before the password field is typed into.
    void fillCodeAndPassword(VXPhoneRegisterUIView* form, const std::string& code,
                             const std::string& password)
    {
        form->txtValidateCode()->setText("");
        tapView(form->txtValidateCode());
        pressPad(code + ".");
        ASSERT_TRUE(runUntil([] { return !host::UIKeyboardService::shared()->isVisible(); }));
        form->txtPassword()->setText("");
        typeInto(form->txtPassword(), password);
        pressReturn();
    }
};

TEST_F(PhoneRegister, TheCodeTheServiceSentRegistersTheNumberAndLogsItIn)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->btnTimer()->currentTitle(), VXSMSCountdown::kIdleTitle);
    enterPhone(form, kPhone);
    EXPECT_EQ(form->txtPhoneNumber()->text(), kPhone);
    askForCode(form);
    ASSERT_TRUE(waitForOverlay("验证码已发送"));
    // The countdown starts with the service's reply and not with the tap, so the test waits for
    // the 60 to show.
    ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }));
    ASSERT_TRUE(waitForNoOverlay());
    EXPECT_EQ(form->btnTimer()->currentTitle(), " 60s重新获取 ");
    EXPECT_FALSE(form->txtPhoneNumber()->isUserInteractionEnabled())
        << "the number is locked while it counts";
    // The code is taken from the service's own record, as no message reaches the test. It has the
    // four characters the form asks for.
    const std::string code = service.smsCodeSentTo(kPhone);
    ASSERT_EQ(code.size(), 4u);

    fillCodeAndPassword(form, code, "phonepw1");
    tapText("确 认");
    ASSERT_TRUE(waitForOverlay("注册中"));
    ASSERT_TRUE(runUntil([&] { return container() == nullptr; }));
    // The whole list is compared, so both the order and the number matter: the login result goes
    // out first, then the request to close the login views, each once.
    EXPECT_EQ(loginEnding,
              (std::vector<std::string>{vxsdk::kLoginResultNotification,
                                        VXFormView::kCloseLoginViewControllerNotification}));
    EXPECT_EQ(VXUserDefaultsTool::getSavedAccounts().count(kPhone), 1u)
        << "the number is the saved account";
    EXPECT_EQ(VXUserDefaultsTool::getLastLoginInfo()->at("account"), kPhone);
    EXPECT_TRUE(service.passwordIs(kPhone, "phonepw1"));
    const auto sent = service.requests("/register/v2/mr");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("mobile"), kPhone);
    EXPECT_EQ(sent[0].value("vcode"), code);
}

TEST_F(PhoneRegister, ThePadStopsAtElevenDigitsForTheNumberAndFourForTheCode)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    tapView(form->txtPhoneNumber());
    pressPad("<");
    EXPECT_EQ(form->txtPhoneNumber()->text(), "") << "backspace on nothing";
    // Thirteen digits are pressed and the last two are ignored, leaving kPhone. Two backspaces
    // then leave nine, which shows that the surplus digits were not stored behind the visible
    // ones.
    pressPad("1391234567890");
    EXPECT_EQ(form->txtPhoneNumber()->text(), kPhone);
    pressPad("<<");
    EXPECT_EQ(form->txtPhoneNumber()->text(), "139123456");
    tapView(form->txtValidateCode());
    pressPad("123456");
    EXPECT_EQ(form->txtValidateCode()->text(), "1234");
}

TEST_F(PhoneRegister, TheFieldsKeepToTheirLengthsAndTheNumberToDigitsWhenPasted)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    // Unlike the pad, which drops the surplus keys, a paste that breaks a rule is refused whole:
    // twelve digits leave the number field empty, not filled with eleven. The code field takes
    // letters but no space, and the password takes letters and digits up to twelve.
    const struct
    {
        VXUITextField* field;
        const char* paste;
        const char* kept;
    } cases[] = {
        {form->txtPhoneNumber(), "1391234567a", ""},
        {form->txtPhoneNumber(), "139 1234 5678", ""},
        {form->txtPhoneNumber(), "139123456789", ""},
        {form->txtPhoneNumber(), kPhone, kPhone},
        {form->txtValidateCode(), "12345", ""},
        {form->txtValidateCode(), "1a2", "1a2"},
        {form->txtValidateCode(), "1 2", ""},
        {form->txtPassword(), "1234567890123", ""},
        {form->txtPassword(), "pass_word", ""},
        {form->txtPassword(), "密码123", ""},
        {form->txtPassword(), "password1234", "password1234"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.paste);
        c.field->setText("");
        // Types nothing; it makes this field the one being edited, since paste names no field of
        // its own.
        typeInto(c.field, "");
        paste(c.paste);
        EXPECT_EQ(c.field->text(), c.kept);
    }
}

TEST_F(PhoneRegister, TheChecksOfTheCodeRequestAndOfTheRegistration)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    // the code button's check
    const struct
    {
        const char* phone;
        const char* message;
    } codeCases[] = {
        {"", "手机号不能为空"},
        {"   ", "手机号不能为空"},
        {"23912345678", "请填写正确的手机号"},
        {"1391234567", "请填写正确的手机号"},
    };
    for (const auto& c : codeCases)
    {
        SCOPED_TRACE(std::string("code request: ") + c.phone);
        form->txtPhoneNumber()->setText(c.phone);
        tapView(form->btnTimer());
        // Comparing the full list of overlay texts also shows that no second message appears
        // beside the expected one.
        EXPECT_EQ(overlayTexts(), std::vector<std::string>{c.message});
        // The message must be gone before the next case, or a leftover from this one could be
        // taken for the next result.
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_TRUE(form->btnTimer()->isUserInteractionEnabled());
    }
    // These checks are made in the form itself, so a bad number costs no request.
    EXPECT_TRUE(service.requests("/register/v2/rvcode").empty());

    // the confirm button's
    const struct
    {
        const char* phone;
        const char* code;
        const char* password;
        const char* message;
    } cases[] = {
        {"", "1234", "phonepw1", "请填写正确的手机号"},
        {"23912345678", "1234", "phonepw1", "请填写正确的手机号"},
        {kPhone, "123", "phonepw1", "请输入4位验证码"},
        {kPhone, "", "phonepw1", "请输入4位验证码"},
        {kPhone, "1234", "12345", "请输入6至12位密码"},
        {kPhone, "1234", "1234567890123", "请输入6至12位密码"},
        {"1391234567", "12", "1", "请填写正确的手机号"},
    };
    // The checks run in the order number, code, password, and the first failure is the one shown:
    // the last row breaks all three and gets the number's message. An empty number gets that same
    // message here, not the "must not be empty" text of the code button.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.phone) + " / " + c.code + " / " + c.password);
        form->txtPhoneNumber()->setText(c.phone);
        form->txtValidateCode()->setText(c.code);
        form->txtPassword()->setText(c.password);
        tapText("确 认");
        EXPECT_EQ(overlayTexts(), std::vector<std::string>{c.message});
        ASSERT_TRUE(waitForNoOverlay());
    }
    EXPECT_TRUE(service.requests("/register/v2/mr").empty());
    // a code received earlier needs no countdown: the book only wants the code it sent
    form->txtPhoneNumber()->setText(kPhone);
    // Four letters satisfy the form, which checks only the length of the code, so the refusal that
    // follows comes from the service.
    form->txtValidateCode()->setText("abcd");
    form->txtPassword()->setText("phonepw1");
    tapText("确 认");
    ASSERT_TRUE(waitForOverlay("验证码错误"));
    // One request in total: this last tap was sent and none of the rows above was.
    EXPECT_EQ(service.requests("/register/v2/mr").size(), 1u);
}

TEST_F(PhoneRegister, TheCountdownRunsSixtySecondsAndTapsMeanwhileAskForNothing)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    enterPhone(form, kPhone);
    askForCode(form);
    ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }));
    const double started = base::Clock::now();
    // The 61 second limit ends the loop if the countdown never stops; the check after it then
    // fails instead of the test hanging.
    while (form->countdown()->isRunning() && base::Clock::now() - started < 61)
    {
        ASSERT_FALSE(form->btnTimer()->isUserInteractionEnabled());
        tapView(form->btnTimer());
        // A tap on the locked number field must not start editing, or the number could change
        // while its code is on the way.
        tapView(form->txtPhoneNumber());
        EXPECT_FALSE(form->txtPhoneNumber()->isFirstResponder());
        seconds(5);
        settledFrames(1);
    }
    EXPECT_FALSE(form->countdown()->isRunning());
    // The loop looks only about every five seconds, so it may notice the end almost one step late;
    // the tolerance of 5.5 allows for that step and the settling frames.
    EXPECT_NEAR(base::Clock::now() - started, 60, 5.5);
    EXPECT_EQ(form->btnTimer()->currentTitle(), VXSMSCountdown::kIdleTitle);
    EXPECT_TRUE(form->btnTimer()->isUserInteractionEnabled());
    EXPECT_TRUE(form->txtPhoneNumber()->isUserInteractionEnabled());
    // Still the single request from before the loop, although the button was tapped on every pass.
    EXPECT_EQ(service.requests("/register/v2/rvcode").size(), 1u)
        << "the taps while it counted asked for nothing";
    // and then a new code
    askForCode(form);
    ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }));
}

TEST_F(PhoneRegister, RefusedAndFailedCodeRequestsLeaveTheButtonUsable)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    // the book's refusal: a number already registered
    enterPhone(form, "13800000001");
    // The form can't know the number is taken, so the request goes out and the refusal comes back
    // as a message, without starting the countdown.
    askForCode(form);
    ASSERT_TRUE(waitForOverlay("该手机号已注册"));
    EXPECT_FALSE(form->countdown()->isRunning());
    EXPECT_TRUE(form->btnTimer()->isUserInteractionEnabled());
    EXPECT_EQ(form->btnTimer()->currentTitle(), VXSMSCountdown::kIdleTitle);
    ASSERT_TRUE(waitForNoOverlay());
    // no connection: the alert, and the button takes taps again at once
    service.answerNext("/register/v2/rvcode", Reply::dropped());
    enterPhone(form, kPhone);
    // A dropped connection still counts as a received request, which is why the helper's wait ends
    // here too.
    askForCode(form);
    EXPECT_EQ(tapAlertButton(), VXFormView::kNetworkUnavailableMessage);
    EXPECT_FALSE(form->countdown()->isRunning());
    EXPECT_TRUE(form->btnTimer()->isUserInteractionEnabled());
    // The same form object is still the only account view, so the alert did not replace or rebuild
    // it.
    EXPECT_EQ(onlyAccountView<VXPhoneRegisterUIView>(), form);
    // the next tap is sent
    askForCode(form);
    ASSERT_TRUE(runUntil([&] { return form->countdown()->isRunning(); }));
}

TEST_F(PhoneRegister, RefusedAndFailedRegistrationsKeepTheForm)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    enterPhone(form, kPhone);
    askForCode(form);
    // the message covers the form for its second
    ASSERT_TRUE(waitForOverlay("验证码已发送"));
    ASSERT_TRUE(waitForNoOverlay());
    const std::string code = service.smsCodeSentTo(kPhone);
    // The wrong code is chosen to differ from the real one: "1111" normally, "2222" should the
    // service have sent "1111".
    fillCodeAndPassword(form, code == "1111" ? "2222" : "1111", "phonepw1");
    tapText("确 认");
    ASSERT_TRUE(waitForOverlay("验证码错误"));
    ASSERT_TRUE(waitForNoOverlay());
    service.answerNext("/register/v2/mr", Reply::dropped());
    // Only the code is put right. The number and password are the ones entered before the refusal,
    // so the final success also shows that the form kept them.
    form->txtValidateCode()->setText(code);
    tapText("确 认");
    EXPECT_EQ(tapAlertButton(), VXFormView::kNetworkUnavailableMessage);
    EXPECT_EQ(onlyAccountView<VXPhoneRegisterUIView>(), form);
    EXPECT_EQ(form->txtPhoneNumber()->text(), kPhone);
    EXPECT_EQ(form->txtValidateCode()->text(), code);
    EXPECT_EQ(form->txtPassword()->text(), "phonepw1");
    // Neither failure may look like a login: the game is told nothing and no account is saved
    // until the last attempt succeeds.
    EXPECT_TRUE(notifications->named(vxsdk::kLoginResultNotification).empty());
    EXPECT_TRUE(VXUserDefaultsTool::getSavedAccounts().empty());
    // the code still holds
    tapText("确 认");
    ASSERT_TRUE(runUntil([&] { return container() == nullptr; }));
    EXPECT_TRUE(service.passwordIs(kPhone, "phonepw1"));
}

TEST_F(PhoneRegister, TheAgreementViewShowsTheSameFormWithItsCountdownStillRunning)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    enterPhone(form, kPhone);
    askForCode(form);
    ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }));
    ASSERT_TRUE(waitForNoOverlay());
    tapView(form->agreementRow()->box());
    // Withdrawing the agreement both disables the button and fades it to half, so the player can
    // see that it will not respond.
    EXPECT_FALSE(form->btnSubmit()->isEnabled());
    EXPECT_DOUBLE_EQ(form->btnSubmit()->alpha(), 0.5);
    tapView(form->agreementRow()->link());
    ASSERT_NE(waitForView<VXServiceRuleUIView>(), nullptr);
    seconds(10);
    settledFrames(2);
    onlyAccountView<VXServiceRuleUIView>()->backToPreviousView();
    // The pointer is compared, not just the type: the form is put back rather than built anew,
    // which is how its text, countdown and cleared agreement box survive.
    ASSERT_EQ(waitForView<VXPhoneRegisterUIView>(), form);
    EXPECT_TRUE(form->countdown()->isRunning());
    // Ten seconds passed behind the agreement view, so 60 has become 50. 49 is accepted as well,
    // for the frames and waits around it.
    EXPECT_LE(form->countdown()->secondsShown(), 50);
    EXPECT_GE(form->countdown()->secondsShown(), 49);
    EXPECT_EQ(form->txtPhoneNumber()->text(), kPhone);
    EXPECT_FALSE(form->agreementRow()->isAgreed());
}

TEST_F(PhoneRegister, BackDuringTheCountdownLetsTheFormGo)
{
    VXPhoneRegisterUIView* form = openForm();
    ASSERT_NE(form, nullptr);
    enterPhone(form, kPhone);
    askForCode(form);
    ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }));
    // A weak pointer watches the form without owning it. After the next line form may point to a
    // destroyed view, so the test uses only this from there on.
    std::weak_ptr<host::UIView> gone = form->retained<host::UIView>();
    form->backToPreviousView();
    ASSERT_NE(waitForView<VXAccountLoginUIView>(), nullptr);
    // The views are given time to finish closing before the check, as anything still holding the
    // form would keep the pointer from expiring.
    ASSERT_TRUE(waitForNoOverlay());
    settledFrames(3);
    EXPECT_TRUE(gone.expired()) << "the countdown does not keep the closed form alive";
    // and its ticks, had any been left, would reach nothing
    seconds(2);
    settledFrames(2);
}

} // namespace
