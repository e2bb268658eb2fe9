/*
 * Draws shapes into a float canvas by way of signed distances. Each shape method hands fill a
 * function giving the distance in pixels from its edge; fill turns that into coverage and a
 * gradient colour, and blend composites the result onto the pixel. Shapes drawn later lie over
 * earlier ones, so the order of calls matters. The encoder at the end reads the canvas without
 * changing it, so drawing can go on afterwards.
 */
#include "tools/SkinPainter.h"

#include <algorithm>
#include <cmath>

#include <png.h>

namespace tools {

namespace {

float clamp01(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

SkinPainter::Colour mix(SkinPainter::Colour a, SkinPainter::Colour b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Signed distance from a rounded rectangle (negative inside).
float roundRectDistance(float x, float y, float left, float top, float right, float bottom, float radius)
{
    const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    // The radius should be at most half the shorter side, so that these half-extents of the inner
    // rectangle don't turn negative.
    const float hx = (right - left) * 0.5f - radius, hy = (bottom - top) * 0.5f - radius;
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float segmentDistance(float x, float y, float x0, float y0, float x1, float y1)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = dx * dx + dy * dy;
    // A segment whose ends coincide has no direction; t = 0 then measures to that one point, so
    // such a line is painted as a dot.
    const float t = length > 0 ? clamp01(((x - x0) * dx + (y - y0) * dy) / length) : 0;
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

// libpng's write callback, called with one chunk after another; the I/O pointer is the vector that
// png() registers.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    std::vector<unsigned char>* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

} // namespace

SkinPainter::Colour SkinPainter::rgb(unsigned int rgb, float alpha)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// The canvas starts fully transparent. The cast comes first so that the product is computed in
// size_t, not int.
SkinPainter::SkinPainter(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_pixels((size_t)width * height * 4, 0.0f)
{
}

// The position isn't checked: x and y must lie on the canvas, as they do in fill's loops.
void SkinPainter::blend(int x, int y, Colour colour, float coverage)
{
    float* p = &m_pixels[((size_t)y * m_width + x) * 4];
    const float a = clamp01(colour.a * coverage);
    const float outA = a + p[3] * (1 - a);
    // Clear on clear leaves the pixel alone, and the divisions below never see a zero.
    if (outA <= 0) {
        return;
    }
    // Dividing by the new alpha keeps the colour straight: opaque red at coverage 0.5 on a clear
    // pixel gives alpha 0.5 and red 0.5 / 0.5 = 1, not a darkened red.
    p[0] = (colour.r * a + p[0] * p[3] * (1 - a)) / outA;
    p[1] = (colour.g * a + p[1] * p[3] * (1 - a)) / outA;
    p[2] = (colour.b * a + p[2] * p[3] * (1 - a)) / outA;
    p[3] = outA;
}

template <typename Distance>
void SkinPainter::fill(Distance distance, float top, float bottom, Colour topColour, Colour bottomColour)
{
    for (int y = 0; y < m_height; ++y) {
        const float py = y + 0.5f;
        // The gradient is taken at the row's centre and held at its end colours outside top to
        // bottom. Equal bounds mean no gradient, just topColour.
        const Colour colour = mix(topColour, bottomColour, bottom > top ? clamp01((py - top) / (bottom - top)) : 0);
        for (int x = 0; x < m_width; ++x) {
            // one pixel of soft edge: the coverage of the pixel by the shape
            const float coverage = clamp01(0.5f - distance(x + 0.5f, py));
            if (coverage > 0) {
                blend(x, y, colour, coverage);
            }
        }
    }
}

void SkinPainter::roundRect(float left, float top, float right, float bottom, float radius, Colour topColour,
                            Colour bottomColour)
{
    fill([=](float x, float y) { return roundRectDistance(x, y, left, top, right, bottom, radius); }, top, bottom,
         topColour, bottomColour);
}

void SkinPainter::roundRectOutline(float left, float top, float right, float bottom, float radius, float width,
                                   Colour colour)
{
    fill([=](float x, float y) {
        const float d = roundRectDistance(x, y, left, top, right, bottom, radius);
        // Keeps what is inside the shape but no deeper than width. With width 3, d = -1 gives -1
        // and is painted, while d = -5 gives 2 and is left out.
        return std::max(d, -d - width);
    }, top, bottom, colour, colour);
}

void SkinPainter::circle(float cx, float cy, float radius, Colour topColour, Colour bottomColour)
{
    fill([=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; }, cy - radius, cy + radius, topColour,
         bottomColour);
}

// The radius is the outer edge; the band reaches inwards from it by width.
void SkinPainter::ring(float cx, float cy, float radius, float width, Colour colour)
{
    fill([=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy) - radius;
        return std::max(d, -d - width);
    }, cy - radius, cy + radius, colour, colour);
}

void SkinPainter::polygon(const std::vector<float>& corners, Colour topColour, Colour bottomColour)
{
    // An odd trailing number is ignored. Checking the count first also protects the read of
    // corners[1] below.
    const size_t count = corners.size() / 2;
    if (count < 3) {
        return;
    }
    float top = corners[1], bottom = corners[1], area = 0;
    for (size_t i = 0; i < count; ++i) {
        top = std::min(top, corners[i * 2 + 1]);
        bottom = std::max(bottom, corners[i * 2 + 1]);
        const size_t j = (i + 1) % count;
        // Sums to twice the signed area, whose sign tells which way round the corners run, so
        // callers may list them in either direction.
        area += corners[i * 2] * corners[j * 2 + 1] - corners[j * 2] * corners[i * 2 + 1];
    }
    const float winding = area < 0 ? -1.0f : 1.0f;
    fill([&](float x, float y) {
        // inside a convex polygon: the largest signed distance from its edges
        float distance = -1e9f;
        for (size_t i = 0; i < count; ++i) {
            const size_t j = (i + 1) % count;
            const float ex = corners[j * 2] - corners[i * 2], ey = corners[j * 2 + 1] - corners[i * 2 + 1];
            const float length = std::hypot(ex, ey);
            // A corner given twice makes an edge without length, which would divide by zero.
            if (length <= 0) {
                continue;
            }
            // Distance from the edge's line, negative inside once multiplied by the winding. For
            // the square (0,0), (10,0), (10,10), (0,10) the winding is 1, and the point (5,2) gets
            // (5 * 0 - 2 * 10) / 10 = -2 from the first edge.
            const float side = ((x - corners[i * 2]) * ey - (y - corners[i * 2 + 1]) * ex) / length;
            distance = std::max(distance, side * winding);
        }
        return distance;
    }, top, bottom, topColour, bottomColour);
}

void SkinPainter::line(float x0, float y0, float x1, float y1, float width, Colour colour)
{
    // Half the width lies on each side of the segment. The bounds 0, 0 switch the gradient off, as
    // the line has a single colour.
    fill([=](float x, float y) { return segmentDistance(x, y, x0, y0, x1, y1) - width * 0.5f; }, 0, 0, colour,
         colour);
}

std::vector<unsigned char> SkinPainter::png() const
{
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png ? png_create_info_struct(png) : NULL;
    if (!png || !info) {
        png_destroy_write_struct(&png, info ? &info : NULL);
        return out;
    }
    std::vector<unsigned char> rows((size_t)m_width * m_height * 4);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rounds to the nearest step rather than down: 0.5 becomes 127.5 and is stored as 128.
        rows[i] = (unsigned char)std::lround(clamp01(m_pixels[i]) * 255.0f);
    }
    std::vector<png_bytep> rowPointers(m_height);
    for (int y = 0; y < m_height; ++y) {
        rowPointers[y] = &rows[(size_t)y * m_width * 4];
    }
    // libpng reports an error by jumping back here, so this must come before the writing calls.
    // The pixel vectors are built earlier and are still released by the return; bytes already
    // gathered in out are dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::vector<unsigned char>();
    }
    png_set_write_fn(png, &out, appendBytes, NULL);
    png_set_IHDR(png, info, m_width, m_height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    // libpng needs this order: the header fields set, then the info, the image rows and the end
    // chunk.
    png_write_info(png, info);
    png_write_image(png, rowPointers.data());
    png_write_end(png, NULL);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace tools
