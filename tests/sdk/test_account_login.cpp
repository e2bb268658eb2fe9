// The account login view against the loopback account service, driven by taps and typing:
// the login and what it stores, the input check, wrong passwords and the captcha, the
// real-name road after "VXDL_111", the saved-account list and the links.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXGuestRegisterUIView.h"
#include "sdk/views/VXInputValidateCodeAfterWrongPassword.h"
#include "sdk/views/VXLoginViewController.h"
#include "sdk/views/VXUIButton.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXValidateCodeUIView.h"
#include "sdk/views/VXVerifyUIView.h"

#include "sdk/core/Des_Base64.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "host/foundation/NSUserDefaults.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UITableView.h"

#include "sdk/views/VXViewRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

using loopback::AccountService;
using Reply = AccountService::Reply;

namespace {

// A login reply with a session id in its data; a "VXDL_000" without one is treated by the view as
// a failed login.
Reply withSession(const std::string& status, const std::string& msg, const std::string& sid)
{
    Reply reply = Reply::withStatus(status, msg);
    reply.data["sid"] = sid;
    return reply;
}

class AccountLogin : public sdktest::SDKViewTest
{
protected:
    void SetUp() override
    {
        SDKViewTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so each test can rely on an
        // initialised SDK with no overlay left on screen.
        ASSERT_TRUE(initialise());
    }

    // Types the account and password into the login view and taps "登 录".
    void logIn(VXAccountLoginUIView* view, const std::string& account, const std::string& password)
    {
        // typeInto adds to what a field holds, and the login view may start prefilled from the
        // last login, so both fields are emptied first.
        view->txtUserName()->setText("");
        view->txtPassword()->setText("");
        typeInto(view->txtUserName(), account);
        typeInto(view->txtPassword(), password);
        // the return key ends editing; the keyboard no longer covers the button
        pressReturn();
        tapText("登 录");
    }

    // Returns a fresh copy of the login results recorded so far; an empty list means that the game
    // has not been told anything yet.
    std::vector<sdktest::NotificationRecorder::Received> logins() const
    {
        return notifications->named(vxsdk::kLoginResultNotification);
    }
};

// Follows one good login through to its effects: the notification, the stored session, the closed
// container, the saved account and last login, and the request the service received.
TEST_F(AccountLogin, ASuccessTellsTheGameSavesTheAccountAndClosesTheContainer)
{
    service.answerNext("/login/v3/nlogin", withSession("VXDL_000", "登录成功", "SID-42"));
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(vxsdk::getInstance()->isDisplay());
    logIn(view, "player01", "secret99");
    // Labels are compared exactly, so this text has to keep the spelling the view uses, which
    // differs from the one on the button.
    ASSERT_TRUE(waitForOverlay("登陆中"));
    ASSERT_TRUE(runUntil([&] { return !logins().empty(); }));
    // The element is copied because logins() returns a temporary list; a reference to its front
    // would dangle after this line.
    const auto login = logins().front();
    EXPECT_TRUE(login.result->isSuccess);
    EXPECT_EQ(login.result->msg, "登录成功");
    EXPECT_EQ(login.result->data["sid"].asString(), "SID-42");
    EXPECT_EQ(VXLoginInfo::getInstance()->sid(), "SID-42");
    EXPECT_EQ(container(), nullptr) << "the container closed";
    EXPECT_FALSE(vxsdk::getInstance()->isDisplay());
    EXPECT_EQ(find<VXAccountLoginUIView>(), nullptr);

    const host::NSUserDefaults::Dictionary saved = VXUserDefaultsTool::getSavedAccounts();
    // Stops the test if the account is missing, as the lookups below need the entry.
    ASSERT_EQ(saved.count("player01"), 1u);
    EXPECT_NE(saved.at("player01"), "secret99") << "the password is saved enciphered";
    // Deciphering with the key of the test vectors has to give the typed password back, which
    // shows that the saved text is usable and not merely different.
    EXPECT_EQ(Des_Base64::textFromBase64String(saved.at("player01"), sdktest::kSavedPasswordKey),
              "secret99");
    const auto last = VXUserDefaultsTool::getLastLoginInfo();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->at("account"), "player01");
    EXPECT_EQ(last->at("loginType"), "account");

    const auto sent = service.requests("/login/v3/nlogin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("account"), "player01");
    // The enciphering concerns only the saved copy: the service reads the password as it was
    // typed.
    EXPECT_EQ(sent[0].value("password"), "secret99");
}

// Tries lengths just outside the limits, and blanks, then the longest input allowed. An account of
// 3 or 13 characters and a password of 5 or 13 are refused. Four blanks and six blanks have a
// permitted length and are refused all the same.
TEST_F(AccountLogin, TheInputCheckKeepsBadInputFromTheService)
{
    const struct
    {
        const char* account;
        const char* password;
        const char* message;
    } cases[] = {
        {"abc", "secret99", "请输入4至12位账号"},
        {"    ", "secret99", "请输入4至12位账号"},
        {"abcdefghijklm", "secret99", "请输入4至12位账号"},
        {"player01", "12345", "请输入6至12位密码"},
        {"player01", "      ", "请输入6至12位密码"},
        {"player01", "1234567890123", "请输入6至12位密码"},
    };
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.account) + " / " + c.password);
        // set by code, as a prefill would be: the typing filter does not see it
        view->txtUserName()->setText(c.account);
        view->txtPassword()->setText(c.password);
        tapText("登 录");
        EXPECT_TRUE(showsOverlay(c.message));
        // The first three cases expect the same message, and so do the last three; without this
        // wait the overlay of one case could pass for that of the next.
        ASSERT_TRUE(waitForNoOverlay());
    }
    EXPECT_TRUE(service.requests("/login/v3/nlogin").empty());
    // twelve characters of each go out
    view->txtUserName()->setText("abcdefghijkl");
    view->txtPassword()->setText("123456789012");
    tapText("登 录");
    // No reply is queued here, so the loopback service's default answer ends the login.
    ASSERT_TRUE(runUntil([&] { return !logins().empty(); }));
    EXPECT_EQ(service.requests("/login/v3/nlogin").size(), 1u);
}

// Five wrong passwords give a message each and raise the error count from 1 to 5. The sixth tap
// brings the captcha in place of the login view, and solving it sets the count back to 0.
TEST_F(AccountLogin, FromTheSixthWrongPasswordInARowTheCaptchaComesFirst)
{
    // A standing answer, unlike the single replies queued by answerNext, because it has to serve
    // each attempt of this test.
    service.answer("/login/v3/nlogin", Reply::withStatus("VXDL_001", "密码错误"));
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    typeInto(view->txtUserName(), "player01");
    typeInto(view->txtPassword(), "wrong123");
    pressReturn();
    for (int attempt = 1; attempt <= 5; ++attempt)
    {
        SCOPED_TRACE(attempt);
        tapText("登 录");
        ASSERT_TRUE(waitForOverlay("密码错误"));
        // The message must be gone before the next tap, or the next round would take the old
        // overlay for a new one.
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_EQ(VXLoginInfo::getInstance()->errorCount(), attempt);
        EXPECT_EQ(find<VXInputValidateCodeAfterWrongPassword>(), nullptr);
    }
    tapText("登 录");
    ASSERT_TRUE(runUntil([&] { return find<VXInputValidateCodeAfterWrongPassword>() != nullptr; }));
    EXPECT_EQ(find<VXAccountLoginUIView>(), nullptr) << "the captcha took the login view's place";
    auto* captcha = find<VXInputValidateCodeAfterWrongPassword>();
    // The captcha remembers the very view it replaced; the pointer is compared again below to show
    // that this object returns and not a new one with the same contents.
    EXPECT_EQ(captcha->previousUIView(), view);
    EXPECT_FALSE(showsOverlay("密码错误"));

    // the right code, in other letter cases, brings the same view back as it was
    std::string code = captcha->vxValidateCodeUIView()->code();
    // Swaps the case of each letter and leaves digits alone, so "aB3" becomes "Ab3". The casts
    // matter because the ctype functions are undefined for negative char values.
    for (char& c : code)
    {
        c = std::isupper((unsigned char)c) ? (char)std::tolower((unsigned char)c)
                                           : (char)std::toupper((unsigned char)c);
    }
    typeInto(captcha->txtValidateCode(), code);
    pressReturn();
    tapText("提交");
    // The login view can be back in the tree while the captcha is still leaving it, hence the
    // separate wait for the captcha to go.
    ASSERT_TRUE(runUntil([&] { return find<VXAccountLoginUIView>() == view; }));
    EXPECT_EQ(VXLoginInfo::getInstance()->errorCount(), 0);
    EXPECT_EQ(view->txtUserName()->text(), "player01");
    EXPECT_EQ(view->txtPassword()->text(), "wrong123");
    // The result of the wait is not used: if it runs out, the expectation on the next line reports
    // it.
    runUntil([&] { return find<VXInputValidateCodeAfterWrongPassword>() == nullptr; });
    EXPECT_EQ(find<VXInputValidateCodeAfterWrongPassword>(), nullptr);

    // the count starts again: the next wrong password is a message
    tapText("登 录");
    ASSERT_TRUE(waitForOverlay("密码错误"));
    EXPECT_EQ(VXLoginInfo::getInstance()->errorCount(), 1);
    // After seven taps on the login button the game has still heard nothing, since a wrong
    // password stays within the view.
    EXPECT_TRUE(logins().empty());
}

// "VXDL_111" carries a session but asks for a verification first. The view stores the login, shows
// the verification form and holds the notification back until that form's own request succeeds.
TEST_F(AccountLogin, ALoginThatNeedsRealNameVerificationEndsWhenTheVerificationPasses)
{
    // Both replies are queued before the first tap: one for the login, one for the verification
    // that follows it.
    service.answerNext("/login/v3/nlogin", withSession("VXDL_111", "请先实名认证", "SID-111"));
    service.answerNext("/realname/save", Reply::withStatus("0", "认证成功"));
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    logIn(view, "player02", "secret99");
    ASSERT_TRUE(runUntil([&] { return find<VXVerifyUIView>() != nullptr; }));
    auto* verify = find<VXVerifyUIView>();
    EXPECT_EQ(verify->type(), "2");
    EXPECT_EQ(verify->uaccount(), "player02");
    EXPECT_EQ(verify->loginSid(), "SID-111");
    EXPECT_TRUE(verify->goBackView()->isHidden()) << "no way back before the verification";
    EXPECT_EQ(verify->verifyAccount()->text(), "当前认证账号：player02");
    // the login is stored, but the game does not hear of it yet
    EXPECT_EQ(VXLoginInfo::getInstance()->sid(), "SID-111");
    EXPECT_EQ(VXUserDefaultsTool::getSavedAccounts().count("player02"), 1u);
    EXPECT_TRUE(logins().empty());

    typeInto(verify->txtRealName(), "张三");
    // The number ends in a letter, so this also shows that the field takes more than digits and
    // that the text reaches the service unchanged.
    typeInto(verify->txtCardNum(), "11010519491231002X");
    pressReturn();
    tapText("提 交");
    ASSERT_TRUE(waitForOverlay("认证中"));
    ASSERT_TRUE(runUntil([&] { return !logins().empty(); }));
    EXPECT_EQ(logins().front().result->msg, "请先实名认证")
        << "the login's message, not the verification's";
    // The session also comes from the login reply, as the verification reply carries none.
    EXPECT_EQ(logins().front().result->data["sid"].asString(), "SID-111");
    EXPECT_EQ(container(), nullptr);
    const auto sent = service.requests("/realname/save");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("account"), "player02");
    EXPECT_EQ(sent[0].value("realName"), "张三");
    EXPECT_EQ(sent[0].value("cardNum"), "11010519491231002X");
}

// Sends the same form through four unusable replies and one dropped connection. Replies end in an
// overlay, the lost connection in an alert, and in no case is the game told, the container closed
// or a field emptied.
TEST_F(AccountLogin, FailedRepliesAreShownAndTheFormKeepsItsContents)
{
    Reply noSession = Reply::withStatus("VXDL_000", "登录成功");
    Reply notJSON = Reply::withStatus("", "");
    notJSON.rawBody = std::string("<html>busy</html>");
    Reply tooDeep = Reply::withStatus("", "");
    // A hundred thousand open brackets go beyond the nesting that the JSON reader accepts; the
    // view has to treat this like any other body it cannot read.
    tooDeep.rawBody = std::string(100000, '[');
    const struct
    {
        const char* what;
        Reply reply;
        const char* message;
    } cases[] = {
        {"another status", Reply::withStatus("VXDL_002", "账号已冻结"), "账号已冻结"},
        {"a success without a session", noSession, "登录成功"},
        {"a body that is not JSON", notJSON, ""},
        {"a body nested past the reader's depth", tooDeep, ""},
    };
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    view->txtUserName()->setText("player01");
    view->txtPassword()->setText("secret99");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        service.answerNext("/login/v3/nlogin", c.reply);
        // Marks the end of the UI log before the tap, so that lines written in earlier cases
        // cannot end the wait below.
        const size_t before = uiLines.size();
        tapText("登 录");
        ASSERT_TRUE(runUntil([&] {
            for (size_t i = before; i < uiLines.size(); ++i)
            {
                if (uiLines[i].find("hud show") != std::string::npos &&
                    uiLines[i].find(" text ") != std::string::npos)
                {
                    return true;
                }
            }
            return false;
        }));
        // For the two unreadable bodies the expected message is empty, which means an overlay with
        // an empty label, not the lack of one.
        EXPECT_TRUE(showsOverlay(c.message));
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_TRUE(logins().empty());
        EXPECT_NE(container(), nullptr);
    }

    // The connection ends without a reply, so there is no status or message to show and the view
    // falls back on its own text in an alert.
    service.answerNext("/login/v3/nlogin", Reply::dropped());
    tapText("登 录");
    ASSERT_TRUE(runUntil([] { return host::UIAlertView::topAlert() != nullptr; }));
    host::UIAlertView* alert = host::UIAlertView::topAlert();
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message().value_or(""), "网络连接不可用,请稍后重试");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
    // The progress overlay must already be down when the alert is up, or it would stay over the
    // form.
    EXPECT_FALSE(showsOverlay("登陆中"));
    alert->dismissWithClickedButtonIndex(0, true);
    runUntil([] { return host::UIAlertView::topAlert() == nullptr; });
    // The fields were filled once, before the first case, so this covers all five failures
    // together.
    EXPECT_EQ(view->txtUserName()->text(), "player01");
    EXPECT_EQ(view->txtPassword()->text(), "secret99");
    EXPECT_EQ(find<VXAccountLoginUIView>(), view);
}

// The prefill takes the account and password together or not at all: an entry that has the account
// but lacks the password leaves both fields empty.
TEST_F(AccountLogin, TheFieldsStartFromTheLastLogin)
{
    const struct
    {
        const char* what;
        host::NSUserDefaults::Dictionary last;
        const char* account;
        const char* password;
    } cases[] = {
        {"no last login", {}, "", ""},
        {"a last login without its password",
         {{"loginType", "account"}, {"account", "player01"}},
         "",
         ""},
        {"a whole last login",
         {{"loginType", "account"},
          {"account", "player01"},
          {"password", Des_Base64::base64StringFromText("secret99", sdktest::kSavedPasswordKey)}},
         "player01",
         "secret99"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        host::NSUserDefaults* defaults = host::NSUserDefaults::standardUserDefaults();
        // Removed before each case, so that nothing from the previous one is left and the first
        // case really has no entry.
        defaults->removeObjectForKey("vxLastLoginInfo");
        if (!c.last.empty())
        {
            defaults->setDictionary("vxLastLoginInfo", c.last);
        }
        // The view is made without a container or window: the fields are filled while it is being
        // created, so nothing has to be shown or waited for.
        std::shared_ptr<VXAccountLoginUIView> view = host::makeView<VXAccountLoginUIView>();
        EXPECT_EQ(view->txtUserName()->text(), c.account);
        EXPECT_EQ(view->txtPassword()->text(), c.password);
    }
}

// Walks through the drop-down list in one sitting: open, pick, forget one account, forget the last
// login, close. Each step starts from the state the one before it left, so the order of the blocks
// matters.
TEST_F(AccountLogin, TheSavedAccountListFillsTheFieldsAndForgetsAccounts)
{
    for (const char* account : {"alpha01", "bravo02"})
    {
        VXUserDefaultsTool::saveDataWithAccount(account, std::string("pw-") + account);
    }
    // Makes "bravo02" the last login, the account the fields start with and fall back to when
    // another one is forgotten.
    VXUserDefaultsTool::updateLastLoginWithAccount("bravo02", "pw-bravo02");
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtUserName()->text(), "bravo02");
    host::UIView* dropDown = view->txtUserName()->rightView().get();
    tapView(dropDown);
    ASSERT_TRUE(view->isTableViewAppear());
    host::UITableView* list = view->accountTableView();
    ASSERT_NE(list, nullptr);
    // A row takes 0.14 of the form's height on this device, so two accounts give 0.28 of it.
    EXPECT_NEAR(list->frame().size.height, 2 * 0.14 * view->frame().size.height, 1e-3);
    EXPECT_EQ(list->numberOfRows(), 2);

    // picking a row: its account and its password, deciphered into the secure field
    tapView(list->cellForRowAtIndexPath(host::NSIndexPath::indexPathForRow(0, 0))->textLabel());
    EXPECT_FALSE(view->isTableViewAppear());
    EXPECT_EQ(view->txtUserName()->text(), "alpha01");
    EXPECT_EQ(view->txtPassword()->text(), "pw-alpha01");
    EXPECT_TRUE(view->txtPassword()->isSecureTextEntry());
    // Ten dots, one for each character of "pw-alpha01".
    EXPECT_EQ(view->txtPassword()->displayText(), "••••••••••")
        << "shown as dots, never in the clear";
    // The UI log of the whole test so far is searched, so a password drawn or logged in clear at
    // an earlier step would be found as well.
    for (const std::string& line : uiLines)
    {
        EXPECT_EQ(line.find("pw-alpha01"), std::string::npos) << line;
    }

    // "×" on another account leaves the fields to the last login; the list opens again
    tapView(dropDown);
    VXUIButton* forget = nullptr;
    for (VXUIButton* button : findAll<VXUIButton>())
    {
        // Each button carries the account it forgets as its user data. The pointer is kept when a
        // button does not match, and stays null if none does.
        forget = button->userDataText() == "alpha01" ? button : forget;
    }
    ASSERT_NE(forget, nullptr);
    tapView(forget);
    ASSERT_TRUE(view->isTableViewAppear());
    EXPECT_EQ(view->tableData(), std::vector<std::string>{"bravo02"});
    EXPECT_EQ(view->txtUserName()->text(), "bravo02");
    EXPECT_EQ(view->txtPassword()->text(), "pw-bravo02");
    // forgetting the last login empties both fields
    forget = find<VXUIButton>();
    // One account is left, so the first button of this type in the tree is the one that belongs to
    // "bravo02".
    ASSERT_NE(forget, nullptr);
    tapView(forget);
    EXPECT_TRUE(view->tableData().empty());
    // The list is empty but still open: the table exists with no height until a tap closes it,
    // after which accountTableView() is null.
    EXPECT_EQ(view->accountTableView()->frame().size.height, 0);
    EXPECT_EQ(view->txtUserName()->text(), "");
    EXPECT_EQ(view->txtPassword()->text(), "");
    EXPECT_TRUE(VXUserDefaultsTool::getSavedAccounts().empty());

    // a tap into a field closes the list; so does the drop-down again
    tapView(view->txtPassword());
    EXPECT_FALSE(view->isTableViewAppear());
    EXPECT_EQ(view->accountTableView(), nullptr);
    tapView(dropDown);
    EXPECT_TRUE(view->isTableViewAppear());
    // The tap into the password field had started editing, so this checks that opening the list
    // takes the focus away again.
    EXPECT_FALSE(view->txtPassword()->isFirstResponder()) << "the drop-down ends editing";
    tapView(dropDown);
    EXPECT_FALSE(view->isTableViewAppear());
}

// The height is the number of rows, at most three, times a share of the form set by the device. On
// the phone that is 0.14, giving 0.28 for two and 0.42 for four accounts; on the pad it is 0.09,
// giving 0.18 and 0.27.
TEST_F(AccountLogin, TheListGrowsToThreeRowsThenScrolls)
{
    const struct
    {
        const char* device;
        int accounts;
        double share;
    } cases[] = {
        {"phone5", 2, 0.28},
        {"phone5", 4, 0.42},
        {"pad", 2, 0.18},
        {"pad", 4, 0.27},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.device) + " with " + std::to_string(c.accounts));
        useDevice(c.device);
        // Accounts left from the case before would add rows: the pad's case with two would then
        // show three rows, 0.27 instead of 0.18.
        host::NSUserDefaults::standardUserDefaults()->removeObjectForKey("vxAccountInfo");
        for (int i = 0; i < c.accounts; ++i)
        {
            VXUserDefaultsTool::saveDataWithAccount("player0" + std::to_string(i), "secret99");
        }
        // Made after the device is switched, since the form takes its sizes from the device.
        std::shared_ptr<VXAccountLoginUIView> view = host::makeView<VXAccountLoginUIView>();
        window->addSubview(view);
        // Opens the list directly, without a tap on the drop-down; the view sits in the window
        // with no login container around it.
        view->displayPreviousUserName();
        ASSERT_NE(view->accountTableView(), nullptr);
        EXPECT_NEAR(view->accountTableView()->frame().size.height,
                    c.share * view->frame().size.height, 1e-3);
        if (c.accounts > 3)
        {
            EXPECT_TRUE(view->accountTableView()->canScroll());
        }
        // Takes the view out again, so that the next case starts with a window that does not hold
        // it.
        view->removeFromSuperview();
    }
}

// The link appears only while the switch reads "SMZ_000", and even then a tap leads to the
// verification only if there is a last login; here there is none, so a message shows and the login
// view stays.
TEST_F(AccountLogin, TheRealNameLinkNeedsALastLoginAndTheSwitch)
{
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    // Pins the value that the initialisation left; with another one the link would not exist and
    // the tap below would fail for a different reason.
    ASSERT_EQ(VXLoginInfo::getInstance()->showSMZ(), "SMZ_000");
    tapText("实名认证");
    EXPECT_TRUE(showsOverlay("检测不到上次登录账号，无法认证"));
    EXPECT_EQ(find<VXVerifyUIView>(), nullptr);
    EXPECT_EQ(find<VXAccountLoginUIView>(), view);

    // without the switch the row has three links with icons and no real-name link
    VXLoginInfo::getInstance()->setShowSMZ("SMZ_001");
    // A second view is needed because the row of links is laid out when a view is made; the one
    // already open keeps its old row.
    std::shared_ptr<VXAccountLoginUIView> other = host::makeView<VXAccountLoginUIView>();
    std::vector<std::string> links;
    std::vector<std::string> icons;
    // This view is in no window, so the search helpers cannot see it and its tree is walked here.
    // The walk calls itself by name, hence std::function and not auto.
    std::function<void(host::UIView*)> visit = [&](host::UIView* v) {
        if (dynamic_cast<host::UILabel*>(v) && !v->displayText().empty())
        {
            links.push_back(v->displayText());
        }
        for (const std::string& image : v->imageNames())
        {
            icons.push_back(image);
        }
        for (const auto& sub : v->subviews())
        {
            visit(sub.get());
        }
    };
    visit(other.get());
    EXPECT_EQ(std::count(links.begin(), links.end(), "实名认证"), 0);
    // Each icon has to occur exactly once, so a missing link and a doubled one both fail.
    for (const char* icon :
         {"vxsdk.bundle/phone_regis.png", "vxsdk.bundle/newregis.png", "vxsdk.bundle/guest.png"})
    {
        EXPECT_EQ(std::count(icons.begin(), icons.end(), icon), 1) << icon;
    }
}

TEST_F(AccountLogin, TheLinksLeadToTheirViews)
{
    VXAccountLoginUIView* view = openLogin();
    ASSERT_NE(view, nullptr);
    // a view that is not registered: the link is logged and the form stays
    VXViewRegistry::unregisterView(VXViewRegistry::kPhoneRegister);
    tapText("手机注册");
    // Nothing is expected to happen, so there is no event to wait for; two frames give a wrong
    // change of view the chance to show.
    frames(2);
    EXPECT_EQ(find<VXAccountLoginUIView>(), view);

    // the pre-registration: its overlay, then the reserved account goes to the registration view
    std::shared_ptr<host::UIView> registration;
    Json::Value heard;
    // The factory captures locals of this test by reference, so it has to be unregistered before
    // the test returns.
    VXViewRegistry::registerView(VXViewRegistry::kAccountRegister, [&] {
        registration = host::makeView<sdktest::FixtureForm>();
        // The observer is added before the view is handed over, so a notification posted as soon
        // as the view exists is still heard.
        host::NSNotificationCenter::defaultCenter()->addObserver(
            registration.get(), VXAccountLoginUIView::kSendToAccountRegisterNotification,
            [&](const host::NSNotification& n) { heard = n.userInfo; });
        return registration;
    });
    tapText("账号注册");
    ASSERT_TRUE(waitForOverlay("注册中"));
    // Waits until the view has been made and also placed in a superview; the factory having run is
    // not enough.
    ASSERT_TRUE(runUntil([&] { return registration && registration->superview(); }));
    EXPECT_EQ(heard["uid"].asString(), "U100");
    EXPECT_EQ(heard["account"].asString(), "vx100");
    // The observer writes to a local variable, so it is removed while that variable still exists.
    host::NSNotificationCenter::defaultCenter()->removeObserver(registration.get());
    VXViewRegistry::unregisterView(VXViewRegistry::kAccountRegister);
}

} // namespace
