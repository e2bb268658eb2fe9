#ifndef HOST_UI_RENDER_GLTEXTURE_H
#define HOST_UI_RENDER_GLTEXTURE_H

#include <memory>

namespace host {

// A GL texture of premultiplied RGBA made from pixels on the main thread at first draw. The
// object that owns the pixels (an image, a label's text) may go on any thread: the texture is
// then deleted by the renderer at its next frame, with the context current.
class GLTexture
{
public:
    // rgba: width x height premultiplied RGBA rows, top first; rgb: the same without alpha.
    static std::shared_ptr<GLTexture> create(const unsigned char* pixels, int width, int height,
                                             int channels);
    ~GLTexture();

    unsigned int name() const { return m_name; }
    // Whether it belongs to the current GL context (a context replaced took it along).
    bool isCurrent() const;
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Deletes the textures whose owners went since the last call (the renderer, each frame).
    static void deleteReleased();

private:
    GLTexture() = default;
    unsigned int m_name = 0;
    unsigned int m_generation = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace host

#endif
