#ifndef __CC_EGLVIEW_BACKEND_H__
#define __CC_EGLVIEW_BACKEND_H__

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCEGLViewProtocol;

/** What CCEGLView needs of a back end: a GL ES 2 context with a frame to draw into. */
class CCEGLViewBackend
{
public:
    virtual ~CCEGLViewBackend() {}

    /** Creates the context and a frame of width x height pixels; false when that fails. */
    virtual bool init(int width, int height, const char* pszTitle) = 0;
    virtual bool makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    /** A new frame size; false when the back end cannot change it. */
    virtual bool resize(int width, int height) = 0;
    /** Pumps the back end's events into the view (touches) and the engine (text, keys).
     *  Returns false once the window was closed. */
    virtual bool pollEvents(CCEGLViewProtocol* pView) = 0;
    virtual void setTextInputActive(bool bActive) = 0;
};

NS_CC_END

#endif
