/*
 * Runs an SDL2 window with a GL ES 2 context and turns SDL's event queue into WindowEvents. init()
 * fetches the function table first, and every later SDL call goes through it; until then the text,
 * clipboard and polling methods do nothing. The window and its context are made together and torn
 * down in reverse order. Polling keeps one piece of state, whether the left button is held, so
 * that mouse input forms complete touches.
 */
#include "base/gl/WindowGLSurface.h"

#include "base/Log.h"
#include "base/gl/SDLLibrary.h"

namespace base {

WindowGLSurface::~WindowGLSurface()
{
    destroy();
}

bool WindowGLSurface::init(int width, int height, const std::string& title)
{
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    m_sdl = SDLLibrary::shared();
    if (!m_sdl)
    {
        Log::write("window surface: SDL2 cannot be loaded");
        return false;
    }
    if (m_sdl->InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::write(std::string("window surface: SDL cannot start video: ") + m_sdl->GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    m_sdl->GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    m_sdl->GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    m_sdl->GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    m_sdl->GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    m_sdl->GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    m_sdl->GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    m_sdl->GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    m_sdl->GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_sdl->GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_sdl->GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // The window's size is the frame's size, and no resizable flag is passed, so the user cannot
    // drag it to another one.
    m_window = m_sdl->CreateWindow(title.empty() ? "gameclient" : title.c_str(),
                                   SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!m_window)
    {
        Log::write("window surface: cannot open a " + std::to_string(width) + "x" +
                   std::to_string(height) + " window: " + m_sdl->GetError());
        destroy();
        return false;
    }
    m_context = m_sdl->GL_CreateContext(m_window);
    if (!m_context)
    {
        Log::write(std::string("window surface: cannot create a GL ES 2 context: ") +
                   m_sdl->GetError());
        destroy();
        return false;
    }
    // The program's loop paces the frames itself.
    m_sdl->GL_SetSwapInterval(0);
    // SDL2 can switch text input on by itself when video starts; it stays off here until
    // setTextInputActive(true).
    m_sdl->StopTextInput();
    return makeCurrent();
}

bool WindowGLSurface::makeCurrent()
{
    // The checks run left to right: a window exists only once m_sdl is set, so the table is not
    // touched before init().
    return m_window && m_context && m_sdl->GL_MakeCurrent(m_window, (SDL_GLContext)m_context) == 0;
}

void WindowGLSurface::swapNow()
{
    if (m_window)
    {
        m_sdl->GL_SwapWindow(m_window);
    }
}

bool WindowGLSurface::resizeTo(int width, int height)
{
    if (!m_window || width <= 0 || height <= 0)
    {
        return false;
    }
    m_sdl->SetWindowSize(m_window, width, height);
    return true;
}

void WindowGLSurface::setTextInputActive(bool active)
{
    if (!m_sdl)
    {
        return;
    }
    if (active)
    {
        m_sdl->StartTextInput();
    }
    else
    {
        m_sdl->StopTextInput();
    }
}

void WindowGLSurface::setTextInputRect(int x, int y, int width, int height)
{
    if (!m_sdl)
    {
        return;
    }
    SDL_Rect rect = {x, y, width, height};
    m_sdl->SetTextInputRect(&rect);
}

std::string WindowGLSurface::clipboardText()
{
    if (!m_sdl)
    {
        return std::string();
    }
    // SDL hands over a string the caller must release with SDL's own free, so it is copied first.
    // A null result becomes an empty string.
    char* text = m_sdl->GetClipboardText();
    std::string result = text ? text : "";
    m_sdl->free(text);
    return result;
}

void WindowGLSurface::setClipboardText(const std::string& text)
{
    if (!m_sdl)
    {
        return;
    }
    m_sdl->SetClipboardText(text.c_str());
}

namespace {

WindowEvent touch(WindowEvent::Type type, int id, float x, float y)
{
    WindowEvent event;
    event.type = type;
    event.touchId = id;
    event.x = x;
    event.y = y;
    return event;
}

WindowEvent plain(WindowEvent::Type type)
{
    WindowEvent event;
    event.type = type;
    return event;
}

// Maps the keys that act as commands; others give kKeyNone and are dropped by pollEvents(), as
// typed characters arrive separately as SDL_TEXTINPUT. V and A count only with Ctrl held, so a
// plain "v" is text and Ctrl+V is a paste.
WindowEvent::Key keyOf(const SDL_Keysym& keysym)
{
    const bool control = (keysym.mod & KMOD_CTRL) != 0;
    switch (keysym.sym)
    {
    case SDLK_BACKSPACE:
        return WindowEvent::kKeyBackspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return WindowEvent::kKeyReturn;
    case SDLK_ESCAPE:
        return WindowEvent::kKeyEscape;
    case SDLK_MENU:
        return WindowEvent::kKeyMenu;
    case SDLK_v:
        return control ? WindowEvent::kKeyPaste : WindowEvent::kKeyNone;
    case SDLK_a:
        return control ? WindowEvent::kKeySelectAll : WindowEvent::kKeyNone;
    default:
        return WindowEvent::kKeyNone;
    }
}

} // namespace

// Empties SDL's queue in one call, appending to events in the order SDL reports them; the vector
// is not cleared and must not be null. Event types without a case are discarded.
void WindowGLSurface::pollEvents(std::vector<WindowEvent>* events)
{
    const int mouse = WindowEvent::kMouseTouchId;
    SDL_Event event;
    while (m_sdl && m_sdl->PollEvent(&event))
    {
        switch (event.type)
        {
        case SDL_QUIT:
            events->push_back(plain(WindowEvent::kQuit));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // touches come as finger events; SDL's mouse copies of them would count twice
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !m_mouseDown)
            {
                // Set on press and cleared on release, so a second press without a release between
                // them gives no second kTouchBegan.
                m_mouseDown = true;
                events->push_back(touch(WindowEvent::kTouchBegan, mouse, (float)event.button.x,
                                        (float)event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves count only during a press: a pointer that merely hovers is no finger.
            if (event.motion.which != SDL_TOUCH_MOUSEID && m_mouseDown)
            {
                events->push_back(touch(WindowEvent::kTouchMoved, mouse, (float)event.motion.x,
                                        (float)event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not seen here is ignored, so kTouchEnded always follows a
            // kTouchBegan of the mouse.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                m_mouseDown)
            {
                m_mouseDown = false;
                events->push_back(touch(WindowEvent::kTouchEnded, mouse, (float)event.button.x,
                                        (float)event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            // Fingers come in 0..1 of the window; ids are offset so they never meet the mouse's.
            WindowEvent::Type type = event.type == SDL_FINGERDOWN ? WindowEvent::kTouchBegan
                                     : event.type == SDL_FINGERUP ? WindowEvent::kTouchEnded
                                                                  : WindowEvent::kTouchMoved;
            // The low 16 bits of SDL's id plus 1 give 1 to 65536, never the mouse's 0: finger 0
            // becomes 1, and 0x10002 becomes 3. Positions are scaled to the frame, so x = 0.5 in a
            // 1280-pixel-wide window is 640.
            events->push_back(touch(type, 1 + (int)(event.tfinger.fingerId & 0xffff),
                                    event.tfinger.x * (float)m_width,
                                    event.tfinger.y * (float)m_height));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            case SDL_WINDOWEVENT_MINIMIZED:
                events->push_back(plain(WindowEvent::kMinimized));
                break;
            case SDL_WINDOWEVENT_RESTORED:
                events->push_back(plain(WindowEvent::kRestored));
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                events->push_back(plain(WindowEvent::kFocusGained));
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                events->push_back(plain(WindowEvent::kFocusLost));
                break;
            default:
                break;
            }
            break;
        case SDL_TEXTINPUT:
        {
            WindowEvent text = plain(WindowEvent::kText);
            // The text sits inside the SDL_Event, which the next poll overwrites, so it is copied
            // into the WindowEvent.
            text.text = event.text.text;
            events->push_back(text);
            break;
        }
        case SDL_TEXTEDITING:
        {
            WindowEvent editing = plain(WindowEvent::kTextEditing);
            editing.text = event.edit.text;
            events->push_back(editing);
            break;
        }
        case SDL_KEYDOWN:
        {
            // SDL's repeats for a held key are not filtered out, so holding Backspace gives a run
            // of kKey events.
            WindowEvent::Key key = keyOf(event.key.keysym);
            if (key != WindowEvent::kKeyNone)
            {
                WindowEvent keyEvent = plain(WindowEvent::kKey);
                keyEvent.key = key;
                events->push_back(keyEvent);
            }
            break;
        }
        default:
            break;
        }
    }
}

// A null m_sdl means init() never got as far as the table, so there is nothing to release.
void WindowGLSurface::destroy()
{
    if (!m_sdl)
    {
        return;
    }
    // The context goes before the window it was created for.
    if (m_context)
    {
        m_sdl->GL_DeleteContext((SDL_GLContext)m_context);
        m_context = nullptr;
    }
    if (m_window)
    {
        m_sdl->DestroyWindow(m_window);
        m_window = nullptr;
    }
    m_sdl->QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace base
