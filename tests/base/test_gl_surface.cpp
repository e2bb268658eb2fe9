// The shared drawing surface under the engine's view and the host's views.
#include "base/gl/GLSurface.h"

#include <gtest/gtest.h>
#include <GLES2/gl2.h>

#include <vector>

namespace {

// The surface is one per process, so each test opens it and TearDown closes it; a test that
// expects no shared surface relies on that.
class GLSurfaceTest : public ::testing::Test
{
protected:
    void TearDown() override { base::GLSurface::close(); }

    // Static, with a nonfatal check, because a function that returns a value can't use ASSERT; a
    // failed read still returns what it has.
    static std::vector<unsigned char> frame(base::GLSurface* surface)
    {
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(surface->readFramePixels(rgba, w, h));
        return rgba;
    }

    static void clearTo(float r, float g, float b)
    {
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(GLSurfaceTest, OpeningAgainKeepsTheSurfaceAndItsContext)
{
    base::GLSurface* first = base::GLSurface::open(base::GLSurface::kHeadless, 16, 8, "test");
    ASSERT_NE(first, nullptr);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // A generated name becomes a texture only once it is bound, so glIsTexture below would be
    // false without this.
    glBindTexture(GL_TEXTURE_2D, texture);
    base::GLSurface* second = base::GLSurface::open(base::GLSurface::kHeadless, 32, 24, "again");
    EXPECT_EQ(first, second);
    EXPECT_EQ(base::GLSurface::shared(), second);
    EXPECT_EQ(second->width(), 32);
    EXPECT_EQ(second->height(), 24);
    // The texture lives in the context, so finding it after the second open shows that the context
    // was kept through the change of size.
    EXPECT_TRUE(glIsTexture(texture));
    glDeleteTextures(1, &texture);
}

TEST_F(GLSurfaceTest, ImpossibleSizeOpensNothing)
{
    EXPECT_EQ(base::GLSurface::open(base::GLSurface::kHeadless, 0, 8, "test"), nullptr);
    EXPECT_EQ(base::GLSurface::shared(), nullptr);
}

TEST_F(GLSurfaceTest, CompositedSwapWaitsForTheCompositor)
{
    base::GLSurface* surface = base::GLSurface::open(base::GLSurface::kHeadless, 4, 4, "test");
    ASSERT_NE(surface, nullptr);
    surface->setComposited(true);
    // Nothing has been swapped yet. After a swap the first call returns true and clears the mark,
    // so the next returns false.
    EXPECT_FALSE(surface->takeDrawnFrame());
    clearTo(1, 0, 0);
    surface->swapBuffers(); // the lower layer's swap only marks the frame
    EXPECT_TRUE(surface->takeDrawnFrame());
    EXPECT_FALSE(surface->takeDrawnFrame());
    // the compositor draws over the same frame before presenting it
    glEnable(GL_SCISSOR_TEST);
    // glClear keeps to the scissor box, so blue covers columns 0 and 1 and leaves the red in
    // columns 2 and 3.
    glScissor(0, 0, 2, 4);
    clearTo(0, 0, 1);
    glDisable(GL_SCISSOR_TEST);
    surface->presentFrame();
    std::vector<unsigned char> rgba = frame(surface);
    ASSERT_EQ(rgba.size(), 4u * 4u * 4u);
    EXPECT_EQ(rgba[0], 0); // left: the compositor's blue
    EXPECT_EQ(rgba[2], 255);
    // Four bytes a pixel, so byte 12 is the red of the last pixel in the first row.
    EXPECT_EQ(rgba[3 * 4], 255); // right: the lower layer's red
    surface->setComposited(false);
}

TEST_F(GLSurfaceTest, HeadlessSurfaceReportsNoEvents)
{
    base::GLSurface* surface = base::GLSurface::open(base::GLSurface::kHeadless, 4, 4, "test");
    ASSERT_NE(surface, nullptr);
    std::vector<base::WindowEvent> events;
    surface->pollEvents(&events);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(surface->clipboardText(), "");
}

} // namespace
