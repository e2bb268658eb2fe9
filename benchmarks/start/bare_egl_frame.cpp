// The yardstick of start_bench: the least a headless GL program does before its first frame,
// on the same surfaceless Mesa display as the client: a pbuffer of the client's size, a GL ES 2
// context, one clear and one swap. Exits 0 when all of it worked.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

// Each EGL object is made from the ones before it, so the order of the steps is fixed. The first
// failure returns 1 at once and leaves the clean-up to the end of the process.
int main()
{
    // An extension's function is looked up at run time. This can be done before there is a
    // display, which is what the function is needed for.
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    if (!getPlatformDisplay)
    {
        return 1;
    }
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // The order matters: a display must be initialized before its configs can be asked for, and
    // the bound API decides what kind of context eglCreateContext makes.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor) ||
        !eglBindAPI(EGL_OPENGL_ES_API))
    {
        return 1;
    }
    // The sizes are minimums, so the chosen config may have more bits. EGL_NONE ends the list.
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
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
                                    24,
                                    EGL_STENCIL_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches; count is then 0 and config holds nothing
    // usable.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
    {
        return 1;
    }
    const EGLint surfaceAttribs[] = {EGL_WIDTH, 1136, EGL_HEIGHT, 640, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
    // Without this attribute EGL would make an ES 1 context.
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, surface, surface, context))
    {
        return 1;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The result is kept until the end, so that the teardown runs either way and the exit code
    // still tells of the swap.
    const bool swapped = eglSwapBuffers(display, surface) == EGL_TRUE;
    // Lets go of the context and surface first: EGL puts off destroying either while it is
    // current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
    eglTerminate(display);
    return swapped ? 0 : 1;
}
