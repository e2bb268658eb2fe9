/*
 * Sets up a headless GL stage, draws single frames from a node, and writes small pictures and
 * texts for tests to load. The solid and quadrant pictures are filled as RGBA bytes and share one
 * PNG writer. The remaining helpers read the scissor state and compare pixels.
 */
#include "engine/support/DrawingGL.h"

#include <stdlib.h>

#include "common/Files.h"

USING_NS_CC;

namespace enginetest {

bool stage(int width, int height)
{
    CCEGLView* view = headlessView(width, height);
    if (!view)
    {
        return false;
    }
    CCDirector* director = CCDirector::sharedDirector();
    // The shared view may be attached already from an earlier stage; it is set only when the
    // director holds another.
    if (director->getOpenGLView() != view)
    {
        director->setOpenGLView(view);
    }
    director->setProjection(kCCDirectorProjection2D);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void drawFrame(CCNode* node)
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    // The matching pop drops whatever the visit leaves in the top matrix, so frames start from the
    // same transform.
    kmGLPushMatrix();
    if (node)
    {
        node->visit();
    }
    kmGLPopMatrix();
    glFinish();
}

std::string writePng(const std::string& name, int w, int h, const std::vector<unsigned char>& rgba)
{
    CCImage image;
    std::string path = gctest::programScratchFolder().file(name);
    // The 8 is bits per channel, and false keeps the alpha channel in the file. The buffer must
    // hold w * h * 4 bytes and not be empty; a failure of either step gives an empty path.
    if (!image.initWithImageData((void*)&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, w, h,
                                 8) ||
        !image.saveToFile(path.c_str(), false))
    {
        return std::string();
    }
    return path;
}

std::string writeText(const std::string& name, const std::string& text)
{
    std::string path = gctest::programScratchFolder().file(name);
    return gctest::writeFile(path, text) ? path : std::string();
}

std::string writeSolidPng(const std::string& name, int w, int h, Pixel colour)
{
    std::vector<unsigned char> rgba((size_t)w * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
    {
        rgba[i] = colour.r;
        rgba[i + 1] = colour.g;
        rgba[i + 2] = colour.b;
        rgba[i + 3] = colour.a;
    }
    return writePng(name, w, h, rgba);
}

std::string writeQuadrantPng(const std::string& name, int w, int h)
{
    std::vector<unsigned char> rgba((size_t)w * h * 4);
    for (int y = 0; y < h; y++)
    {
        for (int x = 0; x < w; x++)
        {
            // Four bytes a pixel, row after row: at w 4, pixel (1, 2) starts at byte (2 * 4 + 1) *
            // 4 = 36.
            unsigned char* p = &rgba[((size_t)y * w + x) * 4];
            // The halves round down, so at w 5 columns 0 and 1 are left and 2 to 4 are right.
            bool right = x >= w / 2;
            bool bottom = y >= h / 2;
            // White needs all three colours, so each channel is set in its own quadrant and in the
            // bottom right one.
            p[0] = (!right && !bottom) || (right && bottom) ? 255 : 0;
            p[1] = (right && !bottom) || (right && bottom) ? 255 : 0;
            p[2] = (!right && bottom) || (right && bottom) ? 255 : 0;
            p[3] = 255;
        }
    }
    return writePng(name, w, h, rgba);
}

Scissor currentScissor()
{
    Scissor scissor;
    scissor.enabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    scissor.x = box[0];
    scissor.y = box[1];
    scissor.w = box[2];
    scissor.h = box[3];
    return scissor;
}

bool clipsTo(int x, int y, int w, int h)
{
    Scissor s = currentScissor();
    return s.enabled && s.x == x && s.y == y && s.w == w && s.h == h;
}

bool near(Pixel a, Pixel b, int tolerance)
{
    // The channels widen to int before the subtraction, so 250 - 252 is -2 and passes a tolerance
    // of 2.
    return abs(a.r - b.r) <= tolerance && abs(a.g - b.g) <= tolerance &&
           abs(a.b - b.b) <= tolerance && abs(a.a - b.a) <= tolerance;
}

} // namespace enginetest
