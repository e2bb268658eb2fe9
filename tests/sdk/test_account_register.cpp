// The two forms that make an account from a name and a password, against the loopback account
// service's book: the registration under the account the service reserved, and the guest
// binding under the device's guest. Their checks and messages, the typing rule, the agreement
// box, each kind of reply, and the login that ends them.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXAccountRegisterUIView.h"
#include "sdk/views/VXAgreementRow.h"
#include "sdk/views/VXGuestBindUIView.h"
#include "sdk/views/VXGuestRegisterUIView.h"
#include "sdk/views/VXServiceRuleUIView.h"
#include "sdk/views/VXUITextField.h"

#include "sdk/core/Des_Base64.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "host/ui/UIButton.h"

using Reply = loopback::AccountService::Reply;

namespace {

// Drives both forms with taps, typing and pastes, and judges them by three traces: the requests
// the loopback service recorded, the notifications the game received, and what the SDK stored.
// Each form is reached from the login view, as a player reaches it. The book answers by its own
// rules unless a test queues a reply with answerNext, which serves one request. A login that the
// book itself granted is checked by one shared helper; it expects exactly one login result, so a
// test that logs in earlier must clear the recorders first.
class NewAccountForms : public sdktest::SDKViewTest
{
protected:
    // The single account also makes the book strict, since an empty one answers every login with
    // success. Its name doubles as the taken name in the refusal test. A fatal failure here keeps
    // the test body from running.
    void SetUp() override
    {
        SDKViewTest::SetUp();
        // A book with one account: the service reserves, registers and binds as the real one.
        service.addAccount("player01", "secret99");
        ASSERT_TRUE(initialise());
    }

    // Returns null when the login view or the form does not appear, so callers assert on the
    // result before they use it.
    VXAccountRegisterUIView* openRegistration()
    {
        if (!openLogin())
        {
            return nullptr;
        }
        tapText("账号注册");
        return waitForView<VXAccountRegisterUIView>();
    }

    // The guest is stored before the login view opens, because the guest view offers the binding
    // button only while a guest is stored. The name need not be known to the book; the service
    // then refuses the binding unless a reply is queued.
    VXGuestBindUIView* openBinding(const std::string& guest)
    {
        VXUserDefaultsTool::updateGuestAccount(guest);
        if (!openLogin())
        {
            return nullptr;
        }
        tapText("游客登录");
        if (!waitForView<VXGuestRegisterUIView>())
        {
            return nullptr;
        }
        tapText("转正式账号");
        return waitForView<VXGuestBindUIView>();
    }

    // The guest the book creates for this device at its first guest login, as the login
    // leaves it stored.
    std::string guestOfTheDevice()
    {
        // The results of these steps are not checked one by one. If the login does not come about,
        // no guest is stored and the caller's test for an empty name reports it.
        openLogin();
        tapText("游客登录");
        waitForView<VXGuestRegisterUIView>();
        tapText("同意并登录");
        runUntil([&] { return container() == nullptr; });
        // Forgets this first login. Otherwise the binding's login would be the second one
        // recorded, and expectLoggedInAs, which wants exactly one result and one ending, would
        // fail.
        loginEnding.clear();
        notifications->received.clear();
        return VXUserDefaultsTool::getGuestAccount();
    }

    // The fields are emptied first because the form opens with a proposed name, and typed letters
    // would be added to it. setText goes round the typing rule, while typeInto passes each
    // character through it.
    void typeAccountAndPassword(VXNewAccountUIView* form, const std::string& account,
                                const std::string& password)
    {
        form->txtUserName()->setText("");
        form->txtPassword()->setText("");
        typeInto(form->txtUserName(), account);
        typeInto(form->txtPassword(), password);
        pressReturn();
    }

    std::vector<sdktest::NotificationRecorder::Received> logins() const
    {
        return notifications->named(vxsdk::kLoginResultNotification);
    }

    // For logins the book granted itself: it looks the password up there, so a scripted success
    // would fail. Its ASSERT lines leave only this helper, and the calling test goes on after
    // them.
    void expectLoggedInAs(const std::string& account, const std::string& password)
    {
        ASSERT_TRUE(runUntil([&] { return container() == nullptr; }));
        ASSERT_EQ(logins().size(), 1u);
        EXPECT_TRUE(logins().front().result->isSuccess);
        const std::string sid = logins().front().result->data["sid"].asString();
        EXPECT_FALSE(sid.empty());
        // The session the game is told of and the one the SDK keeps for later requests must be the
        // same.
        EXPECT_EQ(VXLoginInfo::getInstance()->sid(), sid);
        EXPECT_EQ(loginEnding,
                  (std::vector<std::string>{vxsdk::kLoginResultNotification,
                                            VXFormView::kCloseLoginViewControllerNotification}))
            << "the game hears of the login before the container is asked to close";
        const host::NSUserDefaults::Dictionary saved = VXUserDefaultsTool::getSavedAccounts();
        ASSERT_EQ(saved.count(account), 1u);
        // The password is stored encrypted, as Base64 text, so it is decoded with the test key
        // before comparing. The at() call relies on the count asserted just above.
        EXPECT_EQ(Des_Base64::textFromBase64String(saved.at(account), sdktest::kSavedPasswordKey),
                  password);
        const auto last = VXUserDefaultsTool::getLastLoginInfo();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->at("account"), account);
        // Asks the book as well as the device: the new password must have reached the service, not
        // only the local store.
        EXPECT_TRUE(service.passwordIs(account, password));
    }
};

// -- the registration

TEST_F(NewAccountForms, TheReservedAccountIsProposedAndRegisteredUnderItsUid)
{
    VXAccountRegisterUIView* form = openRegistration();
    ASSERT_NE(form, nullptr);
    // Opening the form costs one reservation request, and its reply fills the name and the uid. In
    // this book the first reservation is vx100 with U100.
    ASSERT_EQ(service.requests("/register/v2/prer").size(), 1u);
    EXPECT_EQ(form->txtUserName()->text(), "vx100");
    EXPECT_EQ(form->uuid(), "U100");
    EXPECT_TRUE(form->agreementRow()->isAgreed());
    // Only the password is typed, so the proposal itself goes through the checks and out to the
    // service.
    typeInto(form->txtPassword(), "newpass1");
    pressReturn();
    tapText("确 认");
    ASSERT_TRUE(waitForOverlay("注册中"));
    expectLoggedInAs("vx100", "newpass1");
    const auto sent = service.requests("/register/v2/r");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("uid"), "U100");
    EXPECT_EQ(sent[0].value("newAccount"), "vx100");
}

// The uid belongs to the reservation and not to the name in the field: editing vx100 to mychoice7
// must still send U100, or the service would refuse the registration.
TEST_F(NewAccountForms, AChangedNameIsRegisteredUnderTheSameUid)
{
    VXAccountRegisterUIView* form = openRegistration();
    ASSERT_NE(form, nullptr);
    typeAccountAndPassword(form, "mychoice7", "newpass1");
    tapText("确 认");
    expectLoggedInAs("mychoice7", "newpass1");
    EXPECT_EQ(service.requests("/register/v2/r").at(0).value("uid"), "U100");
    // A reservation alone creates no account, so the name that was proposed and then replaced
    // stays out of the book.
    EXPECT_FALSE(service.hasAccount("vx100"));
}

TEST_F(NewAccountForms, TheChecksKeepBadInputFromTheService)
{
    // The limits are tried from both sides: 3 and 13 letters for the account, 5 and 13 digits for
    // the password. In the last row both are wrong, which shows that the account is checked first
    // and ends the check.
    const struct
    {
        const char* account;
        const char* password;
        const char* message;
    } cases[] = {
        {"abc", "newpass1", "请输入4至12位账号"},
        {"", "newpass1", "请输入4至12位账号"},
        {"    ", "newpass1", "请输入4至12位账号"},
        // a proposal longer than twelve is shown whole, and fails the check
        {"abcdefghijklm", "newpass1", "请输入4至12位账号"},
        {"abcd", "12345", "请输入6至12位密码"},
        {"abcd", "", "请输入6至12位密码"},
        {"abcd", "1234567890123", "请输入6至12位密码"},
        // both wrong: the account's message alone
        {"abc", "123", "请输入4至12位账号"},
    };
    VXAccountRegisterUIView* form = openRegistration();
    ASSERT_NE(form, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.account) + " / " + c.password);
        // setText is needed here, as typing would stop at twelve characters and the rows with
        // thirteen could not be entered.
        form->txtUserName()->setText(c.account);
        form->txtPassword()->setText(c.password);
        tapText("确 认");
        // Read straight after the tap, without waiting for a reply: the message comes from the
        // form's own check. The comparison with a list of one also rules out a second message.
        EXPECT_EQ(overlayTexts(), std::vector<std::string>{c.message});
        // The message must be gone before the next row, or it would still be on screen and be
        // counted with that row's.
        ASSERT_TRUE(waitForNoOverlay());
    }
    EXPECT_TRUE(service.requests("/register/v2/r").empty());
    // the shortest that pass
    form->txtUserName()->setText("abcd");
    // Four letters and six digits lie exactly on the lower limits, and the same form accepts them
    // after all the refused attempts.
    form->txtPassword()->setText("123456");
    tapText("确 认");
    expectLoggedInAs("abcd", "123456");
}

TEST_F(NewAccountForms, BothFieldsTakeTwelveLettersAndDigitsAndPastesAreTestedWhole)
{
    VXAccountRegisterUIView* form = openRegistration();
    ASSERT_NE(form, nullptr);
    for (VXUITextField* field : {form->txtUserName(), form->txtPassword()})
    {
        field->setText("");
        // Typed characters are judged singly. Of these nineteen the underscore and the blank are
        // dropped, six letters and the digits 1 to 6 fill the twelve places, and the last five
        // digits find no room.
        typeInto(field, "abc_DEF 12345678901");
        EXPECT_EQ(field->text(), "abcDEF123456") << "no underscore, no blank, nothing past twelve";
        field->setText("ab");
        paste("c d");
        EXPECT_EQ(field->text(), "ab") << "one blank refuses the whole paste";
        paste("中文");
        EXPECT_EQ(field->text(), "ab");
        // Two letters present and ten pasted make exactly twelve, the longest text a paste may
        // produce.
        paste("cdefghijkl");
        EXPECT_EQ(field->text(), "abcdefghijkl");
        backspace();
        EXPECT_EQ(field->text(), "abcdefghijk") << "a deletion always passes";
    }
    pressReturn();
    // a proposal of fourteen: a deletion is refused while more than twelve would remain
    form->txtUserName()->setText("abcdefghijklmn");
    // The tap gives the field the focus, so that the backspace and the paste below act on it. One
    // deletion would leave thirteen of the fourteen characters, still too many, so it is refused.
    tapView(form->txtUserName());
    backspace();
    EXPECT_EQ(form->txtUserName()->text(), "abcdefghijklmn");
    // With everything selected the paste replaces the whole text. The rule looks at the result,
    // six characters, and not at the old length, so an overlong proposal can still be replaced.
    selectAll();
    paste("short1");
    EXPECT_EQ(form->txtUserName()->text(), "short1");
}

TEST_F(NewAccountForms, TheAgreementBoxSwitchesTheConfirmButton)
{
    VXAccountRegisterUIView* form = openRegistration();
    ASSERT_NE(form, nullptr);
    host::UIButton* confirm = form->confirmButton();
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_DOUBLE_EQ(confirm->alpha(), 1.0);
    tapView(form->agreementRow()->box());
    EXPECT_FALSE(form->agreementRow()->isAgreed());
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_DOUBLE_EQ(confirm->alpha(), 0.5);
    // Both values would pass the checks, so the box alone can be what stops the request.
    typeAccountAndPassword(form, "abcd", "123456");
    tapView(confirm);
    // A request sent by mistake would need time to arrive. Without these frames the empty list
    // could just mean that it was looked at too early.
    frames(5);
    EXPECT_TRUE(service.requests("/register/v2/r").empty()) << "a disabled button sends nothing";
    tapView(form->agreementRow()->box());
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_DOUBLE_EQ(confirm->alpha(), 1.0);
}

TEST_F(NewAccountForms, RefusalsAndFailedConnectionsKeepTheFormAsItWas)
{
    VXAccountRegisterUIView* form = openRegistration();
    ASSERT_NE(form, nullptr);
    // The name was put into the book by SetUp, so the service refuses it without any scripted
    // reply.
    typeAccountAndPassword(form, "player01", "newpass1");
    // the book's own refusal: the name is taken
    tapText("确 认");
    ASSERT_TRUE(waitForOverlay("账号已存在"));
    ASSERT_TRUE(waitForNoOverlay());
    // a reply that is no JSON: an empty message
    service.answerNext("/register/v2/r", [] {
        Reply reply;
        reply.rawBody = "<html>busy</html>";
        return reply;
    }());
    tapText("确 认");
    // The first request was the refused one. Waiting for the second ties the empty overlay below
    // to this tap.
    ASSERT_TRUE(runUntil([&] { return service.requests("/register/v2/r").size() == 2; }));
    ASSERT_TRUE(waitForOverlay(""));
    ASSERT_TRUE(waitForNoOverlay());
    // no connection: the alert, and the form unchanged
    service.answerNext("/register/v2/r", Reply::dropped());
    tapText("确 认");
    EXPECT_EQ(tapAlertButton(), VXFormView::kNetworkUnavailableMessage);
    // The same pointer shows that the form was kept and not built anew, which would have lost the
    // typed values and the uid.
    EXPECT_EQ(onlyAccountView<VXAccountRegisterUIView>(), form);
    EXPECT_EQ(form->txtUserName()->text(), "player01");
    EXPECT_EQ(form->txtPassword()->text(), "newpass1");
    EXPECT_TRUE(logins().empty());
    EXPECT_FALSE(VXUserDefaultsTool::getLastLoginInfo());

    // corrected, the same uid goes out again
    form->txtUserName()->setText("player02");
    tapText("确 认");
    expectLoggedInAs("player02", "newpass1");
    // Covers the refused attempts as well as the last one: a failed registration neither uses up
    // the reservation nor makes the form fetch another.
    for (const auto& sent : service.requests("/register/v2/r"))
    {
        EXPECT_EQ(sent.value("uid"), "U100");
    }
}

TEST_F(NewAccountForms, TheAgreementViewReturnsToTheSameForm)
{
    VXAccountRegisterUIView* form = openRegistration();
    ASSERT_NE(form, nullptr);
    typeAccountAndPassword(form, "mychoice7", "newpass1");
    // The box is unticked before leaving because ticked is its first state; a form built anew
    // would show it ticked and be found out.
    tapView(form->agreementRow()->box());
    tapView(form->agreementRow()->link());
    ASSERT_NE(waitForView<VXServiceRuleUIView>(), nullptr);
    onlyAccountView<VXServiceRuleUIView>()->backToPreviousView();
    // The form waits behind the agreement view and comes back as the same object, with its text,
    // its box and its disabled button.
    ASSERT_EQ(waitForView<VXAccountRegisterUIView>(), form);
    EXPECT_EQ(form->txtUserName()->text(), "mychoice7");
    EXPECT_EQ(form->txtPassword()->text(), "newpass1");
    EXPECT_FALSE(form->agreementRow()->isAgreed());
    EXPECT_FALSE(form->confirmButton()->isEnabled());
}

TEST_F(NewAccountForms, BackLeadsToANewLoginViewAndDropsTheReservation)
{
    VXAccountLoginUIView* login = openLogin();
    ASSERT_NE(login, nullptr);
    tapText("账号注册");
    VXAccountRegisterUIView* form = waitForView<VXAccountRegisterUIView>();
    ASSERT_NE(form, nullptr);
    typeAccountAndPassword(form, "mychoice7", "newpass1");
    form->backToPreviousView();
    VXAccountLoginUIView* back = waitForView<VXAccountLoginUIView>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(service.requests("/register/v2/r").empty());
    EXPECT_TRUE(VXUserDefaultsTool::getSavedAccounts().count("mychoice7") == 0);
    // a second registration gets a reservation of its own
    tapText("账号注册");
    form = waitForView<VXAccountRegisterUIView>();
    ASSERT_NE(form, nullptr);
    // The book counts on with each reservation. U101 shows that the new form asked again and did
    // not take over the abandoned U100.
    EXPECT_EQ(form->uuid(), "U101");
}

// -- the guest binding

TEST_F(NewAccountForms, TheGuestKeepsItsNameWhenBoundAsItIs)
{
    // The guest must come from a real guest login, since the book binds only guests it knows. That
    // login closes the container, and openBinding then opens it again.
    const std::string guest = guestOfTheDevice();
    ASSERT_FALSE(guest.empty());
    VXGuestBindUIView* form = openBinding(guest);
    ASSERT_NE(form, nullptr);
    // The guest's name serves twice, as the proposed account and as the uid that names the guest
    // to be bound.
    EXPECT_EQ(form->txtUserName()->text(), guest);
    EXPECT_EQ(form->uuid(), guest);
    typeInto(form->txtPassword(), "bound123");
    pressReturn();
    tapText("确认");
    ASSERT_TRUE(waitForOverlay("注册中"));
    expectLoggedInAs(guest, "bound123");
    const auto sent = service.requests("/register/v2/g");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("uid"), guest);
    EXPECT_EQ(sent[0].value("newAccount"), guest);
    EXPECT_EQ(VXUserDefaultsTool::getGuestAccount(), "") << "the device has no guest any more";

    // the next guest view offers only the guest login
    ASSERT_NE(openLogin(), nullptr);
    tapText("游客登录");
    ASSERT_NE(waitForView<VXGuestRegisterUIView>(), nullptr);
    // The successful binding emptied the stored guest, so there is nothing left to bind and the
    // button is not shown.
    EXPECT_EQ(viewWithText("转正式账号"), nullptr);
}

TEST_F(NewAccountForms, ABoundGuestTakesTheNameTheServiceReplies)
{
    // The scripted reply names an account other than the typed one, which tells apart which of the
    // two the SDK stores.
    Reply bound = Reply::withStatus("VXBD_000", "绑定成功");
    bound.data["account"] = "served01";
    bound.data["sid"] = "SID-BOUND";
    service.answerNext("/register/v2/g", bound);
    VXGuestBindUIView* form = openBinding("guest100");
    ASSERT_NE(form, nullptr);
    typeAccountAndPassword(form, "mychoice7", "bound123");
    tapText("确认");
    // expectLoggedInAs does not fit here: the book was passed over by the scripted reply and holds
    // neither served01 nor its password.
    ASSERT_TRUE(runUntil([&] { return container() == nullptr; }));
    ASSERT_EQ(logins().size(), 1u);
    EXPECT_EQ(logins().front().result->data["sid"].asString(), "SID-BOUND");
    EXPECT_EQ(logins().front().result->msg, "绑定成功");
    EXPECT_EQ(VXUserDefaultsTool::getSavedAccounts().count("served01"), 1u);
    EXPECT_EQ(VXUserDefaultsTool::getSavedAccounts().count("mychoice7"), 0u);
    EXPECT_EQ(VXUserDefaultsTool::getLastLoginInfo()->at("account"), "served01");
    EXPECT_EQ(VXUserDefaultsTool::getGuestAccount(), "");
}

TEST_F(NewAccountForms, TheBindingChecksAdmitALongGuestName)
{
    // Letters a to u make twenty-one and are refused, while the guest name of exactly twenty
    // passes, underscores included. The registration form already refuses thirteen.
    const struct
    {
        const char* account;
        const char* password;
        const char* message; // nullptr: sent
    } cases[] = {
        {"abc", "bound123", "请输入4至12位账号"},
        {"", "", "请输入4至12位账号"},
        {"abcd", "12345", "请输入6至12位密码"},
        {"abcdefghijklmnopqrstu", "bound123", "请输入4至12位账号"},
        // a guest name the service made, up to twenty, passes unchanged
        {"guest_of_twenty_0001", "bound123", nullptr},
    };
    VXGuestBindUIView* form = openBinding("guest100");
    ASSERT_NE(form, nullptr);
    // the book knows no such guest: the reply is its refusal
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.account) + " / " + c.password);
        // Counted anew for each row, so that a row with a message must add no request and the row
        // without one exactly one.
        const size_t before = service.requests("/register/v2/g").size();
        form->txtUserName()->setText(c.account);
        form->txtPassword()->setText(c.password);
        tapText("确认");
        if (c.message)
        {
            EXPECT_EQ(overlayTexts(), std::vector<std::string>{c.message});
        }
        else
        {
            ASSERT_TRUE(waitForOverlay("游客账号不存在"));
        }
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_EQ(service.requests("/register/v2/g").size(), before + (c.message ? 0 : 1));
    }
    // the form stays as it was after the refusal
    EXPECT_EQ(onlyAccountView<VXGuestBindUIView>(), form);
    EXPECT_EQ(form->txtUserName()->text(), "guest_of_twenty_0001");
    // A refused binding leaves the stored guest alone, so the player can try again or go on as a
    // guest.
    EXPECT_EQ(VXUserDefaultsTool::getGuestAccount(), "guest100");
}

TEST_F(NewAccountForms, ALongGuestNameShrinksOnlyToTwelveOrFewer)
{
    VXGuestBindUIView* form = openBinding("guest_of_twenty_0001");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->txtUserName()->text(), "guest_of_twenty_0001") << "shown whole";
    tapView(form->txtUserName());
    // One deletion would leave nineteen characters, more than twelve, and is refused.
    backspace();
    EXPECT_EQ(form->txtUserName()->text(), "guest_of_twenty_0001");
    // Selects the last eight of the twenty characters. Deleting them at once leaves exactly
    // twelve, which the rule accepts.
    form->txtUserName()->setSelectedRange(host::NSRange::make(12, 8));
    backspace();
    EXPECT_EQ(form->txtUserName()->text(), "guest_of_twe");
    typeInto(form->txtPassword(), "bound 12_3");
    EXPECT_EQ(form->txtPassword()->text(), "bound123");
}

TEST_F(NewAccountForms, ABindingWithoutConnectionKeepsTheGuest)
{
    // Queued before the form opens, yet it waits for the binding: a reply is kept for the path it
    // was queued under.
    service.answerNext("/register/v2/g", Reply::dropped());
    VXGuestBindUIView* form = openBinding("guest100");
    ASSERT_NE(form, nullptr);
    typeInto(form->txtPassword(), "bound123");
    pressReturn();
    tapView(form->agreementRow()->box());
    EXPECT_FALSE(form->btnBind()->isEnabled());
    EXPECT_DOUBLE_EQ(form->btnBind()->alpha(), 0.5);
    // Ticking the box again is needed, as the disabled button would send nothing and the alert
    // would not come.
    tapView(form->agreementRow()->box());
    tapText("确认");
    EXPECT_EQ(tapAlertButton(), VXFormView::kNetworkUnavailableMessage);
    EXPECT_EQ(onlyAccountView<VXGuestBindUIView>(), form);
    EXPECT_EQ(form->txtPassword()->text(), "bound123");
    EXPECT_EQ(VXUserDefaultsTool::getGuestAccount(), "guest100");
    EXPECT_TRUE(logins().empty());
    // back: a new guest view, with the binding button still
    form->backToPreviousView();
    ASSERT_NE(waitForView<VXGuestRegisterUIView>(), nullptr);
    // The button depends on the stored guest, which only a successful binding removes, so it is
    // offered again after the failure.
    EXPECT_NE(viewWithText("转正式账号"), nullptr);
}

} // namespace
