// Buttons and labels: captions of the three kinds, their docks and sizes for the window width,
// presses and clicks through the touch dispatcher on the driven clock, the click sound, and
// copies.
#include <string>
#include <vector>

#include "base/Clock.h"
#include "ui/GameButton.h"
#include "ui/GameLabel.h"
#include "ui/UISkin.h"
#include "ui/support/UITestSupport.h"

USING_NS_CC;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

// A bitmap font of one glyph, "A", 8 x 16.
std::string writeFont()
{
    // The font file names its page by bare file name, which is looked up beside the font file, so
    // both have to be in the scratch folder and the names must match. Character id 65 is "A".
    uitest::writePicture("caption-atlas.png", 8, 16, {255, 255, 255, 255});
    return uitest::writeText(
        "caption.fnt",
        "info face=\"Test\" size=16 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 "
        "spacing=1,1\r\n"
        "common lineHeight=16 base=13 scaleW=8 scaleH=16 pages=1 packed=0\r\n"
        "page id=0 file=\"caption-atlas.png\"\r\n"
        "chars count=1\r\n"
        "char id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\r\n");
}

// The stage is 480 wide unless a subclass passes another width. Font sizes are given for a window
// 960 wide, so at 480 a caption gets half the size its description names.
class ButtonTest : public uitest::UITest
{
protected:
    ButtonTest(int width = 480)
        : UITest(width, 320)
    {}

    void SetUp() override
    {
        UITest::SetUp();
        // Two plain colours, so that a single pixel tells which skin is drawn: blue at rest, green
        // while pressed.
        blue = uitest::writePicture("button-blue.png", 8, 8, {0, 0, 255, 255});
        green = uitest::writePicture("button-green.png", 8, 8, {0, 255, 0, 255});
    }

    // A button 120 x 40 with its lower left corner at (100, 100), tag 7, tap handler "tap".
    GameButton* button(const std::string& property = "{\"Text\": \"OK\"}")
    {
        // On the stage 320 high, layoutY 220 puts the lower edge at 320 - 220 = 100. The button
        // covers x 100 to 220 and y 100 to 140, and its centre (160, 120) is where the tests tap.
        GameButton* b = dynamic_cast<GameButton*>(
            build("{\"class\": \"ButtonUI\", \"layout\": {\"layoutX\": 100, \"layoutY\": 220, "
                  "\"layoutW\": 120, \"layoutH\": 40},"
                  " \"skins\": [{\"class\": \"DrawImage\", \"image\": \"" +
                  blue +
                  "\", \"imageLayout\": 1}],"
                  " \"clickSkins\": [{\"class\": \"DrawImage\", \"image\": \"" +
                  green +
                  "\", \"imageLayout\": 1}],"
                  " \"property\": " +
                  property + "}"));
        b->setTag(7);
        b->registerScriptTapHandler(handler("record('tap')"));
        // The root holds the button until TearDown, so tests use the returned pointer without
        // releasing it.
        root->addChild(b);
        return b;
    }

    std::string blue;
    std::string green;
};

TEST_F(ButtonTest, AClickCallsTheTapHandlerWithTheTagAndPlaysTheClick)
{
    GameButton* ok = button();
    EXPECT_STREQ(ok->getText(), "OK");
    tap(160, 120);
    EXPECT_EQ(calls(), Calls{"tap(7,32)"});
    EXPECT_EQ(clicks(), 1);

    // The button was built before this change, so the setting has to be looked up at the click and
    // not when the widget is made. The handler is still called; only the sound stays away.
    setSoundSetting("2");
    tap(160, 120);
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_EQ(clicks(), 1) << "sound off";

    // Clearing the setting turns the sound on again, so the silence of the next tap can come only
    // from the missing handler.
    setSoundSetting(nullptr);
    ok->unregisterScriptTapHandler();
    tap(160, 120);
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_EQ(clicks(), 1) << "a button without handler plays nothing";
}

// A press multiplies both scales by 0.9: 1.5 becomes 1.35 and 1.25 becomes 1.125. The two axes
// start at different values so that a mix-up, or a reset to 1 instead of the earlier scale, would
// show.
TEST_F(ButtonTest, APressShrinksTheButtonAboutItsCentreAndShowsTheClickSkin)
{
    GameButton* ok = button();
    ok->setScaleX(1.5f);
    ok->setScaleY(1.25f);
    down(160, 120);
    EXPECT_TRUE(ok->isPressed());
    EXPECT_TRUE(ok->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
    EXPECT_FLOAT_EQ(ok->getScaleX(), 1.35f);
    EXPECT_FLOAT_EQ(ok->getScaleY(), 1.125f);
    // The skins take turns as children of the button. The one not shown has no parent but must
    // stay alive, as it is put back on release.
    EXPECT_EQ(ok->getClickSkin()->getParent(), ok);
    EXPECT_EQ(ok->getUISkin()->getParent(), nullptr);

    // (400, 300) lies outside the button, so the look is restored but no handler is called.
    up(400, 300);
    EXPECT_FLOAT_EQ(ok->getScaleX(), 1.5f) << "restored, also when released outside";
    EXPECT_FLOAT_EQ(ok->getScaleY(), 1.25f);
    EXPECT_EQ(ok->getClickSkin()->getParent(), nullptr);
    EXPECT_EQ(ok->getUISkin()->getParent(), ok);
    EXPECT_EQ(ok->getUISkin()->getZOrder(), 0);
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(ButtonTest, ThePressedButtonIsDrawnSmallerWithItsClickSkin)
{
    button();
    down(160, 120);
    drawRoot();
    // At 0.9 the button is 108 x 36 about (160, 120) and covers x 106 to 214 and y 102 to 138. So
    // (108, 104) is just inside, while (103, 120) and (160, 100) belong to the full size only and
    // stay empty.
    EXPECT_TRUE(uitest::near(pixelAt(108, 104), {0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(103, 120).a, 0) << "shrunk about the centre";
    EXPECT_EQ(pixelAt(160, 100).a, 0);
    up(160, 120);
    drawRoot();
    EXPECT_TRUE(uitest::near(pixelAt(103, 120), {0, 0, 255, 255}));
}

// The frequency is in milliseconds, the clock advances in seconds. The tap at 300 ms is refused
// and the one at 500 ms accepted, so the full interval is enough, and a refused tap does not start
// the interval again.
TEST_F(ButtonTest, AClickFrequencyRefusesPressesTooSoonAfterAClick)
{
    GameButton* ok = button();
    ok->setClickFrequency(500);
    // Sits below the button and counts what the button lets pass. An accepted press is swallowed,
    // so the first tap does not reach it.
    uitest::TouchCatcher* below = new uitest::TouchCatcher();

    tap(160, 120);
    base::Clock::advance(0.3);
    tap(160, 120);
    EXPECT_EQ(calls().size(), 1u);
    EXPECT_EQ(below->began, 1) << "the refused touch falls through";
    base::Clock::advance(0.2);
    tap(160, 120);
    EXPECT_EQ(calls().size(), 2u);

    // a press released outside is no click and starts no interval
    base::Clock::advance(1);
    // The tap follows with no time in between; had the press released outside started an interval,
    // it would be refused.
    down(160, 120);
    up(400, 300);
    tap(160, 120);
    EXPECT_EQ(calls().size(), 3u);
    // Taken out of the dispatcher before the test gives up its own reference, or the dispatcher
    // would go on holding it and sending it touches.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(below);
    below->release();
}

// Where the finger is lifted decides about the click, not the way it took. The second half ends
// outside and leaves the count at 1.
TEST_F(ButtonTest, DraggingOutAndBackInStillClicks)
{
    button();
    down(160, 120);
    move(400, 300);
    move(160, 120);
    up(160, 120);
    EXPECT_EQ(calls().size(), 1u);
    down(160, 120);
    move(400, 300);
    up(400, 300);
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(ButtonTest, ASecondFingerIsIgnoredAndACancelledTouchRestoresTheButton)
{
    GameButton* ok = button();
    down(160, 120, 1);
    down(170, 120, 2);
    // A second shrink would give 0.9 * 0.9 = 0.81.
    EXPECT_FLOAT_EQ(ok->getScaleX(), 0.9f) << "shrunk once";
    EXPECT_EQ(ok->getChildrenCount(), 2u) << "the caption and one click skin";
    // Lifting the second finger inside the button must not click, since the button follows the
    // first one.
    up(170, 120, 2);
    EXPECT_EQ(calls(), Calls{});
    cancel(160, 120, 1);
    EXPECT_FALSE(ok->isPressed());
    EXPECT_FLOAT_EQ(ok->getScaleX(), 1);
    EXPECT_EQ(ok->getUISkin()->getParent(), ok);
    EXPECT_EQ(ok->getClickSkin()->getParent(), nullptr);
    // A full click after the cancel shows that the button no longer waits for the cancelled
    // finger.
    tap(160, 120);
    EXPECT_EQ(calls(), Calls{"tap(7,32)"});
}

// Each state is undone before the next is tried, so each of the three taps meets one reason for
// refusal. The last tap shows that nothing of them lingers.
TEST_F(ButtonTest, AHiddenOrDisabledButtonTakesNoTouch)
{
    GameButton* ok = button();
    ok->setVisible(false);
    tap(160, 120);
    ok->setVisible(true);
    ok->setEnable(false);
    tap(160, 120);
    ok->setEnable(true);
    ok->setUIToGray(true);
    tap(160, 120);
    EXPECT_EQ(calls(), Calls{});
    ok->setUIToGray(false);
    tap(160, 120);
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(ButtonTest, TheCaptionIsCentredInTheColourAndSizeOfTheDescription)
{
    // The colour is a number in the form 0xRRGGBB: 16711680 is 0xFF0000, pure red.
    GameButton* ok = button("{\"Text\": \"Go\", \"Color\": 16711680, \"size\": 24}");
    CCLabelTTF* caption = dynamic_cast<CCLabelTTF*>(ok->getCaption().getCaption());
    ASSERT_NE(caption, nullptr);
    // The middle of the 120 x 40 button, in the button's own coordinates.
    EXPECT_TRUE(caption->getPosition().equals(ccp(60, 20)));
    EXPECT_TRUE(caption->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
    EXPECT_EQ(caption->getColor().r, 255);
    EXPECT_EQ(caption->getColor().g, 0);
    EXPECT_FLOAT_EQ(caption->getFontSize(), 24 * 480 / 960.0f);
    EXPECT_EQ(caption->getZOrder(), 1);
    // The same label object is kept and only its string changes; the checks below read the old
    // pointer and find size 12 and the colour as before.
    ok->setText("Again");
    EXPECT_STREQ(ok->getText(), "Again");
    EXPECT_FLOAT_EQ(caption->getFontSize(), 12);
    EXPECT_EQ(caption->getColor().r, 255);
}

// The copy is built with everything the description gives, here green (65280 is 0x00FF00) and the
// shadow of kind 2, but the Lua handler stays with the original. The caller owns the copy and
// releases it.
TEST_F(ButtonTest, ACopyHasItsOwnSkinsAndCaptionButNoHandler)
{
    GameButton* ok = button("{\"Text\": \"OK\", \"Color\": 65280, \"typle\": 2}");
    GameButton* copy = dynamic_cast<GameButton*>(ok->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->getText(), "OK");
    EXPECT_EQ(copy->getScriptTapHandler(), 0);
    EXPECT_TRUE(copy->isTouchEnabled());
    ASSERT_NE(copy->getClickSkin(), nullptr);
    EXPECT_NE(copy->getClickSkin(), ok->getClickSkin());
    ASSERT_NE(copy->getCaption().getShadow(), nullptr);
    EXPECT_EQ(dynamic_cast<CCLabelTTF*>(copy->getCaption().getCaption())->getColor().g, 255);
    // Changing the copy's text must leave the original alone, which a shared caption would not.
    copy->setText("changed");
    EXPECT_STREQ(ok->getText(), "OK");
    copy->release();
}

// Kind 7 makes no caption. getText() then gives an empty string and not null, setText() is
// accepted without effect, and copying and clicking work as with other buttons.
TEST_F(ButtonTest, AButtonOfAnotherKindHasNoCaptionAndStillWorks)
{
    GameButton* bare = button("{\"Text\": \"hidden\", \"typle\": 7}");
    EXPECT_EQ(bare->getCaption().getCaption(), nullptr);
    EXPECT_STREQ(bare->getText(), "");
    bare->setText("still nothing");
    GameButton* copy = dynamic_cast<GameButton*>(bare->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->getText(), "");
    copy->release();
    tap(160, 120);
    EXPECT_EQ(calls(), Calls{"tap(7,32)"});
}

TEST_F(ButtonTest, AMissingBitmapFontLeavesNoCaption)
{
    // Capturing has to start before the button is built, because the message is logged while its
    // caption is made.
    uitest::LogCapture log;
    GameButton* bare = button("{\"Text\": \"A\", \"typle\": 1, \"fntName\": \"" +
                              uitest::scratchPath("none.fnt") + "\"}");
    EXPECT_EQ(bare->getCaption().getCaption(), nullptr);
    EXPECT_TRUE(
        log.contains("caption font " + uitest::scratchPath("none.fnt") + " cannot be loaded"));
    // Copying must cope with a caption that was never made.
    GameButton* copy = dynamic_cast<GameButton*>(bare->copy());
    EXPECT_EQ(copy->getCaption().getCaption(), nullptr);
    copy->release();
}

// -- sizes for the window width

class WideButtonTest : public ButtonTest
{
protected:
    // Twice the design width of 960, so sizes double.
    WideButtonTest()
        : ButtonTest(1920)
    {}
};

TEST_F(WideButtonTest, TrueTypeCaptionsGrowWithTheWindow)
{
    GameButton* ok = button();
    // This description names no size; the default of 18 doubles to 36. The label below names 20
    // and gets 40.
    EXPECT_FLOAT_EQ(dynamic_cast<CCLabelTTF*>(ok->getCaption().getCaption())->getFontSize(), 36);
    GameLabel* label = dynamic_cast<GameLabel*>(
        build("{\"class\": \"LabelUI\", \"property\": {\"Text\": \"x\", \"size\": 20}}"));
    EXPECT_FLOAT_EQ(dynamic_cast<CCLabelTTF*>(label->getCaption().getCaption())->getFontSize(), 40);
}

class DesignWidthTest : public ButtonTest
{
protected:
    // At the design width the window factor is 1, so sizes come out as described.
    DesignWidthTest()
        : ButtonTest(960)
    {}
};

TEST_F(DesignWidthTest, BitmapFontsScaleByTheSizeOnButtonsAndByTheWindowOnLabels)
{
    const std::string font = writeFont();
    GameButton* ok = button("{\"Text\": \"A\", \"typle\": 1, \"fntName\": \"" + font + "\"}");
    CCLabelBMFont* caption = dynamic_cast<CCLabelBMFont*>(ok->getCaption().getCaption());
    ASSERT_NE(caption, nullptr);
    // The button's scale follows its font size, here the default 18, and comes to 0.9. The label
    // below names size 30 and still gets 1, the window factor 960 / 960, so its size plays no
    // part.
    EXPECT_FLOAT_EQ(caption->getScale(), 0.9f);
    EXPECT_STREQ(ok->getText(), "A");
    GameLabel* label =
        dynamic_cast<GameLabel*>(build("{\"class\": \"LabelUI\", \"property\": {\"Text\": \"A\", "
                                       "\"typle\": 1, \"size\": 30, \"fntName\": \"" +
                                       font + "\"}}"));
    CCLabelBMFont* labelCaption = dynamic_cast<CCLabelBMFont*>(label->getCaption().getCaption());
    ASSERT_NE(labelCaption, nullptr);
    EXPECT_FLOAT_EQ(labelCaption->getScale(), 1.0f);
    EXPECT_EQ(labelCaption->getZOrder(), 0);
    // The copy must again hold a bitmap font caption and not fall back to a TrueType one.
    GameLabel* copy = dynamic_cast<GameLabel*>(label->copy());
    ASSERT_NE(dynamic_cast<CCLabelBMFont*>(copy->getCaption().getCaption()), nullptr);
    EXPECT_STREQ(copy->getText(), "A");
    copy->release();
    // A fresh button without a size shows the TrueType default itself: 18 at window factor 1.
    EXPECT_FLOAT_EQ(dynamic_cast<CCLabelTTF*>(button()->getCaption().getCaption())->getFontSize(),
                    18);
}

// -- labels

class LabelTest : public ButtonTest
{
protected:
    // A label 200 x 60 with the property's members.
    GameLabel* label(const std::string& property)
    {
        // The label is not added to the root, so these tests look at its caption's properties and
        // draw nothing.
        return dynamic_cast<GameLabel*>(
            build("{\"class\": \"LabelUI\", \"layout\": {\"layoutW\": 200, \"layoutH\": 60},"
                  " \"property\": " +
                  property + "}"));
    }
};

// The dock's lowest two bits choose the horizontal place and the bits above them the vertical one:
// 5 is 1 and 1, 10 is 2 and 2, 15 is 3 and 3. A vertical place outside 0 to 3, such as 4 from dock
// 16, sets the caption's bottom on the box's top edge. 256 + 5 loses the 256 and acts as 5.
TEST_F(LabelTest, TheDockPlacesTheCaptionInTheBox)
{
    struct DockCase
    {
        int dock;
        float x, y, anchorX, anchorY;
    };
    // Offsets are plain points, not scaled by the window as font sizes are: with txtY 8 the
    // caption's top is at 60 - 8 = 52 although the stage is 480 wide.
    const DockCase cases[] = {
        {0, 12, 60 - 8, 0, 1}, // txtX across, its top txtY below the widget's top
        {5, 4, 60, 0, 1},      // four points from the left, on the top edge
        {10, 100, 30, 0.5f, 0.5f}, {15, 200, 0, 1, 0}, // right, on the bottom edge
        {-1, 200, 60, 1, 0}, // horizontal 3, vertical -1: its bottom on the top edge
        {16, 12, 60, 0, 0},        {256 + 5, 4, 60, 0, 1}, // only the low eight bits count
    };
    for (const DockCase& c : cases)
    {
        GameLabel* l = label("{\"Text\": \"t\", \"txtX\": 12, \"txtY\": 8, \"dock\": " +
                             std::to_string(c.dock) + "}");
        CCNode* caption = l->getCaption().getCaption();
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->getPosition().equals(ccp(c.x, c.y)))
            << "dock " << c.dock << ": " << caption->getPositionX() << ","
            << caption->getPositionY();
        EXPECT_TRUE(caption->getAnchorPoint().equals(ccp(c.anchorX, c.anchorY)))
            << "dock " << c.dock;
    }
}

// The shadow is a second label with the same text and size, placed from the caption's final
// position and drawn behind it. It stays black whatever the caption's colour, here white (16777215
// is 0xFFFFFF).
TEST_F(LabelTest, AShadowedCaptionHasABlackShadowOnePointRightAndDown)
{
    GameLabel* l = label(
        "{\"Text\": \"shade\", \"typle\": 2, \"color\": 16777215, \"dock\": 10, \"size\": 30}");
    CCLabelTTF* front = dynamic_cast<CCLabelTTF*>(l->getCaption().getCaption());
    CCLabelTTF* shadow = l->getCaption().getShadow();
    ASSERT_TRUE(front && shadow);
    EXPECT_STREQ(shadow->getString(), "shade");
    EXPECT_TRUE(
        shadow->getPosition().equals(ccp(front->getPositionX() + 1, front->getPositionY() - 1)));
    EXPECT_FLOAT_EQ(shadow->getFontSize(), front->getFontSize());
    EXPECT_EQ(shadow->getColor().r, 0);
    EXPECT_EQ(front->getColor().r, 255);
    EXPECT_GT(front->getZOrder(), shadow->getZOrder());
}

TEST_F(LabelTest, ColoursGoToTheCaptionAndAreAnsweredByIt)
{
    // 255 is 0x0000FF, blue. Labels are described here with "color", the buttons above with
    // "Color".
    GameLabel* l = label("{\"Text\": \"c\", \"color\": 255}");
    EXPECT_EQ(l->getColor().b, 255);
    l->setColor(ccc3(9, 8, 7));
    l->setOpacity(100);
    EXPECT_EQ(l->getColor().r, 9);
    EXPECT_EQ(l->getOpacity(), 100);
    EXPECT_EQ(dynamic_cast<CCLabelTTF*>(l->getCaption().getCaption())->getOpacity(), 100);

    // Kind 9 makes no caption, so the opacity is kept by and read from the widget itself.
    GameLabel* bare = label("{\"Text\": \"c\", \"typle\": 9}");
    EXPECT_EQ(bare->getOpacity(), 255) << "without caption, what the widget shows";
    bare->setOpacity(30);
    EXPECT_EQ(bare->getOpacity(), 30);
}

// The second copy is made from the first, so a copy has to carry over all that a further copy
// needs. Size 22 at width 480 gives 22 * 480 / 960 = 11.
TEST_F(LabelTest, ACopyOfACopyKeepsTheText)
{
    GameLabel* l = label("{\"Text\": \"twice\", \"color\": 16711680, \"size\": 22}");
    GameLabel* copy = dynamic_cast<GameLabel*>(l->copy());
    GameLabel* copyOfCopy = dynamic_cast<GameLabel*>(copy->copy());
    CCLabelTTF* caption = dynamic_cast<CCLabelTTF*>(copyOfCopy->getCaption().getCaption());
    ASSERT_NE(caption, nullptr);
    EXPECT_STREQ(caption->getString(), "twice");
    EXPECT_EQ(caption->getColor().r, 255);
    EXPECT_FLOAT_EQ(caption->getFontSize(), 11);
    // Each copy belongs to the test, which gives up its reference to both.
    copy->release();
    copyOfCopy->release();
}

// The result is the byte length of the UTF-8 character at an index, cut at the end of the text.
// The text has four bytes: "a" is one, and the lead byte 0xe4 announces three. A lone 0xe4
// therefore gives 1 and not 3, and an index at the end, a negative one or a null text gives 0, so
// a caller that advances by the result has to stop at 0.
TEST(LabelText, SpecialSignLengthStaysInsideTheText)
{
    const char* text = "a\xe4\xb8\xad"; // a中
    EXPECT_EQ(GameLabel::getSpecialSignLen(text, 0), 1);
    EXPECT_EQ(GameLabel::getSpecialSignLen(text, 1), 3);
    EXPECT_EQ(GameLabel::getSpecialSignLen(text, 3), 1) << "no further than the end";
    EXPECT_EQ(GameLabel::getSpecialSignLen(text, 4), 0);
    EXPECT_EQ(GameLabel::getSpecialSignLen(text, -1), 0);
    EXPECT_EQ(GameLabel::getSpecialSignLen("\xe4", 0), 1);
    EXPECT_EQ(GameLabel::getSpecialSignLen(NULL, 0), 0);
}

} // namespace
