/*
 * Checks how a node keeps its children: sorting, drawing order, adding, finding and removing, and
 * the enter, exit and cleanup calls that follow. JournalNode writes each such event into the
 * fixture's journal, so the tests can compare whole sequences. Tests on NodeChildren that need a
 * running scene fetch the root and release it themselves, while those on RunningNodeChildren get
 * it from their fixture. Several cases remove nodes from inside a callback, to show that a removal
 * already under way still ends with a consistent child list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/RunningRootTest.h"
#include "common/LogCapture.h"

USING_NS_CC;
using enginetest::JournalNode;

namespace {

class NodeChildren : public ::testing::Test
{
protected:
    // the journal outlives the pool drain, which frees the test's nodes
    void TearDown() override { enginetest::drainPool(); }
    std::vector<std::string> journal;
};

// Reads the children in their present array order and does not sort, so a caller that wants
// z-order must call sortAllChildren first.
std::vector<int> childTags(CCNode* parent)
{
    std::vector<int> tags;
    CCObject* obj = NULL;
    CCARRAY_FOREACH(parent->getChildren(), obj)
    {
        tags.push_back(((CCNode*)obj)->getTag());
    }
    return tags;
}

TEST_F(NodeChildren, SortByZOrderThenOrderOfArrival)
{
    CCNode* parent = CCNode::create();
    const int zs[] = {0, -1, 0, 1, -1, 0};
    for (int i = 0; i < 6; i++)
    {
        parent->addChild(CCNode::create(), zs[i], i);
    }
    parent->sortAllChildren();
    // The tags are the positions in zs: -1 stands at 1 and 4, 0 at 0, 2 and 5, and 1 at 3. Within
    // the same z the earlier arrival comes first.
    EXPECT_EQ(childTags(parent), (std::vector<int>{1, 4, 0, 2, 5, 3}));
}

TEST_F(NodeChildren, ReorderPutsTheChildLastAmongItsEquals)
{
    CCNode* parent = CCNode::create();
    for (int i = 0; i < 3; i++)
    {
        parent->addChild(CCNode::create(), 0, i);
    }
    parent->sortAllChildren();
    // The z stays 0, but reordering counts as a new arrival, so tag 0 moves behind 1 and 2.
    parent->reorderChild(parent->getChildByTag(0), 0);
    parent->sortAllChildren();
    EXPECT_EQ(childTags(parent), (std::vector<int>{1, 2, 0}));

    // setZOrder on the child goes through its parent
    parent->getChildByTag(2)->setZOrder(-5);
    parent->sortAllChildren();
    EXPECT_EQ(childTags(parent), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(parent->getChildByTag(2)->getZOrder(), -5);
}

TEST_F(NodeChildren, VisitDrawsNegativeChildrenThenSelfThenTheRest)
{
    JournalNode* parent = JournalNode::create("parent", &journal);
    // Added out of z-order on purpose: the visit has to sort before drawing. A child at z 0 is
    // drawn after its parent, as only negative ones go behind it.
    parent->addChild(JournalNode::create("front", &journal), 1);
    parent->addChild(JournalNode::create("back", &journal), -1);
    parent->addChild(JournalNode::create("level", &journal), 0);
    JournalNode* hidden = JournalNode::create("hidden", &journal);
    hidden->setVisible(false);
    parent->addChild(hidden, 2);

    parent->visit();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"back:draw", "parent:draw", "level:draw", "front:draw"}));
}

TEST_F(NodeChildren, ASecondParentIsRefused)
{
    gctest::LogCapture log;
    CCNode* first = CCNode::create();
    CCNode* second = CCNode::create();
    CCNode* child = CCNode::create();
    first->addChild(child);
    // The refusal is logged and changes nothing, so the child keeps its first parent and is not
    // listed under two.
    second->addChild(child);

    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("child already added"));
}

TEST_F(NodeChildren, RemovingANodeThatIsNotAChildDoesNothing)
{
    gctest::LogCapture log;
    CCNode* parent = CCNode::create();
    parent->addChild(CCNode::create(), 0, 7);
    CCNode* stranger = CCNode::create();

    // A stranger, a null pointer and an unused tag are all ignored without a log line.
    parent->removeChild(stranger, true);
    parent->removeChild(NULL, true);
    parent->removeChildByTag(99, true);

    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(NodeChildren, GetChildByTagFindsTheFirstInChildOrder)
{
    CCNode* parent = CCNode::create();
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    parent->addChild(a, 0, 5);
    parent->addChild(b, 0, 5);
    EXPECT_EQ(parent->getChildByTag(5), a);
    EXPECT_EQ(parent->getChildByTag(6), (CCNode*)NULL);

    // One call removes one child: a goes as the first with tag 5, and the next lookup then finds
    // b.
    parent->removeChildByTag(5, true);
    EXPECT_EQ(parent->getChildByTag(5), b);
}

TEST_F(NodeChildren, RunningFollowsTheParent)
{
    CCNode* root = enginetest::runningRoot();
    JournalNode* parent = JournalNode::create("parent", &journal);
    JournalNode* child = JournalNode::create("child", &journal);
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());

    root->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    // The child is journalled before its parent, both on the way in and on the way out.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:enter", "parent:enter"}));

    journal.clear();
    parent->retain();
    // Cleanup is a second pass that starts after both nodes have exited, which is why the journal
    // shows two exits and then two cleanups.
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"child:exit", "parent:exit", "child:cleanup",
                                                 "parent:cleanup"}));
    EXPECT_EQ(parent->getParent(), (CCNode*)NULL);
    parent->release();
    // The fixture's TearDown only drains the pool, so a test that took the running root has to
    // release it.
    enginetest::releaseRunningRoot();
}

// Removes a sibling when it leaves the tree.
class SiblingRemover : public CCNode
{
public:
    // Not retained; the test must keep the sibling alive until the remover has exited.
    CCNode* sibling = NULL;
    virtual void onExit()
    {
        // The base call comes first, so this node has finished its own exit before the sibling is
        // taken out.
        CCNode::onExit();
        if (sibling && sibling->getParent())
        {
            sibling->removeFromParentAndCleanup(true);
        }
    }
};

TEST_F(NodeChildren, RemoveAllSurvivesAChildThatRemovesASibling)
{
    CCNode* root = enginetest::runningRoot();
    CCNode* parent = CCNode::create();
    root->addChild(parent);

    SiblingRemover* remover = new SiblingRemover();
    remover->autorelease();
    CCNode* sibling = CCNode::create();
    remover->sibling = sibling;
    // The remover is added ahead of its sibling, so the sibling disappears from the list while the
    // bulk removal still has it to process. The third child shows that the removal carries on to
    // the end.
    parent->addChild(remover);
    parent->addChild(sibling);
    parent->addChild(CCNode::create());

    parent->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(sibling->getParent(), (CCNode*)NULL);
    enginetest::releaseRunningRoot();
}

TEST_F(NodeChildren, AChildRemovingItselfDuringItsExitIsSafe)
{
    class SelfRemover : public CCNode
    {
    public:
        virtual void onExit()
        {
            CCNode::onExit();
            removeFromParentAndCleanup(true);
        }
    };

    CCNode* root = enginetest::runningRoot();
    SelfRemover* child = new SelfRemover();
    root->addChild(child);
    // Root now holds the only reference. The nested removal inside onExit could therefore free the
    // child while the outer removal is still working on it.
    child->release();
    root->removeChild(child, true);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    enginetest::releaseRunningRoot();
}

TEST_F(NodeChildren, ReleasingTheParentFreesTheChildren)
{
    // Made with new and not autoreleased, so the drain below cannot free the parent.
    CCNode* parent = new CCNode();
    parent->addChild(JournalNode::create("child", &journal));
    enginetest::drainPool();
    // The pool's reference to the child is gone, yet no deletion is journalled, which proves the
    // parent holds its own. Releasing the parent then gives up the last one.
    EXPECT_TRUE(journal.empty());
    parent->release();
    EXPECT_EQ(journal, (std::vector<std::string>{"child:deleted"}));
}

// Widgets read the script type of their own node to decide whether to raise script events.
class ScriptTyped : public CCNode
{
public:
    // Exposes the inherited member to the test, which cannot reach it from outside the class.
    ccScriptType scriptType() const { return m_eScriptType; }
};

TEST(NodeScriptType, NodesMadeWithoutScriptEngineHaveNoScriptType)
{
    ScriptTyped n;
    EXPECT_EQ(n.scriptType(), kScriptTypeNone);
}

// The cases whose nodes must run in a scene.
class RunningNodeChildren : public enginetest::RunningRootTest
{};

TEST_F(RunningNodeChildren, ReorderOfANonChildKeepsTheZForALaterAddChild)
{
    CCNode* parent = CCNode::create();
    root->addChild(parent);
    CCNode* child = CCNode::create();
    child->setTag(42);
    parent->reorderChild(child, 300);
    EXPECT_EQ(child->getZOrder(), 300);
    EXPECT_EQ(child->getParent(), (CCNode*)NULL);
    // No z is passed, so the stored 300 is used; falling back to 0 here would lose the earlier
    // reorder. The tag set on the child is kept in the same way.
    parent->addChild(child);
    EXPECT_EQ(child->getZOrder(), 300);
    EXPECT_EQ(parent->getChildByTag(42), child);
}

// A parent that counts the removals that go through its removeChild.
class CountingParent : public CCNode
{
public:
    // Counts and then forwards, so the child really leaves and the later steps of the test work on
    // the true child list.
    virtual void removeChild(CCNode* child, bool cleanup)
    {
        ++removals;
        CCNode::removeChild(child, cleanup);
    }
    int removals = 0;
};

TEST_F(RunningNodeChildren, RemovalFromParentGoesThroughTheParentsRemoveChildButRemoveAllDoesNot)
{
    CountingParent* parent = new CountingParent();
    parent->autorelease();
    root->addChild(parent);
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    CCNode* c = CCNode::create();
    c->setTag(3);
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);

    a->removeFromParentAndCleanup(false);
    EXPECT_EQ(parent->removals, 1);
    parent->removeChildByTag(3, true);
    EXPECT_EQ(parent->removals, 2);
    // One child, b, is still there. The count staying at 2 shows that a subclass cannot rely on
    // its removeChild to hear of a bulk removal.
    parent->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(parent->removals, 2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

} // namespace
