// The action manager's rules while it runs: which actions a step added, removed or paused
// lets run in the same update, in what order targets and their actions run, and when the
// manager lets go of actions and targets. Each test drives a manager of its own.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "engine/support/CoreTestSupport.h"

USING_NS_CC;

namespace {

// An action that notes its steps, its stop and its end in a journal, does what the test asks
// at a step, and is done once the test says so.
class ScriptedAction : public CCAction
{
public:
    // The action comes back autoreleased. Once a manager has taken it and the pool is drained, the
    // manager holds the last reference, and the moment it lets go shows in the journal as a
    // deletion.
    static ScriptedAction* create(const std::string& name, std::vector<std::string>* journal)
    {
        ScriptedAction* action = new ScriptedAction();
        action->m_name = name;
        action->m_journal = journal;
        action->autorelease();
        return action;
    }

    // Deletion writes to the journal too, so the journal must outlive every action made with it.
    virtual ~ScriptedAction() { m_journal->push_back(m_name + ":deleted"); }

    virtual void step(float)
    {
        // Noted before the callback runs, so whatever the callback causes comes after the step's
        // own name.
        m_journal->push_back(m_name);
        if (onStep)
        {
            // The callback is moved out before it is called. It therefore runs at one step only,
            // and it may set onStep again without replacing the function that is running.
            std::function<void()> once;
            once.swap(onStep);
            once();
        }
    }
    virtual void stop()
    {
        m_journal->push_back(m_name + ":stop");
        CCAction::stop();
    }
    virtual bool isDone() { return done; }

    std::function<void()> onStep;
    bool done = false;

private:
    std::string m_name;
    std::vector<std::string>* m_journal = NULL;
};

// Holds a manager, three nodes and the journal they share. Tests add actions with run(), step the
// manager with update() and compare the returned journal, so the expected lists give the exact
// order of steps, stops and deletions.
class ActionManagerRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Separate from the director's manager, so time moves only when a test calls update().
        manager = new CCActionManager();
        for (int i = 0; i < 3; ++i)
        {
            nodes[i] = new CCNode();
        }
    }

    void TearDown() override
    {
        // The manager lets go of its actions and targets first, then the fixture drops its own
        // node references. The drain comes last, while the journal that the actions' destructors
        // write to still exists.
        manager->release();
        for (CCNode* node : nodes)
        {
            node->release();
        }
        enginetest::drainPool();
    }

    // The returned pointer is not retained for the caller. After drainPool() it is valid only as
    // long as the manager keeps the action.
    ScriptedAction* run(const std::string& name, int node)
    {
        ScriptedAction* action = ScriptedAction::create(name, &journal);
        manager->addAction(action, nodes[node], false);
        return action;
    }

    // The journal of one update, emptied for the next.
    std::vector<std::string> update()
    {
        // Drops what was noted since the last update, such as deletions caused by the test itself.
        journal.clear();
        manager->update(0.1f);
        std::vector<std::string> seen;
        seen.swap(journal);
        return seen;
    }

    typedef std::vector<std::string> Journal;

    CCActionManager* manager = NULL;
    CCNode* nodes[3] = {};
    Journal journal;
};

TEST_F(ActionManagerRules, TargetsRunInTheOrderOfTheirFirstActionAndActionsInTheirOwn)
{
    // Node 1 gets the first action, so both of its actions run before a1, although a1 was added
    // before b2. The node's index plays no part.
    run("b1", 1);
    run("a1", 0);
    run("b2", 1);
    run("c1", 2);
    run("a2", 0);
    EXPECT_EQ(update(), (Journal{"b1", "b2", "a1", "a2", "c1"}));
    EXPECT_EQ(update(), (Journal{"b1", "b2", "a1", "a2", "c1"}));
}

TEST_F(ActionManagerRules, ATargetThatLostItsActionsComesLastWhenItGetsNewOnes)
{
    run("a1", 0);
    run("b1", 1);
    // Losing its last action costs node 0 its place in front of node 1.
    manager->removeAllActionsFromTarget(nodes[0]);
    journal.clear();
    run("a2", 0);
    EXPECT_EQ(update(), (Journal{"b1", "a2"}));
}

TEST_F(ActionManagerRules, ActionsAddedDuringAStepRunWhereTheirTargetIsStillAhead)
{
    ScriptedAction* b1 = run("b1", 1);
    run("c1", 2);
    b1->onStep = [this]() {
        run("a1", 0); // a new target: from the next update
        run("b2", 1); // its own target, after it: this update
        run("c2", 2); // a later target: this update
    };
    // Node 0 joined behind the others while the update ran. It sits this one out and from the next
    // one on takes its turn last.
    EXPECT_EQ(update(), (Journal{"b1", "b2", "c1", "c2"}));
    EXPECT_EQ(update(), (Journal{"b1", "b2", "c1", "c2", "a1"}));
}

TEST_F(ActionManagerRules, AnActionAddedToAnEarlierTargetRunsFromTheNextUpdate)
{
    run("a1", 0);
    ScriptedAction* b1 = run("b1", 1);
    b1->onStep = [this]() { run("a2", 0); };
    EXPECT_EQ(update(), (Journal{"a1", "b1"}));
    // The new action joins its target's turn, ahead of b1, and not the end of the whole run.
    EXPECT_EQ(update(), (Journal{"a1", "a2", "b1"}));
}

TEST_F(ActionManagerRules, AnActionThatRemovesItselfEndsWithoutAStopOnceItsStepReturns)
{
    ScriptedAction* a1 = run("a1", 0);
    run("a2", 0);
    a1->onStep = [this, a1]() {
        manager->removeAction(a1);
        journal.push_back("removed");
    };
    // Without this drain the pool would still hold a1, and its deletion would not show in the
    // update.
    enginetest::drainPool();
    // The manager keeps a1 alive until its step has returned, so "removed" comes before the
    // deletion. No "a1:stop" appears, as removal does not call stop().
    EXPECT_EQ(update(), (Journal{"a1", "removed", "a1:deleted", "a2"}));
    EXPECT_EQ(update(), (Journal{"a2"}));
}

TEST_F(ActionManagerRules, RemovingAnEarlierActionSkipsNoLaterOne)
{
    ScriptedAction* a1 = run("a1", 0);
    ScriptedAction* a2 = run("a2", 0);
    run("a3", 0);
    a1->setTag(7);
    // Taking out a1 at index 0 while a2 runs at index 1 moves a3 from 2 to 1. If the manager went
    // on to index 2 regardless, it would skip a3.
    a2->onStep = [this]() { manager->removeActionByTag(7, nodes[0]); };
    EXPECT_EQ(update(), (Journal{"a1", "a2", "a3"}));
    EXPECT_EQ(update(), (Journal{"a2", "a3"}));
}

TEST_F(ActionManagerRules, ALaterActionRemovedDuringAStepDoesNotRun)
{
    ScriptedAction* a1 = run("a1", 0);
    ScriptedAction* a2 = run("a2", 0);
    run("a3", 0);
    a1->onStep = [this, a2]() { manager->removeAction(a2); };
    // The pool was not drained and still holds a2, so no deletion is noted here.
    EXPECT_EQ(update(), (Journal{"a1", "a3"}));
}

TEST_F(ActionManagerRules, RemovingEveryActionOfItsOwnTargetEndsTheTargetsTurn)
{
    ScriptedAction* a1 = run("a1", 0);
    run("a2", 0);
    run("b1", 1);
    // Includes the one reference the manager holds on the target, however many actions it has.
    const unsigned held = nodes[0]->retainCount();
    a1->onStep = [this]() { manager->removeAllActionsFromTarget(nodes[0]); };
    EXPECT_EQ(update(), (Journal{"a1", "b1"}));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(nodes[0]), 0u);
    // Two actions went but one reference was given back: the target is retained once, not once per
    // action.
    EXPECT_EQ(nodes[0]->retainCount(), held - 1);
    EXPECT_EQ(update(), (Journal{"b1"}));
}

TEST_F(ActionManagerRules, NewActionsAfterRemovingEveryActionOfItsOwnTargetRunFromTheNextUpdate)
{
    ScriptedAction* a1 = run("a1", 0);
    run("b1", 1);
    a1->onStep = [this]() {
        manager->removeAllActionsFromTarget(nodes[0]);
        run("a2", 0);
    };
    EXPECT_EQ(update(), (Journal{"a1", "b1"}));
    // Node 0 emptied itself during its own turn and so keeps its place before b1. A target emptied
    // by another target's step starts again at the end, as the next test shows.
    EXPECT_EQ(update(), (Journal{"a2", "b1"}));
}

TEST_F(ActionManagerRules, ATargetEmptiedByAnotherIsSkippedAndMayStartAgainAtTheEnd)
{
    ScriptedAction* a1 = run("a1", 0);
    run("b1", 1);
    run("c1", 2);
    a1->onStep = [this]() {
        manager->removeAllActionsFromTarget(nodes[1]);
        run("b2", 1);
    };
    enginetest::drainPool();
    // b1 goes during a1's step, after a1 is noted and before c1 runs. b2 does not take over the
    // place of b1 in this update.
    EXPECT_EQ(update(), (Journal{"a1", "b1:deleted", "c1"}));
    EXPECT_EQ(update(), (Journal{"a1", "c1", "b2"}));
}

TEST_F(ActionManagerRules, PausingDuringAStepHoldsLaterTargetsButNotTheRestOfItsOwn)
{
    ScriptedAction* a1 = run("a1", 0);
    run("a2", 0);
    run("b1", 1);
    a1->onStep = [this]() {
        manager->pauseTarget(nodes[0]);
        manager->pauseTarget(nodes[1]);
    };
    // The pause is looked at when a target's turn begins. Node 0 was already in its turn, so a2
    // still runs, while node 1 had not begun and is held.
    EXPECT_EQ(update(), (Journal{"a1", "a2"}));
    EXPECT_EQ(update(), Journal{});
    manager->resumeTarget(nodes[1]);
    // Node 0 was not resumed, so a1 and a2 stay silent.
    EXPECT_EQ(update(), (Journal{"b1"}));
}

TEST_F(ActionManagerRules, PauseAllAnswersTheRunningTargetsAndResumesThem)
{
    run("a1", 0);
    run("b1", 1);
    // Already paused before pauseAllRunningActions(), so node 1 must not be in the returned set;
    // resuming that set then leaves it paused.
    manager->pauseTarget(nodes[1]);
    CCSet* paused = manager->pauseAllRunningActions();
    EXPECT_EQ(paused->count(), 1);
    EXPECT_TRUE(paused->containsObject(nodes[0]));
    EXPECT_EQ(update(), Journal{});
    manager->resumeTargets(paused);
    EXPECT_EQ(update(), (Journal{"a1"}));
}

TEST_F(ActionManagerRules, AnActionAddedToAPausedTargetWaits)
{
    ScriptedAction* a1 = ScriptedAction::create("a1", &journal);
    // The flag takes effect with the first action, which makes the target known to the manager.
    // The false that run() passes for a2 does not lift the pause.
    manager->addAction(a1, nodes[0], true);
    run("a2", 0); // the target's pause stays
    EXPECT_EQ(update(), Journal{});
    manager->resumeTarget(nodes[0]);
    EXPECT_EQ(update(), (Journal{"a1", "a2"}));
}

TEST_F(ActionManagerRules, ADoneActionIsStoppedOnceAndItsLastTargetLetGo)
{
    ScriptedAction* a1 = run("a1", 0);
    run("b1", 1);
    enginetest::drainPool();
    const unsigned held = nodes[0]->retainCount();
    // A finished action still gets its step, since isDone() is asked after it. Then come the stop
    // and the deletion, and node 0, left without actions, is released before b1 runs.
    a1->done = true;
    EXPECT_EQ(update(), (Journal{"a1", "a1:stop", "a1:deleted", "b1"}));
    EXPECT_EQ(nodes[0]->retainCount(), held - 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(nodes[0]), 0u);
    EXPECT_EQ(update(), (Journal{"b1"}));
}

TEST_F(ActionManagerRules, EveryTargetDoneInOneUpdateIsLetGo)
{
    std::vector<CCNode*> many;
    for (int i = 0; i < 500; ++i)
    {
        CCNode* node = new CCNode();
        many.push_back(node);
        ScriptedAction* action = ScriptedAction::create("x", &journal);
        // Every second action ends in the first update, so targets leave from all over the
        // manager's storage while it is being walked: 250 go and 250 stay.
        action->done = i % 2 == 0;
        manager->addAction(action, node, false);
    }
    update();
    for (size_t i = 0; i < many.size(); ++i)
    {
        // One reference is the test's own from new; the second is the manager's, on the odd
        // targets that still run.
        EXPECT_EQ(many[i]->retainCount(), i % 2 == 0 ? 1u : 2u) << i;
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(many[i]), i % 2 == 0 ? 0u : 1u) << i;
    }
    EXPECT_EQ(update().size(), many.size() / 2);
    // The manager must let go before the nodes are released here; TearDown knows only the
    // fixture's three.
    manager->removeAllActions();
    for (CCNode* node : many)
    {
        EXPECT_EQ(node->retainCount(), 1u);
        node->release();
    }
}

TEST_F(ActionManagerRules, TheTargetsLeftAfterManyEndKeepTheirOrderAndTheirActions)
{
    std::vector<CCNode*> many;
    std::vector<ScriptedAction*> actions;
    for (int i = 0; i < 30; ++i)
    {
        CCNode* node = new CCNode();
        many.push_back(node);
        actions.push_back(ScriptedAction::create("t" + std::to_string(i), &journal));
        // t0 to t19 end in the first update, which leaves t20 to t29.
        actions.back()->done = i < 20;
        manager->addAction(actions.back(), node, false);
    }
    update();
    Journal expected;
    for (int i = 20; i < 30; ++i)
    {
        expected.push_back("t" + std::to_string(i));
    }
    EXPECT_EQ(update(), expected);

    manager->removeAllActionsFromTarget(many[25]);
    manager->pauseTarget(many[27]);
    // Node 3 lost its only action in the first update, so it counts as new and goes to the end.
    manager->addAction(ScriptedAction::create("again", &journal), many[3], false);
    // Index 7 is t27, now paused, and index 5 is t25, now without actions. The higher index is
    // erased first so that the lower one still fits.
    expected.erase(expected.begin() + 7);
    expected.erase(expected.begin() + 5);
    expected.push_back("again");
    EXPECT_EQ(update(), expected);
    // None of these actions was given a tag, so the lookup finds nothing even on a target that
    // still runs.
    EXPECT_EQ(manager->getActionByTag(kCCActionTagInvalid + 1, many[21]), (CCAction*)NULL);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(many[29]), 1u);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(many[25]), 0u);

    manager->removeAllActions();
    for (CCNode* node : many)
    {
        EXPECT_EQ(node->retainCount(), 1u);
        node->release();
    }
}

TEST_F(ActionManagerRules, TagsFindTheFirstActionWithTheTag)
{
    ScriptedAction* a1 = run("a1", 0);
    ScriptedAction* a2 = run("a2", 0);
    ScriptedAction* a3 = run("a3", 0);
    a1->setTag(1);
    a2->setTag(2);
    a3->setTag(2);
    EXPECT_EQ(manager->getActionByTag(2, nodes[0]), a2);
    // One call removes one action: a2 goes, and a3 with the same tag becomes the first match.
    manager->removeActionByTag(2, nodes[0]);
    EXPECT_EQ(manager->getActionByTag(2, nodes[0]), a3);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(nodes[0]), 2u);
    // Node 1 never had an action here; an unknown target gives NULL too.
    EXPECT_EQ(manager->getActionByTag(2, nodes[1]), (CCAction*)NULL);
}

TEST_F(ActionManagerRules, ManyActionsOfOneTargetRunInTheirOrder)
{
    Journal expected;
    std::vector<ScriptedAction*> actions;
    for (int i = 0; i < 12; ++i)
    {
        actions.push_back(run("a" + std::to_string(i), 0));
        expected.push_back("a" + std::to_string(i));
    }
    EXPECT_EQ(update(), expected);
    manager->removeAction(actions[0]);
    manager->removeAction(actions[5]);
    // The same two actions as above, a5 and a0, taken from the back so that the first erase does
    // not shift the second.
    expected.erase(expected.begin() + 5);
    expected.erase(expected.begin());
    EXPECT_EQ(update(), expected);
}

TEST_F(ActionManagerRules, ATargetLetGoDuringAnUpdateLivesUntilItsEnd)
{
    enginetest::JournalNode* node = enginetest::JournalNode::create("n", &journal);
    ScriptedAction* a1 = ScriptedAction::create("a1", &journal);
    manager->addAction(a1, node, false);
    run("b1", 1);
    enginetest::drainPool(); // the manager holds the node's last reference
    // The step takes away its own target's last action. The count of 1 noted after the removal is
    // the manager's reference, kept so that the node outlives the update still working on it.
    a1->onStep = [this, node]() {
        manager->removeAllActionsFromTarget(node);
        // the target's actions are gone, the target not yet
        journal.push_back(std::to_string(node->retainCount()));
    };
    // The action is deleted once its step returns, but the node only after b1, when the update is
    // over.
    EXPECT_EQ(update(), (Journal{"a1", "1", "a1:deleted", "b1", "n:deleted"}));
}

} // namespace
