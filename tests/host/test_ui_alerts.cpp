// Alerts and the progress overlay: the delegate's order, modality, stacking, threads, and the
// overlay's show, fade and removal on the driven clock.
#include <gtest/gtest.h>

#include <thread>

#include "host/support/UITestSupport.h"
#include "host/ui/ProgressHUD.h"
#include "host/ui/UIAlertView.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

using namespace host;

namespace {

// Turns each callback into a string that also carries the alert's state at that moment, so one
// vector comparison checks order and state together. A click notes whether the alert is still
// visible. A dismissal notes whether the alert is still the top one, so a plain "dismissed 1"
// shows it had already left the stack when the call came.
class RecordingDelegate : public UIAlertViewDelegate
{
public:
    void alertViewClickedButtonAtIndex(UIAlertView* alert, int index) override
    {
        calls.push_back("clicked " + std::to_string(index) +
                        (alert->isVisible() ? " visible" : " gone"));
    }
    void alertViewDidDismissWithButtonIndex(UIAlertView* alert, int index) override
    {
        calls.push_back("dismissed " + std::to_string(index) +
                        (UIAlertView::topAlert() == alert ? " top" : ""));
    }
    std::vector<std::string> calls;
};

class Alerts : public hosttest::UIKitTest
{
protected:
    // Looks a button up by its tag, which holds the button's index, and not by its place among the
    // subviews, where other kinds of views may stand between. Only direct subviews are searched.
    // The result is null when no button has the index.
    UIButton* buttonOf(UIAlertView* alert, int index)
    {
        for (const std::shared_ptr<UIView>& subview : alert->subviews())
        {
            if (UIButton* button = dynamic_cast<UIButton*>(subview.get()))
            {
                if (button->tag() == index)
                {
                    return button;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(Alerts, ClickedAtOnceThenDismissedAfterTheFade)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<UIAlertView> alert = UIAlertView::create(
        "提示", std::string("是否优化资源?"), delegate, std::string("确定"), {"取消"});
    EXPECT_EQ(alert->numberOfButtons(), 2);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "取消");
    alert->show();
    // Gives up the test's own reference. From here the alert lives only if show() made something
    // else hold it, and topAlert() is the way to reach it.
    alert.reset();
    ASSERT_NE(UIAlertView::topAlert(), nullptr) << "a shown alert keeps itself";
    frames(15);
    EXPECT_TRUE(logged("alert show \"提示\" \"是否优化资源?\" [\"确定\",\"取消\"]"));
    tapView(buttonOf(UIAlertView::topAlert(), 1));
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"clicked 1 visible"}));
    // The click is reported inside the tap, but the dismissal waits for the fade, so time has to
    // pass before the second entry is there.
    seconds(0.25);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"clicked 1 visible", "dismissed 1"}));
    EXPECT_EQ(UIAlertView::topAlert(), nullptr);
    EXPECT_TRUE(logged("alert dismiss \"提示\" button=1"));
}

TEST_F(Alerts, OnlyOtherButtonsCountFromZeroAndNilMessagesShowNothing)
{
    // With no cancel title the cancel index is -1 and the first other button takes index 0. With a
    // cancel title, as in the test above, the cancel button takes 0 and the others start at 1. The
    // delegate is empty too, so the tap below must close the alert without one.
    std::shared_ptr<UIAlertView> alert =
        UIAlertView::create("", std::nullopt, {}, std::nullopt, {"确定"});
    EXPECT_EQ(alert->cancelButtonIndex(), -1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
    alert->show();
    frames(15);
    tapView(buttonOf(alert.get(), 0));
    seconds(0.25);
    EXPECT_FALSE(alert->isVisible());
}

TEST_F(Alerts, AnAlertBlocksEverythingUnderItAndASecondStacksOnTop)
{
    int taps = 0;
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeSystem);
    button->setFrame(CGRectMake(0, 0, 100, 40));
    button->addTarget(
        {}, [&](UIControl*) { taps++; }, UIControlEventTouchUpInside);
    root->view()->addSubview(button);
    std::shared_ptr<UIAlertView> first =
        UIAlertView::create("first", std::string("one"), {}, std::string("确定"));
    std::shared_ptr<UIAlertView> second =
        UIAlertView::create("second", std::string("two\nlines"), {}, std::string("OK"));
    first->show();
    // Showing the second alert hides the first but keeps it shown underneath: once the second is
    // gone, the first is the top alert again and is no longer hidden.
    second->show();
    frames(15);
    // The button lies under both alerts, so this tap must leave the counter at 0. The same tap at
    // the end, with no alert left, raises it to 1.
    tapView(button.get());
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(UIAlertView::topAlert(), second.get());
    EXPECT_TRUE(first->isHidden());
    tapView(buttonOf(second.get(), 0));
    seconds(0.25);
    EXPECT_EQ(UIAlertView::topAlert(), first.get());
    EXPECT_FALSE(first->isHidden());
    // Without animation there is no fade to wait for, so one frame is enough here where the
    // animated dismissal above needed a quarter of a second.
    first->dismissWithClickedButtonIndex(0, false);
    frames(1);
    tapView(button.get());
    EXPECT_EQ(taps, 1);
}

TEST_F(Alerts, AnAlertShownFromAnotherThreadShowsOnTheMainQueue)
{
    std::thread worker([] {
        // The shared pointer is a temporary that dies with this statement on the worker, so the
        // queued show must keep the alert alive until the main thread runs it.
        UIAlertView::create("发现有新资源",
                            std::string("游戏将会退出\n请您重新打开游戏进行资源优化"), {},
                            std::string("确定"))
            ->show();
    });
    // Joining first makes sure show() has already run on the worker. The null top alert after it
    // therefore means the show was put off, not that the thread was slow.
    worker.join();
    EXPECT_EQ(UIAlertView::topAlert(), nullptr) << "nothing shown from the other thread";
    frames(1);
    ASSERT_NE(UIAlertView::topAlert(), nullptr);
    EXPECT_EQ(UIAlertView::topAlert()->title(), "发现有新资源");
}

TEST_F(Alerts, ADelegateThatWentHearsNothing)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<UIAlertView> alert = UIAlertView::create(
        "", std::string("网络连接不可用,请稍后重试"), delegate, std::string("确定"));
    alert->show();
    frames(15);
    EXPECT_EQ(alert->delegateClassName(), "RecordingDelegate");
    // The weak pointer expires as soon as the test drops its reference, which shows the alert does
    // not own its delegate. The tap must then still dismiss the alert, with nobody to tell.
    std::weak_ptr<RecordingDelegate> weak = delegate;
    delegate.reset();
    EXPECT_TRUE(weak.expired());
    tapView(buttonOf(alert.get(), 0));
    seconds(0.25);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(alert->delegateClassName(), "gone");
}

TEST_F(Alerts, OverlayCoversItsViewStacksAndRemovesItselfAfterTheDelay)
{
    std::shared_ptr<UIView> form = UIView::create(CGRectMake(50, 50, 300, 200));
    root->view()->addSubview(form);
    int taps = 0;
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeSystem);
    button->setFrame(CGRectMake(10, 10, 100, 40));
    button->addTarget(
        {}, [&](UIControl*) { taps++; }, UIControlEventTouchUpInside);
    form->addSubview(button);

    std::shared_ptr<ProgressHUD> request = ProgressHUD::showHUDAddedTo(form.get(), true);
    request->setLabelText("登陆中");
    // The label is set after showHUDAddedTo() has returned, yet the expected log line contains it,
    // so the check comes a frame later.
    frames(1);
    EXPECT_TRUE(logged("hud show UIView spinner \"登陆中\""));
    tapView(button.get());
    EXPECT_EQ(taps, 0) << "the overlay covers the form";

    // A second overlay on the same view does not replace the first. Both count until one is
    // removed, hence the 2 and later the 1 from HUDsForView().
    std::shared_ptr<ProgressHUD> message = ProgressHUD::showHUDAddedTo(form.get(), true);
    message->setMode(ProgressHUD::kModeText);
    message->setLabelText("请输入6至12位密码");
    message->setRemoveFromSuperViewOnHide(true);
    // The delay is one second. At 0.9 s nothing may be logged, at 0.9 + 0.15 = 1.05 s the hide has
    // begun, and at 1.05 + 0.35 = 1.4 s the fade is over and the overlay has left its view.
    message->hide(true, 1.0);
    EXPECT_EQ(ProgressHUD::HUDsForView(form.get()).size(), 2u);
    seconds(0.9);
    EXPECT_FALSE(logged("hud hide"));
    seconds(0.15);
    EXPECT_TRUE(logged("hud hide UIView text \"请输入6至12位密码\""));
    seconds(0.35);
    EXPECT_EQ(ProgressHUD::HUDsForView(form.get()).size(), 1u);

    // The result tells whether there was an overlay to hide: true for the remaining one, false for
    // the second call below.
    EXPECT_TRUE(ProgressHUD::hideHUDForView(form.get(), false));
    request->hide(true); // already hidden: nothing happens
    EXPECT_FALSE(ProgressHUD::hideHUDForView(form.get(), true));
    EXPECT_TRUE(ProgressHUD::visibleHUDs().empty());
    tapView(button.get());
    EXPECT_EQ(taps, 1);
}

TEST_F(Alerts, AnOverlayOnAViewOutsideAWindowShowsWhenTheViewDoes)
{
    // This view has no window yet, so its overlay exists but is not among the visible ones. Adding
    // the view to the root is all it takes to make the overlay count, with no second show.
    std::shared_ptr<UIView> next = UIView::create(CGRectMake(0, 0, 200, 100));
    std::shared_ptr<ProgressHUD> message = ProgressHUD::showHUDAddedTo(next.get(), true);
    message->setMode(ProgressHUD::kModeText);
    message->setLabelText("检测不到上次登录账号，无法认证");
    EXPECT_TRUE(ProgressHUD::visibleHUDs().empty());
    root->view()->addSubview(next);
    ASSERT_EQ(ProgressHUD::visibleHUDs().size(), 1u);
    EXPECT_EQ(ProgressHUD::visibleHUDs()[0]->labelText(), "检测不到上次登录账号，无法认证");
}

} // namespace
