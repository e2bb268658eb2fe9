/*
 * Owns the program's one GL surface and the way a frame gets from drawing to screen or memory.
 * open() reuses the surface when the kind matches and otherwise replaces it. swapBuffers()
 * presents at once, unless the surface is composited: then it only marks the frame as drawn, for
 * takeDrawnFrame() to report, and the swap waits for presentFrame(). Pixels are read from the
 * current frame or, for a window that keeps its last frame, from the copy made just before the
 * swap.
 */
#include "base/gl/GLSurface.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <memory>

#include "base/gl/HeadlessGLSurface.h"
#include "base/gl/WindowGLSurface.h"

namespace base {

namespace {
std::unique_ptr<GLSurface> s_shared;
// Goes up with each newly initialised surface. A resize keeps the number, as the context and its
// objects live on; close() does not change it either.
unsigned int s_generation = 0;
}

unsigned int GLSurface::contextGeneration()
{
    return s_generation;
}

GLSurface* GLSurface::open(Kind kind, int width, int height, const std::string& title)
{
    if (width <= 0 || height <= 0)
    {
        return nullptr;
    }
    if (s_shared && s_shared->kind() == kind)
    {
        // the frame at the new size, in the same context
        if (!s_shared->resize(width, height))
        {
            // After a failed resize no surface is left, so pointers from earlier open() calls are
            // dead.
            close();
            return nullptr;
        }
        return s_shared.get();
    }
    // The old surface goes before the new one is made, so if init() fails there is no shared
    // surface at all.
    close();
    std::unique_ptr<GLSurface> surface;
    if (kind == kWindow)
    {
        surface.reset(new WindowGLSurface());
    }
    else
    {
        surface.reset(new HeadlessGLSurface());
    }
    if (!surface->init(width, height, title))
    {
        return nullptr;
    }
    surface->m_width = width;
    surface->m_height = height;
    glViewport(0, 0, width, height);
    // Published only once initialised: shared() does not show a surface whose init() failed.
    s_shared = std::move(surface);
    ++s_generation;
    return s_shared.get();
}

GLSurface* GLSurface::shared()
{
    return s_shared.get();
}

void GLSurface::close()
{
    s_shared.reset();
}

bool GLSurface::resize(int width, int height)
{
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    // A frame of the size it has is kept: a new one would be allocated and cleared again (a
    // headless 1136x640 frame with its depth and stencil is some 1400 pages), and every frame
    // clears what it draws over anyway.
    if ((width != m_width || height != m_height) && !resizeTo(width, height))
    {
        return false;
    }
    m_width = width;
    m_height = height;
    // The kept picture has the old size. Until the next present, readFramePixels() falls back to
    // the current frame.
    m_keptFrame.clear();
    m_keptWidth = m_keptHeight = 0;
    glViewport(0, 0, width, height);
    return true;
}

void GLSurface::swapBuffers()
{
    if (m_composited)
    {
        m_frameDrawn = true;
        return;
    }
    presentFrame();
}

void GLSurface::presentFrame()
{
    if (m_keepsLastFrame && m_kind == kWindow)
    {
        // a window's back buffer is gone after the swap
        readCurrentFrame(m_keptFrame, m_keptWidth, m_keptHeight);
    }
    m_frameDrawn = false;
    swapNow();
}

void GLSurface::setComposited(bool composited)
{
    m_composited = composited;
    // A frame marked under the former mode must not be reported under the new one.
    m_frameDrawn = false;
}

// Reports and clears the mark in one go, so each drawn frame is taken once, however many
// swapBuffers() calls marked it.
bool GLSurface::takeDrawnFrame()
{
    bool drawn = m_frameDrawn;
    m_frameDrawn = false;
    return drawn;
}

void GLSurface::setKeepsLastFrame(bool keep)
{
    m_keepsLastFrame = keep;
    if (!keep)
    {
        m_keptFrame.clear();
        m_keptWidth = m_keptHeight = 0;
    }
}

// Reads from the context that is current; readFramePixels() makes this surface's context current
// first.
bool GLSurface::readCurrentFrame(std::vector<unsigned char>& rgba, int& width, int& height)
{
    width = m_width;
    height = m_height;
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    const size_t rowBytes = (size_t)width * 4;
    rgba.resize(rowBytes * (size_t)height);
    // Rows must lie exactly width * 4 bytes apart. Under an alignment of 8, a row of 3 pixels
    // would be padded from 12 bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &rgba[0]);
    if (glGetError() != GL_NO_ERROR)
    {
        return false;
    }
    // GL's rows run bottom to top; pictures run top to bottom.
    std::vector<unsigned char> row(rowBytes);
    // Swaps rows from the outside in: with height 5, rows 0 and 4, then 1 and 3, while row 2
    // stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    {
        unsigned char* a = &rgba[(size_t)top * rowBytes];
        unsigned char* b = &rgba[(size_t)bottom * rowBytes];
        std::copy(a, a + rowBytes, row.begin());
        std::copy(b, b + rowBytes, a);
        std::copy(row.begin(), row.end(), b);
    }
    return true;
}

bool GLSurface::readFramePixels(std::vector<unsigned char>& rgba, int& width, int& height)
{
    if (!makeCurrent())
    {
        return false;
    }
    if (m_kind == kWindow && m_keepsLastFrame && !m_keptFrame.empty())
    {
        rgba = m_keptFrame;
        width = m_keptWidth;
        height = m_keptHeight;
        return true;
    }
    return readCurrentFrame(rgba, width, height);
}

} // namespace base
