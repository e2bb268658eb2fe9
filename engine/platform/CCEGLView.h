#ifndef __CC_EGLVIEW_H__
#define __CC_EGLVIEW_H__

#include <functional>
#include <string>
#include <vector>
#include "CCEGLViewProtocol.h"
#include "base/gl/GLSurface.h"

NS_CC_BEGIN

/** Which back end draws the frames (base::GLSurface is what a back end does). */
typedef enum {
    // An EGL pbuffer on Mesa's surfaceless platform: no display needed (tests, --headless).
    kCCEGLViewHeadless,
    // An SDL2 window with a GLES 2 context; the mouse acts as one finger.
    kCCEGLViewWindow,
} ccEGLViewBackendKind;

/** The one GL view of the program, over the program's one drawing surface (base::GLSurface,
 *  which the host's views share). Create it once with createSharedOpenGLView (the program picks
 *  the back end from its options; tests pick headless); sharedOpenGLView() then returns it, and
 *  creates a headless view of the default size if none was made. A surface the host opened
 *  already is taken over as it is.
 *  The context is RGBA8 with a 24-bit depth and 8-bit stencil buffer where available.
 *  pollInputEvents() hands the window's events to the engine: touches to the touch delegate,
 *  text, Backspace and Return to the IME dispatcher, Escape and Menu to the keypad dispatcher,
 *  minimising and restoring to the application's background and foreground calls. */
class CC_DLL CCEGLView : public CCEGLViewProtocol
{
public:
    static const int kDefaultWidth = 1136;
    static const int kDefaultHeight = 640;

    /** Makes the shared view; false (and no view) when the back end cannot start. A view that
     *  already exists stays the same object: at another size of the same back end it keeps its
     *  GL context, with another back end it gets a new one. */
    static bool createSharedOpenGLView(ccEGLViewBackendKind backend, int width, int height,
                                       const char* pszTitle = "gameclient");
    static CCEGLView* sharedOpenGLView();
    /** The shared view if there is one, without creating it. */
    static CCEGLView* existingOpenGLView();
    /** Destroys the shared view and its GL context. */
    static void purgeSharedOpenGLView();

    virtual ~CCEGLView();

    ccEGLViewBackendKind getBackend() const { return m_eBackend; }
    bool isHeadless() const { return m_eBackend == kCCEGLViewHeadless; }

    virtual bool isOpenGLReady();
    virtual void end();
    virtual void swapBuffers();
    virtual void setFrameSize(float width, float height);
    virtual void setIMEKeyboardState(bool bOpen);
    virtual void pollInputEvents();

    /** Whether the director ended the view (CCDirector::end) or the window was closed since the
     *  last clearEndRequest(). */
    bool isEndRequested() const { return m_bEndRequested; }
    void clearEndRequest() { m_bEndRequested = false; }

    /** Reads the frame that was last drawn as RGBA8 rows, top row first. The headless view
     *  reads its pbuffer; a window reads the frame kept at the last swap when
     *  setKeepsLastFrame(true) was set, else its current back buffer. False without a context. */
    bool readFramePixels(std::vector<unsigned char>& rgba, int& width, int& height);

    /** A window copies each frame before swapping it away, for readFramePixels. */
    void setKeepsLastFrame(bool bKeep);

    /** Makes the view's context current on the calling thread (the main thread). */
    bool makeCurrent();

    /** Hands one window event to the engine (what pollInputEvents does with each). */
    void handleWindowEvent(const base::WindowEvent& event);

    /** Where the engine's text fields ask for the keyboard when someone else owns it (the
     *  host's GL view becomes first responder); without a handler the window's text input is
     *  switched on and off directly. */
    void setIMEKeyboardHandler(std::function<void(bool bOpen)> handler)
    {
        m_imeKeyboardHandler = handler;
    }

private:
    CCEGLView(ccEGLViewBackendKind backend);
    bool attachSurface(int width, int height, const char* pszTitle);
    base::GLSurface* surface() const;

    ccEGLViewBackendKind m_eBackend;
    bool m_bAttached;
    bool m_bEndRequested;
    bool m_bIMEKeyboardOpen;
    std::function<void(bool)> m_imeKeyboardHandler;
};

NS_CC_END

#endif
