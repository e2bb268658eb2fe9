/*
 * Declares the off-screen back end, which holds one EGL display, pbuffer and context from init
 * until destroy.
 */
#ifndef __CC_EGLVIEW_HEADLESS_H__
#define __CC_EGLVIEW_HEADLESS_H__

#include <EGL/egl.h>
#include "CCEGLViewBackend.h"

NS_CC_BEGIN

/** A pbuffer on Mesa's surfaceless EGL platform: GL ES 2 rendering with no display at all. */
class CCEGLViewHeadless : public CCEGLViewBackend
{
public:
    CCEGLViewHeadless();
    virtual ~CCEGLViewHeadless();

    virtual bool init(int width, int height, const char* pszTitle);
    virtual bool makeCurrent();
    virtual void swapBuffers();
    virtual bool resize(int width, int height);
    /* No window can be closed here, so the answer is always true. */
    virtual bool pollEvents(CCEGLViewProtocol* pView) { return true; }
    virtual void setTextInputActive(bool bActive) {}

private:
    bool openDisplay();
    bool chooseConfig();
    bool createSurface(int width, int height);
    void destroy();

    EGLDisplay m_display;
    EGLConfig m_config;
    /* The only handle resize replaces; the display, config and context stay. */
    EGLSurface m_surface;
    EGLContext m_context;
};

NS_CC_END

#endif
