/*
 * Sets up the drawing stage, the cache and the cell picture in that order, then turns JSON text
 * into loaded animations by way of numbered scratch files.
 */
#include "world/support/AnimationTest.h"

#include "engine/support/CoreTestSupport.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/CFAnimationCache.h"

namespace worldtest {

void AnimationTest::SetUp()
{
    DrawingTest::SetUp();
    // A fatal failure in the base only leaves the base's SetUp, so it must be checked before going
    // on.
    if (HasFatalFailure())
    {
        return;
    }
    QZRM::CFAnimationCache::sharedAnimationCache();
    cells = cellPicture();
    ASSERT_FALSE(cells.empty());
}

void AnimationTest::TearDown()
{
    enginetest::drainPool();
}

QZRM::CFAnimation* AnimationTest::load(const std::string& document)
{
    std::string path =
        writeScratchFile("animation-" + std::to_string(++m_files) + ".amj", document);
    EXPECT_FALSE(path.empty());
    return QZRM::CFAnimation::create(path.c_str());
}

QZRM::CFAnimation* AnimationTest::loadFrame(const std::vector<std::string>& clips,
                                            const std::string& more)
{
    return load(animationJson({frameJson(cells, clips, 1, more)}));
}

} // namespace worldtest
