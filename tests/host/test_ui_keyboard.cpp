// The first responder and the keyboard: the order the forms rely on, the notifications'
// rectangles (portrait below system version 8), input views, and typing that reaches the GL
// view when no field has the keyboard.
#include <gtest/gtest.h>

#include "host/device/UIDevice.h"
#include "host/device/UIScreen.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/support/UITestSupport.h"
#include "host/ui/EAGLView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UITextField.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

using namespace host;

namespace {

// Gives x,y,width,height as whole numbers, so rectangles can be compared as text inside the event
// list. Fractions are cut off: 158.5 would read as 158.
std::string rectOf(const Json::Value& value)
{
    return std::to_string(value["x"].asInt()) + "," + std::to_string(value["y"].asInt()) + "," +
           std::to_string(value["width"].asInt()) + "," + std::to_string(value["height"].asInt());
}

// Records the field's editing calls and the keyboard's notifications in one list.
class Recorder : public UITextFieldDelegate
{
public:
    Recorder()
    {
        for (const char* name :
             {UIKeyboardService::kWillShowNotification, UIKeyboardService::kDidShowNotification,
              UIKeyboardService::kWillHideNotification, UIKeyboardService::kDidHideNotification})
        {
            // One observer key, this, serves the four registrations, so a single removeObserver in
            // the destructor ends them together.
            NSNotificationCenter::defaultCenter()->addObserver(
                this, name, [this](const NSNotification& n) {
                    // Cuts the ten letters of "UIKeyboard" off the name, which leaves for example
                    // "WillShowNotification 0,158,568,162". A name shorter than ten characters
                    // would make substr throw.
                    events.push_back(n.name.substr(10) + " " +
                                     rectOf(n.userInfo[UIKeyboardService::kFrameEndKey]));
                    // Overwritten by each notification, so after a full show and hide it holds
                    // what came with DidHide.
                    last = n.userInfo;
                });
        }
    }
    // The callbacks hold a bare this; left registered, they would write into a destroyed recorder
    // at the next notification.
    ~Recorder() override { NSNotificationCenter::defaultCenter()->removeObserver(this); }
    void textFieldDidBeginEditing(UITextField* field) override
    {
        // The placeholder serves as the field's name in the list, so fields in one test need
        // different ones.
        events.push_back("begin " + field->placeholder());
    }
    void textFieldDidEndEditing(UITextField* field) override
    {
        events.push_back("end " + field->placeholder());
    }
    // Delegate calls and notifications share this list because their order relative to each other
    // is what the tests compare.
    std::vector<std::string> events;
    Json::Value last;
};

// Fields made by field() share one recorder as their delegate, so moving from one field to another
// leaves a single ordered record.
class Keyboard : public hosttest::UIKitTest
{
protected:
    std::shared_ptr<UITextField> field(const std::string& placeholder, double y)
    {
        std::shared_ptr<UITextField> f = UITextField::create(CGRectMake(20, y, 200, 30));
        f->setPlaceholder(placeholder);
        f->setDelegate(recorder);
        root->view()->addSubview(f);
        return f;
    }
    // Created together with the fixture, so it is listening before the test body taps a field, and
    // it stays alive until the fixture goes.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(Keyboard, EditingComesBeforeTheNotificationsAndEveryFieldPostsThemAgain)
{
    std::shared_ptr<UITextField> account = field("account", 20);
    std::shared_ptr<UITextField> password = field("password", 60);
    tapView(account.get());
    // The animation takes 0.25 seconds, so 0.3 lets the Did notification arrive before the next
    // step. A shorter wait would change the recorded order.
    seconds(0.3);
    tapView(password.get());
    seconds(0.3);
    password->resignFirstResponder();
    seconds(0.3);
    // The keyboard is 162 high on a screen of 320, so it ends at y 158 when shown and at 320, just
    // below the screen, when hidden. Moving from account to password posts the show pair again
    // with no hide in between.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"begin account", "WillShowNotification 0,158,568,162",
                                        "DidShowNotification 0,158,568,162", "end account",
                                        "begin password", "WillShowNotification 0,158,568,162",
                                        "DidShowNotification 0,158,568,162", "end password",
                                        "WillHideNotification 0,320,568,162",
                                        "DidHideNotification 0,320,568,162"}));
    EXPECT_DOUBLE_EQ(recorder->last[UIKeyboardService::kDurationKey].asDouble(), 0.25);
    EXPECT_TRUE(logged("keyboard show system frame={0,158,568,162}"));
    EXPECT_TRUE(logged("keyboard hide"));
    EXPECT_TRUE(logged("first-responder UITextField \"account\""));
}

TEST_F(Keyboard, AnInputViewShowsInPlaceOfTheSystemKeyboardAtItsOwnHeight)
{
    std::shared_ptr<UITextField> phone = field("phone", 20);
    std::shared_ptr<UIView> pad = UIView::create(CGRectMake(0, 0, 568, 200));
    phone->setInputView(pad);
    tapView(phone.get());
    seconds(0.3);
    EXPECT_EQ(UIKeyboardService::shared()->kind(), "custom");
    EXPECT_EQ(pad->window(), UIApplication::sharedApplication()->keyboardWindow());
    // The pad was made at y 0 and is moved to the bottom at its own height: 320 - 200 = 120.
    EXPECT_EQ(pad->frame(), CGRectMake(0, 120, 568, 200));
    // the pad's keys take touches without ending editing
    tap(100, 200);
    EXPECT_TRUE(phone->isFirstResponder());
}

TEST_F(Keyboard, AFieldLeavingTheWindowResignsAndTheKeyboardHides)
{
    std::shared_ptr<UITextField> name = field("name", 20);
    tapView(name.get());
    name->removeFromSuperview();
    EXPECT_FALSE(name->isFirstResponder());
    EXPECT_FALSE(UIKeyboardService::shared()->isVisible());
    // No time is driven between the tap and the removal, so DidShow has not been posted. The list
    // reads begin, WillShow, end, WillHide, which puts the end of editing at index 2. Adding a
    // wait above would shift these indexes.
    EXPECT_EQ(recorder->events[2], "end name");
    EXPECT_EQ(recorder->events[3], "WillHideNotification 0,320,568,162");
}

TEST_F(Keyboard, BelowVersionEightTheRectanglesArePortraitAndTheBarIsZeroWhileHidden)
{
    // Set before the rectangles are asked for, because their orientation follows the system
    // version.
    UIDevice::currentDevice()->setSystemVersion("7.1");
    UIApplication* app = UIApplication::sharedApplication();
    app->setStatusBarHidden(true);
    EXPECT_EQ(app->statusBarFrame(), CGRectZero);
    app->setStatusBarHidden(false);
    // In portrait axes the bar of a landscape interface stands upright, so its thickness of 20 is
    // the width, not the height.
    EXPECT_DOUBLE_EQ(app->statusBarFrame().size.width, 20);
    EXPECT_EQ(UIScreen::mainScreen()->bounds(), CGRectMake(0, 0, 320, 568));
    std::shared_ptr<UITextField> code = field("code", 20);
    tapView(code.get());
    // the forms read the keyboard's height from the width of the portrait rectangle
    EXPECT_EQ(recorder->events[1], "WillShowNotification 0,0,162,568");
    // Asking for the bounds again gives landscape axes, so the answer follows the version in force
    // at the time of the call and is not fixed at start.
    UIDevice::currentDevice()->setSystemVersion("9.0");
    EXPECT_EQ(UIScreen::mainScreen()->bounds(), CGRectMake(0, 0, 568, 320));
}

// Writes what the GL view passes on into one list of short texts. Coordinates are cut to whole
// numbers, so exact matches need positions that land on whole pixels.
class RecordingBridge : public EAGLViewBridge
{
public:
    void touchBegan(int id, float x, float y) override
    {
        log.push_back("began " + std::to_string((int)x) + "," + std::to_string((int)y));
    }
    void touchMoved(int, float, float) override { log.push_back("moved"); }
    void touchEnded(int, float, float) override { log.push_back("ended"); }
    void touchCancelled(int, float, float) override { log.push_back("cancelled"); }
    void insertText(const std::string& text) override { log.push_back("text " + text); }
    void deleteBackward() override { log.push_back("backspace"); }
    // Whatever is not kKeyBack is logged as "menu".
    void keyPressed(Key key) override { log.push_back(key == kKeyBack ? "back" : "menu"); }
    void keyboardWillShow(const CGRect& end, double) override
    {
        log.push_back("will-show " + std::to_string((int)end.size.height));
    }
    std::vector<std::string> log;
};

TEST_F(Keyboard, TheGLViewGetsTouchesOnItselfAndTypingNoFieldTakes)
{
    std::shared_ptr<EAGLView> gl = EAGLView::create(window->bounds());
    auto bridge = std::make_shared<RecordingBridge>();
    gl->setBridge(bridge);
    std::shared_ptr<UIViewController> game = UIViewController::create();
    game->setView(gl);
    window->setRootViewController(game);
    std::shared_ptr<UITextField> chat = UITextField::create(CGRectMake(0, 0, 100, 30));
    // As a child of the GL view the field covers its top left 100 x 30 points, so the tap at
    // 300,200 misses it and lands on the GL view itself.
    gl->addSubview(chat);

    tap(300, 200);
    // No field has the keyboard yet, so text, backspace and the back key go to the GL view's
    // bridge.
    UIKeyboardService::shared()->insertText("hi");
    UIKeyboardService::shared()->deleteBackward();
    UIKeyboardService::shared()->sendKey(EAGLViewBridge::kKeyBack);
    // The log holds no second "began" for this tap: the field takes the touch, and the bridge
    // hears just that the keyboard will show.
    tapView(chat.get());
    UIKeyboardService::shared()->insertText("x");
    // touches in frame pixels (scale 2); the keyboard's notifications reach the engine too
    EXPECT_EQ(bridge->log, (std::vector<std::string>{"began 600,400", "ended", "text hi",
                                                     "backspace", "back", "will-show 162"}));
    // The typed x went to the field, and its absence from the bridge's log shows that text is
    // delivered to one place, not both.
    EXPECT_EQ(chat->text(), "x");
    // the engine's own text field asking for the keyboard makes the GL view first responder
    chat->resignFirstResponder();
    // The field gave the keyboard up the line before, so its being visible again comes from the GL
    // view taking first responder.
    EXPECT_TRUE(gl->becomeFirstResponder());
    EXPECT_TRUE(UIKeyboardService::shared()->isVisible());
}

} // namespace
