// The SDK's number pad as a field's input view: its size by device and system version, its
// keys, and typing digits into a form through the keyboard it replaces.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXNumberPadKeyboard.h"
#include "sdk/views/VXUITextField.h"

#include "host/device/UIScreen.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UIKeyboardService.h"

namespace {

// Tests the number pad as a view of its own and then as the input view of a field. Keys are found
// by tag: 1 to 9 are the digits, 10 finishes, 11 is zero and 12 deletes, and a press becomes one
// of three delegate calls. The log collects those calls when the keys are pressed directly; in the
// last test real taps pass through the keyboard to a form, which applies its own limit on length.
class NumberPad : public sdktest::SDKViewTest
{};

// What a pad reports, in order.
class KeyLog : public VXNumberPadKeyboardDelegate
{
public:
    // Each call adds one character, so a whole sequence can be compared as a single string.
    void numberKeyboardInput(int digit) override { keys += std::to_string(digit); }
    void numberKeyboardBackspace() override { keys += "<"; }
    void finishInput() override { keys += "."; }
    std::string keys;
};

TEST_F(NumberPad, ThePadSizesItselfByDeviceAndSystemVersion)
{
    const struct
    {
        const char* device;
        const char* version;
        double width, height;
    } cases[] = {
        {"phone5", "9.0", 568, 162},
        {"phone5", "7.1", 568, 162},
        {"pad", "9.0", 1024, 352},
        {"pad", "7.1", 1024, 352},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.device) + " " + c.version);
        useDevice(c.device, c.version);
        // The width of 300 is not kept: the pad takes the screen's width and a height of its own
        // for the device class.
        std::shared_ptr<VXNumberPadKeyboard> pad =
            VXNumberPadKeyboard::create(host::CGRectMake(0, 0, 300, 162));
        EXPECT_EQ(pad->KeyBoardWidth(), c.width);
        EXPECT_EQ(pad->KeyBoardHeight(), c.height);
        EXPECT_EQ(pad->bounds().size.width, c.width);
        EXPECT_EQ(pad->bounds().size.height, c.height);
        std::shared_ptr<host::UIView> five = pad->viewWithTag(5);
        ASSERT_NE(five, nullptr);
        // Key 5 is the middle of the second row in a grid of three columns and four rows. On the
        // phone it starts at 568 / 3 = 189.33 and 162 / 4 = 40.5.
        EXPECT_NEAR(five->frame().origin.x, c.width / 3, 1e-3);
        EXPECT_NEAR(five->frame().origin.y, c.height / 4, 1e-3);
        EXPECT_NEAR(five->frame().size.width, c.width / 3, 1e-3);
    }
}

TEST_F(NumberPad, KeysReportToTheDelegateAndNothingWithoutOne)
{
    std::shared_ptr<VXNumberPadKeyboard> pad = VXNumberPadKeyboard::create(host::CGRectZero);
    auto log = std::make_shared<KeyLog>();
    // This round has no delegate, and its presses must not be kept for later: the log below holds
    // the second round alone.
    for (int tag = 1; tag <= 12; ++tag)
    {
        pad->clickKeyButton(dynamic_cast<host::UIButton*>(pad->viewWithTag(tag).get()));
    }
    pad->setDelegate(log);
    for (int tag = 1; tag <= 12; ++tag)
    {
        pad->clickKeyButton(dynamic_cast<host::UIButton*>(pad->viewWithTag(tag).get()));
    }
    EXPECT_EQ(log->keys, "123456789.0<") << "0 for the key tagged 11";
    // the faces: "完成", the digits, the backspace arrow; function keys in the darker grey
    EXPECT_EQ(pad->viewWithTag(10)->subviews().back()->displayText(), "完成");
    EXPECT_EQ(pad->viewWithTag(11)->subviews().back()->displayText(), "0");
    EXPECT_EQ(pad->viewWithTag(12)->subviews().back()->imageNames(),
              std::vector<std::string>{"vxsdk.bundle/arrowInKeyboard.png"});
    EXPECT_EQ(pad->viewWithTag(12)->backgroundColor(), host::UIColor::rgb(186, 189, 194));
    EXPECT_EQ(pad->viewWithTag(3)->backgroundColor(), host::UIColor::rgb(252, 252, 252));
    // Gives up the test's own pointer to the delegate. The press after it must still go through
    // without trouble.
    log.reset();
    pad->clickKeyButton(dynamic_cast<host::UIButton*>(pad->viewWithTag(1).get()));
}

TEST_F(NumberPad, TappedKeysTypeDigitsIntoTheFormsField)
{
    std::shared_ptr<sdktest::FixtureForm> form = host::makeView<sdktest::FixtureForm>();
    root->view()->addSubview(form);
    form->useNumberPad();
    tapView(form->field());
    seconds(0.4);
    host::UIKeyboardService* keyboard = host::UIKeyboardService::shared();
    ASSERT_TRUE(keyboard->isVisible());
    EXPECT_EQ(keyboard->kind(), "custom");
    auto* pad = dynamic_cast<VXNumberPadKeyboard*>(keyboard->keyboardView());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(keyboard->frame().size.height, 162);
    // 1, 3, 0 and 9 give 1309, the backspace leaves 130, and 8, 7 and 6 fill it to 130876. The
    // last 5 would be a seventh digit and is refused.
    for (int tag : {1, 3, 11, 9, 12, 8, 7, 6, 5})
    {
        tapView(pad->viewWithTag(tag).get());
    }
    EXPECT_EQ(form->field()->text(), "130876") << "the form keeps to its six digits";
    tapView(pad->viewWithTag(VXNumberPadKeyboard::kFinishTag).get());
    EXPECT_FALSE(form->field()->isFirstResponder());
    seconds(0.4);
    EXPECT_FALSE(keyboard->isVisible());
}

} // namespace
