#ifndef BASE_GL_GLSURFACE_H
#define BASE_GL_GLSURFACE_H

#include <string>
#include <vector>

#include "base/gl/WindowEvent.h"

namespace base {

// The program's one drawing surface: a GL ES 2 context with a frame of width x height pixels,
// either an EGL pbuffer on Mesa's surfaceless platform (no display: tests, --headless) or an
// SDL2 window. The engine's GL view and the host's views draw into the same surface; whoever
// comes first opens it and the other finds it open.
//
// Presenting: swapBuffers() shows the frame at once, unless a compositor took the frame over
// (setComposited): then a swap only marks the frame as drawn, and the compositor draws over it
// and presents it with presentFrame(), so a frame that two layers draw is swapped once.
class GLSurface
{
public:
    enum Kind {
        kHeadless,
        kWindow
    };

    // The shared surface of this kind and size. An open surface of the same kind is resized
    // and kept (with its context and the GL objects made in it, and its frame when the size is
    // the same); one of another kind is closed first. Null (and no surface) when the surface
    // cannot be made.
    static GLSurface* open(Kind kind, int width, int height, const std::string& title);
    // The open surface, or null.
    static GLSurface* shared();
    // Closes the shared surface and its GL context.
    static void close();
    // Counts the GL contexts made so far: GL objects made under another count are gone.
    static unsigned int contextGeneration();

    virtual ~GLSurface() {}

    Kind kind() const { return m_kind; }
    bool isHeadless() const { return m_kind == kHeadless; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Makes the context current on the calling thread (the main thread).
    virtual bool makeCurrent() = 0;
    // A new frame size; false (the old size kept) when the surface cannot change it.
    bool resize(int width, int height);

    // The frame is drawn: shown at once, or marked for the compositor.
    void swapBuffers();
    // Shows the frame now (the compositor's swap).
    void presentFrame();
    void setComposited(bool composited);
    bool isComposited() const { return m_composited; }
    // Whether a swap was asked for since the last presentFrame(); clears the mark.
    bool takeDrawnFrame();

    // Reads the frame that was last drawn as RGBA8 rows, top row first. A pbuffer reads its
    // frame; a window reads the frame kept at the last present when setKeepsLastFrame(true),
    // else its current back buffer. False without a context.
    bool readFramePixels(std::vector<unsigned char>& rgba, int& width, int& height);
    // A window copies each frame before presenting it away, for readFramePixels.
    void setKeepsLastFrame(bool keep);

    // Whatever the window reported since the last call (nothing for a pbuffer).
    virtual void pollEvents(std::vector<WindowEvent>* events) {}
    // Text input (and the desktop input method) on or off, and where its candidates show.
    virtual void setTextInputActive(bool active) {}
    virtual void setTextInputRect(int x, int y, int width, int height) {}
    // The desktop clipboard (empty without a window).
    virtual std::string clipboardText() { return std::string(); }
    virtual void setClipboardText(const std::string& text) {}

protected:
    explicit GLSurface(Kind kind)
        : m_kind(kind)
    {}

    virtual bool init(int width, int height, const std::string& title) = 0;
    virtual bool resizeTo(int width, int height) = 0;
    virtual void swapNow() = 0;

    int m_width = 0;
    int m_height = 0;

private:
    bool readCurrentFrame(std::vector<unsigned char>& rgba, int& width, int& height);

    Kind m_kind;
    bool m_composited = false;
    bool m_frameDrawn = false;
    bool m_keepsLastFrame = false;
    std::vector<unsigned char> m_keptFrame;
    int m_keptWidth = 0;
    int m_keptHeight = 0;
};

} // namespace base

#endif
