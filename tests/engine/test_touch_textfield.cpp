// CCTextFieldTTF: placeholder, typing through the IME, UTF-8 deletes, the newline that ends the
// input, and the delegate's vetoes; then what the game adds to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "CCIMEDispatcher.h"
#include "CCTextFieldTTF.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;

namespace {

// Answers the delegate questions with flags a test can set; true means the field must not go ahead
// by itself. The offered text is recorded before the answer is given, so refused input shows up in
// the vectors too.
class Watcher : public CCTextFieldDelegate
{
public:
    bool refuseAttach = false;
    bool refuseDetach = false;
    bool refuseInsert = false;
    bool takeNewline = false;
    bool refuseDelete = false;
    std::vector<std::string> inserted;
    std::vector<std::string> deleted;

    bool onTextFieldAttachWithIME(CCTextFieldTTF*) override { return refuseAttach; }
    bool onTextFieldDetachWithIME(CCTextFieldTTF*) override { return refuseDetach; }
    bool onTextFieldInsertText(CCTextFieldTTF*, const char* text, int len) override
    {
        inserted.emplace_back(text, len);
        // A newline arrives as a call of its own and has its own answer: true keeps the input
        // going, false lets the field end it by detaching from the IME.
        if (std::string(text, len) == "\n")
            return takeNewline;
        return refuseInsert;
    }
    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char* text, int len) override
    {
        deleted.emplace_back(text, len);
        return refuseDelete;
    }
};

class TextFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCEGLView* view = enginetest::headlessView(960, 640);
        ASSERT_NE(view, nullptr);
        // The view has to be in place before the field is made, since a label builds a GL texture
        // for its text.
        CCDirector::sharedDirector()->setOpenGLView(view);
        field = CCTextFieldTTF::textFieldWithPlaceHolder("name here", CCSizeMake(200, 30),
                                                         kCCTextAlignmentLeft, "Arial", 18);
        ASSERT_NE(field, nullptr);
        // The factory's object is autoreleased; this reference holds it until TearDown.
        field->retain();
    }
    void TearDown() override
    {
        // A failed ASSERT in SetUp can leave the field null, and TearDown still runs.
        if (field)
        {
            // The IME dispatcher is shared by the tests, so the field must not stay attached to
            // it. The watcher is a fixture member and still exists when this detach asks it.
            field->detachWithIME();
            field->release();
        }
    }

    // What the label shows (the field's own getString answers the input).
    std::string shown() { return field->CCLabelTTF::getString(); }
    // Goes through the shared dispatcher as a keyboard would, so the text reaches whichever field
    // is attached, or none. The length passed is in bytes.
    void type(const char* text)
    {
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, (int)strlen(text));
    }
    void backspace() { CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }

    CCTextFieldTTF* field = nullptr;
    Watcher watcher;
};

TEST_F(TextFieldTest, ShowsThePlaceholderWhileTheInputIsEmpty)
{
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(shown(), "name here");
    EXPECT_STREQ(field->getPlaceHolder(), "name here");

    field->setString("abc");
    EXPECT_EQ(shown(), "abc");
    field->setPlaceHolder("other");
    EXPECT_EQ(shown(), "abc") << "a new placeholder waits until the input is empty";

    // Null counts as empty input. It also brings up "other", which was set while "abc" was still
    // on show.
    field->setString(nullptr);
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(shown(), "other");
    EXPECT_EQ(field->getCharCount(), 0);
}

TEST_F(TextFieldTest, CountsCharactersInUtf8)
{
    struct Case
    {
        const char* text;
        int characters;
    };
    // Characters are counted, not bytes: six bytes that form two characters give 2, and one
    // four-byte sequence gives 1. The fourth literal is split because a "b" right after \xAD would
    // be read as one more hex digit of the escape.
    const Case cases[] = {{"", 0},
                          {"abc", 3},
                          {"\xE4\xB8\xAD\xE6\x96\x87", 2},
                          {"a\xE4\xB8\xAD"
                           "b",
                           3},
                          {"\xF0\x9F\x98\x80", 1}};
    for (const Case& c : cases)
    {
        field->setString(c.text);
        EXPECT_EQ(field->getCharCount(), c.characters) << c.text;
        // The static count has to agree with the field's own for the same text.
        EXPECT_EQ(CCTextFieldTTF::countCharacters(c.text), c.characters) << c.text;
    }
}

TEST_F(TextFieldTest, TypedTextIsAppendedOnlyWhileAttached)
{
    // Nothing is attached yet, so this must not turn up later in front of "ab".
    type("lost");
    EXPECT_STREQ(field->getString(), "");

    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    type("ab");
    // Three bytes but one character: the input is then five bytes long and getCharCount gives 3.
    type("\xE4\xB8\xAD");
    EXPECT_STREQ(field->getString(), "ab\xE4\xB8\xAD");
    EXPECT_EQ(field->getCharCount(), 3);
    EXPECT_EQ(shown(), "ab\xE4\xB8\xAD");
    EXPECT_STREQ(CCIMEDispatcher::sharedDispatcher()->getContentText(), "ab\xE4\xB8\xAD");
}

TEST_F(TextFieldTest, ANewlineEndsTheInputUnlessTheDelegateTakesIt)
{
    field->setDelegate(&watcher);
    ASSERT_TRUE(field->attachWithIME());

    // The delegate is offered "ab", then the newline alone. takeNewline is still false, so the
    // field detaches, and "cd" is not even offered.
    type("ab\ncd");
    EXPECT_STREQ(field->getString(), "ab") << "what follows the newline is dropped";
    EXPECT_EQ(watcher.inserted, (std::vector<std::string>{"ab", "\n"}));
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());

    // The declined newline detached the field, so it has to attach again before it can hear the
    // next one.
    ASSERT_TRUE(field->attachWithIME());
    watcher.takeNewline = true;
    // Taken by the delegate, the newline neither ends the input nor becomes part of the text.
    type("\n");
    EXPECT_TRUE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    EXPECT_STREQ(field->getString(), "ab");
}

TEST_F(TextFieldTest, TheDelegateCanRefuseInsertion)
{
    field->setDelegate(&watcher);
    ASSERT_TRUE(field->attachWithIME());
    watcher.refuseInsert = true;
    // The refusal covers the whole insertion: the delegate is asked once, with all three letters,
    // and none is kept.
    type("xyz");
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(field->getCharCount(), 0);
    EXPECT_EQ(watcher.inserted, (std::vector<std::string>{"xyz"}));
}

TEST_F(TextFieldTest, BackspaceRemovesAWholeUtf8Character)
{
    field->setDelegate(&watcher);
    ASSERT_TRUE(field->attachWithIME());
    // Four bytes, two characters. A backspace has to step back over the continuation bytes AD and
    // B8 to the first byte E4 and remove three bytes, leaving "a".
    field->setString("a\xE4\xB8\xAD");

    backspace();
    // An ASSERT, as the next line reads the first entry and must not run on an empty vector.
    ASSERT_EQ(watcher.deleted.size(), 1u);
    EXPECT_EQ(watcher.deleted[0], "\xE4\xB8\xAD") << "the delegate sees all three bytes";
    EXPECT_STREQ(field->getString(), "a");
    EXPECT_EQ(field->getCharCount(), 1);

    backspace();
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(field->getCharCount(), 0);
    EXPECT_EQ(shown(), "name here") << "the emptied field shows its placeholder";

    // The two backspaces before this one made the two recorded deletions; a third must not add to
    // them.
    backspace();
    EXPECT_EQ(watcher.deleted.size(), 2u)
        << "an empty field has nothing to delete and asks nothing";
}

TEST_F(TextFieldTest, TheDelegateCanRefuseABackspace)
{
    field->setDelegate(&watcher);
    ASSERT_TRUE(field->attachWithIME());
    field->setString("ab");
    watcher.refuseDelete = true;
    // The delegate is told which character would go, "b", and its refusal leaves the text whole.
    backspace();
    EXPECT_STREQ(field->getString(), "ab");
    EXPECT_EQ(watcher.deleted, (std::vector<std::string>{"b"}));
}

TEST_F(TextFieldTest, TheDelegateDecidesAttachAndDetach)
{
    field->setDelegate(&watcher);
    // A refused attach must leave the dispatcher without a delegate, not just return false.
    watcher.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());

    watcher.refuseAttach = false;
    ASSERT_TRUE(field->attachWithIME());
    watcher.refuseDetach = true;
    EXPECT_FALSE(field->detachWithIME());
    EXPECT_TRUE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    // Left on, this refusal would also hold up the detach in TearDown and leave the field attached
    // for the next test.
    watcher.refuseDetach = false;
    EXPECT_TRUE(field->detachWithIME());
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
}

TEST_F(TextFieldTest, AFieldThatGoesAwayLeavesTheKeyboard)
{
    // Not autoreleased, so the last release destroys it here.
    CCTextFieldTTF* transient = new CCTextFieldTTF();
    ASSERT_TRUE(transient->initWithPlaceHolder("", "Arial", 18));
    ASSERT_TRUE(transient->attachWithIME());
    // Released while still attached: its destruction has to take the field off the dispatcher, or
    // the next insertion would go to a destroyed object.
    transient->release();
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    type("x"); // reaches no one, and nothing breaks
}

} // namespace

namespace {

// A chat line takes its field out of the tree and puts it back after every insertion; the
// keyboard must stay with the field through that.
TEST_F(TextFieldTest, TakenOutOfItsParentWithCleanupTheFieldKeepsTheKeyboard)
{
    CCNode* parent = CCNode::create();
    // create() returns an autoreleased node; the test holds it until its own release at the end.
    parent->retain();
    parent->addChild(field);
    ASSERT_TRUE(field->attachWithIME());
    type("a");

    // Removal drops the parent's reference, and the fixture's retain keeps the field alive.
    // Cleanup stops a node's actions and schedules but must not cost it the IME, so that "b" still
    // lands after "a".
    parent->removeAllChildrenWithCleanup(true);
    parent->addChild(field);
    type("b");

    EXPECT_STREQ(field->getString(), "ab");
    EXPECT_TRUE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    // Takes the field out again before the parent goes; TearDown then detaches and releases it.
    parent->removeAllChildrenWithCleanup(true);
    parent->release();
}

} // namespace

// -- the game's additions: the password display, the input mode with the chat line's delete
//    event, and the three delegate notifications

namespace {

// Every delegate call in order, with what it was given.
class Journal : public CCTextFieldDelegate
{
public:
    // The answer to onTextFieldWillDelete: true stops a backspace before onTextFieldDeleteBackward
    // is called.
    bool cancelDelete = false;
    std::vector<std::string> calls;

    bool onTextFieldInsertText(CCTextFieldTTF*, const char* text, int len) override
    {
        calls.push_back("insert " + std::string(text, len));
        return false;
    }
    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char* text, int len) override
    {
        // The length goes into the entry as well, so a three-byte character has to be reported
        // with a 3.
        calls.push_back("delete " + std::string(text, len) + " " + std::to_string(len));
        return false;
    }
    void onTextFieldDeleted(CCTextFieldTTF*) override { calls.push_back("deleted"); }
    void onTextFieldInserted(CCTextFieldTTF*) override { calls.push_back("inserted"); }
    bool onTextFieldWillDelete(CCTextFieldTTF*) override
    {
        calls.push_back("will delete");
        return cancelDelete;
    }
};

struct PostedEvent
{
    int code;
    std::string text;
    std::string data;
};
// The poster callback has no context argument through which it could reach the fixture, so the
// events are kept outside it. SetUp empties the vector for each test.
std::vector<PostedEvent> s_posted;

// Copies both strings into the event, so they need not outlive the call; neither may be null.
void recordEvent(int code, const char* text, const char* data)
{
    s_posted.push_back(PostedEvent{code, text, data});
}

// The game's additions: a field whose chat-line event is recorded.
class GameTextField : public TextFieldTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in there returns from the base SetUp alone. The lines below still run,
        // and they do not touch the field.
        TextFieldTest::SetUp();
        s_posted.clear();
        CCTextFieldTTF::setPlatformEventPoster(recordEvent);
    }
    void TearDown() override
    {
        // The poster is static and would otherwise stay set for tests that do not expect it.
        CCTextFieldTTF::setPlatformEventPoster(NULL);
        TextFieldTest::TearDown();
    }

    Journal journal;
};

} // namespace

TEST_F(GameTextField, PasswordsShowOneAsteriskPerCharacterUpToThirtySeven)
{
    field->setPasswordMode();
    EXPECT_TRUE(field->isPasswordMode());
    // The cap of 37 applies to the display: forty x show 37 asterisks while getString still gives
    // forty letters. The empty case expects a blank label, so setting an empty password does not
    // bring up the placeholder.
    struct Case
    {
        std::string input;
        size_t stars;
    } cases[] = {
        {"abc", 3},
        {std::string(40, 'x'), 37},
        {"\xE5\xAF\x86\xE7\xA0\x81", 2}, // two Chinese characters, six bytes
        {"", 0},
    };
    for (const Case& c : cases)
    {
        field->setString(c.input.c_str());
        EXPECT_EQ(shown(), std::string(c.stars, '*')) << c.input;
        EXPECT_EQ(field->getString(), c.input) << "the input itself is kept";
    }
}

TEST_F(GameTextField, DeletingThePasswordsLastCharacterShowsThePlaceholder)
{
    field->setPasswordMode();
    ASSERT_TRUE(field->attachWithIME());
    field->setString("a");
    // Here the placeholder does come back, unlike after setString("") in password mode.
    backspace();
    EXPECT_EQ(shown(), "name here");
    EXPECT_EQ(field->getCharCount(), 0);
}

TEST_F(GameTextField, SwitchingOnThePasswordHidesTextAlreadyTyped)
{
    field->setString("secret");
    // The switch has to redraw the text already there: six letters become six asterisks without
    // another setString.
    field->setPasswordMode();
    EXPECT_EQ(shown(), "******");
}

TEST_F(GameTextField, AnotherInputModeEndsThePasswordDisplay)
{
    // A field that was given no mode answers -1.
    EXPECT_EQ(field->getInputMode(), -1);
    field->setInputMode(1);
    field->setPasswordMode();
    field->setString("abc");
    // setPasswordMode leaves the input mode at 1, so this call is no change and the asterisks
    // stay. The move to 3 below is one, and it shows "abc" in clear.
    field->setInputMode(1);
    EXPECT_TRUE(field->isPasswordMode()) << "the same mode again changes nothing";
    field->setInputMode(3);
    EXPECT_FALSE(field->isPasswordMode());
    EXPECT_EQ(shown(), "abc");
}

TEST_F(GameTextField, BackspaceInAnEmptyChatLinePostsItsEvent)
{
    // Of these modes only 0 posts. It stands last because the checks after the loop read the event
    // it leaves in s_posted.
    struct Case
    {
        int mode;
        size_t events;
    } cases[] = {{-1, 0}, {1, 0}, {0, 1}};
    ASSERT_TRUE(field->attachWithIME());
    for (const Case& c : cases)
    {
        s_posted.clear();
        field->setInputMode(c.mode);
        backspace();
        EXPECT_EQ(s_posted.size(), c.events) << "mode " << c.mode;
    }
    ASSERT_EQ(s_posted.size(), 1u);
    EXPECT_EQ(s_posted[0].code, 8);
    EXPECT_EQ(s_posted[0].text, "chat_msg_delete");
    EXPECT_EQ(s_posted[0].data, "");

    s_posted.clear();
    // This backspace empties the line but finds a character to delete, so even in mode 0 it posts
    // nothing.
    field->setString("x");
    backspace();
    EXPECT_TRUE(s_posted.empty()) << "only an empty line posts";
}

TEST_F(GameTextField, TheDelegateHearsEachStepInOrder)
{
    field->setDelegate(&journal);
    ASSERT_TRUE(field->attachWithIME());
    // Four bytes typed at once make one insert call. The backspace then asks for permission,
    // offers the three-byte character and reports the deletion last.
    type("a\xE4\xBD\xA0");
    backspace();
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"insert a\xE4\xBD\xA0", "inserted", "will delete",
                                        "delete \xE4\xBD\xA0 3", "deleted"}));
    EXPECT_STREQ(field->getString(), "a");

    journal.calls.clear();
    journal.cancelDelete = true;
    field->setInputMode(0);
    backspace();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"will delete"}))
        << "cancelled before anything else";
    EXPECT_STREQ(field->getString(), "a");
    // With no delegate set, the detach in TearDown asks no one.
    field->setDelegate(NULL);
}

TEST_F(GameTextField, ANewlineKeepsOnlyWhatCameBeforeIt)
{
    field->setDelegate(&journal);
    ASSERT_TRUE(field->attachWithIME());
    type("ab\ncd");
    EXPECT_STREQ(field->getString(), "ab");
    // The newline gets no "inserted" after it, since nothing was added to the text for it.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"insert ab", "inserted", "insert \n"}));
    type("z");
    EXPECT_STREQ(field->getString(), "ab")
        << "the delegate declined the newline: the field let go of the IME";
    field->setDelegate(NULL);
}

TEST_F(GameTextField, TheBackwardScanStopsAtTheStartOfTheText)
{
    ASSERT_TRUE(field->attachWithIME());
    // continuation bytes only: no character start before them
    field->setString("\x80\x80");
    // Both 0x80 bytes look like the inside of a character, so the search for a first byte has to
    // end at the start of the buffer. One backspace then removes the two bytes together.
    backspace();
    EXPECT_STREQ(field->getString(), "");
}
