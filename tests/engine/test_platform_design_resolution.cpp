/*
 * Checks how a view turns a frame size and a design size into scales, a viewport and a visible
 * area. Each test builds its own PlainView and sets the frame first, since the design area is
 * fitted into it. The policy cases run through one table whose expected values are written as the
 * fitting arithmetic.
 */
#include <gtest/gtest.h>
#include "CCEGLViewProtocol.h"
#include "engine/support/PlainView.h"

using namespace cocos2d;

namespace {

struct FitCase
{
    const char* name;
    ResolutionPolicy policy;
    float scaleX, scaleY;
    // In frame pixels; the origin goes negative when the scaled design overflows: 768 * 1.109375 =
    // 852 high, so y = (640 - 852) / 2 = -106.
    CCRect viewPort;
    // In design units, so cropping shrinks it: 640 / 1.109375 shows about 577 of 768.
    CCSize visible;
};

} // namespace

TEST(DesignResolution, FrameSizeAloneMeansOnePointPerPixel)
{
    enginetest::PlainView view;
    view.setFrameSize(1136, 640);
    EXPECT_EQ(view.getDesignResolutionSize().width, 1136);
    EXPECT_EQ(view.getDesignResolutionSize().height, 640);
    EXPECT_EQ(view.getScaleX(), 1.0f);
    EXPECT_EQ(view.getVisibleSize().width, 1136);
}

TEST(DesignResolution, PoliciesFitTheDesignAreaIntoTheFrame)
{
    // A 1136x640 frame and a 1024x768 design area.
    const FitCase cases[] = {
        {"exact fit", kResolutionExactFit, 1136.f / 1024.f, 640.f / 768.f, CCRect(0, 0, 1136, 640),
         CCSize(1024, 768)},
        {"show all", kResolutionShowAll, 640.f / 768.f, 640.f / 768.f,
         CCRect((1136 - 1024 * 640.f / 768.f) / 2, 0, 1024 * 640.f / 768.f, 640),
         CCSize(1024, 768)},
        {"no border", kResolutionNoBorder, 1136.f / 1024.f, 1136.f / 1024.f,
         CCRect(0, (640 - 768 * 1136.f / 1024.f) / 2, 1136, 768 * 1136.f / 1024.f),
         CCSize(1024, 640 / (1136.f / 1024.f))},
    };
    for (const FitCase& c : cases)
    {
        // Names the case in a failure, as the cases share the same assertion lines.
        SCOPED_TRACE(c.name);
        enginetest::PlainView view;
        view.setFrameSize(1136, 640);
        view.setDesignResolutionSize(1024, 768, c.policy);
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view.getScaleY(), c.scaleY);
        EXPECT_FLOAT_EQ(view.getViewPortRect().origin.x, c.viewPort.origin.x);
        EXPECT_FLOAT_EQ(view.getViewPortRect().origin.y, c.viewPort.origin.y);
        EXPECT_FLOAT_EQ(view.getViewPortRect().size.width, c.viewPort.size.width);
        EXPECT_FLOAT_EQ(view.getViewPortRect().size.height, c.viewPort.size.height);
        EXPECT_FLOAT_EQ(view.getVisibleSize().width, c.visible.width);
        EXPECT_FLOAT_EQ(view.getVisibleSize().height, c.visible.height);
    }
}

TEST(DesignResolution, NonsenseDesignSizeIsIgnored)
{
    enginetest::PlainView view;
    view.setFrameSize(800, 600);
    // One zero side is enough for rejection, and the policy must stay unset too.
    view.setDesignResolutionSize(0, 600, kResolutionShowAll);
    EXPECT_EQ(view.getDesignResolutionSize().width, 800);
    EXPECT_EQ(view.getResolutionPolicy(), kResolutionUnKnown);
}
