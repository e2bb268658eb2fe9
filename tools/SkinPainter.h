#ifndef TOOLS_SKINPAINTER_H
#define TOOLS_SKINPAINTER_H

#include <string>
#include <vector>

namespace tools {

// A small RGBA canvas for drawing widget skins: anti-aliased rounded rectangles, circles,
// polygons and thick lines, each filled with a vertical gradient, painted over what is there
// ("over" compositing, straight alpha). Coordinates are pixels, origin at the top left, y down.
class SkinPainter {
public:
    struct Colour {
        float r, g, b, a;
    };
    // 0xRRGGBB, opaque unless alpha says otherwise.
    static Colour rgb(unsigned int rgb, float alpha = 1.0f);

    SkinPainter(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // A rectangle with rounded corners, from top to bottom in the gradient.
    void roundRect(float left, float top, float right, float bottom, float radius, Colour topColour, Colour bottomColour);
    // Its outline, of the width, inside the rectangle.
    void roundRectOutline(float left, float top, float right, float bottom, float radius, float width, Colour colour);
    void circle(float cx, float cy, float radius, Colour topColour, Colour bottomColour);
    void ring(float cx, float cy, float radius, float width, Colour colour);
    // A convex polygon given by its corners (x, y, x, y, ...).
    void polygon(const std::vector<float>& corners, Colour topColour, Colour bottomColour);
    // A line with round ends.
    void line(float x0, float y0, float x1, float y1, float width, Colour colour);

    // The picture as a PNG file's bytes (8-bit RGBA, rows top first); empty when encoding fails.
    std::vector<unsigned char> png() const;

private:
    // Paints every pixel whose centre lies where the distance function (negative inside, in
    // pixels) says, with the gradient between top and bottom.
    template <typename Distance>
    void fill(Distance distance, float top, float bottom, Colour topColour, Colour bottomColour);
    void blend(int x, int y, Colour colour, float coverage);

    int m_width;
    int m_height;
    std::vector<float> m_pixels;  // straight RGBA, 0 to 1
};

} // namespace tools

#endif
