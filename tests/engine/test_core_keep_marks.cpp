// Dictionary entries marked to survive emptying (the caches keep their long-lived entries
// through a removeAllObjects(false)), and the node and log changes beside them.
#include <gtest/gtest.h>

#include <string>

#include "CCLuaLog.h"
#include "cocos2d.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"

USING_NS_CC;

namespace {

// Counts its destructions, so a leak or a double release shows.
class Counted : public CCObject
{
public:
    // The counter is borrowed and must outlive the object, since the destructor writes to it.
    explicit Counted(int* deaths)
        : m_deaths(deaths)
    {}
    ~Counted() { ++*m_deaths; }

private:
    int* m_deaths;
};

} // namespace

// The third argument of setObject is the mark: A is stored with 1 and B with 0. Emptying with
// false frees B alone (one death), and emptying with true then frees A as well (two).
TEST(KeepMarks, RemoveAllKeepsMarkedEntriesUnlessAsked)
{
    int deaths = 0;
    CCDictionary* dict = new CCDictionary();
    Counted* a = new Counted(&deaths);
    Counted* b = new Counted(&deaths);
    dict->setObject(a, "A", 1);
    dict->setObject(b, "B", 0);
    // Giving up the test's own references leaves the dictionary as sole owner, so each death
    // counted below comes from the dictionary letting go.
    a->release();
    b->release();

    dict->removeAllObjects(false);
    EXPECT_EQ(dict->count(), 1u);
    EXPECT_EQ(dict->objectForKey("A"), a);
    EXPECT_EQ(deaths, 1);

    dict->removeAllObjects(true);
    EXPECT_EQ(dict->count(), 0u);
    EXPECT_EQ(deaths, 2);
    dict->release();
}

// Each case stores an object marked with 1, stores again under the same key, and then empties with
// false. Whether the entry is still there shows if the second call changed the mark.
TEST(KeepMarks, OnlyANewObjectChangesTheMark)
{
    struct Case
    {
        const char* what;
        bool sameObject;
        int keepAgain;
        bool keptAfter;
    } cases[] = {
        {"the same object again with keep 0 leaves the mark", true, 0, true},
        {"another object with keep 0 clears it", false, 0, false},
        {"another object with keep 1 sets it again", false, 1, true},
    };
    for (const Case& c : cases)
    {
        int deaths = 0;
        CCDictionary* dict = new CCDictionary();
        Counted* first = new Counted(&deaths);
        dict->setObject(first, "A", 1);
        Counted* second = c.sameObject ? first : new Counted(&deaths);
        dict->setObject(second, "A", c.keepAgain);
        // When the same object is stored twice there is just one reference from new. Releasing
        // second too would give it back twice.
        if (!c.sameObject)
        {
            second->release();
        }
        first->release();
        dict->removeAllObjects(false);
        EXPECT_EQ(dict->count(), c.keptAfter ? 1u : 0u) << c.what;
        dict->release();
        // Checked after the dictionary is gone, so kept entries are counted too: one death for the
        // shared object, two when the second object replaced the first.
        EXPECT_EQ(deaths, c.sameObject ? 1 : 2) << c.what;
    }
}

// The mark is not a plain true or false: 2 and -1 are both non-zero, yet both entries go when
// emptied with false.
TEST(KeepMarks, OnlyOneMarksAnEntry)
{
    CCDictionary* dict = new CCDictionary();
    CCObject* object = new CCObject();
    dict->setObject(object, "two", 2);
    dict->setObject(object, "minus", -1);
    object->release();
    dict->removeAllObjects(false);
    EXPECT_EQ(dict->count(), 0u);
    dict->release();
}

// The dictionary is released without being emptied first, so the single death must come from its
// destructor, which takes marked entries along.
TEST(KeepMarks, TheDestructorReleasesKeptEntriesToo)
{
    int deaths = 0;
    CCDictionary* dict = new CCDictionary();
    Counted* kept = new Counted(&deaths);
    dict->setObject(kept, "kept", 1);
    kept->release();
    dict->release();
    EXPECT_EQ(deaths, 1);
}

TEST(KeepMarks, CopiesKeepTheMarks)
{
    CCDictionary* dict = new CCDictionary();
    dict->setObject(CCString::create("kept"), "A", 1);
    // Without a third argument the entry is unmarked, so of the two copied entries only A outlasts
    // the emptying.
    dict->setObject(CCString::create("gone"), "B");
    CCDictionary* copy = (CCDictionary*)dict->copy();
    copy->removeAllObjects(false);
    ASSERT_EQ(copy->count(), 1u);
    EXPECT_NE(copy->objectForKey("A"), nullptr);
    // copy() hands its result to the caller, so it needs its own release beside the one for the
    // original.
    copy->release();
    dict->release();
}

namespace {

class DetachChild : public ::testing::Test
{
protected:
    void SetUp() override { root = enginetest::runningRoot(); }
    // TearDown runs before the members are destroyed, so nodes freed by it can still write to the
    // journal.
    void TearDown() override { enginetest::releaseRunningRoot(); }

    cocos2d::CCNode* root = nullptr;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(DetachChild, ByIndexTheChildLeavesWithItsExitAndCleanup)
{
    CCNode* parent = CCNode::create();
    root->addChild(parent);
    enginetest::JournalNode* a = enginetest::JournalNode::create("a", &journal);
    enginetest::JournalNode* b = enginetest::JournalNode::create("b", &journal);
    parent->addChild(a);
    parent->addChild(b);
    // Entering the scene has already written to the journal, so it is cleared to leave the
    // detaching alone in view.
    journal.clear();

    // The autorelease pool also holds b, so it stays readable after the parent lets go, and the
    // count must fall by exactly one.
    unsigned int held = b->retainCount();
    parent->detachChildAt(1, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:exit", "b:cleanup"}));
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // the parent's reference is gone
    EXPECT_EQ(b->retainCount(), held - 1);

    journal.clear();
    // b is gone, so a is now the last child, at index 0. Without cleanup the journal shows the
    // exit alone.
    parent->detachChildAt(0, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:exit"}));
}

TEST_F(DetachChild, AnIndexPastTheChildrenIsLoggedAsItStands)
{
    CCNode* parent = CCNode::create();
    parent->addChild(CCNode::create());
    gctest::LogCapture log;
    // With one child the valid index is 0, so 1 is the first one past the end. The call logs and
    // leaves the children as they are.
    parent->detachChildAt(1, true);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "cocos2d: detachChildAt: child not found at i%!");
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

// Unlike detaching by a bad index, removing an unknown node or tag leaves no log line.
TEST_F(DetachChild, RemovingWhatIsNotAChildSaysNothing)
{
    CCNode* parent = CCNode::create();
    CCNode* child = CCNode::create();
    child->setTag(7);
    parent->addChild(child);
    gctest::LogCapture log;
    parent->removeChild(CCNode::create(), true);
    parent->removeChildByTag(8, true);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(parent->getChildrenCount(), 1u);

    CCNode* second = CCNode::create();
    second->setTag(7);
    parent->addChild(second);
    // Both children carry tag 7, and the first in child order goes, so second is the one that
    // stays.
    parent->removeChildByTag(7, true);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()->objectAtIndex(0), second);
}

// The log line holds at most 16383 bytes of text. With 16380 before it the three-byte character
// ends exactly there, while with 16381 or 16382 it would run over and the line stops in front of
// it.
TEST(LogLines, ALongLineIsCutBeforeACharacterThatWouldNotFit)
{
    // 16382 ASCII bytes leave one byte of the buffer for a three-byte character.
    struct Case
    {
        size_t asciiBefore;
        size_t expectedLength;
    } cases[] = {
        {16382, 16382}, // the character would be cut: dropped whole
        {16380, 16383}, // it fits exactly
        {16381, 16381}, // two of its bytes would fit: dropped whole
    };
    for (const Case& c : cases)
    {
        gctest::LogCapture log;
        // The trailing letters show that nothing after a dropped character is moved up to fill the
        // free bytes.
        std::string text = std::string(c.asciiBefore, 'x') + "\xE4\xBD\xA0" + std::string(10, 'y');
        CCLog("%s", text.c_str());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].size(), c.expectedLength) << c.asciiBefore;
    }
}

TEST(LogLines, ScriptTextIsWrittenUnchanged)
{
    gctest::LogCapture log;
    // Used as a format string, this text would make the logger look for arguments that were not
    // passed, so it has to be treated as plain data.
    CCLuaLog("100% done %d %s%");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "100% done %d %s%");
}
