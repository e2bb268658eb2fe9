/*
 * Checks that CHECK_GL_ERROR_DEBUG logs one line for a pending OpenGL error and clears it, and
 * logs nothing when there is none.
 */
#include <gtest/gtest.h>
#include <GLES2/gl2.h>

#include "cocos2d.h"
#include "engine/support/CoreTestSupport.h"
#include "engine/support/HeadlessGL.h"
#include "common/LogCapture.h"

namespace {

void clearGLErrors()
{
    // The cap of 16 ends the loop even if glGetError keeps reporting an error, as it can without a
    // current context.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i)
    {}
}

} // namespace

TEST(GLErrorCheck, APendingErrorIsLoggedWithItsCode)
{
    ASSERT_NE(enginetest::headlessView(16, 16), nullptr);
    clearGLErrors();
    gctest::LogCapture log;
    glEnable(0x1234); // not a capability: GL_INVALID_ENUM
    CHECK_GL_ERROR_DEBUG();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].find("OpenGL error 0x0500 in "), 0u) << log.lines()[0];
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST(GLErrorCheck, NothingIsLoggedWithoutAnError)
{
    ASSERT_NE(enginetest::headlessView(16, 16), nullptr);
    clearGLErrors();
    gctest::LogCapture log;
    CHECK_GL_ERROR_DEBUG();
    EXPECT_TRUE(log.lines().empty());
}
