#ifndef TOOLS_PICTURE_H
#define TOOLS_PICTURE_H

#include <functional>
#include <string>
#include <vector>

namespace tools {

// A picture the tools draw sample resources into: RGBA pixels, rows top first, painted by
// shading functions with supersampling, and written as PNG (straight alpha, as image files
// hold it) or JPEG.
class Picture
{
public:
    struct Colour
    {
        float r, g, b, a; // 0..1, straight alpha
    };
    // The colour at a point, in pixels from the centre of the area painted (y down).
    using Shader = std::function<Colour(float x, float y)>;

    // From a (t = 0) to b (t = 1), t clamped to that range.
    static Colour mix(Colour a, Colour b, float t);

    Picture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Paints the area (left, top, width, height) over what is there, each pixel the average
    // of 4 x 4 samples of the shader.
    void paint(int left, int top, int width, int height, const Shader& shader);

    // 8-bit RGBA, rows top first.
    std::vector<unsigned char> rgba() const;
    // The picture as a PNG file's bytes; empty on failure.
    std::vector<unsigned char> png() const;
    // As a JPEG file's bytes (no alpha: the colour over black; quality 1 to 100); empty on
    // failure.
    std::vector<unsigned char> jpeg(int quality) const;

private:
    int m_width;
    int m_height;
    std::vector<float> m_premultiplied;
};

} // namespace tools

#endif
