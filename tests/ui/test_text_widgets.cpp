// The text box and the text field. A box that does not scroll grows down to its text (or grows
// the elastic panel that holds it), a scrolling one follows its end. A field opens its keyboard
// on a tap that begins and ends on it, and takes typed text and phrases through the IME
// dispatcher within its mode's limit (a whole phrase never passes it), shows stars for a
// password, deletes with backspace, shows typed markup in a chat line as text, wraps and
// reopens lines in the multi-line mode, and lifts the current window for the keyboard.
#include <string>
#include <vector>

#include "CCIMEDispatcher.h"
#include "CCLabelTTF.h"
#include "engine/support/CoreTestSupport.h"
#include "ui/GameElasticPanel.h"
#include "ui/GameScrollView.h"
#include "ui/GameTextBox.h"
#include "ui/GameTextField.h"
#include "ui/GameTouchLabel.h"
#include "ui/TypesetUI.h"
#include "ui/UILayer.h"
#include "ui/UISettings.h"
#include "ui/UIWindow.h"
#include "ui/support/UITestSupport.h"

// Checks text boxes and text fields by what shows from outside: sizes and positions, the text a
// field answers and the events its handler records. Boxes get their text straight from setText.
// Fields go the longer way: open taps one so that it attaches to the IME dispatcher, and type and
// backspace then send input to whatever is attached, so typing needs open first. The mode given to
// textField and the values given to setProperty decide which rules apply. The dispatcher, the
// UILayer and the list of platform events outlive a single test, so what a test leaves in them can
// reach the next one.
USING_NS_CC;
using namespace QZRM;

namespace {

using Calls = std::vector<std::string>;

// There is no line break in it, so its height comes from wrapping at the width of the box alone.
const char* const kLongText =
    "第一行的文字足够长，会在盒子里折成好几行。第二句话也很长，让文字一直写到盒子的下面。"
    "第三句话继续写下去，直到文字比盒子高出很多。第四句话收尾。";

// -- the text box

class TextBoxTest : public uitest::UITest
{
protected:
    // The lower edge starts at 320 - 100 = 220, which leaves room below for a box that grows down.
    GameTextBox* textBox(bool scroll, float height = 40)
    {
        GameTextBox* prototype = dynamic_cast<GameTextBox*>(
            build("{\"class\": \"GameTextBox\", \"layout\": {\"layoutY\": 100, \"layoutW\": 200, "
                  "\"layoutH\": " +
                  std::to_string(height) +
                  "}, \"property\": {\"scroll\": " + (scroll ? "true" : "false") + "}}"));
        GameTextBox* box = dynamic_cast<GameTextBox*>(prototype->copy());
        box->autorelease();
        root->addChild(box);
        return box;
    }
};

TEST_F(TextBoxTest, ABoxThatDoesNotScrollGrowsDownToItsTextWithItsTopEdgeInPlace)
{
    GameTextBox* box = textBox(false);
    // Taken before the text is set: growing down means the height rises and y falls by the same
    // amount, so this sum must not change.
    const float top = box->getPositionY() + box->getContentSize().height;
    box->setText(kLongText, 18, 0xFFFFFF);
    const float textHeight = box->getTypeset()->getTextSize().height;
    ASSERT_GT(textHeight, 40) << "taller than the box";
    EXPECT_FLOAT_EQ(box->getContentSize().height, textHeight);
    EXPECT_FLOAT_EQ(box->getPositionY() + box->getContentSize().height, top);
    EXPECT_FLOAT_EQ(box->getTypeset()->getPositionY(), textHeight)
        << "the lines hang from the new top";
}

TEST_F(TextBoxTest, InAnElasticPanelTheBoxGrowsThePanelInstead)
{
    GameElasticPanel* panel = dynamic_cast<GameElasticPanel*>(
        build("{\"class\": \"ElasticUIGroup\", \"layout\": {\"layoutY\": 300, \"layoutW\": 200, "
              "\"layoutH\": 60}, \"childs\": ["
              "{\"class\": \"GameTextBox\", \"name\": \"box\", \"layout\": {\"layoutW\": 200, "
              "\"layoutH\": 40, \"dockType\": 1}}]}"));
    ASSERT_NE(panel, nullptr);
    root->addChild(panel);
    GameTextBox* box = dynamic_cast<GameTextBox*>(panel->getChildUIByName("box"));
    ASSERT_NE(box, nullptr);
    // The same sum as for a lone box, now for the panel: it has to grow downwards too.
    const float panelTop = panel->getPositionY() + panel->getContentSize().height;
    box->setText(kLongText, 18, 0xFFFFFF);
    EXPECT_GT(panel->getContentSize().height, 60) << "the panel took the growth";
    EXPECT_FLOAT_EQ(panel->getPositionY() + panel->getContentSize().height, panelTop);
    // y equal to minus its own height puts the box's top edge at 0, where docking holds it. Had
    // the box also moved itself down for its growth, it would lie lower.
    EXPECT_FLOAT_EQ(box->getPositionY(), -box->getContentSize().height)
        << "docked at the top, not moved down";
}

TEST_F(TextBoxTest, AScrollingBoxFollowingItsTextShowsTheLastLine)
{
    GameTextBox* box = textBox(true);
    // Set before the text, as setText places the lines by this flag.
    box->setAutoDown(true);
    box->setText(kLongText, 18, 0xFFFFFF);
    const float textHeight = box->getScrollView()->getContainer()->getContentSize().height;
    ASSERT_GT(textHeight, 40);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 40) << "a scrolling box keeps its size";
    // The typeset hangs down from its y. At textHeight its last line ends at 0, the lower edge of
    // the view; at 40, the height of the view, its first line starts at the top.
    EXPECT_FLOAT_EQ(box->getTypeset()->getPositionY(), textHeight) << "the end in view";

    box->setAutoDown(false);
    box->setText(kLongText, 18, 0xFFFFFF);
    EXPECT_FLOAT_EQ(box->getTypeset()->getPositionY(), 40) << "the start";
}

TEST_F(TextBoxTest, TheSpecialSignLengthIsThreeAtALeadByteAndNeverPastTheEnd)
{
    // The second argument is a byte index. A three-byte UTF-8 character answers 3 and ASCII 1; an
    // index equal to the length, or a null text, answers 0.
    EXPECT_EQ(GameTextBox::getSpecialSignLen("\xe4\xb8\xad", 0), 3);
    EXPECT_EQ(GameTextBox::getSpecialSignLen("ab", 1), 1);
    EXPECT_EQ(GameTextBox::getSpecialSignLen("ab", 2), 0);
    EXPECT_EQ(GameTextBox::getSpecialSignLen(nullptr, 0), 0);
}

// -- the text field

// Collects the platform events a chat line posts.
std::vector<std::string> s_platformEvents;

// A plain function pointer carries no fixture, so the events go to a file-level list. Text and
// data must not be null, since both are appended to a std::string.
void recordPlatformEvent(int code, const char* text, const char* data)
{
    s_platformEvents.push_back(std::to_string(code) + ":" + text + ":" + data);
}

// Modes as the tests use them: 0 is the chat line, 1 the single line, 2 the multi-line field, and
// 3 ignores the limit.
class TextFieldTest : public uitest::UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The pictures come before any field is built, because a field without its cursor picture
        // would have no cursor to test.
        provideToolkitPictures();
        s_platformEvents.clear();
        CCTextFieldTTF::setPlatformEventPoster(recordPlatformEvent);
    }

    void TearDown() override
    {
        // The poster is global and would otherwise keep sending events here from later tests.
        CCTextFieldTTF::setPlatformEventPoster(NULL);
        UITest::TearDown();
    }

    // A field 300 x 40 with its lower left corner at (20, 100), in the mode, its input handler
    // recording.
    GameTextField* textField(int mode, float width = 300, float height = 40)
    {
        // The lower edge is at 320 - 220 = 100. The Text property does not count as typed: getText
        // stays empty until something is typed or set.
        GameTextField* prototype = dynamic_cast<GameTextField*>(
            build("{\"class\": \"GameTextField\", \"layout\": {\"layoutX\": 20, \"layoutY\": 220, "
                  "\"layoutW\": " +
                  std::to_string(width) + ", \"layoutH\": " + std::to_string(height) +
                  "}, \"property\": {\"Text\": \"say something\"}}"));
        GameTextField* field = dynamic_cast<GameTextField*>(prototype->copy());
        field->autorelease();
        root->addChild(field);
        field->setTyped(mode);
        field->registerScriptInputHandler(handler("record('text')"));
        return field;
    }

    void open(GameTextField* field)
    {
        // (40, 120) lies inside the field's x from 20 and y from 100 to 140. A failed ASSERT in a
        // helper leaves only the helper, so the calling test would run on.
        tap(40, 120);
        ASSERT_TRUE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    }
    void type(const std::string& text)
    {
        // The whole string goes in as one insert, which is how a phrase arrives. The length is in
        // bytes, not characters.
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), (int)text.size());
    }
    void backspace() { CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }

    static float widthOf(const std::string& text)
    {
        // Expected cursor positions are measured with the same font at the scaled size, so they
        // hold whatever font the machine has.
        const float size = UISettings::kTextFieldFontSize * 480 / UISettings::kDesignWidth;
        return CCLabelTTF::create(text.c_str(), UISettings::fontName(), size)
            ->getContentSize()
            .width;
    }
};

TEST_F(TextFieldTest, ATapOnTheFieldOpensTheKeyboardAndATouchElsewhereClosesIt)
{
    GameTextField* field = textField(1);
    ASSERT_NE(field->getCursor(), nullptr) << "the cursor picture of the test package";
    EXPECT_FALSE(field->getCursor()->isVisible());
    open(field);
    EXPECT_TRUE(field->getCursor()->isVisible()) << "the cursor shows, blinking";
    tap(400, 300);
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    EXPECT_FALSE(field->getCursor()->isVisible());

    // a tap that begins on the field and ends beside it does not open it
    down(40, 120);
    // The field ends at x 320, so the finger lifts beside it.
    up(400, 120);
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());

    // nor does one on a field that is not shown
    field->setVisible(false);
    tap(40, 120);
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
}

TEST_F(TextFieldTest, ASingleLineTakesAtMostItsLimitAlsoFromAWholePhrase)
{
    GameTextField* field = textField(1);
    // The last argument is the limit, counted in characters. The third is 1 for plain text and 0
    // for a password.
    field->setProperty("", 0, 1, 0, 5);
    open(field);
    type("ab");
    type("\xe4\xb8\xad"); // 中 counts one
    type("c");
    // The literal is split because a hex escape takes in all hex digits after it: \xad followed
    // directly by c would be read as a single escape.
    EXPECT_STREQ(field->getText(), "ab\xe4\xb8\xad"
                                   "c");
    type("\xe6\x96\x87\xe5\xad\x97\xe5\x9e\x8b"); // 文字型: one of three fits
    EXPECT_STREQ(field->getText(), "ab\xe4\xb8\xad"
                                   "c\xe6\x96\x87");
    type("d");
    EXPECT_STREQ(field->getText(), "ab\xe4\xb8\xad"
                                   "c\xe6\x96\x87")
        << "the sixth is refused";
    EXPECT_EQ(field->getCharCount(), 5);
    // Four entries for five inserts of text: the refused d raises no event, while the shortened
    // phrase raises one with what was kept.
    EXPECT_EQ(calls(), (Calls{"text(ab)", "text(ab\xe4\xb8\xad)",
                              "text(ab\xe4\xb8\xad"
                              "c)",
                              "text(ab\xe4\xb8\xad"
                              "c\xe6\x96\x87)"}));

    // return closes the keyboard, full or not, and is no character
    type("\n");
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    EXPECT_EQ(field->getCharCount(), 5);
}

TEST_F(TextFieldTest, AFieldWithoutALimitTakesEverything)
{
    GameTextField* field = textField(3);
    // The same limit of 5 as in the single-line test, yet eight characters go in.
    field->setProperty("", 0, 1, 0, 5);
    open(field);
    type("abcdefgh");
    EXPECT_STREQ(field->getText(), "abcdefgh");
}

TEST_F(TextFieldTest, APasswordShowsStarsAndAnswersWhatWasTyped)
{
    GameTextField* field = textField(1, 470);
    field->setProperty("", 0, 0, 0, 200);
    open(field);
    type("a\xe4\xb8\xad"
         "b");
    EXPECT_STREQ(field->getText(), "a\xe4\xb8\xad"
                                   "b");
    // The qualified call skips any override and reads the string the label draws. Three characters
    // make three stars, though they take five bytes.
    EXPECT_STREQ(field->getTextField()->CCLabelTTF::getString(), "***");
    // After typing, the cursor stands at one star's width times the count, cut to a whole number,
    // plus 4.
    EXPECT_NEAR(field->getCursor()->getPositionX(), 4 + (int)(widthOf("*") * 3), 0.01);

    // a long text set by the script: the cursor is measured on 41 stars
    field->setText(std::string(50, 'x').c_str());
    // A text set by script is measured as one string of stars instead, not cut to a whole number,
    // and no longer than 41 even for 50 characters.
    EXPECT_NEAR(field->getCursor()->getPositionX(), 4 + widthOf(std::string(41, '*')), 0.01);
    EXPECT_EQ(field->getCharCount(), 50);

    backspace();
    EXPECT_EQ(std::string(field->getText()), std::string(49, 'x'));
    EXPECT_EQ(calls().back(), "text(" + std::string(49, 'x') + ")") << "a delete raises the event";
}

TEST_F(TextFieldTest, AChatLineAppendsTypedTextToItsRichTextAndShowsMarkupAsText)
{
    GameTextField* field = textField(0, 470);
    open(field);
    // Three parts between the tags and no fourth, so this piece makes no touch label and the count
    // of links below can be zero.
    field->setText("<c>-1^-1^[world]<c>");
    type("ab");
    EXPECT_STREQ(field->getText(), "ab") << "what was typed, without the script's text";
    EXPECT_STREQ(field->getTextField()->getString(), "") << "the engine field is emptied";
    // The count covers the script's text as well as the typed text, so the delete is checked as a
    // difference of one.
    const int shown = field->getTypeset()->getCharCount();
    lua("calls = {}");

    backspace();
    EXPECT_STREQ(field->getText(), "a");
    EXPECT_EQ(field->getTypeset()->getCharCount(), shown - 1) << "one character shorter";
    EXPECT_EQ(calls(), Calls{}) << "no event for the delete";

    // a link typed by the player is shown as text, not read
    type("<c>2^-1^free gold^pay:now<c>");
    CCObject* piece = NULL;
    int links = 0;
    CCARRAY_FOREACH(field->getTypeset()->getChildren(), piece)
    {
        if (dynamic_cast<GameTouchLabel*>(piece))
        {
            ++links;
        }
    }
    EXPECT_EQ(links, 0);
    EXPECT_STREQ(field->getText(), "a<c>2^-1^free gold^pay:now<c>");

    // the script's own markup still is read
    field->setText("<c>-1^-1^[guild]^channel<c>");
    links = 0;
    CCARRAY_FOREACH(field->getTypeset()->getChildren(), piece)
    {
        if (dynamic_cast<GameTouchLabel*>(piece))
        {
            ++links;
        }
    }
    EXPECT_EQ(links, 1);

    field->setText("");
    EXPECT_STREQ(field->getText(), "") << "an empty display forgets what was typed";
    EXPECT_EQ(field->getTypeset()->getCharCount(), 0);

    // backspace with nothing typed asks the scripts to take back a message part
    backspace();
    EXPECT_EQ(s_platformEvents, (std::vector<std::string>{"8:chat_msg_delete:"}));
}

TEST_F(TextFieldTest, AFullChatLineThrowsWhatIsTypedAwayAndAPhraseFillsItOnlyToTheLimit)
{
    GameTextField* field = textField(0, 470);
    field->setProperty("", 0, 1, 0, 4);
    open(field);
    type("abcdef");
    EXPECT_STREQ(field->getText(), "abcd") << "the phrase is cut at the limit";
    lua("calls = {}");
    // Unlike the single-line mode, which refuses in silence, a full chat line raises the event
    // again with its text unchanged.
    type("x");
    EXPECT_STREQ(field->getText(), "abcd");
    EXPECT_EQ(calls(), Calls{"text(abcd)"}) << "thrown away, with an event";
}

TEST_F(TextFieldTest, AMultiLineFieldFreezesFullLinesAndBackspaceReopensThem)
{
    GameTextField* field = textField(2, 120, 120);
    field->setProperty("", 0, 1, 0, 200);
    open(field);
    std::string typed;
    // How many letters fit depends on the font, so the loop types until a line is frozen. The
    // bound of 200 ends it if none ever is.
    while (field->getLines()->count() == 0 && typed.size() < 200)
    {
        type("w");
        typed += "w";
    }
    ASSERT_EQ(field->getLines()->count(), 1u) << "a line got too wide";
    EXPECT_STREQ(field->getTextField()->getString(), "");
    EXPECT_EQ(field->getText(), typed);

    // backspace right after the wrap takes the frozen line's last character
    backspace();
    EXPECT_EQ(field->getLines()->count(), 0u);
    EXPECT_EQ(field->getText(), typed.substr(0, typed.size() - 1));
    type("w");
    ASSERT_EQ(field->getLines()->count(), 1u) << "full again";
    type("v");
    EXPECT_EQ(field->getText(), typed + "v");

    // The first delete takes the v and leaves the open line empty; the second reopens the frozen
    // line and takes its last w.
    backspace();
    backspace();
    EXPECT_EQ(field->getLines()->count(), 0u) << "the frozen line opens again";
    EXPECT_EQ(field->getText(), typed.substr(0, typed.size() - 1));
    EXPECT_EQ(std::string(field->getTextField()->getString()), typed.substr(0, typed.size() - 1));
}

TEST_F(TextFieldTest, AMultiLineFieldHoldsAtMostItsLimitInAllItsLines)
{
    GameTextField* field = textField(2, 120, 120);
    field->setProperty("", 0, 1, 0, 30);
    open(field);
    // Ten phrases of six letters offer 60. The first five reach 30, and the limit counts frozen
    // and open lines together.
    for (int i = 0; i < 10; ++i)
    {
        type("wwwwww");
    }
    EXPECT_GE(field->getLines()->count(), 1u);
    EXPECT_EQ(std::string(field->getText()), std::string(30, 'w'));
}

TEST_F(TextFieldTest, TheAttachedFieldLiftsTheCurrentWindowWhileTheKeyboardShows)
{
    UILayer* layer = UILayer::sharedUILayer();
    root->addChild(layer);
    UIWindow* window = UIWindow::create(1);
    layer->addGameUI(window);
    GameTextField* field = textField(1);
    // Moved without cleanup, so the field keeps its state. The pool's reference from textField
    // keeps it alive between the two parents.
    field->removeFromParentAndCleanup(false);
    window->addChild(field);
    // a prototype hears the keyboard as well, and must not decide
    GameUI* prototype =
        build("{\"class\": \"GameTextField\", \"layout\": {\"layoutW\": 100, \"layoutH\": 30}}");
    // The prototype has no parent to hold it, so it needs its own reference through the ticks
    // below, given back at the end.
    prototype->retain();
    layer->visit();
    open(field);

    CCIMEKeyboardNotificationInfo info;
    info.begin = CCRectZero;
    // The rectangle runs from -1000 to 2000 both ways, so it covers the field wherever the window
    // stands.
    info.end = CCRect(-1000, -1000, 3000, 3000);
    info.duration = 0.25f;
    CCIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    EXPECT_TRUE(GameTextField::isKeyboardShown());
    // Thirty frames are half a second, twice the keyboard's 0.25, so the lift has ended before it
    // is read.
    for (int i = 0; i < 30; ++i)
    {
        enginetest::tick(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(window->getPositionY(), 100) << "the single-line mode's raise";
    // A second show while the window is already up must not become a new resting place: the hide
    // has to bring it back to 0, not to 100.
    CCIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    CCIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
    for (int i = 0; i < 30; ++i)
    {
        enginetest::tick(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(window->getPositionY(), 0);
    EXPECT_FALSE(GameTextField::isKeyboardShown());
    // The layer is shared, and the next test expects it to have no current window.
    layer->closeAllUIs();
    prototype->release();
}

TEST_F(TextFieldTest, TheKeyboardWithoutAWindowToLiftMovesNothing)
{
    GameTextField* field = textField(0);
    open(field);
    ASSERT_EQ(UILayer::sharedUILayer()->getCurrentUI(), nullptr);
    CCIMEKeyboardNotificationInfo info;
    info.begin = CCRectZero;
    info.end = CCRect(-1000, -1000, 3000, 3000);
    info.duration = 0.25f;
    CCIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    CCIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
    EXPECT_FALSE(GameTextField::isKeyboardShown());
    EXPECT_TRUE(field->getPosition().equals(ccp(20, 100)));
}

TEST_F(TextFieldTest, AHandlerThatClosesTheFieldWhileItTypesIsSafe)
{
    GameTextField* field = textField(1);
    lua("closing = nil");
    field->registerScriptInputHandler(handler("function(text) closeField() end"));
    // A lambda can serve as a Lua C function only without captures, so it finds the root through
    // runningRoot. Registering after the handler is early enough, as Lua looks up the global when
    // the handler runs.
    lua_register(engine->getLuaState(), "closeField", [](lua_State*) {
        CCNode* root = enginetest::runningRoot();
        root->removeAllChildrenWithCleanup(true);
        return 0;
    });
    open(field);
    // The handler runs inside this insert, so the field leaves the scene while its own input call
    // is still on the stack.
    type("a\n");
    // Pooled references are let go before the check, so no leftover of them keeps the field alive
    // and attached.
    enginetest::drainPool();
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate())
        << "the field left with the window";
}

TEST_F(TextFieldTest, AFieldThatLeavesTheSceneTakesNoMoreText)
{
    GameTextField* field = textField(1);
    // Leaving the scene drops root's reference, and getText is still read afterwards.
    field->retain();
    open(field);
    field->removeFromParentAndCleanup(true);
    type("lost");
    EXPECT_STREQ(field->getText(), "");
    field->release();
}

} // namespace
