#ifndef __CC_EGLVIEW_H__
#define __CC_EGLVIEW_H__

#include <string>
#include <vector>
#include "CCEGLViewProtocol.h"

NS_CC_BEGIN

/** Which back end draws the frames (CCEGLViewBackend is what a back end does). */
typedef enum
{
    // An EGL pbuffer on Mesa's surfaceless platform: no display needed (tests, --headless).
    kCCEGLViewHeadless,
    // An SDL2 window with a GLES 2 context; the mouse acts as one finger.
    kCCEGLViewWindow,
} ccEGLViewBackendKind;

class CCEGLViewBackend;

/** The one GL view of the program. Create it once with createSharedOpenGLView (the program picks
 *  the back end from its options; tests pick headless); sharedOpenGLView() then returns it, and
 *  creates a headless view of the default size if none was made.
 *  The context is RGBA8 with a 24-bit depth and 8-bit stencil buffer where available. */
class CC_DLL CCEGLView : public CCEGLViewProtocol
{
public:
    static const int kDefaultWidth = 1136;
    static const int kDefaultHeight = 640;

    /** Makes the shared view; false (and no view) when the back end cannot start. A view that
     *  already exists stays the same object: at another size of the same back end it keeps its
     *  GL context, with another back end it gets a new one. */
    static bool createSharedOpenGLView(ccEGLViewBackendKind backend, int width, int height, const char* pszTitle = "gameclient");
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

private:
    CCEGLView(ccEGLViewBackendKind backend);
    bool initBackend(int width, int height, const char* pszTitle);
    bool readCurrentFrame(std::vector<unsigned char>& rgba, int& width, int& height);

    ccEGLViewBackendKind m_eBackend;
    CCEGLViewBackend* m_pImpl;
    bool m_bEndRequested;
    bool m_bIMEKeyboardOpen;
    bool m_bKeepsLastFrame;
    std::vector<unsigned char> m_keptFrame;
    int m_iKeptWidth;
    int m_iKeptHeight;
};

NS_CC_END

#endif
