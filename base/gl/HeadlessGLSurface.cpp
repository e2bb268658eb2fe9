/*
 * Opens an offscreen GL ES 2 context through EGL and manages its life. Setup runs in a fixed
 * order, display, configuration, pbuffer, context, since each step uses the handle the one before
 * it stored. m_display doubles as the flag for an open surface: while it is EGL_NO_DISPLAY, the
 * other methods refuse or do nothing. A resize replaces only the pbuffer, so the context and the
 * GL objects in it live on.
 */
#include "base/gl/HeadlessGLSurface.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>

#include "base/Log.h"

namespace base {

namespace {

// eglGetError also resets the thread's error to EGL_SUCCESS, so this has to run before any further
// EGL call and gives the code once. The longest text, 0x and eight hex digits, fits the buffer.
std::string eglErrorText()
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%x", (unsigned)eglGetError());
    return text;
}

} // namespace

HeadlessGLSurface::~HeadlessGLSurface()
{
    destroy();
}

bool HeadlessGLSurface::openDisplay()
{
    // An extension function, so it is looked up at run time instead of being linked.
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    if (!getPlatformDisplay)
    {
        Log::write("headless surface: EGL has no eglGetPlatformDisplayEXT");
        return false;
    }
    m_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    EGLint major = 0, minor = 0;
    if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, &major, &minor))
    {
        Log::write("headless surface: cannot open the surfaceless EGL display (" + eglErrorText() +
                   ")");
        // Back to the closed state, so that destroy() does not terminate a display that was never
        // initialised.
        m_display = EGL_NO_DISPLAY;
        return false;
    }
    // Contexts are created for the API bound to the thread. If the binding fails the display stays
    // open here, and init() closes it through destroy().
    return eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE;
}

bool HeadlessGLSurface::chooseConfig()
{
    // Depth and stencil as the device's view has them; fall back to less where Mesa offers less.
    const EGLint depthStencil[][2] = {{24, 8}, {16, 0}, {0, 0}};
    // The sizes are minimums, tried from the richest down: {0, 0} asks for no depth or stencil at
    // all, so only the RGBA8 pbuffer demands can still fail.
    for (const EGLint* ds : depthStencil)
    {
        const EGLint attribs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_DEPTH_SIZE,
                                  ds[0],
                                  EGL_STENCIL_SIZE,
                                  ds[1],
                                  EGL_NONE};
        EGLint count = 0;
        // eglChooseConfig succeeds even when nothing matches, with a count of 0, so both have to
        // be checked.
        if (eglChooseConfig(m_display, attribs, &m_config, 1, &count) && count > 0)
        {
            return true;
        }
    }
    Log::write("headless surface: no RGBA8 pbuffer configuration for GL ES 2");
    return false;
}

bool HeadlessGLSurface::createSurface(int width, int height)
{
    const EGLint attribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    m_surface = eglCreatePbufferSurface(m_display, m_config, attribs);
    if (m_surface == EGL_NO_SURFACE)
    {
        Log::write("headless surface: cannot create a " + std::to_string(width) + "x" +
                   std::to_string(height) + " pbuffer (" + eglErrorText() + ")");
        return false;
    }
    return true;
}

bool HeadlessGLSurface::init(int width, int height, const std::string&)
{
    // The || chain stops at the first failure; destroy() then releases whatever the earlier steps
    // had opened.
    if (width <= 0 || height <= 0 || !openDisplay() || !chooseConfig() ||
        !createSurface(width, height))
    {
        destroy();
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, contextAttribs);
    if (m_context == EGL_NO_CONTEXT || !makeCurrent())
    {
        Log::write("headless surface: cannot create a GL ES 2 context (" + eglErrorText() + ")");
        destroy();
        return false;
    }
    return true;
}

bool HeadlessGLSurface::makeCurrent()
{
    return m_display != EGL_NO_DISPLAY &&
           eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

void HeadlessGLSurface::swapNow()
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

bool HeadlessGLSurface::resizeTo(int width, int height)
{
    if (m_display == EGL_NO_DISPLAY || width <= 0 || height <= 0)
    {
        return false;
    }
    // createSurface() overwrites m_surface even when it fails, so the old handle is kept here to
    // be put back.
    EGLSurface old = m_surface;
    if (!createSurface(width, height))
    {
        m_surface = old;
        return false;
    }
    // The context moves to the new pbuffer before the old one is destroyed, as EGL puts off
    // destroying a surface that is still current.
    makeCurrent();
    eglDestroySurface(m_display, old);
    return true;
}

// Copes with a half-finished init() by checking each handle, and a second call returns at once
// because m_display is reset: a failed init() is followed by the destructor's call.
void HeadlessGLSurface::destroy()
{
    if (m_display == EGL_NO_DISPLAY)
    {
        return;
    }
    // EGL only marks a current context or surface for deletion, so both are released from the
    // thread first.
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
    m_display = EGL_NO_DISPLAY;
    m_context = EGL_NO_CONTEXT;
    m_surface = EGL_NO_SURFACE;
}

} // namespace base
