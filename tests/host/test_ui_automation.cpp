// The input script's UI lines: selectors, taps through hit testing, typing, waits, checks,
// the tree dump and the application's events.
#include <gtest/gtest.h>

#include "host/support/UITestSupport.h"
#include "host/ui/ProgressHUD.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIGestureRecognizer.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UITextField.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"
#include "host/ui/automation/UIScriptCommand.h"
#include "host/ui/automation/UISelector.h"
#include "host/ui/automation/UITreeDump.h"

using namespace host;
using Status = UIScriptCommand::Result::Status;

namespace {

// Puts a label, a text field and a button on the root view, one below the other without overlap,
// so a tap on one cannot land on another. The tests then act on them through script lines, each
// parsed and run as a command, and read the outcome from the result's status and message, from the
// views or from the login counter.
class Automation : public hosttest::UIKitTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the views are added to the root controller
        // used below.
        hosttest::UIKitTest::SetUp();
        title = UILabel::create(CGRectMake(100, 10, 200, 30));
        title->setText("账号登录");
        root->view()->addSubview(title);
        account = UITextField::create(CGRectMake(100, 60, 200, 30));
        account->setPlaceholder("请填写账号");
        account->setTag(100);
        root->view()->addSubview(account);
        login = UIButton::buttonWithType(UIButtonTypeSystem);
        login->setFrame(CGRectMake(100, 120, 200, 40));
        login->setTitle("登 录", UIControlStateNormal);
        login->addTarget(
            {}, [this](UIControl*) { logins++; }, UIControlEventTouchUpInside);
        root->view()->addSubview(login);
    }

    // Parses one line and runs it once. A command does not block: one that must wait returns
    // kWaiting, and the caller runs it again later. The waited argument is the number of frames it
    // has waited so far, so a test can jump straight to a timeout: "wait-for alert 30" with 30
    // fails without a frame being driven.
    UIScriptCommand::Result run(const std::string& line, unsigned long waited = 0)
    {
        UIScriptCommand command;
        std::string error;
        EXPECT_TRUE(UIScriptCommand::parse(line, &command, &error)) << line << ": " << error;
        return command.run(waited);
    }

    // For lines that must finish on their first run. A failure prints the command's own message,
    // which says what was found instead.
    void expectDone(const std::string& line)
    {
        UIScriptCommand::Result result = run(line);
        EXPECT_EQ(result.status, UIScriptCommand::Result::kDone) << result.message;
    }

    std::shared_ptr<UILabel> title;
    std::shared_ptr<UITextField> account;
    std::shared_ptr<UIButton> login;
    int logins = 0;
};

TEST_F(Automation, SelectorsFindViewsByWhatTheyShow)
{
    struct Case
    {
        const char* selector;
        UIView* expected;
    };
    // Matches are counted from 1 in tree order. "登" is part of both the title and the button's
    // text, and the title was added first, so nth:2 is the button. The value after in: is a
    // selector itself, here the button that holds the label. A selector without a match gives null
    // and is no parse error.
    const Case cases[] = {
        {"text:\"账号登录\"", title.get()},
        {"text~\"登\"", title.get()},
        {"text~\"登\" nth:2", login.get()},
        {"text:\"登 录\" class:UIButton", login.get()},
        {"placeholder:\"请填写账号\"", account.get()},
        {"tag:100", account.get()},
        {"class:UILabel in:class:UIButton", login->titleLabel()},
        {"text:\"nothing\"", nullptr},
    };
    for (const Case& c : cases)
    {
        UISelector selector;
        std::string error;
        ASSERT_TRUE(UISelector::parse(c.selector, &selector, &error))
            << c.selector << ": " << error;
        EXPECT_EQ(selector.find(), c.expected) << c.selector;
    }
    login->setHidden(true);
    UISelector hidden;
    std::string error;
    ASSERT_TRUE(UISelector::parse("text:\"登 录\"", &hidden, &error));
    EXPECT_EQ(hidden.find(), nullptr) << "hidden views match only with hidden:yes";
    // The same selector object is parsed into again, so parse() must replace what the earlier line
    // left there.
    ASSERT_TRUE(UISelector::parse("text:\"登 录\" hidden:yes", &hidden, &error));
    EXPECT_EQ(hidden.find(), login.get());
    // One sample for each kind of mistake: an empty selector, a tag that is no number, a quote
    // left open, an unknown key, a zero index although counting starts at 1, and a value that is
    // neither yes nor no.
    for (const char* bad : {"", "tag:x", "text:\"open", "colour:red", "nth:0", "enabled:maybe"})
    {
        EXPECT_FALSE(UISelector::parse(bad, &hidden, &error)) << bad;
    }
}

TEST_F(Automation, TapTypesAndPastesIntoTheFocusedField)
{
    // Typing and pasting go to the first responder, so this tap has to come before them.
    expectDone("tap placeholder:\"请填写账号\"");
    EXPECT_TRUE(account->isFirstResponder());
    // The C++ literal gives the script a backslash and an s, which the command types as a space.
    // That is why the field later holds "ab c123".
    expectDone("type ab\\sc");
    expectDone("paste 123");
    EXPECT_EQ(account->text(), "ab c123");
    expectDone("select-all");
    // With the whole text selected, the typed character replaces it, leaving "z" and not "ab
    // c123z".
    expectDone("type z");
    EXPECT_EQ(account->text(), "z");
    expectDone("tap text:\"登 录\"");
    EXPECT_EQ(logins, 1);
    expectDone("expect-text tag:100 \"z\"");
    expectDone("expect first-responder");
}

TEST_F(Automation, ATapFailsNamingTheViewThatWouldTakeIt)
{
    // The overlay covers the root view and with it the login button. The tap is hit tested, so it
    // fails and names the overlay's class instead of pressing a button the user could not reach.
    std::shared_ptr<ProgressHUD> hud = ProgressHUD::showHUDAddedTo(root->view(), false);
    hud->setLabelText("登陆中");
    UIScriptCommand::Result result = run("tap text:\"登 录\"");
    EXPECT_EQ(result.status, Status::kFailed);
    EXPECT_NE(result.message.find("the touch would go to ProgressHUD"), std::string::npos)
        << result.message;
    EXPECT_EQ(logins, 0);
    // With --force the action arrives although the overlay is still in place, which the counter
    // going from 0 to 1 confirms.
    EXPECT_EQ(run("tap text:\"登 录\" --force").status, Status::kDone);
    EXPECT_EQ(logins, 1);
    result = run("tap text:\"missing\"");
    EXPECT_NE(result.message.find("nothing showing matches"), std::string::npos) << result.message;
}

TEST_F(Automation, ATapOnALabelGoesToTheViewHoldingIt)
{
    // a link: a label on an area whose recognizer takes the tap
    std::shared_ptr<UIView> area = UIView::create(CGRectMake(100, 200, 200, 40));
    int taps = 0;
    area->addGestureRecognizer(
        UITapGestureRecognizer::create({}, [&](UIGestureRecognizer*) { taps++; }));
    std::shared_ptr<UILabel> link = UILabel::create(CGRectMake(10, 5, 180, 30));
    link->setText("忘记密码");
    area->addSubview(link);
    root->view()->addSubview(area);
    // The label itself takes no touches, so hit testing gives the area around it. As the area
    // contains the label, the command accepts it as the target and the recognizer fires.
    expectDone("tap text:\"忘记密码\"");
    EXPECT_EQ(taps, 1);

    // but not to a view that only covers it
    std::shared_ptr<UIView> cover = UIView::create(CGRectMake(100, 200, 200, 40));
    // The cover has the area's frame and is added after it, so it lies on top and takes the touch.
    // It is a sibling and does not hold the label, so the command must fail and the tap count
    // stays at 1.
    root->view()->addSubview(cover);
    UIScriptCommand::Result result = run("tap text:\"忘记密码\"");
    EXPECT_EQ(result.status, Status::kFailed);
    EXPECT_EQ(taps, 1);
}

TEST_F(Automation, WaitsHoldUntilTheirConditionOrTheirFrames)
{
    EXPECT_EQ(run("wait-for alert 30", 0).status, Status::kWaiting);
    // The limit is reached when the frames waited equal the number in the line, here 30 of 30, and
    // the wait turns from waiting into failed.
    UIScriptCommand::Result late = run("wait-for alert 30", 30);
    EXPECT_EQ(late.status, Status::kFailed);
    EXPECT_NE(late.message.find("not there after 30 frames"), std::string::npos);
    UIAlertView::create("提示", std::string("请开启网络"), {}, std::string("OK"))->show();
    expectDone("wait-for alert");
    expectDone("expect-alert \"提示\" \"请开启网络\"");
    EXPECT_EQ(run("expect-alert \"提示\" \"别的\"").status, Status::kFailed);
    // digits too many for an index are a title, which no button has
    UIScriptCommand::Result longIndex = run("alert-tap 99999999999999999999");
    EXPECT_EQ(longIndex.status, Status::kFailed);
    EXPECT_NE(longIndex.message.find("has no such button"), std::string::npos) << longIndex.message;
    frames(15);
    expectDone("alert-tap OK");
    // Tapping the button starts the dismissal, but the alert still shows while it fades, so the
    // first try has to wait.
    EXPECT_EQ(run("wait-for no-alert", 0).status, Status::kWaiting);
    seconds(0.3);
    expectDone("wait-for no-alert");

    // This name hides the fixture's seconds() for the rest of the test, so time is driven with
    // frames() from here on. The command is kept in a variable because the same object is run
    // three times.
    UIScriptCommand seconds;
    std::string error;
    ASSERT_TRUE(UIScriptCommand::parse("wait-seconds 0.5", &seconds, &error));
    EXPECT_EQ(seconds.run(0).status, Status::kWaiting);
    // Twenty frames fall short of half a second, and the 31 reached after the next step are
    // enough.
    frames(20);
    EXPECT_EQ(seconds.run(20).status, Status::kWaiting);
    frames(11);
    EXPECT_EQ(seconds.run(31).status, Status::kDone);
}

TEST_F(Automation, ChecksFailWithWhatTheyFound)
{
    expectDone("expect text:\"账号登录\"");
    UIScriptCommand::Result shown = run("expect-not text:\"账号登录\"");
    EXPECT_EQ(shown.status, Status::kFailed);
    EXPECT_NE(shown.message.find("it shows: UILabel"), std::string::npos) << shown.message;
    // The field is empty and shows its placeholder, but the reported text is "", so a placeholder
    // does not pass for text.
    UIScriptCommand::Result text = run("expect-text tag:100 \"abc\"");
    EXPECT_NE(text.message.find("the text is \"\""), std::string::npos) << text.message;
    // A disabled button is still found by its text, unlike a hidden one. Its state matters only
    // when the selector asks for it with enabled:.
    login->setEnabled(false);
    expectDone("expect text:\"登 录\" enabled:no");
    EXPECT_EQ(run("expect text:\"登 录\" enabled:yes").status, Status::kFailed);
}

TEST_F(Automation, TheDumpShowsTheTreeWithWhatSetsEachViewApart)
{
    account->setText("player");
    // The checks below look for parts of the dump and print all of it on failure, so other lines
    // may change without breaking them. The application is inactive in it because this test never
    // activates it.
    std::string dump = UITreeDump::dumpAll();
    EXPECT_NE(dump.find("application state=inactive orientation=landscape"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("root UIViewController"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  UIView frame={0,0,568,320} controller=UIViewController"),
              std::string::npos)
        << dump;
    EXPECT_NE(
        dump.find(
            "UITextField frame={100,60,200,30} tag=100 text=\"player\" placeholder=\"请填写账号\""),
        std::string::npos)
        << dump;
    EXPECT_NE(
        dump.find("UILabel frame={100,10,200,30} interaction=NO text=\"账号登录\" font=System 17"),
        std::string::npos)
        << dump;
    expectDone("dump-ui");
    // One space follows the word "dump" and the other four are indentation, two more than the root
    // view's line above has, since the button is its child.
    EXPECT_TRUE(logged("dump     UIButton frame={100,120,200,40}"));
}

// Collects the application's events in one list so their order can be compared as a whole. The
// notification entry also reads the application state during the call, which tells a notification
// received while active from one received while inactive.
class LifeCycle : public UIApplicationDelegate
{
public:
    void applicationDidBecomeActive(UIApplication*) override { calls.push_back("active"); }
    void applicationWillResignActive(UIApplication*) override { calls.push_back("resign"); }
    void applicationDidEnterBackground(UIApplication*) override { calls.push_back("background"); }
    void applicationWillEnterForeground(UIApplication*) override { calls.push_back("foreground"); }
    void applicationDidReceiveMemoryWarning(UIApplication*) override { calls.push_back("memory"); }
    bool applicationOpenURL(UIApplication*, const std::string& url, const std::string& source,
                            const Json::Value&) override
    {
        calls.push_back("url " + url + " from " + source);
        return true;
    }
    void applicationDidReceiveLocalNotification(UIApplication* app,
                                                const UILocalNotification& n) override
    {
        calls.push_back(
            std::string("notification ") + n.userInfo["vxsdk_usercenter_url"].asString() +
            (app->applicationState() == UIApplicationStateActive ? " active" : " inactive"));
    }
    std::vector<std::string> calls;
};

TEST_F(Automation, ApplicationEventsReachTheDelegateInTheDevicesOrder)
{
    auto delegate = std::make_shared<LifeCycle>();
    UIApplication::sharedApplication()->setDelegate(delegate);
    // One line can cause several calls. "background" gives resign and background, "foreground"
    // gives foreground and active, and the inactive notification is wrapped in a resign before and
    // an active after it. The seven lines thus give eleven entries.
    for (const char* line : {"activate", "background", "foreground", "memory-warning",
                             "open-url safepay://alipayclient/?result sourceApp",
                             "local-notification http://uc/ inactive", "resign"})
    {
        expectDone(line);
    }
    EXPECT_EQ(delegate->calls,
              (std::vector<std::string>{
                  "active", "resign", "background", "foreground", "active", "memory",
                  "url safepay://alipayclient/?result from sourceApp", "resign",
                  "notification http://uc/ inactive", "active", "resign"}));
    // These lines must be refused while parsing, before anything runs: an unknown direction, an
    // unknown state, a key the pad does not have, and an argument where none is taken.
    UIScriptCommand command;
    std::string error;
    EXPECT_FALSE(UIScriptCommand::parse("rotate sideways", &command, &error));
    EXPECT_FALSE(UIScriptCommand::parse("local-notification http://uc/ later", &command, &error));
    EXPECT_FALSE(UIScriptCommand::parse("pad 12", &command, &error));
    EXPECT_FALSE(UIScriptCommand::parse("activate now", &command, &error));
}

TEST_F(Automation, PadKeysAreTappedByTheirTags)
{
    std::shared_ptr<UIView> pad = UIView::create(CGRectMake(0, 0, 568, 162));
    std::vector<int> pressed;
    // Builds a grid of three columns and four rows. Tag 11 gives row (11 - 1) / 3 = 3 and column
    // (11 - 1) % 3 = 1, the middle of the bottom row, with tags 10 and 12 to its left and right.
    for (int tag = 1; tag <= 12; tag++)
    {
        std::shared_ptr<UIButton> key = UIButton::buttonWithType(UIButtonTypeCustom);
        int row = (tag - 1) / 3, column = (tag - 1) % 3;
        // The floating-point literals keep the fractions: 568.0 / 3 is about 189.33, and
        // whole-number division would leave a strip without a key at the right edge.
        key->setFrame(CGRectMake(column * 568.0 / 3, row * 162.0 / 4, 568.0 / 3, 162.0 / 4));
        key->setTag(tag);
        // The tag is captured by value because the loop variable is gone by the time a key is
        // tapped. The vector is captured by reference and outlives the taps.
        key->addTarget(
            {}, [&pressed, tag](UIControl*) { pressed.push_back(tag); },
            UIControlEventTouchUpInside);
        pad->addSubview(key);
    }
    // Setting the input view does not show it. It comes up when the field becomes first responder,
    // so the first pad line fails, and the tap and the 0.3 s after it must come before the others.
    account->setInputView(pad);
    EXPECT_EQ(run("pad 5").status, Status::kFailed) << "no input view shows yet";
    expectDone("tap tag:100");
    seconds(0.3);
    // The script names keys by meaning and the command turns them into tags: 5 is tag 5, 0 is tag
    // 11, done is tag 10 and back is tag 12.
    for (const char* line : {"pad 5", "pad 0", "pad done", "pad back"})
    {
        expectDone(line);
    }
    EXPECT_EQ(pressed, (std::vector<int>{5, 11, 10, 12}));
}

} // namespace
