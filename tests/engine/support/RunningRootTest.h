#ifndef TESTS_ENGINE_SUPPORT_RUNNINGROOTTEST_H
#define TESTS_ENGINE_SUPPORT_RUNNINGROOTTEST_H

#include <gtest/gtest.h>
#include "cocos2d.h"

namespace enginetest {

// The fixture of the tests whose nodes must run: a running root (see runningRoot) made
// before each test, released after it with the frame's autoreleased objects.
class RunningRootTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of 0.1 s through the shared scheduler; an interval action's first step is its start.
    void frames(int n);

    cocos2d::CCNode* root = NULL;
};

} // namespace enginetest

#endif
