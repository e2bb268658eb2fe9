/*
 * Uploads pixels as GL textures and puts off their deletion until the GL context is at hand.
 * create makes the texture and notes the context generation it belongs to. The destructor makes no
 * GL call: it only queues the name with its generation in a list guarded by a mutex.
 * deleteReleased empties that list and must run with the context current.
 */
#include "host/ui/render/GLTexture.h"

#include <GLES2/gl2.h>

#include <mutex>
#include <utility>
#include <vector>

#include "base/gl/GLSurface.h"

namespace host {

namespace {

std::mutex s_mutex;
// names with the context they were made in
std::vector<std::pair<unsigned int, unsigned int>> s_released;

} // namespace

std::shared_ptr<GLTexture> GLTexture::create(const unsigned char* pixels, int width, int height,
                                             int channels)
{
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4))
    {
        return nullptr;
    }
    std::shared_ptr<GLTexture> texture(new GLTexture());
    texture->m_generation = base::GLSurface::contextGeneration();
    glGenTextures(1, &texture->m_name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->m_name);
    // Rows are packed without padding. An RGB row 3 pixels wide takes 9 bytes, where GL's default
    // alignment of 4 would step 12 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // No mipmaps are uploaded, so the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLenum format = channels == 4 ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    texture->m_width = width;
    texture->m_height = height;
    return texture;
}

bool GLTexture::isCurrent() const
{
    return m_generation == base::GLSurface::contextGeneration();
}

GLTexture::~GLTexture()
{
    if (m_name)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_released.push_back({m_name, m_generation});
    }
}

void GLTexture::deleteReleased()
{
    std::vector<std::pair<unsigned int, unsigned int>> released;
    {
        // Swapping under the lock keeps it short: destructors on other threads do not wait for the
        // GL calls below.
        std::lock_guard<std::mutex> lock(s_mutex);
        released.swap(s_released);
    }
    // a name of a context that is gone may stand for another texture now: it is left alone
    std::vector<unsigned int> names;
    for (const auto& entry : released)
    {
        if (entry.second == base::GLSurface::contextGeneration())
        {
            names.push_back(entry.first);
        }
    }
    if (!names.empty())
    {
        glDeleteTextures((GLsizei)names.size(), names.data());
    }
}

} // namespace host
