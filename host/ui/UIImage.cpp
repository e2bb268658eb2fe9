/*
 * Makes images from named resources, files or a plain colour, and hands out their pixels and
 * texture. Decoded pixels and the lazily made texture live together in one shared block, so
 * stretchable copies reuse both. Named images are remembered through weak pointers behind a mutex:
 * the table never keeps a picture alive, and a name whose image has gone is decoded again.
 */
#include "host/ui/UIImage.h"

#include <cmath>
#include <map>
#include <mutex>

#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/ui/render/GLTexture.h"

namespace host {

namespace {

std::mutex s_namedMutex;
std::map<std::string, std::weak_ptr<UIImage>> s_named;

// A dot counts only after the last slash: "vxsdk.bundle/back" has no extension although its folder
// has a dot, while "vxsdk.bundle/back.png" has one.
bool hasExtension(const std::string& name)
{
    size_t dot = name.rfind('.');
    size_t slash = name.rfind('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

} // namespace

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name)
{
    if (name.empty())
    {
        return nullptr;
    }
    {
        // The lock covers only the lookup and is released before the file is decoded, so a slow
        // decode does not hold up other names.
        std::lock_guard<std::mutex> lock(s_namedMutex);
        auto found = s_named.find(name);
        if (found != s_named.end())
        {
            if (std::shared_ptr<UIImage> image = found->second.lock())
            {
                return image;
            }
        }
    }
    std::string resources = NSBundle::mainBundle()->resourcePath();
    std::shared_ptr<UIImage> image =
        imageWithContentsOfFile(NSFileManager::joinPath(resources, name));
    if (!image && !hasExtension(name))
    {
        image = imageWithContentsOfFile(NSFileManager::joinPath(resources, name + ".png"));
    }
    if (!image)
    {
        return nullptr;
    }
    // Replaces the bare file name set by imageWithContentsOfFile with the name as requested,
    // folder included and without any ".png" added here.
    image->m_name = name;
    std::lock_guard<std::mutex> lock(s_namedMutex);
    s_named[name] = image;
    return image;
}

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const std::string& path)
{
    auto pixels = std::make_shared<Pixels>();
    if (path.empty() || !base::ImageCodec::decodeFile(path, &pixels->image))
    {
        return nullptr;
    }
    std::shared_ptr<UIImage> image = alloc<UIImage>();
    image->m_pixels = pixels;
    image->m_name = NSFileManager::lastPathComponent(path);
    return image;
}

std::shared_ptr<UIImage> UIImage::imageWithColor(const UIColor& color, const CGSize& size,
                                                 double scale)
{
    if (scale <= 0)
    {
        scale = 1;
    }
    int width = (int)std::lround(size.width * scale);
    int height = (int)std::lround(size.height * scale);
    // The check comes before byteCount and the allocation, so a size the codec rejects gives null
    // and allocates nothing.
    if (!base::ImageCodec::validSize(width, height))
    {
        return nullptr;
    }
    auto pixels = std::make_shared<Pixels>();
    base::DecodedImage& picture = pixels->image;
    picture.width = width;
    picture.height = height;
    picture.channels = 4;
    picture.premultiplied = true;
    picture.pixels.reset(new unsigned char[picture.byteCount()]);
    // Colours are multiplied by alpha to match the premultiplied flag: pure red at alpha 0.5
    // becomes 128, 0, 0, 128.
    unsigned char rgba[4] = {(unsigned char)std::lround(color.red * color.alpha * 255),
                             (unsigned char)std::lround(color.green * color.alpha * 255),
                             (unsigned char)std::lround(color.blue * color.alpha * 255),
                             (unsigned char)std::lround(color.alpha * 255)};
    for (size_t i = 0; i < (size_t)width * height; i++)
    {
        std::copy(rgba, rgba + 4, &picture.pixels[i * 4]);
    }
    std::shared_ptr<UIImage> image = alloc<UIImage>();
    image->m_pixels = pixels;
    image->m_scale = scale;
    image->m_name = "color" + color.description();
    return image;
}

std::shared_ptr<UIImage> UIImage::resizableImageWithCapInsets(const UIEdgeInsets& insets)
{
    std::shared_ptr<UIImage> image = alloc<UIImage>();
    // Copies the pointer, not the pixels, so a texture made through either image serves both; only
    // the insets differ.
    image->m_pixels = m_pixels;
    image->m_scale = m_scale;
    image->m_capInsets = insets;
    image->m_name = m_name;
    return image;
}

int UIImage::pixelWidth() const
{
    return m_pixels ? m_pixels->image.width : 0;
}

int UIImage::pixelHeight() const
{
    return m_pixels ? m_pixels->image.height : 0;
}

CGSize UIImage::size() const
{
    return CGSizeMake(pixelWidth() / m_scale, pixelHeight() / m_scale);
}

void UIImage::pixelAt(int x, int y, unsigned char rgba[4]) const
{
    rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    if (!m_pixels || x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight())
    {
        return;
    }
    const base::DecodedImage& picture = m_pixels->image;
    // Rows follow each other without padding: in a 10 pixel wide, 4 channel picture, (3, 2) starts
    // at byte (2 * 10 + 3) * 4 = 92. The cast keeps the product from overflowing int.
    const unsigned char* p = &picture.pixels[((size_t)y * picture.width + x) * picture.channels];
    rgba[0] = p[0];
    rgba[1] = p[1];
    rgba[2] = p[2];
    rgba[3] = picture.channels == 4 ? p[3] : 255;
}

GLTexture* UIImage::texture() const
{
    if (!m_pixels)
    {
        return nullptr;
    }
    // A texture that no longer reports itself current is made again from the decoded pixels, which
    // is why they must be kept after the first upload.
    if (!m_pixels->texture || !m_pixels->texture->isCurrent())
    {
        const base::DecodedImage& picture = m_pixels->image;
        m_pixels->texture = GLTexture::create(picture.pixels.get(), picture.width, picture.height,
                                              picture.channels);
    }
    // The pointer is borrowed: the shared pixels hold the texture, and a later call may replace
    // it.
    return m_pixels->texture.get();
}

} // namespace host
