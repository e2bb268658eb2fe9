// The animate action on an animated sprite: split times from the frames' delays, loops, the
// frame event (native listener or Lua handler) with each index in order, at most one frame per
// update, the restored start frame, reverse, copies and the play progress.
#include <gtest/gtest.h>

#include <vector>

#include "cocos2d.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/DrawingTest.h"
#include "world/animation/CFAnimate.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/CFSprite.h"
#include "world/animation/ClipFrame.h"
#include "world/animation/FrameEvent.h"
#include "world/support/AnimationFiles.h"
#include "world/support/LuaRecorder.h"

USING_NS_CC;
using namespace QZRM;

namespace {

// Records the index carried by each frame event in order of arrival. It derives from CCObject
// because it is used as a selector target. Tests keep it on the stack, so it has to outlive the
// updates that report to it.
class FrameListener : public CCObject
{
public:
    void onFrame(FrameEvent* event) { indexes.push_back(event->getFrameIndex()); }
    std::vector<int> indexes;
};

class Animate : public enginetest::DrawingTest
{
protected:
    Animate()
        : DrawingTest(16, 16)
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        texture = CCTextureCache::sharedTextureCache()->addImage(worldtest::cellPicture().c_str());
        ASSERT_NE(texture, nullptr);
        // Autoreleased and without a parent in most tests, so it lives until TearDown drains the
        // pool.
        sprite = CFSprite::create();
    }

    void TearDown() override { enginetest::drainPool(); }

    // Frames of these delays (in units) at delayPerUnit seconds each.
    CFAnimation* animationOf(const std::vector<float>& delays, float delayPerUnit = 0.1f,
                             unsigned int loops = 1)
    {
        // The array order is the play order. The length of one pass is the sum of the delays times
        // delayPerUnit; {1, 1, 2} at 0.1 gives 0.4 seconds.
        CCArray* frames = CCArray::create();
        for (float delay : delays)
        {
            frames->addObject(ClipFrame::create(texture, delay, 29));
        }
        return CFAnimation::create(frames, delayPerUnit, loops);
    }

    // Which frame of the animation the sprite shows (-1: none of them).
    int shownIndex(CFAnimation* animation)
    {
        // Compares pointers and not contents, so a copy of a frame does not count as shown. It
        // walks the animation's present frames, including those added after an action has started.
        for (unsigned int i = 0; i < animation->getFrameCount(); ++i)
        {
            if (sprite->displayFrame() == animation->getFrameAt(i))
                return (int)i;
        }
        return -1;
    }

    CFAnimate* started(CFAnimation* animation)
    {
        // Starts the action without the action manager. The tests then drive it through update(t),
        // where t is the played share of the whole duration from 0 to 1, not seconds.
        CFAnimate* animate = CFAnimate::create(animation);
        animate->startWithTarget(sprite);
        return animate;
    }

    CCTexture2D* texture = nullptr;
    CFSprite* sprite = nullptr;
};

} // namespace

TEST_F(Animate, DurationAndSplitTimesFollowTheDelays)
{
    // Four units in all, so the frames begin at 0, 1/4 and 2/4 of the duration. A frame takes over
    // exactly on its split time: 0.49 still shows frame 1 and 0.5 shows frame 2, which then stays
    // to the end.
    CFAnimation* animation = animationOf({1, 1, 2});
    CFAnimate* animate = started(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    struct Step
    {
        float t;
        int shown;
    } steps[] = {{0, 0}, {0.2f, 0}, {0.25f, 1}, {0.49f, 1}, {0.5f, 2}, {0.99f, 2}, {1, 2}};
    for (const Step& step : steps)
    {
        animate->update(step.t);
        EXPECT_EQ(shownIndex(animation), step.shown) << step.t;
    }
}

TEST_F(Animate, LoopsStartTheFramesAgain)
{
    CFAnimation* animation = animationOf({1, 1, 2}, 0.1f, 2);
    CFAnimate* animate = started(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    FrameListener listener;
    animate->setFrameListener(&listener, frameevent_selector(FrameListener::onFrame));
    // Each of the two passes takes half of t, so the frames begin at 0, 0.125 and 0.25 and again
    // at 0.5, 0.625 and 0.75. The step to 0.45 is 0.9 of the first pass, still in frame 2, and
    // must raise no event. The final 1 must not wrap round to frame 0 either.
    const float steps[] = {0, 0.125f, 0.25f, 0.45f, 0.5f, 0.625f, 0.75f, 1};
    for (float t : steps)
    {
        animate->update(t);
    }
    EXPECT_EQ(listener.indexes, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(shownIndex(animation), 2);
}

TEST_F(Animate, ALongStepShowsOnlyTheNextFrame)
{
    CFAnimation* animation = animationOf({1, 1, 2});
    CFAnimate* animate = started(animation);
    FrameListener listener;
    animate->setFrameListener(&listener, frameevent_selector(FrameListener::onFrame));
    animate->update(0);
    // Passes both split times, 0.25 and 0.5, at once, yet shows just frame 1. Frame 2 waits for
    // the next update, so a slow tick delays frames but drops no index from the events.
    animate->update(0.9f);
    EXPECT_EQ(shownIndex(animation), 1);
    animate->update(0.95f);
    EXPECT_EQ(shownIndex(animation), 2);
    EXPECT_EQ(listener.indexes, (std::vector<int>{0, 1, 2}));
}

TEST_F(Animate, FramesWithoutTimeNeverShow)
{
    // Delays of 0 add up to a duration of 0. Even the final update at t = 1 leaves the sprite
    // without a frame.
    CFAnimation* animation = animationOf({0, 0});
    CFAnimate* animate = started(animation);
    const float steps[] = {0, 0.5f, 1};
    for (float t : steps)
    {
        animate->update(t);
    }
    EXPECT_EQ(sprite->displayFrame(), nullptr);
}

TEST_F(Animate, ANullAnimationMakesNoAction)
{
    EXPECT_EQ(CFAnimate::create(NULL), nullptr);
}

TEST_F(Animate, FramesAddedAfterTheStartAreNeverReadBeyondTheTimes)
{
    CFAnimation* animation = animationOf({1, 1});
    CFAnimate* animate = started(animation);
    // Goes straight into the array the running action reads, after its split times were worked out
    // for two frames. The array now holds an index 2 that has no time, and the play must end on
    // index 1.
    animation->getFrames()->addObject(ClipFrame::create(texture, 1, 29));
    const float steps[] = {0, 0.5f, 0.9f, 1};
    for (float t : steps)
    {
        animate->update(t);
    }
    EXPECT_EQ(shownIndex(animation), 1);
}

TEST_F(Animate, TheLuaHandlerHearsEachFrameIndexFromZero)
{
    worldtest::LuaRecorder lua;
    CFAnimation* animation = animationOf({1, 1, 2});
    CFAnimate* animate = started(animation);
    animate->registerScriptFrameEventHandler(lua.newHandler());
    // 0.1 lies before the first split at 0.25 and 1 comes after the last frame has been shown, so
    // neither adds an index to what the handler hears.
    const float steps[] = {0, 0.1f, 0.3f, 0.6f, 1};
    for (float t : steps)
    {
        animate->update(t);
    }
    EXPECT_EQ(lua.heard(), "0;1;2");

    // a new handler replaces the old one; a native listener goes first
    lua.clear();
    int second = lua.newHandler();
    animate->registerScriptFrameEventHandler(second);
    EXPECT_EQ(animate->getScriptFrameEventHandler(), second);
    FrameListener listener;
    animate->setFrameListener(&listener, frameevent_selector(FrameListener::onFrame));
    // Starting again rewinds to frame 0. Without it the frames have all been shown and update(0)
    // would have nothing to report.
    animate->startWithTarget(sprite);
    animate->update(0);
    // While a native listener is set, the Lua handler is skipped altogether, not called second.
    EXPECT_EQ(lua.heard(), "");
    EXPECT_EQ(listener.indexes, (std::vector<int>{0}));
    animate->unregisterScriptFrameEventHandler();
    EXPECT_EQ(animate->getScriptFrameEventHandler(), 0);
}

TEST_F(Animate, RunByTheActionManagerOnItsClock)
{
    worldtest::LuaRecorder lua;
    CCNode* root = enginetest::runningRoot();
    root->addChild(sprite);
    CFAnimation* animation = animationOf({1, 1, 2});
    CFAnimate* animate = CFAnimate::create(animation);
    animate->registerScriptFrameEventHandler(lua.newHandler());
    sprite->runAction(animate);
    // The first tick of an interval action only sets its clock to zero, so four more ticks of 0.1
    // are needed to cover 0.4 seconds. The sixth leaves room for rounding, and by then the manager
    // has dropped the finished action.
    for (int i = 0; i < 6; ++i)
    {
        enginetest::tick(0.1f);
    }
    EXPECT_EQ(lua.heard(), "0;1;2");
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(shownIndex(animation), 2);
    enginetest::releaseRunningRoot();
}

TEST_F(Animate, TheStartFrameComesBackWhenTheAnimationAsks)
{
    CFAnimation* before = animationOf({1});
    sprite->setDisplayFrame(before->getFrameAt(0));
    CFAnimation* animation = animationOf({1, 1});
    CFAnimate* keep = started(animation);
    keep->update(0);
    keep->update(0.6f);
    keep->stop();
    // Restoring is off by default, so stop() leaves the last frame played on the sprite.
    EXPECT_EQ(shownIndex(animation), 1);

    animation->setRestoreOriginalFrame(true);
    // The frame to bring back is the one the sprite shows when the action starts, so it has to be
    // put back before started() is called again.
    sprite->setDisplayFrame(before->getFrameAt(0));
    CFAnimate* restore = started(animation);
    restore->update(0);
    restore->update(0.6f);
    EXPECT_EQ(shownIndex(animation), 1);
    restore->stop();
    EXPECT_EQ(sprite->displayFrame(), before->getFrameAt(0));
}

TEST_F(Animate, ReverseAndCopyPlayCopiesOfTheFrames)
{
    CFAnimation* animation = animationOf({1, 3}, 0.5f, 2);
    animation->setRestoreOriginalFrame(true);
    CFAnimate* animate = CFAnimate::create(animation);
    animate->registerScriptFrameEventHandler(0);

    // Reversing swaps the order of the frames, so the delay of 3 comes first, while unit, loops
    // and the restore flag carry over. The duration is unchanged: (3 + 1) x 0.5 x 2 = 4 seconds.
    CFAnimate* reversed = dynamic_cast<CFAnimate*>(animate->reverse());
    ASSERT_NE(reversed, nullptr);
    CFAnimation* backwards = reversed->getAnimation();
    ASSERT_EQ(backwards->getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(backwards->getFrameAt(0)->getDelay(), 3);
    // A frame of its own, so changing one in the reversed animation does not reach the original.
    EXPECT_NE(backwards->getFrameAt(0), animation->getFrameAt(1));
    EXPECT_FLOAT_EQ(backwards->getDelayPerUnit(), 0.5f);
    EXPECT_EQ(backwards->getLoops(), 2u);
    EXPECT_TRUE(backwards->getRestoreOriginalFrame());
    EXPECT_FLOAT_EQ(reversed->getDuration(), 4);

    // copy() hands ownership to the caller, which is why it is autoreleased here, unlike the
    // result of reverse().
    CFAnimate* copy = (CFAnimate*)animate->copy();
    copy->autorelease();
    EXPECT_NE(copy->getAnimation(), animation);
    EXPECT_EQ(copy->getAnimation()->getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(copy->getDuration(), 4);
    EXPECT_EQ(copy->getScriptFrameEventHandler(), 0);
}

TEST_F(Animate, PlayProgressAndTheNextFrame)
{
    CFAnimation* animation = animationOf({1, 1, 1, 1}, 0.1f, 3);
    CFAnimate* animate = started(animation);
    EXPECT_FLOAT_EQ(animate->getPlayProgress(), 0);
    animate->update(0);
    // Showing frame 0 moves the next frame to 1, and 1 of 4 frames is 0.25.
    EXPECT_FLOAT_EQ(animate->getPlayProgress(), 0.25f);
    animate->setNextFrame(3);
    EXPECT_EQ(animate->getNextFrame(), 3u);
    // With four frames the valid indexes are 0 to 3. A value outside them, 4 as well as -1, falls
    // back to 0 and is not clamped to the last frame.
    animate->setNextFrame(4);
    EXPECT_EQ(animate->getNextFrame(), 0u);
    animate->setNextFrame(-1);
    EXPECT_EQ(animate->getNextFrame(), 0u);
    // the second pass, then the third and on
    animate->update(0.4f);
    EXPECT_FLOAT_EQ(animate->getPlayProgress(), 0.25f);
    // 0.7 of three loops is 2.1 passes, just inside the third; the 0.4 before it was 1.2 passes,
    // inside the second.
    animate->update(0.7f);
    EXPECT_FLOAT_EQ(animate->getPlayProgress(), 0);
    // The direct updates above did not move the action's own clock. This first step sets it to
    // zero, so the next one, of the full duration, brings it exactly to the end.
    animate->step(0);
    animate->step(animate->getDuration());
    EXPECT_TRUE(animate->isDone());
    EXPECT_FLOAT_EQ(animate->getPlayProgress(), 1);
}

TEST_F(Animate, FrameEventsCarryTheirIndex)
{
    FrameEvent* event = FrameEvent::create(7);
    EXPECT_EQ(event->getFrameIndex(), 7);
    event->setFrameIndex(2);
    EXPECT_EQ(event->getFrameIndex(), 2);
}
