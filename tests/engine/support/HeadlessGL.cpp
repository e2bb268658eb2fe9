#include "engine/support/HeadlessGL.h"

namespace enginetest {

cocos2d::CCEGLView* headlessView(int width, int height)
{
    // An existing headless view is kept (its context and GL objects too) but starts afresh:
    // a new frame, no design resolution, no touches down.
    if (!cocos2d::CCEGLView::createSharedOpenGLView(cocos2d::kCCEGLViewHeadless, width, height,
                                                    "test"))
    {
        return nullptr;
    }
    return cocos2d::CCEGLView::existingOpenGLView();
}

std::vector<unsigned char> readFrame(int* width, int* height)
{
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    cocos2d::CCEGLView* pView = cocos2d::CCEGLView::existingOpenGLView();
    if (pView)
    {
        pView->readFramePixels(rgba, w, h);
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    return rgba;
}

Pixel pixelAt(int x, int y)
{
    int w = 0, h = 0;
    std::vector<unsigned char> rgba = readFrame(&w, &h);
    if (x < 0 || y < 0 || x >= w || y >= h)
    {
        return Pixel{0, 0, 0, 0};
    }
    const unsigned char* p = &rgba[((size_t)y * w + x) * 4];
    return Pixel{p[0], p[1], p[2], p[3]};
}

} // namespace enginetest
