/*
 * Runs an SDL2 window with a GL ES 2 context and translates its events into engine calls. init
 * starts SDL's video part, sets the GL attributes, opens the window and then creates the context
 * on it. pollEvents empties the event queue: mouse and fingers reach the view as touches in window
 * pixels, text and keys go to the dispatchers, and minimising or restoring goes to the
 * application. The mouse counts as a touch only between a left press and its release, which
 * m_bMouseDown tracks.
 */
#include "CCEGLViewWindow.h"
#include <SDL.h>
#include "CCCommon.h"
#include "CCEGLViewProtocol.h"
#include "CCIMEDispatcher.h"
#include "CCDirector.h"
#include "CCKeypadDispatcher.h"
#include "CCApplication.h"

NS_CC_BEGIN

CCEGLViewWindow::CCEGLViewWindow()
    : m_pWindow(NULL)
    , m_context(NULL)
    , m_bMouseDown(false)
{
}

CCEGLViewWindow::~CCEGLViewWindow()
{
    destroy();
}

bool CCEGLViewWindow::init(int width, int height, const char* pszTitle)
{
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        CCLog("window view: SDL cannot start video: %s", SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    m_pWindow = SDL_CreateWindow(pszTitle ? pszTitle : "gameclient", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!m_pWindow)
    {
        CCLog("window view: cannot open a %dx%d window: %s", width, height, SDL_GetError());
        destroy();
        return false;
    }
    m_context = SDL_GL_CreateContext(m_pWindow);
    if (!m_context)
    {
        CCLog("window view: cannot create a GL ES 2 context: %s", SDL_GetError());
        destroy();
        return false;
    }
    // The program's loop paces the frames itself.
    SDL_GL_SetSwapInterval(0);
    // SDL may start with text input switched on. Stopping it holds back text events until
    // setTextInputActive(true).
    SDL_StopTextInput();
    return makeCurrent();
}

bool CCEGLViewWindow::makeCurrent()
{
    // SDL returns 0 for success here, hence the comparison.
    return m_pWindow && m_context && SDL_GL_MakeCurrent(m_pWindow, (SDL_GLContext)m_context) == 0;
}

void CCEGLViewWindow::swapBuffers()
{
    if (m_pWindow)
    {
        SDL_GL_SwapWindow(m_pWindow);
    }
}

bool CCEGLViewWindow::resize(int width, int height)
{
    if (!m_pWindow || width <= 0 || height <= 0)
    {
        return false;
    }
    // The call reports no result, so true means only that the size was asked for. The window and
    // its context stay the same.
    SDL_SetWindowSize(m_pWindow, width, height);
    return true;
}

void CCEGLViewWindow::setTextInputActive(bool bActive)
{
    if (bActive)
    {
        SDL_StartTextInput();
    }
    else
    {
        SDL_StopTextInput();
    }
}

// Kind 0 is a down, 1 a move and anything else an up. The view takes arrays, so the addresses of
// the parameters serve as arrays of one element.
static void sendTouch(CCEGLViewProtocol* pView, int kind, int id, float fx, float fy)
{
    switch (kind)
    {
    case 0: pView->handleTouchesBegin(1, &id, &fx, &fy); break;
    case 1: pView->handleTouchesMove(1, &id, &fx, &fy); break;
    default: pView->handleTouchesEnd(1, &id, &fx, &fy); break;
    }
}

// Touch screens report fingers in 0..1 of the window; the view wants window pixels. Finger ids
// are offset so they never meet the mouse's id.
static void sendFinger(CCEGLViewProtocol* pView, int kind, const SDL_TouchFingerEvent& finger)
{
    const CCSize& frame = pView->getFrameSize();
    // The low 16 bits of the finger id plus 1 give touch ids from 1 to 65536. A finger at 0.5
    // across a frame 1136 wide lands on pixel 568.
    sendTouch(pView, kind, 1 + (int)(finger.fingerId & 0xffff), finger.x * frame.width, finger.y * frame.height);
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

// Handles all waiting events in one call, and returns false if a quit was among them.
bool CCEGLViewWindow::pollEvents(CCEGLViewProtocol* pView)
{
    const int mouse = kMouseTouchId;
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        switch (event.type)
        {
        case SDL_QUIT:
            // The loop goes on, so events queued behind the quit are still delivered.
            open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // touches come as finger events; SDL's mouse copies of them would count twice
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !m_bMouseDown)
            {
                // Remembered so that a second press sends no new touch, and so that motion and
                // release are passed on only after a press.
                m_bMouseDown = true;
                sendTouch(pView, 0, mouse, (float)event.button.x, (float)event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            // Without a button held, the mouse is not a touch, so its motion is dropped.
            if (event.motion.which != SDL_TOUCH_MOUSEID && m_bMouseDown)
            {
                sendTouch(pView, 1, mouse, (float)event.motion.x, (float)event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && m_bMouseDown)
            {
                m_bMouseDown = false;
                sendTouch(pView, 2, mouse, (float)event.button.x, (float)event.button.y);
            }
            break;
        case SDL_FINGERDOWN:
            sendFinger(pView, 0, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            sendFinger(pView, 1, event.tfinger);
            break;
        case SDL_FINGERUP:
            sendFinger(pView, 2, event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            {
                sendLifeCycle(true);
            }
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            {
                sendLifeCycle(false);
            }
            break;
        case SDL_TEXTINPUT:
            // SDL delivers UTF-8, so the length counts bytes, not characters: an accented e in one
            // code point counts as 2.
            CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(event.text.text, (int)strlen(event.text.text));
            break;
        case SDL_KEYDOWN:
            // These keys produce no text event, so they are picked up as key presses. SDL repeats
            // the press while a key is held, so holding Backspace keeps deleting.
            switch (event.key.keysym.sym)
            {
            case SDLK_BACKSPACE:
                CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("\n", 1);
                break;
            case SDLK_ESCAPE:
                // Escape plays the part of a device's back key.
                CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    return open;
}

void CCEGLViewWindow::destroy()
{
    // The context goes before the window it was created on. Each handle is cleared once freed, so
    // a later call does not free it twice.
    if (m_context)
    {
        SDL_GL_DeleteContext((SDL_GLContext)m_context);
        m_context = NULL;
    }
    if (m_pWindow)
    {
        SDL_DestroyWindow(m_pWindow);
        m_pWindow = NULL;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

NS_CC_END
