/*
 * Checks the clock, the frame loop and the log sink. The loop tests give stages that append their
 * names to a list, run whole frames and compare the list with the expected order. The clock and
 * the log sink are shared by the whole process, so the tests that change them put them back before
 * they end.
 */
#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Clock, DrivenClockMovesOnlyWhenAdvanced)
{
    base::Clock::drive(100.0);
    EXPECT_DOUBLE_EQ(base::Clock::now(), 100.0);
    base::Clock::advance(0.5);
    base::Clock::advance(-3.0); // time never runs backwards
    // Only the half second counts; had the step back been taken, this would be 97.5.
    EXPECT_DOUBLE_EQ(base::Clock::now(), 100.5);
    base::Clock::useRealTime();
    // The driven time of 100.5 could not pass this, while seconds counted from 1970 went past a
    // billion in 2001.
    EXPECT_GT(base::Clock::now(), 1.0e9);
}

TEST(FrameLoop, StagesRunByOrderThenArrival)
{
    base::FrameLoop loop;
    std::vector<std::string> ran;
    loop.addStage(base::FrameLoop::kEngine, "engine", [&] { ran.push_back("engine"); });
    loop.addStage(base::FrameLoop::kInput, "input", [&] { ran.push_back("input"); });
    // Shares its order with "input" and was added later, so it runs right after it, yet both come
    // before "engine", which was added first.
    int second = loop.addStage(base::FrameLoop::kInput, "input2", [&] { ran.push_back("input2"); });
    loop.runFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"input", "input2", "engine"}));
    loop.removeStage(second);
    ran.clear();
    loop.runFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"input", "engine"}));
    EXPECT_EQ(loop.frameCount(), 2u);
}

TEST(FrameLoop, StagesAddedOrRemovedDuringAFrame)
{
    base::FrameLoop loop;
    std::vector<std::string> ran;
    int engine = 0;
    int late = 0;
    // The stage changes the loop from inside a running frame. The nonzero id kept in engine makes
    // it add its two stages once, not in each frame.
    loop.addStage(base::FrameLoop::kHostRunLoop, "starter", [&] {
        ran.push_back("starter");
        if (!engine)
        {
            // later in the frame: runs at once; earlier: from the next frame
            engine =
                loop.addStage(base::FrameLoop::kEngine, "engine", [&] { ran.push_back("engine"); });
            loop.addStage(base::FrameLoop::kInput, "input", [&] { ran.push_back("input"); });
        }
        if (late)
        {
            // Removed in the first frame before its turn comes, so "late" never runs. The second
            // frame removes the same id again, which must do no harm.
            loop.removeStage(late);
        }
    });
    late = loop.addStage(base::FrameLoop::kAfterFrame, "late", [&] { ran.push_back("late"); });
    loop.runFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"starter", "engine"}));
    ran.clear();
    loop.runFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"input", "starter", "engine"}));
}

TEST(FrameLoop, AFrameWithoutAnOrderSkipsOnlyItsStages)
{
    base::FrameLoop loop;
    std::vector<std::string> ran;
    bool added = false;
    loop.addStage(base::FrameLoop::kInput, "input", [&] { ran.push_back("input"); });
    loop.addStage(base::FrameLoop::kPresent, "present", [&] { ran.push_back("present"); });
    loop.addStage(base::FrameLoop::kHostRunLoop, "run loop", [&] {
        ran.push_back("run loop");
        // added during the skipping frame: skipped in it too
        if (!added)
        {
            added = true;
            loop.addStage(base::FrameLoop::kPresent, "late", [&] { ran.push_back("late"); });
        }
    });
    loop.addStage(base::FrameLoop::kAfterFrame, "after", [&] { ran.push_back("after"); });
    loop.runFrameWithout(base::FrameLoop::kPresent);
    EXPECT_EQ(ran, (std::vector<std::string>{"input", "run loop", "after"}));
    EXPECT_EQ(loop.frameCount(), 1u) << "a frame undrawn is a frame";
    ran.clear();
    loop.runFrame();
    // The skip lasted one frame. Both present stages run now, in order of arrival, and before
    // "after", although "late" was added last.
    EXPECT_EQ(ran, (std::vector<std::string>{"input", "run loop", "present", "late", "after"}));
}

TEST(Log, SinkReceivesTextAsData)
{
    std::vector<std::string> lines;
    // The sink refers to a local list, so the previous one has to be back before the test returns.
    auto previous = base::Log::setSink([&](const std::string& l) { lines.push_back(l); });
    base::Log::write("100% %s %d");
    base::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    // The percent signs come through unchanged, which shows that the text isn't used as a format.
    EXPECT_EQ(lines[0], "100% %s %d");
}
