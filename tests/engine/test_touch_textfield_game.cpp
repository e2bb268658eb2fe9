// What the game's text fields add to CCTextFieldTTF: the password display, the input mode
// with the chat line's delete event, and the three delegate notifications.
#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "CCIMEDispatcher.h"
#include "CCTextFieldTTF.h"
#include "support/HeadlessGL.h"

USING_NS_CC;

namespace {

// Every delegate call in order, with what it was given.
class Journal : public CCTextFieldDelegate {
public:
    // When true, a backspace ends at the "will delete" question and the text stays.
    bool cancelDelete = false;
    std::vector<std::string> calls;

    bool onTextFieldInsertText(CCTextFieldTTF*, const char* text, int len) override
    {
        calls.push_back("insert " + std::string(text, len));
        return false;
    }
    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char* text, int len) override
    {
        // The trailing number is the length in bytes as the field passed it.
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

struct PostedEvent {
    int code;
    std::string text;
    std::string data;
};
// Lives outside the fixture because recordEvent is a plain function without a context argument.
std::vector<PostedEvent> s_posted;

// Builds std::string copies of text and data, so both must be non-null.
void recordEvent(int code, const char* text, const char* data)
{
    s_posted.push_back(PostedEvent{code, text, data});
}

class GameTextField : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCEGLView* view = HeadlessGL::view(960, 640);
        ASSERT_NE(view, nullptr);
        // Set before the field is made, as the label needs GL to build its texture.
        CCDirector::sharedDirector()->setOpenGLView(view);
        field = CCTextFieldTTF::textFieldWithPlaceHolder("password", "Arial", 18);
        ASSERT_NE(field, nullptr);
        // Keeps the autoreleased field alive through the test; TearDown gives this reference back.
        field->retain();
        s_posted.clear();
        CCTextFieldTTF::setPlatformEventPoster(recordEvent);
    }
    void TearDown() override
    {
        // The poster belongs to the class, not to the field, so releasing the field would not
        // clear it.
        CCTextFieldTTF::setPlatformEventPoster(NULL);
        if (field) {
            // Takes the field off the shared IME dispatcher, so that the next test starts with
            // none attached.
            field->detachWithIME();
            field->release();
        }
    }

    // The qualified call goes past the field's own getString, which gives the input, to the text
    // on the label: asterisks, plain text or the placeholder.
    std::string shown() { return field->CCLabelTTF::getString(); }
    void type(const char* text) { CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, (int)strlen(text)); }
    void backspace() { CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }

    CCTextFieldTTF* field = nullptr;
    Journal journal;
};

} // namespace

TEST_F(GameTextField, PasswordsShowOneAsteriskPerCharacterUpToThirtySeven)
{
    field->setPasswordMode();
    EXPECT_TRUE(field->isPasswordMode());
    // Asterisks follow characters, not bytes, and end at 37: six bytes that form two characters
    // give 2, and forty letters give 37. An empty input set this way leaves the label blank.
    struct Case {
        std::string input;
        size_t stars;
    } cases[] = {
        {"abc", 3},
        {std::string(40, 'x'), 37},
        {"\xE5\xAF\x86\xE7\xA0\x81", 2}, // two Chinese characters, six bytes
        {"", 0},
    };
    for (const Case& c : cases) {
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
    // Deleting down to nothing brings back the placeholder, which is the plain word "password" and
    // not a row of asterisks.
    backspace();
    EXPECT_EQ(shown(), "password");
    EXPECT_EQ(field->getCharCount(), 0);
}

TEST_F(GameTextField, SwitchingOnThePasswordHidesTextAlreadyTyped)
{
    field->setString("secret");
    // Acts on the text already in the field, so "secret" is hidden at once.
    field->setPasswordMode();
    EXPECT_EQ(shown(), "******");
}

TEST_F(GameTextField, AnotherInputModeEndsThePasswordDisplay)
{
    EXPECT_EQ(field->getInputMode(), -1);
    field->setInputMode(1);
    field->setPasswordMode();
    field->setString("abc");
    // Setting a mode ends the password display only when the mode differs: 1 over 1 keeps the
    // asterisks, 3 over 1 shows the text again.
    field->setInputMode(1);
    EXPECT_TRUE(field->isPasswordMode()) << "the same mode again changes nothing";
    field->setInputMode(3);
    EXPECT_FALSE(field->isPasswordMode());
    EXPECT_EQ(shown(), "abc");
}

TEST_F(GameTextField, BackspaceInAnEmptyChatLinePostsItsEvent)
{
    // The field is empty for all three backspaces, so the mode alone decides. Mode 0 comes last to
    // leave its event for the checks below the loop.
    struct Case {
        int mode;
        size_t events;
    } cases[] = {{-1, 0}, {1, 0}, {0, 1}};
    ASSERT_TRUE(field->attachWithIME());
    for (const Case& c : cases) {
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
    // The line still holds a character when the key arrives, so this is a plain delete and no
    // event follows, although the mode is still 0.
    field->setString("x");
    backspace();
    EXPECT_TRUE(s_posted.empty()) << "only an empty line posts";
}

TEST_F(GameTextField, TheDelegateHearsEachStepInOrder)
{
    field->setDelegate(&journal);
    ASSERT_TRUE(field->attachWithIME());
    type("a\xE4\xBD\xA0");
    // Removes the three-byte character as a whole and leaves "a", which the cancelled backspace
    // below then has to spare.
    backspace();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"insert a\xE4\xBD\xA0", "inserted", "will delete",
                                                       "delete \xE4\xBD\xA0 3", "deleted"}));
    EXPECT_STREQ(field->getString(), "a");

    journal.calls.clear();
    journal.cancelDelete = true;
    field->setInputMode(0);
    backspace();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"will delete"})) << "cancelled before anything else";
    EXPECT_STREQ(field->getString(), "a");
    field->setDelegate(NULL);
}

TEST_F(GameTextField, ANewlineKeepsOnlyWhatCameBeforeIt)
{
    field->setDelegate(&journal);
    ASSERT_TRUE(field->attachWithIME());
    // Split at the newline: "ab" is inserted and reported, the newline is offered alone, and "cd"
    // is dropped.
    type("ab\ncd");
    EXPECT_STREQ(field->getString(), "ab");
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"insert ab", "inserted", "insert \n"}));
    // The journal returned false for the newline, which detached the field, so this letter reaches
    // no one.
    type("z");
    EXPECT_STREQ(field->getString(), "ab") << "the delegate declined the newline: the field let go of the IME";
    field->setDelegate(NULL);
}

TEST_F(GameTextField, TheBackwardScanStopsAtTheStartOfTheText)
{
    ASSERT_TRUE(field->attachWithIME());
    // continuation bytes only: no character start before them
    field->setString("\x80\x80");
    // Without a first byte to stop at, the scan must end at index 0 instead of reading before the
    // buffer; both bytes go in one backspace.
    backspace();
    EXPECT_STREQ(field->getString(), "");
}
