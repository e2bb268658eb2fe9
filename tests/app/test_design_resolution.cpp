// The design resolution chosen for each frame size.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"

USING_NS_CC;

namespace {

struct FrameCase
{
    float frameWidth, frameHeight;
    bool setsDesign;
    float designWidth, designHeight;
};

const FrameCase kCases[] = {
    {1136, 640, true, 1024, 640.0f * 1024 / 1136},
    {1025, 768, true, 1024, 768.0f * 1024 / 1025},
    {2048, 1536, true, 1024, 768},
    {1024, 768, false, 0, 0}, // the upper end of the kept range
    {960, 640, false, 0, 0},
    {481, 320, false, 0, 0}, // the lower end of the kept range
    {480, 320, true, 960, 640},
    {320, 240, true, 960, 720},
    {0, 640, false, 0, 0}, // no width: nothing to scale by
};

} // namespace

TEST(DesignResolution, FollowsTheFrameWidth)
{
    for (const FrameCase& c : kCases)
    {
        CCSize design(-1, -1);
        bool sets =
            AppDelegate::designResolutionForFrame(CCSize(c.frameWidth, c.frameHeight), &design);
        EXPECT_EQ(sets, c.setsDesign) << c.frameWidth << "x" << c.frameHeight;
        if (c.setsDesign)
        {
            EXPECT_FLOAT_EQ(design.width, c.designWidth) << c.frameWidth;
            EXPECT_FLOAT_EQ(design.height, c.designHeight) << c.frameWidth;
        }
        else
        {
            EXPECT_EQ(design.width, -1) << "the design size is left alone for " << c.frameWidth;
        }
    }
}
