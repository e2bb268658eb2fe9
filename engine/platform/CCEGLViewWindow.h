#ifndef __CC_EGLVIEW_WINDOW_H__
#define __CC_EGLVIEW_WINDOW_H__

#include "CCEGLViewBackend.h"

struct SDL_Window;

NS_CC_BEGIN

/** An SDL2 window with a GL ES 2 context (works under Xvfb too). The left mouse button acts as
 *  one finger and touch-screen fingers as themselves; typed text, Backspace and Return go to the
 *  IME dispatcher; Escape is the back key; minimising and restoring the window send the
 *  application to the background and back. */
class CCEGLViewWindow : public CCEGLViewBackend
{
public:
    // the id the mouse's touch carries
    static const int kMouseTouchId = 0;

    CCEGLViewWindow();
    virtual ~CCEGLViewWindow();

    virtual bool init(int width, int height, const char* pszTitle);
    virtual bool makeCurrent();
    virtual void swapBuffers();
    virtual bool resize(int width, int height);
    virtual bool pollEvents(CCEGLViewProtocol* pView);
    virtual void setTextInputActive(bool bActive);

private:
    void destroy();

    SDL_Window* m_pWindow;
    void* m_context;
    bool m_bMouseDown;
};

NS_CC_END

#endif
