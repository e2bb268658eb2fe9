// View controllers as the shell, the updater and the SDK use them: lazy loading, appearance
// calls for a presented or merely inserted view, the presentation styles, dismissal, and the
// root swap to a portrait-only controller and back.
#include <gtest/gtest.h>

#include "host/device/UIScreen.h"
#include "host/support/UITestSupport.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

using namespace host;

namespace {

// One list for all recording controllers, so the order of calls between two controllers can be
// checked as well as the order within one. It outlives a test, which is why the fixture clears it.
std::vector<std::string> g_calls;

// Writes each life-cycle call into the shared list as the controller's name and the event, such as
// "pay load". The orientation mask is fixed at construction, and the tests use it to steer which
// way the interface may turn.
class Recording : public UIViewController
{
public:
    explicit Recording(const std::string& name = "c",
                       UIInterfaceOrientationMask mask = UIInterfaceOrientationMaskLandscape)
        : m_name(name)
        , m_mask(mask)
    {}
    void viewDidLoad() override { g_calls.push_back(m_name + " load"); }
    void viewWillAppear(bool) override { g_calls.push_back(m_name + " will-appear"); }
    void viewDidAppear(bool) override { g_calls.push_back(m_name + " did-appear"); }
    void viewWillDisappear(bool) override { g_calls.push_back(m_name + " will-disappear"); }
    void viewDidDisappear(bool) override { g_calls.push_back(m_name + " did-disappear"); }
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return m_mask; }

private:
    std::string m_name;
    UIInterfaceOrientationMask m_mask;
};

// Allocates and initializes in two separate steps. The view is not loaded by this: the "load"
// entry appears when something first asks for the view.
std::shared_ptr<Recording>
make(const std::string& name, UIInterfaceOrientationMask mask = UIInterfaceOrientationMaskLandscape)
{
    std::shared_ptr<Recording> controller = alloc<Recording>(name, mask);
    controller->init();
    return controller;
}

class Controllers : public hosttest::UIKitTest
{
protected:
    void SetUp() override
    {
        hosttest::UIKitTest::SetUp();
        game = make("root");
        window->setRootViewController(game);
        // The root's did-appear comes a turn after the assignment. Driving a frame before clearing
        // the list keeps that late entry out of the test that follows.
        frames(1);
        g_calls.clear();
    }
    std::shared_ptr<Recording> game;
};

TEST_F(Controllers, TheViewLoadsOnFirstAccessFromAnInterfaceFile)
{
    // The registered function stands in for an interface file: it runs when the view is first
    // needed and its frame is kept, so the view is 1136 wide. A controller without such a name
    // gets a view of the screen's size, as the end of the test checks.
    UINib::registerNib("SplashViewController",
                       [] { return UIView::create(CGRectMake(0, 0, 1136, 640)); });
    std::shared_ptr<Recording> splash = alloc<Recording>("splash");
    splash->initWithNibName("SplashViewController", nullptr);
    EXPECT_FALSE(splash->isViewLoaded());
    EXPECT_DOUBLE_EQ(splash->view()->frame().size.width, 1136);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"splash load"}));
    // The registration is not tied to this test's objects, so it is taken back for the tests that
    // run later.
    UINib::unregisterNib("SplashViewController");
    std::shared_ptr<Recording> plain = make("plain");
    EXPECT_EQ(plain->view()->frame(), UIScreen::mainScreen()->bounds());
}

TEST_F(Controllers, AnInsertedViewGetsTheAppearanceCallsAfterItWasDrawn)
{
    std::shared_ptr<Recording> splash = make("splash");
    // The view is loaded by viewShared() and told it will appear within the insertion, while
    // did-appear needs a frame. Removal needs none: did-disappear is in the list as soon as
    // removeFromSuperview() returns.
    game->view()->insertSubviewAtIndex(splash->viewShared(), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"splash load", "splash will-appear"}));
    frames(1);
    EXPECT_EQ(g_calls.back(), "splash did-appear");
    splash->view()->removeFromSuperview();
    EXPECT_EQ(g_calls.back(), "splash did-disappear");
}

TEST_F(Controllers, FullScreenPresentationTakesThePresentersViewAwayAndBack)
{
    std::shared_ptr<Recording> pay = make("pay");
    game->presentViewController(pay, true);
    EXPECT_TRUE(logged("present Recording style=0 animated=YES"));
    EXPECT_TRUE(pay->isTransitioning());
    // The pay view is told it will appear before the root is told anything, and its did-appear
    // comes last, once the animation is over. By then the root's view has left the window.
    seconds(0.4);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"pay load", "pay will-appear", "root will-disappear",
                                        "root did-disappear", "pay did-appear"}));
    EXPECT_EQ(game->view()->window(), nullptr);
    EXPECT_EQ(pay->view()->frame(), window->bounds());
    g_calls.clear();
    // a dismissal without animation is over when the call returns
    bool completed = false;
    // The presented controller is asked to dismiss itself, and its presenter is the one whose
    // presentedViewController becomes null.
    pay->dismissViewControllerAnimated(false, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(game->presentedViewController(), nullptr);
    EXPECT_EQ(pay->view()->window(), nullptr);
    EXPECT_EQ(game->view()->window(), window);
    // The views are already swapped back, but the root's did-appear comes a turn later, so the
    // full order can be compared only after a frame.
    frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root will-appear", "pay will-disappear",
                                                 "pay did-disappear", "root did-appear"}));
}

TEST_F(Controllers, OverFullScreenAndCurrentContextLeaveThePresenterAlone)
{
    std::shared_ptr<Recording> login = make("login");
    login->setModalPresentationStyle(UIModalPresentationOverFullScreen);
    game->presentViewController(login, true);
    seconds(0.4);
    EXPECT_EQ(game->view()->window(), window);
    EXPECT_EQ(window->topViewController(), login.get());
    // taps outside the login panel land on its clear view, never on the game
    EXPECT_EQ(window->hitTest(CGPointMake(5, 5)), login->view());
    // Ends the first presentation at once, so that the root is free to present the next
    // controller.
    login->dismissViewControllerAnimated(false);

    // Here the style is set on the presenter, while the case above sets it on the presented
    // controller. In both the root's view must stay in the window.
    game->setModalPresentationStyle(UIModalPresentationCurrentContext);
    std::shared_ptr<Recording> older = make("older");
    game->presentViewController(older, true);
    seconds(0.4);
    EXPECT_EQ(game->view()->window(), window);
    // The list was not cleared between the two presentations, so this covers both: the root may
    // have received no appearance call at all.
    for (const std::string& call : g_calls)
    {
        EXPECT_EQ(call.find("root"), std::string::npos) << call;
    }
}

TEST_F(Controllers, ARootSwapToAPortraitControllerTurnsTheInterfaceAndBack)
{
    std::shared_ptr<Recording> host = make("unionpay", UIInterfaceOrientationMaskPortrait);
    // Takes an owning reference from the window's plain pointer, so the old root can be put back
    // later. It is the same controller as the fixture's game, whose frame is checked at the end.
    std::shared_ptr<UIViewController> keep =
        window->rootViewController()->retained<UIViewController>();
    window->setRootViewController(host);
    // the new root's view loaded inside the assignment; its did-appear comes a turn later
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root will-disappear", "root did-disappear",
                                                 "unionpay load", "unionpay will-appear"}));
    EXPECT_TRUE(logged("root Recording orientation=portrait"));
    EXPECT_TRUE(UIScreen::mainScreen()->isInterfacePortrait());
    EXPECT_EQ(UIScreen::mainScreen()->bounds(), CGRectMake(0, 0, 320, 568));
    EXPECT_EQ(host->view()->frame(), CGRectMake(0, 0, 320, 568));
    frames(1);
    EXPECT_EQ(g_calls.back(), "unionpay did-appear");
    // a portrait point lies turned on the landscape frame
    CGPoint point = UIApplication::sharedApplication()->pointForPixel(1136, 0);
    EXPECT_DOUBLE_EQ(point.x, 320);
    EXPECT_DOUBLE_EQ(point.y, 568);

    g_calls.clear();
    // The landscape-only root turns the interface back within the assignment. Its view gets the
    // landscape frame again before any frame is driven.
    window->setRootViewController(keep);
    EXPECT_FALSE(UIScreen::mainScreen()->isInterfacePortrait());
    EXPECT_EQ(game->view()->frame(), CGRectMake(0, 0, 568, 320));
    frames(1);
    EXPECT_EQ(g_calls.back(), "root did-appear");
}

TEST_F(Controllers, RotationFollowsOnlyWhatTheTopControllerSupports)
{
    // The top controller's mask allows landscape only. A turn of the device to portrait is
    // therefore ignored, while a turn to the left landscape is followed.
    UIApplication::sharedApplication()->deviceRotated(UIInterfaceOrientationPortrait);
    EXPECT_FALSE(UIScreen::mainScreen()->isInterfacePortrait())
        << "landscape-only controllers stay";
    UIApplication::sharedApplication()->deviceRotated(UIInterfaceOrientationLandscapeLeft);
    EXPECT_EQ(UIApplication::sharedApplication()->interfaceOrientation(),
              UIInterfaceOrientationLandscapeLeft);
}

} // namespace
