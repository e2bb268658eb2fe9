#ifndef TESTS_WORLD_SUPPORT_ANIMATIONTEST_H
#define TESTS_WORLD_SUPPORT_ANIMATIONTEST_H

#include <string>
#include <vector>
#include "engine/support/DrawingTest.h"
#include "world/support/AnimationFiles.h"

namespace QZRM {
class CFAnimation;
}

namespace worldtest {

// The fixture of the tests that read animation files: a stage of one size (textures need GL),
// the animation cache (which owns the null-frame animation) and the cell picture; the frame's
// autoreleased objects go after each test.
class AnimationTest : public enginetest::DrawingTest
{
protected:
    AnimationTest(int stageWidth, int stageHeight)
        : DrawingTest(stageWidth, stageHeight)
    {}

    void SetUp() override;
    void TearDown() override;

    // The animation of a document written to a file of its own (null when it does not load).
    QZRM::CFAnimation* load(const std::string& document);
    // The animation of one frame of the cell picture with these clips and more frame members.
    QZRM::CFAnimation* loadFrame(const std::vector<std::string>& clips,
                                 const std::string& more = "");

    std::string cells;

private:
    int m_files = 0;
};

} // namespace worldtest

#endif
