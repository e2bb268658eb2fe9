// The widgets of the SDK's forms: the text field that keeps clear of its edges, the button
// that carries its object, the grouped radio buttons (tapped through the host's views) and
// what the class keeps of them.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXRadioButton.h"
#include "sdk/views/VXUIButton.h"
#include "sdk/views/VXUITextField.h"

#include "host/ui/UIButton.h"
#include "host/ui/UITextField.h"

namespace {

// Drives the form widgets directly and through simulated taps, and reads back their state, their
// geometry and what an observer heard. The text field is measured beside a plain UITextField with
// the same side views, so the checks see just the difference the subclass adds. Radio buttons find
// each other through the group name they were made with, and a group's observer is registered on
// the class by that same name. That registry is shared between tests, so each test uses group
// names of its own and counts entries from a starting value.
class FormWidgets : public sdktest::SDKViewTest
{};

// A group's observer that writes down what it hears.
class Chooser : public host::NSObject, public VXRadioButtonDelegate
{
public:
    // Writes the tap down as group and index, such as "amounts:1", then looks at the group while
    // the caller is still inside its notification. After tapView returns the others are already
    // off, so the order of events can be seen only from in here.
    void radioButtonSelectedAtIndex(uint32_t index, const std::string& groupId) override
    {
        heard.push_back(groupId + ":" + std::to_string(index));
        // the observer hears before the others go off
        othersStillOn = 0;
        for (const auto& button : buttons)
        {
            // The bool adds 0 or 1. With button 0 on and button 1 just tapped, the sum over the
            // three buttons is 1.
            othersStillOn += button->isOn() && button->index() != index;
        }
    }
    std::vector<std::string> heard;
    // Filled only by a test that wants the count; while it is empty othersStillOn stays 0.
    std::vector<std::shared_ptr<VXRadioButton>> buttons;
    int othersStillOn = 0;
};

// The caller must keep the returned pointer: the class holds no owning reference, so a dropped
// result is destroyed at once.
std::shared_ptr<VXRadioButton> radio(const std::string& group, uint32_t index, bool checked = false,
                                     host::CGSize size = host::CGSizeMake(60, 30))
{
    return VXRadioButton::create(group, index, "", "", false,
                                 host::NSAttributedString("¥" + std::to_string(index)), size,
                                 checked, true);
}

TEST_F(FormWidgets, TheFieldMovesItsIconsAndTextClearOfItsEdges)
{
    for (const char* profile : {"phone5", "pad"})
    {
        SCOPED_TRACE(profile);
        useDevice(profile);
        // The icons move inwards by 15 points on the pad and 10 on the phone; the text starts 10
        // or 5 points after the left icon.
        const double side = std::string(profile) == "pad" ? 15 : 10;
        const double text = std::string(profile) == "pad" ? 10 : 5;
        const host::CGRect bounds = host::CGRectMake(0, 0, 300, 44);
        std::shared_ptr<VXUITextField> sdk = VXUITextField::create(bounds);
        std::shared_ptr<host::UITextField> plain = host::UITextField::create(bounds);
        // The cast gives both pointers the one element type a braced list needs.
        for (auto* field : {static_cast<host::UITextField*>(sdk.get()), plain.get()})
        {
            field->setLeftView(host::UIView::create(host::CGRectMake(0, 0, 18, 18)));
            field->setRightView(host::UIView::create(host::CGRectMake(0, 0, 20, 12)));
            field->setLeftViewMode(host::UITextFieldViewModeAlways);
            field->setRightViewMode(host::UITextFieldViewModeAlways);
        }
        // Returns how far a lies to the right of b, after checking that nothing else changed. The
        // left view answers with a positive shift and the right view with a negative one, so both
        // move inwards.
        const auto shift = [](const host::CGRect& a, const host::CGRect& b) {
            EXPECT_EQ(a.size.width, b.size.width) << "the width stays";
            EXPECT_EQ(a.origin.y, b.origin.y);
            return a.origin.x - b.origin.x;
        };
        EXPECT_EQ(shift(sdk->leftViewRectForBounds(bounds), plain->leftViewRectForBounds(bounds)),
                  side);
        EXPECT_EQ(shift(sdk->rightViewRectForBounds(bounds), plain->rightViewRectForBounds(bounds)),
                  -side);
        // the text starts that far after the left view, wherever the view has gone
        const host::CGRect icon = sdk->leftViewRectForBounds(bounds);
        // On the phone the text begins 18 + 5 = 23 points after the icon's left edge. The editing
        // rectangle must give the same start, or the text would jump when editing begins.
        EXPECT_EQ(sdk->textRectForBounds(bounds).origin.x, icon.origin.x + icon.size.width + text);
        EXPECT_EQ(sdk->editingRectForBounds(bounds).origin.x,
                  icon.origin.x + icon.size.width + text);
    }
}

TEST_F(FormWidgets, TheButtonCarriesItsObjectToTheAction)
{
    std::shared_ptr<VXUIButton> button =
        host::UIButton::buttonWithType<VXUIButton>(host::UIButtonTypeCustom);
    EXPECT_FALSE(button->userData().has_value());
    EXPECT_EQ(button->userDataText(), "");
    button->setFrame(host::CGRectMake(20, 20, 40, 40));
    button->setUserData(std::string("player01"));
    root->view()->addSubview(button);
    std::string carried;
    // The action receives the control as its base type, so the cast back is what reaches the
    // carried object.
    button->addTarget(
        {},
        [&](host::UIControl* sender) {
            carried = static_cast<VXUIButton*>(sender)->userDataText();
        },
        host::UIControlEventTouchUpInside);
    tapView(button.get());
    EXPECT_EQ(carried, "player01");
}

TEST_F(FormWidgets, RadioButtonSizes)
{
    // The fallback of 20 by 20 applies only when both sides are zero; 0 by 12 stays as it is.
    // Fractions are cut and not rounded, so 44.7 becomes 44.
    const struct
    {
        host::CGSize given;
        uint32_t width, height;
    } cases[] = {{host::CGSizeMake(0, 0), 20, 20},
                 {host::CGSizeMake(44.7, 30.2), 44, 30},
                 {host::CGSizeMake(0, 12), 0, 12}};
    for (const auto& c : cases)
    {
        std::shared_ptr<VXRadioButton> button = radio("sizes", 0, false, c.given);
        EXPECT_EQ(button->kRadioButtonWidth(), c.width);
        EXPECT_EQ(button->kRadioButtonHeight(), c.height);
        EXPECT_EQ(button->frame().size.width, c.width);
        EXPECT_EQ(button->button()->frame().size.height, c.height);
    }
}

TEST_F(FormWidgets, ATapTurnsTheOthersOfItsGroupOffAndTellsTheObserverOnce)
{
    auto chooser = std::make_shared<Chooser>();
    for (uint32_t i = 0; i < 3; ++i)
    {
        chooser->buttons.push_back(radio("amounts", i, i == 0));
        chooser->buttons.back()->setFrame(host::CGRectMake(20 + 80.0 * i, 40, 60, 30));
        root->view()->addSubview(chooser->buttons.back());
    }
    // It is on and its index differs from the tapped one, so switching off by index without
    // looking at the group would turn it off too.
    std::shared_ptr<VXRadioButton> otherGroup = radio("ways", 0, true);
    VXRadioButton::addObserverForGroupId("amounts", chooser);
    EXPECT_TRUE(chooser->buttons[0]->isOn());
    EXPECT_EQ(chooser->buttons[0]->button()->backgroundColor(), VXRadioButton::highlightColor());

    tapView(chooser->buttons[1]->button());
    EXPECT_EQ(chooser->heard, std::vector<std::string>{"amounts:1"});
    EXPECT_EQ(chooser->othersStillOn, 1) << "the observer hears before the others go off";
    EXPECT_FALSE(chooser->buttons[0]->isOn());
    EXPECT_TRUE(chooser->buttons[1]->isOn());
    EXPECT_FALSE(chooser->buttons[2]->isOn());
    EXPECT_EQ(chooser->buttons[0]->button()->backgroundColor(), host::UIColor::whiteColor());
    EXPECT_EQ(chooser->buttons[1]->button()->backgroundColor(), VXRadioButton::highlightColor());
    EXPECT_TRUE(otherGroup->isOn()) << "another group is not touched";

    // a tap on the button that is on reports again
    tapView(chooser->buttons[1]->button());
    EXPECT_EQ(chooser->heard.size(), 2u);
}

TEST_F(FormWidgets, ObserversAreOnePerGroupAndNeedANameAndAnObject)
{
    auto first = std::make_shared<Chooser>();
    auto second = std::make_shared<Chooser>();
    std::shared_ptr<VXRadioButton> button = radio("g", 7);
    VXRadioButton::addObserverForGroupId("g", first);
    // Neither call may disturb the first observer: the empty name does not reach group "g", and a
    // null observer does not remove the one in place.
    VXRadioButton::addObserverForGroupId("", second);
    VXRadioButton::addObserverForGroupId("g", nullptr);
    button->handleButtonTap();
    EXPECT_EQ(first->heard.size(), 1u);
    EXPECT_TRUE(second->heard.empty());
    VXRadioButton::addObserverForGroupId("g", second);
    button->handleButtonTap();
    EXPECT_EQ(first->heard.size(), 1u);
    EXPECT_EQ(second->heard, std::vector<std::string>{"g:7"});
    // the form's own choice tells nobody
    button->setUnSelected();
    EXPECT_FALSE(button->isOn());
    button->setSelected();
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(second->heard.size(), 1u);
}

TEST_F(FormWidgets, TheClassKeepsNoButtonOrObserverAlive)
{
    const size_t before = VXRadioButton::registeredCount();
    std::weak_ptr<Chooser> goneObserver;
    std::weak_ptr<VXRadioButton> goneButton;
    {
        auto chooser = std::make_shared<Chooser>();
        VXRadioButton::addObserverForGroupId("closed-form", chooser);
        std::shared_ptr<VXRadioButton> button = radio("closed-form", 1);
        // The locals of this block own both objects. A strong reference kept by the class would
        // stop the weak pointers from expiring after it.
        goneObserver = chooser;
        goneButton = button;
        EXPECT_EQ(VXRadioButton::registeredCount(), before + 1);
    }
    EXPECT_TRUE(goneObserver.expired()) << "the observer went with its form";
    EXPECT_TRUE(goneButton.expired()) << "the button went with its form";
    EXPECT_EQ(VXRadioButton::registeredCount(), before);
    // the group's name used again reaches the new buttons only
    std::shared_ptr<VXRadioButton> a = radio("closed-form", 0, true);
    std::shared_ptr<VXRadioButton> b = radio("closed-form", 1);
    // The observer once registered under this name is gone, so the tap also covers a group whose
    // observer has expired.
    b->handleButtonTap();
    EXPECT_FALSE(a->isOn());
    for (int i = 0; i < 100; ++i)
    {
        // Each result is dropped at once, so the count below comes from a and b alone.
        radio("churn", i);
    }
    EXPECT_EQ(VXRadioButton::registeredCount(), before + 2)
        << "the registry does not grow with every form shown";
}

} // namespace
