// What the facade shows once the program has joined the views to it: the initialisation's
// overlay on the root view, the alert after three failed attempts, the automatic login's
// message, and the login container its entry presents and its close takes away.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXLoginViewController.h"

#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"

#include "host/ui/ProgressHUD.h"
#include "host/ui/UIAlertView.h"

using Reply = loopback::AccountService::Reply;

namespace {

class FacadeViews : public sdktest::SDKViewTest
{
protected:
    std::vector<std::string> rootOverlays() const
    {
        std::vector<std::string> labels;
        for (host::ProgressHUD* hud : host::ProgressHUD::HUDsForView(root->view()))
        {
            // A HUD can still be attached to the view after it was hidden; only those showing
            // count as visible to the player.
            if (hud->isShowing())
            {
                labels.push_back(hud->labelText());
            }
        }
        return labels;
    }
};

TEST_F(FacadeViews, TheInitialisationShowsItsOverlayOnTheRootView)
{
    vxsdk::getInstance()->initSDK();
    // Checked before any frame has run, so initSDK itself has to put the overlay up.
    EXPECT_EQ(rootOverlays(), std::vector<std::string>{"正在初始化"});
    ASSERT_TRUE(runUntil([] { return vxsdk::getInstance()->isInit(); }));
    EXPECT_TRUE(rootOverlays().empty()) << "hidden with the reply";
    ASSERT_TRUE(waitForNoOverlay());
}

TEST_F(FacadeViews, ThreeFailedAttemptsEndInTheAlert)
{
    // A standing reply: all three attempts arrive at this one service, as the count of three below
    // confirms.
    service.answer("/init", Reply::dropped());
    vxsdk::getInstance()->initSDK();
    ASSERT_TRUE(runUntil([] { return host::UIAlertView::topAlert() != nullptr; }));
    host::UIAlertView* alert = host::UIAlertView::topAlert();
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message().value_or(""), "网络连接不可用,请稍后重试");
    EXPECT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
    EXPECT_EQ(service.requests("/init").size(), 3u);
    EXPECT_TRUE(rootOverlays().empty());
    // Three transport failures end without a result notification, so a listener learns nothing
    // from this path.
    EXPECT_TRUE(notifications->named(vxsdk::kInitResultNotification).empty());
    alert->dismissWithClickedButtonIndex(0, true);
    // The alert leaves the top only after frames have run, so its absence is waited for.
    EXPECT_TRUE(runUntil([] { return host::UIAlertView::topAlert() == nullptr; }));
}

TEST_F(FacadeViews, AFailedAutomaticLoginShowsTheServicesMessageForASecond)
{
    ASSERT_TRUE(initialise());
    // isAutoLogin() needs a stored account; its name then appears in the overlay's text.
    VXUserDefaultsTool::updateLastLoginWithAccount("player01", "secret99");
    ASSERT_TRUE(vxsdk::getInstance()->isAutoLogin());
    service.answerNext("/login/v3/nlogin", Reply::withStatus("VXDL_001", "密码错误"));
    vxsdk::getInstance()->autoLogin();
    EXPECT_EQ(rootOverlays(), std::vector<std::string>{"自动登录中(player01)"});
    // The comparison takes the whole list, so the progress overlay has to be gone and not merely
    // covered by the message.
    ASSERT_TRUE(runUntil([&] { return rootOverlays() == std::vector<std::string>{"密码错误"}; }));
    // Longer than the one second the message stays, with 0.4 s to spare for it to go.
    seconds(1.4);
    EXPECT_TRUE(rootOverlays().empty());
}

TEST_F(FacadeViews, TheLoginEntryPresentsAContainerEachTime)
{
    ASSERT_TRUE(initialise());
    // The second round shows that closing leaves nothing behind that would keep the entry from
    // presenting again.
    for (int time = 1; time <= 2; ++time)
    {
        SCOPED_TRACE(time);
        VXAccountLoginUIView* view = openLogin();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(vxsdk::getInstance()->isDisplay());
        EXPECT_TRUE(logged("present VXLoginViewController style=5 animated=YES"));
        // taps outside the panel land on the clear container, not on the game below
        ASSERT_NE(container(), nullptr);
        // The point (4, 4) lies in the window's corner, outside the panel.
        EXPECT_EQ(window->hitTest(host::CGPointMake(4, 4)), container()->view());
        host::NSNotificationCenter::defaultCenter()->postNotificationName(
            VXFormView::kCloseLoginViewControllerNotification);
        // No frame has run since the notification, so the container has to go within the posting
        // itself.
        EXPECT_EQ(container(), nullptr) << "dismissed without animation, at once";
        EXPECT_FALSE(vxsdk::getInstance()->isDisplay());
        // Lets the dismissed container finish going before the next round opens another.
        frames(2);
    }
}

} // namespace
