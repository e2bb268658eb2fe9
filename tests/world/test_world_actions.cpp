// The world's two actions: the camera's eye moves along Z (alone, reversed, copied), and the
// remove action takes its target out in its first frame, alone, at the end of a sequence, and
// in a copy of that sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/RunningRootTest.h"
#include "world/actions/QZActionRemove.h"
#include "world/actions/QZCameraMoveByZ.h"

// Runs the two actions on nodes under a running root and steps the scene frame by frame. The first
// frame starts an action at time 0, so a span of n steps of 0.1 s takes n + 1 frames. Camera moves
// are read from the node's eye position, removals from the root's child count and from a journal
// that outlives the node. A few tests call an action directly, without the scheduler, to cover a
// missing target or parent.
USING_NS_CC;
using namespace QZRM;
using enginetest::JournalNode;

namespace {

class WorldActions : public enginetest::RunningRootTest
{
protected:
    static float eyeZ(CCNode* node)
    {
        float x, y, z;
        node->getCamera()->getEyeXYZ(&x, &y, &z);
        return z;
    }

    bool journalHas(const std::string& entry) const
    {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    // JournalNode gets this vector's address and writes its cleanup and deletion here, so a test
    // can ask about a node whose pointer is no longer valid.
    std::vector<std::string> journal;
};

} // namespace

TEST_F(WorldActions, CameraEyeMovesAlongZOverTheDuration)
{
    CCNode* node = CCNode::create();
    root->addChild(node);
    node->getCamera()->setEyeXYZ(3, 4, 10);
    node->runAction(QZCameraMoveByZ::create(2.0f, -100));

    frames(11); // the start and 1 s
    // Half of -100 added to the start: 10 - 50 = -40. The move is relative to the eye's z when the
    // action starts.
    EXPECT_NEAR(eyeZ(node), -40, 1e-3);
    // x and y set meanwhile stay
    node->getCamera()->setEyeXYZ(7, 8, eyeZ(node));
    // Another second reaches the full distance, 10 - 100 = -90, and the finished action leaves the
    // node.
    frames(10);
    EXPECT_NEAR(eyeZ(node), -90, 1e-3);
    float x, y, z;
    node->getCamera()->getEyeXYZ(&x, &y, &z);
    EXPECT_FLOAT_EQ(x, 7);
    EXPECT_FLOAT_EQ(y, 8);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(WorldActions, CameraMoveReversesAndCopiesWithItsDistance)
{
    QZCameraMoveByZ* move = QZCameraMoveByZ::create(2.0f, -100);
    QZCameraMoveByZ* back = dynamic_cast<QZCameraMoveByZ*>(move->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), 2.0f);
    EXPECT_FLOAT_EQ(back->getDeltaZ(), 100);

    QZCameraMoveByZ* copy = dynamic_cast<QZCameraMoveByZ*>(move->copy());
    ASSERT_NE(copy, nullptr);
    // copy() hands over a reference the caller owns, so it is given to the pool.
    copy->autorelease();
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    EXPECT_FLOAT_EQ(copy->getDeltaZ(), -100);

    CCNode* node = CCNode::create();
    root->addChild(node);
    node->runAction(copy);
    // One starting frame and 20 steps of 0.1 s cover the 2 s. The eye was not set here, so the
    // move begins at the camera's default z.
    frames(21);
    EXPECT_NEAR(eyeZ(node), CCCamera::getZEye() - 100, 1e-2);
}

TEST_F(WorldActions, CameraMoveWithoutATargetDoesNothing)
{
    QZCameraMoveByZ* move = QZCameraMoveByZ::create(1.0f, 5);
    // update() without startWithTarget() before it, so there is no node whose camera could be
    // moved.
    move->update(0.5f);
    SUCCEED();
}

TEST_F(WorldActions, RemoveTakesTheNodeOutInTheFirstFrame)
{
    JournalNode* node = JournalNode::create("node", &journal);
    root->addChild(node);
    node->runAction(QZActionRemove::create());
    // A 10 s move that is still running when the node goes, so removal has to stop it.
    node->runAction(CCMoveBy::create(10.0f, ccp(100, 0)));
    // Drops the pool's references. From here the parent alone keeps the node, and its removal
    // deletes it.
    enginetest::drainPool();

    frames(1);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // removed with cleanup: its actions stopped, nothing holds it any more
    EXPECT_TRUE(journalHas("node:cleanup"));
    EXPECT_TRUE(journalHas("node:deleted"));
    // Further frames would reach the deleted node if one of its actions were still scheduled.
    frames(2);
}

TEST_F(WorldActions, RemoveOfANodeWithoutParentDoesNothing)
{
    CCNode* node = CCNode::create();
    QZActionRemove* remove = QZActionRemove::create();
    remove->startWithTarget(node);
    remove->update(0);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(WorldActions, RemoveAtTheEndOfASequenceAndOfItsCopy)
{
    CCNode* original = CCNode::create();
    CCNode* copied = CCNode::create();
    root->addChild(original);
    root->addChild(copied);
    CCFiniteTimeAction* sequence =
        CCSequence::create(CCMoveBy::create(0.3f, ccp(30, 0)), QZActionRemove::create(), NULL);
    // Copied before either runs, so the copy starts from an unused sequence and needs its own
    // remove action.
    CCAction* copy = (CCAction*)sequence->copy();
    copy->autorelease();
    original->runAction(sequence);
    copied->runAction(copy);

    // The start and 0.2 s: the move is not over and both nodes are still in place.
    frames(3);
    EXPECT_EQ(root->getChildrenCount(), 2u);
    // The fourth frame reaches 0.3 s; the fifth leaves room for rounding in the summed time steps.
    frames(2);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(original->getParent(), nullptr);
    EXPECT_EQ(copied->getParent(), nullptr);
}
