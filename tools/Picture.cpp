/*
 * Paints shapes into a float canvas and encodes the result. paint runs a shader over an area and
 * lays the averaged colour on what is there, so later calls cover earlier ones. Colours are stored
 * multiplied by their alpha, which makes averaging and layering plain sums; rgba and png divide it
 * out again, while jpeg uses the stored values as they are.
 */
#include "tools/Picture.h"

#include <algorithm>
#include <cmath>

#include "tools/TextureWriter.h"

namespace tools {

namespace {

constexpr int kSamplesPerAxis = 4;

float clampUnit(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

} // namespace

// Works on straight colours, so halfway from opaque red to transparent black is a darker red,
// (0.5, 0, 0, 0.5).
Picture::Colour Picture::mix(Colour a, Colour b, float t)
{
    t = clampUnit(t);
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                  a.a + (b.a - a.a) * t};
}

Picture::Picture(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_premultiplied((size_t)width * height * 4, 0.0f)
{}

void Picture::paint(int left, int top, int width, int height, const Shader& shader)
{
    const float centreX = width / 2.0f;
    const float centreY = height / 2.0f;
    const float step = 1.0f / kSamplesPerAxis;
    // The loops are clipped to the canvas but the sample points are still measured from the centre
    // of the whole area, so a shape hanging over an edge is cut and not moved.
    for (int py = std::max(0, top); py < std::min(m_height, top + height); ++py)
    {
        for (int px = std::max(0, left); px < std::min(m_width, left + width); ++px)
        {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < kSamplesPerAxis; ++sy)
            {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx)
                {
                    float x = px - left + (sx + 0.5f) * step - centreX;
                    float y = py - top + (sy + 0.5f) * step - centreY;
                    Colour c = shader(x, y);
                    float a = clampUnit(c.a);
                    // Weighting by alpha keeps the colour of transparent samples out of the
                    // average.
                    sum[0] += clampUnit(c.r) * a;
                    sum[1] += clampUnit(c.g) * a;
                    sum[2] += clampUnit(c.b) * a;
                    sum[3] += a;
                }
            }
            float* dst = &m_premultiplied[((size_t)py * m_width + px) * 4];
            const float samples = kSamplesPerAxis * kSamplesPerAxis;
            float a = sum[3] / samples;
            // "over": the new paint covers what was there by its alpha
            for (int i = 0; i < 4; ++i)
            {
                // If 8 of 16 samples are opaque white over opaque black, a is 0.5, the colour
                // becomes 0.5 + 0 * 0.5 and the alpha 0.5 + 1 * 0.5 = 1.
                dst[i] = sum[i] / samples + dst[i] * (1.0f - a);
            }
        }
    }
}

std::vector<unsigned char> Picture::rgba() const
{
    std::vector<unsigned char> out(m_premultiplied.size());
    for (size_t i = 0; i < m_premultiplied.size(); i += 4)
    {
        float a = m_premultiplied[i + 3];
        for (int c = 0; c < 3; ++c)
        {
            // Zero alpha has no colour to recover and would divide by zero, so it gives black.
            float straight = a > 0 ? m_premultiplied[i + c] / a : 0.0f;
            out[i + c] = (unsigned char)std::lround(clampUnit(straight) * 255.0f);
        }
        out[i + 3] = (unsigned char)std::lround(clampUnit(a) * 255.0f);
    }
    return out;
}

std::vector<unsigned char> Picture::png() const
{
    TextureWriter::Picture picture;
    picture.width = m_width;
    picture.height = m_height;
    picture.rgba = rgba();
    std::vector<unsigned char> out;
    std::string error;
    if (!TextureWriter::encodePng(picture, out, error))
    {
        return {};
    }
    return out;
}

std::vector<unsigned char> Picture::jpeg(int quality) const
{
    TextureWriter::Picture picture;
    picture.width = m_width;
    picture.height = m_height;
    picture.rgba.resize(m_premultiplied.size());
    for (size_t i = 0; i < m_premultiplied.size(); ++i)
    {
        // premultiplied colour is the colour over black; the alpha goes
        picture.rgba[i] =
            i % 4 == 3 ? 255 : (unsigned char)std::lround(clampUnit(m_premultiplied[i]) * 255.0f);
    }
    std::vector<unsigned char> out;
    std::string error;
    if (!TextureWriter::encodeJpeg(picture, quality, out, error))
    {
        return {};
    }
    return out;
}

} // namespace tools
