#include "host/ui/render/GLTexture.h"

#include <GLES2/gl2.h>

#include <mutex>
#include <vector>

namespace host {

namespace {

std::mutex s_mutex;
std::vector<unsigned int> s_released;

} // namespace

std::shared_ptr<GLTexture> GLTexture::create(const unsigned char* pixels, int width, int height, int channels)
{
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) {
        return nullptr;
    }
    std::shared_ptr<GLTexture> texture(new GLTexture());
    glGenTextures(1, &texture->m_name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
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

GLTexture::~GLTexture()
{
    if (m_name) {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_released.push_back(m_name);
    }
}

void GLTexture::deleteReleased()
{
    std::vector<unsigned int> names;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        names.swap(s_released);
    }
    if (!names.empty()) {
        glDeleteTextures((GLsizei)names.size(), names.data());
    }
}

} // namespace host
