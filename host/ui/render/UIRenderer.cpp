/*
 * Draws the windows' view trees with GL ES 2. drawFrame prepares the GL state and calls drawView
 * for each window, which recurses through the subviews and passes the renderer itself to each
 * view's drawContent. All drawing ends in two primitives: fillRect for rounded shapes and
 * texturedQuad for images and text. Both place their corners with toPixel, which relies on the
 * origin and opacity of the view being drawn, so drawView sets these and puts them back. Clips
 * form a stack in frame pixels, applied as the GL scissor. The context must be current throughout.
 */
#include "host/ui/render/UIRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/gl/GLSurface.h"
#include "host/device/UIScreen.h"
#include "host/ui/CALayer.h"
#include "host/ui/UIImage.h"
#include "host/ui/UIView.h"
#include "host/ui/UIWindow.h"
#include "host/ui/render/GLTexture.h"

namespace host {

namespace {

// Both programs are linked with these same slots, so drawFrame can enable the two arrays once for
// the whole frame.
const GLuint kPositionAttribute = 0;
const GLuint kSecondAttribute = 1;

// Frame pixels (origin top left) to clip space; the second attribute goes on as it is (a
// shape's own pixel coordinates, or a texture's).
const char* const kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_second;
uniform vec2 u_viewport;
varying vec2 v_second;
void main()
{
    v_second = a_second;
    gl_Position = vec4(a_position.x / u_viewport.x * 2.0 - 1.0, 1.0 - a_position.y / u_viewport.y * 2.0, 0.0, 1.0);
}
)";

// The coverage of a rounded rectangle and of its border band, from the signed distance to
// their edges in pixels: antialiased at any radius and any line width.
const char* const kShapeFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_second;
uniform vec2 u_size;
uniform float u_radius;
uniform float u_border;
uniform vec4 u_fill;
uniform vec4 u_stroke;
float roundedBox(vec2 p, vec2 halfSize, float radius)
{
    vec2 q = abs(p) - (halfSize - vec2(radius));
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main()
{
    vec2 halfSize = u_size * 0.5;
    vec2 p = v_second - halfSize;
    float outer = clamp(0.5 - roundedBox(p, halfSize, u_radius), 0.0, 1.0);
    float inner = outer;
    if (u_border > 0.0) {
        vec2 innerHalf = max(halfSize - vec2(u_border), vec2(0.0));
        inner = clamp(0.5 - roundedBox(p, innerHalf, max(u_radius - u_border, 0.0)), 0.0, 1.0);
        if (innerHalf.x <= 0.0 || innerHalf.y <= 0.0) {
            inner = 0.0;
        }
    }
    gl_FragColor = u_fill * inner + u_stroke * max(outer - inner, 0.0);
}
)";

// The texels are premultiplied, so the opacity scales all four components alike: (0.5, 0, 0, 0.5)
// at 0.5 gives (0.25, 0, 0, 0.25).
const char* const kTextureFragment = R"(
precision mediump float;
varying vec2 v_second;
uniform sampler2D u_texture;
uniform float u_alpha;
void main()
{
    gl_FragColor = texture2D(u_texture, v_second) * u_alpha;
}
)";

// Gives 0 on failure, after logging the compiler's message.
GLuint compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {0};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        base::Log::write(std::string("ui renderer: shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* vertex, const char* fragment)
{
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs)
    {
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute slots take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kSecondAttribute, "a_second");
    glLinkProgram(program);
    // Only marks the shaders: GL keeps them while they are attached and frees them with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        base::Log::write("ui renderer: program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Premultiplied colour with the opacity applied.
void premultiplied(const UIColor& color, double opacity, GLfloat out[4])
{
    // The colour is scaled by the final alpha, as the blend function in drawFrame expects. Red 1
    // with alpha 0.5 at opacity 0.5 gives (0.25, 0, 0, 0.25).
    double a = color.alpha * opacity;
    out[0] = (GLfloat)(color.red * a);
    out[1] = (GLfloat)(color.green * a);
    out[2] = (GLfloat)(color.blue * a);
    out[3] = (GLfloat)a;
}

} // namespace

UIRenderer* UIRenderer::shared()
{
    static UIRenderer s_renderer;
    return &s_renderer;
}

// Forgets the programs without any GL call, so it needs no current context. The link flags stay as
// they are: a program already linked in this frame comes back only in the next one.
void UIRenderer::purge()
{
    m_shapeProgram = 0;
    m_textureProgram = 0;
}

// Must run before the first draw of a frame, since the draws trust any program name that is not 0.
void UIRenderer::forgetLostPrograms()
{
    if (m_generation != base::GLSurface::contextGeneration())
    {
        // another context: the programs made in the old one are gone (their names may be reused)
        m_generation = base::GLSurface::contextGeneration();
        m_shapeProgram = m_textureProgram = 0;
    }
    // Also catches a name that stopped being a program while the generation stayed the same.
    if (m_shapeProgram && !glIsProgram(m_shapeProgram))
    {
        m_shapeProgram = 0;
    }
    if (m_textureProgram && !glIsProgram(m_textureProgram))
    {
        m_textureProgram = 0;
    }
    // a program that does not link is tried again in the next frame, not at every draw
    m_shapeLinkTried = m_textureLinkTried = false;
}

// Links at first use, at most once a frame. While the program is missing, fillRect draws nothing
// and the rest of the frame goes on.
bool UIRenderer::shapeProgramReady()
{
    if (!m_shapeProgram && !m_shapeLinkTried)
    {
        m_shapeLinkTried = true;
        m_shapeProgram = link(kVertex, kShapeFragment);
        // Uniform locations belong to one linked program, so they are read again after each link.
        m_shapeViewport = glGetUniformLocation(m_shapeProgram, "u_viewport");
        m_shapeSize = glGetUniformLocation(m_shapeProgram, "u_size");
        m_shapeRadius = glGetUniformLocation(m_shapeProgram, "u_radius");
        m_shapeBorder = glGetUniformLocation(m_shapeProgram, "u_border");
        m_shapeFill = glGetUniformLocation(m_shapeProgram, "u_fill");
        m_shapeStroke = glGetUniformLocation(m_shapeProgram, "u_stroke");
    }
    return m_shapeProgram != 0;
}

bool UIRenderer::textureProgramReady()
{
    if (!m_textureProgram && !m_textureLinkTried)
    {
        m_textureLinkTried = true;
        m_textureProgram = link(kVertex, kTextureFragment);
        m_textureViewport = glGetUniformLocation(m_textureProgram, "u_viewport");
        m_textureSampler = glGetUniformLocation(m_textureProgram, "u_texture");
        m_textureAlpha = glGetUniformLocation(m_textureProgram, "u_alpha");
    }
    return m_textureProgram != 0;
}

// Draws the windows in the order given, later ones over earlier ones; no entry may be null.
// Without clear, the frame is drawn over what is already there.
void UIRenderer::drawFrame(const std::vector<UIWindow*>& windows, int width, int height, bool clear)
{
    // Comes before the size check, so released textures are deleted even when there is nothing to
    // draw on.
    GLTexture::deleteReleased();
    if (width <= 0 || height <= 0)
    {
        return;
    }
    forgetLostPrograms();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint scissorBox[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    const GLboolean scissorWasOn = glIsEnabled(GL_SCISSOR_TEST);

    // Read once a frame, so that every view maps to pixels with the same scale and orientation.
    m_width = width;
    m_height = height;
    m_scale = UIScreen::mainScreen()->scale();
    m_portrait = UIScreen::mainScreen()->isInterfacePortrait();
    m_portraitWidth = UIScreen::mainScreen()->interfaceBounds().size.width;
    m_clips.clear();
    m_clippedAway = false;

    glViewport(0, 0, width, height);
    // glClear obeys the scissor, so a scissor left on by the caller would leave part of the frame
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    if (clear)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // The blend for premultiplied colour: the source is added as it is. The usual source alpha
    // factor would apply alpha twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // The draws pass pointers to arrays in memory. With a buffer bound, GL would take those
    // pointers as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kSecondAttribute);

    for (UIWindow* window : windows)
    {
        drawView(window, 0, 0, 1);
    }

    glDisableVertexAttribArray(kSecondAttribute);
    glDisableVertexAttribArray(kPositionAttribute);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The viewport and scissor go back to what they were. Blending stays on, and depth test,
    // culling and stencil test stay off, so code that draws afterwards must set those for itself.
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (scissorWasOn)
    {
        glEnable(GL_SCISSOR_TEST);
    }
    else
    {
        glDisable(GL_SCISSOR_TEST);
    }
}

// originX and originY are where the parent's coordinate zero lies in the window, in points, and
// opacity is the product of the ancestors' alphas. The order is back to front: background,
// decoration layers, own content, subviews, border.
void UIRenderer::drawView(UIView* view, double originX, double originY, double opacity)
{
    if (view->isHidden())
    {
        return;
    }
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. A view that is all but
    // invisible is skipped with everything in it.
    const double alpha = opacity * view->presentationAlpha();
    if (alpha <= 0.001)
    {
        return;
    }
    // Layout comes before any frame is read, so the subviews are drawn where this pass puts them.
    view->layoutIfNeeded();
    const CGRect frame = view->presentationFrame();
    const CGPoint boundsOrigin = view->presentationBoundsOrigin();
    // Where this view's coordinate zero lies in the window. With a parent at 0, a frame y of 10
    // and a bounds origin of 50 give -40, so content at y 50 shows at 10. The box starts at the
    // bounds origin and thus lands on the frame again.
    const double localX = originX + frame.origin.x - boundsOrigin.x;
    const double localY = originY + frame.origin.y - boundsOrigin.y;
    const CGRect box =
        CGRectMake(boundsOrigin.x, boundsOrigin.y, frame.size.width, frame.size.height);

    // Each subview overwrites these fields, and this view's border is drawn after them, so every
    // call must leave them as it found them. The early returns above come before any change.
    const double savedX = m_originX, savedY = m_originY, savedOpacity = m_opacity;
    m_originX = localX;
    m_originY = localY;
    m_opacity = alpha;

    CALayer* layer = view->layer();
    const UIColor background = view->backgroundColor();
    if (!background.isClear())
    {
        fillRect(box, background, layer->cornerRadius(), 0, UIColor::clearColor());
    }
    // decoration layers lie under the view's own content and its subviews
    for (const std::shared_ptr<CALayer>& sublayer : layer->sublayers())
    {
        drawLayer(*sublayer);
    }
    view->drawContent(*this);
    // Asked once, so that the push and the pop stay paired whatever drawing the subviews does to
    // the view.
    const bool clips = view->drawsClipped();
    if (clips)
    {
        pushClip(box);
    }
    // A copy that holds the subviews: one that is removed during its own layout or drawing stays
    // alive, and the loop stays valid.
    std::vector<std::shared_ptr<UIView>> subviews = view->subviews();
    for (const std::shared_ptr<UIView>& subview : subviews)
    {
        drawView(subview.get(), localX, localY, alpha);
    }
    if (clips)
    {
        popClip();
    }
    // Drawn last and outside the view's own clip, so subviews that reach the edge do not cover the
    // border.
    if (layer->borderWidth() > 0)
    {
        fillRect(box, UIColor::clearColor(), layer->cornerRadius(), layer->borderWidth(),
                 layer->borderColor());
    }
    m_originX = savedX;
    m_originY = savedY;
    m_opacity = savedOpacity;
}

// A layer's frame is in its parent's coordinates, so its own shape is drawn before the origin
// moves. Unlike a view's, its border goes down with the fill, under the sublayers. The opacity
// stays that of the view.
void UIRenderer::drawLayer(const CALayer& layer)
{
    if (layer.isHidden())
    {
        return;
    }
    const CGRect frame = layer.frame();
    if (!layer.backgroundColor().isClear() || layer.borderWidth() > 0)
    {
        fillRect(frame, layer.backgroundColor(), layer.cornerRadius(), layer.borderWidth(),
                 layer.borderColor());
    }
    if (!layer.sublayers().empty())
    {
        const double savedX = m_originX, savedY = m_originY;
        // Sublayers count from this layer's top left: one at (3, 3) in a layer at (10, 5) lands at
        // (13, 8) of the view. The clip below starts at (0, 0) for the same reason.
        m_originX += frame.origin.x;
        m_originY += frame.origin.y;
        if (layer.masksToBounds())
        {
            pushClip(CGRectMake(0, 0, frame.size.width, frame.size.height));
        }
        for (const std::shared_ptr<CALayer>& sublayer : layer.sublayers())
        {
            drawLayer(*sublayer);
        }
        if (layer.masksToBounds())
        {
            popClip();
        }
        m_originX = savedX;
        m_originY = savedY;
    }
}

// Maps a point of the current view to frame pixels. In portrait, with an interface 320 points wide
// at scale 2, window point (10, 20) gives x = 20 * 2 = 40 and y = (320 - 10) * 2 = 620.
void UIRenderer::toPixel(double x, double y, double* px, double* py) const
{
    const double wx = m_originX + x;
    const double wy = m_originY + y;
    if (m_portrait)
    {
        // the portrait interface lies turned: its top along the frame's left edge
        *px = wy * m_scale;
        *py = (m_portraitWidth - wx) * m_scale;
    }
    else
    {
        *px = wx * m_scale;
        *py = wy * m_scale;
    }
}

// Two opposite corners are enough, but turning swaps their order, hence the minimum and the
// absolute values. In the portrait case of toPixel, a rectangle at (10, 20) of 100 x 50 points has
// corners (40, 620) and (140, 420): x 40, y 420, 100 wide and 200 high.
UIRenderer::PixelRect UIRenderer::pixelRectOf(const CGRect& rect) const
{
    double x0, y0, x1, y1;
    toPixel(rect.origin.x, rect.origin.y, &x0, &y0);
    toPixel(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height, &x1, &y1);
    PixelRect r;
    r.x = std::min(x0, x1);
    r.y = std::min(y0, y1);
    r.width = std::fabs(x1 - x0);
    r.height = std::fabs(y1 - y0);
    return r;
}

// Rounds in the window and returns to the view's coordinates, as the view's origin may itself lie
// between pixels. Origin 10.3 plus x 5.1 at scale 2 is 30.8, rounded to 31, so x becomes 15.5 -
// 10.3 = 5.2.
CGRect UIRenderer::pixelAligned(const CGRect& rect) const
{
    // the rectangle's top left on a whole pixel, its size kept
    const double ax = std::round((m_originX + rect.origin.x) * m_scale) / m_scale - m_originX;
    const double ay = std::round((m_originY + rect.origin.y) * m_scale) / m_scale - m_originY;
    return CGRectMake(ax, ay, rect.size.width, rect.size.height);
}

// Brings the scissor in line with the top of the stack; it must follow every change to m_clips.
void UIRenderer::applyClip()
{
    if (m_clips.empty())
    {
        glDisable(GL_SCISSOR_TEST);
        m_clippedAway = false;
        return;
    }
    const PixelRect& clip = m_clips.back();
    // The flag is needed besides the scissor: an empty clip at x 10.4 would still round out to the
    // column from 10 to 11. The drawing primitives test it and draw nothing.
    m_clippedAway = clip.width <= 0 || clip.height <= 0;
    const int x = (int)std::floor(clip.x);
    const int y = (int)std::floor(clip.y);
    const int right = (int)std::ceil(clip.x + clip.width);
    const int bottom = (int)std::ceil(clip.y + clip.height);
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom. In a frame 640 high, a clip whose lower edge is at
    // 120 starts at 520.
    glScissor(x, m_height - bottom, std::max(0, right - x), std::max(0, bottom - y));
}

// Stored in frame pixels, so the clip stays put when the origin moves on to a subview.
void UIRenderer::pushClip(const CGRect& rect)
{
    PixelRect r = pixelRectOf(rect);
    if (!m_clips.empty())
    {
        // An inner clip can only narrow the outer one: 80 to 150 within 0 to 100 leaves 80 to 100.
        // Clips that do not meet get size 0 and are still pushed, so that each popClip has its
        // match.
        const PixelRect& outer = m_clips.back();
        double left = std::max(r.x, outer.x), top = std::max(r.y, outer.y);
        double right = std::min(r.x + r.width, outer.x + outer.width);
        double bottom = std::min(r.y + r.height, outer.y + outer.height);
        r.x = left;
        r.y = top;
        r.width = std::max(0.0, right - left);
        r.height = std::max(0.0, bottom - top);
    }
    m_clips.push_back(r);
    applyClip();
}

void UIRenderer::popClip()
{
    if (!m_clips.empty())
    {
        m_clips.pop_back();
    }
    applyClip();
}

void UIRenderer::fillRect(const CGRect& rect, const UIColor& fill, double cornerRadius,
                          double borderWidth, const UIColor& borderColor)
{
    if (m_clippedAway || rect.size.width <= 0 || rect.size.height <= 0)
    {
        return;
    }
    // Nothing would show, so no program is linked or used for it.
    if (fill.isClear() && (borderWidth <= 0 || borderColor.isClear()))
    {
        return;
    }
    if (!shapeProgramReady())
    {
        return;
    }
    PixelRect r = pixelRectOf(rect);
    // Edges on whole pixels keep lines and borders crisp; a side thinner than a pixel keeps
    // its thickness and shows as a partly covered pixel.
    auto snap = [](double* start, double* size) {
        if (*size >= 1)
        {
            // The end is rounded rather than the size, so rectangles that touch still touch: 0 to
            // 10.4 and 10.4 to 20 both meet at 10. It has to be computed before the start is
            // overwritten.
            double end = std::round(*start + *size);
            *start = std::round(*start);
            *size = std::max(1.0, end - *start);
        }
        else
        {
            *start = std::floor(*start);
        }
    };
    // Snapped as frame pixels, after the turn to portrait, so the sides are treated alike in both
    // orientations. A side of 0.5 at 10.7 starts at 10 and covers half of that pixel.
    snap(&r.x, &r.width);
    snap(&r.y, &r.height);
    // No more than half the shorter side, where the corners meet: in a shape of 8 x 40 pixels, a
    // radius of 20 becomes 4.
    const double radius = std::min(cornerRadius * m_scale, std::min(r.width, r.height) / 2);
    const double border = borderWidth * m_scale;

    // one pixel of margin all round, so the antialiased edge of thin shapes gets fragments
    const double m = 1;
    const GLfloat positions[] = {
        (GLfloat)(r.x - m),           (GLfloat)(r.y - m),
        (GLfloat)(r.x + r.width + m), (GLfloat)(r.y - m),
        (GLfloat)(r.x - m),           (GLfloat)(r.y + r.height + m),
        (GLfloat)(r.x + r.width + m), (GLfloat)(r.y + r.height + m),
    };
    // The same four corners measured from the shape's own top left, from -1 to the size plus 1.
    // The shader gets each fragment's place in the shape from them. They follow the frame's axes
    // even in portrait, which works because all four corners share one radius.
    const GLfloat local[] = {
        (GLfloat)-m,
        (GLfloat)-m,
        (GLfloat)(r.width + m),
        (GLfloat)-m,
        (GLfloat)-m,
        (GLfloat)(r.height + m),
        (GLfloat)(r.width + m),
        (GLfloat)(r.height + m),
    };
    GLfloat fillColor[4], strokeColor[4];
    premultiplied(fill, m_opacity, fillColor);
    premultiplied(borderWidth > 0 ? borderColor : UIColor::clearColor(), m_opacity, strokeColor);

    glUseProgram(m_shapeProgram);
    glUniform2f(m_shapeViewport, (GLfloat)m_width, (GLfloat)m_height);
    glUniform2f(m_shapeSize, (GLfloat)r.width, (GLfloat)r.height);
    glUniform1f(m_shapeRadius, (GLfloat)radius);
    glUniform1f(m_shapeBorder, (GLfloat)border);
    glUniform4fv(m_shapeFill, 1, fillColor);
    glUniform4fv(m_shapeStroke, 1, strokeColor);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(kSecondAttribute, 2, GL_FLOAT, GL_FALSE, 0, local);
    // GL reads the arrays during this call, so they may live on the stack. The corner order makes
    // two triangles of the strip.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Draws the part of a texture from (u0, v0) to (u1, v1) over a rectangle of the current view.
// Unlike fillRect it does not snap to pixels; callers that need that pass a rectangle through
// pixelAligned first.
void UIRenderer::texturedQuad(unsigned int texture, const CGRect& rect, double u0, double v0,
                              double u1, double v1)
{
    if (m_clippedAway || rect.size.width <= 0 || rect.size.height <= 0 || !textureProgramReady())
    {
        return;
    }
    // corners in the view's orientation: top left, top right, bottom left, bottom right
    double x[4], y[4];
    // Each corner is mapped by itself and keeps its own texture coordinate, so in portrait the
    // picture turns with the interface. A rectangle's top left and top right then share one pixel
    // column.
    toPixel(rect.origin.x, rect.origin.y, &x[0], &y[0]);
    toPixel(rect.origin.x + rect.size.width, rect.origin.y, &x[1], &y[1]);
    toPixel(rect.origin.x, rect.origin.y + rect.size.height, &x[2], &y[2]);
    toPixel(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height, &x[3], &y[3]);
    const GLfloat positions[] = {(GLfloat)x[0], (GLfloat)y[0], (GLfloat)x[1], (GLfloat)y[1],
                                 (GLfloat)x[2], (GLfloat)y[2], (GLfloat)x[3], (GLfloat)y[3]};
    const GLfloat coords[] = {(GLfloat)u0, (GLfloat)v0, (GLfloat)u1, (GLfloat)v0,
                              (GLfloat)u0, (GLfloat)v1, (GLfloat)u1, (GLfloat)v1};
    glUseProgram(m_textureProgram);
    glUniform2f(m_textureViewport, (GLfloat)m_width, (GLfloat)m_height);
    glUniform1i(m_textureSampler, 0);
    glUniform1f(m_textureAlpha, (GLfloat)m_opacity);
    // Bound at each draw, because making a texture in the middle of a frame binds the new one to
    // the same unit.
    glBindTexture(GL_TEXTURE_2D, texture);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(kSecondAttribute, 2, GL_FLOAT, GL_FALSE, 0, coords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UIRenderer::drawTexture(GLTexture& texture, const CGRect& rect)
{
    // v 0 is the first row uploaded, the top of the picture.
    texturedQuad(texture.name(), rect, 0, 0, 1, 1);
}

void UIRenderer::drawImage(const UIImage& image, const CGRect& rect)
{
    GLTexture* texture = image.texture();
    if (!texture || rect.size.width <= 0 || rect.size.height <= 0)
    {
        return;
    }
    const CGSize size = image.size();
    UIEdgeInsets caps = image.capInsets();
    // Without caps the image is stretched whole. A size of 0 goes this way too, as the slices
    // below divide by it.
    if (caps.isZero() || size.width <= 0 || size.height <= 0)
    {
        texturedQuad(texture->name(), rect, 0, 0, 1, 1);
        return;
    }
    // Nine slices: the cap insets keep their size (shrunk together when the rectangle is
    // smaller than both caps), the middle stretches.
    double horizontal = caps.left + caps.right;
    double vertical = caps.top + caps.bottom;
    // Two caps of 8 in a rectangle 10 wide shrink by 10 / 16 = 0.625 to 5 each, and the middle has
    // no width left.
    double shrinkX =
        horizontal > rect.size.width && horizontal > 0 ? rect.size.width / horizontal : 1;
    double shrinkY = vertical > rect.size.height && vertical > 0 ? rect.size.height / vertical : 1;
    const double xs[4] = {rect.origin.x, rect.origin.x + caps.left * shrinkX,
                          rect.origin.x + rect.size.width - caps.right * shrinkX,
                          rect.origin.x + rect.size.width};
    const double ys[4] = {rect.origin.y, rect.origin.y + caps.top * shrinkY,
                          rect.origin.y + rect.size.height - caps.bottom * shrinkY,
                          rect.origin.y + rect.size.height};
    // Texture coordinates come from the unshrunk caps, so a shrunk cap is squeezed, not cut. An
    // image 20 wide with caps of 8 over a rectangle 100 wide at x 0 has its edges at 0, 8, 92 and
    // 100 and its coordinates at 0, 0.4, 0.6 and 1.
    const double us[4] = {0, caps.left / size.width, 1 - caps.right / size.width, 1};
    const double vs[4] = {0, caps.top / size.height, 1 - caps.bottom / size.height, 1};
    for (int row = 0; row < 3; row++)
    {
        for (int col = 0; col < 3; col++)
        {
            CGRect part =
                CGRectMake(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            // Slices without width or height, as for a cap of 0, are dropped by texturedQuad.
            texturedQuad(texture->name(), part, us[col], vs[row], us[col + 1], vs[row + 1]);
        }
    }
}

} // namespace host
