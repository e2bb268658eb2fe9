#ifndef TESTS_ENGINE_SUPPORT_PLAINVIEW_H
#define TESTS_ENGINE_SUPPORT_PLAINVIEW_H

#include "CCEGLViewProtocol.h"

namespace enginetest {

// A view without a GL context: the design-resolution and touch arithmetic of the view alone.
class PlainView : public cocos2d::CCEGLViewProtocol
{
public:
    void end() override {}
    bool isOpenGLReady() override { return false; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool) override {}
};

} // namespace enginetest

#endif
