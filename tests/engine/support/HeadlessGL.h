#ifndef TESTS_ENGINE_SUPPORT_HEADLESSGL_H
#define TESTS_ENGINE_SUPPORT_HEADLESSGL_H

#include <vector>
#include "CCEGLView.h"

// The headless GL view for tests that draw: no display needed. The view is the shared
// CCEGLView, so the director and everything drawing through it use the same context.
namespace enginetest {

struct Pixel
{
    unsigned char r, g, b, a;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The shared view, headless, of this frame size, started afresh (a cleared frame, no design
// resolution, no touches down; an existing view keeps its GL context). Null when the GL stack
// cannot start; tests then fail with the log's reason.
cocos2d::CCEGLView* headlessView(int width = cocos2d::CCEGLView::kDefaultWidth,
                                 int height = cocos2d::CCEGLView::kDefaultHeight);

// The frame as drawn so far, RGBA rows top first.
std::vector<unsigned char> readFrame(int* width = nullptr, int* height = nullptr);

// One pixel of the frame, x from the left and y from the top.
Pixel pixelAt(int x, int y);

} // namespace enginetest

#endif
