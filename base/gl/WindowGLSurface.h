#ifndef BASE_GL_WINDOWGLSURFACE_H
#define BASE_GL_WINDOWGLSURFACE_H

#include "base/gl/GLSurface.h"

struct SDL_Window;

namespace base {

struct SDLLibrary;

// An SDL2 window with a GL ES 2 context (works under Xvfb too). Its events come out as
// WindowEvents: the left mouse button as one finger, touch-screen fingers as themselves,
// typed and composed text, the keys with a meaning (Backspace, Return, Escape, Menu, Ctrl+V,
// Ctrl+A), focus, minimising and restoring, and closing.
class WindowGLSurface : public GLSurface
{
public:
    WindowGLSurface()
        : GLSurface(kWindow)
    {}
    ~WindowGLSurface() override;

    bool makeCurrent() override;
    void pollEvents(std::vector<WindowEvent>* events) override;
    void setTextInputActive(bool active) override;
    void setTextInputRect(int x, int y, int width, int height) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;

protected:
    bool init(int width, int height, const std::string& title) override;
    bool resizeTo(int width, int height) override;
    void swapNow() override;

private:
    void destroy();

    // set by init: SDL2 is loaded when the first window opens
    const SDLLibrary* m_sdl = nullptr;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_mouseDown = false;
};

} // namespace base

#endif
