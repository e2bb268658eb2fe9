#ifndef HOST_UI_UIIMAGE_H
#define HOST_UI_UIIMAGE_H

#include <memory>
#include <string>

#include "base/image/ImageCodec.h"
#include "host/ui/NSObject.h"
#include "host/ui/UIColor.h"
#include "host/ui/UIKitDefines.h"

namespace host {

class GLTexture;

// A picture: PNG or JPEG pixels decoded when the image is made (plain files, at scale 1, so
// its size in points is its size in pixels), drawn through a texture made at its first draw.
// A stretchable copy keeps the same pixels and says which edges stay unstretched.
// Creating an image touches no GL, so images may be made on any thread.
class UIImage : public NSObject
{
public:
    // A file of the main bundle's resources ("vxsdk.bundle/back.png"; ".png" is tried when the
    // name has no extension). The same name gives the same image while it lives. Null when
    // there is no such picture.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name);
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::string& path);
    // One colour over size points at the scale (pixels = points x scale).
    static std::shared_ptr<UIImage> imageWithColor(const UIColor& color, const CGSize& size,
                                                   double scale);

    std::shared_ptr<UIImage> resizableImageWithCapInsets(const UIEdgeInsets& insets);

    CGSize size() const;
    double scale() const { return m_scale; }
    UIEdgeInsets capInsets() const { return m_capInsets; }
    // The name it was loaded by (the file name for a file), for dumps and selectors.
    const std::string& name() const { return m_name; }

    int pixelWidth() const;
    int pixelHeight() const;
    // RGBA (premultiplied) of one pixel, for tests; zero outside.
    void pixelAt(int x, int y, unsigned char rgba[4]) const;

    // The texture, made on first use (main thread, context current).
    GLTexture* texture() const;

    UIImage() = default;

private:
    struct Pixels
    {
        base::DecodedImage image;
        mutable std::shared_ptr<GLTexture> texture;
    };

    std::shared_ptr<Pixels> m_pixels;
    double m_scale = 1;
    UIEdgeInsets m_capInsets;
    std::string m_name;
};

} // namespace host

#endif
