/*
 * Connects the engine's shared view to the shared base::GLSurface. Calls that need the surface get
 * it from surface() and do without it when that returns NULL. Input goes the other way:
 * pollInputEvents() takes the window's events and handleWindowEvent() passes them on as touches,
 * text, keypad messages or application life cycle calls. Closing is only a request flag, which the
 * application's frame loop reads; the view itself lives until it is purged or a failed re-creation
 * deletes it.
 */
#include "CCEGLView.h"
#include "CCGL.h"
#include "CCCommon.h"
#include "CCApplication.h"
#include "CCDirector.h"
#include "CCIMEDispatcher.h"
#include "CCKeypadDispatcher.h"

NS_CC_BEGIN

static CCEGLView* s_pSharedView = NULL;

static base::GLSurface::Kind surfaceKind(ccEGLViewBackendKind backend)
{
    return backend == kCCEGLViewWindow ? base::GLSurface::kWindow : base::GLSurface::kHeadless;
}

CCEGLView::CCEGLView(ccEGLViewBackendKind backend)
    : m_eBackend(backend)
    , m_bAttached(false)
    , m_bEndRequested(false)
    , m_bIMEKeyboardOpen(false)
{}

CCEGLView::~CCEGLView()
{
    // Touches still in progress are cancelled while the surface is open, before it is closed
    // below.
    cancelAllTouches();
    if (m_bAttached)
    {
        base::GLSurface::close();
    }
}

base::GLSurface* CCEGLView::surface() const
{
    base::GLSurface* pSurface = m_bAttached ? base::GLSurface::shared() : NULL;
    // The shared surface counts only if its kind fits this view's backend, so a windowed view
    // never works on a headless surface or the reverse.
    return pSurface && pSurface->kind() == surfaceKind(m_eBackend) ? pSurface : NULL;
}

bool CCEGLView::attachSurface(int width, int height, const char* pszTitle)
{
    // Cleared first, so that after a failed open surface() returns NULL and the destructor does
    // not close anything.
    m_bAttached = false;
    base::GLSurface* pSurface =
        base::GLSurface::open(surfaceKind(m_eBackend), width, height, pszTitle);
    if (!pSurface)
    {
        return false;
    }
    m_bAttached = true;
    setViewName(pszTitle);
    // Touches in progress began on the previous frame, so they end before the frame size changes.
    cancelAllTouches();
    m_bEndRequested = false;
    resetDesignResolution();
    // The base class version only records the size; this class's own setFrameSize() would also
    // resize the surface that was just opened at that size.
    CCEGLViewProtocol::setFrameSize((float)width, (float)height);
    return true;
}

bool CCEGLView::createSharedOpenGLView(ccEGLViewBackendKind backend, int width, int height,
                                       const char* pszTitle)
{
    const char* title = pszTitle ? pszTitle : "gameclient";
    // A size no surface can take is refused before anything is touched: a view that exists
    // stays with its frame and context, and whoever holds it (the director) a valid pointer.
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    // The same kind of view at another size keeps its context (and the GL objects made in it);
    // whoever holds the view, the director included, keeps a valid pointer.
    CCEGLView* pView = s_pSharedView ? s_pSharedView : new CCEGLView(backend);
    // Must come before attachSurface(), which chooses the kind of surface from the backend. An
    // existing headless view asked for a window is thus the same object with a new kind.
    pView->m_eBackend = backend;
    if (!pView->attachSurface(width, height, title))
    {
        // The shared pointer is dropped before the delete, so existingOpenGLView() cannot return a
        // deleted view.
        if (pView == s_pSharedView)
        {
            s_pSharedView = NULL;
        }
        delete pView;
        // The failed attach left m_bAttached false, so the destructor did not close the surface
        // and it is done here.
        base::GLSurface::close();
        return false;
    }
    s_pSharedView = pView;
    return true;
}

CCEGLView* CCEGLView::sharedOpenGLView()
{
    // The first call without a view creates a headless one, so a program that wants a window has
    // to create it earlier. The result is still NULL if that creation fails.
    if (!s_pSharedView)
    {
        createSharedOpenGLView(kCCEGLViewHeadless, kDefaultWidth, kDefaultHeight);
    }
    return s_pSharedView;
}

CCEGLView* CCEGLView::existingOpenGLView()
{
    return s_pSharedView;
}

void CCEGLView::purgeSharedOpenGLView()
{
    CCEGLView* pView = s_pSharedView;
    // Cleared before the delete, so that code reached from the destructor finds no shared view
    // instead of one half destroyed.
    s_pSharedView = NULL;
    delete pView;
}

bool CCEGLView::isOpenGLReady()
{
    return surface() != NULL;
}

void CCEGLView::end()
{
    // The director is done; the program decides when the view goes (run() returns first).
    m_bEndRequested = true;
}

void CCEGLView::swapBuffers()
{
    if (base::GLSurface* pSurface = surface())
    {
        pSurface->swapBuffers();
    }
}

void CCEGLView::setFrameSize(float width, float height)
{
    base::GLSurface* pSurface = surface();
    // Without a surface only the size is recorded. The surface takes whole pixels, so a width of
    // 800.5 resizes it to 800 while the protocol keeps 800.5. When the resize is refused, the old
    // frame size stays.
    if (pSurface && !pSurface->resize((int)width, (int)height))
    {
        CCLog("CCEGLView: cannot resize the frame to %gx%g", width, height);
        return;
    }
    CCEGLViewProtocol::setFrameSize(width, height);
}

void CCEGLView::setIMEKeyboardState(bool bOpen)
{
    m_bIMEKeyboardOpen = bOpen;
    // A handler, when set, replaces the surface's text input entirely; the state is recorded
    // either way.
    if (m_imeKeyboardHandler)
    {
        m_imeKeyboardHandler(bOpen);
        return;
    }
    if (base::GLSurface* pSurface = surface())
    {
        pSurface->setTextInputActive(bOpen);
    }
}

void CCEGLView::pollInputEvents()
{
    base::GLSurface* pSurface = surface();
    if (!pSurface)
    {
        return;
    }
    std::vector<base::WindowEvent> events;
    pSurface->pollEvents(&events);
    for (const base::WindowEvent& event : events)
    {
        handleWindowEvent(event);
    }
}

static void sendLifeCycle(bool background)
{
    CCApplication* pApplication = CCApplication::sharedApplication();
    if (!pApplication)
    {
        return;
    }
    if (background)
    {
        pApplication->applicationDidEnterBackground();
    }
    else
    {
        pApplication->applicationWillEnterForeground();
    }
}

void CCEGLView::handleWindowEvent(const base::WindowEvent& event)
{
    // The touch handlers take arrays, so these copies serve as arrays of one element and each
    // event is delivered as a single touch.
    int id = event.touchId;
    float x = event.x;
    float y = event.y;
    switch (event.type)
    {
    case base::WindowEvent::kTouchBegan:
        handleTouchesBegin(1, &id, &x, &y);
        break;
    case base::WindowEvent::kTouchMoved:
        handleTouchesMove(1, &id, &x, &y);
        break;
    case base::WindowEvent::kTouchEnded:
        handleTouchesEnd(1, &id, &x, &y);
        break;
    case base::WindowEvent::kTouchCancelled:
        handleTouchesCancel(1, &id, &x, &y);
        break;
    case base::WindowEvent::kText:
        // The length passed is the string's size in bytes, not its number of characters.
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(event.text.c_str(),
                                                                (int)event.text.size());
        break;
    case base::WindowEvent::kKey:
        switch (event.key)
        {
        case base::WindowEvent::kKeyBackspace:
            CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
            break;
        case base::WindowEvent::kKeyReturn:
            // Return reaches the text field as an inserted newline, by the same path as typed
            // text.
            CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("\n", 1);
            break;
        case base::WindowEvent::kKeyEscape:
            CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(
                kTypeBackClicked);
            break;
        case base::WindowEvent::kKeyMenu:
            CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(
                kTypeMenuClicked);
            break;
        default:
            break;
        }
        break;
    case base::WindowEvent::kMinimized:
        // Minimizing counts as entering the background, and restoring as coming back to the
        // foreground.
        sendLifeCycle(true);
        break;
    case base::WindowEvent::kRestored:
        sendLifeCycle(false);
        break;
    case base::WindowEvent::kQuit:
        // Nothing is closed here: the frame loop sees the flag and returns, and the surface stays
        // usable until then.
        m_bEndRequested = true;
        break;
    default:
        break;
    }
}

bool CCEGLView::makeCurrent()
{
    base::GLSurface* pSurface = surface();
    return pSurface && pSurface->makeCurrent();
}

void CCEGLView::setKeepsLastFrame(bool bKeep)
{
    if (base::GLSurface* pSurface = surface())
    {
        pSurface->setKeepsLastFrame(bKeep);
    }
}

bool CCEGLView::readFramePixels(std::vector<unsigned char>& rgba, int& width, int& height)
{
    base::GLSurface* pSurface = surface();
    // Without a surface the result is false and the output arguments keep their values.
    return pSurface && pSurface->readFramePixels(rgba, width, height);
}

NS_CC_END
