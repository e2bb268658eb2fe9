// Real-name verification as the login view opens it: asked for from the link (type "1") and
// after a login the service held back (type "2"), against the loopback account service.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXVerifyUIView.h"

#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "host/ui/UIAlertView.h"
#include "host/ui/UILabel.h"

using Reply = loopback::AccountService::Reply;

namespace {

// Each test starts with an initialised SDK and player01 as both a saved account and the last
// login, which gives the login view an account to verify.
class RealName : public sdktest::SDKViewTest
{
protected:
    void SetUp() override
    {
        SDKViewTest::SetUp();
        ASSERT_TRUE(initialise());
        VXUserDefaultsTool::saveDataWithAccount("player01", "secret99");
        VXUserDefaultsTool::updateLastLoginWithAccount("player01", "secret99");
    }

    // The verification the player asks for from the login view.
    VXVerifyUIView* openAsked()
    {
        if (!openLogin())
        {
            return nullptr;
        }
        tapText("实名认证");
        // Waits until the verification is there and the login view has gone, so a later search for
        // a login view can only find a new one. On a timeout the result may be null, which the
        // tests assert against.
        runUntil([&] { return find<VXVerifyUIView>() && !find<VXAccountLoginUIView>(); });
        return find<VXVerifyUIView>();
    }

    // Sets the texts directly, replacing whatever an earlier case left in the fields.
    void fill(VXVerifyUIView* view, const std::string& name, const std::string& card)
    {
        view->txtRealName()->setText(name);
        view->txtCardNum()->setText(card);
    }
};

TEST_F(RealName, AskedForItLeadsBackToANewLoginViewWithTheServicesMessage)
{
    VXVerifyUIView* view = openAsked();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->type(), "1");
    EXPECT_EQ(view->uaccount(), "player01");
    EXPECT_FALSE(view->goBackView()->isHidden());
    EXPECT_EQ(view->verifyAccount()->text(), "当前认证账号：player01");

    // The reply is queued before the form is sent, and it is used for one request only.
    service.answerNext("/realname/save", Reply::withStatus("0", "实名认证成功"));
    // a person's name in any script, typed as the default keyboard types it
    typeInto(view->txtRealName(), "李 四·Ann");
    EXPECT_EQ(view->txtRealName()->text(), "李 四·Ann") << "every character is accepted";
    typeInto(view->txtCardNum(), "110105194912310029");
    pressReturn();
    tapText("提 交");
    ASSERT_TRUE(waitForOverlay("实名认证成功"));
    // The old login view went away when the verification opened, so this one was made after the
    // success and carries the message.
    VXAccountLoginUIView* login = find<VXAccountLoginUIView>();
    ASSERT_NE(login, nullptr) << "a new login view with the message on it";
    EXPECT_EQ(login->txtUserName()->text(), "player01");
    EXPECT_EQ(find<VXVerifyUIView>(), nullptr);
    // Verification the player asked for is not a login, so no login result goes out and the login
    // container stays open.
    EXPECT_TRUE(notifications->named(vxsdk::kLoginResultNotification).empty())
        << "the game hears nothing";
    EXPECT_NE(container(), nullptr);
}

TEST_F(RealName, BackLeadsToANewLoginView)
{
    VXVerifyUIView* view = openAsked();
    ASSERT_NE(view, nullptr);
    tapView(view->goBackView());
    ASSERT_TRUE(runUntil(
        [&] { return find<VXAccountLoginUIView>() != nullptr && !find<VXVerifyUIView>(); }));
}

// The name is checked before the card number, so the row with both missing gets the name's
// message. Blanks count as nothing in either field, and sixteen or seventeen characters fail
// although they lie between the two accepted lengths.
TEST_F(RealName, TheCheckWantsANameAndACardNumberOfFifteenOrEighteen)
{
    VXVerifyUIView* view = openAsked();
    ASSERT_NE(view, nullptr);
    const struct
    {
        const char* name;
        const char* card;
        const char* message;
    } cases[] = {
        {"", "110105194912310029", "请输入真实姓名"},
        {"   ", "", "请输入真实姓名"},
        {"张三", "", "请输入15位或18位身份证号"},
        {"张三", "                  ", "请输入15位或18位身份证号"},
        {"张三", "1101051949123100", "请输入15位或18位身份证号"},
        {"张三", "11010519491231002", "请输入15位或18位身份证号"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + "/" + c.card);
        fill(view, c.name, c.card);
        tapText("提 交");
        EXPECT_TRUE(showsOverlay(c.message));
        ASSERT_TRUE(waitForNoOverlay());
    }
    EXPECT_TRUE(service.requests("/realname/save").empty());
    // fifteen or eighteen characters pass whatever they are
    service.answer("/realname/save", Reply::withStatus("VXSMZ_002", "身份证号码不正确"));
    for (const char* card : {"abc-def ghi,jkl", "x1x2x3x4x5x6x7x8x9"})
    {
        fill(view, "张三", card);
        tapText("提 交");
        ASSERT_TRUE(waitForOverlay("身份证号码不正确"));
        ASSERT_TRUE(waitForNoOverlay());
        EXPECT_EQ(view->txtCardNum()->text(), card) << "a refusal keeps the input";
    }
    // One request for each of the two cards; the six rows before them sent none.
    EXPECT_EQ(service.requests("/realname/save").size(), 2u);
}

TEST_F(RealName, OnlyTheTextZeroIsASuccess)
{
    VXVerifyUIView* view = openAsked();
    ASSERT_NE(view, nullptr);
    Reply number = Reply::withStatus("", "数字状态");
    // The body is written by hand to make the status a bare 0 instead of the text "0". The form
    // treats it as a refusal: it shows the message and stays open.
    number.rawBody = std::string("{\"status\":0,\"msg\":\"数字状态\"}");
    service.answerNext("/realname/save", number);
    fill(view, "张三", "110105194912310029");
    tapText("提 交");
    ASSERT_TRUE(waitForOverlay("数字状态"));
    EXPECT_EQ(find<VXVerifyUIView>(), view);

    ASSERT_TRUE(waitForNoOverlay());
    // With no reply at all the player gets an alert instead of an overlay message, and the name
    // typed earlier is still in the field.
    service.answerNext("/realname/save", Reply::dropped());
    tapText("提 交");
    ASSERT_TRUE(runUntil([] { return host::UIAlertView::topAlert() != nullptr; }));
    // The alert's message is optional; falling back to an empty string makes a missing one fail
    // the comparison instead of throwing.
    EXPECT_EQ(host::UIAlertView::topAlert()->message().value_or(""), "网络连接不可用,请稍后重试");
    EXPECT_EQ(view->txtRealName()->text(), "张三");
}

} // namespace
