#ifndef HOST_UI_RENDER_UIRENDERER_H
#define HOST_UI_RENDER_UIRENDERER_H

#include <vector>

#include "host/ui/render/UIDrawContext.h"

namespace host {

class CALayer;
class UIView;
class UIWindow;

// Draws the view trees with GL ES 2 over whatever the frame holds (the engine's scene): one
// shader for antialiased rounded rectangles with borders (a signed distance in pixels, so
// half-point lines show at scale 1 as partly covered pixels), one for textured quads (images
// with cap insets, text pictures), an intersecting scissor stack for clipping. Points become
// pixels by the screen's scale; a portrait interface is drawn turned on the landscape frame.
//
// It sets all the GL state it uses and puts back the viewport and the scissor test; whoever
// caches GL state (the engine) must be told afterwards (EAGLViewBridge::glStateChanged).
class UIRenderer : public UIDrawContext
{
public:
    static UIRenderer* shared();

    // Draws the windows, bottom first, into the current frame of width x height pixels; clears
    // it first when asked (nothing else drew this frame).
    void drawFrame(const std::vector<UIWindow*>& windows, int width, int height, bool clear);
    // Forgets the GL objects (after the context was replaced).
    void purge();

    double scale() const override { return m_scale; }
    double opacity() const override { return m_opacity; }
    void fillRect(const CGRect& rect, const UIColor& fill, double cornerRadius, double borderWidth,
                  const UIColor& borderColor) override;
    void drawImage(const UIImage& image, const CGRect& rect) override;
    void drawTexture(GLTexture& texture, const CGRect& rect) override;
    void pushClip(const CGRect& rect) override;
    void popClip() override;
    CGRect pixelAligned(const CGRect& rect) const override;

private:
    struct PixelRect
    {
        double x = 0, y = 0, width = 0, height = 0;
    };

    UIRenderer() = default;
    // The programs are linked at their first draw in a context, not at its first frame: a
    // frame with no shape or no picture over the engine's scene (the game alone, at its start)
    // then spends nothing on compiling them.
    void forgetLostPrograms();
    bool shapeProgramReady();
    bool textureProgramReady();
    void drawView(UIView* view, double originX, double originY, double opacity);
    void drawLayer(const CALayer& layer);
    // local points of the view being drawn -> frame pixels, origin top left
    void toPixel(double x, double y, double* px, double* py) const;
    PixelRect pixelRectOf(const CGRect& rect) const;
    void texturedQuad(unsigned int texture, const CGRect& rect, double u0, double v0, double u1,
                      double v1);
    void applyClip();

    unsigned int m_generation = 0;
    unsigned int m_shapeProgram = 0;
    unsigned int m_textureProgram = 0;
    bool m_shapeLinkTried = false;
    bool m_textureLinkTried = false;
    int m_shapeViewport = -1, m_shapeSize = -1, m_shapeRadius = -1, m_shapeBorder = -1,
        m_shapeFill = -1, m_shapeStroke = -1;
    int m_textureViewport = -1, m_textureSampler = -1, m_textureAlpha = -1;
    int m_width = 0;
    int m_height = 0;
    double m_scale = 1;
    bool m_portrait = false;
    double m_portraitWidth = 0;
    double m_originX = 0;
    double m_originY = 0;
    double m_opacity = 1;
    std::vector<PixelRect> m_clips;
    bool m_clippedAway = false;
};

} // namespace host

#endif
