#ifndef BASE_GL_HEADLESSGLSURFACE_H
#define BASE_GL_HEADLESSGLSURFACE_H

#include <EGL/egl.h>

#include "base/gl/GLSurface.h"

namespace base {

// A pbuffer on Mesa's surfaceless EGL platform: GL ES 2 rendering with no display at all.
class HeadlessGLSurface : public GLSurface
{
public:
    HeadlessGLSurface()
        : GLSurface(kHeadless)
    {}
    ~HeadlessGLSurface() override;

    bool makeCurrent() override;

protected:
    bool init(int width, int height, const std::string& title) override;
    bool resizeTo(int width, int height) override;
    void swapNow() override;

private:
    bool openDisplay();
    bool chooseConfig();
    bool createSurface(int width, int height);
    void destroy();

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLConfig m_config = nullptr;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
};

} // namespace base

#endif
