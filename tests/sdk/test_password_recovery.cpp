// Password recovery against the loopback account service's book, on the driven clock: the
// entry's two roads and their checks, the method choice for the contacts bound to an account,
// the reset by phone and the reset by code (one reset form with its countdown), each reply
// kind, and the login view each recovery ends at with the new password saved.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXFindPasswordByPhoneUIView.h"
#include "sdk/views/VXFindPasswordUIView.h"
#include "sdk/views/VXInputValidateCodeToFindPasswordUIView.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXRadioButton.h"
#include "sdk/views/VXResetPasswordUIView.h"
#include "sdk/views/VXSMSCountdown.h"
#include "sdk/views/VXSelectTypeForFindPasswordUIView.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXViewStyle.h"

#include "sdk/core/Des_Base64.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXUserDefaultsTool.h"

#include "host/ui/UIButton.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UILabel.h"

using Reply = loopback::AccountService::Reply;

namespace {

// Walks the recovery views from the login view to the alert that ends them, against accounts and
// contacts kept by the loopback service. A phone number leads from the entry straight to a reset
// form, while an account name passes through the choice of a contact first. The open helpers build
// on each other in that order and return null when a step did not come up, so tests assert the
// form before using it. Results are checked on both sides, in the service's password and in the
// device's saved accounts. Tests that run several rounds through the container close it in
// between.
class PasswordRecovery : public sdktest::SDKViewTest
{
protected:
    void SetUp() override
    {
        SDKViewTest::SetUp();
        // The four accounts cover both contacts, phone alone, mail alone and none. The last digit
        // of each account equals that of its phone, and the choice test relies on it: player02
        // must show 138****0002.
        service.addAccount("player01", "oldpass1");
        service.bindContacts("player01", "13800000001", "p1@example.com");
        service.addAccount("player02", "oldpass2");
        service.bindContacts("player02", "13800000002", "");
        service.addAccount("player03", "oldpass3");
        service.bindContacts("player03", "", "p3@example.com");
        service.addAccount("player04", "oldpass4");
        ASSERT_TRUE(initialise());
    }

    VXFindPasswordUIView* openEntry()
    {
        if (!openLogin())
        {
            return nullptr;
        }
        tapText("忘记密码");
        return waitForView<VXFindPasswordUIView>();
    }

    // The account road of the entry with the account submitted: the method choice.
    VXSelectTypeForFindPasswordUIView* openChoice(const std::string& account)
    {
        VXFindPasswordUIView* entry = openEntry();
        if (!entry)
        {
            return nullptr;
        }
        // The road is switched before typing, because switching empties the field.
        tapText("账号");
        typeInto(entry->txtInput(), account);
        pressReturn();
        tapText("提 交");
        return waitForView<VXSelectTypeForFindPasswordUIView>();
    }

    // The tap on the SMS option both chooses the method and asks for the code, so no submit button
    // follows. Null also comes back for an account without a bound phone, which has no such
    // option.
    VXInputValidateCodeToFindPasswordUIView* openResetByCode(const std::string& account)
    {
        VXSelectTypeForFindPasswordUIView* choice = openChoice(account);
        if (!choice || !choice->smsOption())
        {
            return nullptr;
        }
        tapView(choice->smsOption());
        return waitForView<VXInputValidateCodeToFindPasswordUIView>();
    }

    VXFindPasswordByPhoneUIView* openResetByPhone(const std::string& phone)
    {
        VXFindPasswordUIView* entry = openEntry();
        if (!entry)
        {
            return nullptr;
        }
        tapView(entry->txtInput());
        // The dot at the end stands for the pad's finish key, after which the keyboard goes away.
        pressPad(phone + ".");
        // The submit button is tapped only after the keyboard has gone, so that the tap cannot
        // land on it.
        runUntil([] { return !host::UIKeyboardService::shared()->isVisible(); });
        tapText("提 交");
        return waitForView<VXFindPasswordByPhoneUIView>();
    }

    // Empties both fields before filling them, so it can be used again on the same form with
    // another code. Typing an empty text just puts the cursor into the field; the code then comes
    // from the number pad and the password from the system keyboard.
    void fillReset(VXResetPasswordUIView* form, const std::string& code,
                   const std::string& password)
    {
        form->txtValidateCode()->setText("");
        typeInto(form->txtValidateCode(), "");
        pressPad(code + ".");
        runUntil([] { return !host::UIKeyboardService::shared()->isVisible(); });
        form->txtPassword()->setText("");
        typeInto(form->txtPassword(), password);
        pressReturn();
    }

    // The player closes the login container (as a way in does), for the next round.
    void closeContainer()
    {
        host::NSNotificationCenter::defaultCenter()->postNotificationName(
            VXFormView::kCloseLoginViewControllerNotification);
        // The next round must not start while the old container is still there, or openLogin could
        // meet it.
        runUntil([&] { return container() == nullptr; });
    }

    // After the confirmation: the login view the recovery ends at, with the account and its
    // new password in its fields, saved and the last login.
    void expectSavedAndOfferedAtLogin(const std::string& account, const std::string& password)
    {
        const host::NSUserDefaults::Dictionary saved = VXUserDefaultsTool::getSavedAccounts();
        // Fatal, because saved.at() throws for a missing account. A failed ASSERT leaves this
        // helper only; the test that called it goes on.
        ASSERT_EQ(saved.count(account), 1u);
        // The password is stored in encoded form, so it is decoded with the fixture's key before
        // the comparison.
        EXPECT_EQ(Des_Base64::textFromBase64String(saved.at(account), sdktest::kSavedPasswordKey),
                  password);
        ASSERT_TRUE(VXUserDefaultsTool::getLastLoginInfo());
        EXPECT_EQ(VXUserDefaultsTool::getLastLoginInfo()->at("account"), account);
        VXAccountLoginUIView* login = waitForView<VXAccountLoginUIView>();
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->txtUserName()->text(), account);
        EXPECT_EQ(login->txtPassword()->text(), password);
    }
};

// -- the entry

TEST_F(PasswordRecovery, TheEntryOpensOnThePhoneRoadWithTheHelpLine)
{
    // Set before the entry is opened, so that the number is there when the view builds its line.
    VXSDKSettings::shared()->setValue(VXSDKSettings::kHelpLineNumber, "400-123-4567");
    VXFindPasswordUIView* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->curSelectIndex(), VXFindPasswordUIView::kByPhone);
    EXPECT_TRUE(entry->phoneRadioButton()->isOn());
    EXPECT_FALSE(entry->accountRadioButton()->isOn());
    EXPECT_EQ(entry->txtInput()->placeholder(), "请填写手机号");
    // The input view tells the two roads apart: here it is the entry's own pad, on the account
    // road it is null.
    EXPECT_EQ(entry->txtInput()->inputView().get(), entry->vxNumberPadKeyboard());
    EXPECT_NE(viewWithText("客服求助电话:400-123-4567"), nullptr);
}

TEST_F(PasswordRecovery, ThePhoneRoadTakesElevenDigitsThatBeginWithOne)
{
    VXFindPasswordUIView* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    tapView(entry->txtInput());
    pressPad("138000000019");
    EXPECT_EQ(entry->txtInput()->text(), "13800000001") << "the twelfth digit is ignored";
    // pasted: twelve characters, and letters, which have no place in a number
    for (const char* pasted : {"138000000012", "1380000000a", "138 0000 0001"})
    {
        SCOPED_TRACE(pasted);
        // With everything selected, an accepted paste would replace the whole number. A refused
        // one must leave the old text untouched, and the blanks in the third sample are not
        // stripped to make it fit.
        selectAll();
        paste(pasted);
        EXPECT_EQ(entry->txtInput()->text(), "13800000001");
    }
    pressPad(".");
    const struct
    {
        const char* phone;
        const char* message;
    } cases[] = {
        {"", "请填写正确的手机号"},
        {"23800000001", "请填写正确的手机号"},
        {"1380000000", "请填写正确的手机号"},
        // a number the book does not know
        {"13900000000", "该手机号未注册"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.phone);
        // setText goes round the keys and the paste, so the check made on submission is tested by
        // itself.
        entry->txtInput()->setText(c.phone);
        tapText("提 交");
        ASSERT_TRUE(waitForOverlay(c.message));
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_EQ(onlyAccountView<VXFindPasswordUIView>(), entry);
        EXPECT_EQ(entry->txtInput()->text(), c.phone);
    }
    // Of the four numbers just the last passed the form's own check; the other three were refused
    // without a request.
    EXPECT_EQ(service.requests("/retrievePwd/v2/a").size(), 1u);
}

TEST_F(PasswordRecovery, TheAccountRoadTakesLettersDigitsAndUnderscores)
{
    VXFindPasswordUIView* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    tapView(entry->txtInput());
    pressPad("138");
    pressPad(".");
    // the title switches the road as the radio button does, and empties the field
    tapText("账号");
    EXPECT_TRUE(entry->accountRadioButton()->isOn());
    EXPECT_FALSE(entry->phoneRadioButton()->isOn());
    EXPECT_EQ(entry->curSelectIndex(), VXFindPasswordUIView::kByAccount);
    EXPECT_EQ(entry->txtInput()->text(), "");
    EXPECT_EQ(entry->txtInput()->inputView(), nullptr) << "the system keyboard";
    EXPECT_EQ(entry->txtInput()->placeholder(), "请填写账号");
    // Typed characters are filtered one at a time, unlike a paste on the phone road, which is
    // refused as a whole. Without the hyphen, the blank and the at sign 15 characters remain, and
    // the first twelve are abcd_1234567.
    typeInto(entry->txtInput(), "a-b c@d_1234567890");
    EXPECT_EQ(entry->txtInput()->text(), "abcd_1234567")
        << "no hyphen, blank or at sign; twelve at most";
    pressReturn();
    // the road already chosen, again: the field empties
    tapView(entry->accountRadioButton());
    EXPECT_EQ(entry->txtInput()->text(), "");
    EXPECT_TRUE(entry->accountRadioButton()->isOn());
    tapText("提 交");
    // Read without waiting, since an empty field is refused by the tap itself and needs no reply.
    EXPECT_EQ(overlayTexts(), std::vector<std::string>{"请填写账号"});
    ASSERT_TRUE(waitForNoOverlay());
    typeInto(entry->txtInput(), "nobody_here");
    pressReturn();
    tapText("提 交");
    ASSERT_TRUE(waitForOverlay("账号不存在"));
    ASSERT_TRUE(waitForNoOverlay());
    // back to the phone road: empty, the pad again
    entry->txtInput()->setText("player01");
    // The field was given a text just before, so finding it empty shows that the switch cleared
    // it.
    tapView(entry->phoneRadioButton());
    EXPECT_EQ(entry->txtInput()->text(), "");
    EXPECT_EQ(entry->txtInput()->inputView().get(), entry->vxNumberPadKeyboard());
    EXPECT_EQ(entry->txtInput()->placeholder(), "请填写手机号");
    EXPECT_FALSE(entry->accountRadioButton()->isOn());
}

TEST_F(PasswordRecovery, AFailedConnectionKeepsTheEntry)
{
    // The dropped connection is used up by one request, so the second submission below gets the
    // book's normal answer.
    service.answerNext("/retrievePwd/a", Reply::dropped());
    VXFindPasswordUIView* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    tapText("账号");
    typeInto(entry->txtInput(), "player01");
    pressReturn();
    tapText("提 交");
    // tapAlertButton closes the alert and returns the message it showed.
    EXPECT_EQ(tapAlertButton(), VXFormView::kNetworkUnavailableMessage);
    EXPECT_EQ(onlyAccountView<VXFindPasswordUIView>(), entry);
    EXPECT_TRUE(overlayTexts().empty());
    EXPECT_EQ(entry->txtInput()->text(), "player01");
    // and the next submission goes through
    tapText("提 交");
    EXPECT_NE(waitForView<VXSelectTypeForFindPasswordUIView>(), nullptr);
}

// -- the method choice

TEST_F(PasswordRecovery, TheChoiceOffersAnOptionForEachBoundContact)
{
    const struct
    {
        const char* account;
        bool sms;
        bool mail;
    } cases[] = {
        {"player01", true, true},
        {"player02", true, false},
        {"player03", false, true},
        {"player04", false, false},
    };
    const host::CGRect rect = VXMultiVersionTool::getLoginRect();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.account);
        VXSelectTypeForFindPasswordUIView* choice = openChoice(c.account);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->inputAccount(), c.account);
        // These two are fatal because the blocks below use the options without another null check.
        ASSERT_EQ(choice->smsOption() != nullptr, c.sms);
        ASSERT_EQ(choice->mailOption() != nullptr, c.mail);
        EXPECT_EQ(viewWithText("手机找回（推荐）") != nullptr, c.sms);
        EXPECT_EQ(viewWithText("邮箱找回") != nullptr, c.mail);
        if (c.sms)
        {
            EXPECT_EQ(choice->smsOption()->index(), VXSelectTypeForFindPasswordUIView::kBySMS);
            EXPECT_NEAR(choice->smsOption()->frame().origin.y, 0.4 * rect.size.height, 0.01);
            EXPECT_FALSE(choice->smsOption()->isOn());
            // the phone as the service showed it, hidden digits and all
            EXPECT_EQ(choice->phone().value_or(""), "138****000" + std::string(1, c.account[7]));
        }
        if (c.mail)
        {
            EXPECT_EQ(choice->mailOption()->index(), VXSelectTypeForFindPasswordUIView::kByMail);
            // Without an SMS option the mail option moves up into its place, from 0.55 to 0.4 of
            // the height.
            EXPECT_NEAR(choice->mailOption()->frame().origin.y,
                        (c.sms ? 0.55 : 0.4) * rect.size.height, 0.01);
            EXPECT_FALSE(choice->mailOption()->isOn());
        }
        // back leads to a new entry
        choice->backToPreviousView();
        ASSERT_NE(waitForView<VXFindPasswordUIView>(), nullptr);
        onlyAccountView<VXFindPasswordUIView>()->backToPreviousView();
        ASSERT_NE(waitForView<VXAccountLoginUIView>(), nullptr);
        closeContainer();
    }
}

TEST_F(PasswordRecovery, AResetMailIsConfirmedAndRecoveryEndsAtTheLoginView)
{
    VXSelectTypeForFindPasswordUIView* choice = openChoice("player01");
    ASSERT_NE(choice, nullptr);
    tapView(choice->mailOption());
    ASSERT_TRUE(waitForOverlay("请稍等"));
    // The mail address appears in full, while the phone is shown with hidden digits. Closing this
    // alert is what leads on to the login view.
    EXPECT_EQ(tapAlertButton(), "密码重置邮件已经发送至p1@example.com");
    EXPECT_NE(waitForView<VXAccountLoginUIView>(), nullptr);
    EXPECT_EQ(service.resetMailsSent(), std::vector<std::string>{"p1@example.com"});
    const auto sent = service.requests("/retrievePwd/b");
    ASSERT_EQ(sent.size(), 1u);
    // The SMS option uses the same path, so the value of resetType is what marks this as the
    // request for a mail.
    EXPECT_EQ(sent[0].value("resetType"), "2");
    EXPECT_EQ(sent[0].value("account"), "player01");
}

TEST_F(PasswordRecovery, EveryTapOnAnOptionAsksAgainAndARefusalKeepsTheChoice)
{
    // The count of 2 makes the refusal hold for both taps of the loop.
    service.answerNext("/retrievePwd/b", Reply::withStatus("VXZHMM_007", "请求过于频繁"), 2);
    VXSelectTypeForFindPasswordUIView* choice = openChoice("player01");
    ASSERT_NE(choice, nullptr);
    for (int tap = 1; tap <= 2; ++tap)
    {
        SCOPED_TRACE(tap);
        tapView(choice->smsOption());
        ASSERT_TRUE(waitForOverlay("请求过于频繁"));
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_EQ(onlyAccountView<VXSelectTypeForFindPasswordUIView>(), choice);
        // One request after the first tap and two after the second: a radio button that is already
        // on must not swallow the tap.
        EXPECT_EQ(service.requests("/retrievePwd/b").size(), static_cast<size_t>(tap));
    }
    // no connection: the alert, whose dismissal ends recovery at the login view
    service.answerNext("/retrievePwd/b", Reply::dropped());
    tapView(choice->smsOption());
    EXPECT_EQ(tapAlertButton(), VXFormView::kNetworkUnavailableMessage);
    EXPECT_NE(waitForView<VXAccountLoginUIView>(), nullptr);
}

// -- the two resets

TEST_F(PasswordRecovery, TheResetByCodeSavesTheAccountWithItsNewPassword)
{
    VXInputValidateCodeToFindPasswordUIView* form = openResetByCode("player01");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->uaccount(), "player01");
    EXPECT_EQ(form->phoneNumber(), "138****0001");
    ASSERT_NE(form->phoneLabel(), nullptr);
    EXPECT_EQ(form->phoneLabel()->text(), "正在向手机138****0001发送验证码");
    ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }))
        << "counting from the start";
    // The code was sent by the step before this form, so the button for another one starts out
    // locked.
    EXPECT_FALSE(form->btnTimer()->isUserInteractionEnabled());

    // The service is asked by the full number, which the form itself shows just in part.
    fillReset(form, service.smsCodeSentTo("13800000001"), "newpass1");
    tapText("确 认");
    ASSERT_TRUE(waitForOverlay("处理中"));
    EXPECT_EQ(tapAlertButton(), "密码修改成功");
    expectSavedAndOfferedAtLogin("player01", "newpass1");
    EXPECT_TRUE(service.passwordIs("player01", "newpass1"));
    const auto sent = service.requests("/retrievePwd/v2/d");
    ASSERT_EQ(sent.size(), 1u);
    // The form holds the number with hidden digits, so the account name is what identifies the
    // reset.
    EXPECT_EQ(sent[0].value("account"), "player01");
}

TEST_F(PasswordRecovery, TheResetByPhoneSavesTheNumberWithItsNewPassword)
{
    VXFindPasswordByPhoneUIView* form = openResetByPhone("13800000002");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->phoneNumber(), "13800000002");
    ASSERT_NE(form->phoneLabel(), nullptr);
    ASSERT_TRUE(form->phoneLabel()->attributedText());
    // the number's eleven characters in the accent colour, the rest in the label's
    const host::NSAttributedString& label = *form->phoneLabel()->attributedText();
    EXPECT_EQ(label.string(), "正在向手机13800000002发送验证码");
    for (size_t i = 0; i < label.codePoints().size(); ++i)
    {
        // Five characters stand before the number and it has eleven, so it covers the indexes 5 to
        // 15. These are code points; in UTF-8 bytes the five Chinese characters would take 15
        // places.
        const bool inNumber = i >= 5 && i < 16;
        // Comparing optionals lets a character without a colour of its own count as different from
        // the accent colour.
        EXPECT_EQ(label.colorAt(i) == std::optional<host::UIColor>(VXViewStyle::accentColor()),
                  inNumber)
            << i;
    }
    ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }));

    fillReset(form, service.smsCodeSentTo("13800000002"), "newpass2");
    tapText("确 认");
    EXPECT_EQ(tapAlertButton(), "密码修改成功");
    // the number, not the account's name, is what the device keeps
    expectSavedAndOfferedAtLogin("13800000002", "newpass2");
    EXPECT_EQ(VXUserDefaultsTool::getSavedAccounts().count("player02"), 0u);
    EXPECT_TRUE(service.passwordIs("player02", "newpass2"));
}

TEST_F(PasswordRecovery, TheResetFormsCheckTheCodeAndThePassword)
{
    VXFindPasswordByPhoneUIView* form = openResetByPhone("13800000001");
    ASSERT_NE(form, nullptr);
    typeInto(form->txtValidateCode(), "");
    pressPad("123456");
    EXPECT_EQ(form->txtValidateCode()->text(), "1234") << "the pad adds no fifth digit";
    pressPad(".");
    const struct
    {
        VXUITextField* field;
        const char* paste;
        const char* kept;
    } pastes[] = {
        {form->txtValidateCode(), "12345", ""},    {form->txtValidateCode(), "1 23", ""},
        {form->txtValidateCode(), "ab12", "ab12"}, {form->txtPassword(), "1234567890123", ""},
        {form->txtPassword(), "新密码1234", ""},   {form->txtPassword(), "newpass1", "newpass1"},
    };
    for (const auto& p : pastes)
    {
        SCOPED_TRACE(p.paste);
        // A paste is taken whole or not at all, so from an empty field a refused one leaves
        // nothing. 12345 is one character too long for the code and 1234567890123 is one too long
        // for the password. Letters are accepted in the code field, though the pad has none.
        p.field->setText("");
        typeInto(p.field, "");
        paste(p.paste);
        EXPECT_EQ(p.field->text(), p.kept);
    }
    pressReturn();
    const struct
    {
        // Four blanks have the length of a code and are still refused, so length alone is not
        // enough.
        const char* code;
        const char* password;
        const char* message;
    } cases[] = {
        {"123", "newpass1", "请输入4位验证码"},
        {"", "newpass1", "请输入4位验证码"},
        {"    ", "newpass1", "请输入4位验证码"},
        {"1234", "12345", "请输入6至12位密码"},
        {"1234", "", "请输入6至12位密码"},
        // four characters pass whatever they are; the book only knows the code it sent
        {"ab12", "newpass1", "验证码错误"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.code) + " / " + c.password);
        form->txtValidateCode()->setText(c.code);
        form->txtPassword()->setText(c.password);
        tapText("确 认");
        ASSERT_TRUE(waitForOverlay(c.message));
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_EQ(onlyAccountView<VXFindPasswordByPhoneUIView>(), form);
    }
    // Of the six rows only the last got as far as the service; the others were stopped by the
    // form.
    EXPECT_EQ(service.requests("/retrievePwd/v2/c").size(), 1u);
    EXPECT_TRUE(VXUserDefaultsTool::getSavedAccounts().empty());
}

TEST_F(PasswordRecovery, AResendWaitsForTheCountdownAndOnlyTheLastCodeHolds)
{
    const struct
    {
        const char* road;
        const char* resendPath;
    } roads[] = {{"by phone", "/retrievePwd/v2/b"}, {"by code", "/retrievePwd/b"}};
    for (const auto& road : roads)
    {
        SCOPED_TRACE(road.road);
        VXResetPasswordUIView* form = nullptr;
        if (std::string(road.road) == "by phone")
        {
            form = openResetByPhone("13800000001");
        }
        else
        {
            form = openResetByCode("player01");
        }
        ASSERT_NE(form, nullptr);
        // Counted from here because on the road by code the request that opened the form went to
        // this same path.
        const size_t resends = service.requests(road.resendPath).size();
        const std::string first = service.smsCodeSentTo("13800000001");
        ASSERT_TRUE(runUntil([&] { return form->countdown()->secondsShown() == 60; }));
        // A leftover overlay could be what stops the next tap, and the lock of the button would
        // then go untested.
        ASSERT_TRUE(waitForNoOverlay());
        tapView(form->btnTimer());
        settledFrames(2);
        EXPECT_EQ(service.requests(road.resendPath).size(), resends) << "locked while it counts";
        // Half a second more than the 60 shown, so that the last tick has surely passed.
        seconds(60.5);
        settledFrames(2);
        EXPECT_FALSE(form->countdown()->isRunning());
        EXPECT_EQ(form->btnTimer()->currentTitle(), VXSMSCountdown::kIdleTitle);
        tapView(form->btnTimer());
        ASSERT_TRUE(
            runUntil([&] { return service.requests(road.resendPath).size() == resends + 1; }));
        EXPECT_TRUE(form->countdown()->isRunning()) << "the countdown starts with the request";
        frames(10);
        EXPECT_TRUE(overlayTexts().empty()) << "the code sent shows nothing";
        const std::string second = service.smsCodeSentTo("13800000001");
        // The rest of the round needs two different codes; if they were equal, the refusal of the
        // first would say nothing about its age.
        ASSERT_NE(second, first) << "the book sent a new code";
        // The old code has to be tried first, because a reset that succeeds leaves the form.
        fillReset(form, first, "newpass1");
        tapText("确 认");
        ASSERT_TRUE(waitForOverlay("验证码错误"));
        ASSERT_TRUE(waitForNoOverlay());
        fillReset(form, second, "newpass1");
        tapText("确 认");
        EXPECT_EQ(tapAlertButton(), "密码修改成功");
        ASSERT_NE(waitForView<VXAccountLoginUIView>(), nullptr);
        closeContainer();
    }
}

TEST_F(PasswordRecovery, ARefusedResendShowsItsMessageWhileTheCountdownGoesOn)
{
    VXInputValidateCodeToFindPasswordUIView* form = openResetByCode("player01");
    ASSERT_NE(form, nullptr);
    seconds(60.5);
    settledFrames(2);
    ASSERT_FALSE(form->countdown()->isRunning());
    service.answerNext("/retrievePwd/b", Reply::withStatus("VXZHMM_007", "请求过于频繁"));
    tapView(form->btnTimer());
    ASSERT_TRUE(waitForOverlay("请求过于频繁"));
    // The countdown began with the request, and a refusal does not take it back. The player
    // therefore has to wait for it to run out before asking again, although no new code was sent.
    EXPECT_TRUE(form->countdown()->isRunning());
    ASSERT_TRUE(waitForNoOverlay());
    EXPECT_TRUE(form->countdown()->isRunning());
    EXPECT_FALSE(form->btnTimer()->isUserInteractionEnabled());
}

TEST_F(PasswordRecovery, AnyAlertOfTheResetEndsRecoveryAtTheLoginView)
{
    const struct
    {
        const char* what;
        const char* path;
    } failures[] = {{"the resend", "/retrievePwd/v2/b"}, {"the reset", "/retrievePwd/v2/c"}};
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.what);
        VXFindPasswordByPhoneUIView* form = openResetByPhone("13800000001");
        ASSERT_NE(form, nullptr);
        // The form was opened through another path, so the dropped reply is still waiting for the
        // step under test.
        service.answerNext(failure.path, Reply::dropped());
        // The resend becomes possible after the countdown, while the reset can be sent at once.
        if (std::string(failure.path) == "/retrievePwd/v2/b")
        {
            seconds(60.5);
            settledFrames(2);
            tapView(form->btnTimer());
        }
        else
        {
            fillReset(form, service.smsCodeSentTo("13800000001"), "newpass1");
            tapText("确 认");
        }
        EXPECT_EQ(tapAlertButton(), VXFormView::kNetworkUnavailableMessage);
        EXPECT_NE(waitForView<VXAccountLoginUIView>(), nullptr);
        EXPECT_TRUE(VXUserDefaultsTool::getSavedAccounts().empty()) << "nothing saved";
        // A dropped request changes neither side: the device saves nothing and the service keeps
        // the old password.
        EXPECT_TRUE(service.passwordIs("player01", "oldpass1"));
        closeContainer();
    }
}

TEST_F(PasswordRecovery, BackFromEitherResetLeadsToTheEntryOnItsPhoneRoad)
{
    VXInputValidateCodeToFindPasswordUIView* byCode = openResetByCode("player01");
    ASSERT_NE(byCode, nullptr);
    // A weak pointer, so that the test does not itself keep the form alive. The shared pointer it
    // is made from ends with this statement.
    std::weak_ptr<host::UIView> gone = byCode->retained<host::UIView>();
    byCode->backToPreviousView();
    VXFindPasswordUIView* entry = waitForView<VXFindPasswordUIView>();
    ASSERT_NE(entry, nullptr);
    // Back skips the choice the form came from. The entry is a new one on its phone road, although
    // the account road led here.
    EXPECT_EQ(entry->curSelectIndex(), VXFindPasswordUIView::kByPhone);
    EXPECT_TRUE(entry->phoneRadioButton()->isOn());
    settledFrames(3);
    EXPECT_TRUE(gone.expired()) << "its running countdown does not keep the form";

    tapView(entry->txtInput());
    pressPad("13800000001.");
    runUntil([] { return !host::UIKeyboardService::shared()->isVisible(); });
    tapText("提 交");
    VXFindPasswordByPhoneUIView* byPhone = waitForView<VXFindPasswordByPhoneUIView>();
    ASSERT_NE(byPhone, nullptr);
    byPhone->backToPreviousView();
    EXPECT_NE(waitForView<VXFindPasswordUIView>(), nullptr);
}

TEST_F(PasswordRecovery, AHandOverWithoutDataShowsNoLabelAndSavesNothing)
{
    // A standing answer for the path: the reset succeeds even with a made-up code and no phone
    // number.
    service.answer("/retrievePwd/v2/c", Reply::withStatus("VXZHMM_012", "密码修改成功"));
    ASSERT_NE(openEntry(), nullptr);
    // a hand-over without its user information
    std::shared_ptr<VXFindPasswordByPhoneUIView> form =
        host::makeView<VXFindPasswordByPhoneUIView>();
    // The form already exists when the notification goes out, so it can hear it and find no number
    // in it. Putting the form on screen is a separate step after that.
    onlyAccountView<VXFindPasswordUIView>()->postToNextView(
        VXFindPasswordUIView::kSendToFindPasswordByPhoneNotification);
    onlyAccountView<VXFindPasswordUIView>()->handOverTo(form);
    ASSERT_EQ(waitForView<VXFindPasswordByPhoneUIView>(), form.get());
    EXPECT_EQ(form->phoneLabel(), nullptr);
    EXPECT_EQ(form->phoneNumber(), "");
    fillReset(form.get(), "1234", "newpass1");
    tapText("确 认");
    EXPECT_EQ(tapAlertButton(), "密码修改成功");
    EXPECT_NE(waitForView<VXAccountLoginUIView>(), nullptr);
    // The reset was confirmed, but without a number there is no name to save the new password
    // under.
    EXPECT_TRUE(VXUserDefaultsTool::getSavedAccounts().empty());
}

} // namespace
