// The guest login view against the loopback account service: one tap in, the guest kept, the
// second button once the device has a guest, failures shown and nothing stored.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXGuestRegisterUIView.h"
#include "sdk/views/VXLoginViewController.h"
#include "sdk/views/VXMultiVersionTool.h"
#include "sdk/views/VXViewRegistry.h"

#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "host/ui/UIAlertView.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIScrollView.h"

using Reply = loopback::AccountService::Reply;

namespace {

// Runs the guest login from the login view to its stored result, with the service's replies queued
// in advance for the path they answer. A tap starts the request, and the loop then runs until a
// notification, an overlay or an alert shows how it ended. A successful login is checked in the
// notification to the game, in the session of VXLoginInfo and in the guest kept in the user
// defaults. An empty account or sid given to this helper leaves that key out of the reply
// altogether, which makes a reply with a missing field.
Reply guestReply(const std::string& status, const std::string& account, const std::string& sid)
{
    Reply reply = Reply::withStatus(status, "欢迎");
    if (!account.empty())
    {
        reply.data["account"] = account;
    }
    if (!sid.empty())
    {
        reply.data["sid"] = sid;
    }
    return reply;
}

class GuestLogin : public sdktest::SDKViewTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be up before the SDK is initialised on top of it. A fatal
        // failure here keeps the test body from running.
        SDKViewTest::SetUp();
        ASSERT_TRUE(initialise());
    }

    // Returns null when either view fails to open. The pointer does not own the view, so it must
    // not be used after the view has left the tree.
    VXGuestRegisterUIView* openGuest()
    {
        if (!openLogin())
        {
            return nullptr;
        }
        tapText("游客登录");
        // Both conditions matter: with the login view gone, later lookups by text cannot meet its
        // buttons.
        runUntil([&] { return find<VXGuestRegisterUIView>() && !find<VXAccountLoginUIView>(); });
        return find<VXGuestRegisterUIView>();
    }

    // Picks buttons by fill colour and not by title, so a second one would be counted whatever it
    // is called.
    std::vector<host::UIButton*> blueButtons() const
    {
        std::vector<host::UIButton*> found;
        for (host::UIButton* button : findAll<host::UIButton>())
        {
            if (button->backgroundColor() == host::UIColor::rgb(58, 140, 225))
            {
                found.push_back(button);
            }
        }
        return found;
    }
};

TEST_F(GuestLogin, BothWaysInStoreTheGuestTellTheGameAndCloseTheContainer)
{
    // Both statuses count as success. The second round starts with guest100 already stored by the
    // first, so it also covers a device that has a guest.
    for (const char* status : {"VXYKZC_000", "VXYKDL_000"})
    {
        SCOPED_TRACE(status);
        // Without this the wait below would end at once on the first round's notification.
        notifications->received.clear();
        service.answerNext("/register/g",
                           guestReply(status, "guest100", std::string("SID-") + status));
        VXGuestRegisterUIView* view = openGuest();
        ASSERT_NE(view, nullptr);
        tapText("同意并登录");
        ASSERT_TRUE(waitForOverlay("登陆中"));
        ASSERT_TRUE(runUntil(
            [&] { return !notifications->named(vxsdk::kLoginResultNotification).empty(); }));
        const auto login = notifications->named(vxsdk::kLoginResultNotification).front();
        EXPECT_EQ(login.result->data["sid"].asString(), std::string("SID-") + status);
        EXPECT_EQ(login.result->msg, "欢迎");
        EXPECT_EQ(VXLoginInfo::getInstance()->sid(), std::string("SID-") + status);
        EXPECT_EQ(VXUserDefaultsTool::getGuestAccount(), "guest100");
        EXPECT_EQ(container(), nullptr);
        // a guest is no saved account and no last login
        EXPECT_TRUE(VXUserDefaultsTool::getSavedAccounts().empty());
        EXPECT_FALSE(VXUserDefaultsTool::getLastLoginInfo());
        frames(10);
    }
    const auto sent = service.requests("/register/g");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("password"), "");
    // Comparing whole bodies shows that the guest stored by the first login adds nothing to the
    // second request.
    EXPECT_EQ(sent[0].body, sent[1].body) << "the device's later guest logins send the same body";
}

TEST_F(GuestLogin, ADeviceWithAGuestAlsoOffersToMakeItAnAccount)
{
    VXGuestRegisterUIView* view = openGuest();
    ASSERT_NE(view, nullptr);
    std::vector<host::UIButton*> buttons = blueButtons();
    // With no guest stored there is one button of 0.832 of the width; with one stored there are
    // two of 0.372 each.
    ASSERT_EQ(buttons.size(), 1u);
    const double W = view->frame().size.width, H = view->frame().size.height;
    EXPECT_NEAR(buttons[0]->frame().size.width, 0.832 * W, 1e-3);
    EXPECT_NEAR(buttons[0]->frame().origin.y, 0.762 * H, 1e-3);

    VXUserDefaultsTool::updateGuestAccount("guest100");
    // A new view is made after the guest is stored. It is not added to the window, so its buttons
    // are collected by walking its own subviews.
    std::shared_ptr<VXGuestRegisterUIView> again = host::makeView<VXGuestRegisterUIView>();
    std::vector<std::string> titles;
    // Goes depth first in subview order, which fixes the order of the titles compared below. The
    // std::function type lets the lambda call itself.
    std::function<void(host::UIView*)> visit = [&](host::UIView* v) {
        if (auto* button = dynamic_cast<host::UIButton*>(v))
        {
            if (!button->currentTitle().empty())
            {
                titles.push_back(button->currentTitle());
                EXPECT_NEAR(button->frame().size.width, 0.372 * W, 1e-3);
            }
        }
        for (const auto& sub : v->subviews())
        {
            visit(sub.get());
        }
    };
    visit(again.get());
    EXPECT_EQ(titles, (std::vector<std::string>{"同意并登录", "转正式账号"}));
}

TEST_F(GuestLogin, FailuresAreShownAndNothingIsStored)
{
    Reply notJSON = Reply::withStatus("", "");
    notJSON.rawBody = std::string("not json");
    // The third reply has a success status but no sid. It is handled as a failure, with its
    // message shown just like that of a refusal.
    const struct
    {
        const char* what;
        Reply reply;
        const char* message;
    } cases[] = {
        {"a refusal", Reply::withStatus("VXYKZC_001", "设备已被封禁"), "设备已被封禁"},
        {"a body that is not JSON", notJSON, ""},
        {"a success without a session", guestReply("VXYKZC_000", "guest100", ""), "欢迎"},
    };
    VXGuestRegisterUIView* view = openGuest();
    ASSERT_NE(view, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        service.answerNext("/register/g", c.reply);
        tapText("同意并登录");
        // The busy text is an overlay too, so its end is awaited together with the message.
        ASSERT_TRUE(runUntil([&] { return showsOverlay(c.message) && !showsOverlay("登陆中"); }));
        ASSERT_TRUE(waitForNoOverlay());
        // The same view must still be there, which also lets the next case tap again without
        // reopening it.
        EXPECT_EQ(find<VXGuestRegisterUIView>(), view);
    }
    // With no reply at all the player gets an alert instead of an overlay, so this case is checked
    // apart from the table.
    service.answerNext("/register/g", Reply::dropped());
    tapText("同意并登录");
    ASSERT_TRUE(runUntil([] { return host::UIAlertView::topAlert() != nullptr; }));
    EXPECT_EQ(host::UIAlertView::topAlert()->message().value_or(""), "网络连接不可用,请稍后重试");
    // Still true after four attempts, so none of them stored a guest.
    EXPECT_TRUE(VXUserDefaultsTool::isGuestFirstLogin());
    EXPECT_TRUE(notifications->named(vxsdk::kLoginResultNotification).empty());
    EXPECT_EQ(VXLoginInfo::getInstance()->sid(), "");
}

TEST_F(GuestLogin, AGuestWithoutANameStillEntersAndTheOneKeptBeforeStays)
{
    VXUserDefaultsTool::updateGuestAccount("guest007");
    // A session is enough to enter, and the missing account must not overwrite guest007 with an
    // empty name.
    service.answerNext("/register/g", guestReply("VXYKDL_000", "", "SID-G"));
    ASSERT_NE(openGuest(), nullptr);
    tapText("同意并登录");
    ASSERT_TRUE(
        runUntil([&] { return !notifications->named(vxsdk::kLoginResultNotification).empty(); }));
    EXPECT_EQ(VXUserDefaultsTool::getGuestAccount(), "guest007");
}

TEST_F(GuestLogin, BackLeadsToANewLoginViewAndTheBindingToItsView)
{
    VXUserDefaultsTool::updateGuestAccount("guest100");
    VXGuestRegisterUIView* view = openGuest();
    ASSERT_NE(view, nullptr);
    // without a binding view registered the button stays where it is
    VXViewRegistry::unregisterView(VXViewRegistry::kGuestBind);
    tapText("转正式账号");
    frames(2);
    EXPECT_EQ(find<VXGuestRegisterUIView>(), view);
    std::shared_ptr<sdktest::FixtureForm> binding = host::makeView<sdktest::FixtureForm>();
    // The factory hands out the same instance, so the test can ask that very form for its window.
    // It captures a local by reference and has to be unregistered before the test ends.
    VXViewRegistry::registerView(VXViewRegistry::kGuestBind, [&] { return binding; });
    tapText("转正式账号");
    EXPECT_NE(binding->window(), nullptr);
    VXViewRegistry::unregisterView(VXViewRegistry::kGuestBind);
    binding->removeFromSuperview();
    container()->view()->addSubview(host::makeView<VXGuestRegisterUIView>());
    VXGuestRegisterUIView* again = find<VXGuestRegisterUIView>();
    ASSERT_NE(again, nullptr);
    // Back is reached by position, so this line depends on the scroll view adding it first.
    tapView(again->scrollView()->subviews().front().get());
    ASSERT_TRUE(runUntil([&] { return find<VXAccountLoginUIView>() != nullptr; }));
    EXPECT_EQ(find<VXGuestRegisterUIView>(), nullptr);
}

} // namespace
