#ifndef HOST_UI_RENDER_UIDRAWCONTEXT_H
#define HOST_UI_RENDER_UIDRAWCONTEXT_H

#include "host/ui/UIColor.h"
#include "host/ui/UIKitDefines.h"

namespace host {

class GLTexture;
class UIImage;

// What a view draws with, in its own coordinates (points): the renderer maps them through the
// view's place in the window, the screen scale and the interface orientation, and applies the
// view's alpha.
class UIDrawContext
{
public:
    virtual ~UIDrawContext() = default;

    // Pixels per point.
    virtual double scale() const = 0;
    // The opacity everything drawn now is multiplied by (the view's and its ancestors').
    virtual double opacity() const = 0;

    // A rectangle with rounded corners and a border inside its edge (an antialiased shape,
    // so half-point lines show at scale 1 as partly covered pixels).
    virtual void fillRect(const CGRect& rect, const UIColor& fill, double cornerRadius = 0,
                          double borderWidth = 0,
                          const UIColor& borderColor = UIColor::clearColor()) = 0;
    // The image over the rectangle; its cap insets stay unstretched.
    virtual void drawImage(const UIImage& image, const CGRect& rect) = 0;
    // A texture of width x height pixels over the rectangle (text pictures at the screen's scale).
    virtual void drawTexture(GLTexture& texture, const CGRect& rect) = 0;

    // Clips what follows to the rectangle (intersected with the clip so far).
    virtual void pushClip(const CGRect& rect) = 0;
    virtual void popClip() = 0;

    // The rectangle's corners on whole pixels, for text pictures that must stay crisp.
    virtual CGRect pixelAligned(const CGRect& rect) const = 0;
};

} // namespace host

#endif
