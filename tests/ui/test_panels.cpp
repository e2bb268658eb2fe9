// Panels and radio panels: the name table, the check logic of a group with its event, taps
// through the touch dispatcher, the click sound and its switch, and touch containment through
// clipping panels.
#include <string>
#include <vector>

#include "ui/GamePanel.h"
#include "ui/GameRadioPanel.h"
#include "ui/UISkin.h"
#include "ui/support/UITestSupport.h"

// Builds panels and radios from JSON descriptions, sends them touches, and checks the state, the
// node tree and the recorded script calls that result. A tap reaches a radio, the check goes
// through its parent group, and the group calls the script handler, whose arguments are compared
// as text. One fixture supplies a group of three radios; the one derived from it adds bare panels
// and widgets for the name table. Recorded calls and clicks add up within a test, so later
// expectations depend on the taps before them.
USING_NS_CC;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

// A skin of one stretched picture.
std::string skinJson(const std::string& image)
{
    // The result is a whole JSON array with its brackets, so it can stand directly as the value of
    // "skins" or "checkedSkin".
    return "[{\"class\": \"DrawImage\", \"image\": \"" + image + "\", \"imageLayout\": 1}]";
}

// A box w x h with its lower left corner at (x, y) of a 480 x 320 window.
std::string layoutJson(float x, float y, float w, float h)
{
    // A description gives the lower edge of a box as a distance from the top of the window, while
    // taps count y from the bottom. A box at y = 0 therefore gets layoutY 320.
    return "{\"layoutX\": " + std::to_string(x) + ", \"layoutY\": " + std::to_string(320 - y) +
           ", \"layoutW\": " + std::to_string(w) + ", \"layoutH\": " + std::to_string(h) + "}";
}

// Blue is the plain skin of the radios and green the checked one, so a single pixel tells which
// state a radio is drawn in.
class PanelTest : public uitest::UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        blue = uitest::writePicture("radio-blue.png", 8, 8, {0, 0, 255, 255});
        green = uitest::writePicture("radio-green.png", 8, 8, {0, 255, 0, 255});
    }

    // Three radio panels 100 x 100 side by side from the origin, tagged 1 to 3; the third has
    // no checked skin.
    GamePanel* radioGroup()
    {
        // Position and size are fractions of the group here: radio 2 gets layoutX 0.333333, which
        // is x = 100 of 300, so a tap at x = 150 hits its middle. The comma goes before each radio
        // except the first, which keeps the list valid JSON.
        std::string radios;
        for (int i = 1; i <= 3; ++i)
        {
            radios +=
                std::string(i > 1 ? "," : "") + "{\"class\": \"GameRadioPanel\", \"name\": \"r" +
                std::to_string(i) +
                "\", \"layout\": {\"pointType\": 1, \"layoutX\": " + std::to_string((i - 1) / 3.0) +
                ", \"layoutY\": 0, \"sizeType\": 1, \"layoutW\": 0.3333333, \"layoutH\": 1}, "
                "\"skins\": " +
                skinJson(blue) + (i < 3 ? ", \"checkedSkin\": " + skinJson(green) : std::string()) +
                "}";
        }
        GamePanel* group = dynamic_cast<GamePanel*>(
            build("{\"class\": \"UIGroup\", \"layout\": " + layoutJson(0, 0, 300, 100) +
                  ", \"childs\": [" + radios + "]}"));
        // The tag is the number the tests expect as the first argument of the recorded event, as
        // in "checked(2,false)".
        for (int i = 1; i <= 3; ++i)
        {
            radio(group, i)->setTag(i);
        }
        // The handler sits on the group and not on the radios, so one check gives one recorded
        // call.
        group->registerScriptCheckedHandler(handler("record('checked')"));
        root->addChild(group);
        return group;
    }

    // Gives null when no child has that name or when it is not a radio; the tests use the result
    // directly, so i must be 1 to 3.
    GameRadioPanel* radio(GamePanel* group, int i)
    {
        return dynamic_cast<GameRadioPanel*>(
            group->getChildUIByName(("r" + std::to_string(i)).c_str()));
    }

    // True when the checked skin hangs in the radio and the plain one is out of the node tree. A
    // radio without a checked skin gives false even while checked, so the third radio needs
    // isChecked() instead.
    bool showsCheckedSkin(GameRadioPanel* radio)
    {
        return radio->getCheckedSkin() && radio->getCheckedSkin()->getParent() == radio &&
               (!radio->getUISkin() || radio->getUISkin()->getParent() == nullptr);
    }

    std::string blue;
    std::string green;
};

// The second argument of the event is the state before the tap: false for the first tap on radio
// 2, true for the second. Tapping the checked radio does not uncheck it, yet it still raises the
// event and clicks, so three taps make three clicks.
TEST_F(PanelTest, TappingARadioChecksItAloneAndTellsTheGroup)
{
    GamePanel* group = radioGroup();
    tap(150, 50);
    EXPECT_EQ(calls(), Calls{"checked(2,false)"});
    EXPECT_TRUE(radio(group, 2)->isChecked());
    EXPECT_TRUE(showsCheckedSkin(radio(group, 2)));
    EXPECT_EQ(clicks(), 1);

    tap(150, 50);
    EXPECT_EQ(calls().back(), "checked(2,true)") << "the checked one tapped again";
    EXPECT_TRUE(radio(group, 2)->isChecked());
    EXPECT_TRUE(showsCheckedSkin(radio(group, 2)));

    tap(50, 50);
    EXPECT_EQ(calls().back(), "checked(1,false)");
    EXPECT_TRUE(radio(group, 1)->isChecked());
    EXPECT_FALSE(radio(group, 2)->isChecked());
    // The two skins swap places: the plain one is back in the tree, and the checked one is
    // detached but still held by the radio for the next time.
    EXPECT_EQ(radio(group, 2)->getUISkin()->getParent(), radio(group, 2));
    EXPECT_EQ(radio(group, 2)->getCheckedSkin()->getParent(), nullptr);
    EXPECT_EQ(clicks(), 3);

    // The points are the middles of radio 1, now green, and of radio 2, blue again.
    drawRoot();
    EXPECT_TRUE(uitest::near(pixelAt(50, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(uitest::near(pixelAt(150, 50), {0, 0, 255, 255}));
}

TEST_F(PanelTest, ARadioWithoutCheckedSkinKeepsItsSkinShownOnce)
{
    GamePanel* group = radioGroup();
    GameRadioPanel* third = radio(group, 3);
    // Taken before the first check, so that a skin added a second time by checking or unchecking
    // would show as a higher count at the end.
    const unsigned int children = third->getChildrenCount();
    tap(250, 50);
    EXPECT_TRUE(third->isChecked());
    EXPECT_EQ(third->getUISkin()->getParent(), third);
    tap(50, 50);
    EXPECT_FALSE(third->isChecked());
    EXPECT_EQ(third->getChildrenCount(), children);
}

// Checking is the parent's work, since the group has to uncheck the siblings and raise the event.
// Unchecking touches only the radio itself: the count of calls stays at 1, and radio 2 stays
// checked when radio 1 is unchecked.
TEST_F(PanelTest, SetCheckedGoesThroughTheParentAndUncheckingRaisesNothing)
{
    GamePanel* group = radioGroup();
    radio(group, 1)->setChecked(true);
    EXPECT_EQ(calls(), Calls{"checked(1,false)"});
    radio(group, 1)->setChecked(false);
    EXPECT_FALSE(radio(group, 1)->isChecked());
    EXPECT_EQ(calls().size(), 1u);

    radio(group, 2)->setChecked(true);
    radio(group, 1)->setChecked(false);
    EXPECT_TRUE(radio(group, 2)->isChecked()) << "the siblings stay as they are";

    GameRadioPanel* alone = dynamic_cast<GameRadioPanel*>(build("{\"class\": \"GameRadioPanel\"}"));
    alone->setChecked(true);
    EXPECT_FALSE(alone->isChecked()) << "without a parent UI nothing happens";
}

TEST_F(PanelTest, AFingerThatMovesSixPointsIsNoTap)
{
    GamePanel* group = radioGroup();
    down(150, 50);
    // The finger moves 5.9 points on each axis, about 8.3 in a straight line, and still taps. The
    // limit of 6 therefore holds for x and y separately.
    move(155.9f, 44.1f);
    up(155.9f, 44.1f);
    EXPECT_TRUE(radio(group, 2)->isChecked()) << "5.9 points is still a tap";

    // One drag goes sideways and one down, each by exactly 6 points and back to the start, so the
    // largest move counts and not where the finger ends.
    down(50, 50);
    move(56, 50);
    move(50, 50);
    up(50, 50);
    down(50, 50);
    move(50, 44);
    up(50, 50);
    EXPECT_FALSE(radio(group, 1)->isChecked())
        << "6 points is a drag, also when the finger comes back";
    EXPECT_EQ(calls().size(), 1u);
}

// The first touch is lifted at y = 150, above the group, which is 100 high. The second is
// cancelled, so the lift that follows must find no tap left to finish.
TEST_F(PanelTest, ATapThatEndsOutsideDoesNothing)
{
    GamePanel* group = radioGroup();
    down(150, 50);
    up(150, 150);
    down(150, 50);
    cancel(150, 50);
    up(150, 50);
    EXPECT_FALSE(radio(group, 2)->isChecked());
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(clicks(), 0);
}

TEST_F(PanelTest, TheClickSoundFollowsTheSoundSwitch)
{
    radioGroup();
    struct SoundCase
    {
        const char* setting;
        int clicks;
    };
    // Only the exact text "2" silences the click. A missing or empty setting leaves it on, and
    // "22" shows that the whole text is compared and not just its start.
    const SoundCase cases[] = {{nullptr, 1}, {"1", 1}, {"", 1}, {"2", 0}, {"22", 1}};
    for (const SoundCase& c : cases)
    {
        setSoundSetting(c.setting);
        // The count runs on over all cases, so each case looks at the difference its own tap made.
        const int before = clicks();
        tap(50, 50);
        EXPECT_EQ(clicks() - before, c.clicks) << (c.setting ? c.setting : "no setting");
    }
}

TEST_F(PanelTest, AGrayRadioStillTakesTapsAndAHiddenOneDoesNot)
{
    GamePanel* group = radioGroup();
    radio(group, 1)->setUIToGray(true);
    EXPECT_TRUE(radio(group, 1)->isTouchEnabled());
    tap(50, 50);
    EXPECT_TRUE(radio(group, 1)->isChecked());

    radio(group, 2)->setVisible(false);
    tap(150, 50);
    EXPECT_FALSE(radio(group, 2)->isChecked());
    // Shown again first, so that the next tap fails because of setEnable(false) alone.
    radio(group, 2)->setVisible(true);
    radio(group, 2)->setEnable(false);
    tap(150, 50);
    EXPECT_FALSE(radio(group, 2)->isChecked());
    group->setVisible(false);
    tap(250, 50);
    EXPECT_FALSE(radio(group, 3)->isChecked()) << "a hidden ancestor disables it";
}

TEST_F(PanelTest, ACopiedRadioStartsUncheckedWithACheckedSkinOfItsOwn)
{
    GamePanel* group = radioGroup();
    radio(group, 1)->setChecked(true);
    GameRadioPanel* copy = dynamic_cast<GameRadioPanel*>(radio(group, 1)->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isChecked());
    ASSERT_NE(copy->getCheckedSkin(), nullptr);
    EXPECT_NE(copy->getCheckedSkin(), radio(group, 1)->getCheckedSkin());
    // copy() hands over a reference that the caller owns.
    copy->release();
}

// -- the name table

class NamedChildTest : public PanelTest
{
protected:
    GamePanel* emptyPanel()
    {
        GamePanel* panel = dynamic_cast<GamePanel*>(build("{\"class\": \"UIGroup\"}"));
        root->addChild(panel);
        return panel;
    }

    GameUI* widget() { return build("{\"class\": \"UIGroup\"}"); }
};

// The old child must leave the node tree as well as the table; otherwise it would go on being
// drawn with no name to remove it by. Adding the child already held under the name is a case of
// its own, since replacing it by itself could take it out.
TEST_F(NamedChildTest, AChildAddedUnderATakenNameReplacesTheOldOne)
{
    GamePanel* panel = emptyPanel();
    GameUI* first = widget();
    GameUI* second = widget();
    panel->addChildUI("slot", first);
    panel->addChildUI("slot", second);
    EXPECT_EQ(panel->getChildUIByName("slot"), second);
    EXPECT_EQ(second->getParent(), panel);
    EXPECT_EQ(second->getParentUI(), panel);
    EXPECT_EQ(first->getParent(), nullptr) << "no node is left that no name reaches";
    EXPECT_EQ(first->getParentUI(), nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 1u);

    panel->addChildUI("slot", second);
    EXPECT_EQ(panel->getChildrenCount(), 1u) << "the same child again changes nothing";
}

TEST_F(NamedChildTest, AChildOfAnotherNodeAndNullsAreRefused)
{
    GamePanel* panel = emptyPanel();
    GameUI* elsewhere = widget();
    root->addChild(elsewhere);
    // Starts before the refused call, so that its message is caught.
    uitest::LogCapture log;
    panel->addChildUI("taken", elsewhere);
    EXPECT_EQ(panel->getChildUIByName("taken"), nullptr);
    EXPECT_EQ(elsewhere->getParent(), root);
    EXPECT_TRUE(log.contains("child ui taken already belongs to another node"));

    panel->addChildUI(NULL, widget());
    panel->addChildUI("none", NULL);
    panel->removeChildUIByName("unknown");
    panel->removeChildUIByName(NULL);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

TEST_F(NamedChildTest, RemovingByNameKeepsTheChildsActionsAndRemovingAllCleansUp)
{
    GamePanel* panel = emptyPanel();
    GameUI* kept = widget();
    GameUI* cleaned = widget();
    panel->addChildUI("kept", kept);
    panel->addChildUI("cleaned", cleaned);
    // Removal drops the panel's references; these keep both widgets alive for the checks after it.
    kept->retain();
    cleaned->retain();
    kept->runAction(CCMoveBy::create(5, ccp(10, 0)));
    cleaned->runAction(CCMoveBy::create(5, ccp(10, 0)));

    // Removal by name leaves the running action in place, so the child can be put back and go on
    // moving, while removing all children stops their actions.
    panel->removeChildUIByName("kept");
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getParentUI(), nullptr);
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);

    panel->removeAllChildUI();
    EXPECT_EQ(panel->getChildUIByName("cleaned"), nullptr);
    EXPECT_EQ(cleaned->numberOfRunningActions(), 0u);
    EXPECT_EQ(panel->getUISkin(), nullptr);
    // The action manager retains a node while its actions run, so without this the release below
    // would not free the widget.
    kept->stopAllActions();
    kept->release();
    cleaned->release();
}

TEST_F(NamedChildTest, RemovingAllKeepsTheSkin)
{
    GamePanel* panel = dynamic_cast<GamePanel*>(
        build("{\"class\": \"UIGroup\", \"skins\": " + skinJson(blue) +
              ", \"childs\": [{\"class\": \"UIGroup\", \"name\": \"a\"}]}"));
    panel->removeAllChildUI();
    // The one child left is the skin, which is a node in the panel but not in the name table.
    EXPECT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_EQ(panel->getUISkin()->getParent(), panel);
}

// A panel that clips, as the scrolling panels do.
class ClippingPanel : public GamePanel
{
public:
    bool isClipChildren() override { return true; }
};

// The child is 200 wide in a clipping panel of 100, so x = 150 lies inside the child but outside
// the panel. isTouchInside looks at the child's own box, whereas containsTouch also asks the
// clipping ancestor.
TEST_F(NamedChildTest, AClippingPanelHidesTouchesOutsideItFromItsChildren)
{
    ClippingPanel* clip = new ClippingPanel();
    clip->autorelease();
    clip->initWithJson(uitest::parseJson("{\"layout\": " + layoutJson(0, 0, 100, 100) + "}"));
    root->addChild(clip);
    GameUI* child = build("{\"class\": \"UIGroup\", \"layout\": {\"pointType\": 1, \"layoutY\": 0,"
                          " \"layoutW\": 200, \"layoutH\": 100}}",
                          clip);
    clip->addChildUI("wide", child);

    CCTouch* touch = new CCTouch();
    // A touch is given in screen points with y downwards; getLocation() turns 270 back into 50
    // from the bottom.
    touch->setTouchInfo(0, 150, 320 - 50);
    EXPECT_TRUE(child->isTouchInside(touch->getLocation(), false));
    EXPECT_FALSE(child->containsTouch(touch));
    touch->setTouchInfo(0, 50, 320 - 50);
    EXPECT_TRUE(child->containsTouch(touch));
    touch->release();

    GameUI* loose = widget();
    EXPECT_FALSE(loose->isTouchInside(ccp(0, 320), false)) << "a widget without parent node";
}

// A plain panel loses its touches while gray, unlike a radio, which keeps them.
TEST_F(NamedChildTest, GrayTurnsTouchesOffAndBackOn)
{
    GameUI* panel = emptyPanel();
    panel->setUIToGray(true);
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_TRUE(panel->isGray());
    panel->setUIToGray(false);
    EXPECT_TRUE(panel->isTouchEnabled()) << "on again even when it was off before";
}

} // namespace
