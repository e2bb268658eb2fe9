/*
 * Draws GL ES 2 frames off screen. init opens the display, picks a config, makes the pbuffer and
 * then the context, in that order because each step needs the handle the one before it left in the
 * members. The display handle also marks the object as open: makeCurrent, swapBuffers, resize and
 * destroy test it before they touch EGL. When init fails it goes through destroy, so no handle
 * stays behind.
 */
#include "CCEGLViewHeadless.h"
#include <EGL/eglext.h>
#include <stddef.h>
#include "CCCommon.h"
#include "CCGL.h"

NS_CC_BEGIN

CCEGLViewHeadless::CCEGLViewHeadless()
    : m_display(EGL_NO_DISPLAY), m_config(NULL), m_surface(EGL_NO_SURFACE), m_context(EGL_NO_CONTEXT)
{
}

CCEGLViewHeadless::~CCEGLViewHeadless()
{
    destroy();
}

bool CCEGLViewHeadless::openDisplay()
{
    // This is an extension function, so its address has to be asked for at run time.
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    if (!getPlatformDisplay)
    {
        CCLog("headless view: EGL has no eglGetPlatformDisplayEXT");
        return false;
    }
    m_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    EGLint major = 0, minor = 0;
    if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, &major, &minor))
    {
        CCLog("headless view: cannot open the surfaceless EGL display (0x%x)", eglGetError());
        // Cleared so that destroy does not terminate a display that never started.
        m_display = EGL_NO_DISPLAY;
        return false;
    }
    // The bound API decides what kind of context eglCreateContext makes later. If binding fails
    // the display is already open, and init closes it through destroy.
    return eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE;
}

bool CCEGLViewHeadless::chooseConfig()
{
    // Depth and stencil as the device's view has them; fall back to less where Mesa offers less.
    const EGLint depthStencil[][2] = { { 24, 8 }, { 16, 0 }, { 0, 0 } };
    // The sizes are minimums to EGL, so the list runs from the most demanding pair to { 0, 0 },
    // which rules out no depth or stencil size. The first pair with a match wins.
    for (const EGLint* ds : depthStencil)
    {
        const EGLint attribs[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
            EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
            EGL_DEPTH_SIZE, ds[0], EGL_STENCIL_SIZE, ds[1],
            EGL_NONE
        };
        EGLint count = 0;
        // EGL reports success even when nothing matches, so the count has to be tested too.
        if (eglChooseConfig(m_display, attribs, &m_config, 1, &count) && count > 0)
        {
            return true;
        }
    }
    CCLog("headless view: no RGBA8 pbuffer configuration for GL ES 2");
    return false;
}

bool CCEGLViewHeadless::createSurface(int width, int height)
{
    const EGLint attribs[] = { EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE };
    m_surface = eglCreatePbufferSurface(m_display, m_config, attribs);
    if (m_surface == EGL_NO_SURFACE)
    {
        CCLog("headless view: cannot create a %dx%d pbuffer (0x%x)", width, height, eglGetError());
        return false;
    }
    return true;
}

bool CCEGLViewHeadless::init(int width, int height, const char* pszTitle)
{
    // The chain stops at the first step that fails, and a size of zero or less is refused before a
    // display is opened.
    if (width <= 0 || height <= 0 || !openDisplay() || !chooseConfig() || !createSurface(width, height))
    {
        destroy();
        return false;
    }
    const EGLint contextAttribs[] = { EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE };
    m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, contextAttribs);
    if (m_context == EGL_NO_CONTEXT || !makeCurrent())
    {
        CCLog("headless view: cannot create a GL ES 2 context (0x%x)", eglGetError());
        destroy();
        return false;
    }
    return true;
}

bool CCEGLViewHeadless::makeCurrent()
{
    // One surface serves for both drawing and reading, so a read-back sees the frame just drawn.
    return m_display != EGL_NO_DISPLAY
        && eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

void CCEGLViewHeadless::swapBuffers()
{
    // Swapping a pbuffer does nothing, on Mesa not even a flush: the frame's commands would
    // stay queued, drawn only by a later read-back and holding their memory meanwhile. The
    // flush has the driver draw the frame now and release what it used.
    if (m_display != EGL_NO_DISPLAY)
    {
        glFlush();
        eglSwapBuffers(m_display, m_surface);
    }
}

bool CCEGLViewHeadless::resize(int width, int height)
{
    if (m_display == EGL_NO_DISPLAY || width <= 0 || height <= 0)
    {
        return false;
    }
    // createSurface overwrites m_surface even when it fails, so the old pbuffer is remembered and
    // put back in that case.
    EGLSurface old = m_surface;
    if (!createSurface(width, height))
    {
        m_surface = old;
        return false;
    }
    // The same context moves to the new pbuffer, so its textures and programs survive the resize.
    // The old pbuffer goes only after that.
    makeCurrent();
    eglDestroySurface(m_display, old);
    return true;
}

void CCEGLViewHeadless::destroy()
{
    if (m_display == EGL_NO_DISPLAY)
    {
        return;
    }
    // EGL puts off destroying a context or surface that is still current, so they are released
    // first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context != EGL_NO_CONTEXT)
    {
        eglDestroyContext(m_display, m_context);
    }
    if (m_surface != EGL_NO_SURFACE)
    {
        eglDestroySurface(m_display, m_surface);
    }
    eglTerminate(m_display);
    // With the handles reset, a second call, such as the destructor's after a failed init, returns
    // at the top.
    m_display = EGL_NO_DISPLAY;
    m_context = EGL_NO_CONTEXT;
    m_surface = EGL_NO_SURFACE;
}

NS_CC_END
