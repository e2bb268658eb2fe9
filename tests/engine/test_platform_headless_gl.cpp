/*
 * Draws with plain GL calls into the headless view and reads the pixels back to check size,
 * colour, row order and the lifetime of the context. The view and its GL state are shared by the
 * tests in the process, so each test first asks headlessView() for the size it needs, and those
 * that draw set their own clear colour.
 */
#include <gtest/gtest.h>
#include <GLES2/gl2.h>
#include "engine/support/HeadlessGL.h"

using enginetest::Pixel;

TEST(HeadlessView, ClearedFrameReadsBackInTheClearColour)
{
    cocos2d::CCEGLView* view = enginetest::headlessView(64, 48);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isHeadless());
    EXPECT_TRUE(view->isOpenGLReady());
    EXPECT_EQ(view->getFrameSize().width, 64);
    EXPECT_EQ(view->getFrameSize().height, 48);

    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    view->swapBuffers();

    int w = 0, h = 0;
    std::vector<unsigned char> frame = enginetest::readFrame(&w, &h);
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 48);
    // Four bytes per pixel: 64 * 48 * 4 = 12288.
    ASSERT_EQ(frame.size(), 64u * 48u * 4u);
    EXPECT_EQ(enginetest::pixelAt(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(63, 47), (Pixel{255, 0, 0, 255}));
}

TEST(HeadlessView, ReadBackRunsTopRowFirst)
{
    cocos2d::CCEGLView* view = enginetest::headlessView(32, 32);
    ASSERT_NE(view, nullptr);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's y runs upwards: the scissor box (0, 24)-(32, 32) is the top quarter of the picture.
    glEnable(GL_SCISSOR_TEST);
    // The box covers GL rows 24 to 31. Read from the top, GL row y is row 31 - y, so these are
    // rows 7 to 0, and the checks at 7 and 8 sit on either side of the edge.
    glScissor(0, 24, 32, 8);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor test would stay on in the shared context and cut later clears down to this box.
    glDisable(GL_SCISSOR_TEST);

    EXPECT_EQ(enginetest::pixelAt(5, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(5, 7), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(enginetest::pixelAt(5, 8), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(enginetest::pixelAt(5, 31), (Pixel{0, 0, 255, 255}));
}

TEST(HeadlessView, FrameCanBeResized)
{
    cocos2d::CCEGLView* view = enginetest::headlessView(16, 16);
    ASSERT_NE(view, nullptr);
    view->setFrameSize(40, 20);
    glViewport(0, 0, 40, 20);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    int w = 0, h = 0;
    enginetest::readFrame(&w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    // The last pixel of the 40x20 frame lies outside the old 16x16 one, so the drawing surface
    // itself must have grown.
    EXPECT_EQ(enginetest::pixelAt(39, 19), (Pixel{255, 255, 255, 255}));
}

TEST(HeadlessView, ImpossibleFrameSizeMakesNoViewAndLeavesAnExistingOneAsItWas)
{
    using cocos2d::CCEGLView;
    // This part runs only when no earlier test in the process has made a view.
    if (!CCEGLView::existingOpenGLView())
    {
        EXPECT_FALSE(CCEGLView::createSharedOpenGLView(cocos2d::kCCEGLViewHeadless, 0, 10));
        EXPECT_EQ(CCEGLView::existingOpenGLView(), nullptr);
    }
    CCEGLView* view = enginetest::headlessView(32, 24);
    ASSERT_NE(view, nullptr);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures only reserves a name; glIsTexture reports true once the name has been bound.
    glBindTexture(GL_TEXTURE_2D, texture);

    const int impossible[][2] = {{0, 10}, {10, 0}, {-4, 16}, {0, 0}};
    for (const auto& size : impossible)
    {
        EXPECT_FALSE(
            CCEGLView::createSharedOpenGLView(cocos2d::kCCEGLViewHeadless, size[0], size[1]));
        // A refused size must be turned down before anything is torn down: the pointer, the frame
        // size and the texture all have to survive.
        EXPECT_EQ(CCEGLView::existingOpenGLView(), view) << size[0] << "x" << size[1];
        EXPECT_TRUE(view->isOpenGLReady());
        EXPECT_EQ(view->getFrameSize().width, 32);
        EXPECT_EQ(view->getFrameSize().height, 24);
        EXPECT_TRUE(glIsTexture(texture)) << "the view's context lives on";
    }
    glDeleteTextures(1, &texture);
}

TEST(HeadlessView, AnotherSizeKeepsTheSameViewAndItsContext)
{
    cocos2d::CCEGLView* first = enginetest::headlessView(32, 32);
    ASSERT_NE(first, nullptr);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    ASSERT_TRUE(glIsTexture(texture));

    cocos2d::CCEGLView* second = enginetest::headlessView(48, 16);
    EXPECT_EQ(first, second) << "holders of the view (the director) keep a valid pointer";
    EXPECT_EQ(second->getFrameSize().width, 48);
    // The design resolution has to follow the new frame size as well.
    EXPECT_EQ(second->getDesignResolutionSize().height, 16);
    EXPECT_TRUE(glIsTexture(texture)) << "GL objects survive the resize";
    glDeleteTextures(1, &texture);
}
