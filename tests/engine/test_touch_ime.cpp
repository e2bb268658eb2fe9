// The IME dispatcher: which delegate takes the keyboard's text, and who hears the keyboard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CCIMEDispatcher.h"

USING_NS_CC;

namespace {

// A keyboard delegate that writes its notifications to a shared log and keeps the text it is
// given. Constructing one is enough for it to hear keyboard notifications; text reaches it once it
// is attached. The log is held by pointer and must outlive the recorder.
class Recorder : public CCIMEDelegate
{
public:
    explicit Recorder(std::string name, std::vector<std::string>* log)
        : name(std::move(name))
        , log(log)
    {}

    // These two are the answers to canAttachWithIME and canDetachWithIME; a test sets one to false
    // to play a refusal.
    bool allowAttach = true;
    bool allowDetach = true;
    std::string text;
    // Runs while the dispatcher is going through its delegates, so a test can create or destroy
    // others at that moment.
    std::function<void()> onKeyboardWillShow;

    bool canAttachWithIME() override
    {
        note("canAttach");
        return allowAttach;
    }
    void didAttachWithIME() override { note("didAttach"); }
    bool canDetachWithIME() override
    {
        note("canDetach");
        return allowDetach;
    }
    void didDetachWithIME() override { note("didDetach"); }
    // Takes exactly len bytes, so t may be longer than the part meant.
    void insertText(const char* t, int len) override { text.append(t, len); }
    void deleteBackward() override
    {
        // Drops one byte, which is one character for the plain ASCII these tests send.
        if (!text.empty())
            text.pop_back();
    }
    // The pointer is good until text next changes.
    const char* getContentText() override { return text.c_str(); }
    void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) override
    {
        note("willShow");
        if (onKeyboardWillShow)
            onKeyboardWillShow();
    }
    void keyboardDidShow(CCIMEKeyboardNotificationInfo&) override { note("didShow"); }
    void keyboardWillHide(CCIMEKeyboardNotificationInfo&) override { note("willHide"); }
    void keyboardDidHide(CCIMEKeyboardNotificationInfo&) override { note("didHide"); }

private:
    void note(const char* what) { log->push_back(name + ":" + what); }
    std::string name;
    std::vector<std::string>* log;
};

class IMEDispatcherTest : public ::testing::Test
{
protected:
    // One dispatcher serves the whole process, so a test must leave no delegate attached for the
    // next one.
    CCIMEDispatcher* ime = CCIMEDispatcher::sharedDispatcher();
    std::vector<std::string> log;
    CCIMEKeyboardNotificationInfo info{};
};

TEST_F(IMEDispatcherTest, TextGoesOnlyToTheAttachedDelegate)
{
    Recorder a("a", &log), b("b", &log);
    // With no one attached the text is dropped, not kept for a later delegate.
    ime->dispatchInsertText("lost", 4);
    EXPECT_FALSE(ime->hasAttachedDelegate());
    EXPECT_STREQ(ime->getContentText(), "");

    ASSERT_TRUE(a.attachWithIME());
    EXPECT_TRUE(ime->hasAttachedDelegate());
    ime->dispatchInsertText("hello", 5);
    // Length 2 takes "xy" from "xyz", giving "helloxy"; the delete then leaves "hellox".
    ime->dispatchInsertText("xyz", 2);
    ime->dispatchDeleteBackward();
    EXPECT_EQ(a.text, "hellox");
    EXPECT_EQ(b.text, "");
    EXPECT_STREQ(ime->getContentText(), "hellox");

    // Nothing, an empty or a negative length reach no one.
    ime->dispatchInsertText(nullptr, 3);
    ime->dispatchInsertText("q", 0);
    ime->dispatchInsertText("q", -1);
    EXPECT_EQ(a.text, "hellox");
    EXPECT_TRUE(a.detachWithIME());
}

TEST_F(IMEDispatcherTest, AttachingAsksTheNewAndTheOldDelegate)
{
    Recorder a("a", &log), b("b", &log);

    // A refusal leaves no one attached, so the next attempt has no old delegate to ask.
    a.allowAttach = false;
    EXPECT_FALSE(a.attachWithIME());
    a.allowAttach = true;
    ASSERT_TRUE(a.attachWithIME());

    // The attached one refuses to leave: b stays out.
    a.allowDetach = false;
    log.clear();
    // The attached delegate is asked first, and its refusal ends the attempt before b is asked at
    // all.
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_EQ(log, (std::vector<std::string>{"a:canDetach"}));

    // Both agree: a is told it left before b is told it came.
    a.allowDetach = true;
    log.clear();
    EXPECT_TRUE(b.attachWithIME());
    EXPECT_EQ(log, (std::vector<std::string>{"a:canDetach", "b:canAttach", "a:didDetach",
                                             "b:didAttach"}));
    ime->dispatchInsertText("k", 1);
    EXPECT_EQ(b.text, "k");
    EXPECT_EQ(a.text, "");

    EXPECT_FALSE(a.detachWithIME()) << "only the attached delegate can detach";
    b.allowDetach = false;
    // A refused detach leaves b attached, which is why the later one can still succeed.
    EXPECT_FALSE(b.detachWithIME());
    b.allowDetach = true;
    EXPECT_TRUE(b.detachWithIME());
    EXPECT_FALSE(ime->hasAttachedDelegate());
}

TEST_F(IMEDispatcherTest, ADestroyedDelegateNoLongerReceivesAnything)
{
    Recorder keeper("keeper", &log);
    {
        // Goes out of scope while still attached, so its destruction alone has to detach it and
        // take it off the list.
        Recorder gone("gone", &log);
        ASSERT_TRUE(gone.attachWithIME());
    }
    EXPECT_FALSE(ime->hasAttachedDelegate());
    // These two calls would reach a dead object if the dispatcher still held it.
    ime->dispatchInsertText("x", 1);
    ime->dispatchDeleteBackward();
    log.clear();
    ime->dispatchKeyboardWillShow(info);
    EXPECT_EQ(log, (std::vector<std::string>{"keeper:willShow"}));
}

TEST_F(IMEDispatcherTest, KeyboardNotificationsReachEveryDelegateInOrder)
{
    Recorder a("a", &log), b("b", &log);
    // b is attached, yet a is notified first: the order is that of creation, and attachment does
    // not matter.
    ASSERT_TRUE(b.attachWithIME());
    log.clear();
    ime->dispatchKeyboardWillShow(info);
    ime->dispatchKeyboardDidShow(info);
    ime->dispatchKeyboardWillHide(info);
    ime->dispatchKeyboardDidHide(info);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:willShow", "b:willShow", "a:didShow", "b:didShow",
                                        "a:willHide", "b:willHide", "a:didHide", "b:didHide"}));
    b.detachWithIME();
}

TEST_F(IMEDispatcherTest, ADelegateRemovedDuringANotificationIsSkipped)
{
    auto first = std::make_unique<Recorder>("first", &log);
    auto second = std::make_unique<Recorder>("second", &log);
    std::unique_ptr<Recorder> late;
    // Runs while first is being notified. It destroys second, whose turn would be next, and
    // creates late, which registers itself in the middle of the walk.
    first->onKeyboardWillShow = [&] {
        second.reset();
        late = std::make_unique<Recorder>("late", &log);
    };
    ime->dispatchKeyboardWillShow(info);
    EXPECT_EQ(log, (std::vector<std::string>{"first:willShow"}))
        << "the removed delegate is not called, the one added meanwhile waits for the next "
           "notification";
}

} // namespace
