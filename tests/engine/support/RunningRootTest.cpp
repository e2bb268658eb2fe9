/*
 * Sets up and tears down the running root around each test and advances time in equal steps.
 */
#include "engine/support/RunningRootTest.h"

#include "engine/support/CoreTestSupport.h"

namespace enginetest {

void RunningRootTest::SetUp()
{
    root = runningRoot();
}

void RunningRootTest::TearDown()
{
    // The root goes first, so that whatever its release autoreleases is freed by the drain after
    // it.
    releaseRunningRoot();
    drainPool();
}

void RunningRootTest::frames(int n)
{
    for (int i = 0; i < n; i++)
    {
        tick(0.1f);
    }
}

} // namespace enginetest
